#include "videobuilder.h"

#include "buildfolder.h"
#include "ffmpegcommand.h"
#include "ffmpegprocess.h"
#include "ffmpegprogram.h"
#include "ffmpegrun.h"
#include "framecomposer.h"
#include "framefiles.h"
#include "framepipe.h"
#include "framepipeline.h"
#include "framepipes.h"
#include "imageloader.h"
#include "segmentplan.h"
#include "systemmemory.h"
#include "temporaryoutput.h"
#include "writtenvideo.h"

#include <QMutexLocker>
#include <QThread>

#include <memory>

VideoBuilder::VideoBuilder(const BuildSettings &settings, QObject *parent)
    : QObject(parent)
    , buildSettings(settings)
{ }

VideoBuilder::~VideoBuilder() = default;

FrameTransport VideoBuilder::transport() const
{
    return buildSettings.transport == FrameTransport::Pipes && FramePipe::supported()
        ? FrameTransport::Pipes
        : FrameTransport::Files;
}

void VideoBuilder::run()
{
    buildThread = QThread::currentThread();
    emit finished(makeVideo());
}

// One build, step by step; every step says how it ended the build, or nothing. ffmpeg starts
// before the first frame when it reads them as they come, otherwise after the last; the video it
// wrote is checked before it replaces the chosen file.
BuildOutcome VideoBuilder::makeVideo()
{
    if (buildSettings.images.isEmpty())
        return BuildOutcome::failed(tr("No images to process."));
    const auto stop = [this] { return stopRequested(); };
    const FfmpegProgram program
        = findFfmpeg(buildSettings.ffmpeg, buildSettings.ffmpegCheckTimeoutMs, stop);
    if (stopRequested())
        return BuildOutcome::stopped();
    if (!program.problem.isEmpty())
        return BuildOutcome::failed(program.problem);
    // The status line says which ffmpeg a build runs.
    emit ffmpegFound(
        program.bundled ? tr("%1, included with Lumarin").arg(program.version) : program.version);

    BuildFolder folder;
    if (!folder.isValid())
        return BuildOutcome::failed(folder.errorString());
    const SegmentPlan plan = segmentPlan();
    emit encodingPlanned(int(plan.segments.size()), plan.x264Threads);
    return plan.joined() ? encodeSegments(program, folder, plan)
                         : encodeOnce(program, folder, plan);
}

// Segments where the frames go through pipes, as many as the cores and the free memory make
// worth it; frames as files are written before ffmpeg starts, and so are encoded at once.
SegmentPlan VideoBuilder::segmentPlan() const
{
    if (transport() == FrameTransport::Files)
        return planSegments(imageCount(), buildSettings.fps, buildSettings.size, 1, -1, 1,
            buildSettings.x264Threads);
    return planSegments(imageCount(), buildSettings.fps, buildSettings.size,
        QThread::idealThreadCount(), availableMemoryBytes(), buildSettings.segments,
        buildSettings.x264Threads);
}

