// HEIF (HEIC) and AVIF photos through loadImage, decodedBytes and loadThumbnail: upright by the
// file's own transforms whatever its EXIF says, the primary image of several, 10 bits, alpha,
// damaged files, a stop in the middle of a large one, and a video made from HEIC photos. The
// fixtures are made here, with libheif's encoders (for the transforms and the choice of primary
// image, which heif-enc cannot set), heif-enc, ImageMagick and exiftool; the checked-in ones in
// tests/data (see make-fixtures.sh there) are for Windows, where those tools cannot run.
#include "buildsupport.h"
#include "framecomposer.h"
#include "imageloader.h"
#include "testsupport.h"
#include "thumbnailloader.h"
#include "videobuilder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QTransform>
#include <QtEndian>

#include <libheif/heif.h>

#include <atomic>
#include <cstdio>
#include <memory>

namespace {

const char decodeRole[] = "--decode";

// The second role: decodes the file named after the role on a thread of its own, as a build
// does, and asks for a stop the given number of milliseconds after the decode began (before it,
// for 0). Prints the image's size and the milliseconds from the stop to loadImage's return, or
// "ended before the stop". A decode that aborts the program ends this process, not the test's.
int decodeStopped(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString path = arguments.at(2);
    const int delay = arguments.at(3).toInt();
    std::atomic<bool> stop { delay <= 0 };
    QImage image;
    QElapsedTimer clock;
    qint64 stoppedAt = 0;
    qint64 returnedAt = 0;
    const std::unique_ptr<QThread> decoder(QThread::create([&] {
        image = loadImage(path, [&stop] { return stop.load(); });
        returnedAt = clock.nsecsElapsed();
    }));
    QObject::connect(decoder.get(), &QThread::finished, &app, &QCoreApplication::quit);
    QTimer stopTimer;
    stopTimer.setSingleShot(true);
    QObject::connect(&stopTimer, &QTimer::timeout, &app, [&] {
        stoppedAt = clock.nsecsElapsed();
        stop = true;
    });
    clock.start();
    decoder->start();
    if (!stop)
        stopTimer.start(delay);
    app.exec();
    decoder->wait();
    if (!stop) {
        std::puts("ended before the stop");
    } else {
        std::printf(
            "%dx%d %lld\n", image.width(), image.height(), (returnedAt - stoppedAt) / 1000000);
    }
    return 0;
}

const QRgb red = qRgb(220, 30, 30);
const QRgb blue = qRgb(30, 40, 220);
const QRgb green = qRgb(40, 200, 60);

QString colourName(QRgb colour)
{
    for (const auto &[known, name] : { std::pair { red, "red" }, std::pair { blue, "blue" },
             std::pair { green, "green" }, std::pair { qRgb(0, 0, 0), "black" } }) {
        if (similar(colour, known))
            return QString::fromLatin1(name);
    }
    return QStringLiteral("#%1").arg(colour & 0xffffff, 6, 16, QLatin1Char('0'));
}

// The colours at the centres of the four corner blocks, a sixth of the side in from the edges:
// "top-left top-right bottom-left bottom-right".
QString corners(const QImage &image)
{
    const int left = image.width() / 8, right = image.width() - 1 - image.width() / 8;
    const int top = image.height() / 8, bottom = image.height() - 1 - image.height() / 8;
    return QStringList { colourName(image.pixel(left, top)), colourName(image.pixel(right, top)),
        colourName(image.pixel(left, bottom)), colourName(image.pixel(right, bottom)) }
        .join(u' ');
}

#ifdef Q_OS_LINUX
// Making fixtures: Linux only, where libheif has its encoders and the tools run.

// Green, with a red block top-left and a blue one top-right: every turn and mirror of it looks
// different.
QImage upright(const QSize &size = QSize(96, 64))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(green);
    const int w = size.width() / 4, h = size.height() / 4;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            image.setPixel(x, y, red);
            image.setPixel(size.width() - 1 - x, y, blue);
        }
    }
    return image;
}

QImage rotated(const QImage &image, int degrees)
{
    return image.transformed(QTransform().rotate(degrees));
}

// What a camera stores for a picture that looks like `shown` once turned as the EXIF
// orientation says.
QImage storedFor(const QImage &shown, int orientation)
{
    switch (orientation) {
    case 2:
        return shown.mirrored(true, false);
    case 3:
        return rotated(shown, 180);
    case 4:
        return shown.mirrored(false, true);
    case 5: // a transpose, its own inverse
        return rotated(shown, 90).mirrored(true, false);
    case 6: // shown turned 90 degrees clockwise
        return rotated(shown, 270);
    case 7: // a transverse, its own inverse
        return rotated(shown, 90).mirrored(false, true);
    case 8:
        return rotated(shown, 90);
    default:
        return shown;
    }
}

