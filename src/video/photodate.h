#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// When a photo was taken: the camera's EXIF DateTimeOriginal (in a JPEG's APP1 segment, a TIFF's
// own directories, or a HEIF file's EXIF item), else the file's modification time in local time.
// Either is a wall-clock reading, with no zone, held as Qt::UTC so that comparing two never
// passes through a time zone: a photo taken in a daylight-saving gap or fold keeps its place.
// Invalid for a file that cannot be read.
QDateTime photoDateTaken(const QString &path);

// The camera's own date alone, as photoDateTaken reads it: invalid for a photo without one (a
// screenshot, or a photo whose EXIF a messenger removed), whose file date says only when the
// file was last written.
QDateTime cameraDateTaken(const QString &path);

// The DateTimeOriginal of an EXIF block (a TIFF header and its directories, as a JPEG's APP1
// segment holds after "Exif\0\0"), as the camera's clock read it, in Qt::UTC; invalid when it
// has none or the block is damaged.
QDateTime exifDateTaken(const QByteArray &tiff);
