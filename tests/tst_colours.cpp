/*
 * Builds short videos from generated PNG photos with VideoBuilder and judges the finished MP4 from
 * outside: ffmpeg decodes its pixels, ffprobe reports on its stream, and the order of its boxes
 * and its size are read from the file. For each row init() makes fresh folders, solidPhotos() or
 * the test itself fills them with photos, build() turns those into a video, and cleanup() looks
 * for leftovers before the folders go. Since a photo lasts one second, a frame's number divided by
 * the fps gives the photo it must show.
 */
#include "imageloader.h"
#include "testsupport.h"
#include "videobuilder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>

#include <memory>

namespace {

// Saturated primaries and their mixes, where a wrong matrix shows most, and white.
const QList<QRgb> solidColours = { qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255),
    qRgb(255, 255, 0), qRgb(255, 255, 255), qRgb(200, 100, 40) };

// The top-level boxes of an MP4 file, in their order.
QStringList topLevelBoxes(const QString &path)
{
    // Walks from box header to box header by the sizes they state, without reading the contents,
    // so a long mdat costs nothing.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return { QStringLiteral("unreadable") };
    QStringList boxes;
    qint64 at = 0;
    // A header takes 8 bytes, a big-endian size and a four-letter type; fewer bytes than that at
    // the end finish the walk.
    while (at + 8 <= file.size()) {
        file.seek(at);
        // 16 bytes also take in the 64-bit size that may follow the type. Near the end of the file
        // fewer come back, and 8 are enough for an ordinary box.
        const QByteArray header = file.read(16);
        if (header.size() < 8)
            break;
        quint64 size = qFromBigEndian<quint32>(header.constData());
        boxes.append(QString::fromLatin1(header.mid(4, 4)));
        // A size of 1 means that the real one is in the 8 bytes after the type, and 0 that the box
        // runs to the end of the file.
        if (size == 1 && header.size() == 16)
            size = qFromBigEndian<quint64>(header.constData() + 8);
        else if (size == 0)
            size = quint64(file.size() - at);
        // The size includes the header, so it cannot be below 8. Going on with such a value would
        // read the next header from inside this one.
        if (size < 8)
            return boxes << QStringLiteral("damaged");
        at += qint64(size);
    }
    return boxes;
}

} // namespace

// What a player shows of the videos: the photos' colours whether it reads the stream's colour
// tags or takes HD video as BT.709, the index before the pictures so that playing starts at
// once, every common shape, and the qualities' files.
class TestColours : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    // Qt Test calls this after each row, a failed one included.
    void cleanup();

    void colours_data();
    void colours();
    void indexBeforePictures_data();
    void indexBeforePictures();
    void commonShapes_data();
    void commonShapes();
    void qualityChangesSize();

private:
    // Builds a video of `photos` with the real ffmpeg; empty when the build is done, otherwise
    // its outcome.
    QString build(const QStringList &photos, const QString &ffmpeg, const QSize &size, int fps,
        const QString &output, VideoQuality quality = VideoQuality::Standard);
    QStringList solidPhotos(const QSize &size);

    // Held only from init() to cleanup(); the helpers use it without a null check, so they may be
    // called only from a test function.
    std::unique_ptr<BuildFolders> work;
};

void TestColours::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Lumarin"));
    loadImagePlugins();
}

// New folders for each row let the tests use fixed names such as colours.mp4 without meeting the
// file of the row before.
void TestColours::init()
{
    work = std::make_unique<BuildFolders>();
    QVERIFY(work->isValid());
}

void TestColours::cleanup()
{
    // The leftovers are asked for while the folders still exist, and the folders are dropped
    // before the check, since a failing QVERIFY2 returns at once.
    const QStringList left = work->leftovers();
    work.reset();
    QVERIFY2(left.isEmpty(), qPrintable(left.join(u' ')));
}

QString TestColours::build(const QStringList &photos, const QString &ffmpeg, const QSize &size,
    int fps, const QString &output, VideoQuality quality)
{
    BuildSettings settings;
    settings.images = photos;
    settings.size = size;
    settings.fps = fps;
    settings.quality = quality;
    settings.output = output;
    settings.ffmpeg = ffmpeg;
    // Declared before the builder, so it outlives the connection that writes to it. It stays empty
    // unless a result other than Done arrives.
    QString outcome;
    VideoBuilder builder(settings);
    connect(&builder, &VideoBuilder::finished, this, [&outcome](const BuildOutcome &result) {
        // A failure without a message still needs a text, or the callers would take the empty
        // outcome for success.
        if (result.result != BuildOutcome::Result::Done)
            outcome = result.message.isEmpty() ? QStringLiteral("not done") : result.message;
    });
    builder.run();
    return outcome;
}

