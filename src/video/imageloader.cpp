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
    return reader.read();
}

void allowLargeImages()
{
    QImageReader::setAllocationLimit(allocationLimitMegabytes);
}