// The whole video by one ffmpeg, into the temporary output.
BuildOutcome VideoBuilder::encodeOnce(
    const FfmpegProgram &program, BuildFolder &folder, const SegmentPlan &plan)
{
    const auto stop = [this] { return stopRequested(); };
    const Segment &all = plan.segments.constFirst();
    std::unique_ptr<FrameSink> sink;
    if (transport() == FrameTransport::Pipes)
        sink = std::make_unique<FramePipes>(
            folder, all, imageCount(), buildSettings.fps, buildSettings.stallLimitMs, stop);
    else
        sink = std::make_unique<FrameFiles>(folder, imageCount(), stop);
    if (Ending ended = sink->open())
        return *ended;

    // Each photo is one second of the video.
    const qint64 videoMs = qint64(imageCount()) * 1000;
    TemporaryOutput output(buildSettings.output);
    WrittenVideo written(1);
    // ffmpeg runs in the frames' folder, which it reads the list from by its bare name (see
    // writeFrameList).
    FfmpegRun ffmpeg(
        program.path,
        ffmpegArguments(all.listName, buildSettings.fps, imageCount(), output.path(),
            buildSettings.quality, plan.x264Threads),
        ffmpegStartTimeoutMs, stop, folder.path(),
        [&](const FfmpegProgress &progress) {
            const qint64 writtenMs = written.update(0, progress) / 1000;
            emit videoWritten(qMin(writtenMs, videoMs), videoMs);
        },
        output.path());
    // The partial output is recorded first, for a later run to remove if this one is killed.
    const auto startFfmpeg = [&]() -> Ending {
        if (!folder.recordOutput(output.path()))
            return BuildOutcome::failed(FrameSink::folderWriteFailure(folder.path()));
        ffmpeg.start();
        return {};
    };
    if (sink->streams()) {
        if (Ending ended = startFfmpeg())
            return *ended;
    }
    if (Ending ended = makeFrames(*sink, ffmpeg, all, workerCount())) {
        ffmpeg.abandon();
        return *ended;
    }
    if (Ending ended = sink->close())
        return *ended;

    emit encodingStarted();
    if (!ffmpeg.started()) {
        if (Ending ended = startFfmpeg())
            return *ended;
    }
    if (Ending ended = encoded(ffmpeg.wait(), imageCount()))
        return *ended;
    if (Ending ended = checkVideo(folder, output, program.path))
        return *ended;
    return keepVideo(output);
}

// Every frame of a segment, made on worker threads and handed to the sink in list order; the
// first image that fails is the one reported. What is being made, and what waits for ffmpeg,
// stays within the memory budget, which all segments share.
Ending VideoBuilder::makeFrames(
    FrameSink &sink, FfmpegRun &ffmpeg, const Segment &segment, int workers)
{
    if (stopRequested())
        return BuildOutcome::stopped();
    const int end = segment.first + segment.count;
    int first = segment.first;
    if (sink.firstFrameAlone()) {
        if (Ending ended = handOn(first, makeFrame(first, sink), sink, ffmpeg))
            return ended;
        ++first;
    }
    const qint64 frameBytes = qint64(buildSettings.size.width()) * buildSettings.size.height() * 4;
    const qint64 copiesBytes = sink.frameCopies() * frameBytes;
    const auto cost = [this, copiesBytes](int i) {
        return decodeCost(buildSettings.images.at(i), decodeLimit()) + copiesBytes;
    };
    const auto make = [this, &sink](int i) { return int(makeFrame(i, sink)); };
    FramePipeline::Cost held;
    if (sink.streams())
        held = [&sink](int i) { return sink.heldBytes(i); };
    FramePipeline pipeline(first, end, make, cost, *buildSettings.memoryBudget, workers, held);
    for (int i = first; i < end; ++i) {
        const std::optional<int> result = pipeline.outcome(i, [this] { return stopRequested(); });
        if (!result)
            return BuildOutcome::stopped();
        // Frames still being made finish, when the pipeline goes, before the sink does.
        if (Ending ended = handOn(i, FrameResult(*result), sink, ffmpeg))
            return ended;
        pipeline.release(i);
    }
    return {};
}

Ending VideoBuilder::handOn(int index, FrameResult result, FrameSink &sink, FfmpegRun &ffmpeg)
{
    switch (result) {
    case FrameResult::Ready:
        break;
    case FrameResult::Stopped:
        return BuildOutcome::stopped();
    case FrameResult::LoadFailed:
        return BuildOutcome::failed(
            tr("Failed to load image: %1").arg(buildSettings.images.at(index)), index);
    case FrameResult::TooLarge:
        return BuildOutcome::failed(
            tr("Image too large to decode: %1").arg(buildSettings.images.at(index)), index);
    case FrameResult::CutShort:
        return BuildOutcome::failed(
            tr("Image cut short (damaged): %1").arg(buildSettings.images.at(index)), index);
    case FrameResult::WriteFailed:
        return BuildOutcome::failed(FrameSink::writeFailure(sink.framePath(index)));
    }
    if (Ending ended = sink.deliver(index, ffmpeg))
        return ended;
    const QMutexLocker locker(&reportLock);
    emit framesPrepared(++framesReady, imageCount());
    return {};
}

