#pragma once

#include "buildoutcome.h"
#include "buildsettings.h"
#include "framesink.h"
#include "imageloader.h"

#include <QMutex>
#include <QObject>

#include <atomic>
#include <functional>

class BuildFolder;
class FfmpegRun;
struct FfmpegResult;
struct FfmpegProgram;
class QThread;
struct Segment;
struct SegmentPlan;
class TemporaryOutput;

// One build of a video from its settings, run() on a thread of its own (see BuildRunner), which
// a stop is asked of with QThread::requestInterruption(). Every signal comes from the build's
// threads; finished() comes once, last.
class VideoBuilder : public QObject
{
    Q_OBJECT

public:
    explicit VideoBuilder(const BuildSettings &settings, QObject *parent = nullptr);
    ~VideoBuilder() override;

    const BuildSettings &settings() const { return buildSettings; }
    // How the frames reach ffmpeg: what the settings ask for where the platform has it.
    FrameTransport transport() const;

signals:
    // Before the first frame: the ffmpeg that will encode, by its version.
    void ffmpegFound(const QString &version);
    // Before the first frame: the video is encoded by this many ffmpegs at once, in segments
    // joined at the end (1 for one encode), with x264 on this many threads in each (0: x264's
    // own choice).
    void encodingPlanned(int segments, int x264Threads);
    // The first `prepared` photos of `total` are frames: written, or handed to ffmpeg.
    void framesPrepared(int prepared, int total);
    // Every frame is ready, and ffmpeg encodes what it has not yet.
    void encodingStarted();
    // What the encoders have put in the file so far, in milliseconds of video, of all; it comes
    // while the frames are still prepared too, when ffmpeg reads them as they are made. A video
    // encoded in segments counts what all of them wrote, and the join as the last share.
    void videoWritten(qint64 writtenMs, qint64 totalMs);
    void finished(const BuildOutcome &outcome);

public slots:
    void run();

private:
    BuildOutcome makeVideo();
    SegmentPlan segmentPlan() const;
    BuildOutcome encodeOnce(
        const FfmpegProgram &program, BuildFolder &folder, const SegmentPlan &plan);
    BuildOutcome encodeSegments(
        const FfmpegProgram &program, BuildFolder &folder, const SegmentPlan &plan);
    Ending encodeSegment(const Segment &segment, FrameSink &sink, FfmpegRun &ffmpeg, int workers,
        const std::function<void()> &fed);
    Ending makeFrames(FrameSink &sink, FfmpegRun &ffmpeg, const Segment &segment, int workers);
    Ending handOn(int index, FrameResult result, FrameSink &sink, FfmpegRun &ffmpeg);
    FrameResult makeFrame(int index, FrameSink &sink) const;
    DecodeLimit decodeLimit() const;
    Ending encoded(const FfmpegResult &result, int images) const;
    Ending checkVideo(
        const BuildFolder &folder, const TemporaryOutput &output, const QString &program) const;
    BuildOutcome keepVideo(TemporaryOutput &output) const;
    // A stop of the user's, or of a segment's failure, which ends the other segments.
    bool stopRequested() const;
    bool interrupted() const;
    int imageCount() const { return int(buildSettings.images.size()); }
    int workerCount() const;

    const BuildSettings buildSettings;
    // As long as the check's wait: a start that an antivirus scan or a busy machine holds up
    // can take several seconds, and a build should not fail for it.
    static constexpr int ffmpegStartTimeoutMs = 15000;
    // The thread run() runs on, whose stop request the frames' worker threads also heed.
    QThread *buildThread = nullptr;
    std::atomic<bool> segmentFailed { false };
    // The segments report from threads of their own; their signals go one at a time, in order.
    QMutex reportLock;
    int framesReady = 0;
};