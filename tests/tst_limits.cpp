// A build at the limits: photos and outputs that take more memory than there is room for,
// names at the file system's limit, stops at the last moment or in the middle of a large image,
// a video that ffmpeg reports whole but is not, and temporary folders that cannot hold frames.
#include "buildrunner.h"
#include "buildsupport.h"
#include "ffmpegprocess.h"
#include "ffmpegprogram.h"
#include "imageloader.h"
#include "memorybudget.h"
#include "privatefolder.h"
#include "temporaryoutput.h"
#include "testsupport.h"
#include "thumbnailloader.h"
#include "videobuilder.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

namespace {

const char makeImageRole[] = "--make-image";
const QByteArray oldVideo = "the video the user already had\n";

// The second role: writes a one-colour PNG of the given width, height and format (a QImage
// format number) to the path, in a process of its own, so that the test's own peak memory
// never holds it.
int makeImage(char **argv)
{
    QImage image(atoi(argv[2]), atoi(argv[3]), QImage::Format(atoi(argv[4])));
    if (image.isNull())
        return 1;
    if (image.depth() == 64) {
        // A photo's 16 bits of smooth gradients and fine detail, which decode at a photo's pace.
        for (int y = 0; y < image.height(); ++y) {
            auto *pixel = reinterpret_cast<QRgba64 *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                pixel[x] = qRgba64(quint16(x * 5 + (x * y) % 251), quint16(y * 7 + x % 13),
                    quint16((x + y) * 3), 0xffff);
        }
    } else {
        image.fill(QColor(200, 120, 40));
    }
    return image.save(QString::fromLocal8Bit(argv[5]), "PNG", 85) ? 0 : 1;
}

// Starts making that image in `maker`; it is there once the process has ended with 0.
void startMakingImage(
    QProcess &maker, const QString &path, int width, int height, QImage::Format format)
{
    maker.setProcessChannelMode(QProcess::ForwardedChannels);
    maker.start(QCoreApplication::applicationFilePath(),
        { QString::fromLatin1(makeImageRole), QString::number(width), QString::number(height),
            QString::number(int(format)), path });
}

constexpr qint64 mib = 1024 * 1024;

} // namespace

class TestLimits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void hiddenNameFits_data();
    void hiddenNameFits();
    void temporaryFolderRefused_data();
    void temporaryFolderRefused();
    void stopAfterFfmpegEnded();
    void cutVideoRefused_data();
    void cutVideoRefused();
    void standardOutputFlood();
    void ffmpegCheckBounded_data();
    void ffmpegCheckBounded();
    void ffmpegCheckWaitsForSlowStart();
    void thumbnailsWithinBudget();
    void framesWaitForSharedBudget();
    void framesAndThumbnailsWithinOneBudget();
    void largeFrameStopped();
    void overBudgetPhotos_data();
    void overBudgetPhotos();

private:
    BuildSettings newSettings(const QString &output, int count);
    QStringList heavyPhotos(const QString &name, int count, const QSize &size);

    std::unique_ptr<BuildFolders> work;
    // The large photo of largeFrameStopped takes longer to make than to use: it is made beside
    // the tests that come before it.
    QTemporaryDir fixtures;
    QProcess largePhotoMaker;
};

void TestLimits::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Lumarin"));
    loadImagePlugins();
    allowLargeImages();
    QVERIFY(fixtures.isValid());
    startMakingImage(largePhotoMaker, fixtures.filePath(QStringLiteral("large.png")), 12000, 9000,
        QImage::Format_RGBX64);
}

void TestLimits::cleanupTestCase()
{
    // Not needed when largeFrameStopped did not run.
    if (largePhotoMaker.state() != QProcess::NotRunning) {
        largePhotoMaker.kill();
        largePhotoMaker.waitForFinished(10000);
    }
}

void TestLimits::init()
{
    work = std::make_unique<BuildFolders>();
    QVERIFY(work->isValid());
}

void TestLimits::cleanup()
{
    // Nothing is left of any build, whatever became of it.
    const QStringList left = work->leftovers();
    work.reset();
    QVERIFY2(left.isEmpty(), qPrintable(left.join(u' ')));
}

