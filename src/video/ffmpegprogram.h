#pragma once

#include <QString>

#include <functional>

// The ffmpeg a build is to run, looked for before any frame is prepared, so that a missing or
// wrong program is found in a moment instead of after all the work.
struct FfmpegProgram
{
    // The program found, as an absolute path; empty when `problem` is set.
    QString path;
    // Such as "5.1.6-0+deb12u1".
    QString version;
    // Why it cannot be used, and what to do, for the user.
    QString problem;
    // Whether it is the copy that comes with Lumarin, beside the program.
    bool bundled = false;
};

// `command` is what the ffmpeg field holds: empty or a bare name ("ffmpeg") to look for on the
// PATH (ffmpeg.exe on Windows), otherwise the path of a program. Where the field is empty (or
// names the default) and the PATH has none, the ffmpeg in `bundledFolder` is used, the one that
// comes with Lumarin for Windows; an empty `bundledFolder` is the program's own folder. The
// program is run with -version, for at most `timeoutMs` (then it "did not answer in time"),
// unless `stopRequested` turns true first; only the start of its answer is kept.
FfmpegProgram findFfmpeg(const QString &command, int timeoutMs,
    const std::function<bool()> &stopRequested, const QString &bundledFolder = QString());
