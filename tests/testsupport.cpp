/*
 * Helpers for tests that run ffmpeg and ffprobe, watch processes and prepare pictures. File and
 * media helpers report failure in their return value (false, an empty result or a message) instead
 * of failing a test. Several helpers work by changing the environment of the whole process, which
 * child processes started afterwards inherit. FakeFfmpeg, PathPrefix and BuildFolders make such
 * changes and undo them in their destructors, so they must outlive the code under test and be
 * destroyed in reverse order where they overlap.
 */
#include "testsupport.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QtEndian>

#ifdef Q_OS_WIN
#include <stdlib.h>
#include <windows.h>
#else
#include <signal.h>
#endif

// Creates missing parent folders first and replaces earlier content; a short write counts as
// failure.
bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A file that cannot be opened and an empty one give the same result, so check existence
// separately where that matters.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// The tolerance is inclusive and applies per channel, with alpha ignored: at 10, reds of 220 and
// 230 match but 220 and 231 do not. Lossy JPEG colours need such slack.
bool similar(QRgb a, QRgb b, int tolerance)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance
        && qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

#ifdef Q_OS_LINUX
namespace {

// A "VmHWM:"-style line of /proc/self/status, in bytes (-1 where it cannot be read).
qint64 memoryLine(const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The line looks like "VmHWM:   2048 kB": cutting the key and the blanks leaves "2048 kB",
        // whose first word times 1024 gives 2097152 bytes.
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').constFirst().toLongLong() * 1024;
    }
    return -1;
}

} // namespace

// The highest resident size since the process started or since clearPeakMemory() last succeeded,
// so clear it just before the work to be measured.
qint64 peakMemory()
{
    return memoryLine("VmHWM:");
}

qint64 currentMemory()
{
    return memoryLine("VmRSS:");
}

bool clearPeakMemory()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    // Writing 5 makes the kernel lower the peak to the present resident size. False means that an
    // older peak may still stand.
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}
#endif

QString probeStream(const QString &ffprobe, const QString &video, const QString &entries)
{
    QProcess probe;
    probe.start(ffprobe,
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
            QStringLiteral("-show_entries"), QStringLiteral("stream=") + entries,
            QStringLiteral("-of"), QStringLiteral("csv=p=0"), video });
    // Also false when ffprobe could not be started. The message comes back as the result, so that
    // a failed comparison shows the reason.
    if (!probe.waitForFinished(60000))
        return QStringLiteral("ffprobe did not finish");
    return QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
}

void addFfmpegRows(const std::function<void(const char *, const QString &)> &add)
{
    add("system", QStringLiteral("ffmpeg"));
    // Empty when the variable is unset; the row is added all the same, so the receiver has to
    // handle an empty program name.
    add("second", qEnvironmentVariable("LUMARIN_SECOND_FFMPEG"));
}

// Returns the frames back to back as packed RGB, three bytes a pixel without row padding: a 4x2
// frame takes 24 bytes. Empty means that decoding failed, timed out or gave no frames.
QByteArray decodeFrames(const QString &ffmpeg, const QString &video, const QString &filter)
{
    QStringList arguments
        = { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), video };
    if (!filter.isEmpty())
        arguments += { QStringLiteral("-vf"), filter };
    arguments += { QStringLiteral("-f"), QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"),
        QStringLiteral("rgb24"), QStringLiteral("-") };
    QProcess decode;
    decode.start(ffmpeg, arguments);
    if (!decode.waitForFinished(120000) || decode.exitStatus() != QProcess::NormalExit
        || decode.exitCode() != 0)
        return {};
    return decode.readAllStandardOutput();
}

// One line per decoded frame, so two videos can be compared without holding their pixels. A
// failure gives a single entry with a message, which keeps it from passing for an empty video.
QStringList frameSums(const QString &ffmpeg, const QString &video)
{
    QProcess decode;
    decode.start(ffmpeg,
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), video,
            QStringLiteral("-f"), QStringLiteral("framemd5"), QStringLiteral("-") });
    if (!decode.waitForFinished(120000) || decode.exitStatus() != QProcess::NormalExit
        || decode.exitCode() != 0)
        return { QStringLiteral("decoding failed: ") + QString::fromUtf8(decode.readAll()) };
    // Without the header, which names the input.
    QStringList sums;
    for (const QString &line : QString::fromLatin1(decode.readAllStandardOutput()).split(u'\n'))
        if (!line.startsWith(u'#') && !line.trimmed().isEmpty())
            sums.append(line.trimmed());
    return sums;
}