// Settings for a build of `count` small images, with no images when they cannot be made.
BuildSettings TestLimits::newSettings(const QString &output, int count)
{
    QStringList images;
    for (int i = 0; i < count; ++i) {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i * 40 % 360, 200, 200));
        images.append(work->filePath(QStringLiteral("image %1.png").arg(i)));
        if (!image.save(images.constLast()))
            return {};
    }
    BuildSettings settings = standInSettings(images, QSize(16, 16), output);
    settings.fps = 3;
    return settings;
}

void TestLimits::hiddenNameFits_data()
{
    QTest::addColumn<QString>("name");
    // 80 CJK characters are 240 bytes in UTF-8; 100 characters of the name were once kept.
    QTest::newRow("80 CJK characters") << QString(80, QChar(0x65e5)) + QStringLiteral(".mp4");
    QTest::newRow("251 ASCII characters") << QString(251, u'a') + QStringLiteral(".mp4");
    // Four bytes each, two UTF-16 units: never cut in the middle of one.
    QString emoji;
    for (int i = 0; i < 62; ++i)
        emoji += QString::fromUcs4(U"\U0001F600");
    QTest::newRow("62 emoji") << emoji + QStringLiteral(".mp4");
    QTest::newRow("one character") << QStringLiteral("a");
}

void TestLimits::hiddenNameFits()
{
    // Every name the file system takes gets a hidden temporary name beside it that it takes
    // too, and that becomes the video.
    QFETCH(QString, name);
    const QString output = work->filePath(name);
    QVERIFY2(writeFile(output, oldVideo), "the name itself is valid");
    QVERIFY(QFile::remove(output));
    {
        TemporaryOutput temporary(output);
        QVERIFY(QFileInfo(temporary.path()).fileName().toUtf8().size() <= 255);
        QVERIFY(!QFileInfo(temporary.path()).fileName().contains(QChar::ReplacementCharacter));
        QVERIFY2(writeFile(temporary.path(), "the new video"), qPrintable(temporary.path()));
        QCOMPARE(temporary.commit(), QString());
    }
    QCOMPARE(readFile(output), QByteArray("the new video"));
}

void TestLimits::temporaryFolderRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("does not exist") << "missing"
                                    << "The temporary folder @ does not exist.";
    QTest::newRow("is a file") << "file"
                               << "The temporary folder @ is not a folder.";
    QTest::newRow("cannot be written") << "read-only"
                                       << "Could not create a folder in the temporary folder @: ";
}

void TestLimits::temporaryFolderRefused()
{
    // The frames go into the folder the user named, or nowhere: a TMPDIR that does not exist
    // once put them in the root folder.
    QFETCH(QString, kind);
    QFETCH(QString, message);
    const QString named = work->filePath(QStringLiteral("named tmp"));
    std::function<void()> undo = [] {};
    if (kind == QLatin1String("file")) {
        QVERIFY(writeFile(named, "a file"));
    } else if (kind == QLatin1String("read-only")) {
        QVERIFY(QDir().mkpath(named));
#ifdef Q_OS_WIN
        QSKIP("A folder's read-only flag does not keep files out of it on Windows");
#else
        if (geteuid() == 0) {
            // Root writes into any folder; a file system mounted read-only keeps it out.
            if (QProcess::execute(QStringLiteral("mount"),
                    { QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                        QStringLiteral("ro,size=64k"), QStringLiteral("tmpfs"), named })
                != 0) {
                if (qEnvironmentVariableIsSet("CI"))
                    QFAIL("cannot mount a read-only tmpfs as root");
                QSKIP("cannot mount a read-only tmpfs as root");
            }
            undo = [named] { QProcess::execute(QStringLiteral("umount"), { named }); };
        } else {
            QVERIFY(QFile::setPermissions(named, QFile::ReadOwner | QFile::ExeOwner));
        }
#endif
    }
    const auto restore = qScopeGuard([&] { undo(); });
    setTemporaryFolder(named);
    const QStringList rootBefore = QDir(QStringLiteral("/")).entryList({ "Lumarin-*" }, QDir::Dirs);

    const BuildSettings settings = newSettings(work->filePath(QStringLiteral("out.mp4")), 2);
    QVERIFY(!settings.images.isEmpty());
    VideoBuilder builder(settings);
    QSignalSpy finished(&builder, &VideoBuilder::finished);
    builder.run();
    QCOMPARE(finished.size(), 1);
    message.replace(u'@', QDir::toNativeSeparators(named));
    const QString seen = outcomeOf(finished).message;
    QVERIFY2(message.endsWith(QLatin1String(": "))
            ? seen.startsWith(message) && seen.size() > message.size()
            : seen == message,
        qPrintable(seen));
    QCOMPARE(QDir(QStringLiteral("/")).entryList({ "Lumarin-*" }, QDir::Dirs), rootBefore);
    if (kind != QLatin1String("file"))
        QCOMPARE(entries(named), QStringList());
}

