#pragma once

#include "ffmpegprocess.h"

#include <atomic>
#include <memory>

class QThread;

// runFfmpeg on a thread of its own, so that the build thread can feed ffmpeg its frames while
// it runs. ended() turns true once ffmpeg has ended, however it ended.
class FfmpegRun
{
public:
    // Starts ffmpeg at once with runFfmpeg's arguments; `stopRequested` and `framesWritten` are
    // called on the run's thread.
    FfmpegRun(const QString &program, const QStringList &arguments, int startTimeoutMs,
        std::function<bool()> stopRequested, const QString &workingDirectory,
        std::function<void(qint64)> framesWritten);
    // Waits for the end of ffmpeg, which a stop request brings about within moments.
    ~FfmpegRun();
    FfmpegRun(const FfmpegRun &) = delete;
    FfmpegRun &operator=(const FfmpegRun &) = delete;

    bool ended() const { return done; }
    // Waits for ffmpeg to end and returns what became of it.
    const FfmpegResult &wait();

private:
    FfmpegResult result;
    std::atomic<bool> done { false };
    std::unique_ptr<QThread> thread;
};
