#include "imageloader.h"

#include "stoppablefile.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageIOHandler>
#include <QImageReader>
#include <QRgba64>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include <libheif/heif.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>

namespace {

// Enough for a 200-megapixel photo decoded to 32 bits per pixel.
constexpr int allocationLimitMegabytes = 1024;

const QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);

// Qt 6.4 decodes a 16-bit RGB PNG with a transparent colour key (a tRNS chunk) into a garbled
// image whose rows end in uninitialised memory. Without that chunk it decodes such a file
// correctly, so the chunk is taken out here and the key applied afterwards. Returns false, and
// leaves `png` empty, for every other file.
bool readColourKeyedPng(const QString &path, QByteArray *png, QRgba64 *key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The signature, then the IHDR chunk: length, type, width, height, depth, colour type.
    const QByteArray header = file.read(8 + 8 + 10);
    if (header.size() < 26 || !header.startsWith(pngSignature)
        || header.mid(12, 4) != QByteArrayLiteral("IHDR") || quint8(header.at(24)) != 16
        || quint8(header.at(25)) != 2)
        return false;

    QByteArray data = header + file.readAll();
    qsizetype at = pngSignature.size();
    while (at + 12 <= data.size()) {
        const quint32 length = qFromBigEndian<quint32>(data.constData() + at);
        const QByteArray type = data.mid(at + 4, 4);
        if (type == QByteArrayLiteral("IDAT") || length > quint32(data.size() - at - 12))
            return false; // a tRNS chunk comes before the image data
        if (type == QByteArrayLiteral("tRNS")) {
            if (length != 6)
                return false;
            const char *value = data.constData() + at + 8;
            *key = qRgba64(qFromBigEndian<quint16>(value), qFromBigEndian<quint16>(value + 2),
                qFromBigEndian<quint16>(value + 4), 0xffff);
            data.remove(at, 12 + length);
            *png = data;
            return true;
        }
        at += 12 + length;
    }
    return false;
}

// Makes every pixel of the key colour fully transparent.
QImage applyColourKey(const QImage &image, QRgba64 key)
{
    QImage keyed = image.convertToFormat(QImage::Format_RGBA64);
    for (int y = 0; y < keyed.height(); ++y) {
        auto *pixel = reinterpret_cast<QRgba64 *>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x, ++pixel) {
            if (pixel->red() == key.red() && pixel->green() == key.green()
                && pixel->blue() == key.blue())
                pixel->setAlpha(0);
        }
    }
    return keyed;
}

// The brands of the ftyp box that name a still image, or a sequence, coded in HEVC or AV1.
bool isHeifBrand(const QByteArray &brand)
{
    static const QByteArray brands[] = { "heic", "heix", "heim", "heis", "hevc", "hevx", "hevm",
        "hevs", "mif1", "msf1", "avif", "avis" };
    return std::find(std::begin(brands), std::end(brands), brand) != std::end(brands);
}

// Whether the file begins with the ftyp box of a HEIF or AVIF file, whatever its name: phones
// and converters do not always give such files their own suffix.
bool isHeif(QFile &file)
{
    const QByteArray box = file.peek(64);
    if (box.size() < 16 || box.mid(4, 4) != QByteArrayLiteral("ftyp"))
        return false;
    const qsizetype length = qMin<qsizetype>(qFromBigEndian<quint32>(box.constData()), box.size());
    if (isHeifBrand(box.mid(8, 4)))
        return true;
    for (qsizetype at = 16; at + 4 <= length; at += 4) {
        if (isHeifBrand(box.mid(at, 4)))
            return true;
    }
    return false;
}

// What libheif reads a HEIF file through: the file, which is a plain one whose reads never fail
// because of a stop, and the stop that a decode honours.
struct HeifSource
{
    QFile &file;
    std::function<bool()> stopRequested;
};