void TestLimits::stopAfterFfmpegEnded()
{
    // ffmpeg has ended with the whole video; the stop comes while its file is checked, before
    // the rename. The old video stays, and the new one goes.
    const QString capture = work->filePath(QStringLiteral("capture"));
    QVERIFY(QDir().mkpath(capture));
    const FakeFfmpeg fake({ "CAPTURE=" + capture, QStringLiteral("CHECK_DELAY_MS=600000") });
    const QString videos = work->filePath(QStringLiteral("videos"));
    QVERIFY(writeFile(videos + QStringLiteral("/out.mp4"), oldVideo));
    const BuildSettings settings = newSettings(videos + QStringLiteral("/out.mp4"), 2);
    QVERIFY(!settings.images.isEmpty());
    BuildRunner runner;
    QSignalSpy finished(&runner, &BuildRunner::finished);
    QVERIFY(runner.start(settings));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(capture + QStringLiteral("/check-args")), 20000);
    QCOMPARE(entries(videos).size(), 2); // the new video, whole, beside the old one
    verifyStop(runner, finished, 10000);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(entries(videos), QStringList { "out.mp4" });
    QCOMPARE(readFile(videos + QStringLiteral("/out.mp4")), oldVideo);
}

void TestLimits::cutVideoRefused_data()
{
    QTest::addColumn<QString>("ffmpeg");
    addFfmpegRows(
        [](const char *name, const QString &ffmpeg) { QTest::addRow("%s", name) << ffmpeg; });
}

void TestLimits::cutVideoRefused()
{
    // A real ffmpeg makes the video and reports every frame; then its file is cut in half, as a
    // wrapper script or a failing disk might. The file itself is counted, so it is refused.
    QFETCH(QString, ffmpeg);
    SKIP_WITHOUT_SECOND_FFMPEG(ffmpeg);
    const QString program
        = ffmpeg == QLatin1String("ffmpeg") ? QStandardPaths::findExecutable(ffmpeg) : ffmpeg;
    if (program.isEmpty()) {
        if (qEnvironmentVariableIsSet("CI"))
            QFAIL("ffmpeg is not installed");
        QSKIP("ffmpeg is not installed");
    }
    const FakeFfmpeg cutting({ "EXEC=" + program, QStringLiteral("CUT=1") });
    const QString videos = work->filePath(QStringLiteral("videos"));
    QVERIFY(writeFile(videos + QStringLiteral("/out.mp4"), oldVideo));
    const BuildSettings settings = newSettings(videos + QStringLiteral("/out.mp4"), 3);
    QVERIFY(!settings.images.isEmpty());
    VideoBuilder builder(settings);
    QSignalSpy finished(&builder, &VideoBuilder::finished);
    builder.run();
    QCOMPARE(finished.size(), 1);
    const QString message = outcomeOf(finished).message;
    QVERIFY2(message.startsWith(QStringLiteral("The video ffmpeg wrote ")), qPrintable(message));
    QCOMPARE(entries(videos), QStringList { "out.mp4" });
    QCOMPARE(readFile(videos + QStringLiteral("/out.mp4")), oldVideo);
}

void TestLimits::standardOutputFlood()
{
#ifndef Q_OS_LINUX
    QSKIP("The peak memory since a given moment is read from /proc (Linux)");
#else
    // 512 MiB on standard output without a line end, then the progress report: the report is
    // still read, and the flood never held.
    const FakeFfmpeg flooding({ QStringLiteral("STDOUT_BYTES=536870912") });
    const QString output = work->filePath(QStringLiteral("out.mp4"));
    const BuildSettings settings = newSettings(output, 2);
    QVERIFY(!settings.images.isEmpty());
    VideoBuilder builder(settings);
    QSignalSpy finished(&builder, &VideoBuilder::finished);
    const qint64 before = (clearPeakMemory(), peakMemory());
    QVERIFY(before > 0);
    builder.run();
    const qint64 peak = peakMemory();
    QCOMPARE(finished.size(), 1);
    QCOMPARE(outcomeOf(finished).message, QStringLiteral("Video created: ") + output);
    QVERIFY2(peak - before < 32 * mib,
        qPrintable(QStringLiteral("%1 MiB more at the peak").arg((peak - before) / mib)));
#endif
}

