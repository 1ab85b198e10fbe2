#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

// How far one ffmpeg run is, from its -progress report: what its muxer has put in the file,
// which trails what went into the encoder by the encoder's lookahead.
struct FfmpegProgress
{
    // The time of the video written, in microseconds (out_time_us).
    qint64 writtenUs = 0;
    // The bytes of the file written when it said so (total_size).
    qint64 bytes = 0;
    // The size of the output file as last seen, also between reports.
    qint64 fileBytes = 0;
};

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
    // Ended by a request to terminate from outside (SIGTERM, SIGINT or SIGHUP), as this says
    // ("signal 15 (Terminated)"); ffmpeg's own text then only says that it was interrupted.
    QString endedBy;
    // The exit code of a normal end.
    int exitCode = 0;
    // The frames ffmpeg reported as written to the output, 0 when it reported none.
    qint64 framesWritten = 0;
    // ffmpeg's own messages (UTF-8 on every platform), at most 64 KiB: shortened in the middle
    // when longer.
    QString errorText;
    // The start of its standard output, at most 4 KiB: the answer to -version.
    QByteArray outputStart;
};

// Runs ffmpeg to its end, in `workingDirectory` when one is given: up to `startTimeoutMs` for it
// to start, then without a time limit, unless `stopRequested` turns true, which ends it
// (terminated, then killed after a short grace); it is asked while ffmpeg starts too. Its output
// is read as it arrives, into buffers of a fixed size and the rest discarded, so memory stays
// bounded however long it runs and whatever it writes;
// `progressed` hears each report that says more was written, about twice a second, and each
// growth of `outputFile` (when one is named) seen between them, and the last report once ffmpeg
// has ended. ffmpeg ends with Lumarin, even when Lumarin is killed.
FfmpegResult runFfmpeg(const QString &program, const QStringList &arguments, int startTimeoutMs,
    const std::function<bool()> &stopRequested, const QString &workingDirectory = QString(),
    const std::function<void(const FfmpegProgress &)> &progressed = {},
    const QString &outputFile = QString());

// What the user is told of a run that did not make the whole video of `imageCount` images at
// `fps`: an empty string when it did.
QString ffmpegFailure(const FfmpegResult &result, int imageCount, int fps);

// What the user is told when the video ffmpeg wrote, counted by a second run of ffmpeg (see
// frameCountArguments), does not hold exactly `imageCount` × `fps` frames: an empty string when
// it does.
QString writtenVideoFailure(const FfmpegResult &count, int imageCount, int fps);