void setEnvironment(const char *name, const QString &value)
{
#ifdef Q_OS_WIN
    // The C runtime's setter removes a variable when given an empty value, whereas qputenv keeps
    // it set but empty. unsetEnvironment() relies on this on Windows.
    _wputenv_s(reinterpret_cast<const wchar_t *>(QString::fromLatin1(name).utf16()),
        reinterpret_cast<const wchar_t *>(value.utf16()));
#else
    qputenv(name, value.toLocal8Bit());
#endif
}

void unsetEnvironment(const char *name)
{
#ifdef Q_OS_WIN
    setEnvironment(name, QString());
#else
    qunsetenv(name);
#endif
}

QString temporaryFolder()
{
    return QDir::tempPath();
}

void setTemporaryFolder(const QString &folder)
{
#ifdef Q_OS_WIN
    // Windows looks at TMP before TEMP, so both are set to keep programs that read either one in
    // agreement.
    setEnvironment("TMP", QDir::toNativeSeparators(folder));
    setEnvironment("TEMP", QDir::toNativeSeparators(folder));
#else
    setEnvironment("TMPDIR", folder);
#endif
}

bool killProcess(qint64 pid)
{
#ifdef Q_OS_WIN
    HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, DWORD(pid));
    if (!process)
        return false;
    // Termination is only requested here and may complete after the call returns; poll
    // processAlive() to know when the process is gone.
    const bool killed = TerminateProcess(process, 1);
    CloseHandle(process);
    return killed;
#else
    return ::kill(pid_t(pid), SIGKILL) == 0;
#endif
}

bool processAlive(qint64 pid)
{
#ifdef Q_OS_WIN
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, DWORD(pid));
    if (!process)
        return false;
    // An ended process can still be opened while someone holds a handle to it, so opening proves
    // nothing. Its handle is signalled once it ends, and a zero wait that times out means it still
    // runs.
    const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return running;
#else
    // Signal 0 delivers nothing and just tests for existence. Zero and negative numbers address
    // process groups, so they are ruled out first.
    if (pid <= 0 || ::kill(pid_t(pid), 0) != 0)
        return false;
#ifdef Q_OS_LINUX
    // An orphan that has ended waits as a zombie until the system's reaper collects it.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray line = stat.readAll();
        // The state letter follows the parenthesised program name, which may itself hold spaces
        // and parentheses, hence the search from the end. In "42 (a) b) Z 1" the last one is at 8,
        // so the letter is read at 10.
        return line.mid(line.lastIndexOf(')') + 2, 1) != "Z";
    }
#endif
    return true;
#endif
}

// Gives 0 for a missing, empty or non-numeric file, which processAlive() reports as not running.
qint64 pidFromFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
}

QString executableName(const QString &name)
{
#ifdef Q_OS_WIN
    return name + QStringLiteral(".exe");
#else
    return name;
#endif
}

FakeFfmpeg::FakeFfmpeg(const QStringList &behaviour)
{
    for (const QString &entry : behaviour) {
        // Splits at the first equals sign, so the value may contain more: "KEY=a=b" sets KEY to
        // "a=b". An entry needs at least one.
        const qsizetype equals = entry.indexOf(u'=');
        set(entry.left(equals).toLatin1(), entry.mid(equals + 1));
    }
}

FakeFfmpeg::~FakeFfmpeg()
{
    // Variables are removed, not put back to a value they had before. A name set twice is listed
    // twice, which does no harm.
    for (const QByteArray &name : qAsConst(names))
        unsetEnvironment(name.constData());
}

void FakeFfmpeg::set(const QByteArray &key, const QString &value)
{
    const QByteArray name = "LUMARIN_FAKE_" + key;
    names.append(name);
    setEnvironment(name.constData(), value);
}

QString FakeFfmpeg::program()
{
    return QCoreApplication::applicationDirPath() + u'/'
        + executableName(QStringLiteral("fakeffmpeg"));
}

QString FakeFfmpeg::copyTo(const QString &folder, const QString &name)
{
    const QString path = folder + u'/' + executableName(name);
    QDir().mkpath(folder);
    // QFile::copy refuses to overwrite, so an earlier copy has to go first.
    QFile::remove(path);
    return QFile::copy(program(), path) ? path : QString();
}

