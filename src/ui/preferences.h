#pragma once

#include <QString>

// The values Lumarin remembers from one run to the next, in the platform's settings store for
// the application's identity. A damaged value reads as its default.
namespace Preferences {

int fitMode();
void setFitMode(int fitMode);

// Empty when no program was located: the `ffmpeg` on the PATH is used.
QString ffmpegPath();
void setFfmpegPath(const QString &path);

} // namespace Preferences
