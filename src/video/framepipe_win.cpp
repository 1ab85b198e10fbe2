#include "framepipe.h"

#include "pipestall.h"

#include <QFileInfo>

#include <string>
#include <utility>

#include <windows.h>
// After windows.h, which it needs.
#include <sddl.h>

namespace {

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
Waited await(HANDLE pipe, OVERLAPPED &io, const std::function<bool()> &giveUp,
    const PipeStall &stall, DWORD &bytes, DWORD &error)
{
    while (WaitForSingleObject(io.hEvent, pipePollMs) == WAIT_TIMEOUT) {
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
    PipeStall stall(stallLimitMs);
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

FramePipe::FramePipe(const QString &path)
    : pipePath(path)
{
    if (!userOnly().descriptor)
        return;
    SECURITY_ATTRIBUTES attributes { sizeof(attributes), userOnly().descriptor, FALSE };
    // The first and only instance: a pipe of that name made by another program fails this.
    const HANDLE pipe = CreateNamedPipeW(reinterpret_cast<LPCWSTR>(path.utf16()),
        PIPE_ACCESS_OUTBOUND | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
        PIPE_TYPE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, 1 << 20, 0, 0, &attributes);
    if (pipe == INVALID_HANDLE_VALUE)
        return;
    handle = pipe;
    made = true;
}

// A pipe never written is closed: its name goes with it.
FramePipe::~FramePipe()
{
    if (handle)
        CloseHandle(static_cast<HANDLE>(handle));
}

FramePipe::Outcome FramePipe::write(
    const QByteArray &data, const std::function<bool()> &giveUp, int stallLimitMs)
{
    const HANDLE pipe = static_cast<HANDLE>(std::exchange(handle, nullptr));
    made = false;
    return pipe ? writePipe(pipe, data, giveUp, stallLimitMs) : Failed;
}
