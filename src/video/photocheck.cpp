#include "photocheck.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMetaObject>
#include <QThread>
#include <QThreadPool>
#include <QtEndian>

#include <cstring>
#include <vector>

namespace {

const QByteArray jpegEnd("\xff\xd9", 2);
// The IEND chunk that closes every PNG: no data, and the CRC of its type.
const QByteArray pngEnd("\0\0\0\0IEND\xae\x42\x60\x82", 12);

// A check is mostly waiting for the disk (a stat, an open, a few small reads), so more threads
// than cores keep it busy; a photo's header is never decoded twice at once anyway.
constexpr int threadsPerCore = 2;

// Reads a file byte by byte through a buffer of its own, and skips ahead by seeking.
class ByteReader
{
public:
    explicit ByteReader(QIODevice &from)
        : device(from)
    { }

    // The next byte, or -1 at the end of the file.
    int next()
    {
        if (at == buffer.size() && !refill())
            return -1;
        return quint8(buffer.at(at++));
    }
    // Moves past the next 0xFF byte; false when there is none.
    bool passFf()
    {
        for (;;) {
            if (at == buffer.size() && !refill())
                return false;
            const auto *found = static_cast<const char *>(
                std::memchr(buffer.constData() + at, 0xff, size_t(buffer.size() - at)));
            if (found) {
                at = found - buffer.constData() + 1;
                return true;
            }
            at = buffer.size();
        }
    }
    bool skip(qint64 count)
    {
        const qint64 buffered = qMin<qint64>(count, buffer.size() - at);
        at += buffered;
        count -= buffered;
        return count == 0
            || (device.pos() + count <= device.size() && device.seek(device.pos() + count));
    }

private:
    bool refill()
    {
        buffer = device.read(64 * 1024);
        at = 0;
        return !buffer.isEmpty();
    }

    QIODevice &device;
    QByteArray buffer;
    qsizetype at = 0;
};

// Whether a JPEG's end marker comes before the end of its file, found as a decoder finds it:
// each segment skipped by its length, each scan's coded data searched for the marker after it
// (a 0xFF there is followed by a zero, or starts a restart marker). Nothing is decoded, so this
// costs a read of the file where a decode at an eighth of its size costs some 50 ms of a core
// for 12 megapixels: phones often append data after the end marker. False also for what it does
// not understand, which a decode then decides.
bool reachesJpegEnd(QIODevice &file)
{
    if (!file.seek(0))
        return false;
    ByteReader bytes(file);
    if (bytes.next() != 0xff || bytes.next() != 0xd8)
        return false;
    int marker = -1;
    for (;;) {
        if (marker < 0) {
            if (bytes.next() != 0xff)
                return false;
            do
                marker = bytes.next();
            while (marker == 0xff);
        }
        if (marker == 0xd9)
            return true;
        if (marker < 0 || marker == 0x00 || marker == 0xd8)
            return false;
        const bool scan = marker == 0xda;
        marker = -1;
        const int high = bytes.next();
        const int low = bytes.next();
        if (low < 0 || (high << 8 | low) < 2 || !bytes.skip((high << 8 | low) - 2))
            return false;
        if (!scan)
            continue;
        // The coded data, up to the marker that ends it.
        while (marker < 0 && bytes.passFf()) {
            int after = bytes.next();
            while (after == 0xff)
                after = bytes.next();
            if (after < 0)
                return false;
            if (after != 0x00 && (after < 0xd0 || after > 0xd7))
                marker = after;
        }
        if (marker < 0)
            return false;
    }
}

// Whether a PNG's chunks, followed by their lengths from the start, lead to its IEND chunk
// within the file: a file cut short ends inside one. Its pictures are not decoded, so a damaged
// file never reaches the decoder's error path here.
// A stop ends the walk as if the end were found: the check's answer is not used then.
bool reachesPngEnd(QFile &file, const std::function<bool()> &stopRequested)
{
    constexpr qint64 signatureBytes = 8;
    if (!file.seek(signatureBytes))
        return false;
    const qint64 size = file.size();
    qint64 at = signatureBytes;
    while (at + 12 <= size) {
        if (stopRequested && stopRequested())
            return true;
        const QByteArray head = file.read(8);
        if (head.size() != 8)
            return false;
        const qint64 length = qFromBigEndian<quint32>(head.constData());
        if (head.mid(4, 4) == "IEND")
            return true;
        // The data and its CRC.
        at += 8 + length + 4;
        if (at > size || !file.seek(at))
            return false;
    }
    return false;
}

// The last bytes of an open file, or nothing when they cannot be read.
QByteArray tail(QFile &file, int length)
{
    if (file.size() < length || !file.seek(file.size() - length))
        return {};
    return file.read(length);
}

} // namespace