// Writes one photo for each of solidColours, in that order, which colours() relies on to match
// frames with colours. The list is empty if a photo cannot be saved.
QStringList TestColours::solidPhotos(const QSize &size)
{
    const QString folder = work->filePath(QStringLiteral("photos"));
    QDir().mkpath(folder);
    QStringList paths;
    for (int i = 0; i < solidColours.size(); ++i) {
        // No alpha channel, and PNG is lossless, so the build starts from exactly the listed
        // colours.
        QImage image(size, QImage::Format_RGB32);
        image.fill(solidColours.at(i));
        const QString path = QStringLiteral("%1/colour %2.png").arg(folder).arg(i);
        if (!image.save(path))
            return {};
        paths.append(path);
    }
    return paths;
}

void TestColours::colours_data()
{
    QTest::addColumn<QString>("ffmpeg");
    QTest::addColumn<QString>("decoding"); // the filter that turns the frames into RGB
    addFfmpegRows([](const char *name, const QString &ffmpeg) {
        // The conversion ffmpeg picks from the stream's tags, as a player that reads them.
        QTest::addRow("%s, honouring the tags", name) << ffmpeg << QStringLiteral("null");
        // A player that takes any HD video as BT.709 in limited range.
        QTest::addRow("%s, taking BT.709", name)
            << ffmpeg << QStringLiteral("scale=in_color_matrix=bt709:in_range=tv");
    });
}

void TestColours::colours()
{
    QFETCH(QString, ffmpeg);
    QFETCH(QString, decoding);
    SKIP_WITHOUT_SECOND_FFMPEG(ffmpeg);
    // The same ffmpeg decodes in all rows, whichever one built the video, so a difference between
    // rows comes from the building.
    REQUIRE_TOOL(systemFfmpeg, "ffmpeg");
    REQUIRE_TOOL(ffprobe, "ffprobe");
    const QSize size(160, 90);
    const int fps = 2;
    const QString output = work->filePath(QStringLiteral("colours.mp4"));
    QCOMPARE(build(solidPhotos(size), ffmpeg, size, fps, output), QString());

    // The decoding that takes BT.709 overrides matrix and range, so it would pass with wrong tags;
    // they are compared here for both rows.
    QCOMPARE(probeStream(ffprobe, output,
                 QStringLiteral("color_range,color_space,color_transfer,color_primaries")),
        QStringLiteral("tv,bt709,bt709,bt709"));

    const QByteArray raw = decodeFrames(systemFfmpeg, output, decoding);
    // Three bytes a pixel: 160 x 90 x 3 = 43,200 a frame, and 6 colours at 2 fps make 12 frames,
    // 518,400 bytes. Checking the total first keeps the pointer below within the data.
    const qsizetype frameBytes = qsizetype(size.width()) * size.height() * 3;
    QCOMPARE(raw.size(), frameBytes * solidColours.size() * fps);
    for (int frame = 0; frame < solidColours.size() * fps; ++frame) {
        // The middle pixel, in row 45 and column 80: (45 x 160 + 80) x 3 = 21,840 bytes into the
        // frame.
        const char *p = raw.constData() + frame * frameBytes
            + (size.height() / 2 * size.width() + size.width() / 2) * 3;
        // char may be signed, and a 200 would then be read as -56.
        const QRgb shown = qRgb(quint8(p[0]), quint8(p[1]), quint8(p[2]));
        // At 2 fps frames 0 and 1 belong to the first colour, and frame 7 to the one at index 3,
        // yellow.
        const QRgb source = solidColours.at(frame / fps);
        // A difference of 8 in 255 leaves room for rounding in the YUV conversion and for lossy
        // encoding.
        const bool close = qAbs(qRed(shown) - qRed(source)) <= 8
            && qAbs(qGreen(shown) - qGreen(source)) <= 8 && qAbs(qBlue(shown) - qBlue(source)) <= 8;
        QVERIFY2(close,
            qPrintable(QStringLiteral("frame %1 shows (%2, %3, %4) for (%5, %6, %7)")
                           .arg(frame)
                           .arg(qRed(shown))
                           .arg(qGreen(shown))
                           .arg(qBlue(shown))
                           .arg(qRed(source))
                           .arg(qGreen(source))
                           .arg(qBlue(source))));
    }
}

void TestColours::indexBeforePictures_data()
{
    QTest::addColumn<QString>("ffmpeg");
    addFfmpegRows(
        [](const char *name, const QString &ffmpeg) { QTest::addRow("%s", name) << ffmpeg; });
}