// An EXIF block (a TIFF header and one IFD) with only an orientation, as libheif takes it.
QByteArray exifOrientation(int orientation)
{
    QByteArray exif("MM\0\x2a\0\0\0\x08", 8);
    exif += QByteArray("\0\x01", 2);
    exif += QByteArray("\x01\x12\0\x03\0\0\0\x01", 8);
    exif += char(0);
    exif += char(orientation);
    exif += QByteArray(6, '\0');
    return exif;
}

// One image of a file that HeifWriter makes.
struct HeifPicture
{
    QImage image; // RGB32 or ARGB32
    int orientation = 1; // written as the file's irot and imir boxes
    int exifOrientation = 0; // 0: no EXIF
    bool primary = false;
    int thumbnail = 0; // the longer side of a thumbnail stored beside it, turned as it is; 0: none
};

// Writes HEIF files with libheif's own encoders (x265 for HEIC, aom for AVIF), which heif-enc
// offers no options for: transforms, EXIF, and which image is primary.
QString writeHeif(const QString &path, const QList<HeifPicture> &pictures,
    heif_compression_format format = heif_compression_HEVC)
{
    heif_context *context = heif_context_alloc();
    heif_encoder *encoder = nullptr;
    if (heif_context_get_encoder_for_format(context, format, &encoder).code != heif_error_Ok) {
        heif_context_free(context);
        return QStringLiteral("no encoder for this format in libheif");
    }
    heif_encoder_set_lossy_quality(encoder, 90);
    QString error;
    for (const HeifPicture &picture : pictures) {
        const bool alpha = picture.image.hasAlphaChannel();
        const QImage source = picture.image.convertToFormat(
            alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
        heif_image *image = nullptr;
        heif_image_create(source.width(), source.height(), heif_colorspace_RGB,
            alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, &image);
        heif_image_add_plane(image, heif_channel_interleaved, source.width(), source.height(), 8);
        int stride = 0;
        uint8_t *plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
        for (int y = 0; y < source.height(); ++y)
            memcpy(plane + y * stride, source.constScanLine(y), source.bytesPerLine());
        heif_encoding_options *options = heif_encoding_options_alloc();
        options->image_orientation = heif_orientation(picture.orientation);
        heif_image_handle *handle = nullptr;
        const heif_error encoded
            = heif_context_encode_image(context, image, encoder, options, &handle);
        heif_error thumbnailEncoded = { heif_error_Ok, heif_suberror_Unspecified, "" };
        if (encoded.code == heif_error_Ok && picture.thumbnail) {
            heif_image_handle *thumbnail = nullptr;
            thumbnailEncoded = heif_context_encode_thumbnail(
                context, image, handle, encoder, options, picture.thumbnail, &thumbnail);
            heif_image_handle_release(thumbnail);
        }
        heif_encoding_options_free(options);
        heif_image_release(image);
        if (encoded.code != heif_error_Ok || thumbnailEncoded.code != heif_error_Ok) {
            error = QString::fromUtf8(
                (encoded.code != heif_error_Ok ? encoded : thumbnailEncoded).message);
            break;
        }
        if (picture.exifOrientation) {
            const QByteArray exif = exifOrientation(picture.exifOrientation);
            heif_context_add_exif_metadata(context, handle, exif.constData(), int(exif.size()));
        }
        if (picture.primary)
            heif_context_set_primary_image(context, handle);
        heif_image_handle_release(handle);
    }
    heif_encoder_release(encoder);
    if (error.isEmpty()) {
        const heif_error written
            = heif_context_write_to_file(context, QFile::encodeName(path).constData());
        if (written.code != heif_error_Ok)
            error = QString::fromUtf8(written.message);
    }
    heif_context_free(context);
    return error;
}

// A HEIF "grid bomb": a grid image item that claims `tiles` x `tiles` tiles of one small coded
// tile, by naming the same tile item over and over in its 'dimg' reference, so that a file of a
// few dozen kilobytes says it is tiles * 320 pixels square. libheif 1.15 cannot write grids,
// so the boxes are put together here around the tile that libheif encodes: its hvcC box and
// its coded data (all of the mdat of a file of one image) are reused as they are. With
// `thumbnail`, the same tile is also stored as the grid's thumbnail (a 'thmb' reference).
QString writeGridBomb(const QString &path, int tiles, bool thumbnail)
{
    constexpr int tileSide = 320;
    const QString tilePath = path + QStringLiteral(".tile.heic");
    if (const QString error
        = writeHeif(tilePath, { { upright(QSize(tileSide, tileSide)), 1, 0, true } });
        !error.isEmpty())
        return error;
    QFile tileFile(tilePath);
    if (!tileFile.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read the tile");
    const QByteArray tile = tileFile.readAll();
    tileFile.remove();
    const auto boxAt = [&tile](const char *type) {
        const qsizetype at = tile.indexOf(type) - 4;
        return at < 0 ? QByteArray() : tile.mid(at, qFromBigEndian<quint32>(tile.constData() + at));
    };
    const QByteArray hvcC = boxAt("hvcC");
    const QByteArray coded = boxAt("mdat").mid(8);
    if (hvcC.isEmpty() || coded.isEmpty())
        return QStringLiteral("no hvcC or mdat in the tile");

    const auto u8 = [](int value) { return QByteArray(1, char(value)); };
    const auto u16 = [&u8](int value) { return u8(value >> 8) + u8(value); };
    const auto u32 = [](quint32 value) {
        QByteArray bytes(4, '\0');
        qToBigEndian(value, bytes.data());
        return bytes;
    };
    const auto box = [&u32](const char *type, const QByteArray &payload) {
        return u32(quint32(8 + payload.size())) + QByteArray(type, 4) + payload;
    };
    // A full box: a version of 0 and these flags before the payload.
    const auto fullBox = [&u32, &box](const char *type, quint32 flags, const QByteArray &payload) {
        return box(type, u32(flags) + payload);
    };
    const auto ispe = [&](int side) { return fullBox("ispe", 0, u32(side) + u32(side)); };
    const auto infe = [&](int id, const char *type, bool hidden) {
        // Version 2: item ID, protection index, item type, an empty name.
        return box("infe", u32(0x02000000 | (hidden ? 1 : 0)) + u16(id) + u16(0) + type + u8(0));
    };
    const int gridId = 1, tileId = 2, thumbnailId = 3;
    const QByteArray grid = u8(0) + u8(0) + u8(tiles - 1) + u8(tiles - 1) + u16(tiles * tileSide)
        + u16(tiles * tileSide);

    QByteArray references = u16(gridId) + u16(tiles * tiles);
    for (int i = 0; i < tiles * tiles; ++i)
        references += u16(tileId);
    QByteArray iref = box("dimg", references);
    if (thumbnail)
        iref += box("thmb", u16(thumbnailId) + u16(1) + u16(gridId));
    // Properties: 1 the tile's hvcC, 2 its ispe, 3 the grid's ispe.
    const QByteArray ipco = box("ipco", hvcC + ispe(tileSide) + ispe(tiles * tileSide));
    QByteArray ipma = u32(thumbnail ? 3 : 2) + u16(gridId) + u8(1) + u8(3) + u16(tileId) + u8(2)
        + u8(0x81) + u8(2);
    if (thumbnail)
        ipma += u16(thumbnailId) + u8(2) + u8(0x81) + u8(2);
    const QByteArray iinf = fullBox("iinf", 0,
        u16(thumbnail ? 3 : 2) + infe(gridId, "grid", false) + infe(tileId, "hvc1", true)
            + (thumbnail ? infe(thumbnailId, "hvc1", false) : QByteArray()));

    const QByteArray ftyp = box("ftyp", QByteArray("heic") + u32(0) + "mif1" + "heic");
    // The item locations (version 0, 32-bit offsets and lengths) point into the mdat, which
    // follows the meta box: the meta box is made once to learn its size, then with the offsets.
    const auto meta = [&](quint32 dataStart) {
        const quint32 gridAt = dataStart + quint32(coded.size());
        QByteArray locations = u8(0x44) + u8(0) + u16(thumbnail ? 3 : 2);
        locations += u16(gridId) + u16(0) + u16(1) + u32(gridAt) + u32(quint32(grid.size()));
        for (int id : { tileId, thumbnailId }) {
            if (id == tileId || thumbnail)
                locations
                    += u16(id) + u16(0) + u16(1) + u32(dataStart) + u32(quint32(coded.size()));
        }
        return fullBox("meta", 0,
            fullBox("hdlr", 0, u32(0) + "pict" + QByteArray(12, '\0') + u8(0))
                + fullBox("pitm", 0, u16(gridId)) + fullBox("iloc", 0, locations) + iinf
                + fullBox("iref", 0, iref) + box("iprp", ipco + fullBox("ipma", 0, ipma)));
    };
    const quint32 dataStart = quint32(ftyp.size() + meta(0).size() + 8);
    const QByteArray file = ftyp + meta(dataStart) + box("mdat", coded + grid);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
        return QStringLiteral("cannot write ") + path;
    return {};
}

QString run(const QString &tool, const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return tool + QStringLiteral(" failed: ")
            + QString::fromLocal8Bit(process.readAllStandardError());
    if (output)
        *output = process.readAllStandardOutput();
    return {};
}

#endif

} // namespace

class TestHeif : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void suffixes();
    void checkedInFixtures_data();
    void checkedInFixtures();
#ifdef Q_OS_LINUX
    void transforms_data();
    void transforms();
    void primaryOfSeveral();
    void tenBit();
    void alpha();
    void avif();
    void fileThumbnail_data();
    void fileThumbnail();
    void damaged_data();
    void damaged();
    void video();
    void gridBomb_data();
    void gridBomb();
    void stopDuringDecode_data();
    void stopDuringDecode();
#endif

private:
    std::unique_ptr<QTemporaryDir> work;
};