void TestLimits::ffmpegCheckBounded_data()
{
    QTest::addColumn<QStringList>("behaviour");
    QTest::addColumn<int>("limitMs");
    QTest::addColumn<bool>("answers");
    // Gigabytes a second: kept whole, that is several GiB before the limit.
    QTest::newRow("endless answer") << QStringList { "VERSION_ENDLESS=1" } << 1500 << false;
    QTest::newRow("asleep past the limit")
        << QStringList { "VERSION_DELAY_MS=60000" } << 500 << false;
    QTest::newRow("slow, within the limit")
        << QStringList { "VERSION_DELAY_MS=700" } << 5000 << true;
}

void TestLimits::ffmpegCheckBounded()
{
    // The check before the first frame keeps only the start of the answer and waits no longer
    // than its limit; a program that does not answer in time is said to be that, not "not
    // ffmpeg".
    QFETCH(QStringList, behaviour);
    QFETCH(int, limitMs);
    QFETCH(bool, answers);
    const FakeFfmpeg fake(behaviour);
#ifdef Q_OS_LINUX
    const qint64 before = (clearPeakMemory(), peakMemory());
    QVERIFY(before > 0);
#endif
    QElapsedTimer timer;
    timer.start();
    const FfmpegProgram found = findFfmpeg(FakeFfmpeg::program(), limitMs, [] { return false; });
    const qint64 elapsed = timer.elapsed();
#ifdef Q_OS_LINUX
    const qint64 peak = peakMemory();
    QVERIFY2(peak - before < 32 * mib,
        qPrintable(QStringLiteral("%1 MiB more at the peak").arg((peak - before) / mib)));
#endif
    if (answers) {
        QCOMPARE(found.problem, QString());
        QCOMPARE(found.version, QStringLiteral("0.0-stand-in"));
        return;
    }
    QVERIFY2(found.problem.startsWith(QDir::toNativeSeparators(FakeFfmpeg::program())
                 + QStringLiteral(" did not answer in time.")),
        qPrintable(found.problem));
    QVERIFY(found.path.isEmpty());
    // The limit, and the end of the program, in moments (under Wine, ending a program that
    // floods its output took 2.2 s).
    QVERIFY2(elapsed >= limitMs && elapsed < limitMs + 5000, qPrintable(QString::number(elapsed)));
}

void TestLimits::ffmpegCheckWaitsForSlowStart()
{
    // A first start that a scan holds up for 6 s, longer than the check once waited, is still
    // ffmpeg, and the build goes on.
    const FakeFfmpeg slow({ QStringLiteral("VERSION_DELAY_MS=6000") });
    const QString output = work->filePath(QStringLiteral("out.mp4"));
    const BuildSettings settings = newSettings(output, 2);
    QVERIFY(!settings.images.isEmpty());
    VideoBuilder builder(settings);
    QSignalSpy found(&builder, &VideoBuilder::ffmpegFound);
    QSignalSpy finished(&builder, &VideoBuilder::finished);
    builder.run();
    QCOMPARE(found.size(), 1);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(outcomeOf(finished).message, QStringLiteral("Video created: ") + output);
}

// Photos of one colour, tiny as files and `size` decoded, which hold the budget for a moment.
QStringList TestLimits::heavyPhotos(const QString &name, int count, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(200, 120, 40));
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        paths.append(work->filePath(QStringLiteral("%1 %2.png").arg(name).arg(i)));
        if (i == 0 ? !image.save(paths.constLast(), "PNG", 0)
                   : !QFile::copy(paths.constFirst(), paths.constLast()))
            return {};
    }
    return paths;
}