QStringList capturedArguments(const QString &captureFolder)
{
    QFile file(captureFolder + QStringLiteral("/args"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // The file holds one argument per line, and the newline after the last one leaves an empty
    // string to drop: "a\nb\n" splits into "a", "b" and "". An argument that contains a newline
    // would appear as two.
    lines.removeLast();
    return lines;
}

QString argumentAfter(const QStringList &arguments, const QString &option)
{
    const qsizetype at = arguments.indexOf(option);
    // Looks at the first occurrence. In "-v error -i in.mp4", "-i" is at 2 and gives "in.mp4"; an
    // absent option or one in last place gives an empty string.
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
}

PathPrefix::PathPrefix(const QString &folder)
    : old(qEnvironmentVariable("PATH"))
{
    // Placed in front, so that programs in this folder win over others of the same name.
    setEnvironment("PATH", QDir::toNativeSeparators(folder) + QDir::listSeparator() + old);
}

PathPrefix::~PathPrefix()
{
    setEnvironment("PATH", old);
}

// The outer folder must be read before useTemporaryFolder() changes the environment, or the
// destructor would restore the wrong one. Check `valid` before use, as a constructor cannot return
// failure.
BuildFolders::BuildFolders()
    : outer(temporaryFolder())
{
    valid = work.isValid() && useTemporaryFolder(QStringLiteral("tmp"));
}

BuildFolders::~BuildFolders()
{
    setTemporaryFolder(outer);
}

bool BuildFolders::useTemporaryFolder(const QString &name)
{
    temporary = work.filePath(name);
    // On failure the environment keeps pointing at the previous folder.
    if (!QDir().mkpath(temporary))
        return false;
    setTemporaryFolder(temporary);
    return true;
}

// Hidden entries count too, so a forgotten dot file shows up.
QStringList BuildFolders::leftovers() const
{
    return entries(temporary);
}

bool setExifOrientation(const QString &path, int orientation)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray jpeg = file.readAll();
    file.close();
    if (!jpeg.startsWith("\xff\xd8"))
        return false;
    // Lengths are given explicitly because these literals contain zero bytes, at which a plain C
    // string would end.
    QByteArray exif("Exif\0\0", 6);
    exif += QByteArray("MM\0\x2a\0\0\0\x08", 8); // big-endian TIFF header, IFD at offset 8
    exif += QByteArray("\0\x01", 2); // one entry:
    exif += QByteArray("\x01\x12\0\x03\0\0\0\x01", 8); // Orientation, SHORT, one value
    exif += char(0);
    exif += char(orientation);
    exif += QByteArray(2, '\0'); // the value's padding
    exif += QByteArray(4, '\0'); // no further IFD
    // The length field counts itself but not the marker: 32 bytes of EXIF give 34, written as 00
    // 22.
    const int length = int(exif.size()) + 2;
    const QByteArray segment
        = QByteArray("\xff\xe1", 2) + char(length >> 8) + char(length & 0xff) + exif;
    // Directly after the two-byte start marker, ahead of other segments; an EXIF segment already
    // present is left in place.
    jpeg.insert(2, segment);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(jpeg) == jpeg.size();
}

QByteArray detailedJpeg(const QString &kind)
{
    QImage picture(1600, 1200, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 7 + y * 3) % 256, (x * y) % 256, (x ^ y) % 256));
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    // Requiring the end marker in last place makes sure that the variants below really add bytes
    // after it or cut it.
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "JPEG", 92)
        || !jpeg.endsWith("\xff\xd9"))
        return {};
    if (kind == QLatin1String("trailing")) {
        // As a phone appends a video or a depth map after the photo.
        QByteArray appended(300 * 1024, '\0');
        // Values run 0, 131, 11 and so on, staying within 0 to 250. No byte is ff, so the appended
        // data cannot contain a JPEG marker.
        for (qsizetype i = 0; i < appended.size(); ++i)
            appended[i] = char(i * 131 % 251);
        jpeg += appended;
    } else if (kind == QLatin1String("padding")) {
        jpeg += QByteArray(4096, '\0');
    } else if (kind == QLatin1String("first 20 KB")) {
        // Relies on the encoded picture being larger than 20480 bytes, which its busy pattern is
        // there to ensure; truncate() leaves shorter data alone.
        jpeg.truncate(20 * 1024);
    } else if (kind == QLatin1String("last byte missing")) {
        // Leaves the ff of the end marker without its d9.
        jpeg.chop(1);
    } else if (kind != QLatin1String("whole")) {
        return {};
    }
    return jpeg;
}