void TestHeif::init()
{
    work = std::make_unique<QTemporaryDir>();
    QVERIFY(work->isValid());
}

void TestHeif::suffixes()
{
    const QStringList suffixes = imageFileSuffixes();
    for (const char *suffix :
        { "png", "jpg", "jpeg", "tif", "tiff", "webp", "heic", "heif", "avif" })
        QVERIFY2(suffixes.contains(QLatin1String(suffix)), suffix);
}

void TestHeif::checkedInFixtures_data()
{
    // Made by tests/data/make-fixtures.sh: 96 x 64, red top-left, blue top-right, green below.
    // The HEIC and the AVIF are stored turned a quarter left, with an irot box that turns them
    // back and an EXIF orientation that says the same. These are what a Windows build decodes
    // through the libraries it ships: Qt's TIFF and WebP plug-ins, and libheif with libde265
    // and dav1d.
    QTest::addColumn<QString>("name");
    QTest::newRow("heic") << QStringLiteral("upright.heic");
    QTest::newRow("avif") << QStringLiteral("upright.avif");
    QTest::newRow("tiff") << QStringLiteral("upright.tif");
    QTest::newRow("webp") << QStringLiteral("upright.webp");
}

void TestHeif::checkedInFixtures()
{
    QFETCH(QString, name);
    const QString path = QStringLiteral(LUMARIN_TEST_DATA "/") + name;
    QVERIFY2(QFile::exists(path), qPrintable(path));
    const QImage image = loadImage(path);
    QVERIFY2(!image.isNull(), qPrintable(path + QStringLiteral(" does not decode")));
    QCOMPARE(image.size(), QSize(96, 64));
    QCOMPARE(corners(image), QStringLiteral("red blue green green"));
    QCOMPARE(decodedBytes(path), qint64(96) * 64 * 4);
    bool decoded = false;
    const QImage thumbnail = loadThumbnail(path, QSize(48, 48), &decoded);
    QVERIFY(decoded);
    QCOMPARE(thumbnail.size(), QSize(48, 32));
    QCOMPARE(corners(thumbnail), QStringLiteral("red blue green green"));
}