// Runs on a worker thread; only one source image and its frame are held. A stop gives up on the
// image at once, even in the middle of decoding or writing it.
FrameResult VideoBuilder::makeFrame(int index, FrameSink &sink) const
{
    ImageProblem problem = ImageProblem::None;
    const QImage image = loadImage(
        buildSettings.images.at(index), [this] { return stopRequested(); }, decodeLimit(),
        &problem);
    if (stopRequested())
        return FrameResult::Stopped;
    if (image.isNull()) {
        switch (problem) {
        case ImageProblem::TooLarge:
            return FrameResult::TooLarge;
        case ImageProblem::CutShort:
            return FrameResult::CutShort;
        case ImageProblem::None:
            break;
        }
        return FrameResult::LoadFailed;
    }
    const QImage frame = composeFrame(image, buildSettings.size, buildSettings.fitMode);
    if (stopRequested())
        return FrameResult::Stopped;
    return sink.store(index, frame);
}

// A photo larger than the budget is decoded at a reduced size that still covers the frame.
DecodeLimit VideoBuilder::decodeLimit() const
{
    return frameDecodeLimit(
        buildSettings.size, buildSettings.fitMode, buildSettings.memoryBudget->limit());
}

// `images` are what the run was to encode: the video's, or a segment's.
Ending VideoBuilder::encoded(const FfmpegResult &result, int images) const
{
    if (result.stopped)
        return BuildOutcome::stopped();
    if (const QString failure = ffmpegFailure(result, images, buildSettings.fps);
        !failure.isEmpty())
        return BuildOutcome::failed(failure);
    return {};
}

// ffmpeg's report is not proof enough: the file itself must hold every frame. ffmpeg counts
// them without decoding, in a small fraction of the encoding's time.
Ending VideoBuilder::checkVideo(
    const BuildFolder &folder, const TemporaryOutput &output, const QString &program) const
{
    const FfmpegResult count = runFfmpeg(
        program, frameCountArguments(output.path()), ffmpegStartTimeoutMs,
        [this] { return stopRequested(); }, folder.path());
    if (count.stopped)
        return BuildOutcome::stopped();
    if (const QString failure = writtenVideoFailure(count, imageCount(), buildSettings.fps);
        !failure.isEmpty())
        return BuildOutcome::failed(failure);
    return {};
}

// A stop that comes after ffmpeg has ended still keeps the old file: it is asked for right
// before the one step that replaces it.
BuildOutcome VideoBuilder::keepVideo(TemporaryOutput &output) const
{
    if (stopRequested())
        return BuildOutcome::stopped();
    const QString saveError = output.commit();
    if (!saveError.isEmpty())
        return BuildOutcome::failed(
            tr("Could not save the video as %1: %2").arg(buildSettings.output, saveError));
    QString message = tr("Video created: %1").arg(buildSettings.output);
    // Untranslated, the source text is shown with the number put in, so English says its
    // singular apart; a translation gives its language's forms of the %n text.
    if (const int leftOut = int(buildSettings.leftOut.size()); leftOut > 0)
        message += u'\n'
            + (leftOut == 1 ? tr("1 photo was left out.")
                            : tr("%n photos were left out.", nullptr, leftOut));
    BuildOutcome outcome = BuildOutcome::done(message);
    outcome.problems = buildSettings.leftOut;
    return outcome;
}

// Closing the window asks the build's thread to stop; nothing of the user's is lost, since the
// chosen output is only replaced by a whole video. Asked on the frames' worker threads too.
bool VideoBuilder::stopRequested() const
{
    return segmentFailed || interrupted();
}

bool VideoBuilder::interrupted() const
{
    return buildThread && buildThread->isInterruptionRequested();
}

int VideoBuilder::workerCount() const
{
    return buildSettings.workers > 0 ? buildSettings.workers : QThread::idealThreadCount();
}