// libheif reads the file through Qt, so that a path in any script opens on Windows as well
// (libheif's own file reader takes a narrow path), and only the parts libheif needs are read.
// Refusing reads is no way to bound a decode: libheif 1.15 asserts that an item's data within
// the file reads, and aborts the program otherwise. It has no way to cancel a decode either (its
// progress callbacks return nothing), but it asks whether the file reaches far enough before it
// reads an item's data, as it does for a file still being downloaded, and a file that ends short
// is an error it returns. So a stop is told as the end of the file: a grid gives up at its next
// tile, and a single image before its data is read.
const heif_reader *qfileReader()
{
    static const heif_reader reader = {
        1,
        [](void *source) -> int64_t { return static_cast<HeifSource *>(source)->file.pos(); },
        [](void *data, size_t size, void *source) -> int {
            return static_cast<HeifSource *>(source)->file.read(
                       static_cast<char *>(data), qint64(size))
                    == qint64(size)
                ? 0
                : 1;
        },
        [](int64_t position, void *source) -> int {
            return static_cast<HeifSource *>(source)->file.seek(position) ? 0 : 1;
        },
        [](int64_t size, void *source) {
            const auto *heif = static_cast<HeifSource *>(source);
            if (heif->stopRequested && heif->stopRequested())
                return heif_reader_grow_status_size_beyond_eof;
            return size > heif->file.size() ? heif_reader_grow_status_size_beyond_eof
                                            : heif_reader_grow_status_size_reached;
        },
    };
    return &reader;
}

struct HeifContextDeleter
{
    void operator()(heif_context *context) const { heif_context_free(context); }
};
struct HeifHandleDeleter
{
    void operator()(heif_image_handle *handle) const { heif_image_handle_release(handle); }
};
using HeifContext = std::unique_ptr<heif_context, HeifContextDeleter>;
using HeifHandle = std::unique_ptr<heif_image_handle, HeifHandleDeleter>;

// An open HEIF file's context, which reads the file as long as it lives.
struct HeifFile
{
    explicit HeifFile(QFile &file, std::function<bool()> stopRequested = {})
        : source { file, std::move(stopRequested) }
    { }

    HeifSource source;
    HeifContext context;
};

// The primary image of an open HEIF file: the one a phone shows, when the file holds several
// (a burst, a depth map, a thumbnail). Null when the file does not parse.
HeifHandle primaryHeifImage(HeifFile &heif)
{
    heif.context.reset(heif_context_alloc());
    if (!heif.context
        || heif_context_read_from_reader(heif.context.get(), qfileReader(), &heif.source, nullptr)
                .code
            != heif_error_Ok)
        return {};
    heif_image_handle *handle = nullptr;
    if (heif_context_get_primary_image_handle(heif.context.get(), &handle).code != heif_error_Ok)
        return {};
    return HeifHandle(handle);
}

QSize heifSize(const heif_image_handle *handle)
{
    return QSize(heif_image_handle_get_width(handle), heif_image_handle_get_height(handle));
}

// libheif holds a picture about twice at its peak, by its code rather than measured: its decoded
// planes (a grid's as three full 8-bit planes) and the RGBA image it converts them to.
qint64 heifDecodeBytes(const QSize &size)
{
    return qint64(size.width()) * size.height() * 8;
}

// The thumbnail stored beside a HEIF image, when there is one of its shape (turned as the photo
// is) that decodes within the budget and is at least `least` (any size for an empty `least`).
HeifHandle storedHeifThumbnail(const heif_image_handle *handle, const QSize &least, qint64 budget)
{
    heif_item_id id = 0;
    if (heif_image_handle_get_list_of_thumbnail_IDs(handle, &id, 1) != 1)
        return {};
    heif_image_handle *thumbnailHandle = nullptr;
    if (heif_image_handle_get_thumbnail(handle, id, &thumbnailHandle).code != heif_error_Ok)
        return {};
    HeifHandle thumbnail(thumbnailHandle);
    const QSize shown = heifSize(handle);
    const QSize size = heifSize(thumbnail.get());
    const bool sameShape = (size.width() >= size.height()) == (shown.width() >= shown.height());
    if (!sameShape || size.isEmpty() || heifDecodeBytes(size) > budget
        || size.width() < least.width() || size.height() < least.height())
        return {};
    return thumbnail;
}

// What a frame of `shown` needs of it: its size once fitted into the limit's box.
QSize coveredSize(const QSize &shown, const DecodeLimit &limit)
{
    return shown.scaled(limit.box, limit.mode);
}

// The image of a HEIF file that loadImage decodes within the limit: the primary one, or the
// thumbnail stored beside it that still covers the box. Null, with `tooLarge` set, when neither
// fits.
HeifHandle heifImageWithin(HeifFile &heif, const DecodeLimit &limit, bool *tooLarge)
{
    *tooLarge = false;
    HeifHandle handle = primaryHeifImage(heif);
    if (!handle || heifDecodeBytes(heifSize(handle.get())) <= limit.budget)
        return handle;
    if (limit.box.isValid()) {
        const QSize covered = coveredSize(heifSize(handle.get()), limit);
        if (HeifHandle thumbnail = storedHeifThumbnail(handle.get(), covered, limit.budget))
            return thumbnail;
    }
    *tooLarge = true;
    return {};
}

