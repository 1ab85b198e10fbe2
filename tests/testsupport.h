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
#include <QTest>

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

// Tags a JPEG file with an EXIF orientation (1 to 8), as a camera does: an APP1 segment with a
// one-entry IFD, right after the start-of-image marker.
bool setExifOrientation(const QString &path, int orientation);
