#include "ffmpegprocess.h"

#include "ffmpegchild.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QList>
#include <QProcess>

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
// The longest line of the progress report kept; its lines are a few dozen bytes.
constexpr qsizetype progressLineBytes = 4 * 1024;
// What is kept of the start of standard output; ffmpeg's answer to -version is about 1 KiB.
constexpr qsizetype outputStartBytes = 4 * 1024;

// Microseconds from out_time's "HH:MM:SS.micro"; -1 for "N/A" and for the negative time ffmpeg
// prints before the first packet.
qint64 parsedOutTime(const QByteArray &text)
{
    const QList<QByteArray> parts = text.split(':');
    if (parts.size() != 3 || text.startsWith('-'))
        return -1;
    bool hoursOk = false;
    bool minutesOk = false;
    bool secondsOk = false;
    const qint64 hours = parts.at(0).toLongLong(&hoursOk);
    const qint64 minutes = parts.at(1).toLongLong(&minutesOk);
    const double seconds = parts.at(2).toDouble(&secondsOk);
    if (!hoursOk || !minutesOk || !secondsOk)
        return -1;
    return (hours * 3600 + minutes * 60) * 1000000 + qint64(seconds * 1000000 + 0.5);
}

// Keeps what the last block of ffmpeg's -progress report said: the frame count ("frame=N"),
// and what the muxer has written ("out_time_us", or in older versions "out_time_ms", which also
// counts microseconds, or "out_time"; "total_size"). A block ends with its "progress=" line. A
// line is held only up to a fixed length: longer ones are not part of the report and are passed
// over to their end.
class ProgressReader
{
public:
    void add(const QByteArray &data)
    {
        qsizetype at = 0;
        qsizetype lineEnd;
        while ((lineEnd = data.indexOf('\n', at)) >= 0) {
            if (!skipping) {
                pending += data.mid(at, lineEnd - at);
                take(pending.trimmed());
            }
            pending.clear();
            skipping = false;
            at = lineEnd + 1;
        }
        if (!skipping)
            pending += data.mid(at);
        if (pending.size() > progressLineBytes) {
            pending.clear();
            skipping = true;
        }
    }

    qint64 frames = 0;
    FfmpegProgress written;

private:
    void take(const QByteArray &line)
    {
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0)
            return;
        const QByteArray key = line.left(equals);
        const QByteArray value = line.mid(equals + 1);
        bool ok = false;
        if (key == "frame") {
            frames = value.toLongLong();
        } else if (key == "out_time_us" || key == "out_time_ms") {
            const qint64 us = value.toLongLong(&ok);
            if (ok && us >= 0)
                blockUs = us;
        } else if (key == "out_time" && blockUs < 0) {
            blockUs = parsedOutTime(value);
        } else if (key == "total_size") {
            const qint64 bytes = value.toLongLong(&ok);
            if (ok && bytes >= 0)
                written.bytes = bytes;
        } else if (key == "progress") {
            // What is written only grows; a block without a time keeps the last one.
            written.writtenUs = qMax(written.writtenUs, blockUs);
            blockUs = -1;
        }
    }

    QByteArray pending;
    bool skipping = false;
    qint64 blockUs = -1;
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

} // namespace

