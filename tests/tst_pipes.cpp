#include "ffmpegcommand.h"
#include "imageloader.h"
#include "testsupport.h"
#include "videobuilder.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

// The ffmpeg versions the video tests run against: the system's, and the second one when set.
void addFfmpegRows(const std::function<void(const char *, const QString &)> &add)
{
    add("system", QStringLiteral("ffmpeg"));
    const QString second = qEnvironmentVariable("LUMARIN_SECOND_FFMPEG");
    add("second", second);
}

QRgb baseColour(int image)
{
    return qRgb(40 + 50 * image % 200, 200 - 30 * image % 180, 90 + 20 * image % 150);
}

// Photo-like pictures: noise over a colour, so that every image's frames differ from the
// others' and a frame out of place or converted otherwise changes the decoded pictures.
QStringList makePhotos(const QString &folder, int count, const QSize &size)
{
    QDir().mkpath(folder);
    QRandomGenerator random(23);
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        QImage image(size, QImage::Format_RGB32);
        const QRgb base = baseColour(i);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const int n = int(random.bounded(61)) - 30;
                image.setPixel(x, y,
                    qRgb(qBound(0, qRed(base) + n, 255), qBound(0, qGreen(base) + n, 255),
                        qBound(0, qBlue(base) + n, 255)));
            }
        const QString path = QStringLiteral("%1/photo %2.png").arg(folder).arg(i);
        if (!image.save(path))
            return {};
        paths.append(path);
    }
    return paths;
}

// Every decoded frame's checksum, in order, without the header that names the input.
QStringList frameSums(const QString &ffmpeg, const QString &video)
{
    QProcess decode;
    decode.start(ffmpeg,
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), video,
            QStringLiteral("-f"), QStringLiteral("framemd5"), QStringLiteral("-") });
    if (!decode.waitForFinished(120000) || decode.exitCode() != 0)
        return { QStringLiteral("decoding failed: ") + QString::fromUtf8(decode.readAll()) };
    QStringList sums;
    for (const QString &line : QString::fromLatin1(decode.readAllStandardOutput()).split(u'\n'))
        if (!line.startsWith(u'#') && !line.trimmed().isEmpty())
            sums.append(line.section(u',', -1).trimmed());
    return sums;
}

// Which image each decoded frame shows, by its mean colour, as runs: "image x frames".
QStringList imageRuns(const QString &ffmpeg, const QString &video, int count)
{
    QProcess decode;
    decode.start(ffmpeg,
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), video,
            QStringLiteral("-vf"), QStringLiteral("scale=1:1:flags=area"), QStringLiteral("-f"),
            QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"), QStringLiteral("rgb24"),
            QStringLiteral("-") });
    if (!decode.waitForFinished(120000) || decode.exitCode() != 0)
        return { QStringLiteral("decoding failed") };
    const QByteArray raw = decode.readAllStandardOutput();
    QStringList runs;
    int lastImage = -2;
    int length = 0;
    for (qsizetype at = 0; at + 3 <= raw.size(); at += 3) {
        int image = -1;
        int bestDistance = 40 * 40;
        for (int i = 0; i < count; ++i) {
            const QRgb base = baseColour(i);
            const int dr = quint8(raw.at(at)) - qRed(base);
            const int dg = quint8(raw.at(at + 1)) - qGreen(base);
            const int db = quint8(raw.at(at + 2)) - qBlue(base);
            if (dr * dr + dg * dg + db * db < bestDistance) {
                bestDistance = dr * dr + dg * dg + db * db;
                image = i;
            }
        }
        if (image != lastImage && length > 0) {
            runs.append(QStringLiteral("%1x%2").arg(lastImage).arg(length));
            length = 0;
        }
        lastImage = image;
        ++length;
    }
    if (length > 0)
        runs.append(QStringLiteral("%1x%2").arg(lastImage).arg(length));
    return runs;
}

QStringList expectedRuns(int count, int fps)
{
    QStringList runs;
    for (int i = 0; i < count; ++i)
        runs.append(QStringLiteral("%1x%2").arg(i).arg(fps));
    return runs;
}

} // namespace

class TestPipes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void filterChainKeepsFrames_data();
    void filterChainKeepsFrames();

private:
    std::unique_ptr<QTemporaryDir> work;
};

void TestPipes::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Lumarin"));
    loadImagePlugins();
}

void TestPipes::init()
{
    work = std::make_unique<QTemporaryDir>();
    QVERIFY(work->isValid());
}

void TestPipes::filterChainKeepsFrames_data()
{
    QTest::addColumn<QString>("ffmpeg");
    QTest::addColumn<int>("fps");
    QTest::addColumn<QSize>("size");
    addFfmpegRows([](const char *name, const QString &ffmpeg) {
        QTest::addRow("%s, 1 fps", name) << ffmpeg << 1 << QSize(160, 90);
        QTest::addRow("%s, 24 fps", name) << ffmpeg << 24 << QSize(160, 90);
        // The pad filter adds a column and a row.
        QTest::addRow("%s, 24 fps, odd size", name) << ffmpeg << 24 << QSize(161, 91);
    });
}

void TestPipes::filterChainKeepsFrames()
{
    // The frames converted to yuv420p once per image, before fps repeats them, are the frames
    // that the conversion of every output frame after fps gave.
    QFETCH(QString, ffmpeg);
    QFETCH(int, fps);
    QFETCH(QSize, size);
    if (ffmpeg.isEmpty())
        QSKIP("No second ffmpeg: set LUMARIN_SECOND_FFMPEG (scripts/test fetches 4.1 with npm)");
    REQUIRE_TOOL(systemFfmpeg, "ffmpeg");
    const int count = 4;
    const QString frames = work->filePath(QStringLiteral("frames"));
    const QStringList photos = makePhotos(frames, count, size);
    QCOMPARE(photos.size(), count);
    QVERIFY(writeFrameList(frames + QStringLiteral("/frames.txt"), photos));

    QStringList sums[2];
    for (int chain = 0; chain < 2; ++chain) {
        const QString output = work->filePath(QStringLiteral("video %1.mp4").arg(chain));
        QStringList arguments = ffmpegArguments(QStringLiteral("frames.txt"), fps, count, output);
        if (chain == 0) {
            // The chain as it was: fps first, the conversion by -pix_fmt after every filter.
            const int filter = int(arguments.indexOf(QStringLiteral("-vf"))) + 1;
            QVERIFY(arguments.at(filter).contains(QStringLiteral("format=yuv420p")));
            arguments[filter] = QStringLiteral("fps=%1,pad=ceil(iw/2)*2:ceil(ih/2)*2").arg(fps);
        }
        QProcess process;
        process.setWorkingDirectory(frames);
        process.start(ffmpeg, arguments);
        QVERIFY(process.waitForFinished(120000));
        QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
        sums[chain] = frameSums(systemFfmpeg, output);
    }
    QCOMPARE(sums[1].size(), count * fps);
    QCOMPARE(sums[1], sums[0]);
    // Each image for exactly its second.
    QCOMPARE(imageRuns(systemFfmpeg, work->filePath(QStringLiteral("video 1.mp4")), count),
        expectedRuns(count, fps));
}

QTEST_MAIN(TestPipes)
#include "tst_pipes.moc"
