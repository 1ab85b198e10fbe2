#include "buildprogress.h"

#include <cmath>

namespace {

// An estimate is shown only once the pace has been seen for this long.
constexpr qint64 paceKnownAfterMs = 3000;
// The bar stays below 100 % until the video is in place.
constexpr double lastPercentBeforeDone = 99;

} // namespace

BuildProgress::BuildProgress(int fps, bool overlapping)
    : prepareShare(preparingShare(fps, overlapping))
{ }

// Measured with 100 twelve-megapixel photos at 1080p (bench/progress-trace.cpp): ffmpeg takes
// about 1.8 times as long as the frames at 1 fps and 5 times at 24 fps, growing with the frames
// it writes for each photo.
// When ffmpeg reads the frames as they are made, what it still writes after the last one is
// about the last few photos' worth (measured the same way: 3 to 6 % of the build).
double BuildProgress::preparingShare(int framesPerSecond, bool overlapping)
{
    if (overlapping)
        return 0.95;
    const double encodeRatio = 1.5 + 0.15 * qMax(1, framesPerSecond);
    return 1.0 / (1.0 + encodeRatio);
}

void BuildProgress::framesPrepared(double fraction, qint64 elapsedMs)
{
    fraction = qBound(0.0, fraction, 1.0);
    show(100 * prepareShare * fraction);
    if (fraction > 0 && elapsedMs >= paceKnownAfterMs) {
        const double preparingMs = elapsedMs / fraction;
        const double encodingMs = preparingMs * (1 - prepareShare) / prepareShare;
        leftMs = qint64(preparingMs * (1 - fraction) + encodingMs);
    }
}

void BuildProgress::encodingStarted(qint64 elapsedMs)
{
    encoding = true;
    encodingStartMs = elapsedMs;
    show(100 * prepareShare);
    encodingStartPercent = shownPercent;
    // What preparing took says how long the encoding will, until ffmpeg shows its own pace.
    if (elapsedMs >= paceKnownAfterMs)
        leftMs = qint64(elapsedMs * (1 - prepareShare) / prepareShare);
}

void BuildProgress::framesEncoded(qint64 frames, qint64 totalFrames, qint64 elapsedMs)
{
    encoderReported = true;
    if (totalFrames <= 0)
        return;
    const double fraction = qBound(0.0, double(frames) / double(totalFrames), 1.0);
    show(encodingStartPercent + (lastPercentBeforeDone - encodingStartPercent) * fraction);
    const qint64 encodingMs = elapsedMs - encodingStartMs;
    if (frames > 0 && encodingMs >= paceKnownAfterMs)
        leftMs = qint64(encodingMs * (1 - fraction) / fraction);
}

QString BuildProgress::timeLeft() const
{
    if (leftMs < 0)
        return {};
    return timeLeftText((leftMs + 999) / 1000);
}

void BuildProgress::show(double percent)
{
    shownPercent = qMax(shownPercent, int(qMin(percent, lastPercentBeforeDone)));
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
