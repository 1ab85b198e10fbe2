#pragma once

#include "buildsettings.h"

#include <QString>

// The values Lumarin remembers from one run to the next, in the platform's settings store for
// the application's identity. A damaged value reads as its default.
namespace Preferences {

int fitMode();
void setFitMode(int fitMode);

// Empty when no program was located: the `ffmpeg` on the PATH is used.
QString ffmpegPath();
void setFfmpegPath(const QString &path);

// The video's width, height and frame rate: 1920, 1080 and 1 by default, and whenever the
// stored value is damaged or out of the range of its field.
int outputWidth();
int outputHeight();
int outputFps();
void setOutputWidth(int width);
void setOutputHeight(int height);
void setOutputFps(int fps);

// The encoder's quality, an int of VideoQuality: Standard by default and whenever the stored
// value is damaged.
int quality();
void setQuality(int quality);

// Where the Add Images dialog starts: the folder of the images added last. Empty when none
// were added yet or the folder is gone.
QString lastImageFolder();
void setLastImageFolder(const QString &folder);
// Where the Save dialog starts when the output field does not say: the last output's folder.
QString lastOutputFolder();
void setLastOutputFolder(const QString &folder);

// The output field and the ffmpeg field as last typed (empty ffmpeg: the PATH's).
QString outputPath();
void setOutputPath(const QString &path);

// Where the Add dialogs start: the last image folder, else the user's Pictures folder, else
// home. Where the Save dialog starts, and where a bare output name goes: the last output
// folder, else Videos, else home.
QString imageStartFolder();
QString outputStartFolder();
// Where the Locate ffmpeg dialog starts: the folder of the program the field names, else
// Downloads, where a downloaded ffmpeg lands, else home.
QString ffmpegStartFolder(const QString &field);

// The ranges of the three fields.
constexpr int maxOutputWidth = 7680;
constexpr int maxOutputHeight = 4320;
constexpr int maxOutputFps = 240;
constexpr int defaultOutputWidth = defaultVideoSize.width();
constexpr int defaultOutputHeight = defaultVideoSize.height();
constexpr int defaultOutputFps = 1;

} // namespace Preferences
