#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Frames handed to ffmpeg through named pipes: ffmpeg reads each frame as it is made, and none
// of them takes disk space. On Unix they are FIFOs in the build's folder; on Windows, pipes in
// the system's pipe namespace (\\.\pipe\), named after the build's folder.
namespace FramePipe {

// Whether frames can go through named pipes here.
bool supported();

// Where the pipe of the frame `name` of the build in `folder` is made.
QString pathFor(const QString &folder, const QString &name);

// Makes a named pipe at `path`, readable and writable by the user alone. On Windows this
// process holds it until write() or discard().
bool make(const QString &path);

// Gives up a pipe that was made and never written: on Windows it is closed, on Unix it goes
// with the folder.
void discard(const QString &path);

enum Outcome { Written, GaveUp, ReaderGone, Stalled, NotAPipe, Failed };

// Writes `data` into the named pipe at `path` and closes it, which ends the file for its
// reader. Waits for the reader to open the pipe and to read, but never blocks: `giveUp` is
// asked every few milliseconds (a stop, or ffmpeg having ended) and returns GaveUp. ReaderGone
// when the reader closed the pipe before the end; Stalled when it took nothing for
// `stallLimitMs` when that is positive (waiting to be opened counts too); NotAPipe, with nothing
// written, when `path` is no longer a named pipe (a link, a regular file).
Outcome write(const QString &path, const QByteArray &data, const std::function<bool()> &giveUp,
    int stallLimitMs);

} // namespace FramePipe