#ifdef Q_OS_LINUX

void TestHeif::transforms_data()
{
    QTest::addColumn<int>("orientation"); // the file's irot/imir, as an EXIF orientation
    QTest::addColumn<int>("exif"); // its EXIF orientation, which disagrees; 0 for none
    QTest::addColumn<QString>("name");
    for (int orientation = 1; orientation <= 8; ++orientation) {
        QTest::addRow("transform %d", orientation) << orientation << 0 << "photo.heic";
        QTest::addRow("transform %d, EXIF %d", orientation, orientation % 8 + 1)
            << orientation << orientation % 8 + 1 << "photo.heic";
    }
    // The HEIF way to turn a picture is its transforms; EXIF alone turns nothing.
    QTest::newRow("EXIF 6 alone") << 1 << 6 << "photo.heic";
    QTest::newRow("transform 6, EXIF 6") << 6 << 6 << "photo.heic";
    // Told by its content, not by its name.
    QTest::newRow("named .jpg") << 6 << 3 << "photo.jpg";
    QTest::newRow("no suffix") << 8 << 0 << "photo";
}

void TestHeif::transforms()
{
    QFETCH(int, orientation);
    QFETCH(int, exif);
    QFETCH(QString, name);
    REQUIRE_TOOL(exiftool, "exiftool");
    const QString path = work->filePath(name);
    const QImage shown = upright();
    QCOMPARE(
        writeHeif(path, { { storedFor(shown, orientation), orientation, exif, true } }), QString());
    // The fixture carries the EXIF it is meant to, as another reader sees it.
    QByteArray tag;
    QCOMPARE(run(exiftool, { "-s3", "-n", "-Orientation", path }, &tag), QString());
    QCOMPARE(tag.trimmed(), exif ? QByteArray::number(exif) : QByteArray());

    const QImage image = loadImage(path);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), shown.size());
    QCOMPARE(corners(image), QStringLiteral("red blue green green"));
    QVERIFY(!image.hasAlphaChannel());
    QCOMPARE(decodedBytes(path), qint64(96) * 64 * 4);

    bool decoded = false;
    const QImage thumbnail = loadThumbnail(path, QSize(48, 48), &decoded);
    QVERIFY(decoded);
    QCOMPARE(thumbnail.size(), QSize(48, 32));
    QCOMPARE(corners(thumbnail), QStringLiteral("red blue green green"));
}

