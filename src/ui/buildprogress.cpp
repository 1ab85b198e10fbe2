#include "buildprogress.h"

#include <cmath>

namespace {

// An estimate is shown only once the pace has been seen for this long: long enough for the
// first photos, short enough that a build of 12 s states one at its first quarter.
constexpr qint64 paceKnownAfterMs = 2000;
// The bar stays below 100 % until the video is in place: the written video is still counted
// and moved into place.
constexpr double lastDoneBeforeSaved = 0.99;
// The time left rises only when the pace says this much more, in share and in time: less is
// the noise of a pace measured photo by photo.
constexpr double riseShare = 0.15;
constexpr qint64 riseMs = 2000;
// After the last frame, the encoder's own pace is trusted once seen for this long.
constexpr qint64 encoderPaceAfterMs = 1000;

// Each further segment encoded at once adds this much to preparing's share, up to the most
// (see preparingShare).
constexpr double segmentShare = 0.12;
constexpr double segmentedShareMax = 0.6;

} // namespace

BuildProgress::BuildProgress(int fps, bool overlapping)
    : framesPerSecond(fps)
    , overlapped(overlapping)
    , prepareShare(preparingShare(fps, overlapping))
{ }

void BuildProgress::setSegments(int segments, int x264Threads)
{
    prepareShare = preparingShare(framesPerSecond, overlapped, segments, x264Threads);
}

// Measured with twelve-megapixel photos at 1080p (bench/progress-trace.cpp). Through files,
// ffmpeg starts after the last frame and takes about 1.8 times as long as the frames at 1 fps
// and 5 times at 24 fps, growing with the frames it writes for each photo. Through pipes ffmpeg
// reads the frames as they are made, and the video written trails them: at 1 fps by the 60 to
// 70 frames x264 holds for its lookahead and its threads, most of a video of 100 photos, which
// it encodes after the last frame, at 24 fps by the frames made ahead within the memory budget.
// Preparing then comes to 42 % of the work at 1 fps, and less the more frames each photo
// becomes (30 % at 24 fps). Encoded in K segments at once, each encoder fills its lookahead
// with a K-th of the frames, so the video written trails them for longer at the start: at
// 24 fps, 42 % fits two segments (4 cores) and 54 % three (8 cores), over 11 measured builds.
// Segments whose x264 runs on one thread (2 and 3 cores) are what the build waits for, and the
// frames run ahead of them: half of one encode's share fitted 4 builds on 2 and 3 cores, where
// 54 % left the time left at three quarters of a build 54 % short.
double BuildProgress::preparingShare(
    int framesPerSecond, bool overlapping, int segments, int x264Threads)
{
    const int fps = qMax(1, framesPerSecond);
    const double oneEncode = 0.42 / (1 + 0.017 * (fps - 1));
    if (overlapping && segments > 1 && x264Threads == 1)
        return oneEncode / 2;
    if (overlapping)
        return qMin(segmentedShareMax, oneEncode + segmentShare * (qMax(1, segments) - 1));
    const double encodeRatio = 1.5 + 0.15 * fps;
    return 1.0 / (1.0 + encodeRatio);
}

void BuildProgress::framesPrepared(int count, int total, qint64 elapsedMs)
{
    if (total > 0)
        prepared = qBound(0.0, double(count) / total, 1.0);
    if (prepared >= 1 && lastFrameMs < 0) {
        lastFrameMs = elapsedMs;
        writtenAtLastFrame = written;
    }
    update(elapsedMs);
}

void BuildProgress::videoWritten(qint64 writtenMs, qint64 totalMs, qint64 elapsedMs)
{
    if (totalMs > 0)
        written = qBound(0.0, double(writtenMs) / double(totalMs), 1.0);
    update(elapsedMs);
}

int BuildProgress::percent() const
{
    return int(std::floor(shownDone * 100 + 1e-9));
}

void BuildProgress::update(qint64 elapsedMs)
{
    const double work = prepareShare * prepared + (1 - prepareShare) * written;
    shownDone = qMax(shownDone, qMin(work, lastDoneBeforeSaved));
    if (elapsedMs < paceKnownAfterMs || shownDone <= 0)
        return;
    // What is left at the pace of the whole build so far; once the last frame is in, only the
    // encoder works, at its own pace, which shows after a moment.
    qint64 paced = qint64(elapsedMs * (1 - shownDone) / shownDone);
    if (lastFrameMs >= 0 && elapsedMs - lastFrameMs >= encoderPaceAfterMs
        && written > writtenAtLastFrame)
        paced = qint64(
            (1 - written) * double(elapsedMs - lastFrameMs) / (written - writtenAtLastFrame));
    const qint64 counted = leftMs(elapsedMs);
    if (counted < 0 || paced < counted || paced > counted * (1 + riseShare) + riseMs) {
        estimateMs = paced;
        estimateAtMs = elapsedMs;
    }
}

qint64 BuildProgress::leftMs(qint64 elapsedMs) const
{
    if (estimateMs < 0)
        return -1;
    return qMax<qint64>(0, estimateMs - qMax<qint64>(0, elapsedMs - estimateAtMs));
}

QString BuildProgress::timeLeft(qint64 elapsedMs) const
{
    const qint64 left = leftMs(elapsedMs);
    if (left < 0)
        return {};
    return timeLeftText((left + 999) / 1000);
}

QString BuildProgress::timeLeftText(qint64 seconds)
{
    seconds = qMax<qint64>(1, seconds);
    if (seconds < 60)
        return tr("about %1 s left").arg(seconds);
    if (seconds < 3600) {
        // Tens of seconds: the last digit would only flicker.
        const qint64 rounded = (seconds + 5) / 10 * 10;
        if (rounded % 60 == 0)
            return tr("about %1 min left").arg(rounded / 60);
        return tr("about %1 min %2 s left").arg(rounded / 60).arg(rounded % 60);
    }
    const qint64 minutes = (seconds + 30) / 60;
    return tr("about %1 h %2 min left").arg(minutes / 60).arg(minutes % 60);
}