// Decodes one image of a HEIF file to 8 bits a channel, upright: libheif applies the rotation
// and mirroring that the file holds (its irot and imir boxes) and its crop. The EXIF
// orientation that a phone may also write describes the same turn, and is left alone.
QImage decodeHeifImage(const heif_image_handle *handle)
{
    const bool alpha = heif_image_handle_has_alpha_channel(handle);
    std::unique_ptr<heif_decoding_options, void (*)(heif_decoding_options *)> options(
        heif_decoding_options_alloc(), heif_decoding_options_free);
    if (!options)
        return {};
    // A 10- or 12-bit photo comes as 8 bits, as the video's frames are; that also keeps a
    // decoded photo at the 4 bytes a pixel that decodedBytes tells the memory budget.
    options->convert_hdr_to_8bit = 1;
    // A damaged file is an error rather than a picture with grey or garbled areas.
    options->strict_decoding = 1;
    heif_image *decoded = nullptr;
    // Always four channels: an opaque image gets an alpha of 255, which is RGBX8888's layout.
    if (heif_decode_image(
            handle, &decoded, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, options.get())
            .code
        != heif_error_Ok)
        return {};
    int stride = 0;
    uchar *pixels = heif_image_get_plane(decoded, heif_channel_interleaved, &stride);
    const int width = heif_image_get_width(decoded, heif_channel_interleaved);
    const int height = heif_image_get_height(decoded, heif_channel_interleaved);
    if (!pixels || width <= 0 || height <= 0 || stride % 4 != 0) {
        heif_image_release(decoded);
        return {};
    }
    // The image keeps libheif's buffer, and releases it with its last copy, instead of
    // copying a whole photo once more. Straight (not premultiplied) alpha, as a PNG has.
    return QImage(
        pixels, width, height, stride, alpha ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888,
        [](void *image) { heif_image_release(static_cast<heif_image *>(image)); }, decoded);
}

// Once libheif has read what it decodes, it decodes and converts it to the end, whatever the
// stop (for a grid: its last tiles, then the whole picture to RGBA, a third of its time): the
// stop is asked before and after, and what was decoded meanwhile is dropped.
QImage loadHeif(QFile &file, const std::function<bool()> &stopRequested, const DecodeLimit &limit,
    ImageProblem *problem)
{
    const auto stopping = [&stopRequested] { return stopRequested && stopRequested(); };
    if (stopping())
        return {};
    HeifFile heif(file, stopRequested);
    bool tooLarge = false;
    const HeifHandle handle = heifImageWithin(heif, limit, &tooLarge);
    if (tooLarge)
        *problem = ImageProblem::TooLarge;
    if (!handle || stopping())
        return {};
    const QImage image = decodeHeifImage(handle.get());
    return stopping() ? QImage() : image;
}

