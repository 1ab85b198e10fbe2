// The photo loader on its own: what a file gives as an image, upright and in its own colours,
// decoded smaller where a budget needs it, why one gives none, and which files it does not open
// at all.
#include "framecomposer.h"
#include "imageloader.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

constexpr qint64 mib = 1024 * 1024;

QByteArray big16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToBigEndian<quint16>(value, bytes.data());
    return bytes;
}

} // namespace

class TestImageLoader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cutShortJpeg_data();
    void cutShortJpeg();
    void overBudgetPhotos_data();
    void overBudgetPhotos();
    void oneBitComesAs32Bit();
    void regularFilesOnly_data();
    void regularFilesOnly();
    void photosLoadUpright_data();
    void photosLoadUpright();
    void largePhotoLoads();
    void colourKeyedPng();

private:
    std::unique_ptr<QTemporaryDir> work;
};

void TestImageLoader::initTestCase()
{
    loadImagePlugins();
}

void TestImageLoader::init()
{
    work = std::make_unique<QTemporaryDir>();
    QVERIFY(work->isValid());
}

void TestImageLoader::cutShortJpeg_data()
{
    addJpegEndRows();
}

void TestImageLoader::cutShortJpeg()
{
    QFETCH(QString, kind);
    QFETCH(bool, cut);
    const QByteArray jpeg = detailedJpeg(kind);
    QVERIFY(!jpeg.isEmpty());
    const QString path = work->filePath(QStringLiteral("photo.jpg"));
    QVERIFY(writeFile(path, jpeg));

    ImageProblem problem = ImageProblem::None;
    const QImage image = loadImage(path, {}, DecodeLimit(), &problem);
    QCOMPARE(image.isNull(), cut);
    QCOMPARE(problem, cut ? ImageProblem::CutShort : ImageProblem::None);
    QCOMPARE(imageProblem(path), problem);
}

void TestImageLoader::overBudgetPhotos_data()
{
    // A 1600 x 1200 photo, 7.3 MiB decoded, red in its top-left quarter and green elsewhere,
    // beyond a budget of 1 MiB; its 320 x 180 letterboxed frame needs 240 x 180 of it.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("loaded"); // invalid: too large to decode
    // Two eighths: the fewest that libjpeg can decode and that still cover the frame.
    QTest::newRow("jpeg") << "photo.jpg" << QSize(400, 300);
    // Scaled by Qt row by row, to the size that covers the frame.
    QTest::newRow("8-bit png") << "photo.png" << QSize(240, 180);
    // No smaller decode: passed over.
    QTest::newRow("bmp") << "photo.bmp" << QSize();
}

void TestImageLoader::overBudgetPhotos()
{
    QFETCH(QString, name);
    QFETCH(QSize, loaded);
    const qint64 budget = mib;
    const QString path = work->filePath(name);
    QVERIFY(saveQuarteredPhoto(path));
    QVERIFY(decodedBytes(path) > budget);

    DecodeLimit limit;
    limit.budget = budget;
    limit.box = QSize(320, 180);
    ImageProblem problem = ImageProblem::None;
    const QImage image = loadImage(path, {}, limit, &problem);
    QCOMPARE(image.size(), loaded.isValid() ? loaded : QImage().size());
    QCOMPARE(problem, loaded.isValid() ? ImageProblem::None : ImageProblem::TooLarge);
    QCOMPARE(imageProblem(path, budget), problem);
    const qint64 cost = decodeCost(path, limit);
    QVERIFY2(cost <= budget, qPrintable(QString::number(cost)));
    if (loaded.isValid()) {
        QVERIFY(cost > 0);
        const QRgb topLeft = image.pixel(image.width() / 4, image.height() / 4);
        const QRgb bottomRight = image.pixel(image.width() * 3 / 4, image.height() * 3 / 4);
        QVERIFY2(
            qRed(topLeft) > 180 && qGreen(topLeft) < 80, qPrintable(QString::number(topLeft, 16)));
        QVERIFY2(qGreen(bottomRight) > 160 && qRed(bottomRight) < 80,
            qPrintable(QString::number(bottomRight, 16)));
    }
    // The list's thumbnail, within the same budget.
    bool decoded = false;
    const QImage thumbnail = loadThumbnail(path, QSize(64, 64), &decoded, budget);
    QCOMPARE(decoded, loaded.isValid());
    QCOMPARE(thumbnail.size(), loaded.isValid() ? QSize(64, 48) : QImage().size());
}

