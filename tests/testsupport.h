#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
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

#ifdef Q_OS_LINUX
// A "VmHWM:"-style line of /proc/self/status, in bytes (-1 where it cannot be read).
inline qint64 memoryLine(const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').constFirst().toLongLong() * 1024;
    }
    return -1;
}

// The most memory the process has held since clearPeakMemory(), and what it holds now.
inline qint64 peakMemory()
{
    return memoryLine("VmHWM:");
}

inline qint64 currentMemory()
{
    return memoryLine("VmRSS:");
}

inline bool clearPeakMemory()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}
#endif

// What ffprobe reports of a video's stream, as "a,b,c" in the order ffprobe prints the entries
// (frames are counted by decoding them all).
inline QString probeStream(const QString &ffprobe, const QString &video, const QString &entries)
{
    QProcess probe;
    probe.start(ffprobe,
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
            QStringLiteral("-show_entries"), QStringLiteral("stream=") + entries,
            QStringLiteral("-of"), QStringLiteral("csv=p=0"), video });
    if (!probe.waitForFinished(60000))
        return QStringLiteral("ffprobe did not finish");
    return QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
}

// Sets an environment variable for this process and the programs it starts. On Windows the
// value goes in as wide text, so that a path with any character survives.
inline void setEnvironment(const char *name, const QString &value)
{
#ifdef Q_OS_WIN
    _wputenv_s(reinterpret_cast<const wchar_t *>(QString::fromLatin1(name).utf16()),
        reinterpret_cast<const wchar_t *>(value.utf16()));
#else
    qputenv(name, value.toLocal8Bit());
#endif
}

inline void unsetEnvironment(const char *name)
{
#ifdef Q_OS_WIN
    setEnvironment(name, QString());
#else
    qunsetenv(name);
#endif
}

// The system's temporary folder, as QTemporaryDir uses it: TMPDIR on Unix, TMP and TEMP on
// Windows.
inline QString temporaryFolder()
{
    return QDir::tempPath();
}

inline void setTemporaryFolder(const QString &folder)
{
#ifdef Q_OS_WIN
    setEnvironment("TMP", QDir::toNativeSeparators(folder));
    setEnvironment("TEMP", QDir::toNativeSeparators(folder));
#else
    setEnvironment("TMPDIR", folder);
#endif
}

inline bool killProcess(qint64 pid)
{
#ifdef Q_OS_WIN
    HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, DWORD(pid));
    if (!process)
        return false;
    const bool killed = TerminateProcess(process, 1);
    CloseHandle(process);
    return killed;
#else
    return ::kill(pid_t(pid), SIGKILL) == 0;
#endif
}

// Whether a process with this id still runs.
inline bool processAlive(qint64 pid)
{
#ifdef Q_OS_WIN
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, DWORD(pid));
    if (!process)
        return false;
    const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return running;
#else
    if (pid <= 0 || ::kill(pid_t(pid), 0) != 0)
        return false;
#ifdef Q_OS_LINUX
    // An orphan that has ended waits as a zombie until the system's reaper collects it.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray line = stat.readAll();
        return line.mid(line.lastIndexOf(')') + 2, 1) != "Z";
    }
#endif
    return true;
#endif
}

// The process id a stand-in wrote into its LUMARIN_FAKE_PIDFILE, or 0.
inline qint64 pidFromFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
}

inline QString executableName(const QString &name)
{
#ifdef Q_OS_WIN
    return name + QStringLiteral(".exe");
#else
    return name;
#endif
}

// The tests' stand-in for ffmpeg (tests/fakeffmpeg.cpp), built beside the test programs. It
// behaves as its LUMARIN_FAKE_* variables say while an object of this class lives: each entry of
// `behaviour` is "NAME=value", for example "EXIT=1" or "STDERR=text".
class FakeFfmpeg
{
public:
    explicit FakeFfmpeg(const QStringList &behaviour = {})
    {
        for (const QString &entry : behaviour) {
            const qsizetype equals = entry.indexOf(u'=');
            set(entry.left(equals).toLatin1(), entry.mid(equals + 1));
        }
    }
    FakeFfmpeg(const FakeFfmpeg &) = delete;
    FakeFfmpeg &operator=(const FakeFfmpeg &) = delete;
    ~FakeFfmpeg()
    {
        for (const QByteArray &name : qAsConst(names))
            unsetEnvironment(name.constData());
    }

    void set(const QByteArray &key, const QString &value)
    {
        const QByteArray name = "LUMARIN_FAKE_" + key;
        names.append(name);
        setEnvironment(name.constData(), value);
    }

    static QString program()
    {
        return QCoreApplication::applicationDirPath() + u'/'
            + executableName(QStringLiteral("fakeffmpeg"));
    }

    // A copy of the program under another name, such as "ffmpeg" in a folder put on PATH.
    static QString copyTo(const QString &folder, const QString &name)
    {
        const QString path = folder + u'/' + executableName(name);
        QDir().mkpath(folder);
        QFile::remove(path);
        return QFile::copy(program(), path) ? path : QString();
    }

private:
    QList<QByteArray> names;
};

// What the stand-in recorded in its capture folder: the path it ran from, then its arguments.
inline QStringList capturedArguments(const QString &captureFolder)
{
    QFile file(captureFolder + QStringLiteral("/args"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    lines.removeLast();
    return lines;
}

// The value that follows `option` in an argument list, or a null string.
inline QString argumentAfter(const QStringList &arguments, const QString &option)
{
    const qsizetype at = arguments.indexOf(option);
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
}

// Puts a folder in front of the program search path for as long as the object lives.
class PathPrefix
{
public:
    explicit PathPrefix(const QString &folder)
        : old(qEnvironmentVariable("PATH"))
    {
        setEnvironment("PATH", QDir::toNativeSeparators(folder) + QDir::listSeparator() + old);
    }
    PathPrefix(const PathPrefix &) = delete;
    PathPrefix &operator=(const PathPrefix &) = delete;
    ~PathPrefix() { setEnvironment("PATH", old); }

private:
    QString old;
};

// Tags a JPEG file with an EXIF orientation (1 to 8), as a camera does: an APP1 segment with a
// one-entry IFD, right after the start-of-image marker.
inline bool setExifOrientation(const QString &path, int orientation)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray jpeg = file.readAll();
    file.close();
    if (!jpeg.startsWith("\xff\xd8"))
        return false;
    QByteArray exif("Exif\0\0", 6);
    exif += QByteArray("MM\0\x2a\0\0\0\x08", 8); // big-endian TIFF header, IFD at offset 8
    exif += QByteArray("\0\x01", 2); // one entry:
    exif += QByteArray("\x01\x12\0\x03\0\0\0\x01", 8); // Orientation, SHORT, one value
    exif += char(0);
    exif += char(orientation);
    exif += QByteArray(2, '\0'); // the value's padding
    exif += QByteArray(4, '\0'); // no further IFD
    const int length = int(exif.size()) + 2;
    const QByteArray segment
        = QByteArray("\xff\xe1", 2) + char(length >> 8) + char(length & 0xff) + exif;
    jpeg.insert(2, segment);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(jpeg) == jpeg.size();
}
