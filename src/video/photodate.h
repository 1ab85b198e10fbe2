#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// When a photo was taken: the camera's EXIF DateTimeOriginal (in a JPEG's APP1 segment, a TIFF's
// own directories, or a HEIF file's EXIF item), else the file's modification time. Invalid
// for a file that cannot be read.
QDateTime photoDateTaken(const QString &path);

// The DateTimeOriginal of an EXIF block (a TIFF header and its directories, as a JPEG's APP1
// segment holds after "Exif\0\0"); invalid when it has none or the block is damaged.
QDateTime exifDateTaken(const QByteArray &tiff);
