#pragma once

class QImage;
class QString;

// Decodes an image file the way a photo viewer shows it: the EXIF orientation is applied, so a
// portrait photo taken on a phone comes out upright, and a 1-bit image comes as 32-bit, so that
// it keeps its colours when scaled. Returns a null image when the file does not decode.
QImage loadImage(const QString &path);

// Lifts Qt's decode limit (128 MB by default) so that ordinary high-resolution camera and phone
// photos load. Call once at start-up, before the first image is decoded.
void allowLargeImages();
