#include "ffmpegrun.h"

#include <QThread>

FfmpegRun::FfmpegRun(const QString &program, const QStringList &arguments, int startTimeoutMs,
    std::function<bool()> stopRequested, const QString &workingDirectory,
    std::function<void(qint64)> framesWritten)
{
    thread.reset(QThread::create([=] {
        result = runFfmpeg(
            program, arguments, startTimeoutMs, stopRequested, workingDirectory, framesWritten);
        done = true;
    }));
    thread->start();
}

FfmpegRun::~FfmpegRun()
{
    thread->wait();
}

const FfmpegResult &FfmpegRun::wait()
{
    thread->wait();
    return result;
}