FfmpegResult runFfmpeg(const QString &program, const QStringList &arguments, int startTimeoutMs,
    const std::function<bool()> &stopRequested, const QString &workingDirectory,
    const std::function<void(const FfmpegProgress &)> &progressed, const QString &outputFile)
{
    FfmpegResult result;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    ChildTie tie(process);
    ProgressReader progress;
    ErrorText errors;
    // Read as soon as they arrive, a pipe's worth at a time, also while waiting below.
    const auto readOutput = [&] {
        const QByteArray data = process.readAllStandardOutput();
        if (result.outputStart.size() < outputStartBytes)
            result.outputStart += data.left(outputStartBytes - result.outputStart.size());
        progress.add(data);
    };
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &process, readOutput);
    QObject::connect(&process, &QProcess::readyReadStandardError, &process,
        [&] { errors.add(process.readAllStandardError()); });
    process.start();
    tie.started();
    // A start that an antivirus scan holds up can take seconds; a stop does not wait for it.
    QElapsedTimer starting;
    starting.start();
    while (!process.waitForStarted(qMin<qint64>(pollIntervalMs, startTimeoutMs))) {
        if (process.state() != QProcess::Starting)
            return result;
        if (stopRequested() || starting.elapsed() >= startTimeoutMs) {
            endProcess(process);
            result.stopped = stopRequested();
            return result;
        }
    }
    result.started = true;

    FfmpegProgress reported;
    const auto report = [&] {
        if (!progressed)
            return;
        if (!outputFile.isEmpty())
            progress.written.fileBytes = QFileInfo(outputFile).size();
        if (progress.written.writtenUs != reported.writtenUs
            || progress.written.bytes != reported.bytes
            || progress.written.fileBytes != reported.fileBytes) {
            reported = progress.written;
            progressed(reported);
        }
    };
    while (!process.waitForFinished(pollIntervalMs) && process.state() != QProcess::NotRunning) {
        report();
        if (stopRequested()) {
            endProcess(process);
            result.stopped = true;
            return result;
        }
    }
    readOutput();
    errors.add(process.readAllStandardError());
    report();

    result.crashed = process.exitStatus() == QProcess::CrashExit;
    if (result.crashed) {
        result.crashDescription = crashDescription(process);
        result.endedBy = terminationRequest(process);
    } else {
        result.exitCode = process.exitCode();
    }
    result.succeeded = !result.crashed && process.exitCode() == 0;
    result.framesWritten = progress.frames;
    result.errorText = errors.text();
    return result;
}

namespace {

// Its messages are the build's.
class Texts
{
    Q_DECLARE_TR_FUNCTIONS(VideoBuilder)
};

// ffmpeg catches the requests to terminate, finishes its file and ends with this exit code; its
// text then is what the interruption left behind ("100 buffers queued"), not a cause.
constexpr int ffmpegInterruptedExitCode = 255;

// Why a run did not end normally, or an empty string when it did.
QString abnormalEnd(const FfmpegResult &result)
{
    if (result.stopped)
        return Texts::tr("The build was stopped.");
    if (!result.started)
        return Texts::tr("Could not start ffmpeg. Check the ffmpeg path field.");
    if (result.crashed && !result.endedBy.isEmpty())
        return Texts::tr("ffmpeg was ended by %1.").arg(result.endedBy);
    if (result.crashed)
        return Texts::tr("ffmpeg stopped unexpectedly (%1).\n%2")
            .arg(result.crashDescription, result.errorText)
            .trimmed();
    if (result.succeeded)
        return {};
    if (result.exitCode == ffmpegInterruptedExitCode)
        return Texts::tr("ffmpeg was ended by a signal.");
    if (result.errorText.trimmed().isEmpty())
        return Texts::tr("ffmpeg failed with exit code %1.").arg(result.exitCode);
    return Texts::tr("ffmpeg failed:\n%1").arg(result.errorText);
}

} // namespace

QString ffmpegFailure(const FfmpegResult &result, int imageCount, int fps)
{
    if (const QString failure = abnormalEnd(result); !failure.isEmpty())
        return failure;
    // ffmpeg can end "successfully" with part of the video, for example when a frame file
    // cannot be read; only a video with every frame counts.
    const qint64 expectedFrames = qint64(imageCount) * fps;
    if (result.framesWritten == expectedFrames)
        return {};
    if (result.framesWritten < expectedFrames && result.framesWritten % fps == 0)
        return Texts::tr("ffmpeg wrote %1 of %2 images.")
            .arg(result.framesWritten / fps)
            .arg(imageCount);
    return Texts::tr("ffmpeg wrote %1 frames instead of %2.")
        .arg(result.framesWritten)
        .arg(expectedFrames);
}

QString writtenVideoFailure(const FfmpegResult &count, int imageCount, int fps)
{
    if (count.stopped || !count.started)
        return abnormalEnd(count);
    if (!count.succeeded) {
        const QString why = count.crashed || count.errorText.trimmed().isEmpty()
            ? abnormalEnd(count)
            : count.errorText.trimmed();
        return Texts::tr("The video ffmpeg wrote cannot be read back:\n%1").arg(why);
    }
    const qint64 expectedFrames = qint64(imageCount) * fps;
    if (count.framesWritten == expectedFrames)
        return {};
    return Texts::tr("The video ffmpeg wrote holds %1 of its %2 frames.")
        .arg(count.framesWritten)
        .arg(expectedFrames);
}
