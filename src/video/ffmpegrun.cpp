#include "ffmpegrun.h"

#include <QThread>

FfmpegRun::FfmpegRun(const QString &command, const QStringList &commandArguments, int startTimeout,
    std::function<bool()> stop, const QString &folder, std::function<void(qint64)> progress)
    : program(command)
    , arguments(commandArguments)
    , startTimeoutMs(startTimeout)
    , stopRequested(std::move(stop))
    , workingDirectory(folder)
    , framesWritten(std::move(progress))
{ }

FfmpegRun::~FfmpegRun()
{
    abandon();
}

void FfmpegRun::start()
{
    if (thread)
        return;
    thread.reset(QThread::create([this] {
        result = runFfmpeg(
            program, arguments, startTimeoutMs, [this] { return abandoned || stopRequested(); },
            workingDirectory, framesWritten);
        done = true;
    }));
    thread->start();
}

const FfmpegResult &FfmpegRun::wait()
{
    if (thread)
        thread->wait();
    return result;
}

void FfmpegRun::abandon()
{
    if (!thread)
        return;
    abandoned = !done;
    thread->wait();
}