void TestHeif::primaryOfSeveral()
{
    // A red image first, then the primary one, then a blue one: the primary is the photo.
    const QString path = work->filePath(QStringLiteral("burst.heic"));
    QImage first(64, 48, QImage::Format_RGB32);
    first.fill(red);
    QImage last(64, 48, QImage::Format_RGB32);
    last.fill(blue);
    QCOMPARE(writeHeif(path, { { first }, { upright(QSize(128, 80)), 1, 0, true }, { last } }),
        QString());
    const QImage image = loadImage(path);
    QCOMPARE(image.size(), QSize(128, 80));
    QCOMPARE(corners(image), QStringLiteral("red blue green green"));
    QCOMPARE(decodedBytes(path), qint64(128) * 80 * 4);
    bool decoded = false;
    QCOMPARE(loadThumbnail(path, QSize(64, 64), &decoded).size(), QSize(64, 40));
    QVERIFY(decoded);
}

void TestHeif::tenBit()
{
    REQUIRE_TOOL(convert, "convert");
    REQUIRE_TOOL(heifEnc, "heif-enc");
    const QString png = work->filePath(QStringLiteral("deep.png"));
    const QString path = work->filePath(QStringLiteral("deep.heic"));
    // Two greens a 16-bit step apart, and a red top half: stored with 10 bits a channel.
    QCOMPARE(run(convert,
                 { "-size", "96x32", "xc:rgb(220,30,30)", "-size", "96x32",
                     "gradient:rgb(40,200,60)-rgb(40,201,61)", "-append", "-depth", "16",
                     "PNG48:" + png }),
        QString());
    QCOMPARE(run(heifEnc, { "-b", "10", "-q", "90", "-o", path, png }), QString());
    heif_context *context = heif_context_alloc();
    QCOMPARE(
        heif_context_read_from_file(context, QFile::encodeName(path).constData(), nullptr).code,
        heif_error_Ok);
    heif_image_handle *handle = nullptr;
    heif_context_get_primary_image_handle(context, &handle);
    const int bits = heif_image_handle_get_luma_bits_per_pixel(handle);
    heif_image_handle_release(handle);
    heif_context_free(context);
    QCOMPARE(bits, 10);

    const QImage image = loadImage(path);
    QCOMPARE(image.size(), QSize(96, 64));
    QCOMPARE(image.depth(), 32);
    QCOMPARE(corners(image), QStringLiteral("red red green green"));
    QVERIFY(similar(image.pixel(48, 48), green, 6));
    QCOMPARE(decodedBytes(path), qint64(96) * 64 * 4);
}

void TestHeif::alpha()
{
    // A transparent left half over an opaque green right half, from a PNG with alpha; framed,
    // the transparent part is black, as it is for a PNG.
    REQUIRE_TOOL(convert, "convert");
    REQUIRE_TOOL(heifEnc, "heif-enc");
    const QString png = work->filePath(QStringLiteral("transparent.png"));
    const QString path = work->filePath(QStringLiteral("transparent.heic"));
    QCOMPARE(run(convert,
                 { "-size", "48x64", "xc:rgba(220,30,30,0)", "-size", "48x64", "xc:rgb(40,200,60)",
                     "+append", "PNG32:" + png }),
        QString());
    QCOMPARE(run(heifEnc, { "-q", "90", "-o", path, png }), QString());
    const QImage image = loadImage(path);
    QCOMPARE(image.size(), QSize(96, 64));
    QVERIFY(image.hasAlphaChannel());
    QVERIFY2(
        qAlpha(image.pixel(12, 32)) < 16, qPrintable(QString::number(qAlpha(image.pixel(12, 32)))));
    QCOMPARE(qAlpha(image.pixel(84, 32)), 255);
    QVERIFY(similar(image.pixel(84, 32), green));

    const QImage frame = composeFrame(image, QSize(96, 64), FitMode::Stretch);
    QCOMPARE(corners(frame), QStringLiteral("black green black green"));
}

void TestHeif::avif()
{
    REQUIRE_TOOL(convert, "convert");
    REQUIRE_TOOL(heifEnc, "heif-enc");
    const QString png = work->filePath(QStringLiteral("source.png"));
    QVERIFY(upright().save(png));
    for (const char *name : { "photo.avif", "photo avif.heic" }) {
        const QString path = work->filePath(QLatin1String(name));
        QCOMPARE(run(heifEnc, { "-A", "-q", "90", "-o", path, png }), QString());
        QVERIFY(QFile(path).size() > 0);
        const QImage image = loadImage(path);
        QCOMPARE(image.size(), QSize(96, 64));
        QCOMPARE(corners(image), QStringLiteral("red blue green green"));
        QCOMPARE(decodedBytes(path), qint64(96) * 64 * 4);
    }
    // Turned by its transforms, as HEIC.
    const QString turned = work->filePath(QStringLiteral("turned.avif"));
    QCOMPARE(writeHeif(turned, { { storedFor(upright(), 6), 6, 3, true } }, heif_compression_AV1),
        QString());
    QCOMPARE(corners(loadImage(turned)), QStringLiteral("red blue green green"));
}

