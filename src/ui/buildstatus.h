#pragma once

#include "buildprogress.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

// What the window shows of the build under way, from the build's signals: the bar's value (or
// a busy bar) and the status line, which says what is happening, how far, and the time left.
// No widgets.
class BuildStatus
{
    Q_DECLARE_TR_FUNCTIONS(BuildStatus)

public:
    BuildStatus(int fps, bool overlapping);

    void framesPrepared(int prepared, int total);
    void ffmpegFound(const QString &version);
    void encodingStarted();
    void framesEncoded(qint64 written, qint64 total);

    // A bar without a value, while ffmpeg has not yet said how far it is.
    bool busy() const { return progress.waitingForEncoder(); }
    int percent() const { return progress.percent(); }
    QString text() const;

private:
    BuildProgress progress;
    QElapsedTimer clock;
    QString ffmpegVersion;
    QString message;
};
