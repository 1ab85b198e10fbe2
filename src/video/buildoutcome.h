#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// An image that a build could not use, and why ("no longer there", "damaged").
struct ProblemImage
{
    int index = -1; // in the list it came from
    QString path;
    QString reason;
};

// How a build ended, for the window to show.
struct BuildOutcome
{
    enum class Result { Done, Stopped, Failed };

    Result result = Result::Failed;
    // What the user is told, such as "Video created: /home/me/holiday.mp4".
    QString message;
    // The index in the build's list of the image that did not load; -1 when no image is at
    // fault.
    int failedImage = -1;
    // The photos of the user's list that a video was made without (see BuildSettings::leftOut),
    // each with why.
    QList<ProblemImage> problems;

    static BuildOutcome done(const QString &message);
    static BuildOutcome stopped();
    static BuildOutcome failed(const QString &message, int failedImage = -1);
};

Q_DECLARE_METATYPE(BuildOutcome)
