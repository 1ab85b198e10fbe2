#include "videobuilder.h"

#include "ffmpegprocess.h"
#include "framepipeline.h"
#include "imageloader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QPointF>
#include <QSize>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

namespace {

constexpr int ffmpegStartTimeoutMs = 5000;
// Frames of one size still differ in size with their content: room for a quarter more than
// the first frame suggests is asked for.
constexpr int spaceMarginPercent = 125;
// What the images being prepared at once may take together, decoded; a larger photo still
// builds, alone.
constexpr qint64 frameMemoryBudget = qint64(512) * 1024 * 1024;
// Qt's PNG quality 80 to 89 is zlib level 1: still lossless, a quarter of the default level's
// time for about a fifth more bytes.
constexpr int pngQuality = 85;

// The concat format reads a path between single quotes; a quote inside it is written as '\''.
QString quotedForConcat(const QString &path)
{
    QString escaped = path;
    escaped.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

// Every frame is listed with a duration of one second. The last frame is named once more
// because the concat demuxer ignores the duration of the final entry. Frames are named relative
// to the list, which lies beside them: ffmpeg on Windows takes a drive-letter path in the list
// for a relative one and puts the list's folder in front of it.
// A list cut short by a full disk would make ffmpeg encode only the images it names, so every
// write is checked, up to the close.
bool writeFrameList(const QString &listPath, const QStringList &framePaths)
{
    QFile file(listPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    for (const QString &framePath : framePaths) {
        out << "file " << quotedForConcat(QFileInfo(framePath).fileName()) << '\n';
        out << "duration 1\n";
    }
    out << "file " << quotedForConcat(QFileInfo(framePaths.last()).fileName()) << '\n';
    out.flush();
    if (out.status() != QTextStream::Ok || !file.flush())
        return false;
    file.close();
    return file.error() == QFileDevice::NoError;
}

// QImage::save() reports success for a frame that a full disk left empty or short: the error
// only shows when the data is flushed and the file closed, so both are checked.
bool writeFrame(const QImage &frame, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !frame.save(&file, "PNG", pngQuality) || !file.flush())
        return false;
    file.close();
    return file.error() == QFileDevice::NoError;
}

} // namespace

VideoBuilder::VideoBuilder(QObject *parent)
    : QObject(parent)
{ }

VideoBuilder::~VideoBuilder() = default;

void VideoBuilder::setImagePaths(const QStringList &paths)
{
    imagePaths = paths;
}

void VideoBuilder::setOutputSize(int width, int height)
{
    this->width = width;
    this->height = height;
}

void VideoBuilder::setFps(int fps)
{
    this->fps = fps;
}

void VideoBuilder::setFitMode(int fitMode)
{
    this->fitMode = fitMode;
}

void VideoBuilder::setOutputPath(const QString &path)
{
    outputPath = path;
}

void VideoBuilder::setFfmpegPath(const QString &path)
{
    ffmpegPath = path;
}

void VideoBuilder::setMaxWorkers(int count)
{
    maxWorkers = count;
}

QImage VideoBuilder::composeFrame(const QImage &source, int width, int height, int fitMode) const
{
    QImage canvas(width, height, QImage::Format_RGB32);
    canvas.fill(Qt::black);

    Qt::AspectRatioMode aspectMode;
    switch (fitMode) {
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
    const QImage scaled = source.scaled(QSize(width, height), aspectMode, Qt::SmoothTransformation);
    // Whole-pixel offsets keep the drawing a one-to-one copy; all resampling is done above.
    const int x = (width - scaled.width()) / 2;
    const int y = (height - scaled.height()) / 2;
    painter.drawImage(QPointF(x, y), scaled);
    painter.end();
    return canvas;
}

void VideoBuilder::run()
{
    if (imagePaths.isEmpty()) {
        emit finished(false, tr("No images to process."));
        return;
    }

    // Declared in the reverse order of their clean-up: the directory, holding every frame and the
    // list, goes last.
    QTemporaryDir tempDir;
    if (!tempDir.isValid()) {
        emit finished(false, tr("Could not create a temporary directory."));
        return;
    }

    // Closing the window asks the build's thread to stop; nothing of the user's is lost, since
    // the chosen output is only replaced by a whole video.
    const auto stopRequested = [] { return QThread::currentThread()->isInterruptionRequested(); };
    const QString stoppedMessage = tr("The build was stopped.");

    const int imageCount = int(imagePaths.size());
    QStringList framePaths;
    for (int i = 0; i < imageCount; ++i)
        framePaths.append(
            tempDir.filePath(QStringLiteral("frame_%1.png").arg(i, 5, 10, QLatin1Char('0'))));
    const auto reportFrame = [&](int i) {
        emit progressChanged(int((i + 1) * 50.0 / imageCount),
            tr("Preparing frame %1 of %2").arg(i + 1).arg(imageCount));
    };

    // The first frame is prepared alone: its size tells whether the temporary folder has room
    // for all of them, before other frames fill it.
    if (stopRequested()) {
        emit finished(false, stoppedMessage);
        return;
    }
    const int firstOutcome = prepareFrame(imagePaths.at(0), framePaths.at(0));
    if (firstOutcome != FrameWritten) {
        emit finished(false, frameFailure(firstOutcome, imagePaths.at(0), framePaths.at(0)));
        return;
    }
    const QString shortage = spaceShortage(tempDir.path(), framePaths.at(0), imageCount);
    if (!shortage.isEmpty()) {
        emit finished(false, shortage);
        return;
    }
    reportFrame(0);

    // The others on worker threads, taken back in list order, so that the first image that
    // fails is the one reported.
    const auto prepare
        = [this, &framePaths](int i) { return prepareFrame(imagePaths.at(i), framePaths.at(i)); };
    // The decoded image, its scaled copy and the frame.
    const qint64 frameBytes = qint64(width) * height * 4;
    const auto held
        = [this, frameBytes](int i) { return decodedBytes(imagePaths.at(i)) + 2 * frameBytes; };
    {
        FramePipeline pipeline(1, imageCount, prepare, held, frameMemoryBudget,
            maxWorkers > 0 ? maxWorkers : QThread::idealThreadCount());
        for (int i = 1; i < imageCount; ++i) {
            const std::optional<int> outcome = pipeline.outcome(i, stopRequested);
            if (!outcome) {
                emit finished(false, stoppedMessage);
                return;
            }
            if (*outcome != FrameWritten) {
                // Frames still being prepared finish before the temporary folder goes.
                pipeline.stop();
                emit finished(false, frameFailure(*outcome, imagePaths.at(i), framePaths.at(i)));
                return;
            }
            reportFrame(i);
        }
    }

    const QString listPath = tempDir.filePath(QStringLiteral("frames.txt"));
    if (!writeFrameList(listPath, framePaths)) {
        emit finished(false, tr("Failed to write the ffmpeg input list."));
        return;
    }

    emit progressChanged(50, tr("Starting ffmpeg..."));
    emit encodingStarted();

    TemporaryOutput output(outputPath);
    const FfmpegResult result
        = runFfmpeg(ffmpegPath, ffmpegArguments(listPath, fps, imageCount, output.path()),
            ffmpegStartTimeoutMs, stopRequested);
    if (result.stopped) {
        emit finished(false, stoppedMessage);
        return;
    }
    if (!result.started) {
        emit finished(false, tr("Could not start ffmpeg. Check the ffmpeg path field."));
        return;
    }
    if (result.crashed) {
        emit finished(false,
            tr("ffmpeg stopped unexpectedly (%1).\n%2")
                .arg(result.crashDescription, result.errorText)
                .trimmed());
        return;
    }
    if (!result.succeeded) {
        emit finished(false, tr("ffmpeg failed:\n%1").arg(result.errorText));
        return;
    }
    // ffmpeg can end "successfully" with part of the video, for example when a frame file
    // cannot be read; only a video with every frame counts.
    const qint64 expectedFrames = qint64(imageCount) * fps;
    if (result.framesWritten != expectedFrames) {
        if (result.framesWritten < expectedFrames && result.framesWritten % fps == 0)
            emit finished(false,
                tr("ffmpeg wrote %1 of %2 images.")
                    .arg(result.framesWritten / fps)
                    .arg(imageCount));
        else
            emit finished(false,
                tr("ffmpeg wrote %1 frames instead of %2.")
                    .arg(result.framesWritten)
                    .arg(expectedFrames));
        return;
    }
    const QString saveError = output.commit();
    if (!saveError.isEmpty()) {
        emit finished(false, tr("Could not save the video as %1: %2").arg(outputPath, saveError));
        return;
    }

    emit progressChanged(100, tr("Done."));
    emit finished(true, tr("Video created: %1").arg(outputPath));
}

// Runs on a worker thread; only one source image and its frame are held.
int VideoBuilder::prepareFrame(const QString &imagePath, const QString &framePath) const
{
    const QImage image = loadImage(imagePath);
    if (image.isNull())
        return LoadFailed;
    return writeFrame(composeFrame(image, width, height, fitMode), framePath) ? FrameWritten
                                                                              : WriteFailed;
}

QString VideoBuilder::frameFailure(
    int outcome, const QString &imagePath, const QString &framePath) const
{
    if (outcome == LoadFailed)
        return tr("Failed to load image: %1").arg(imagePath);
    return tr("Failed to write temporary frame: %1").arg(framePath);
}

// Measured on the first frame, so that a folder too small for all of them stops the build at
// once instead of after most of its work.
QString VideoBuilder::spaceShortage(
    const QString &tempPath, const QString &firstFramePath, int frameCount) const
{
    const QStorageInfo storage(tempPath);
    const qint64 available = storage.bytesAvailable();
    const qint64 frameBytes = QFileInfo(firstFramePath).size();
    const qint64 needed = frameBytes * frameCount * spaceMarginPercent / 100;
    if (!storage.isValid() || available < 0 || available + frameBytes >= needed)
        return {};
    const QLocale locale;
    return tr("Not enough space for the temporary frames in %1: they need about %2, and %3 "
              "are free.")
        .arg(QDir::toNativeSeparators(QFileInfo(tempPath).absolutePath()),
            locale.formattedDataSize(needed), locale.formattedDataSize(available + frameBytes));
}
