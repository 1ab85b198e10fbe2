#include "videobuilder.h"

#include "buildfolder.h"
#include "ffmpegcommand.h"
#include "ffmpegprocess.h"
#include "ffmpegprogram.h"
#include "ffmpegrun.h"
#include "framepipe.h"
#include "framepipeline.h"
#include "imageloader.h"
#include "memorybudget.h"
#include "privatefolder.h"
#include "stoppablefile.h"
#include "storedpng.h"
#include "temporaryoutput.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QPointF>
#include <QSize>
#include <QStorageInfo>
#include <QThread>

#include <atomic>
#include <vector>

namespace {

constexpr int ffmpegStartTimeoutMs = 5000;
// How long ffmpeg gets to end by itself once it has closed a frame's pipe before reading it to
// its end: a failing ffmpeg does so at once, and its own message says why.
constexpr int pipeClosedGraceMs = 1500;
// Frames of one size still differ in size with their content: room for a quarter more than
// the first frame suggests is asked for.
constexpr int spaceMarginPercent = 125;
using PrivateFolder::lastFrameName;
using PrivateFolder::listName;
// Qt's PNG quality 80 to 89 is zlib level 1: still lossless, a quarter of the default level's
// time for about a fifth more bytes.
constexpr int pngQuality = 85;

// QImage::save() reports success for a frame that a full disk left empty or short: the error
// only shows when the data is flushed and the file closed, so both are checked. A stop makes the
// writes fail, and so the save.
bool writeFrame(const QImage &frame, const QString &path, const std::function<bool()> &stop)
{
    StoppableFile file(path, stop);
    if (!file.open(QIODevice::WriteOnly) || !frame.save(&file, "PNG", pngQuality) || !file.flush())
        return false;
    file.close();
    return file.error() == QFileDevice::NoError;
}

bool writeBytes(const QByteArray &data, const QString &path, const std::function<bool()> &stop)
{
    StoppableFile file(path, stop);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.flush())
        return false;
    file.close();
    return file.error() == QFileDevice::NoError;
}

} // namespace

VideoBuilder::VideoBuilder(QObject *parent)
    : QObject(parent)
    , frameTransport(
          FramePipe::supported() && qEnvironmentVariable("LUMARIN_FRAMES") != QLatin1String("files")
              ? FramePipes
              : FrameFiles)
{ }

VideoBuilder::~VideoBuilder() = default;

void VideoBuilder::setImagePaths(const QStringList &paths)
{
    imagePaths = paths;
}

void VideoBuilder::setOutputSize(int outputWidth, int outputHeight)
{
    width = outputWidth;
    height = outputHeight;
}

void VideoBuilder::setFps(int framesPerSecond)
{
    fps = framesPerSecond;
}

void VideoBuilder::setFitMode(int mode)
{
    fitMode = mode;
}

void VideoBuilder::setOutputPath(const QString &path)
{
    outputPath = path;
}

void VideoBuilder::setFfmpegPath(const QString &path)
{
    ffmpegPath = path;
}

void VideoBuilder::setMemoryBudget(qint64 bytes)
{
    memoryBudget = bytes;
}

void VideoBuilder::setMaxWorkers(int count)
{
    maxWorkers = count;
}

int VideoBuilder::transport() const
{
    return frameTransport;
}

void VideoBuilder::setFrameTransport(int transport)
{
    frameTransport = transport == FramePipes && FramePipe::supported() ? FramePipes : FrameFiles;
}

void VideoBuilder::setStallLimit(int milliseconds)
{
    stallLimitMs = milliseconds;
}

void VideoBuilder::setFfmpegCheckTimeout(int milliseconds)
{
    ffmpegCheckTimeoutMs = milliseconds;
}

QImage VideoBuilder::composeFrame(
    const QImage &source, int frameWidth, int frameHeight, int mode) const
{
    QImage canvas(frameWidth, frameHeight, QImage::Format_RGB32);
    canvas.fill(Qt::black);

    Qt::AspectRatioMode aspectMode;
    switch (mode) {
    case Stretch:
        aspectMode = Qt::IgnoreAspectRatio;
        break;
    case Letterbox:
        aspectMode = Qt::KeepAspectRatio;
        break;
    case Crop:
        aspectMode = Qt::KeepAspectRatioByExpanding;
        break;
    default:
        return canvas;
    }

    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage scaled
        = source.scaled(QSize(frameWidth, frameHeight), aspectMode, Qt::SmoothTransformation);
    // Whole-pixel offsets keep the drawing a one-to-one copy; all resampling is done above.
    const int x = (frameWidth - scaled.width()) / 2;
    const int y = (frameHeight - scaled.height()) / 2;
    painter.drawImage(QPointF(x, y), scaled);
    painter.end();
    return canvas;
}