void TestImageLoader::oneBitComesAs32Bit()
{
    // Scaled as it is, a 1-bit image would lose its colours to the nearest of two.
    QImage mono(40, 30, QImage::Format_Mono);
    mono.setColorTable({ qRgb(220, 30, 30), qRgb(30, 60, 220) });
    for (int y = 0; y < mono.height(); ++y)
        for (int x = 0; x < mono.width(); ++x)
            mono.setPixel(x, y, x < 20 ? 0 : 1);
    const QString path = work->filePath(QStringLiteral("two colours.png"));
    QVERIFY(mono.save(path));
    const QImage image = loadImage(path);
    QCOMPARE(image.format(), QImage::Format_RGB32);
    QCOMPARE(image.pixel(5, 15), qRgb(220, 30, 30));
    QCOMPARE(image.pixel(35, 15), qRgb(30, 60, 220));
}

void TestImageLoader::regularFilesOnly_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("regular");
    QTest::newRow("a photo") << "photo" << true;
    QTest::newRow("a folder named as a photo") << "folder" << false;
#ifdef Q_OS_UNIX
    QTest::newRow("a link to a photo") << "link" << true;
    // Opened, a FIFO waits for a writer forever, and a device never ends.
    QTest::newRow("a FIFO") << "fifo" << false;
    QTest::newRow("a device") << "device" << false;
#endif
}

void TestImageLoader::regularFilesOnly()
{
    QFETCH(QString, kind);
    QFETCH(bool, regular);
    const QString photo = work->filePath(QStringLiteral("photo.png"));
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(qRgb(40, 200, 60));
    QVERIFY(image.save(photo));
    QString path = photo;
    if (kind == QLatin1String("folder")) {
        path = work->filePath(QStringLiteral("folder.jpg"));
        QVERIFY(QDir().mkpath(path));
#ifdef Q_OS_UNIX
    } else if (kind == QLatin1String("link")) {
        path = work->filePath(QStringLiteral("link.png"));
        QVERIFY(QFile::link(photo, path));
    } else if (kind == QLatin1String("fifo")) {
        path = work->filePath(QStringLiteral("fifo.png"));
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("device")) {
        path = QStringLiteral("/dev/zero");
#endif
    }
    QCOMPARE(isRegularFile(path), regular);
    QCOMPARE(loadImage(path).size(), regular ? QSize(16, 12) : QImage().size());
    QCOMPARE(imageProblem(path), ImageProblem::None);
    bool decoded = !regular;
    QCOMPARE(loadThumbnail(path, QSize(64, 64), &decoded).isNull(), !regular);
    QCOMPARE(decoded, regular);
}

void TestImageLoader::photosLoadUpright_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("swapped");
    QTest::addColumn<QPoint>("redCorner"); // where the stored top-left corner ends up
    QTest::newRow("1 normal") << 1 << false << QPoint(0, 0);
    QTest::newRow("2 mirrored") << 2 << false << QPoint(1, 0);
    QTest::newRow("3 rotated 180") << 3 << false << QPoint(1, 1);
    QTest::newRow("4 flipped") << 4 << false << QPoint(0, 1);
    QTest::newRow("5 transposed") << 5 << true << QPoint(0, 0);
    QTest::newRow("6 rotated 90 cw") << 6 << true << QPoint(1, 0);
    QTest::newRow("7 transversed") << 7 << true << QPoint(1, 1);
    QTest::newRow("8 rotated 90 ccw") << 8 << true << QPoint(0, 1);
}

