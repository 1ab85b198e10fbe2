#include "photodate.h"

#include "imageloader.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <optional>

namespace {

// EXIF sits near the start of a file; a camera's APP1 segment is at most 64 KiB.
constexpr qint64 headerBytes = 256 * 1024;

constexpr quint16 exifDirectoryTag = 0x8769;
constexpr quint16 dateTimeOriginalTag = 0x9003;
constexpr quint16 asciiType = 2;
constexpr quint16 longType = 4;

bool isTiff(const QByteArray &data)
{
    return data.startsWith(QByteArray("II*\0", 4)) || data.startsWith(QByteArray("MM\0*", 4));
}

// Reads a TIFF structure of either byte order, every offset checked against its end.
class TiffReader
{
public:
    explicit TiffReader(const QByteArray &tiff)
        : data(tiff)
    { }

    bool valid() const { return data.size() >= 8 && (isTiff(data)); }
    bool bigEndian() const { return data.at(0) == 'M'; }

    std::optional<quint32> u32(qint64 at) const
    {
        if (at < 0 || at + 4 > data.size())
            return std::nullopt;
        const uchar *p = reinterpret_cast<const uchar *>(data.constData() + at);
        return bigEndian() ? qFromBigEndian<quint32>(p) : qFromLittleEndian<quint32>(p);
    }
    std::optional<quint16> u16(qint64 at) const
    {
        if (at < 0 || at + 2 > data.size())
            return std::nullopt;
        const uchar *p = reinterpret_cast<const uchar *>(data.constData() + at);
        return bigEndian() ? qFromBigEndian<quint16>(p) : qFromLittleEndian<quint16>(p);
    }

    // The offset of the directory entry with `tag` in the directory at `directory`.
    std::optional<qint64> entry(qint64 directory, quint16 tag) const
    {
        const std::optional<quint16> count = u16(directory);
        if (!count)
            return std::nullopt;
        for (int i = 0; i < *count; ++i) {
            const qint64 at = directory + 2 + 12 * qint64(i);
            const std::optional<quint16> entryTag = u16(at);
            if (!entryTag)
                return std::nullopt;
            if (*entryTag == tag)
                return at;
        }
        return std::nullopt;
    }

    QByteArray bytes(qint64 at, qint64 size) const
    {
        if (at < 0 || size < 0 || at + size > data.size())
            return {};
        return data.mid(at, size);
    }

private:
    const QByteArray &data;
};

// The wall clock's reading as a QDateTime that no time zone moves: held as UTC, so that a time
// the local zone skips (a daylight-saving gap) stays valid and two readings compare as they read.
QDateTime wallClock(const QDate &date, const QTime &time)
{
    return QDateTime(date, time, Qt::UTC);
}

QDateTime parseExifDate(QByteArray text)
{
    text = text.left(19);
    // "2024:07:14 09:30:05"; cameras without a clock write blanks or zeros.
    const QString reading = QString::fromLatin1(text);
    const QDate date = QDate::fromString(reading.left(10), QStringLiteral("yyyy:MM:dd"));
    const QTime time = QTime::fromString(reading.mid(11), QStringLiteral("HH:mm:ss"));
    if (reading.size() != 19 || reading.at(10) != u' ' || !date.isValid() || !time.isValid()
        || date.year() <= 1900)
        return {};
    return wallClock(date, time);
}

// The EXIF block of a JPEG: the APP1 segment that starts with "Exif\0\0".
QByteArray jpegExif(const QByteArray &jpeg)
{
    qint64 at = 2;
    while (at + 4 <= jpeg.size() && uchar(jpeg.at(at)) == 0xff) {
        const uchar marker = uchar(jpeg.at(at + 1));
        // Start of scan: the image data follows, and no more metadata.
        if (marker == 0xda)
            break;
        const int length = (uchar(jpeg.at(at + 2)) << 8) | uchar(jpeg.at(at + 3));
        if (length < 2)
            break;
        if (marker == 0xe1 && jpeg.mid(at + 4, 6) == QByteArray("Exif\0\0", 6))
            return jpeg.mid(at + 10, length - 8);
        at += 2 + length;
    }
    return {};
}

} // namespace

QDateTime exifDateTaken(const QByteArray &tiff)
{
    const TiffReader reader(tiff);
    if (!reader.valid())
        return {};
    const std::optional<quint32> firstDirectory = reader.u32(4);
    if (!firstDirectory)
        return {};
    const std::optional<qint64> pointer = reader.entry(*firstDirectory, exifDirectoryTag);
    if (!pointer || reader.u16(*pointer + 2) != longType)
        return {};
    const std::optional<quint32> exifDirectory = reader.u32(*pointer + 8);
    if (!exifDirectory)
        return {};
    const std::optional<qint64> date = reader.entry(*exifDirectory, dateTimeOriginalTag);
    if (!date || reader.u16(*date + 2) != asciiType)
        return {};
    const std::optional<quint32> count = reader.u32(*date + 4);
    if (!count || *count < 19)
        return {};
    const std::optional<quint32> offset = reader.u32(*date + 8);
    if (!offset)
        return {};
    return parseExifDate(reader.bytes(*offset, 19));
}

QDateTime cameraDateTaken(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(headerBytes);
    if (head.startsWith("\xff\xd8"))
        return exifDateTaken(jpegExif(head));
    if (isTiff(head))
        return exifDateTaken(head);
    if (head.mid(4, 4) == "ftyp")
        return exifDateTaken(heifExif(path));
    return {};
}

QDateTime photoDateTaken(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || !QFile(path).open(QIODevice::ReadOnly))
        return {};
    if (const QDateTime taken = cameraDateTaken(path); taken.isValid())
        return taken;
    // As the camera's clock would have read it, here.
    const QDateTime modified = info.lastModified().toLocalTime();
    return wallClock(modified.date(), modified.time());
}