// One build, step by step; every step returns the message of its failure, or nothing.
void VideoBuilder::run()
{
    buildThread = QThread::currentThread();
    const QString failure = build();
    if (failure.isEmpty())
        emit progressChanged(100, tr("Done."));
    emit finished(
        failure.isEmpty(), failure.isEmpty() ? tr("Video created: %1").arg(outputPath) : failure);
}

QString VideoBuilder::build()
{
    if (imagePaths.isEmpty())
        return tr("No images to process.");
    const FfmpegProgram ffmpeg
        = findFfmpeg(ffmpegPath, ffmpegCheckTimeoutMs, [this] { return stopRequested(); });
    if (stopRequested())
        return stoppedMessage();
    if (!ffmpeg.problem.isEmpty())
        return ffmpeg.problem;
    emit ffmpegFound(ffmpeg.version);

    // Declared before everything it holds: the folder, with every frame and the list, goes last.
    BuildFolder folder;
    if (!folder.isValid())
        return folder.errorString();

    QStringList framePaths;
    for (int i = 0; i < imagePaths.size(); ++i) {
        const QString name = PrivateFolder::frameName(i);
        framePaths.append(frameTransport == FramePipes ? FramePipe::pathFor(folder.path(), name)
                                                       : folder.filePath(name));
    }
    if (frameTransport == FramePipes)
        return buildThroughPipes(folder, framePaths, ffmpeg.path);
    if (const QString failure = prepareFrames(folder.path(), framePaths); !failure.isEmpty())
        return failure;
    if (!writeFrameList(folder.filePath(listName), framePaths))
        return tr("Failed to write the ffmpeg input list.");

    emit progressChanged(50, tr("Starting ffmpeg..."));
    emit encodingStarted();
    TemporaryOutput output(outputPath);
    if (const QString failure = encode(folder, output, ffmpeg.path); !failure.isEmpty())
        return failure;
    if (const QString failure = checkVideo(folder, output, ffmpeg.path); !failure.isEmpty())
        return failure;
    return keepVideo(output);
}

void VideoBuilder::reportFrame(int index)
{
    const int imageCount = int(imagePaths.size());
    emit progressChanged(int((index + 1) * 50.0 / imageCount),
        tr("Preparing frame %1 of %2").arg(index + 1).arg(imageCount));
}

// What preparing one image's frame holds: the decoded image and `frameCopies` frame-sized images.
std::function<qint64(int)> VideoBuilder::bytesPreparing(int frameCopies) const
{
    const qint64 frameBytes = qint64(width) * height * 4;
    return [this, frameBytes, frameCopies](int i) {
        return decodeCost(imagePaths.at(i), decodeLimit()) + frameCopies * frameBytes;
    };
}

int VideoBuilder::workerCount() const
{
    return maxWorkers > 0 ? maxWorkers : QThread::idealThreadCount();
}

QString VideoBuilder::folderWriteFailure(const BuildFolder &folder) const
{
    return tr("Failed to write in the temporary folder %1.")
        .arg(QDir::toNativeSeparators(folder.path()));
}

// Closing the window asks the build's thread to stop; nothing of the user's is lost, since the
// chosen output is only replaced by a whole video. Asked on the frames' worker threads too.
bool VideoBuilder::stopRequested() const
{
    return buildThread && buildThread->isInterruptionRequested();
}

QString VideoBuilder::stoppedMessage() const
{
    return tr("The build was stopped.");
}

// Every frame, in list order; the first image that fails is the one reported.
QString VideoBuilder::prepareFrames(const QString &tempPath, const QStringList &framePaths)
{
    const int imageCount = int(imagePaths.size());

    // The first frame is prepared alone: its size tells whether the temporary folder has room
    // for all of them, before other frames fill it.
    if (stopRequested())
        return stoppedMessage();
    const int firstOutcome = prepareFrame(imagePaths.at(0), framePaths.at(0));
    if (firstOutcome != FrameWritten)
        return frameFailure(firstOutcome, imagePaths.at(0), framePaths.at(0));
    const qint64 firstBytes = QFileInfo(framePaths.at(0)).size();
    if (const QString shortage = spaceShortage(tempPath, firstBytes, imageCount, firstBytes);
        !shortage.isEmpty())
        return shortage;
    reportFrame(0);

    // The others on worker threads, taken back in list order.
    const auto prepare
        = [this, &framePaths](int i) { return prepareFrame(imagePaths.at(i), framePaths.at(i)); };
    // The decoded image, its scaled copy and the frame.
    FramePipeline pipeline(1, imageCount, prepare, bytesPreparing(2), memoryBudget, workerCount());
    for (int i = 1; i < imageCount; ++i) {
        const std::optional<int> outcome = pipeline.outcome(i, [this] { return stopRequested(); });
        if (!outcome || *outcome == FrameStopped)
            return stoppedMessage();
        // Frames still being prepared finish, when the pipeline goes, before the temporary
        // folder does.
        if (*outcome != FrameWritten)
            return frameFailure(*outcome, imagePaths.at(i), framePaths.at(i));
        reportFrame(i);
    }
    return {};
}

