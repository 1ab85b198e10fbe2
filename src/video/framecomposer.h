#pragma once

#include "buildsettings.h"

#include <QImage>

class QSize;

// The frame of `size` that shows `source` fitted as `mode` says, on black, centred. The same for
// the video and for a preview of it.
QImage composeFrame(const QImage &source, const QSize &size, FitMode mode);

// How `mode` scales an image into a frame, as QImage::scaled takes it: also what a photo decoded
// at a reduced size must still cover.
Qt::AspectRatioMode aspectRatioMode(FitMode mode);