void TestHeif::fileThumbnail_data()
{
    QTest::addColumn<int>("orientation");
    for (int orientation : { 1, 3, 6, 7 })
        QTest::addRow("transform %d", orientation) << orientation;
}

void TestHeif::fileThumbnail()
{
    // A thumbnail of 320 pixels stored beside the photo, as phones do, with the photo's
    // transforms; the list's thumbnail is upright and of the photo's shape whether it comes from
    // that (a small box) or from the photo (a box the stored thumbnail is too small for).
    QFETCH(int, orientation);
    const QString path = work->filePath(QStringLiteral("with thumbnail.heic"));
    const QImage shown = upright(QSize(480, 320));
    HeifPicture picture { storedFor(shown, orientation), orientation, 0, true, 320 };
    QCOMPARE(writeHeif(path, { picture }), QString());
    heif_context *context = heif_context_alloc();
    QCOMPARE(
        heif_context_read_from_file(context, QFile::encodeName(path).constData(), nullptr).code,
        heif_error_Ok);
    heif_image_handle *handle = nullptr;
    heif_context_get_primary_image_handle(context, &handle);
    const int thumbnails = heif_image_handle_get_number_of_thumbnails(handle);
    heif_image_handle_release(handle);
    heif_context_free(context);
    QCOMPARE(thumbnails, 1);
    for (const QSize &box : { QSize(64, 64), QSize(200, 200) }) {
        bool decoded = false;
        const QImage thumbnail = loadThumbnail(path, box, &decoded);
        QVERIFY(decoded);
        QCOMPARE(thumbnail.size(), shown.size().scaled(box, Qt::KeepAspectRatio));
        QCOMPARE(corners(thumbnail), QStringLiteral("red blue green green"));
    }
}

void TestHeif::damaged_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("zero bytes") << "empty";
    QTest::newRow("only the ftyp box") << "ftyp";
    QTest::newRow("cut in half") << "half";
    QTest::newRow("cut before the end") << "end";
    QTest::newRow("boxes overwritten") << "boxes";
}

