#pragma once

class QByteArray;
class QImage;

// An opaque frame as an 8-bit RGB PNG whose rows are unfiltered and whose deflate stream is
// stored, not compressed. libpng at level 0 still tries every row filter, which made the frame
// the third-largest cost of a build; this costs a copy and two checksums, and decodes to the
// same pixels. Carries the frame's pHYs as Qt's writer does, since ffmpeg turns it into the
// video's sample aspect ratio. Empty for a null frame.
QByteArray storedPng(const QImage &frame);
