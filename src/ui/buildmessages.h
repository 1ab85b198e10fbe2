#pragma once

#include "buildoutcome.h"

#include <QList>
#include <QSize>
#include <QString>

// What the window adds to a build's own message. No widgets.

// Why an image that was listed did not load: gone, unreadable, too large, cut short, or not an
// image (or damaged).
QString whyImageFailed(const QString &path);

// For a video size the format cannot hold exactly (an odd width or height): the size the video
// really has, on a line of its own; empty otherwise.
QString oddSizeNote(const QSize &size);

// The photos of a list of `total` that failed the check before a build, for the box that asks
// whether to build without them: a line that says how many, then one line for each as
// "name (reason)", the first `shown` of them and then "and N more". With `shown` of 0, every one.
QString unusablePhotosText(const QList<ProblemImage> &problems, int total, int shown = 10);
