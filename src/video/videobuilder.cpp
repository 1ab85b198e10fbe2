#include "videobuilder.h"

#include "imageloader.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPointF>
#include <QProcess>
#include <QSize>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

constexpr int ffmpegStartTimeoutMs = 5000;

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
    file.close();
    return true;
}

// The fps filter resamples the one-second entries to exactly fps frames each; converting the
// rate at the output instead loses the first image's first frame and doubles the repeated last
// entry. -t ends the video after the last image's second. Both options are accepted by every
// ffmpeg from 4.x on, unlike -vsync (gone in newer releases) and -fps_mode (new in 5.1).
// yuv420p cannot hold an odd width or height, so the pad filter adds a black column or row
// where one is odd; for even sizes it does nothing.
QStringList ffmpegArguments(
    const QString &listPath, int fps, int imageCount, const QString &outputPath)
{
    const QString rate = QString::number(fps, 10);
    const QString filters = QStringLiteral("fps=%1,pad=ceil(iw/2)*2:ceil(ih/2)*2").arg(rate);
    return { QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("concat"),
        QStringLiteral("-safe"), QStringLiteral("0"), QStringLiteral("-i"), listPath,
        QStringLiteral("-vf"), filters, QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
        QStringLiteral("-r"), rate, QStringLiteral("-t"), QString::number(imageCount, 10),
        outputPath };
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

    const int imageCount = int(imagePaths.size());
    QStringList framePaths;
    for (int i = 0; i < imageCount; ++i) {
        const QString framePath
            = tempDir.filePath(QStringLiteral("frame_%1.png").arg(i, 5, 10, QLatin1Char('0')));
        {
            // Scoped so that only one source image and one frame are held at a time.
            const QImage image = loadImage(imagePaths.at(i));
            if (image.isNull()) {
                emit finished(false, tr("Failed to load image: %1").arg(imagePaths.at(i)));
                return;
            }
            const QImage frame = composeFrame(image, width, height, fitMode);
            if (!frame.save(framePath, "PNG", -1)) {
                emit finished(false, tr("Failed to write temporary frame: %1").arg(framePath));
                return;
            }
        }
        framePaths.append(framePath);
        emit progressChanged(int((i + 1) * 50.0 / imageCount),
            tr("Preparing frame %1 of %2").arg(i + 1).arg(imageCount));
    }

    const QString listPath = tempDir.filePath(QStringLiteral("frames.txt"));
    if (!writeFrameList(listPath, framePaths)) {
        emit finished(false, tr("Failed to write the ffmpeg input list."));
        return;
    }

    emit progressChanged(50, tr("Starting ffmpeg..."));
    emit encodingStarted();

    QProcess process;
    process.setProgram(ffmpegPath);
    process.setArguments(ffmpegArguments(listPath, fps, imageCount, outputPath));
    process.start();
    if (!process.waitForStarted(ffmpegStartTimeoutMs)) {
        emit finished(false, tr("Could not start ffmpeg. Check the ffmpeg path field."));
        return;
    }
    process.waitForFinished(-1);

    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) {
        emit progressChanged(100, tr("Done."));
        emit finished(true, tr("Video created: %1").arg(outputPath));
        return;
    }
    // ffmpeg writes its messages in UTF-8 on every platform.
    const QString errorText = QString::fromUtf8(process.readAllStandardError());
    emit finished(false, tr("ffmpeg failed:\n%1").arg(errorText));
}
