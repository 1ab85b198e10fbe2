#pragma once

#include "buildoutcome.h"
#include "buildsettings.h"

#include <QObject>
#include <QThread>

#include <memory>

class VideoBuilder;

// The owner of the build that runs: it starts one from its settings on a thread of its own,
// stops it, and passes on the build's signals, emitted on the runner's own thread. One build
// at a time; the next can start once finished() has come. Going away stops the build and waits
// for its end, which comes within moments.
class BuildRunner : public QObject
{
    Q_OBJECT

public:
    explicit BuildRunner(QObject *parent = nullptr);
    ~BuildRunner() override;

    // False, starting nothing, while a build runs.
    bool start(const BuildSettings &settings);
    // Asks the build to stop: it ends soon after with its outcome, which keeps the file at the
    // output path as it was unless the video was already in place.
    void stop();
    // From start() until finished() is emitted.
    bool isRunning() const { return running; }
    // How the frames of the build that runs, or ran last, reach ffmpeg.
    FrameTransport transport() const;

signals:
    void ffmpegFound(const QString &version);
    void encodingPlanned(int segments, int x264Threads);
    void framesPrepared(int prepared, int total);
    void encodingStarted();
    void videoWritten(qint64 writtenMs, qint64 totalMs);
    void finished(const BuildOutcome &outcome);

private:
    void ended(const BuildOutcome &outcome);

    QThread thread;
    std::unique_ptr<VideoBuilder> builder;
    bool running = false;
};
