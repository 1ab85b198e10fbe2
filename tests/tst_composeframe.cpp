#include "framecomposer.h"
#include "imageloader.h"
#include "testsupport.h"

#include <QImage>
#include <QRect>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every pixel differs from its neighbours and none is black, so a copy shifted by one pixel or
// a missing column shows.
QImage patternImage(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb(x % 256, y % 256, 128 + (x / 256 + 4 * (y / 256)) % 128);
    }
    return image;
}

bool nearColour(QRgb pixel, QRgb colour)
{
    return qAbs(qRed(pixel) - qRed(colour)) <= 2 && qAbs(qGreen(pixel) - qGreen(colour)) <= 2
        && qAbs(qBlue(pixel) - qBlue(colour)) <= 2;
}

} // namespace

class TestComposeFrame : public QObject
{
    Q_OBJECT

private slots:
    void placement_data();
    void placement();
    void transparency();
    void decodeLimitCoversFrame_data();
    void decodeLimitCoversFrame();
};

void TestComposeFrame::placement_data()
{
    QTest::addColumn<QSize>("sourceSize");
    QTest::addColumn<QSize>("outputSize");
    QTest::addColumn<int>("fitMode");
    // The part of the canvas the image covers; everything else must be black.
    QTest::addColumn<QRect>("covered");
    // For an image drawn at its own size: where its top-left corner lands, so the covered part
    // can be compared with the source pixel by pixel.
    QTest::addColumn<bool>("unscaled");
    QTest::addColumn<QPoint>("origin");

    const QSize hd(1920, 1080);
    const QRect all(QPoint(0, 0), hd);
    for (int mode : { 0, 1, 2 })
        QTest::addRow("same size, mode %d", mode) << hd << hd << mode << all << true << QPoint();

    QTest::newRow("square letterboxed")
        << QSize(1080, 1080) << hd << 1 << QRect(420, 0, 1080, 1080) << true << QPoint(420, 0);
    QTest::newRow("square stretched") << QSize(1080, 1080) << hd << 0 << all << false << QPoint();
    QTest::newRow("square cropped") << QSize(1080, 1080) << hd << 2 << all << false << QPoint();
    QTest::newRow("odd band, wider on the right")
        << QSize(1080, 1080) << QSize(1921, 1080) << 1 << QRect(420, 0, 1080, 1080) << true
        << QPoint(420, 0);
    QTest::newRow("odd band, wider at the bottom")
        << QSize(1000, 500) << QSize(1000, 503) << 1 << QRect(0, 1, 1000, 500) << true
        << QPoint(0, 1);
    QTest::newRow("crop by 3: one column left, two right")
        << QSize(1083, 1080) << QSize(1080, 1080) << 2 << QRect(0, 0, 1080, 1080) << true
        << QPoint(-1, 0);
    QTest::newRow("crop by 1: last column only") << QSize(1081, 1080) << QSize(1080, 1080) << 2
                                                 << QRect(0, 0, 1080, 1080) << true << QPoint(0, 0);
    QTest::newRow("crop rows, tall source") << QSize(1080, 1085) << QSize(1080, 1080) << 2
                                            << QRect(0, 0, 1080, 1080) << true << QPoint(0, -2);
    QTest::newRow("small source stretched")
        << QSize(100, 50) << hd << 0 << all << false << QPoint();
    QTest::newRow("small source letterboxed")
        << QSize(100, 50) << hd << 1 << QRect(0, 60, 1920, 960) << false << QPoint();
    QTest::newRow("small source cropped") << QSize(100, 50) << hd << 2 << all << false << QPoint();
    QTest::newRow("portrait letterboxed")
        << QSize(3000, 4000) << hd << 1 << QRect(555, 0, 810, 1080) << false << QPoint();
}

