#include "framepipe.h"

#include "pipestall.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A reader that went away raises SIGPIPE, which would end Lumarin: it is held back on this
// thread while it writes, and taken back before it could be delivered.
class SigpipeHeld
{
public:
    SigpipeHeld()
    {
        sigemptyset(&pipeSignal);
        sigaddset(&pipeSignal, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    }
    ~SigpipeHeld()
    {
        const timespec now = { 0, 0 };
        while (sigtimedwait(&pipeSignal, nullptr, &now) == SIGPIPE) { }
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    }
    SigpipeHeld(const SigpipeHeld &) = delete;
    SigpipeHeld &operator=(const SigpipeHeld &) = delete;

private:
    sigset_t pipeSignal;
    sigset_t previous;
};

} // namespace
bool FramePipe::supported()
{
    return true;
}

QString FramePipe::pathFor(const QString &folder, const QString &name)
{
    return QDir(folder).filePath(name);
}

FramePipe::FramePipe(const QString &path)
    : pipePath(path)
    , made(mkfifo(QFile::encodeName(path).constData(), 0600) == 0)
{ }

// The FIFO goes with the build's folder.
FramePipe::~FramePipe() = default;

FramePipe::Outcome FramePipe::write(
    const QByteArray &data, const std::function<bool()> &giveUp, int stallLimitMs)
{
    if (!made)
        return Failed;
    made = false;
    const QByteArray name = QFile::encodeName(pipePath);
    PipeStall stall(stallLimitMs);
    // Without a reader, a non-blocking open for writing fails with ENXIO at once, instead of
    // waiting until ffmpeg opens the pipe. A link put in the pipe's place is not followed, and
    // a device is never made the controlling terminal.
    int fd = -1;
    for (;;) {
        fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY);
        if (fd >= 0)
            break;
        if (errno == ELOOP || errno == EISDIR)
            return NotAPipe;
        if (errno != ENXIO && errno != EINTR)
            return Failed;
        if (giveUp())
            return GaveUp;
        if (stall.reached())
            return Stalled;
        usleep(2000);
    }
    // What was opened is checked before a byte goes in: a regular file put there opens at once.
    struct stat opened = {};
    if (fstat(fd, &opened) != 0 || !S_ISFIFO(opened.st_mode)) {
        ::close(fd);
        return NotAPipe;
    }
    stall.progressed();
    const SigpipeHeld held;
    Outcome outcome = Written;
    qsizetype at = 0;
    while (at < data.size()) {
        pollfd ready = { fd, POLLOUT, 0 };
        const int polled = poll(&ready, 1, pipePollMs);
        if (polled < 0 && errno != EINTR) {
            outcome = Failed;
            break;
        }
        if (polled > 0 && (ready.revents & (POLLERR | POLLHUP))) {
            outcome = ReaderGone;
            break;
        }
        if (polled > 0) {
            const ssize_t written = ::write(fd, data.constData() + at, size_t(data.size() - at));
            if (written > 0) {
                at += written;
                stall.progressed();
                continue;
            }
            if (written < 0 && errno == EPIPE) {
                outcome = ReaderGone;
                break;
            }
            if (written < 0 && errno != EAGAIN && errno != EINTR) {
                outcome = Failed;
                break;
            }
        }
        if (giveUp()) {
            outcome = GaveUp;
            break;
        }
        if (stall.reached()) {
            outcome = Stalled;
            break;
        }
    }
    ::close(fd);
    return outcome;
}