void TestHeif::damaged()
{
    QFETCH(QString, damage);
    const QString path = work->filePath(QStringLiteral("damaged.heic"));
    QCOMPARE(writeHeif(path, { { upright(QSize(256, 192)), 6, 0, true } }), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const qsizetype ftyp = qFromBigEndian<quint32>(bytes.constData());
    if (damage == QLatin1String("empty"))
        bytes.clear();
    else if (damage == QLatin1String("ftyp"))
        bytes.truncate(ftyp);
    else if (damage == QLatin1String("half"))
        bytes.truncate(bytes.size() / 2);
    else if (damage == QLatin1String("end"))
        bytes.chop(16);
    else
        bytes.replace(ftyp, 200, QByteArray(200, '\xa5'));
    QVERIFY(file.resize(0));
    QVERIFY(file.seek(0));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();

    QVERIFY(loadImage(path).isNull());
    bool decoded = true;
    QVERIFY(loadThumbnail(path, QSize(64, 64), &decoded).isNull());
    QVERIFY(!decoded);
    // Cut at the end, the boxes that give the size are still whole.
    if (damage != QLatin1String("end"))
        QCOMPARE(decodedBytes(path), qint64(0));
}

void TestHeif::video()
{
    // Three HEIC photos, turned by their transforms, make a video of 5 frames each, in order,
    // upright.
    REQUIRE_TOOL(ffmpeg, "ffmpeg");
    REQUIRE_TOOL(ffprobe, "ffprobe");
    const QSize size(96, 64);
    QStringList photos;
    const QList<QRgb> backgrounds = { green, blue, red };
    for (int i = 0; i < 3; ++i) {
        QImage shown(size, QImage::Format_RGB32);
        shown.fill(backgrounds.at(i));
        // A black mark top-left, which shows that the photo is upright.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 24; ++x)
                shown.setPixel(x, y, qRgb(0, 0, 0));
        const int orientation = (i * 3) % 8 + 1; // 1, 4, 7
        const QString path = work->filePath(QStringLiteral("photo %1.heic").arg(i));
        QCOMPARE(writeHeif(path, { { storedFor(shown, orientation), orientation, 6, true } }),
            QString());
        photos.append(path);
    }
    const QString output = work->filePath(QStringLiteral("from heic.mp4"));
    BuildSettings settings;
    settings.images = photos;
    settings.size = size;
    settings.fps = 5;
    settings.fitMode = FitMode::Stretch;
    settings.output = output;
    settings.ffmpeg = ffmpeg;
    VideoBuilder builder(settings);
    QSignalSpy finished(&builder, &VideoBuilder::finished);
    builder.run();
    QCOMPARE(finished.count(), 1);
    const BuildOutcome outcome = outcomeOf(finished);
    QVERIFY2(outcome.result == BuildOutcome::Result::Done, qPrintable(outcome.message));
    QCOMPARE(probeStream(ffprobe, output, QStringLiteral("nb_read_frames,width,height")),
        QStringLiteral("96,64,15"));

    QByteArray raw;
    QCOMPARE(run(ffmpeg,
                 { "-v", "error", "-i", output, "-f", "rawvideo", "-pix_fmt", "rgb24", "-" }, &raw),
        QString());
    const int frameBytes = size.width() * size.height() * 3;
    QCOMPARE(raw.size(), qsizetype(frameBytes) * 15);
    QStringList shown;
    for (int frame = 0; frame < 15; ++frame) {
        QImage image(reinterpret_cast<const uchar *>(raw.constData()) + frame * frameBytes,
            size.width(), size.height(), size.width() * 3, QImage::Format_RGB888);
        shown.append(corners(image));
    }
    QStringList expected;
    for (const char *colour : { "green", "blue", "red" }) {
        for (int i = 0; i < 5; ++i)
            expected.append(QStringLiteral("black %1 %1 %1").arg(QLatin1String(colour)));
    }
    QCOMPARE(shown, expected);
}

void TestHeif::gridBomb_data()
{
    QTest::addColumn<bool>("thumbnail"); // the tile stored as the grid's thumbnail too
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<bool>("built");
    // Nothing in it decodes within the budget: passed over when added, and it fails the build.
    QTest::newRow("no thumbnail") << false << QSize(1920, 1080) << false;
    // The list shows the stored thumbnail; a 1080p frame needs more than its 320 pixels.
    QTest::newRow("stored thumbnail, 1080p frame") << true << QSize(1920, 1080) << false;
    // A frame that the stored thumbnail covers is made from it.
    QTest::newRow("stored thumbnail, small frame") << true << QSize(320, 180) << true;
}

void TestHeif::gridBomb()
{
    // 100 x 100 tiles of one 320-pixel tile: 32000 x 32000 pixels, 4 GB decoded, in a file of a
    // few dozen kilobytes. Before the budget, adding it took 29-44 s and 7 GB.
    QFETCH(bool, thumbnail);
    QFETCH(QSize, frame);
    QFETCH(bool, built);
    REQUIRE_TOOL(ffmpeg, "ffmpeg");
    REQUIRE_TOOL(ffprobe, "ffprobe");
    constexpr qint64 mib = 1024 * 1024;
    const QString bomb = work->filePath(QStringLiteral("bomb.heic"));
    QCOMPARE(writeGridBomb(bomb, 100, thumbnail), QString());
    QCOMPARE(decodedBytes(bomb), qint64(32000) * 32000 * 4);
    const QString photo = work->filePath(QStringLiteral("photo.heic"));
    QCOMPARE(writeHeif(photo, { { upright(QSize(480, 320)), 1, 0, true } }), QString());

    // Added beside an ordinary photo.
    QVERIFY(clearPeakMemory());
    QElapsedTimer timer;
    timer.start();
    QList<ThumbnailLoader::Thumbnail> thumbnails;
    {
        ThumbnailLoader loader;
        connect(&loader, &ThumbnailLoader::loaded, this,
            [&](const QList<ThumbnailLoader::Thumbnail> &some) { thumbnails += some; });
        loader.load({ bomb, photo }, QSize(64, 64));
        QTRY_COMPARE_WITH_TIMEOUT(thumbnails.size(), 2, 120000);
    }
    qint64 elapsed = timer.elapsed();
    qint64 peak = peakMemory();
    qInfo("Added in %lld ms, at most %lld MiB in all", elapsed, peak / mib);
    QVERIFY2(elapsed <= 5000, qPrintable(QString::number(elapsed)));
    QVERIFY2(peak > 0 && peak < 1536 * mib, qPrintable(QString::number(peak / mib)));
    QCOMPARE(thumbnails.at(0).decoded, thumbnail);
    if (thumbnail) {
        QCOMPARE(thumbnails.at(0).image.size(), QSize(64, 64));
        QCOMPARE(corners(thumbnails.at(0).image), QStringLiteral("red blue green green"));
    }
    QVERIFY(thumbnails.at(1).decoded);
    // What the window says of it when it is passed over or fails a build.
    QCOMPARE(imageProblem(bomb), ImageProblem::TooLarge);

    // Sorting by date taken reads only its boxes.
    timer.restart();
    QVERIFY(heifExif(bomb).isEmpty());
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));

    const QString output = work->filePath(QStringLiteral("bomb.mp4"));
    BuildSettings settings;
    settings.images = QStringList { photo, bomb };
    settings.size = frame;
    settings.fitMode = FitMode::Letterbox;
    settings.output = output;
    settings.ffmpeg = ffmpeg;
    VideoBuilder builder(settings);
    QSignalSpy finished(&builder, &VideoBuilder::finished);
    QVERIFY(clearPeakMemory());
    timer.restart();
    builder.run();
    elapsed = timer.elapsed();
    peak = peakMemory();
    qInfo("Built in %lld ms, at most %lld MiB in all", elapsed, peak / mib);
    QVERIFY2(peak > 0 && peak < 1536 * mib, qPrintable(QString::number(peak / mib)));
    QCOMPARE(finished.count(), 1);
    const BuildOutcome outcome = outcomeOf(finished);
    if (!built) {
        QCOMPARE(outcome.message, QStringLiteral("Image too large to decode: ") + bomb);
        QCOMPARE(outcome.result, BuildOutcome::Result::Failed);
        QCOMPARE(outcome.failedImage, 1);
        QVERIFY(!QFile::exists(output));
        return;
    }
    QVERIFY2(outcome.result == BuildOutcome::Result::Done, qPrintable(outcome.message));
    QCOMPARE(probeStream(ffprobe, output, QStringLiteral("nb_read_frames,width,height")),
        QStringLiteral("320,180,2"));
}

