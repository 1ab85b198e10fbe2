#pragma once

#include "memorybudget.h"

#include <QByteArray>
#include <QSize>
#include <QStringList>
#include <QtGlobal>

#include <functional>

class QImage;
class QSize;
class QString;

// The file name suffixes, in lower case and without the dot, of the formats loadImage decodes:
// what a file dialog's filter offers.
QStringList imageFileSuffixes();

// Why a file that holds an image gives none: decoded whole it would take more memory than
// allowed and its format has no smaller decode that does, or it is a JPEG that ends before its
// image does (Qt's reader fills the rest with grey and calls that a success).
enum class ImageProblem { None, TooLarge, CutShort };

// The memory a decode may take. A photo whose decoded size exceeds `budget` is decoded at a
// reduced size where its format allows it: a JPEG at one to seven eighths of its size, an 8-bit
// RGB PNG scaled row by row, a HEIF or AVIF as the thumbnail stored in it; small enough for the
// budget, and as small as still covers `box` once fitted into it by `mode`, as a frame is. An
// invalid box: reduced only as far as the budget needs (and a stored thumbnail never serves).
// A photo within the budget is decoded whole, whatever the box.
struct DecodeLimit
{
    qint64 budget = decodeMemoryBudget;
    QSize box;
    Qt::AspectRatioMode mode = Qt::KeepAspectRatio;
};

// Decodes an image file the way a photo viewer shows it: the EXIF orientation is applied, so a
// portrait photo taken on a phone comes out upright, and a 1-bit image comes as 32-bit, so that
// it keeps its colours when scaled. HEIF (HEIC) and AVIF files, told by their content, are
// decoded with libheif: their primary image, turned as the file's own transforms say, at 8 bits
// a channel. Returns a null image when the file does not decode or is not a regular file.
QImage loadImage(const QString &path);
// The same, giving up with a null image soon after `stopRequested` turns true, also in the
// middle of a large image (a HEIF's decode, once libheif has read what it needs, runs to its end
// and is dropped then). `stopRequested` may be called on libheif's own threads as well. Both
// decode within the default DecodeLimit.
QImage loadImage(const QString &path, const std::function<bool()> &stopRequested);
// The same within `limit`; `problem`, when given, tells why a null image is null.
QImage loadImage(const QString &path, const std::function<bool()> &stopRequested,
    const DecodeLimit &limit, ImageProblem *problem = nullptr);

// What loadImage holds at its peak while it decodes the file within `limit`, from the file's
// header; 0 when the file is too large to decode or its header does not tell.
qint64 decodeCost(const QString &path, const DecodeLimit &limit);

// TooLarge for a file whose image exceeds `budget` decoded whole and cannot be decoded smaller
// (stored thumbnails aside), CutShort for a JPEG that ends before its image does; None
// otherwise. For saying why a file did not load; a JPEG is decoded at an eighth of its size.
ImageProblem imageProblem(const QString &path, qint64 budget = decodeMemoryBudget);

// The format of an image file told by its content alone, whatever its name: Qt's name for it
// ("png", "jpeg", ...), or "heif" for HEIF and AVIF. Empty when the content is of no format that
// loadImage decodes; nothing is decoded to tell.
QByteArray imageFormat(const QString &path);

// The bytes that loadImage's image of the file takes, read from the file's header without
// decoding it; 0 when the header does not tell.
qint64 decodedBytes(const QString &path);

// The image as loadImage gives it, scaled into `box` with its aspect ratio kept and smooth
// scaling, to the same size as that. A JPEG is decoded at a fraction of its size, which its
// decoder does in a fraction of the time. Null when the file does not decode, is cut short or is
// too large for `budget` (a HEIF too large then shows the thumbnail stored in it, if any); also,
// as with QImage::scaled, for an image so narrow that it scales to nothing.
QImage loadThumbnail(
    const QString &path, const QSize &box, bool *decoded, qint64 budget = decodeMemoryBudget);

// The EXIF block (a TIFF header and its directories) of a HEIF or AVIF file's primary image;
// empty for other files or when it has none. Only the file's boxes and that block are read.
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