// ffmpeg starts at once and reads each frame through a named pipe as it is made. A pipe is read
// once, so the list's repeated last entry is a file, written before the last frame's pipe, so
// that it is whole when ffmpeg opens it. Until every frame is handed over the frames' progress
// is reported; then what ffmpeg still has to write.
QString VideoBuilder::buildThroughPipes(
    BuildFolder &folder, const QStringList &framePaths, const QString &program)
{
    // Whatever ends the build, the pipes that were never written go, after ffmpeg (declared
    // below) has ended.
    struct PipesDiscarded
    {
        const QStringList &paths;
        ~PipesDiscarded()
        {
            for (const QString &path : paths)
                FramePipe::discard(path);
        }
    } discarded { framePaths };
    if (const QString failure = makeFramePipes(folder, framePaths); !failure.isEmpty())
        return failure;
    if (!writeFrameList(folder.filePath(listName), framePaths, folder.filePath(lastFrameName)))
        return tr("Failed to write the ffmpeg input list.");
    TemporaryOutput output(outputPath);
    if (!folder.recordOutput(output.path()))
        return folderWriteFailure(folder);

    const int imageCount = int(imagePaths.size());
    const qint64 frameCount = qint64(imageCount) * fps;
    std::atomic<bool> abandoned { false };
    std::atomic<bool> reporting { false };
    std::atomic<qint64> latest { 0 };
    FfmpegRun ffmpeg(
        program, ffmpegArguments(listName, fps, imageCount, output.path()), ffmpegStartTimeoutMs,
        [this, &abandoned] { return stopRequested() || abandoned; }, folder.path(),
        [&](qint64 frames) {
            latest = frames;
            if (reporting)
                emit encodingProgress(frames, frameCount);
        });
    if (const QString failure
        = feedFrames(folder.path(), framePaths, folder.filePath(lastFrameName), ffmpeg);
        !failure.isEmpty()) {
        abandoned = true;
        ffmpeg.wait();
        return failure;
    }
    emit progressChanged(50, tr("Starting ffmpeg..."));
    emit encodingStarted();
    reporting = true;
    if (latest > 0)
        emit encodingProgress(latest, frameCount);
    if (const QString failure = ffmpegFailure(ffmpeg.wait(), imageCount, fps); !failure.isEmpty())
        return failure;
    if (const QString failure = checkVideo(folder, output, program); !failure.isEmpty())
        return failure;
    return keepVideo(output);
}

QString VideoBuilder::makeFramePipes(const BuildFolder &folder, const QStringList &framePaths) const
{
    for (int i = 0; i < framePaths.size(); ++i)
        if (!FramePipe::make(framePaths.at(i)))
            return folderWriteFailure(folder);
    return {};
}

// Every frame in list order, as ffmpeg asks for it, from a bounded queue of encoded frames: what
// waits for ffmpeg counts in the memory budget beside the images being decoded.
QString VideoBuilder::feedFrames(const QString &tempPath, const QStringList &framePaths,
    const QString &lastFramePath, FfmpegRun &ffmpeg)
{
    const int imageCount = int(imagePaths.size());
    std::vector<QByteArray> encoded(static_cast<size_t>(imageCount));
    const auto prepare
        = [this, &encoded](int i) { return encodeFrame(imagePaths.at(i), encoded[i]); };
    const auto kept = [&encoded](int i) { return qint64(encoded[i].size()); };
    // The decoded image, its scaled copy, the frame and its encoding.
    FramePipeline pipeline(
        0, imageCount, prepare, bytesPreparing(3), memoryBudget, workerCount(), kept);
    for (int i = 0; i < imageCount; ++i) {
        const std::optional<int> outcome = pipeline.outcome(i, [this] { return stopRequested(); });
        if (!outcome || *outcome == FrameStopped)
            return stoppedMessage();
        if (*outcome != FrameWritten)
            return frameFailure(*outcome, imagePaths.at(i), framePaths.at(i));
        // Only the last frame goes to disk, beside the list already written; the first one's
        // size tells whether it fits. The frames after the first are being prepared meanwhile.
        if (i == 0) {
            if (const QString shortage = spaceShortage(tempPath, encoded[0].size(), 1, 0);
                !shortage.isEmpty())
                return shortage;
        }
        if (const QString failure = feedFrame(i, framePaths, lastFramePath, encoded[i], ffmpeg);
            !failure.isEmpty())
            return failure;
        encoded[i].clear();
        pipeline.release(i);
        reportFrame(i);
    }
    return {};
}