// The file's own thumbnail, when it has one of at least `least` (phones store one of 320 ×
// 240 or so beside the photo), scaled into `box`; otherwise the photo, scaled. A photo too large
// for the budget shows its stored thumbnail of whatever size, or nothing.
QImage loadHeifThumbnail(QFile &file, const QSize &box, const QSize &least, qint64 budget)
{
    HeifFile heif(file);
    const HeifHandle handle = primaryHeifImage(heif);
    if (!handle)
        return {};
    const bool whole = heifDecodeBytes(heifSize(handle.get())) <= budget;
    QImage image;
    if (const HeifHandle thumbnail
        = storedHeifThumbnail(handle.get(), whole ? least : QSize(), budget))
        image = decodeHeifImage(thumbnail.get());
    if (image.isNull() && whole)
        image = decodeHeifImage(handle.get());
    return image.isNull() ? image
                          : image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Whether Qt's PNG reader decodes the file at a reduced size row by row, holding only the
// reduced image: it does so for 8-bit RGB and RGBA that is not interlaced, and decodes every
// other kind whole before scaling it.
bool isRowScalablePng(QIODevice &device)
{
    // The signature, then the IHDR chunk: length, type, width, height, depth, colour type,
    // compression, filter, interlace. The reader has read on from there.
    const qint64 at = device.pos();
    if (!device.seek(0))
        return false;
    const QByteArray header = device.read(8 + 8 + 13);
    device.seek(at);
    return header.size() == 29 && header.startsWith(pngSignature)
        && header.mid(12, 4) == QByteArrayLiteral("IHDR") && quint8(header.at(24)) == 8
        && (quint8(header.at(25)) == 2 || quint8(header.at(25)) == 6) && header.at(28) == 0;
}

// How Qt's reader decodes a file within a limit.
struct QtDecodePlan
{
    QSize scaledSize; // as stored; invalid for the whole image
    qint64 bytes = 0; // held at the peak; 0 when the header does not tell
    bool tooLarge = false;
};

// The reader is set on the file, which is open.
QtDecodePlan planQtDecode(QImageReader &reader, const DecodeLimit &limit)
{
    QtDecodePlan plan;
    const QSize stored = reader.size();
    if (!stored.isValid() || stored.isEmpty())
        return plan;
    // At least 32 bits a pixel: that is what smaller depths are converted to.
    const int depth = QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel();
    plan.bytes = qint64(stored.width()) * stored.height() * qMax(4, depth / 8);
    if (plan.bytes <= limit.budget)
        return plan;
    plan.bytes = 0;
    const bool jpeg = reader.format() == "jpeg";
    if (!jpeg && !(reader.format() == "png" && isRowScalablePng(*reader.device()))) {
        plan.tooLarge = true;
        return plan;
    }
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    const QSize shown = turned ? stored.transposed() : stored;
    // Two reduced copies at 32 bits: the decoded one and Qt's own scaled copy of it.
    const double fits
        = std::sqrt(double(limit.budget) / (double(shown.width()) * shown.height() * 8));
    QSize reduced(int(shown.width() * fits), int(shown.height() * fits));
    if (limit.box.isValid()) {
        const QSize covering
            = shown.scaled(coveredSize(shown, limit), Qt::KeepAspectRatioByExpanding);
        if (covering.width() <= reduced.width() && covering.height() <= reduced.height())
            reduced = covering;
    }
    if (jpeg) {
        // libjpeg decodes at a whole number of eighths: the fewest that still cover the size
        // wanted, asked for rounded down so that Qt does not take the next larger eighth.
        const int fitting = int(8 * fits);
        const auto eighths = [](int part, int whole) { return (8 * part + whole - 1) / whole; };
        const int wanted = qMax(
            eighths(reduced.width(), shown.width()), eighths(reduced.height(), shown.height()));
        const int chosen = qMin(qMax(1, wanted), fitting);
        if (chosen < 1) {
            plan.tooLarge = true;
            return plan;
        }
        reduced = QSize(shown.width() * chosen / 8, shown.height() * chosen / 8);
        plan.bytes
            = qint64(shown.width() * chosen + 7) / 8 * ((shown.height() * chosen + 7) / 8) * 4 * 2;
    } else {
        plan.bytes = qint64(reduced.width()) * reduced.height() * 4 * 2;
    }
    if (reduced.isEmpty()) {
        plan.tooLarge = true;
        plan.bytes = 0;
        return plan;
    }
    plan.scaledSize = turned ? reduced.transposed() : reduced;
    return plan;
}

// libjpeg ends at the end marker (FF D9), and Qt then puts the file back to the byte after the
// last it used; for a file that ends first, Qt hands libjpeg a made-up marker instead, at the
// file's end. Whatever follows a real marker (padding, a phone's appended data) is not read.
bool endsBeforeMarker(QIODevice &device)
{
    const qint64 end = device.pos();
    if (end < 2 || !device.seek(end - 2))
        return true;
    return device.read(2) != QByteArrayLiteral("\xff\xd9");
}

} // namespace

QStringList imageFileSuffixes()
{
    return { QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
        QStringLiteral("bmp"), QStringLiteral("gif"), QStringLiteral("tif"), QStringLiteral("tiff"),
        QStringLiteral("webp"), QStringLiteral("heic"), QStringLiteral("heif"),
        QStringLiteral("avif") };
}

bool isRegularFile(const QString &path)
{
    return QFileInfo(path).isFile();
}

QImage loadImage(const QString &path)
{
    return loadImage(path, {});
}

QImage loadImage(const QString &path, const std::function<bool()> &stopRequested)
{
    return loadImage(path, stopRequested, DecodeLimit());
}

