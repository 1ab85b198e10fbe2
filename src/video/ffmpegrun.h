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
    // Ready to run ffmpeg with runFfmpeg's arguments; `stopRequested` and `progressed` are
    // called on the run's thread.
    FfmpegRun(const QString &program, const QStringList &arguments, int startTimeoutMs,
        std::function<bool()> stopRequested, const QString &workingDirectory,
        std::function<void(const FfmpegProgress &)> progressed, const QString &outputFile = {});
    // A run that is still going is abandoned.
    ~FfmpegRun();
    FfmpegRun(const FfmpegRun &) = delete;
    FfmpegRun &operator=(const FfmpegRun &) = delete;

    void start();
    bool started() const { return thread != nullptr; }
    bool ended() const { return done; }
    // Waits for ffmpeg to end and returns what became of it.
    const FfmpegResult &wait();
    // Ends ffmpeg as a stop request does, within moments, and waits for its end.
    void abandon();

private:
    const QString program;
    const QStringList arguments;
    const int startTimeoutMs;
    const std::function<bool()> stopRequested;
    const QString workingDirectory;
    const std::function<void(const FfmpegProgress &)> progressed;
    const QString outputFile;
    FfmpegResult result;
    std::atomic<bool> abandoned { false };
    std::atomic<bool> done { false };
    std::unique_ptr<QThread> thread;
};
