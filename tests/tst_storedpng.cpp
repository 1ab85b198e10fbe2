#include "storedpng.h"

#include <QImage>
#include <QRandomGenerator>
#include <QTest>

class TestStoredPng : public QObject
{
    Q_OBJECT

private slots:
    void keepsPixels_data();
    void keepsPixels();
};

void TestStoredPng::keepsPixels_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("one pixel") << QSize(1, 1);
    QTest::newRow("odd size") << QSize(161, 91);
    // A row of 65539 bytes: one stored block ends inside it.
    QTest::newRow("row longer than a block") << QSize(21846, 2);
    QTest::newRow("1080p") << QSize(1920, 1080);
}

void TestStoredPng::keepsPixels()
{
    // The uncompressed frames read back, by libpng and zlib, which check both checksums, as
    // the very pixels written, with the frame's resolution.
    QFETCH(QSize, size);
    QImage frame(size, QImage::Format_RGB32);
    QRandomGenerator random(size.width() * 7 + size.height());
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(frame.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = 0xff000000u | (random.generate() & 0xffffffu);
    }
    frame.setDotsPerMeterX(2835);
    frame.setDotsPerMeterY(3780);
    const QByteArray png = storedPng(frame);
    QImage read;
    QVERIFY(read.loadFromData(png, "PNG"));
    QCOMPARE(read.size(), size);
    QCOMPARE(read.convertToFormat(QImage::Format_RGB32), frame);
    QCOMPARE(read.dotsPerMeterX(), 2835);
    QCOMPARE(read.dotsPerMeterY(), 3780);
}

QTEST_GUILESS_MAIN(TestStoredPng)
#include "tst_storedpng.moc"
