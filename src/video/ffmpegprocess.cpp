#include "ffmpegprocess.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>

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

// The fps filter resamples the one-second entries to exactly fps frames each; converting the
// rate at the output instead loses the first image's first frame and doubles the repeated last
// entry. -t ends the video after the last image's second. Both options are accepted by every
// ffmpeg from 4.x on, unlike -vsync (gone in newer releases) and -fps_mode (new in 5.1).
// yuv420p cannot hold an odd width or height, so the pad filter adds a black column or row
// where one is odd; for even sizes it does nothing.
// Only warnings and errors are written to standard error, so that a failure's cause is what the
// user reads; -xerror makes a frame that cannot be read an error instead of the end of the
// video; -progress reports on standard output how many frames were written. The output is
// named explicitly as MP4 because the file written is a temporary one.
QStringList ffmpegArguments(
    const QString &listPath, int fps, int imageCount, const QString &outputPath)
{
    const QString rate = QString::number(fps, 10);
    const QString filters = QStringLiteral("fps=%1,pad=ceil(iw/2)*2:ceil(ih/2)*2").arg(rate);
    return { QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("warning"),
        QStringLiteral("-nostats"), QStringLiteral("-progress"), QStringLiteral("pipe:1"),
        QStringLiteral("-xerror"), QStringLiteral("-y"), QStringLiteral("-f"),
        QStringLiteral("concat"), QStringLiteral("-safe"), QStringLiteral("0"),
        QStringLiteral("-i"), listPath, QStringLiteral("-vf"), filters, QStringLiteral("-pix_fmt"),
        QStringLiteral("yuv420p"), QStringLiteral("-r"), rate, QStringLiteral("-t"),
        QString::number(imageCount, 10), QStringLiteral("-f"), QStringLiteral("mp4"), outputPath };
}

FfmpegResult runFfmpeg(const QString &program, const QStringList &arguments, int startTimeoutMs,
    const std::function<bool()> &stopRequested)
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
    while (!process.waitForFinished(pollIntervalMs) && process.state() != QProcess::NotRunning) {
        progress.add(process.readAllStandardOutput());
        errors.add(process.readAllStandardError());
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

TemporaryOutput::TemporaryOutput(const QString &finalPath)
    : finalPath(finalPath)
{
    const QFileInfo info(finalPath);
    // A hidden name that does not look like a finished video, short enough for any file system.
    const QString stem = QStringLiteral(".") + info.fileName().left(100);
    do {
        temporaryPath = info.dir().filePath(
            QStringLiteral("%1.%2.part")
                .arg(stem)
                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
    } while (QFileInfo::exists(temporaryPath));
}

TemporaryOutput::~TemporaryOutput()
{
    if (!committed)
        QFile::remove(temporaryPath);
}

QString TemporaryOutput::commit()
{
    // The new video keeps the access rights of the file it replaces.
    if (QFileInfo::exists(finalPath))
        QFile::setPermissions(temporaryPath, QFile::permissions(finalPath));
#ifdef Q_OS_WIN
    // MoveFileEx replaces an existing file in one step, which a plain rename does not on Windows.
    const QString from = QDir::toNativeSeparators(temporaryPath);
    const QString to = QDir::toNativeSeparators(finalPath);
    if (!MoveFileExW(reinterpret_cast<const wchar_t *>(from.utf16()),
            reinterpret_cast<const wchar_t *>(to.utf16()),
            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return qt_error_string(int(GetLastError()));
#else
    if (std::rename(
            QFile::encodeName(temporaryPath).constData(), QFile::encodeName(finalPath).constData())
        != 0)
        return qt_error_string(errno);
#endif
    committed = true;
    return {};
}
