#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRgb>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#ifdef Q_OS_WIN
#include <stdlib.h>
#include <windows.h>
#else
#include <signal.h>
#endif

// A test that needs an external tool skips without it on a developer's machine, but fails under
// CI, so that CI can never pass by skipping.
#define REQUIRE_TOOL(variable, name)                                                               \
    const QString variable = QStandardPaths::findExecutable(QStringLiteral(name));                 \
    do {                                                                                           \
        if (variable.isEmpty()) {                                                                  \
            if (qEnvironmentVariableIsSet("CI"))                                                   \
                QFAIL(name " is not installed");                                                   \
            QSKIP(name " is not installed");                                                       \
        }                                                                                          \
    } while (false)

// Writes a file whole, making the folders above it; false if any of it failed.
bool writeFile(const QString &path, const QByteArray &content);
// A file's content, or nothing when it cannot be read.
QByteArray readFile(const QString &path);
// What a folder holds, hidden entries too, without "." and "..".
QStringList entries(const QString &folder);

// Whether two colours differ by at most `tolerance` in each channel, as a lossy codec keeps them.
bool similar(QRgb a, QRgb b, int tolerance = 40);

#ifdef Q_OS_LINUX
// The most memory the process has held since clearPeakMemory(), and what it holds now, in bytes
// (-1 where /proc cannot be read).
qint64 peakMemory();
qint64 currentMemory();
bool clearPeakMemory();
#endif

// The ffmpeg programs the video tests run against, as rows named after them: the system's
// "ffmpeg", and the second one of LUMARIN_SECOND_FFMPEG, empty when that is not set.
void addFfmpegRows(const std::function<void(const char *, const QString &)> &add);

// A row of addFfmpegRows without its second ffmpeg skips, so that the absence shows.
#define SKIP_WITHOUT_SECOND_FFMPEG(ffmpeg)                                                         \
    do {                                                                                           \
        if ((ffmpeg).isEmpty())                                                                    \
            QSKIP("No second ffmpeg: set LUMARIN_SECOND_FFMPEG (scripts/test fetches 4.1 with "    \
                  "npm)");                                                                         \
    } while (false)

// Every frame of a video decoded by `ffmpeg` to 8-bit RGB, one after the other, through
// `filter` when one is given; empty when ffmpeg failed.
QByteArray decodeFrames(const QString &ffmpeg, const QString &video, const QString &filter = {});
// Every decoded frame's line of ffmpeg's framemd5 (its times, size and checksum), in order;
// a single line that says so when decoding failed.
QStringList frameSums(const QString &ffmpeg, const QString &video);

// What ffprobe reports of a video's stream, as "a,b,c" in the order ffprobe prints the entries
// (frames are counted by decoding them all).
QString probeStream(const QString &ffprobe, const QString &video, const QString &entries);

// Sets an environment variable for this process and the programs it starts. On Windows the
// value goes in as wide text, so that a path with any character survives.
void setEnvironment(const char *name, const QString &value);
void unsetEnvironment(const char *name);

// The system's temporary folder, as QTemporaryDir uses it: TMPDIR on Unix, TMP and TEMP on
// Windows.
QString temporaryFolder();
void setTemporaryFolder(const QString &folder);

bool killProcess(qint64 pid);
// Whether a process with this id still runs.
bool processAlive(qint64 pid);
// The process id a stand-in wrote into its LUMARIN_FAKE_PIDFILE, or 0.
qint64 pidFromFile(const QString &path);

QString executableName(const QString &name);

// The tests' stand-in for ffmpeg (tests/fakeffmpeg.cpp), built beside the test programs. It
// behaves as its LUMARIN_FAKE_* variables say while an object of this class lives: each entry of
// `behaviour` is "NAME=value", for example "EXIT=1" or "STDERR=text".
class FakeFfmpeg
{
public:
    explicit FakeFfmpeg(const QStringList &behaviour = {});
    FakeFfmpeg(const FakeFfmpeg &) = delete;
    FakeFfmpeg &operator=(const FakeFfmpeg &) = delete;
    ~FakeFfmpeg();

    void set(const QByteArray &key, const QString &value);

    static QString program();
    // A copy of the program under another name, such as "ffmpeg" in a folder put on PATH.
    static QString copyTo(const QString &folder, const QString &name);

private:
    QList<QByteArray> names;
};

// What the stand-in recorded in its capture folder: the path it ran from, then its arguments.
QStringList capturedArguments(const QString &captureFolder);

// The value that follows `option` in an argument list, or a null string.
QString argumentAfter(const QStringList &arguments, const QString &option);

// Puts a folder in front of the program search path for as long as the object lives.
class PathPrefix
{
public:
    explicit PathPrefix(const QString &folder);
    PathPrefix(const PathPrefix &) = delete;
    PathPrefix &operator=(const PathPrefix &) = delete;
    ~PathPrefix();

private:
    QString old;
};

// A test function's own folder for its files, with a folder in it that is the process's
// temporary folder while the object lives, so that whatever a build leaves behind shows.
class BuildFolders
{
public:
    BuildFolders();
    BuildFolders(const BuildFolders &) = delete;
    BuildFolders &operator=(const BuildFolders &) = delete;
    // The temporary folder as it was.
    ~BuildFolders();

    bool isValid() const { return valid; }
    QString path() const { return work.path(); }
    QString filePath(const QString &name) const { return work.filePath(name); }
    QString tempRoot() const { return temporary; }
    // Another folder in here, named `name`, as the temporary folder from now on.
    bool useTemporaryFolder(const QString &name);
    // What is left in the temporary folder, hidden entries too.
    QStringList leftovers() const;

private:
    QString outer;
    QTemporaryDir work;
    QString temporary;
    bool valid = false;
};

// An EXIF block as a camera writes it: a little-endian TIFF header, the first directory pointing
// to the EXIF directory, and in that the DateTimeOriginal `date` ("yyyy:MM:dd HH:mm:ss").
QByteArray exifBlock(const QByteArray &date);
// Puts an APP1 segment with that EXIF block after the JPEG's first segment (its JFIF header).
bool addExif(const QString &path, const QByteArray &date);

// A PNG chunk of this type holding `data`, with its length and CRC, for hand-made PNGs.
QByteArray pngChunk(const char *type, const QByteArray &data);

// Tags a JPEG file with an EXIF orientation (1 to 8), as a camera does: an APP1 segment with a
// one-entry IFD, right after the start-of-image marker.
bool setExifOrientation(const QString &path, int orientation);

// A 1600 x 1200 photo with detail throughout, about 1 MB as a JPEG, as `kind` leaves it: "whole",
// with bytes or zeros after its end marker ("trailing", "padding"), or cut short ("first 20 KB",
// "last byte missing"); empty when it cannot be made.
QByteArray detailedJpeg(const QString &kind = QStringLiteral("whole"));
// The rows of every such kind: its name, and whether it is cut short (the columns "kind" and
// "cut"). Qt's reader fills what is missing with grey and reports success.
void addJpegEndRows();

// Saves a 1600 x 1200 photo, red in its top-left quarter and green elsewhere, in the format of
// the path's suffix: 7.3 MiB decoded, more than a small budget holds.
bool saveQuarteredPhoto(const QString &path);
