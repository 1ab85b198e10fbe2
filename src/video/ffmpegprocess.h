#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The command line that turns the list file into the video: every listed frame file is shown
// for one second, at `fps` frames per second, `imageCount` seconds in all.
QStringList ffmpegArguments(
    const QString &listPath, int fps, int imageCount, const QString &outputPath);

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
// grace). Its progress report on standard output is
// read as it arrives, so memory stays bounded however long the encoding takes.
FfmpegResult runFfmpeg(const QString &program, const QStringList &arguments, int startTimeoutMs,
    const std::function<bool()> &stopRequested);

// The file ffmpeg writes to: a hidden, unique name beside the chosen output, so that the
// chosen path holds either the file it held before or the whole new video. Removed on
// destruction unless commit() has moved it over the chosen path.
class TemporaryOutput
{
public:
    explicit TemporaryOutput(const QString &finalPath);
    ~TemporaryOutput();
    TemporaryOutput(const TemporaryOutput &) = delete;
    TemporaryOutput &operator=(const TemporaryOutput &) = delete;

    QString path() const { return temporaryPath; }

    // Replaces the chosen path with the finished video in one step, on Windows too. Returns an
    // empty string on success, otherwise the reason.
    QString commit();

private:
    QString finalPath;
    QString temporaryPath;
    bool committed = false;
};