QString photoProblem(
    const QString &path, const DecodeLimit &limit, const std::function<bool()> &stopRequested)
{
    const QFileInfo info(path);
    if (!info.exists())
        return PhotoCheck::tr("no longer there");
    if (info.isDir())
        return PhotoCheck::tr("a folder");
    // Opening a FIFO would wait for a writer, and a device may never end.
    if (!info.isFile())
        return PhotoCheck::tr("not a regular file");
    QFile file(path);
    char first = 0;
    if (!file.open(QIODevice::ReadOnly))
        return PhotoCheck::tr("cannot be read");
    const qint64 read = file.read(&first, 1);
    if (read < 0)
        return PhotoCheck::tr("cannot be read");
    if (read == 0)
        return PhotoCheck::tr("empty");

    if (decodeCost(path, limit) == 0) {
        // No header that decodes within the limit, as the build would find.
        if (imageProblem(path, limit.budget) == ImageProblem::TooLarge)
            return PhotoCheck::tr("too large");
        return imageFormat(path).isEmpty() ? PhotoCheck::tr("not an image")
                                           : PhotoCheck::tr("damaged");
    }
    // A header says nothing of the end of the picture. A file that ends as its format does is
    // taken as whole; one that does not may still be whole, with data after its end (a phone's
    // appended extras): a JPEG's markers are followed to its end, and only a file whose end is
    // not found that way is decoded, a JPEG at an eighth of its size.
    const QByteArray format = imageFormat(path);
    if (format == "jpeg" && tail(file, int(jpegEnd.size())) != jpegEnd) {
        if (!reachesJpegEnd(file) && imageProblem(path, limit.budget) == ImageProblem::CutShort)
            return PhotoCheck::tr("damaged (cut short)");
    } else if (format == "png" && tail(file, int(pngEnd.size())) != pngEnd) {
        // Qt's PNG reader gives no image at all for a file cut short.
        if (!reachesPngEnd(file, stopRequested))
            return PhotoCheck::tr("damaged");
    }
    return {};
}

QList<ProblemImage> checkPhotos(
    const QStringList &paths, const DecodeLimit &limit, const std::function<bool()> &stopRequested)
{
    std::vector<QString> reasons(size_t(paths.size()));
    std::atomic_int next { 0 };
    const auto stopping = [&stopRequested] { return stopRequested && stopRequested(); };
    const auto checkNext = [&] {
        for (int i = next++; i < paths.size() && !stopping(); i = next++)
            reasons[size_t(i)] = photoProblem(paths.at(i), limit, stopRequested);
    };
    {
        // A pool of its own, whose threads end with it: the global pool's are the thumbnails'.
        QThreadPool pool;
        pool.setMaxThreadCount(
            int(qMin<qsizetype>(QThread::idealThreadCount() * threadsPerCore, paths.size())));
        for (int t = 0; t < pool.maxThreadCount(); ++t)
            pool.start(checkNext);
        pool.waitForDone();
    }
    QList<ProblemImage> problems;
    for (int i = 0; i < paths.size(); ++i) {
        if (!reasons[size_t(i)].isEmpty())
            problems.append({ i, paths.at(i), reasons[size_t(i)] });
    }
    return problems;
}

PhotoCheck::PhotoCheck(QObject *parent)
    : QObject(parent)
{ }

PhotoCheck::~PhotoCheck()
{
    cancel();
}

void PhotoCheck::start(const QStringList &paths, const DecodeLimit &limit)
{
    cancel();
    cancelled = std::make_shared<std::atomic_bool>(false);
    thread.reset(QThread::create([this, paths, limit, flag = cancelled] {
        const QList<ProblemImage> problems
            = checkPhotos(paths, limit, [&flag] { return flag->load(); });
        // Handed to this object's thread; dropped there if the check was cancelled meanwhile,
        // and by Qt if this object has gone.
        QMetaObject::invokeMethod(
            this,
            [this, problems, flag] {
                if (flag->load())
                    return;
                thread->wait();
                thread.reset();
                emit finished(problems);
            },
            Qt::QueuedConnection);
    }));
    thread->start();
}

void PhotoCheck::cancel()
{
    if (!thread)
        return;
    cancelled->store(true);
    thread->wait();
    thread.reset();
}
