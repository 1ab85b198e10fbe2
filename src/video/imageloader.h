#pragma once

#include <QByteArray>
#include <QStringList>
#include <QtGlobal>

#include <functional>

class QImage;
class QSize;
class QString;

// The file name suffixes, in lower case and without the dot, of the formats loadImage decodes:
// what a file dialog's filter offers.
QStringList imageFileSuffixes();

// Decodes an image file the way a photo viewer shows it: the EXIF orientation is applied, so a
// portrait photo taken on a phone comes out upright, and a 1-bit image comes as 32-bit, so that
// it keeps its colours when scaled. HEIF (HEIC) and AVIF files, told by their content, are
// decoded with libheif: their primary image, turned as the file's own transforms say, at 8 bits
// a channel. Returns a null image when the file does not decode or is not a regular file.
QImage loadImage(const QString &path);
// The same, giving up with a null image soon after `stopRequested` turns true, also in the
// middle of a large image.
QImage loadImage(const QString &path, const std::function<bool()> &stopRequested);

// The bytes that loadImage's image of the file takes, read from the file's header without
// decoding it; 0 when the header does not tell.
qint64 decodedBytes(const QString &path);

// The image as loadImage gives it, scaled into `box` with its aspect ratio kept and smooth
// scaling, to the same size as that. A JPEG is decoded at a fraction of its size, which its
// decoder does in a fraction of the time. Null when the file does not decode; also, as with
// QImage::scaled, for an image so narrow that it scales to nothing.
QImage loadThumbnail(const QString &path, const QSize &box, bool *decoded);

// The EXIF block (a TIFF header and its directories) of a HEIF or AVIF file's primary image;
// empty for other files or when it has none.
QByteArray heifExif(const QString &path);

// True for a regular file, or a symbolic link to one. Only such files are opened: opening a
// FIFO waits for a writer forever, and a device or socket never ends.
bool isRegularFile(const QString &path);

// Loads Qt's image-format plug-ins on the calling thread: call once at start-up, on the main
// thread. Photos are decoded on worker threads, and a plug-in first made there belongs to a
// thread that has ended long before the program does; under Wine the program's exit then hung
// in one run of three.
void loadImagePlugins();

// Lifts Qt's decode limit (128 MB by default) so that ordinary high-resolution camera and phone
// photos load. Call once at start-up, before the first image is decoded.
void allowLargeImages();
