/*
 * Runs the blocking runFfmpeg on a worker thread, which stores its result and then sets an atomic
 * flag; wait() joins that thread before handing the result out.
 */
#include "ffmpegrun.h"

#include <QThread>

FfmpegRun::FfmpegRun(const QString &command, const QStringList &commandArguments, int startTimeout,
    std::function<bool()> stop, const QString &folder,
    std::function<void(const FfmpegProgress &)> progress, const QString &output)
    : program(command)
    , arguments(commandArguments)
    , startTimeoutMs(startTimeout)
    , stopRequested(std::move(stop))
    , workingDirectory(folder)
    , progressed(std::move(progress))
    , outputFile(output)
{ }

FfmpegRun::~FfmpegRun()
{
    // The thread's function uses this object's members, so it must end before they go.
    abandon();
}

void FfmpegRun::start()
{
    if (thread)
        return;
    thread.reset(QThread::create([this] {
        result = runFfmpeg(
            program, arguments, startTimeoutMs, [this] { return abandoned || stopRequested(); },
            workingDirectory, progressed, outputFile);
        done = true;
    }));
    thread->start();
}

const FfmpegResult &FfmpegRun::wait()
{
    // Before start() there is nothing to join: the default result comes back, its `started` false.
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