QImage loadImage(const QString &path, const std::function<bool()> &stopRequested,
    const DecodeLimit &limit, ImageProblem *problem)
{
    ImageProblem ignored = ImageProblem::None;
    if (!problem)
        problem = &ignored;
    *problem = ImageProblem::None;
    if (!isRegularFile(path))
        return {};
    {
        // libheif must find every read it makes succeed, stop or not (see qfileReader).
        QFile heifFile(path);
        if (!heifFile.open(QIODevice::ReadOnly))
            return {};
        if (isHeif(heifFile))
            return loadHeif(heifFile, stopRequested, limit, problem);
    }
    // A QFile still tells the reader the file's name, whose suffix it uses as QImageReader's own
    // file does.
    StoppableFile file(path, stopRequested);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QtDecodePlan plan;
    {
        QImageReader header(&file);
        header.setAutoTransform(true);
        plan = planQtDecode(header, limit);
    }
    if (plan.tooLarge) {
        *problem = ImageProblem::TooLarge;
        return {};
    }
    if (!file.seek(0))
        return {};
    QByteArray keyedPng;
    QRgba64 key = QRgba64::fromRgba64(0);
    QBuffer keyedPngBuffer(&keyedPng);
    QImageReader reader;
    if (readColourKeyedPng(path, &keyedPng, &key)) {
        keyedPngBuffer.open(QIODevice::ReadOnly);
        reader.setDevice(&keyedPngBuffer);
        reader.setFormat("png");
    } else {
        reader.setDevice(&file);
    }
    reader.setAutoTransform(true);
    if (plan.scaledSize.isValid())
        reader.setScaledSize(plan.scaledSize);
    // Asked before the read, which leaves the file where the format can no longer be told.
    const bool jpeg = reader.format() == "jpeg";
    QImage image = reader.read();
    if (!image.isNull() && jpeg && endsBeforeMarker(file)) {
        *problem = ImageProblem::CutShort;
        return {};
    }
    if (!keyedPng.isEmpty() && !image.isNull())
        image = applyColourKey(image, key);
    // Qt 6.4 shrinks a 1-bit image (a two-colour PNG, a fax-style TIFF) with smooth scaling into
    // black and white, whatever its two colours are; at 32 bits it scales like any photo.
    if (image.depth() == 1)
        image = image.convertToFormat(
            image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    return image;
}

qint64 decodedBytes(const QString &path)
{
    if (!isRegularFile(path))
        return 0;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && isHeif(file)) {
        HeifFile heif(file);
        const HeifHandle handle = primaryHeifImage(heif);
        if (!handle)
            return 0;
        return qint64(heif_image_handle_get_width(handle.get()))
            * heif_image_handle_get_height(handle.get()) * 4;
    }
    file.close();
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid())
        return 0;
    // At least 32 bits a pixel: that is what smaller depths are converted to.
    const int depth = QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel();
    return qint64(size.width()) * size.height() * qMax(4, depth / 8);
}

qint64 decodeCost(const QString &path, const DecodeLimit &limit)
{
    QFile file(path);
    if (!isRegularFile(path) || !file.open(QIODevice::ReadOnly))
        return 0;
    if (isHeif(file)) {
        HeifFile heif(file);
        bool tooLarge = false;
        const HeifHandle handle = heifImageWithin(heif, limit, &tooLarge);
        return handle ? heifDecodeBytes(heifSize(handle.get())) : 0;
    }
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    return planQtDecode(reader, limit).bytes;
}

ImageProblem imageProblem(const QString &path, qint64 budget)
{
    QFile file(path);
    if (!isRegularFile(path) || !file.open(QIODevice::ReadOnly))
        return ImageProblem::None;
    if (isHeif(file)) {
        HeifFile heif(file);
        const HeifHandle handle = primaryHeifImage(heif);
        return handle && heifDecodeBytes(heifSize(handle.get())) > budget ? ImageProblem::TooLarge
                                                                          : ImageProblem::None;
    }
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    DecodeLimit limit;
    limit.budget = budget;
    const QtDecodePlan plan = planQtDecode(reader, limit);
    if (plan.tooLarge)
        return ImageProblem::TooLarge;
    if (reader.format() != "jpeg")
        return ImageProblem::None;
    // The decoder runs to the end marker or the file's end at any size: an eighth is quick.
    const QSize stored = reader.size();
    if (!file.seek(0))
        return ImageProblem::None;
    QImageReader probe(&file, "jpeg");
    if (stored.isValid())
        probe.setScaledSize(QSize(qMax(1, stored.width() / 8), qMax(1, stored.height() / 8)));
    return !probe.read().isNull() && endsBeforeMarker(file) ? ImageProblem::CutShort
                                                            : ImageProblem::None;
}

