#include "framepipe.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// How long a wait for the reader lasts before a stop is asked about again.
constexpr int pollMs = 20;

} // namespace

#ifdef Q_OS_UNIX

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

bool FramePipe::make(const QString &path)
{
    return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

FramePipe::Outcome FramePipe::write(
    const QString &path, const QByteArray &data, const std::function<bool()> &giveUp)
{
    const QByteArray name = QFile::encodeName(path);
    // Without a reader, a non-blocking open for writing fails with ENXIO at once, instead of
    // waiting until ffmpeg opens the pipe.
    int fd = -1;
    for (;;) {
        fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0)
            break;
        if (errno != ENXIO && errno != EINTR)
            return Failed;
        if (giveUp())
            return GaveUp;
        usleep(2000);
    }
    const SigpipeHeld held;
    Outcome outcome = Written;
    qsizetype at = 0;
    while (at < data.size()) {
        pollfd ready = { fd, POLLOUT, 0 };
        const int polled = poll(&ready, 1, pollMs);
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
    }
    ::close(fd);
    return outcome;
}

#else

bool FramePipe::supported()
{
    return false;
}

bool FramePipe::make(const QString &)
{
    return false;
}

FramePipe::Outcome FramePipe::write(
    const QString &, const QByteArray &, const std::function<bool()> &)
{
    return Failed;
}

#endif
