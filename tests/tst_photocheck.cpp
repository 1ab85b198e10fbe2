#include "photocheck.h"

#include "imageloader.h"
#include "testsupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// The start of a PNG: its signature, a header declaring this size and the first bytes of its
// picture, as a decompression bomb has them (and a file cut short after them).
QByteArray pngStart(int width, int height, int depth, int colourType)
{
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(width), header.data());
    qToBigEndian<quint32>(quint32(height), header.data() + 4);
    header[8] = char(depth);
    header[9] = char(colourType);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header)
        + pngChunk("IDAT", qCompress(QByteArray(1000, '\0')).mid(4));
}

// A picture that compresses as a photo does, so that half of its file is half of its picture.
QImage noise(const QSize &size, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, random.generate() | 0xff000000);
    return image.convertToFormat(format);
}

QByteArray encoded(const QImage &image, const char *format, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (format == QByteArray("JPEG"))
        writer.setQuality(90);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

} // namespace

// The check of every photo before a build's first frame: each reason a photo would fail, from
// its file and header, and none for photos the build can use.
class TestPhotoCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void photoProblem_data();
    void photoProblem();
    void inListOrder();
    void inTheBackground();

private:
    QTemporaryDir work;
};

void TestPhotoCheck::initTestCase()
{
    QVERIFY(work.isValid());
    // As the program does at start-up, before photos are looked at on worker threads.
    loadImagePlugins();
}

void TestPhotoCheck::photoProblem_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("budget"); // the decoding budget; 0 for the build's default
    QTest::addColumn<QString>("reason");
    const auto row = [](const char *kind, const char *name, qint64 budget, const char *reason) {
        QTest::newRow(kind) << QString::fromLatin1(kind) << QString::fromLatin1(name) << budget
                            << QString::fromLatin1(reason);
    };
    row("a JPEG", "photo.jpg", 0, "");
    row("a PNG", "photo.png", 0, "");
    // What follows a JPEG's end marker or a PNG's last chunk (a phone's extras) is no damage.
    row("a JPEG with data after its end", "extras.jpg", 0, "");
    row("a PNG with data after its end", "extras.png", 0, "");
    row("a progressive JPEG with data after its end", "progressive.jpg", 0, "");
    row("a JPEG under another name", "photo.png", 0, "");
    row("gone", "gone.jpg", 0, "no longer there");
    row("a JPEG cut short", "cut.jpg", 0, "damaged (cut short)");
    row("a PNG cut short", "cut.png", 0, "damaged");
    row("a JPEG whose header is broken", "broken.jpg", 0, "damaged");
    row("text named as a JPEG", "notes.jpg", 0, "not an image");
    row("empty", "empty.jpg", 0, "empty");
    row("a folder named as a JPEG", "folder.jpg", 0, "a folder");
    row("unreadable", "locked.jpg", 0, "cannot be read");
    // 60000 x 60000 at 16 bits a channel is 28.8 GB decoded, and has no smaller decode.
    row("a PNG bomb", "bomb.png", 0, "too large");
    // At 8 bits RGB it is decoded row by row at a reduced size: not too large, but most of its
    // picture is missing.
    row("a large PNG cut short", "header.png", 0, "damaged");
    // With a budget of 1 MiB, as the build would decode them: a JPEG in eighths, a grey PNG
    // not at all.
    row("a JPEG over the budget", "large.jpg", 1 << 20, "");
    row("a grey PNG over the budget", "large.png", 1 << 20, "too large");
    row("a HEIC", "upright.heic", 0, "");
    row("a damaged HEIC", "broken.heic", 0, "damaged");
#ifdef Q_OS_UNIX
    row("a link to a photo", "link.jpg", 0, "");
    row("a link to nothing", "dangling.jpg", 0, "no longer there");
    // Opening it would wait for a writer for good.
    row("a FIFO", "fifo.jpg", 0, "not a regular file");
#endif
#ifdef Q_OS_LINUX
    // A file that opens and then fails to read, as on a failing disk, for root as well: the
    // process's own memory read from address 0.
    row("a read error", "eio.jpg", 0, "cannot be read");
#endif
}

