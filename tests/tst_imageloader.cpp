// The photo loader on its own: what a file gives as an image, decoded smaller where a budget
// needs it, why one gives none, and which files it does not open at all.
#include "imageloader.h"
#include "testsupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

constexpr qint64 mib = 1024 * 1024;

// A 1600 x 1200 photo with detail throughout, about 1 MB as a JPEG.
QByteArray detailedJpeg()
{
    QImage picture(1600, 1200, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 7 + y * 3) % 256, (x * y) % 256, (x ^ y) % 256));
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "JPEG", 92))
        return {};
    return jpeg;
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
    // What may follow the photo's end marker or be missing of it. Qt's reader fills what is
    // missing with grey and reports success.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("cut");
    QTest::newRow("whole") << "whole" << false;
    QTest::newRow("bytes after the end marker") << "trailing" << false;
    QTest::newRow("zeros after the end marker") << "padding" << false;
    QTest::newRow("first 20 KB") << "first 20 KB" << true;
    QTest::newRow("end marker half there") << "last byte missing" << true;
}

void TestImageLoader::cutShortJpeg()
{
    QFETCH(QString, kind);
    QFETCH(bool, cut);
    QByteArray jpeg = detailedJpeg();
    QVERIFY(jpeg.endsWith("\xff\xd9"));
    if (kind == QLatin1String("trailing")) {
        // As a phone appends a video or a depth map after the photo.
        QByteArray appended(300 * 1024, '\0');
        for (qsizetype i = 0; i < appended.size(); ++i)
            appended[i] = char(i * 131 % 251);
        jpeg += appended;
    } else if (kind == QLatin1String("padding")) {
        jpeg += QByteArray(4096, '\0');
    } else if (kind == QLatin1String("first 20 KB")) {
        jpeg.truncate(20 * 1024);
    } else if (kind == QLatin1String("last byte missing")) {
        jpeg.chop(1);
    }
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
    QImage photo(1600, 1200, QImage::Format_RGB32);
    photo.fill(qRgb(40, 200, 60));
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            photo.setPixel(x, y, qRgb(220, 30, 30));
    QVERIFY(photo.save(path, nullptr, 90));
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

QTEST_GUILESS_MAIN(TestImageLoader)
#include "tst_imageloader.moc"