void TestLimits::thumbnailsWithinBudget()
{
#ifndef Q_OS_LINUX
    QSKIP("The peak memory since a given moment is read from /proc (Linux)");
#else
    // Photos of 40 MiB decoded, added at once within a budget of 48 MiB: they are decoded one
    // at a time, not one per worker thread.
    const auto budget = std::make_shared<MemoryBudget>(48 * mib);
    const QStringList paths = heavyPhotos(QStringLiteral("heavy"), 8, QSize(4096, 2560));
    QCOMPARE(paths.size(), 8);
    const qint64 oneImage = decodedBytes(paths.constFirst());
    QCOMPARE(oneImage, 40 * mib);

    ThumbnailLoader loader(nullptr, budget);
    QList<ThumbnailLoader::Thumbnail> thumbnails;
    connect(&loader, &ThumbnailLoader::loaded, this,
        [&](const QList<ThumbnailLoader::Thumbnail> &some) { thumbnails += some; });
    const qint64 before = (clearPeakMemory(), peakMemory());
    QVERIFY(before > 0);
    loader.load(paths, QSize(64, 64));
    QTRY_COMPARE_WITH_TIMEOUT(thumbnails.size(), paths.size(), 60000);
    const qint64 peak = peakMemory();
    for (const ThumbnailLoader::Thumbnail &thumbnail : qAsConst(thumbnails)) {
        QVERIFY(thumbnail.decoded);
        QCOMPARE(thumbnail.image.size(), QSize(64, 40));
    }
    qInfo("Peak memory while adding 8 photos of 40 MiB: %lld MiB more than before",
        (peak - before) / mib);
    // The budget, and a decoder's working memory: two at once would be 80 MiB.
    QVERIFY2(peak - before < budget->limit() + 16 * mib,
        qPrintable(QStringLiteral("%1 MiB more at the peak").arg((peak - before) / mib)));
#endif
}

void TestLimits::framesWaitForSharedBudget()
{
    // While the list's thumbnails hold the whole budget, a build prepares no frame beside them;
    // once they are done, it goes on.
    const auto budget = std::make_shared<MemoryBudget>(mib);
    const FakeFfmpeg ffmpeg;
    const QString output = work->filePath(QStringLiteral("out.mp4"));
    BuildSettings settings = newSettings(output, 2);
    QVERIFY(!settings.images.isEmpty());
    settings.memoryBudget = budget;
    budget->acquire(budget->limit());
    BuildRunner runner;
    QSignalSpy found(&runner, &BuildRunner::ffmpegFound);
    QSignalSpy prepared(&runner, &BuildRunner::framesPrepared);
    QSignalSpy finished(&runner, &BuildRunner::finished);
    QVERIFY(runner.start(settings));
    QVERIFY(found.wait(20000));
    QTest::qWait(300);
    QCOMPARE(prepared.size(), 0);
    budget->release(budget->limit());
    QVERIFY(finished.wait(20000));
    QCOMPARE(outcomeOf(finished).message, QStringLiteral("Video created: ") + output);
    QCOMPARE(prepared.size(), 2);
    // What the build held is all back.
    QVERIFY(budget->tryAcquire(budget->limit()));
}

void TestLimits::framesAndThumbnailsWithinOneBudget()
{
#ifndef Q_OS_LINUX
    QSKIP("The peak memory since a given moment is read from /proc (Linux)");
#else
    // A build and the list's thumbnails at once, each of photos of 40 MiB decoded, within one
    // budget of 48 MiB: one photo is decoded at a time in all, not one for each.
    const auto budget = std::make_shared<MemoryBudget>(48 * mib);
    const QStringList framePhotos = heavyPhotos(QStringLiteral("frame"), 6, QSize(4096, 2560));
    const QStringList listPhotos = heavyPhotos(QStringLiteral("listed"), 6, QSize(4096, 2560));
    QCOMPARE(framePhotos.size(), 6);
    QCOMPARE(listPhotos.size(), 6);
    const FakeFfmpeg ffmpeg;
    BuildSettings settings
        = standInSettings(framePhotos, QSize(64, 40), work->filePath(QStringLiteral("out.mp4")));
    settings.workers = 8;
    settings.memoryBudget = budget;

    ThumbnailLoader loader(nullptr, budget);
    QList<ThumbnailLoader::Thumbnail> thumbnails;
    connect(&loader, &ThumbnailLoader::loaded, this,
        [&](const QList<ThumbnailLoader::Thumbnail> &some) { thumbnails += some; });
    BuildRunner runner;
    QSignalSpy finished(&runner, &BuildRunner::finished);
    // The thumbnails start as the frames do.
    connect(
        &runner, &BuildRunner::ffmpegFound, this, [&] { loader.load(listPhotos, QSize(64, 64)); });
    const qint64 before = (clearPeakMemory(), peakMemory());
    QVERIFY(before > 0);
    QVERIFY(runner.start(settings));
    QVERIFY(finished.wait(60000));
    QTRY_COMPARE_WITH_TIMEOUT(thumbnails.size(), listPhotos.size(), 60000);
    const qint64 peak = peakMemory();
    QCOMPARE(outcomeOf(finished).message, QStringLiteral("Video created: ") + settings.output);
    qInfo("Peak memory while building from 6 photos of 40 MiB and adding 6 more: %lld MiB more "
          "than before",
        (peak - before) / mib);
    QVERIFY2(peak - before < budget->limit() + 16 * mib,
        qPrintable(QStringLiteral("%1 MiB more at the peak").arg((peak - before) / mib)));
#endif
}

