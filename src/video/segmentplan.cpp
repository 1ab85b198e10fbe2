#include "segmentplan.h"

#include "memorybudget.h"
#include "privatefolder.h"

#include <algorithm>

namespace {

// More segments than this gained nothing on 8 cores: x264's threads keep the cores busy.
constexpr int maxSegments = 4;
// A segment fills x264's lookahead and its threads before its first frame is written, and
// empties them at its end; a shorter one spends most of its time doing so.
constexpr int minSegmentFrames = 120;
// x264's threads in all segments together, for each core: a frame thread waits for its
// reference rows much of the time, so 3 a core kept 8 cores busy where x264's own 1.5 did not.
constexpr int threadsPerCore = 3;
constexpr int minThreads = 2;
// On fewer cores one encode: on 2, two segments were no faster (0.98 x ffmpeg alone against
// 1.02 x) and kept the window's thread waiting up to 177 ms, against 31 ms for one encode.
constexpr int minSegmentCores = 4;
// The encoders' ffmpegs together, beside Lumarin's own decodes (decodeMemoryBudget) and its
// code: 2.5 GiB in all.
constexpr qint64 encodersMemoryLimit = qint64(2048) * 1024 * 1024;
// One segment's ffmpeg at 1920 x 1080, measured (628 MiB with 8 threads, 20 MiB a thread from
// 4 to 24): what it holds whatever its threads (x264's lookahead, the frames being read and
// converted), and what each x264 thread adds.
constexpr qint64 measuredPixels = 1920 * 1080;
constexpr qint64 encoderBaseBytes = qint64(460) * 1024 * 1024;
constexpr qint64 encoderThreadBytes = qint64(22) * 1024 * 1024;

int threadsFor(int cores, int segments)
{
    return std::max(minThreads, threadsPerCore * cores / segments);
}

} // namespace

qint64 segmentEncoderBytes(QSize size, int threads)
{
    const qint64 pixels = qint64(size.width()) * size.height();
    return (encoderBaseBytes + encoderThreadBytes * threads) * pixels / measuredPixels;
}

SegmentPlan planSegments(int imageCount, int fps, QSize size, int cores, qint64 availableBytes,
    int requestedSegments, int requestedThreads)
{
    SegmentPlan plan;
    const qint64 frames = qint64(imageCount) * fps;
    int count = 1;
    int threads = requestedThreads;
    if (requestedSegments > 0) {
        count = requestedSegments;
    } else if (cores >= minSegmentCores) {
        count = int(
            std::min<qint64>({ qint64(maxSegments), 2 + cores / 8, frames / minSegmentFrames }));
        // Fewer segments, then fewer threads, where the memory free now cannot hold them; what
        // Lumarin decodes stays beside them.
        qint64 limit = encodersMemoryLimit;
        if (availableBytes >= 0)
            limit = std::min(limit, availableBytes - decodeMemoryBudget);
        for (; count > 1; --count) {
            threads = requestedThreads > 0 ? requestedThreads : threadsFor(cores, count);
            // Below x264's own 1.5 threads a core in all, one segment fewer does better.
            const int fewest = std::max(minThreads, 3 * cores / (2 * count));
            while (requestedThreads <= 0 && threads > fewest
                && count * segmentEncoderBytes(size, threads) > limit)
                --threads;
            if (count * segmentEncoderBytes(size, threads) <= limit)
                break;
        }
    }
    count = std::clamp(count, 1, std::max(1, imageCount));
    if (count == 1) {
        // One encode as it always was: x264 chooses its threads unless told.
        plan.x264Threads = requestedThreads;
        plan.segments.append(
            { 0, imageCount, PrivateFolder::listName, PrivateFolder::lastFrameName, QString() });
        return plan;
    }
    plan.x264Threads = threads > 0 ? threads : threadsFor(std::max(1, cores), count);
    // Runs as even as can be, the longer ones first.
    int first = 0;
    for (int k = 0; k < count; ++k) {
        const int length = imageCount / count + (k < imageCount % count ? 1 : 0);
        plan.segments.append({ first, length, PrivateFolder::segmentListName(k),
            PrivateFolder::segmentLastFrameName(k), PrivateFolder::segmentVideoName(k) });
        first += length;
    }
    return plan;
}
