#include "imageloader.h"

#include <QImage>
#include <QImageReader>
#include <QString>

namespace {
// Enough for a 200-megapixel photo decoded to 32 bits per pixel.
constexpr int allocationLimitMegabytes = 1024;
} // namespace

QImage loadImage(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    // Qt 6.4 shrinks a 1-bit image (a two-colour PNG, a fax-style TIFF) with smooth scaling into
    // black and white, whatever its two colours are; at 32 bits it scales like any photo.
    if (image.depth() == 1)
        image = image.convertToFormat(
            image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    return image;
}

void allowLargeImages()
{
    QImageReader::setAllocationLimit(allocationLimitMegabytes);
}