void TestColours::indexBeforePictures()
{
    // The index (moov) is moved in front of the pictures (mdat) after ffmpeg has written them;
    // the file it rewrites is still checked and moved into place whole.
    QFETCH(QString, ffmpeg);
    SKIP_WITHOUT_SECOND_FFMPEG(ffmpeg);
    REQUIRE_TOOL(ffprobe, "ffprobe");
    const QSize size(160, 90);
    const QString output = work->filePath(QStringLiteral("web video.mp4"));
    QCOMPARE(build(solidPhotos(size), ffmpeg, size, 3, output), QString());
    const QStringList boxes = topLevelBoxes(output);
    // Both must be there before their order is compared: indexOf() gives -1 for a missing moov,
    // which would count as being in front.
    QVERIFY2(boxes.contains(QStringLiteral("moov")) && boxes.contains(QStringLiteral("mdat")),
        qPrintable(boxes.join(u' ')));
    QVERIFY2(boxes.indexOf(QStringLiteral("moov")) < boxes.indexOf(QStringLiteral("mdat")),
        qPrintable(boxes.join(u' ')));
    // ffprobe counts these frames by reading the stream, so the index must still lead to the
    // pictures after the move: 6 photos at 3 fps are 18.
    QCOMPARE(probeStream(ffprobe, output, QStringLiteral("nb_read_frames")),
        QString::number(solidColours.size() * 3));
    // Only the video is left beside it.
    QCOMPARE(
        QDir(work->path()).entryList(QDir::Files | QDir::Hidden), QStringList { "web video.mp4" });
}

void TestColours::commonShapes_data()
{
    QTest::addColumn<QString>("ffmpeg");
    QTest::addColumn<QSize>("size");
    addFfmpegRows([](const char *name, const QString &ffmpeg) {
        QTest::addRow("%s, landscape 1920 x 1080", name) << ffmpeg << QSize(1920, 1080);
        QTest::addRow("%s, vertical 1080 x 1920", name) << ffmpeg << QSize(1080, 1920);
        QTest::addRow("%s, square 1080 x 1080", name) << ffmpeg << QSize(1080, 1080);
    });
}

void TestColours::commonShapes()
{
    QFETCH(QString, ffmpeg);
    QFETCH(QSize, size);
    SKIP_WITHOUT_SECOND_FFMPEG(ffmpeg);
    REQUIRE_TOOL(ffprobe, "ffprobe");
    const QString output = work->filePath(QStringLiteral("shape.mp4"));
    // Two photos at 2 fps give the 4 frames expected below. At 64 x 48 they are smaller than each
    // of the shapes, so the size of the video cannot come from them.
    const QStringList photos = solidPhotos(QSize(64, 48)).mid(0, 2);
    QCOMPARE(build(photos, ffmpeg, size, 2, output), QString());
    QCOMPARE(probeStream(ffprobe, output, QStringLiteral("width,height,nb_read_frames")),
        QStringLiteral("%1,%2,4").arg(size.width()).arg(size.height()));
}

void TestColours::qualityChangesSize()
{
    // On photo-like noise, High keeps more (a larger file) and Smaller less than Standard.
    REQUIRE_TOOL(ffmpeg, "ffmpeg");
    const QString folder = work->filePath(QStringLiteral("noise"));
    QVERIFY(QDir().mkpath(folder));
    // The fixed seed gives the same noise in each run, so the sizes compared do not vary by
    // chance.
    QRandomGenerator random(5);
    QStringList photos;
    for (int i = 0; i < 2; ++i) {
        QImage image(QSize(320, 180), QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // From -30 to 30, which keeps red within 90 to 150 and green within 75 to 105, so
                // nothing overflows a channel. Blue is 60 in the first photo and 100 in the
                // second.
                const int n = int(random.bounded(61)) - 30;
                image.setPixel(x, y, qRgb(120 + n, 90 + n / 2, 60 + i * 40));
            }
        const QString path = QStringLiteral("%1/photo %2.png").arg(folder).arg(i);
        QVERIFY(image.save(path));
        photos.append(path);
    }
    QList<qint64> sizes;
    // The sizes are compared by position below, so this order matters.
    for (const VideoQuality quality :
        { VideoQuality::High, VideoQuality::Standard, VideoQuality::Smaller }) {
        const QString output = work->filePath(QStringLiteral("quality %1.mp4").arg(int(quality)));
        // The video has the photos' own size, so no scaling smooths the noise that the qualities
        // have to differ on.
        QCOMPARE(build(photos, ffmpeg, QSize(320, 180), 2, output, quality), QString());
        sizes.append(QFileInfo(output).size());
    }
    QVERIFY2(sizes.at(0) > sizes.at(1) && sizes.at(1) > sizes.at(2),
        qPrintable(QStringLiteral("%1 %2 %3").arg(sizes.at(0)).arg(sizes.at(1)).arg(sizes.at(2))));
}

QTEST_GUILESS_MAIN(TestColours)
#include "tst_colours.moc"