void TestImageLoader::photosLoadUpright()
{
    QFETCH(int, orientation);
    QFETCH(bool, swapped);
    QFETCH(QPoint, redCorner);

    // A 4:3 "photo", stored landscape, with a red block in its stored top-left corner.
    QImage stored(400, 300, QImage::Format_RGB32);
    stored.fill(Qt::white);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            stored.setPixel(x, y, qRgb(255, 0, 0));
    const QString path = work->filePath(QStringLiteral("photo.jpg"));
    QVERIFY(stored.save(path, "JPEG", 95));
    QVERIFY(setExifOrientation(path, orientation));

    const QImage image = loadImage(path);
    QCOMPARE(image.size(), swapped ? QSize(300, 400) : QSize(400, 300));
    const int x = redCorner.x() ? image.width() - 10 : 10;
    const int y = redCorner.y() ? image.height() - 10 : 10;
    QVERIFY2(qRed(image.pixel(x, y)) > 200 && qGreen(image.pixel(x, y)) < 60,
        qPrintable(QStringLiteral("no red at (%1, %2)").arg(x).arg(y)));
}

void TestImageLoader::largePhotoLoads()
{
    // 48 megapixels, as an ordinary phone camera takes them: beyond Qt's default decode limit.
    QImage photo(8000, 6000, QImage::Format_RGB32);
    photo.fill(qRgb(40, 60, 230));
    const QString path = work->filePath(QStringLiteral("large.jpg"));
    QVERIFY(photo.save(path, "JPEG", 80));
    photo = QImage();

    allowLargeImages();
    const QImage image = loadImage(path);
    QCOMPARE(image.size(), QSize(8000, 6000));
}

void TestImageLoader::colourKeyedPng()
{
    // A valid 16-bit RGB PNG whose colour key (tRNS) makes every third pixel transparent.
    const int w = 16;
    const int h = 4;
    const QRgba64 key = qRgba64(0x1234, 0x5678, 0x9abc, 0xffff);
    const auto colourAt = [&](int x, int y) {
        return (x + y) % 3 == 0 ? key : qRgba64(0xffff, 0x8000 + x * 256, 0x0101 * y, 0xffff);
    };
    QByteArray rows;
    for (int y = 0; y < h; ++y) {
        rows += '\0'; // no filter
        for (int x = 0; x < w; ++x) {
            const QRgba64 c = colourAt(x, y);
            rows += big16(c.red()) + big16(c.green()) + big16(c.blue());
        }
    }
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(w, header.data());
    qToBigEndian<quint32>(h, header.data() + 4);
    header[8] = 16; // bits per channel
    header[9] = 2; // RGB
    const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header)
        + pngChunk("tRNS", big16(key.red()) + big16(key.green()) + big16(key.blue()))
        + pngChunk("IDAT", qCompress(rows).mid(4)) + pngChunk("IEND", QByteArray());
    const QString path = work->filePath(QStringLiteral("keyed.png"));
    QVERIFY(writeFile(path, png));

    // Every pixel as the file holds it, the key colour transparent.
    const QImage image = loadImage(path);
    QCOMPARE(image.size(), QSize(w, h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QRgba64 expected = colourAt(x, y);
            const QRgba64 seen = image.pixelColor(x, y).rgba64();
            if (expected == key) {
                QVERIFY2(seen.alpha() == 0, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            } else {
                QCOMPARE(seen.alpha(), quint16(0xffff));
                QCOMPARE(seen.red(), expected.red());
                QCOMPARE(seen.green(), expected.green());
                QCOMPARE(seen.blue(), expected.blue());
            }
        }
    }

    // In a frame the transparent pixels are black, like any transparency.
    const QImage frame = composeFrame(image, QSize(w, h), FitMode::Stretch);
    QCOMPARE(frame.pixel(0, 0), qRgb(0, 0, 0));
    const QRgb opaque = frame.pixel(1, 0);
    QVERIFY(qRed(opaque) == 0xff && qAbs(qGreen(opaque) - 0x81) <= 1 && qBlue(opaque) == 0);
}

QTEST_GUILESS_MAIN(TestImageLoader)
#include "tst_imageloader.moc"
