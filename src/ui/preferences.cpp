/*
 * Reads and writes the remembered values through a short-lived QSettings in each call, so nothing
 * is cached here and the application's identity must be set before the first call. The setters
 * store what they are given unchecked; numbers and folders are checked when read, and fall back to
 * a default or to an empty string. The start folder functions build on these checked values and go
 * on to a standard folder, then home.
 */
#include "preferences.h"

#include "buildsettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

namespace {

// These names are the keys in the user's stored settings: renaming one makes the value saved under
// the old name unreachable.
const QString fitModeKey = QStringLiteral("fitMode");
const QString ffmpegPathKey = QStringLiteral("ffmpegPath");
const QString widthKey = QStringLiteral("outputWidth");
const QString heightKey = QStringLiteral("outputHeight");
const QString fpsKey = QStringLiteral("outputFps");
const QString qualityKey = QStringLiteral("quality");
const QString imageFolderKey = QStringLiteral("lastImageFolder");
const QString outputFolderKey = QStringLiteral("lastOutputFolder");
const QString outputPathKey = QStringLiteral("outputPath");

QString standardFolder(QStandardPaths::StandardLocation location)
{
    const QString folder = QStandardPaths::writableLocation(location);
    // Qt may name a standard folder that was never created, so its existence is checked before a
    // dialog is pointed at it.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

// A relative folder would be taken from the working directory, which is wherever the program
// was started from (on Windows, often its own folder): never a place to show the user.
QString existingFolder(const QString &key)
{
    const QString folder = QSettings().value(key).toString();
    // An empty or missing value is not an absolute path, so it also gives the empty string that
    // callers take as "none".
    return QDir::isAbsolutePath(folder) && QFileInfo(folder).isDir() ? folder : QString();
}

// Accepts 1 to `maximum`, both included. For a width with the maximum 7680, "9000", "0" and "abc"
// all give the fallback; an out-of-range number is replaced, not clamped.
int storedNumber(const QString &key, int maximum, int fallback)
{
    bool valid = false;
    const int stored = QSettings().value(key).toString().toInt(&valid);
    return valid && stored >= 1 && stored <= maximum ? stored : fallback;
}

} // namespace

namespace Preferences {

int fitMode()
{
    // Read as text, so that a damaged value ("abc", "2.7") falls back to the default instead of
    // converting to 0, which is Stretch.
    bool valid = false;
    const int stored = QSettings().value(fitModeKey).toString().toInt(&valid);
    // Letterbox needs no test of its own: a stored Letterbox and an unknown number both reach the
    // return below.
    if (valid && (stored == int(FitMode::Stretch) || stored == int(FitMode::Crop)))
        return stored;
    return int(FitMode::Letterbox);
}

void setFitMode(int fitMode)
{
    QSettings().setValue(fitModeKey, fitMode);
}

QString ffmpegPath()
{
    // Returned as stored, with no check that the program still exists.
    return QSettings().value(ffmpegPathKey).toString();
}

void setFfmpegPath(const QString &path)
{
    QSettings().setValue(ffmpegPathKey, path);
}

int outputWidth()
{
    return storedNumber(widthKey, maxOutputWidth, defaultOutputWidth);
}

int outputHeight()
{
    return storedNumber(heightKey, maxOutputHeight, defaultOutputHeight);
}

int outputFps()
{
    return storedNumber(fpsKey, maxOutputFps, defaultOutputFps);
}

void setOutputWidth(int width)
{
    QSettings().setValue(widthKey, width);
}

void setOutputHeight(int height)
{
    QSettings().setValue(heightKey, height);
}

void setOutputFps(int fps)
{
    QSettings().setValue(fpsKey, fps);
}

int quality()
{
    // Read as text, as the fit mode is, so that a damaged value is Standard.
    bool valid = false;
    const int stored = QSettings().value(qualityKey).toString().toInt(&valid);
    // Standard is left out of the test because it is also the fallback.
    if (valid && (stored == int(VideoQuality::High) || stored == int(VideoQuality::Smaller)))
        return stored;
    return int(VideoQuality::Standard);
}

void setQuality(int quality)
{
    QSettings().setValue(qualityKey, quality);
}

QString lastImageFolder()
{
    return existingFolder(imageFolderKey);
}

void setLastImageFolder(const QString &folder)
{
    QSettings().setValue(imageFolderKey, folder);
}

QString lastOutputFolder()
{
    return existingFolder(outputFolderKey);
}

void setLastOutputFolder(const QString &folder)
{
    QSettings().setValue(outputFolderKey, folder);
}

QString outputPath()
{
    // The text as typed, which may be relative or lack a suffix; it is not checked as the folders
    // are.
    return QSettings().value(outputPathKey).toString();
}

void setOutputPath(const QString &path)
{
    QSettings().setValue(outputPathKey, path);
}

QString imageStartFolder()
{
    const QString last = lastImageFolder();
    // `last` is empty also when the remembered folder has since been deleted, so the dialog never
    // starts in a folder that is gone.
    return last.isEmpty() ? standardFolder(QStandardPaths::PicturesLocation) : last;
}

QString outputStartFolder()
{
    const QString last = lastOutputFolder();
    return last.isEmpty() ? standardFolder(QStandardPaths::MoviesLocation) : last;
}

QString ffmpegStartFolder(const QString &field)
{
    const QString program = QDir::fromNativeSeparators(field.trimmed());
    // A bare "ffmpeg" is relative and says nothing about a folder, so it leads to Downloads.
    // "/opt/tools/ffmpeg" gives "/opt/tools" if that folder exists, even when the program itself
    // does not.
    if (QDir::isAbsolutePath(program)) {
        const QString folder = QFileInfo(program).absolutePath();
        if (QFileInfo(folder).isDir())
            return folder;
    }
    return standardFolder(QStandardPaths::DownloadLocation);
}

} // namespace Preferences
