#pragma once

#include "imageloader.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class BuildFolder;
class FfmpegRun;
class QThread;
class TemporaryOutput;

class VideoBuilder : public QObject
{
    Q_OBJECT

public:
    // How an image whose aspect ratio differs from the output is fitted; carried as a plain int.
    enum FitMode { Stretch = 0, Letterbox = 1, Crop = 2 };
    // How the frames reach ffmpeg: as files that ffmpeg reads once all are written, or through
    // named pipes that it reads while later frames are prepared (the default where there are
    // named pipes, unless the environment variable LUMARIN_FRAMES says "files", for an ffmpeg
    // that cannot read pipes).
    enum FrameTransport { FrameFiles = 0, FramePipes = 1 };

    explicit VideoBuilder(QObject *parent = nullptr);
    ~VideoBuilder() override;

    void setImagePaths(const QStringList &paths);
    void setOutputSize(int outputWidth, int outputHeight);
    void setFps(int framesPerSecond);
    void setFitMode(int mode);
    void setOutputPath(const QString &path);
    void setFfmpegPath(const QString &path);
    // At most this many frames are prepared at once; 0, the default, means one per core. For
    // the tests and the benchmark, which compare one worker with many.
    void setMaxWorkers(int count);
    void setFrameTransport(int transport);
    // What the photos being decoded and the frames waiting for ffmpeg may hold together;
    // decodeMemoryBudget by default, smaller in the tests.
    void setMemoryBudget(qint64 bytes);
    int transport() const;
    // How long ffmpeg may take nothing of a frame's pipe while it runs before the build fails,
    // 30 s by default, and how long the ffmpeg check waits for its answer, 15 s by default. For
    // the tests, which do not wait that long.
    void setStallLimit(int milliseconds);
    void setFfmpegCheckTimeout(int milliseconds);

    QImage composeFrame(const QImage &source, int frameWidth, int frameHeight, int mode) const;

signals:
    void progressChanged(int percent, const QString &message);
    void encodingStarted();
    // Before the first frame: the ffmpeg that will encode, by its version.
    void ffmpegFound(const QString &version);
    // While ffmpeg encodes: the frames it has written so far, of all it is to write.
    void encodingProgress(qint64 framesWritten, qint64 totalFrames);
    void finished(bool success, const QString &message);

public slots:
    void run();

private:
    QString build();
    bool stopRequested() const;
    void reportFrame(int index);
    int workerCount() const;
    std::function<qint64(int)> bytesPreparing(int frameCopies) const;
    QString folderWriteFailure(const BuildFolder &folder) const;
    QString stoppedMessage() const;
    QString prepareFrames(const QString &tempPath, const QStringList &framePaths);
    QString encode(BuildFolder &folder, const TemporaryOutput &output, const QString &program);
    QString buildThroughPipes(
        BuildFolder &folder, const QStringList &framePaths, const QString &program);
    QString makeFramePipes(const BuildFolder &folder, const QStringList &framePaths) const;
    QString feedFrames(const QString &tempPath, const QStringList &framePaths,
        const QString &lastFramePath, FfmpegRun &ffmpeg);
    QString feedFrame(int index, const QStringList &framePaths, const QString &lastFramePath,
        const QByteArray &png, FfmpegRun &ffmpeg) const;
    QString ffmpegEndedEarly(FfmpegRun &ffmpeg, int framesFed, bool pipeClosed) const;
    QString checkVideo(
        const BuildFolder &folder, const TemporaryOutput &output, const QString &program) const;
    QString keepVideo(TemporaryOutput &output) const;

    enum FrameOutcome { FrameWritten, LoadFailed, WriteFailed, FrameStopped, TooLarge, CutShort };
    DecodeLimit decodeLimit() const;
    static int loadFailure(ImageProblem problem);
    int prepareFrame(const QString &imagePath, const QString &framePath) const;
    int encodeFrame(const QString &imagePath, QByteArray &png) const;
    QString frameFailure(int outcome, const QString &imagePath, const QString &framePath) const;
    QString spaceShortage(
        const QString &tempPath, qint64 frameBytes, int framesOnDisk, qint64 bytesWritten) const;

    QStringList imagePaths;
    int width = 1920;
    int height = 1080;
    int fps = 1;
    int fitMode = Letterbox;
    QString outputPath;
    QString ffmpegPath = QStringLiteral("ffmpeg");
    int maxWorkers = 0;
    qint64 memoryBudget = decodeMemoryBudget;
    int frameTransport;
    int stallLimitMs = 30000;
    int ffmpegCheckTimeoutMs = 15000;
    // The thread run() runs on, whose stop request the frames' worker threads also heed.
    QThread *buildThread = nullptr;
};
