#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

// How far a build is, as one percentage from the first frame to the saved video, and how long
// it will still take. The two phases, preparing the frames and ffmpeg's encoding, are weighted
// by how long they take, so that the bar moves at a steady pace; it never goes backwards.
// Times are milliseconds since the build started. No widgets: the window shows what it says.
class BuildProgress
{
    Q_DECLARE_TR_FUNCTIONS(BuildProgress)

public:
    // `overlapping` when ffmpeg encodes the frames as they are prepared: preparing them then
    // takes nearly the whole build, and ffmpeg's own part is only what it still has to write.
    explicit BuildProgress(int fps, bool overlapping = false);

    // `fraction` of the frames, 0 to 1, are prepared.
    void framesPrepared(double fraction, qint64 elapsedMs);
    void encodingStarted(qint64 elapsedMs);
    void framesEncoded(qint64 frames, qint64 totalFrames, qint64 elapsedMs);

    int percent() const { return shownPercent; }
    // While ffmpeg encodes but has not yet said how far it is.
    bool waitingForEncoder() const { return encoding && !encoderReported; }
    // "about 1 min 20 s left", once the pace is known; empty before.
    QString timeLeft() const;

    // The share of a build's time that preparing the frames takes, before it is measured.
    static double preparingShare(int fps, bool overlapping = false);
    // "about 1 min 20 s left" for a number of seconds.
    static QString timeLeftText(qint64 seconds);

private:
    void show(double percent);

    double prepareShare;
    bool encoding = false;
    bool encoderReported = false;
    qint64 encodingStartMs = 0;
    double encodingStartPercent = 0;
    qint64 leftMs = -1;
    int shownPercent = 0;
};
