#include "videobuilder.h"

#include "buildfolder.h"
#include "ffmpegcommand.h"
#include "ffmpegprocess.h"
#include "ffmpegprogram.h"
#include "ffmpegrun.h"
#include "framepipes.h"
#include "privatefolder.h"
#include "segmentplan.h"
#include "temporaryoutput.h"
#include "writtenvideo.h"

#include <QMutexLocker>
#include <QThread>

#include <functional>
#include <memory>
#include <numeric>
#include <vector>

// A build in segments: the builder's steps for a video encoded by several ffmpegs at once and
// then joined, beside the single encode in videobuilder.cpp.

namespace {

// The join's share of the video written: it copies what the segments wrote, in about 1 % of
// their time for a 46 MB video, and more where the disk is slow.
constexpr int joinSharePercent = 2;

// What the segments' ffmpegs and then the join have put in their files, reported as one length
// of the video: the segments' sum, each at most its own length, and the join as the last share.
// Called on the segments' and the ffmpegs' threads.
class SegmentsWritten
{
public:
    using Report = std::function<void(qint64 writtenMs, qint64 totalMs)>;

    SegmentsWritten(QMutex &reportLock, const QList<Segment> &segments,
        std::function<void()> allFed, Report reportTo)
        : lock(reportLock)
        , parts(size_t(segments.size()), 0)
        , started(std::move(allFed))
        , reported(std::move(reportTo))
    {
        for (const Segment &segment : segments)
            lengthsUs.push_back(qint64(segment.count) * 1000000);
        totalUs = std::accumulate(lengthsUs.cbegin(), lengthsUs.cend(), qint64(0));
    }

    // A segment's frames have all been handed to its ffmpeg; the last one's say that the frames
    // are all ready.
    void fed()
    {
        const QMutexLocker locker(&lock);
        if (++segmentsFed == int(parts.size()))
            started();
    }

    void segmentWrote(int segment, const FfmpegProgress &progress)
    {
        const QMutexLocker locker(&lock);
        qint64 &part = parts[size_t(segment)];
        part = qMax(part, qMin(WrittenVideo::writtenUs(progress), lengthsUs[size_t(segment)]));
        report();
    }

    void joinWrote(const FfmpegProgress &progress)
    {
        const QMutexLocker locker(&lock);
        joinedUs = qMax(joinedUs, qMin(WrittenVideo::writtenUs(progress), totalUs));
        report();
    }

    // ffmpeg's last report trails the end by x264's delayed frames (two seconds at 1 fps): a
    // segment, or the join, that ended whole has written all of its length.
    void segmentDone(int segment)
    {
        const QMutexLocker locker(&lock);
        parts[size_t(segment)] = lengthsUs[size_t(segment)];
        report();
    }

    void joinDone()
    {
        const QMutexLocker locker(&lock);
        joinedUs = totalUs;
        report();
    }

private:
    void report()
    {
        const qint64 sum = std::accumulate(parts.cbegin(), parts.cend(), qint64(0));
        const qint64 us = (sum * (100 - joinSharePercent) + joinedUs * joinSharePercent) / 100;
        shownMs = qMax(shownMs, us / 1000);
        reported(shownMs, totalUs / 1000);
    }

    QMutex &lock;
    std::vector<qint64> parts;
    std::vector<qint64> lengthsUs;
    qint64 totalUs = 0;
    const std::function<void()> started;
    const Report reported;
    qint64 joinedUs = 0;
    qint64 shownMs = 0;
    int segmentsFed = 0;
};

} // namespace