void TestHeif::stopDuringDecode_data()
{
    QTest::addColumn<bool>("grid"); // 20 x 20 tiles, or one image coded whole
    QTest::addColumn<double>("at"); // of the time the whole decode takes; 0: before it
    // Cut short: no more than a quarter of the whole decode's time from the stop to the return.
    // Otherwise the rest of the decode runs, and its image is dropped.
    QTest::addColumn<bool>("cutShort");
    QTest::newRow("grid, before the decode") << true << 0.0 << true;
    // While its tiles are being read: it gives up at the next tile.
    QTest::newRow("grid, early") << true << 0.2 << true;
    // Its tiles read, the picture is being put together and converted.
    QTest::newRow("grid, halfway") << true << 0.5 << false;
    QTest::newRow("one image, before the decode") << false << 0.0 << true;
    QTest::newRow("one image, halfway") << false << 0.5 << false;
}

void TestHeif::stopDuringDecode()
{
    // A build stopped while a large HEIF is being decoded: libheif reads the file on as it
    // decodes, and must not find its reads failing (it aborts the program then). The decode
    // gives up soon after the stop, with no image.
    QFETCH(bool, grid);
    QFETCH(double, at);
    QFETCH(bool, cutShort);
    const QString path = work->filePath(QStringLiteral("large.heic"));
    const QSize size = grid ? QSize(6400, 6400) : QSize(6000, 4000);
    QCOMPARE(
        grid ? writeGridBomb(path, 20, false) : writeHeif(path, { { upright(size), 1, 0, true } }),
        QString());
    // Whole, it decodes, in the time the stops are timed by; released before the child runs.
    qint64 wholeTime = 0;
    {
        QElapsedTimer timer;
        timer.start();
        const QImage whole = loadImage(path, [] { return false; });
        wholeTime = timer.elapsed();
        QCOMPARE(whole.size(), size);
        // A grid repeats its tile: its corners are those of the tile.
        QCOMPARE(corners(grid ? whole.copy(0, 0, 320, 320) : whole),
            QStringLiteral("red blue green green"));
    }

    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
        { QString::fromLatin1(decodeRole), path, QString::number(qRound(wholeTime * at)) });
    QVERIFY(child.waitForFinished(120000));
    const QString output = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
        qPrintable(QStringLiteral("The stopped decode ended the program (exit code %1): %2")
                       .arg(child.exitCode())
                       .arg(QString::fromLocal8Bit(child.readAllStandardError()).trimmed())));
    qInfo("Whole in %lld ms; stopped at %g of that: %s", wholeTime, at, qPrintable(output));
    const QStringList parts = output.split(u' ');
    QVERIFY2(parts.size() == 2, qPrintable(output));
    QCOMPARE(parts.at(0), QStringLiteral("0x0"));
    // Bounds wide enough for a loaded machine: a stop that is not honoured in the decode takes
    // most of the whole decode's time, and one that is takes a few dozen milliseconds.
    const qint64 afterStop = parts.at(1).toLongLong();
    QVERIFY2(afterStop <= (cutShort ? wholeTime / 4 : wholeTime * 2), qPrintable(output));
}

#endif

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], decodeRole) == 0)
        return decodeStopped(argc, argv);
    QCoreApplication app(argc, argv);
    TestHeif test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_heif.moc"