// One frame into its pipe, the last one also into its file first. A stop, or ffmpeg ending,
// ends the wait for ffmpeg to read.
QString VideoBuilder::feedFrame(int index, const QStringList &framePaths,
    const QString &lastFramePath, const QByteArray &png, FfmpegRun &ffmpeg) const
{
    const QString &path = framePaths.at(index);
    if (index + 1 == framePaths.size()
        && !writeBytes(png, lastFramePath, [this] { return stopRequested(); }))
        return stopRequested() ? stoppedMessage() : frameFailure(WriteFailed, {}, lastFramePath);
    const FramePipe::Outcome outcome = FramePipe::write(
        path, png, [this, &ffmpeg] { return stopRequested() || ffmpeg.ended(); }, stallLimitMs);
    if (outcome == FramePipe::Written)
        return {};
    if (stopRequested())
        return stoppedMessage();
    const int imageCount = int(framePaths.size());
    // Ended with its own message: ffmpeg may end in the very moment it stops reading.
    if (outcome == FramePipe::Stalled && !ffmpeg.ended())
        return tr("ffmpeg stopped reading: it took nothing of frame %1 of %2 for %3 seconds.")
            .arg(index + 1)
            .arg(imageCount)
            .arg(QLocale().toString(stallLimitMs / 1000.0));
    if (outcome == FramePipe::NotAPipe)
        return tr("The frame pipe %1 was replaced by another file; nothing was written to it.")
            .arg(QDir::toNativeSeparators(path));
    if (outcome == FramePipe::Failed)
        return frameFailure(WriteFailed, {}, path);
    return ffmpegEndedEarly(ffmpeg, index, outcome == FramePipe::ReaderGone);
}

// ffmpeg ended, or closed a frame it had not read to its end, before it had every frame: what
// it said, or else how far it got. One that closed a frame and lives on is not waited for
// beyond a short grace. A stop still ends the wait for its end.
QString VideoBuilder::ffmpegEndedEarly(FfmpegRun &ffmpeg, int framesFed, bool pipeClosed) const
{
    const int imageCount = int(imagePaths.size());
    QElapsedTimer waited;
    waited.start();
    while (!ffmpeg.ended()) {
        if (stopRequested())
            return stoppedMessage();
        if (pipeClosed && waited.elapsed() >= pipeClosedGraceMs)
            return tr("ffmpeg closed frame %1 of %2 before reading it to its end.")
                .arg(framesFed + 1)
                .arg(imageCount);
        QThread::msleep(20);
    }
    if (const QString failure = ffmpegFailure(ffmpeg.wait(), imageCount, fps); !failure.isEmpty())
        return failure;
    return tr("ffmpeg wrote %1 of %2 images.").arg(framesFed).arg(imageCount);
}

// ffmpeg runs in the frames' folder, which it reads the list from by its bare name (see
// writeFrameList). The partial output is recorded first, for a later run to remove if this one
// is killed.
QString VideoBuilder::encode(
    BuildFolder &folder, const TemporaryOutput &output, const QString &program)
{
    if (!folder.recordOutput(output.path()))
        return folderWriteFailure(folder);
    const int imageCount = int(imagePaths.size());
    const qint64 frameCount = qint64(imageCount) * fps;
    const FfmpegResult result = runFfmpeg(
        program, ffmpegArguments(listName, fps, imageCount, output.path()), ffmpegStartTimeoutMs,
        [this] { return stopRequested(); }, folder.path(),
        [this, frameCount](qint64 frames) { emit encodingProgress(frames, frameCount); });
    return ffmpegFailure(result, imageCount, fps);
}

