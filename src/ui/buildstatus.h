#pragma once

#include "buildprogress.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

// What the window shows of the build under way, from the build's signals: the bar's value and
// the status line, which says how far the build is in photos, and the time left. No widgets.
class BuildStatus
{
    Q_DECLARE_TR_FUNCTIONS(BuildStatus)

public:
    BuildStatus(int images, int fps, bool overlapping);

    // The ffmpeg to encode with answered: the frames come next.
    void ffmpegFound();
    void encodingPlanned(int segments, int x264Threads)
    {
        progress.setSegments(segments, x264Threads);
    }
    void framesPrepared(int prepared, int total);
    void videoWritten(qint64 writtenMs, qint64 totalMs);

    int percent() const { return progress.percent(); }
    // The photos' worth of the work done, as the bar's share of them.
    int photosDone() const;
    // As it reads now: the time left counts down between the build's reports.
    QString text() const;

private:
    BuildProgress progress;
    QElapsedTimer clock;
    const int imageCount;
    bool ffmpegReady = false;
};
