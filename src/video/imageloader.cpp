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
#include <QtEndian>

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

} // namespace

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
    QByteArray keyedPng;
    QRgba64 key;
    QBuffer keyedPngBuffer(&keyedPng);
    // A QFile still tells the reader the file's name, whose suffix it uses as QImageReader's own
    // file does.
    StoppableFile file(path, stopRequested);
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
