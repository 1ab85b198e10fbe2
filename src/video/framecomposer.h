#pragma once

#include "buildsettings.h"
#include "imageloader.h"

#include <QImage>

class QSize;

// The frame of `size` that shows `source` fitted as `mode` says, on black, centred. The same for
// the video and for a preview of it.
QImage composeFrame(const QImage &source, const QSize &size, FitMode mode);

// How `mode` scales an image into a frame, as QImage::scaled takes it: also what a photo decoded
// at a reduced size must still cover.
Qt::AspectRatioMode aspectRatioMode(FitMode mode);

// What a photo may take to decode for a frame of `frameSize` fitted as `mode`: within `budget`,
// and where it must be reduced, no smaller than still covers the frame. The video's frames and
// their preview decode alike.
DecodeLimit frameDecodeLimit(
    const QSize &frameSize, FitMode mode, qint64 budget = decodeMemoryBudget);