void TestComposeFrame::placement()
{
    QFETCH(QSize, sourceSize);
    QFETCH(QSize, outputSize);
    QFETCH(int, fitMode);
    QFETCH(QRect, covered);
    QFETCH(bool, unscaled);
    QFETCH(QPoint, origin);

    const QRgb colour = qRgb(200, 120, 40);
    QImage source;
    if (unscaled) {
        source = patternImage(sourceSize);
    } else {
        source = QImage(sourceSize, QImage::Format_RGB32);
        source.fill(colour);
    }

    const QImage frame = composeFrame(source, outputSize, FitMode(fitMode));
    QCOMPARE(frame.size(), outputSize);
    QCOMPARE(frame.format(), QImage::Format_RGB32);
    QVERIFY(!frame.hasAlphaChannel());

    for (int y = 0; y < frame.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb pixel = line[x] | 0xff000000;
            QRgb expected = qRgb(0, 0, 0);
            if (covered.contains(x, y))
                expected = unscaled ? source.pixel(x - origin.x(), y - origin.y()) : colour;
            const bool match = unscaled || !covered.contains(x, y) ? pixel == expected
                                                                   : nearColour(pixel, expected);
            if (!match)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is #%3, expected #%4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(pixel, 8, 16, QLatin1Char('0'))
                                     .arg(expected, 8, 16, QLatin1Char('0'))));
        }
    }
}

void TestComposeFrame::transparency()
{
    // Left half fully transparent, right half half-transparent white.
    QImage source(200, 100, QImage::Format_ARGB32);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x)
            source.setPixel(x, y, x < 100 ? qRgba(255, 0, 0, 0) : qRgba(255, 255, 255, 128));
    }
    const QImage frame = composeFrame(source, QSize(200, 100), FitMode::Stretch);
    QCOMPARE(frame.format(), QImage::Format_RGB32);
    QCOMPARE(frame.pixel(10, 50), qRgb(0, 0, 0));
    QCOMPARE(frame.pixel(99, 50), qRgb(0, 0, 0));
    const QRgb blended = frame.pixel(150, 50);
    QVERIFY2(qAbs(qRed(blended) - 128) <= 2 && qRed(blended) == qGreen(blended)
            && qGreen(blended) == qBlue(blended),
        qPrintable(QString::number(blended, 16)));
}

void TestComposeFrame::decodeLimitCoversFrame_data()
{
    // A 1600 x 1200 JPEG, 7.3 MiB decoded, for a wide 320 x 90 frame. libjpeg decodes it in
    // eighths: beyond a budget of 1 MiB, at the fewest that still cover what the fit mode shows.
    QTest::addColumn<int>("fitMode");
    QTest::addColumn<qint64>("budget"); // 0: the default one
    QTest::addColumn<QSize>("decoded");
    const qint64 mib = 1024 * 1024;
    // Shown at 120 x 90.
    QTest::newRow("letterbox") << int(FitMode::Letterbox) << mib << QSize(200, 150);
    // Shown at 320 x 240, of which 320 x 90 are in the frame.
    QTest::newRow("crop") << int(FitMode::Crop) << mib << QSize(400, 300);
    // Shown at 320 x 90.
    QTest::newRow("stretch") << int(FitMode::Stretch) << mib << QSize(400, 300);
    // Within the default budget it is decoded whole.
    QTest::newRow("crop, default budget") << int(FitMode::Crop) << qint64(0) << QSize(1600, 1200);
}

void TestComposeFrame::decodeLimitCoversFrame()
{
    QFETCH(int, fitMode);
    QFETCH(qint64, budget);
    QFETCH(QSize, decoded);
    loadImagePlugins();
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString path = work.filePath(QStringLiteral("photo.jpg"));
    QVERIFY(saveQuarteredPhoto(path));
    const QSize frameSize(320, 90);
    const FitMode mode = FitMode(fitMode);
    const DecodeLimit limit = budget > 0 ? frameDecodeLimit(frameSize, mode, budget)
                                         : frameDecodeLimit(frameSize, mode);
    ImageProblem problem = ImageProblem::None;
    const QImage image = loadImage(path, {}, limit, &problem);
    QCOMPARE(problem, ImageProblem::None);
    QCOMPARE(image.size(), decoded);
    // Red in the top-left quarter as the photo is: its frame is composed as from the whole.
    const QImage frame = composeFrame(image, frameSize, mode);
    const QImage whole = composeFrame(QImage(path), frameSize, mode);
    for (const QPoint &at : { QPoint(40, 20), QPoint(280, 70), QPoint(160, 45) })
        QVERIFY2(similar(frame.pixel(at), whole.pixel(at), 24),
            qPrintable(QStringLiteral("(%1, %2)").arg(at.x()).arg(at.y())));
}

QTEST_GUILESS_MAIN(TestComposeFrame)
#include "tst_composeframe.moc"
