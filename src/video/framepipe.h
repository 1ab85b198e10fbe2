#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// One frame handed to ffmpeg through a named pipe: ffmpeg reads it as it is made, and it takes
// no disk space. On Unix it is a FIFO in the build's folder, which goes with the folder; on
// Windows, a pipe in the system's pipe namespace (\\.\pipe\), named after the build's folder,
// whose handle this object holds until it is written or goes.
class FramePipe
{
public:
    // Whether frames can go through named pipes here.
    static bool supported();
    // Where the pipe of the frame `name` of the build in `folder` is made.
    static QString pathFor(const QString &folder, const QString &name);

    // Makes a named pipe at `path`, readable and writable by the user alone; isValid() says
    // whether that worked.
    explicit FramePipe(const QString &path);
    ~FramePipe();
    FramePipe(FramePipe &&other) noexcept;
    FramePipe &operator=(FramePipe &&other) = delete;
    FramePipe(const FramePipe &) = delete;
    FramePipe &operator=(const FramePipe &) = delete;

    bool isValid() const { return made; }
    QString path() const { return pipePath; }

    enum Outcome { Written, GaveUp, ReaderGone, Stalled, NotAPipe, Failed };

    // Writes `data` into the pipe and closes it, which ends the file for its reader; a pipe is
    // written once. Waits for the reader to open the pipe and to read, but never blocks:
    // `giveUp` is asked every few milliseconds (a stop, or ffmpeg having ended) and returns
    // GaveUp. ReaderGone when the reader closed the pipe before the end; Stalled when it took
    // nothing for `stallLimitMs` when that is positive (waiting to be opened counts too);
    // NotAPipe, with nothing written, when the path is no longer a named pipe (a link, a
    // regular file).
    Outcome write(const QByteArray &data, const std::function<bool()> &giveUp, int stallLimitMs);

private:
    QString pipePath;
    bool made = false;
    // The pipe's handle where the platform has one (Windows), until it is written or goes.
    void *handle = nullptr;
};
