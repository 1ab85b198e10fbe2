#include "buildstatus.h"

#include <QLocale>

#include <cmath>

BuildStatus::BuildStatus(int images, int fps, bool overlapping)
    : progress(fps, overlapping)
    , imageCount(images)
{
    clock.start();
}

void BuildStatus::ffmpegFound()
{
    ffmpegReady = true;
}

void BuildStatus::framesPrepared(int prepared, int total)
{
    progress.framesPrepared(prepared, total, clock.elapsed());
}

void BuildStatus::videoWritten(qint64 writtenMs, qint64 totalMs)
{
    progress.videoWritten(writtenMs, totalMs, clock.elapsed());
}

int BuildStatus::photosDone() const
{
    return qBound(0, int(std::floor(progress.done() * imageCount + 1e-9)), imageCount);
}

QString BuildStatus::text() const
{
    if (!ffmpegReady)
        return tr("Checking ffmpeg...");
    const QLocale locale;
    // One count for the whole build, in photos, as far as the bar: preparing a photo's frame
    // and writing its second of video are both part of it.
    const QString made = tr("Making the video: %1 of %2 photos")
                             .arg(locale.toString(photosDone()), locale.toString(imageCount));
    const QString left = progress.timeLeft(clock.elapsed());
    return left.isEmpty() ? made : tr("%1, %2").arg(made, left);
}
