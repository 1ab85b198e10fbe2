#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// What became of one ffmpeg run.
struct FfmpegResult
{
    bool started = false;
    // Killed because a stop was requested.
    bool stopped = false;
    // Ended normally with exit code 0.
    bool succeeded = false;
    // Ended by a crash or a kill from outside, as `crashDescription` says ("signal 9, Killed").
    bool crashed = false;
    QString crashDescription;
    // The frames ffmpeg reported as written to the output, 0 when it reported none.
    qint64 framesWritten = 0;
    // ffmpeg's own messages (UTF-8 on every platform), at most 64 KiB: shortened in the middle
    // when longer.
    QString errorText;
};

// Runs ffmpeg to its end: up to `startTimeoutMs` for it to start, then without a time limit,
// unless `stopRequested` turns true, which ends it (terminated, then killed after a short
// grace). Its progress report on standard output is read as it arrives, so memory stays
// bounded however long the encoding takes; `framesWritten` hears each new count of frames
// written, about twice a second.
FfmpegResult runFfmpeg(const QString &program, const QStringList &arguments, int startTimeoutMs,
    const std::function<bool()> &stopRequested,
    const std::function<void(qint64)> &framesWritten = {});

// What the user is told of a run that did not make the whole video of `imageCount` images at
// `fps`: an empty string when it did.
QString ffmpegFailure(const FfmpegResult &result, int imageCount, int fps);
