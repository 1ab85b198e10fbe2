#include "storedpng.h"

#include <QByteArray>
#include <QImage>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace {

// CRC-32 of PNG chunks (the zlib polynomial), eight bytes at a time.
class Crc32
{
public:
    Crc32()
    {
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            table[0][i] = c;
        }
        for (std::uint32_t i = 0; i < 256; ++i)
            for (int t = 1; t < 8; ++t)
                table[t][i] = (table[t - 1][i] >> 8) ^ table[0][table[t - 1][i] & 0xff];
    }

    std::uint32_t operator()(const unsigned char *data, std::size_t size) const
    {
        std::uint32_t c = 0xffffffffu;
        while (size >= 8) {
            const std::uint32_t low
                = c ^ (data[0] | data[1] << 8 | data[2] << 16 | std::uint32_t(data[3]) << 24);
            c = table[7][low & 0xff] ^ table[6][(low >> 8) & 0xff] ^ table[5][(low >> 16) & 0xff]
                ^ table[4][low >> 24] ^ table[3][data[4]] ^ table[2][data[5]]
                ^ table[1][data[6]] ^ table[0][data[7]];
            data += 8;
            size -= 8;
        }
        while (size-- > 0)
            c = table[0][(c ^ *data++) & 0xff] ^ (c >> 8);
        return c ^ 0xffffffffu;
    }

private:
    std::array<std::array<std::uint32_t, 256>, 8> table {};
};

// Adler-32 of the zlib stream's content, carried across calls; 5552 bytes is the most that
// cannot overflow the sums before they are reduced.
struct Adler32
{
    void add(const unsigned char *data, std::size_t size)
    {
        while (size > 0) {
            const std::size_t run = size < 5552 ? size : 5552;
            for (std::size_t i = 0; i < run; ++i) {
                a += data[i];
                b += a;
            }
            a %= 65521;
            b %= 65521;
            data += run;
            size -= run;
        }
    }
    std::uint32_t value() const { return b << 16 | a; }

    std::uint32_t a = 1;
    std::uint32_t b = 0;
};

void putBigEndian(unsigned char *at, std::uint32_t value)
{
    at[0] = value >> 24;
    at[1] = (value >> 16) & 0xff;
    at[2] = (value >> 8) & 0xff;
    at[3] = value & 0xff;
}

// Appends a chunk of `size` bytes whose data the caller writes at the returned place; the CRC
// is filled in by finishChunk().
unsigned char *beginChunk(QByteArray &png, const char *type, std::size_t size)
{
    const qsizetype start = png.size();
    png.resize(start + 12 + qsizetype(size));
    auto *at = reinterpret_cast<unsigned char *>(png.data()) + start;
    putBigEndian(at, std::uint32_t(size));
    std::copy(type, type + 4, at + 4);
    return at + 8;
}

void finishChunk(QByteArray &png, std::size_t size)
{
    static const Crc32 crc;
    auto *end = reinterpret_cast<unsigned char *>(png.data()) + png.size();
    unsigned char *type = end - 4 - size - 4;
    putBigEndian(end - 4, crc(type, size + 4));
}

} // namespace

QByteArray storedPng(const QImage &frame)
{
    const QImage image = frame.format() == QImage::Format_RGB32
        ? frame
        : frame.convertToFormat(QImage::Format_RGB32);
    // PNG has no empty image, and a conversion that found no memory gives a null one.
    if (image.isNull())
        return {};
    const int width = image.width();
    const int height = image.height();
    const std::size_t rowBytes = 1 + std::size_t(width) * 3; // the filter byte, then RGB
    const std::size_t rawBytes = rowBytes * std::size_t(height);
    constexpr std::size_t blockMax = 65535;
    const std::size_t blocks = (rawBytes + blockMax - 1) / blockMax;
    const std::size_t idatBytes = 2 + blocks * 5 + rawBytes + 4;

    QByteArray png;
    png.reserve(qsizetype(8 + 25 + 21 + 12 + idatBytes + 12));
    png.append("\x89PNG\r\n\x1a\n", 8);

    unsigned char *header = beginChunk(png, "IHDR", 13);
    putBigEndian(header, std::uint32_t(width));
    putBigEndian(header + 4, std::uint32_t(height));
    header[8] = 8; // bits per sample
    header[9] = 2; // RGB
    header[10] = header[11] = header[12] = 0; // deflate, adaptive filtering, not interlaced
    finishChunk(png, 13);

    if (image.dotsPerMeterX() > 0 || image.dotsPerMeterY() > 0) {
        unsigned char *physical = beginChunk(png, "pHYs", 9);
        putBigEndian(physical, std::uint32_t(image.dotsPerMeterX()));
        putBigEndian(physical + 4, std::uint32_t(image.dotsPerMeterY()));
        physical[8] = 1; // per metre
        finishChunk(png, 9);
    }

    unsigned char *at = beginChunk(png, "IDAT", idatBytes);
    *at++ = 0x78; // deflate, 32 KiB window
    *at++ = 0x01; // no dictionary; 0x7801 is a multiple of 31, as the header's check asks
    // Stored blocks hold at most 65535 bytes and cut across rows: one writer opens a block
    // whenever the last one is full.
    std::size_t blockLeft = 0;
    std::size_t rawLeft = rawBytes;
    Adler32 adler;
    const auto startBlock = [&] {
        const std::size_t size = rawLeft < blockMax ? rawLeft : blockMax;
        rawLeft -= size;
        at[0] = rawLeft == 0 ? 1 : 0; // stored, and whether it is the last block
        at[1] = size & 0xff;
        at[2] = size >> 8;
        at[3] = ~size & 0xff;
        at[4] = (~size >> 8) & 0xff;
        at += 5;
        blockLeft = size;
    };
    const auto put = [&](const unsigned char *bytes, std::size_t size) {
        adler.add(bytes, size);
        while (size > 0) {
            if (blockLeft == 0)
                startBlock();
            const std::size_t run = size < blockLeft ? size : blockLeft;
            at = std::copy(bytes, bytes + run, at);
            bytes += run;
            size -= run;
            blockLeft -= run;
        }
    };
    std::vector<unsigned char> row(rowBytes);
    row[0] = 0; // no filter
    for (int y = 0; y < height; ++y) {
        const auto *pixels = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        unsigned char *out = row.data() + 1;
        for (int x = 0; x < width; ++x) {
            *out++ = qRed(pixels[x]);
            *out++ = qGreen(pixels[x]);
            *out++ = qBlue(pixels[x]);
        }
        put(row.data(), rowBytes);
    }
    putBigEndian(at, adler.value());
    finishChunk(png, idatBytes);

    beginChunk(png, "IEND", 0);
    finishChunk(png, 0);
    return png;
}