QByteArray imageFormat(const QString &path)
{
    QFile file(path);
    if (!isRegularFile(path) || !file.open(QIODevice::ReadOnly))
        return {};
    if (isHeif(file))
        return QByteArrayLiteral("heif");
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    return reader.format();
}

QImage loadThumbnail(const QString &path, const QSize &box, bool *decoded, qint64 budget)
{
    *decoded = false;
    if (!isRegularFile(path))
        return {};
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && isHeif(file)) {
        // As for a JPEG below, at least twice the thumbnail's size, for the smooth scaling.
        const QImage image = loadHeifThumbnail(file, box, box * 2, budget);
        *decoded = !image.isNull();
        return image;
    }
    file.close();
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (reader.format() != "jpeg" || !stored.isValid()) {
        // As large as the smooth scaling wants, when the whole photo is too large.
        DecodeLimit limit;
        limit.budget = budget;
        limit.box = box * 2;
        const QImage image = loadImage(path, {}, limit);
        *decoded = !image.isNull();
        return image.isNull() ? image
                              : image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    // The scaled size is the stored one: the EXIF orientation is applied after decoding.
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    const QSize shown = turned ? stored.transposed() : stored;
    const QSize thumbnail = shown.scaled(box, Qt::KeepAspectRatio);
    // The decoder reduces by 2, 4 or 8 at no extra cost; at least twice the thumbnail's size
    // is kept, so that the smooth scaling below still has pixels to average. The reduced size is
    // rounded down: rounded up, Qt would have the decoder take the next larger step.
    const auto reduced = [](int length, int factor) { return qMax(1, length / factor); };
    int factor = 8;
    while (factor > 1
        && (reduced(shown.width(), factor) < 2 * thumbnail.width()
            || reduced(shown.height(), factor) < 2 * thumbnail.height()))
        factor /= 2;
    // The decoded image and Qt's scaled copy of it.
    if (qint64(reduced(stored.width(), factor)) * reduced(stored.height(), factor) * 4 * 2 > budget)
        return {};
    if (factor > 1)
        reader.setScaledSize(
            QSize(reduced(stored.width(), factor), reduced(stored.height(), factor)));
    QImage image = reader.read();
    if (!image.isNull() && endsBeforeMarker(*reader.device()))
        image = QImage();
    *decoded = !image.isNull();
    if (image.isNull())
        return image;
    return image.scaled(thumbnail, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void loadImagePlugins()
{
    // Asking for the formats makes an instance of every plug-in.
    QImageReader::supportedImageFormats();
}

void allowLargeImages()
{
    QImageReader::setAllocationLimit(allocationLimitMegabytes);
}

QByteArray heifExif(const QString &path)
{
    QFile file(path);
    if (!isRegularFile(path) || !file.open(QIODevice::ReadOnly) || !isHeif(file))
        return {};
    HeifFile heif(file);
    const HeifHandle handle = primaryHeifImage(heif);
    if (!handle)
        return {};
    heif_item_id id = 0;
    if (heif_image_handle_get_list_of_metadata_block_IDs(handle.get(), "Exif", &id, 1) != 1)
        return {};
    const size_t size = heif_image_handle_get_metadata_size(handle.get(), id);
    // A camera's EXIF is a few dozen kilobytes; anything far larger is not to be trusted.
    if (size < 4 || size > 16 * 1024 * 1024)
        return {};
    QByteArray block(qsizetype(size), Qt::Uninitialized);
    if (heif_image_handle_get_metadata(handle.get(), id, block.data()).code != heif_error_Ok)
        return {};
    // The block starts with the offset of the TIFF header after these four bytes.
    const quint32 offset = (quint32(uchar(block.at(0))) << 24) | (quint32(uchar(block.at(1))) << 16)
        | (quint32(uchar(block.at(2))) << 8) | quint32(uchar(block.at(3)));
    if (offset > quint32(block.size() - 4))
        return {};
    return block.mid(4 + qsizetype(offset));
}
