#include "framepipe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>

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

#ifdef Q_OS_WIN
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <windows.h>
// After windows.h, which it needs.
#include <sddl.h>
#endif

namespace {

// How long a wait for the reader lasts before a stop is asked about again.
constexpr int pollMs = 20;

// The time since the reader last took something of a frame, against the stall limit.
class Stall
{
public:
    explicit Stall(int limitMs)
        : limit(limitMs)
    {
        progressed();
    }
    void progressed() { since = std::chrono::steady_clock::now(); }
    bool reached() const
    {
        return limit.count() > 0 && std::chrono::steady_clock::now() - since >= limit;
    }

private:
    const std::chrono::milliseconds limit;
    std::chrono::steady_clock::time_point since;
};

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

QString FramePipe::pathFor(const QString &folder, const QString &name)
{
    return QDir(folder).filePath(name);
}

bool FramePipe::make(const QString &path)
{
    return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

void FramePipe::discard(const QString &) { }

FramePipe::Outcome FramePipe::write(const QString &path, const QByteArray &data,
    const std::function<bool()> &giveUp, int stallLimitMs)
{
    const QByteArray name = QFile::encodeName(path);
    Stall stall(stallLimitMs);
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

#elif defined(Q_OS_WIN)

namespace {

// The pipes made and not yet written or discarded, by name.
QMutex pipesMutex;
QHash<QString, HANDLE> pipes;

HANDLE takePipe(const QString &path)
{
    const QMutexLocker lock(&pipesMutex);
    return pipes.take(path);
}

// A security descriptor that lets the user who runs Lumarin alone open a pipe: by default
// every local user may read one, and a frame is a picture of the user's own.
class UserOnly
{
public:
    UserOnly()
    {
        HANDLE token = nullptr;
        if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
            return;
        DWORD size = 0;
        GetTokenInformation(token, TokenUser, nullptr, 0, &size);
        QByteArray buffer(qsizetype(size), '\0');
        LPWSTR sid = nullptr;
        if (size > 0 && GetTokenInformation(token, TokenUser, buffer.data(), size, &size)
            && ConvertSidToStringSidW(
                reinterpret_cast<TOKEN_USER *>(buffer.data())->User.Sid, &sid)) {
            const std::wstring sddl = L"D:P(A;;GA;;;" + std::wstring(sid) + L")";
            ConvertStringSecurityDescriptorToSecurityDescriptorW(
                sddl.c_str(), SDDL_REVISION_1, &descriptor, nullptr);
            LocalFree(sid);
        }
        CloseHandle(token);
    }
    ~UserOnly() { LocalFree(descriptor); }
    UserOnly(const UserOnly &) = delete;
    UserOnly &operator=(const UserOnly &) = delete;

    PSECURITY_DESCRIPTOR descriptor = nullptr;
};

enum class Waited { Done, GaveUp, Stalled, Error };

// Waits for the overlapped operation `io` on `pipe` to end, asking `giveUp` every few
// milliseconds; a given-up or stalled operation is cancelled, and waited for, before it returns.
Waited await(HANDLE pipe, OVERLAPPED &io, const std::function<bool()> &giveUp, const Stall &stall,
    DWORD &bytes, DWORD &error)
{
    while (WaitForSingleObject(io.hEvent, pollMs) == WAIT_TIMEOUT) {
        const bool gaveUp = giveUp();
        if (gaveUp || stall.reached()) {
            CancelIoEx(pipe, &io);
            GetOverlappedResult(pipe, &io, &bytes, TRUE);
            return gaveUp ? Waited::GaveUp : Waited::Stalled;
        }
    }
    if (GetOverlappedResult(pipe, &io, &bytes, FALSE))
        return Waited::Done;
    error = GetLastError();
    return Waited::Error;
}

FramePipe::Outcome readerError(DWORD error)
{
    return error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE || error == ERROR_PIPE_NOT_CONNECTED
        ? FramePipe::ReaderGone
        : FramePipe::Failed;
}

// One frame into a pipe that this process made: connect, write, close. Closing, not
// disconnecting, leaves what the reader has not read yet in the pipe for it.
FramePipe::Outcome writePipe(
    HANDLE pipe, const QByteArray &data, const std::function<bool()> &giveUp, int stallLimitMs)
{
    Stall stall(stallLimitMs);
    OVERLAPPED io {};
    io.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!io.hEvent)
        return FramePipe::Failed;
    DWORD bytes = 0;
    DWORD error = 0;
    FramePipe::Outcome outcome = FramePipe::Written;
    if (!ConnectNamedPipe(pipe, &io)) {
        error = GetLastError();
        if (error == ERROR_IO_PENDING) {
            const Waited waited = await(pipe, io, giveUp, stall, bytes, error);
            if (waited == Waited::GaveUp)
                outcome = FramePipe::GaveUp;
            else if (waited == Waited::Stalled)
                outcome = FramePipe::Stalled;
            else if (waited == Waited::Error)
                outcome = readerError(error);
        } else if (error != ERROR_PIPE_CONNECTED) {
            outcome = readerError(error);
        }
    }
    // Written a mebibyte at a time, as much as the pipe's buffer holds.
    constexpr qsizetype chunk = 1 << 20;
    for (qsizetype at = 0; outcome == FramePipe::Written && at < data.size(); at += bytes) {
        stall.progressed();
        ResetEvent(io.hEvent);
        bytes = 0;
        const DWORD size = DWORD(qMin(chunk, data.size() - at));
        if (WriteFile(pipe, data.constData() + at, size, nullptr, &io)) {
            GetOverlappedResult(pipe, &io, &bytes, FALSE);
            continue;
        }
        error = GetLastError();
        if (error != ERROR_IO_PENDING) {
            outcome = readerError(error);
            break;
        }
        const Waited waited = await(pipe, io, giveUp, stall, bytes, error);
        if (waited == Waited::GaveUp)
            outcome = FramePipe::GaveUp;
        else if (waited == Waited::Stalled)
            outcome = FramePipe::Stalled;
        else if (waited == Waited::Error)
            outcome = readerError(error);
    }
    CloseHandle(io.hEvent);
    CloseHandle(pipe);
    return outcome;
}

const UserOnly &userOnly()
{
    static const UserOnly descriptor;
    return descriptor;
}

} // namespace

// Without a descriptor for the user alone the frames stay files rather than pipes others could
// read.
bool FramePipe::supported()
{
    return userOnly().descriptor != nullptr;
}

QString FramePipe::pathFor(const QString &folder, const QString &name)
{
    return QStringLiteral("\\\\.\\pipe\\") + QFileInfo(folder).fileName() + u'-' + name;
}

bool FramePipe::make(const QString &path)
{
    if (!userOnly().descriptor)
        return false;
    SECURITY_ATTRIBUTES attributes { sizeof(attributes), userOnly().descriptor, FALSE };
    // The first and only instance: a pipe of that name made by another program fails this.
    const HANDLE pipe = CreateNamedPipeW(reinterpret_cast<LPCWSTR>(path.utf16()),
        PIPE_ACCESS_OUTBOUND | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
        PIPE_TYPE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, 1 << 20, 0, 0, &attributes);
    if (pipe == INVALID_HANDLE_VALUE)
        return false;
    const QMutexLocker lock(&pipesMutex);
    pipes.insert(path, pipe);
    return true;
}

void FramePipe::discard(const QString &path)
{
    if (const HANDLE pipe = takePipe(path))
        CloseHandle(pipe);
}

FramePipe::Outcome FramePipe::write(const QString &path, const QByteArray &data,
    const std::function<bool()> &giveUp, int stallLimitMs)
{
    const HANDLE pipe = takePipe(path);
    return pipe ? writePipe(pipe, data, giveUp, stallLimitMs) : Failed;
}

#else

bool FramePipe::supported()
{
    return false;
}

QString FramePipe::pathFor(const QString &folder, const QString &name)
{
    return QDir(folder).filePath(name);
}

bool FramePipe::make(const QString &)
{
    return false;
}

void FramePipe::discard(const QString &) { }

FramePipe::Outcome FramePipe::write(
    const QString &, const QByteArray &, const std::function<bool()> &, int)
{
    return Failed;
}

#endif