// ffmpeg's report is not proof enough: the file itself must hold every frame. ffmpeg counts
// them without decoding, in a small fraction of the encoding's time.
QString VideoBuilder::checkVideo(
    const BuildFolder &folder, const TemporaryOutput &output, const QString &program) const
{
    const FfmpegResult count = runFfmpeg(
        program, frameCountArguments(output.path()), ffmpegStartTimeoutMs,
        [this] { return stopRequested(); }, folder.path());
    return writtenVideoFailure(count, int(imagePaths.size()), fps);
}

// A stop that comes after ffmpeg has ended still keeps the old file: it is asked for right
// before the one step that replaces it.
QString VideoBuilder::keepVideo(TemporaryOutput &output) const
{
    if (stopRequested())
        return stoppedMessage();
    const QString saveError = output.commit();
    if (!saveError.isEmpty())
        return tr("Could not save the video as %1: %2").arg(outputPath, saveError);
    return {};
}

// Runs on a worker thread; only one source image and its frame are held. A stop gives up on the
// image at once, even in the middle of decoding or writing it.
int VideoBuilder::prepareFrame(const QString &imagePath, const QString &framePath) const
{
    const auto stop = [this] { return stopRequested(); };
    ImageProblem problem = ImageProblem::None;
    const QImage image = loadImage(imagePath, stop, decodeLimit(), &problem);
    if (stopRequested())
        return FrameStopped;
    if (image.isNull())
        return loadFailure(problem);
    const QImage frame = composeFrame(image, width, height, fitMode);
    if (stopRequested())
        return FrameStopped;
    if (writeFrame(frame, framePath, stop))
        return FrameWritten;
    return stopRequested() ? FrameStopped : WriteFailed;
}

// The frame of one image, as uncompressed PNG in memory, for a pipe or for the last frame's file.
int VideoBuilder::encodeFrame(const QString &imagePath, QByteArray &png) const
{
    ImageProblem problem = ImageProblem::None;
    const QImage image = loadImage(
        imagePath, [this] { return stopRequested(); }, decodeLimit(), &problem);
    if (stopRequested())
        return FrameStopped;
    if (image.isNull())
        return loadFailure(problem);
    const QImage frame = composeFrame(image, width, height, fitMode);
    if (stopRequested())
        return FrameStopped;
    // Frames through pipes take no disk space, so they go uncompressed: ffmpeg reads them in
    // less than half the time of level 1.
    png = storedPng(frame);
    return png.isEmpty() ? WriteFailed : FrameWritten;
}

// A photo larger than the budget is decoded at a reduced size that still covers the frame.
DecodeLimit VideoBuilder::decodeLimit() const
{
    DecodeLimit limit;
    limit.budget = memoryBudget;
    limit.box = QSize(width, height);
    limit.mode = fitMode == Stretch ? Qt::IgnoreAspectRatio
        : fitMode == Crop           ? Qt::KeepAspectRatioByExpanding
                                    : Qt::KeepAspectRatio;
    return limit;
}

int VideoBuilder::loadFailure(ImageProblem problem)
{
    switch (problem) {
    case ImageProblem::TooLarge:
        return TooLarge;
    case ImageProblem::CutShort:
        return CutShort;
    case ImageProblem::None:
        break;
    }
    return LoadFailed;
}

QString VideoBuilder::frameFailure(
    int outcome, const QString &imagePath, const QString &framePath) const
{
    if (outcome == FrameStopped)
        return stoppedMessage();
    if (outcome == LoadFailed)
        return tr("Failed to load image: %1").arg(imagePath);
    if (outcome == TooLarge)
        return tr("Image too large to decode: %1").arg(imagePath);
    if (outcome == CutShort)
        return tr("Image cut short (damaged): %1").arg(imagePath);
    return tr("Failed to write temporary frame: %1").arg(framePath);
}

// Measured on the first frame, so that a folder too small for the `framesOnDisk` frames of
// its size stops the build at once instead of after most of its work; `bytesWritten` of them
// are on disk already.
QString VideoBuilder::spaceShortage(
    const QString &tempPath, qint64 frameBytes, int framesOnDisk, qint64 bytesWritten) const
{
    const QStorageInfo storage(tempPath);
    const qint64 available = storage.bytesAvailable();
    const qint64 needed = frameBytes * framesOnDisk * spaceMarginPercent / 100;
    if (!storage.isValid() || available < 0 || available + bytesWritten >= needed)
        return {};
    const QLocale locale;
    return tr("Not enough space for the temporary frames in %1: they need about %2, and %3 "
              "are free.")
        .arg(QDir::toNativeSeparators(QFileInfo(tempPath).absolutePath()),
            locale.formattedDataSize(needed), locale.formattedDataSize(available + bytesWritten));
}
