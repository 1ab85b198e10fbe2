#include "buildstatus.h"

#include <QLocale>

BuildStatus::BuildStatus(int fps, bool overlapping)
    : progress(fps, overlapping)
    , message(tr("Checking ffmpeg..."))
{
    clock.start();
}

void BuildStatus::framesPrepared(int prepared, int total)
{
    progress.framesPrepared(total > 0 ? double(prepared) / total : 0.0, clock.elapsed());
    message = tr("Preparing frame %L1 of %L2").arg(prepared).arg(total);
}

void BuildStatus::ffmpegFound(const QString &version)
{
    ffmpegVersion = version;
}

void BuildStatus::encodingStarted()
{
    progress.encodingStarted(clock.elapsed());
    message = tr("Encoding with ffmpeg %1...").arg(ffmpegVersion);
}

void BuildStatus::framesEncoded(qint64 written, qint64 total)
{
    progress.framesEncoded(written, total, clock.elapsed());
    const QLocale locale;
    message = tr("Encoding with ffmpeg %1: %2 of %3 frames")
                  .arg(ffmpegVersion, locale.toString(written), locale.toString(total));
}

QString BuildStatus::text() const
{
    const QString left = progress.timeLeft();
    return left.isEmpty() ? message : tr("%1, %2").arg(message, left);
}
