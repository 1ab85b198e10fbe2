#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

// How far a build is, as one share of its work from Create to the saved video, and how long it
// will still take. The work is what is really done: the photos made into frames, and the video
// the encoders have put in the file, weighted by how long each takes; the bar never goes
// backwards. The time left comes from the pace of the whole build so far, and once the last
// frame is in from the encoder's own pace since; smoothed: it counts down, follows a quicker
// pace at once, and rises only when the pace has truly slowed. Times are milliseconds since
// the build started. No widgets: the window shows what it says.
class BuildProgress
{
    Q_DECLARE_TR_FUNCTIONS(BuildProgress)

public:
    // `overlapping` when ffmpeg encodes the frames as they are prepared.
    explicit BuildProgress(int fps, bool overlapping = false);
    // The video is encoded by this many ffmpegs at once (1 unless told), x264 on `x264Threads`
    // threads in each (0: its own choice); said before the first frame.
    void setSegments(int segments, int x264Threads = 0);

    void framesPrepared(int prepared, int total, qint64 elapsedMs);
    // The video written so far of all, in milliseconds of it; from several encoders, their sum.
    void videoWritten(qint64 writtenMs, qint64 totalMs, qint64 elapsedMs);

    // The share of the work done, 0 to 1, below 1 until the video is in place.
    double done() const { return shownDone; }
    int percent() const;
    // The time left in milliseconds at `elapsedMs`, -1 until the pace is known.
    qint64 leftMs(qint64 elapsedMs) const;
    // "about 1 min 20 s left", once the pace is known; empty before.
    QString timeLeft(qint64 elapsedMs) const;

    // The share of the work that preparing the frames is.
    static double preparingShare(
        int fps, bool overlapping = false, int segments = 1, int x264Threads = 0);
    // "about 1 min 20 s left" for a number of seconds.
    static QString timeLeftText(qint64 seconds);

private:
    void update(qint64 elapsedMs);

    const int framesPerSecond;
    const bool overlapped;
    double prepareShare;
    double prepared = 0;
    double written = 0;
    double shownDone = 0;
    // When the last frame was prepared, and the video written then.
    qint64 lastFrameMs = -1;
    double writtenAtLastFrame = 0;
    // The time left as last estimated, and when; it counts down from there.
    qint64 estimateMs = -1;
    qint64 estimateAtMs = 0;
};
