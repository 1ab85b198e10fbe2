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
#include <iterator>
#include <memory>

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

// libheif reads the file through Qt, so that a path in any script opens on Windows as well
// (libheif's own file reader takes a narrow path), and only the parts libheif needs are read.
const heif_reader *qfileReader()
{
    static const heif_reader reader = {
        1,
        [](void *file) -> int64_t { return static_cast<QFile *>(file)->pos(); },
        [](void *data, size_t size, void *file) -> int {
            return static_cast<QFile *>(file)->read(static_cast<char *>(data), qint64(size))
                    == qint64(size)
                ? 0
                : 1;
        },
        [](int64_t position, void *file) -> int {
            return static_cast<QFile *>(file)->seek(position) ? 0 : 1;
        },
        [](int64_t size, void *file) {
            return size > static_cast<QFile *>(file)->size()
                ? heif_reader_grow_status_size_beyond_eof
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

// The primary image of an open HEIF file: the one a phone shows, when the file holds several
// (a burst, a depth map, a thumbnail). Null when the file does not parse.
HeifHandle primaryHeifImage(QFile &file, HeifContext *context)
{
    context->reset(heif_context_alloc());
    if (!*context
        || heif_context_read_from_reader(context->get(), qfileReader(), &file, nullptr).code
            != heif_error_Ok)
        return {};
    heif_image_handle *handle = nullptr;
    if (heif_context_get_primary_image_handle(context->get(), &handle).code != heif_error_Ok)
        return {};
    return HeifHandle(handle);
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

QImage loadHeif(QFile &file)
{
    HeifContext context;
    const HeifHandle handle = primaryHeifImage(file, &context);
    return handle ? decodeHeifImage(handle.get()) : QImage();
}

// The file's own thumbnail, when it has one of at least `least` (phones store one of 320 ×
// 240 or so beside the photo), scaled into `box`; otherwise the photo, scaled.
QImage loadHeifThumbnail(QFile &file, const QSize &box, const QSize &least)
{
    HeifContext context;
    const HeifHandle handle = primaryHeifImage(file, &context);
    if (!handle)
        return {};
    const QSize shown(
        heif_image_handle_get_width(handle.get()), heif_image_handle_get_height(handle.get()));
    QImage image;
    heif_item_id id = 0;
    if (heif_image_handle_get_list_of_thumbnail_IDs(handle.get(), &id, 1) == 1) {
        heif_image_handle *thumbnailHandle = nullptr;
        if (heif_image_handle_get_thumbnail(handle.get(), id, &thumbnailHandle).code
            == heif_error_Ok) {
            const HeifHandle thumbnail(thumbnailHandle);
            const QSize size(heif_image_handle_get_width(thumbnail.get()),
                heif_image_handle_get_height(thumbnail.get()));
            // Only a thumbnail that is turned as the photo is: one whose aspect matches.
            const bool sameShape
                = (size.width() >= size.height()) == (shown.width() >= shown.height());
            if (sameShape && size.width() >= least.width() && size.height() >= least.height())
                image = decodeHeifImage(thumbnail.get());
        }
    }
    if (image.isNull())
        image = decodeHeifImage(handle.get());
    return image.isNull() ? image
                          : image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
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
    if (!isRegularFile(path))
        return {};
    // A QFile still tells the reader the file's name, whose suffix it uses as QImageReader's own
    // file does.
    StoppableFile file(path, stopRequested);
    if (file.open(QIODevice::ReadOnly) && isHeif(file))
        return loadHeif(file);
    file.close();
    QByteArray keyedPng;
    QRgba64 key = QRgba64::fromRgba64(0);
    QBuffer keyedPngBuffer(&keyedPng);
    QImageReader reader;
    if (readColourKeyedPng(path, &keyedPng, &key)) {
        keyedPngBuffer.open(QIODevice::ReadOnly);
        reader.setDevice(&keyedPngBuffer);
        reader.setFormat("png");
    } else {
        if (!file.open(QIODevice::ReadOnly))
            return {};
        reader.setDevice(&file);
    }
    reader.setAutoTransform(true);
    QImage image = reader.read();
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
        HeifContext context;
        const HeifHandle handle = primaryHeifImage(file, &context);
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

QImage loadThumbnail(const QString &path, const QSize &box, bool *decoded)
{
    *decoded = false;
    if (!isRegularFile(path))
        return {};
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && isHeif(file)) {
        // As for a JPEG below, at least twice the thumbnail's size, for the smooth scaling.
        const QImage image = loadHeifThumbnail(file, box, box * 2);
        *decoded = !image.isNull();
        return image;
    }
    file.close();
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (reader.format() != "jpeg" || !stored.isValid()) {
        const QImage image = loadImage(path);
        *decoded = !image.isNull();
        return image.isNull() ? image
                              : image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    // The scaled size is the stored one: the EXIF orientation is applied after decoding.
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    const QSize shown = turned ? stored.transposed() : stored;
    const QSize thumbnail = shown.scaled(box, Qt::KeepAspectRatio);
    // The decoder reduces by 2, 4 or 8 at no extra cost; at least twice the thumbnail's size
    // is kept, so that the smooth scaling below still has pixels to average.
    const auto reduced = [](int length, int factor) { return (length + factor - 1) / factor; };
    int factor = 8;
    while (factor > 1
        && (reduced(shown.width(), factor) < 2 * thumbnail.width()
            || reduced(shown.height(), factor) < 2 * thumbnail.height()))
        factor /= 2;
    if (factor > 1)
        reader.setScaledSize(
            QSize(reduced(stored.width(), factor), reduced(stored.height(), factor)));
    const QImage image = reader.read();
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
    HeifContext context;
    const HeifHandle handle = primaryHeifImage(file, &context);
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
