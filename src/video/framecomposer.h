#pragma once

#include "buildsettings.h"

#include <QImage>

class QSize;

// The frame of `size` that shows `source` fitted as `mode` says, on black, centred. The same for
// the video and for a preview of it.
QImage composeFrame(const QImage &source, const QSize &size, FitMode mode);