void TestLimits::largeFrameStopped()
{
    // One 12000 x 9000 16-bit PNG made into a 7680 x 4320 frame takes seconds to decode, scale
    // and write; a stop in the middle of it is heeded at once.
    QVERIFY(
        largePhotoMaker.state() == QProcess::NotRunning || largePhotoMaker.waitForFinished(120000));
    QCOMPARE(largePhotoMaker.exitStatus(), QProcess::NormalExit);
    QCOMPARE(largePhotoMaker.exitCode(), 0);
    const QString photo = fixtures.filePath(QStringLiteral("large.png"));
    const QString videos = work->filePath(QStringLiteral("videos"));
    QVERIFY(writeFile(videos + QStringLiteral("/out.mp4"), oldVideo));
    BuildSettings settings = standInSettings(
        QStringList { photo }, QSize(7680, 4320), videos + QStringLiteral("/out.mp4"));
    // 864 MB decoded and not decodable smaller: within a budget that holds it, it is decoded.
    settings.memoryBudget = std::make_shared<MemoryBudget>(2048 * mib);
#ifdef Q_OS_LINUX
    const qint64 before = currentMemory();
#endif
    BuildRunner runner;
    QSignalSpy finished(&runner, &BuildRunner::finished);
    QVERIFY(runner.start(settings));
    const QStringList builds = { QStringLiteral("Lumarin-*") };
    QTRY_VERIFY_WITH_TIMEOUT(
        !QDir(PrivateFolder::usualPath(work->tempRoot())).entryList(builds, QDir::Dirs).isEmpty(),
        20000);
#ifdef Q_OS_LINUX
    // The decoded image is being filled in.
    QTRY_VERIFY_WITH_TIMEOUT(currentMemory() - before > 200 * mib, 20000);
#endif
    qInfo("Stopped %lld ms after the request", verifyStop(runner, finished, 1000));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(readFile(videos + QStringLiteral("/out.mp4")), oldVideo);
}

void TestLimits::overBudgetPhotos_data()
{
    // A 1600 x 1200 photo, 7.3 MiB decoded, beyond a budget of 1 MiB: a JPEG and an 8-bit PNG
    // are decoded smaller, a BMP not at all (the sizes are tst_imageloader's).
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("reduced");
    QTest::newRow("jpeg") << "photo.jpg" << true;
    QTest::newRow("8-bit png") << "photo.png" << true;
    QTest::newRow("bmp") << "photo.bmp" << false;
}

void TestLimits::overBudgetPhotos()
{
    // A build within that budget makes its frame from the reduced photo, or names it.
    QFETCH(QString, name);
    QFETCH(bool, reduced);
    const qint64 budget = mib;
    const QString path = work->filePath(name);
    QVERIFY(saveQuarteredPhoto(path));
    QVERIFY(decodedBytes(path) > budget);

    const QString output = work->filePath(QStringLiteral("out.mp4"));
    const FakeFfmpeg ffmpeg;
    BuildSettings settings = standInSettings(QStringList { path }, QSize(320, 180), output);
    settings.memoryBudget = std::make_shared<MemoryBudget>(budget);
    VideoBuilder builder(settings);
    QSignalSpy finished(&builder, &VideoBuilder::finished);
    builder.run();
    QCOMPARE(finished.size(), 1);
    QCOMPARE(outcomeOf(finished).message,
        reduced ? QStringLiteral("Video created: ") + output
                : QStringLiteral("Image too large to decode: ") + path);
}

int main(int argc, char **argv)
{
    if (argc == 6 && qstrcmp(argv[1], makeImageRole) == 0)
        return makeImage(argv);
    QCoreApplication app(argc, argv);
    TestLimits test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_limits.moc"
