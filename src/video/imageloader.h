#pragma once

class QImage;
class QString;

// Decodes an image file the way a photo viewer shows it: the EXIF orientation is applied, so a
// portrait photo taken on a phone comes out upright, and a 1-bit image comes as 32-bit, so that
// it keeps its colours when scaled. Returns a null image when the file does not decode or is
// not a regular file.
QImage loadImage(const QString &path);

// True for a regular file, or a symbolic link to one. Only such files are opened: opening a
// FIFO waits for a writer forever, and a device or socket never ends.
bool isRegularFile(const QString &path);

// Lifts Qt's decode limit (128 MB by default) so that ordinary high-resolution camera and phone
// photos load. Call once at start-up, before the first image is decoded.
void allowLargeImages();
