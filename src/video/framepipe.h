#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Frames handed to ffmpeg through named pipes (FIFOs) in the build's folder, on the systems that
// have them: ffmpeg reads each frame as it is made, and none of them takes disk space.
namespace FramePipe {

// Whether frames can go through named pipes here.
bool supported();

// Makes a named pipe at `path`, readable and writable by the user alone.
bool make(const QString &path);

enum Outcome { Written, GaveUp, ReaderGone, Failed };

// Writes `data` into the named pipe at `path` and closes it, which ends the file for its
// reader. Waits for the reader to open the pipe and to read, but never blocks: `giveUp` is
// asked every few milliseconds (a stop, or ffmpeg having ended) and returns GaveUp. ReaderGone
// when the reader closed the pipe before the end.
Outcome write(const QString &path, const QByteArray &data, const std::function<bool()> &giveUp);

} // namespace FramePipe
