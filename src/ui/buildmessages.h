#pragma once

#include <QSize>
#include <QString>

// What the window adds to a build's own message. No widgets.

// Why an image that was listed did not load: gone, unreadable, too large, cut short, or not an
// image (or damaged).
QString whyImageFailed(const QString &path);

// For a video size the format cannot hold exactly (an odd width or height): the size the video
// really has, on a line of its own; empty otherwise.
QString oddSizeNote(const QSize &size);
