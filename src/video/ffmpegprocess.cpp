#include "ffmpegprocess.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

namespace {

// How often the run looks at ffmpeg's output and at a stop request while it encodes.
constexpr int pollIntervalMs = 100;
// How long ffmpeg gets to end by itself once asked to stop, before it is killed.
constexpr int terminateGraceMs = 500;
// ffmpeg's messages are kept up to this many bytes from their start and from their end, 64 KiB
// in all: the cause comes first and the final error last, and a flood of repeated warnings
// must not fill the memory.
constexpr qsizetype errorTextHeadBytes = 16 * 1024;
constexpr qsizetype errorTextTailBytes = 48 * 1024;

// Keeps the last frame count of ffmpeg's -progress report ("frame=N" lines).
class ProgressReader
{
public:
    void add(const QByteArray &data)
    {
        pending += data;
        qsizetype lineEnd;
        while ((lineEnd = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(lineEnd).trimmed();
            pending.remove(0, lineEnd + 1);
            if (line.startsWith("frame="))
                frames = line.mid(6).toLongLong();
        }
    }

    qint64 frames = 0;

private:
    QByteArray pending;
};

// The start and the end of ffmpeg's standard error, each cut at a line end.
class ErrorText
{
public:
    void add(QByteArray data)
    {
        if (head.size() < errorTextHeadBytes) {
            const qsizetype taken = qMin(errorTextHeadBytes - head.size(), data.size());
            head += data.left(taken);
            data.remove(0, taken);
        }
        tail += data;
        if (tail.size() > errorTextTailBytes) {
            tail = tail.right(errorTextTailBytes);
            cut = true;
        }
    }

    QString text() const
    {
        if (!cut)
            return QString::fromUtf8(head + tail);
        const QByteArray start = head.left(head.lastIndexOf('\n') + 1);
        const QByteArray end = tail.mid(tail.indexOf('\n') + 1);
        return QString::fromUtf8(start) + QStringLiteral("[...]\n") + QString::fromUtf8(end);
    }

private:
    QByteArray head;
    QByteArray tail;
    bool cut = false;
};

// Asks ffmpeg to end (it then closes its output properly), and kills it when it has not ended
// after a short grace, so that a stop never waits on a program that ignores the request. On
// Windows a console program ignores the request, and the kill follows at once after the grace.
void endProcess(QProcess &process)
{
    process.terminate();
    if (!process.waitForFinished(terminateGraceMs)) {
        process.kill();
        process.waitForFinished(-1);
    }
}

// Why a process that did not end normally ended, for the user.
QString crashDescription(const QProcess &process)
{
#ifdef Q_OS_WIN
    // Such as 0xC0000005 for an access violation.
    return QStringLiteral("exit code 0x")
        + QString::number(quint32(process.exitCode()), 16).toUpper();
#else
    // Qt reports the signal that ended a crashed process as its exit code.
    const int signal = process.exitCode();
    const char *name = signal > 0 ? strsignal(signal) : nullptr;
    return name ? QStringLiteral("signal %1, %2").arg(signal).arg(QString::fromLocal8Bit(name))
                : QStringLiteral("signal %1").arg(signal);
#endif
}

} // namespace

FfmpegResult runFfmpeg(const QString &program, const QStringList &arguments, int startTimeoutMs,
    const std::function<bool()> &stopRequested, const std::function<void(qint64)> &framesWritten)
{
    FfmpegResult result;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
#ifdef Q_OS_LINUX
    // ffmpeg ends with Lumarin even when Lumarin is killed and cannot stop it itself; an
    // orphaned ffmpeg would finish a video nobody waits for. The signal comes when the thread
    // that started ffmpeg ends, which this one does only after ffmpeg has ended.
    const pid_t parent = getpid();
    process.setChildProcessModifier([parent] {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(127);
    });
#endif
    process.start();
    if (!process.waitForStarted(startTimeoutMs))
        return result;
    result.started = true;

    ProgressReader progress;
    ErrorText errors;
    qint64 framesReported = 0;
    while (!process.waitForFinished(pollIntervalMs) && process.state() != QProcess::NotRunning) {
        progress.add(process.readAllStandardOutput());
        errors.add(process.readAllStandardError());
        if (progress.frames != framesReported && framesWritten) {
            framesReported = progress.frames;
            framesWritten(framesReported);
        }
        if (stopRequested()) {
            endProcess(process);
            result.stopped = true;
            return result;
        }
    }
    progress.add(process.readAllStandardOutput());
    errors.add(process.readAllStandardError());

    result.crashed = process.exitStatus() == QProcess::CrashExit;
    if (result.crashed)
        result.crashDescription = crashDescription(process);
    result.succeeded = !result.crashed && process.exitCode() == 0;
    result.framesWritten = progress.frames;
    result.errorText = errors.text();
    return result;
}

QString ffmpegFailure(const FfmpegResult &result, int imageCount, int fps)
{
    if (result.stopped)
        return QCoreApplication::translate("VideoBuilder", "The build was stopped.");
    if (!result.started)
        return QCoreApplication::translate(
            "VideoBuilder", "Could not start ffmpeg. Check the ffmpeg path field.");
    if (result.crashed)
        return QCoreApplication::translate("VideoBuilder", "ffmpeg stopped unexpectedly (%1).\n%2")
            .arg(result.crashDescription, result.errorText)
            .trimmed();
    if (!result.succeeded)
        return QCoreApplication::translate("VideoBuilder", "ffmpeg failed:\n%1")
            .arg(result.errorText);
    // ffmpeg can end "successfully" with part of the video, for example when a frame file
    // cannot be read; only a video with every frame counts.
    const qint64 expectedFrames = qint64(imageCount) * fps;
    if (result.framesWritten == expectedFrames)
        return {};
    if (result.framesWritten < expectedFrames && result.framesWritten % fps == 0)
        return QCoreApplication::translate("VideoBuilder", "ffmpeg wrote %1 of %2 images.")
            .arg(result.framesWritten / fps)
            .arg(imageCount);
    return QCoreApplication::translate("VideoBuilder", "ffmpeg wrote %1 frames instead of %2.")
        .arg(result.framesWritten)
        .arg(expectedFrames);
}