// The video in consecutive runs of images, each encoded by an ffmpeg of its own into a segment
// in the build's folder, all at once, each fed by a thread of its own; then the segments are
// joined, copied as they are, into the temporary output, which is checked and kept as one
// encode's is. A segment that fails stops the others; the build reports it.
BuildOutcome VideoBuilder::encodeSegments(
    const FfmpegProgram &program, BuildFolder &folder, const SegmentPlan &plan)
{
    const auto stop = [this] { return stopRequested(); };
    const int count = int(plan.segments.size());
    TemporaryOutput output(buildSettings.output);
    if (!folder.recordOutput(output.path()))
        return BuildOutcome::failed(FrameSink::folderWriteFailure(folder.path()));
    SegmentsWritten tally(
        reportLock, plan.segments, [this] { emit encodingStarted(); },
        [this](qint64 writtenMs, qint64 totalMs) { emit videoWritten(writtenMs, totalMs); });

    std::vector<std::unique_ptr<FramePipes>> sinks;
    std::vector<std::unique_ptr<FfmpegRun>> encoders;
    for (int k = 0; k < count; ++k) {
        const Segment &segment = plan.segments.at(k);
        sinks.push_back(std::make_unique<FramePipes>(
            folder, segment, imageCount(), buildSettings.fps, buildSettings.stallLimitMs, stop));
        if (Ending ended = sinks.back()->open())
            return *ended;
        encoders.push_back(std::make_unique<FfmpegRun>(
            program.path,
            segmentArguments(segment.listName, buildSettings.fps, segment.count, segment.videoName,
                buildSettings.quality, plan.x264Threads),
            ffmpegStartTimeoutMs, stop, folder.path(),
            [&tally, k](const FfmpegProgress &progress) { tally.segmentWrote(k, progress); },
            folder.filePath(segment.videoName)));
    }
    // The photos' decoding is shared out among the segments; the memory budget is shared.
    const int workers = (workerCount() + count - 1) / count;
    std::vector<Ending> endings(static_cast<size_t>(count));
    std::vector<std::unique_ptr<QThread>> feeders;
    for (int k = 0; k < count; ++k) {
        feeders.emplace_back(QThread::create([&, k] {
            Ending &ending = endings[size_t(k)];
            ending = encodeSegment(plan.segments.at(k), *sinks[size_t(k)], *encoders[size_t(k)],
                workers, [&tally] { tally.fed(); });
            if (!ending)
                tally.segmentDone(k);
            else if (ending->result != BuildOutcome::Result::Stopped)
                segmentFailed = true;
        }));
        feeders.back()->start();
    }
    for (const std::unique_ptr<QThread> &feeder : feeders)
        feeder->wait();
    if (interrupted())
        return BuildOutcome::stopped();
    for (const Ending &ending : endings) {
        if (ending && ending->result != BuildOutcome::Result::Stopped)
            return *ending;
    }
    for (const Ending &ending : endings) {
        if (ending)
            return *ending;
    }

    QStringList videos;
    for (const Segment &segment : plan.segments)
        videos.append(segment.videoName);
    if (!writeSegmentList(folder.filePath(PrivateFolder::joinListName), videos))
        return BuildOutcome::failed(FrameSink::listFailure());
    const FfmpegResult joined = runFfmpeg(
        program.path, joinArguments(PrivateFolder::joinListName, output.path()),
        ffmpegStartTimeoutMs, stop, folder.path(),
        [&tally](const FfmpegProgress &progress) { tally.joinWrote(progress); }, output.path());
    if (Ending ended = encoded(joined, imageCount()))
        return *ended;
    tally.joinDone();
    if (Ending ended = checkVideo(folder, output, program.path))
        return *ended;
    return keepVideo(output);
}

// One segment on its feeder's thread: its ffmpeg started, its frames made and handed on (then
// `fed` is called), and that ffmpeg's end, which must have written every frame of the segment.
Ending VideoBuilder::encodeSegment(const Segment &segment, FrameSink &sink, FfmpegRun &ffmpeg,
    int workers, const std::function<void()> &fed)
{
    ffmpeg.start();
    if (Ending ended = makeFrames(sink, ffmpeg, segment, workers)) {
        ffmpeg.abandon();
        return ended;
    }
    if (Ending ended = sink.close()) {
        ffmpeg.abandon();
        return ended;
    }
    fed();
    return encoded(ffmpeg.wait(), segment.count);
}