void TestPhotoCheck::photoProblem()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(qint64, budget);
    QFETCH(QString, reason);
    const QString folder = work.filePath(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + u'/' + name;
    const QImage small = noise(QSize(320, 240));
    const QByteArray jpeg = encoded(small, "JPEG");
    const QByteArray png = encoded(small, "PNG");

    QByteArray content;
    if (kind == QLatin1String("a JPEG") || kind == QLatin1String("a JPEG under another name"))
        content = jpeg;
    else if (kind == QLatin1String("a PNG"))
        content = png;
    else if (kind == QLatin1String("a JPEG with data after its end"))
        content = jpeg + QByteArray(100000, '\x55');
    else if (kind == QLatin1String("a PNG with data after its end"))
        content = png + QByteArray(100000, '\x55');
    else if (kind == QLatin1String("a progressive JPEG with data after its end"))
        content = encoded(small, "JPEG", true) + QByteArray("\xff\xd8\xff\xe1 and more", 16);
    else if (kind == QLatin1String("a JPEG cut short"))
        content = jpeg.left(jpeg.size() / 2);
    else if (kind == QLatin1String("a PNG cut short"))
        content = png.left(png.size() / 2);
    else if (kind == QLatin1String("a JPEG whose header is broken"))
        content = jpeg.left(20) + QByteArray(jpeg.size() - 20, '\x33');
    else if (kind == QLatin1String("text named as a JPEG"))
        content = "Holiday notes: take the ferry at nine.\n";
    else if (kind == QLatin1String("a PNG bomb"))
        content = pngStart(60000, 60000, 16, 6);
    else if (kind == QLatin1String("a large PNG cut short"))
        content = pngStart(60000, 60000, 8, 2);
    else if (kind == QLatin1String("a JPEG over the budget"))
        content = encoded(noise(QSize(1000, 1000)), "JPEG");
    else if (kind == QLatin1String("a grey PNG over the budget"))
        content = encoded(noise(QSize(1000, 1000), QImage::Format_Grayscale8), "PNG");
    else if (kind == QLatin1String("a HEIC"))
        content = readFile(QStringLiteral(LUMARIN_TEST_DATA "/upright.heic"));
    else if (kind == QLatin1String("a damaged HEIC"))
        content = readFile(QStringLiteral(LUMARIN_TEST_DATA "/upright.heic")).left(40)
            + QByteArray(4000, '\x11');

    if (kind == QLatin1String("a folder named as a JPEG")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("empty") || !content.isEmpty()) {
        QVERIFY(writeFile(path, content));
    } else if (kind == QLatin1String("unreadable")) {
        QVERIFY(writeFile(path, jpeg));
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        if (QFile(path).open(QIODevice::ReadOnly))
            QSKIP("This user reads files whatever their permissions (root; on Windows they "
                  "set only the read-only attribute); on Linux the read error row stands for it");
    }
#ifdef Q_OS_UNIX
    if (kind == QLatin1String("a link to a photo")) {
        QVERIFY(writeFile(folder + QStringLiteral("/target.jpg"), jpeg));
        QVERIFY(QFile::link(folder + QStringLiteral("/target.jpg"), path));
    } else if (kind == QLatin1String("a link to nothing")) {
        QVERIFY(QFile::link(folder + QStringLiteral("/nothing.jpg"), path));
    } else if (kind == QLatin1String("a FIFO")) {
        QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    } else if (kind == QLatin1String("a read error")) {
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), path));
    }
#endif
    QVERIFY2(
        kind == QLatin1String("gone") || QFileInfo(path).isSymLink() || QFileInfo::exists(path),
        "the fixture was not made");

    DecodeLimit limit;
    if (budget > 0)
        limit.budget = budget;
    QCOMPARE(::photoProblem(path, limit), reason);
}

// Checked on many threads, the problems still come in list order, each with its own index,
// path and reason, and a photo that is fine is never among them.
void TestPhotoCheck::inListOrder()
{
    const QString folder = work.filePath(QStringLiteral("list"));
    QVERIFY(QDir().mkpath(folder));
    const QByteArray jpeg = encoded(noise(QSize(64, 48)), "JPEG");
    QStringList paths;
    QList<ProblemImage> expected;
    for (int i = 0; i < 300; ++i) {
        const QString path = folder + QStringLiteral("/photo %1.jpg").arg(i);
        paths.append(path);
        if (i % 7 == 3) {
            expected.append({ i, path, QStringLiteral("no longer there") });
            continue;
        }
        if (i % 11 == 5) {
            QVERIFY(writeFile(path, jpeg.left(jpeg.size() / 2)));
            expected.append({ i, path, QStringLiteral("damaged (cut short)") });
            continue;
        }
        QVERIFY(writeFile(path, jpeg));
    }
    const QList<ProblemImage> problems = checkPhotos(paths);
    QCOMPARE(problems.size(), expected.size());
    for (qsizetype i = 0; i < problems.size(); ++i) {
        QCOMPARE(problems.at(i).index, expected.at(i).index);
        QCOMPARE(problems.at(i).path, expected.at(i).path);
        QCOMPARE(problems.at(i).reason, expected.at(i).reason);
    }
}

// The window's check: its problems come back once, on the thread that asked; a cancelled one
// says nothing, and a new one after it reports only its own photos.
void TestPhotoCheck::inTheBackground()
{
    const QString folder = work.filePath(QStringLiteral("background"));
    QVERIFY(QDir().mkpath(folder));
    const QString photo = folder + QStringLiteral("/photo.jpg");
    QVERIFY(writeFile(photo, encoded(noise(QSize(64, 48)), "JPEG")));
    const QString gone = folder + QStringLiteral("/gone.jpg");

    PhotoCheck check;
    QSignalSpy finished(&check, &PhotoCheck::finished);
    check.start({ gone, photo, gone });
    QVERIFY(check.isRunning());
    check.cancel();
    QVERIFY(!check.isRunning());
    check.start({ photo, gone });
    QVERIFY(finished.wait(10000));
    QVERIFY(!check.isRunning());
    QTest::qWait(50); // a report of the cancelled check, were one to come, would be here by now
    QCOMPARE(finished.size(), 1);
    const auto problems = finished.constFirst().at(0).value<QList<ProblemImage>>();
    QCOMPARE(problems.size(), 1);
    QCOMPARE(problems.constFirst().index, 1);
    QCOMPARE(problems.constFirst().path, gone);
}

QTEST_MAIN(TestPhotoCheck)
#include "tst_photocheck.moc"