// Call it from a test's data function. The `kind` values must match the strings that
// detailedJpeg() compares, since an unknown one yields empty data; `cut` is true where the end
// marker is incomplete.
void addJpegEndRows()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("cut");
    QTest::newRow("whole") << "whole" << false;
    QTest::newRow("bytes after the end marker") << "trailing" << false;
    QTest::newRow("zeros after the end marker") << "padding" << false;
    QTest::newRow("first 20 KB") << "first 20 KB" << true;
    QTest::newRow("end marker half there") << "last byte missing" << true;
}

// Green with a red top left quarter, so the corner where red ends up reveals a rotation or a
// mirroring. The format follows from the path's suffix.
bool saveQuarteredPhoto(const QString &path)
{
    QImage photo(1600, 1200, QImage::Format_RGB32);
    photo.fill(qRgb(40, 200, 60));
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            photo.setPixel(x, y, qRgb(220, 30, 30));
    return photo.save(path, nullptr, 90);
}

// The type must have four characters. The length field covers the data alone, so 13 data bytes
// give a chunk of 25: length, type, data and checksum.
QByteArray pngChunk(const char *type, const QByteArray &data)
{
    // CRC-32 of the type and the data, as PNG defines it.
    const QByteArray covered = QByteArray(type, 4) + data;
    quint32 crc = 0xffffffff;
    for (char octet : covered) {
        crc ^= quint8(octet);
        // Works from the lowest bit up: 0 - (crc & 1) is all ones when that bit is set and zero
        // otherwise, which applies the polynomial without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
    }
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), chunk.data());
    chunk += covered;
    QByteArray tail(4, '\0');
    qToBigEndian<quint32>(~crc, tail.data());
    return chunk + tail;
}

// An EXIF block as a camera writes it: a little-endian TIFF header, the first directory pointing
// to the EXIF directory, and in that the DateTimeOriginal `date` ("yyyy:MM:dd HH:mm:ss").
QByteArray exifBlock(const QByteArray &date)
{
    QByteArray tiff("II*\0", 4);
    const auto u16
        = [&tiff](quint16 value) { tiff.append(char(value & 0xff)).append(char(value >> 8)); };
    const auto u32 = [&u16](quint32 value) {
        u16(quint16(value & 0xffff));
        u16(quint16(value >> 16));
    };
    // Offsets count from the start of the TIFF header: 8 bytes of header, then a directory of 2
    // for the count, 12 for its entry and 4 for the next offset. That gives 26 here and 44 for the
    // text; adding an entry below means changing these sums.
    const quint32 exifDirectory = 8 + 2 + 12 + 4;
    const quint32 text = exifDirectory + 2 + 12 + 4;
    u32(8);
    u16(1); // the first directory: one entry, the EXIF directory's offset
    u16(0x8769);
    u16(4);
    u32(1);
    u32(exifDirectory);
    u32(0);
    u16(1); // the EXIF directory: DateTimeOriginal, ASCII with its terminating zero
    u16(0x9003);
    u16(2);
    u32(quint32(date.size() + 1));
    // An ASCII value longer than four bytes is stored elsewhere and referred to by offset. A
    // 19-character date counts 20 with its zero and ends the block at 64.
    u32(text);
    u32(0);
    return tiff + date + '\0';
}

// Puts an APP1 segment with that EXIF block after the JPEG's first segment (its JFIF header).
bool addExif(const QString &path, const QByteArray &date)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray jpeg = file.readAll();
    // A file changed by setExifOrientation() has its EXIF segment first and is refused here, so
    // call this function before that one when both are needed.
    if (!jpeg.startsWith("\xff\xd8\xff\xe0") || jpeg.size() < 6)
        return false;
    // Start marker and segment marker take 4 bytes, and the stored length includes its own two: a
    // length of 16 puts the insertion at 20. The unsigned casts keep bytes above 7f from turning
    // negative.
    const int afterJfif = 4 + ((uchar(jpeg.at(4)) << 8) | uchar(jpeg.at(5)));
    const QByteArray payload = QByteArray("Exif\0\0", 6) + exifBlock(date);
    const int length = int(payload.size()) + 2;
    QByteArray segment("\xff\xe1");
    segment.append(char(length >> 8)).append(char(length & 0xff)).append(payload);
    jpeg.insert(afterJfif, segment);
    // The content has grown, so writing from the start covers the old bytes and no truncation is
    // needed.
    return file.seek(0) && file.write(jpeg) == jpeg.size();
}
