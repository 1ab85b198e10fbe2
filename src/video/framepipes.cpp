#include "framepipes.h"

#include "buildfolder.h"
#include "ffmpegcommand.h"
#include "ffmpegprocess.h"
#include "ffmpegrun.h"
#include "privatefolder.h"
#include "stoppablefile.h"
#include "storedpng.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLocale>
#include <QThread>

namespace {

// How long ffmpeg gets to end by itself once it has closed a frame's pipe before reading it to
// its end: a failing ffmpeg does so at once, and its own message says why.
constexpr int pipeClosedGraceMs = 1500;

bool writeBytes(const QByteArray &data, const QString &path, const std::function<bool()> &stop)
{
    StoppableFile file(path, stop);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.flush())
        return false;
    file.close();
    return file.error() == QFileDevice::NoError;
}

} // namespace

FramePipes::FramePipes(const BuildFolder &folder, const Segment &segment, int images,
    int framesPerSecond, int stallLimit, std::function<bool()> stopRequested)
    : first(segment.first)
    , imageTotal(images)
    , folderPath(folder.path())
    , listPath(folder.filePath(segment.listName))
    , lastFramePath(folder.filePath(segment.lastFrameName))
    , fps(framesPerSecond)
    , stallLimitMs(stallLimit)
    , stop(std::move(stopRequested))
    , encoded(size_t(qMax(0, segment.count)))
{
    pipes.reserve(size_t(qMax(0, segment.count)));
}

Ending FramePipes::open()
{
    QStringList paths;
    for (size_t i = 0; i < encoded.size(); ++i) {
        pipes.emplace_back(
            FramePipe::pathFor(folderPath, PrivateFolder::frameName(first + int(i))));
        if (!pipes.back().isValid())
            return BuildOutcome::failed(folderWriteFailure(folderPath));
        paths.append(pipes.back().path());
    }
    if (!writeFrameList(listPath, paths, lastFramePath))
        return BuildOutcome::failed(listFailure());
    return {};
}

// Frames through pipes take no disk space, so they go uncompressed: ffmpeg reads them in less
// than half the time of level 1.
FrameResult FramePipes::store(int index, const QImage &frame)
{
    QByteArray &png = encoded[size_t(index - first)];
    png = storedPng(frame);
    return png.isEmpty() ? FrameResult::WriteFailed : FrameResult::Ready;
}

// One frame into its pipe, the last one also into its file first; only that one goes to disk,
// and the first one's size tells whether it fits. A stop, or ffmpeg ending, ends the wait for
// ffmpeg to read.
Ending FramePipes::deliver(int index, FfmpegRun &ffmpeg)
{
    const int local = index - first;
    QByteArray png = std::exchange(encoded[size_t(local)], QByteArray());
    if (local == 0) {
        if (Ending shortage = spaceShortage(folderPath, png.size(), 1, 0))
            return shortage;
    }
    const int imageCount = int(pipes.size());
    if (local + 1 == imageCount && !writeBytes(png, lastFramePath, stop))
        return stop() ? BuildOutcome::stopped() : BuildOutcome::failed(writeFailure(lastFramePath));
    FramePipe &pipe = pipes.at(size_t(local));
    const FramePipe::Outcome outcome = pipe.write(
        png, [this, &ffmpeg] { return stop() || ffmpeg.ended(); }, stallLimitMs);
    if (outcome == FramePipe::Written)
        return {};
    if (stop())
        return BuildOutcome::stopped();
    // Ended with its own message: ffmpeg may end in the very moment it stops reading.
    if (outcome == FramePipe::Stalled && !ffmpeg.ended())
        return BuildOutcome::failed(
            tr("ffmpeg stopped reading: it took nothing of frame %1 of %2 for %3 seconds.")
                .arg(index + 1)
                .arg(imageTotal)
                .arg(QLocale().toString(stallLimitMs / 1000.0)));
    if (outcome == FramePipe::NotAPipe)
        return BuildOutcome::failed(
            tr("The frame pipe %1 was replaced by another file; nothing was written to it.")
                .arg(QDir::toNativeSeparators(pipe.path())));
    if (outcome == FramePipe::Failed)
        return BuildOutcome::failed(writeFailure(pipe.path()));
    return endedEarly(ffmpeg, local, outcome == FramePipe::ReaderGone);
}

// ffmpeg ended, or closed a frame it had not read to its end, before it had every frame: what
// it said, or else how far it got. One that closed a frame and lives on is not waited for
// beyond a short grace. A stop still ends the wait for its end.
Ending FramePipes::endedEarly(FfmpegRun &ffmpeg, int framesFed, bool pipeClosed) const
{
    const int imageCount = int(pipes.size());
    QElapsedTimer waited;
    waited.start();
    while (!ffmpeg.ended()) {
        if (stop())
            return BuildOutcome::stopped();
        if (pipeClosed && waited.elapsed() >= pipeClosedGraceMs)
            return BuildOutcome::failed(
                tr("ffmpeg closed frame %1 of %2 before reading it to its end.")
                    .arg(first + framesFed + 1)
                    .arg(imageTotal));
        QThread::msleep(20);
    }
    const FfmpegResult &result = ffmpeg.wait();
    if (result.stopped)
        return BuildOutcome::stopped();
    if (const QString failure = ffmpegFailure(result, imageCount, fps); !failure.isEmpty())
        return BuildOutcome::failed(failure);
    return BuildOutcome::failed(tr("ffmpeg wrote %1 of %2 images.").arg(framesFed).arg(imageCount));
}
