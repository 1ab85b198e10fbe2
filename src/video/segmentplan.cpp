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
// From 4 cores on, segments share three x264 threads a core. On 2 and 3 a segment a core, each
// x264 on one thread: x264 does the least work so, where there is no core to spare. On 2 cores at
// 24 fps x264 alone took 74 s in one encode (its own 3 threads) and 60 s as two segments of one
// thread (two of three threads each: 62 s); the build 77 s against 71 s, the window's timer late
// by at most 16 ms. With three threads each, two segments kept it waiting up to 177 ms.
constexpr int minSegmentCores = 4;
constexpr int smallMachineThreads = 1;
// The encoders' ffmpegs together, beside Lumarin's own decodes (decodeMemoryBudget) and its
// code: 2.5 GiB in all.
constexpr qint64 encodersMemoryLimit = qint64(2048) * 1024 * 1024;
// One segment's ffmpeg at 1920 x 1080, measured (628 MiB with 8 threads, 20 MiB a thread from
// 4 to 24): what it holds whatever its threads (x264's lookahead, the frames being read and
// converted), and what each x264 thread adds.
constexpr qint64 measuredPixels = 1920 * 1080;
constexpr qint64 encoderBaseBytes = qint64(460) * 1024 * 1024;
constexpr qint64 encoderThreadBytes = qint64(22) * 1024 * 1024;

// What the encoders may hold together: what Lumarin decodes stays beside them.
qint64 encodersLimit(qint64 availableBytes)
{
    if (availableBytes < 0)
        return encodersMemoryLimit;
    return std::min(encodersMemoryLimit, availableBytes - decodeMemoryBudget);
}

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
    } else if (cores > 1 && cores < minSegmentCores) {
        count = int(std::min<qint64>(cores, frames / minSegmentFrames));
        threads = requestedThreads > 0 ? requestedThreads : smallMachineThreads;
        const qint64 limit = encodersLimit(availableBytes);
        while (count > 1 && count * segmentEncoderBytes(size, threads) > limit)
            --count;
    } else if (cores >= minSegmentCores) {
        count = int(
            std::min<qint64>({ qint64(maxSegments), 2 + cores / 8, frames / minSegmentFrames }));
        // Fewer segments, then fewer threads, where the memory free now cannot hold them.
        const qint64 limit = encodersLimit(availableBytes);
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
