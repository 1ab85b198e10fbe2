#include "buildrunner.h"
#include "buildsupport.h"
#include "ffmpegcommand.h"
#include "imageloader.h"
#include "testsupport.h"
#include "videobuilder.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <optional>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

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

// Which image each decoded frame shows, by the mean colour of its centre, as runs: "image x
// frames".
QStringList imageRuns(const QString &ffmpeg, const QString &video, int count)
{
    const QByteArray raw
        = decodeFrames(ffmpeg, video, QStringLiteral("crop=iw/4:ih/4,scale=1:1:flags=area"));
    if (raw.isEmpty())
        return { QStringLiteral("decoding failed") };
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
    void cleanup();

    void filterChainKeepsFrames_data();
    void filterChainKeepsFrames();
    void pipesMatchFiles_data();
    void pipesMatchFiles();
    void pipeFailures_data();
    void pipeFailures();
    void stopWhileWriteWaits_data();
    void stopWhileWriteWaits();
    void replacedPipeNotWritten_data();
    void replacedPipeNotWritten();
    void memoryBoundedWhileFfmpegIsSlow();

private:
    std::unique_ptr<BuildFolders> work;
};

void TestPipes::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Lumarin"));
    loadImagePlugins();
}

void TestPipes::init()
{
    // Every build gets an empty temporary folder of its own, checked in cleanup().
    work = std::make_unique<BuildFolders>();
    QVERIFY(work->isValid());
}

void TestPipes::cleanup()
{
    const QStringList left = work->leftovers();
    work.reset();
    QVERIFY2(left.isEmpty(), qPrintable(left.join(u' ')));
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
    SKIP_WITHOUT_SECOND_FFMPEG(ffmpeg);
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
            // The chain as it was: fps first, the same conversion after every filter.
            const int filter = int(arguments.indexOf(QStringLiteral("-vf"))) + 1;
            QVERIFY(arguments.at(filter).contains(QStringLiteral("format=yuv420p")));
            arguments[filter] = QStringLiteral("fps=%1,pad=ceil(iw/2)*2:ceil(ih/2)*2,"
                                               "scale=out_color_matrix=bt709:out_range=tv")
                                    .arg(fps);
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

void TestPipes::pipesMatchFiles_data()
{
    QTest::addColumn<QString>("ffmpeg");
    QTest::addColumn<int>("fps");
    addFfmpegRows([](const char *name, const QString &ffmpeg) {
        QTest::addRow("%s, 1 fps", name) << ffmpeg << 1;
        QTest::addRow("%s, 24 fps", name) << ffmpeg << 24;
    });
}

void TestPipes::pipesMatchFiles()
{
    // Frames read through pipes as they are made give the video that frame files give, frame
    // by frame, with the same signals.
    QFETCH(QString, ffmpeg);
    QFETCH(int, fps);
    SKIP_WITHOUT_SECOND_FFMPEG(ffmpeg);
    if (VideoBuilder(BuildSettings()).transport() != FrameTransport::Pipes)
        QSKIP("No named pipes here");
    REQUIRE_TOOL(systemFfmpeg, "ffmpeg");
    const int count = 5;
    const QStringList photos
        = makePhotos(work->filePath(QStringLiteral("photos")), count, QSize(300, 200));
    QCOMPARE(photos.size(), count);
    QStringList sums[2];
    QStringList logs[2];
    for (const FrameTransport transport : { FrameTransport::Files, FrameTransport::Pipes }) {
        const QString output = work->filePath(QStringLiteral("video %1.mp4").arg(int(transport)));
        BuildSettings settings;
        settings.transport = transport;
        settings.images = photos;
        settings.size = QSize(161, 91);
        settings.fps = fps;
        settings.output = output;
        settings.ffmpeg = ffmpeg;
        QStringList &log = logs[int(transport)];
        VideoBuilder builder(settings);
        connect(&builder, &VideoBuilder::framesPrepared, [&log](int prepared, int total) {
            log.append(QStringLiteral("%1 of %2").arg(prepared).arg(total));
        });
        connect(
            &builder, &VideoBuilder::encodingStarted, [&log] { log.append("encodingStarted"); });
        connect(&builder, &VideoBuilder::finished, [&log, &output](const BuildOutcome &outcome) {
            log.append(QString::number(outcome.result == BuildOutcome::Result::Done) + u' '
                + QString(outcome.message).replace(output, "OUTPUT"));
        });
        builder.run();
        QCOMPARE(log.constLast(), QStringLiteral("1 Video created: OUTPUT"));
        sums[int(transport)] = frameSums(systemFfmpeg, output);
    }
    QCOMPARE(sums[1].size(), count * fps);
    QCOMPARE(sums[1], sums[0]);
    QCOMPARE(logs[1], logs[0]);
    QCOMPARE(imageRuns(systemFfmpeg, work->filePath(QStringLiteral("video 1.mp4")), count),
        expectedRuns(count, fps));
}

void TestPipes::pipeFailures_data()
{
    QTest::addColumn<QStringList>("behaviour");
    QTest::addColumn<bool>("thirdFails");
    QTest::addColumn<QString>("finished");
    QTest::addColumn<int>("stallLimitMs"); // 0: the builder's own
    QTest::newRow("a frame fails while ffmpeg reads")
        << QStringList { "DELAY_MS=600000" } << true << "Failed to load image: @2" << 0;
    QTest::newRow("ffmpeg fails before it opens a pipe")
        << QStringList { "READ=none", "STDERR=frames.txt: Invalid data found", "EXIT=1" } << false
        << "ffmpeg failed:\nframes.txt: Invalid data found" << 0;
    QTest::newRow("ffmpeg ends well before it opens a pipe")
        << QStringList { "READ=none" } << false << "ffmpeg wrote 0 of 5 images." << 0;
#ifdef Q_OS_WIN
    const QString crash = QStringLiteral("exit code 0xC0000005");
#else
    const QString crash = QStringLiteral("signal 11, Segmentation fault");
#endif
    QTest::newRow("ffmpeg crashes before it opens a pipe")
        << QStringList { "READ=none", "END=crash" } << false
        << "ffmpeg stopped unexpectedly (" + crash + ")." << 0;
    QTest::newRow("ffmpeg stops reading and fails")
        << QStringList { "READ=2", "STDERR=frame_00002.png: Invalid data found", "EXIT=1" } << false
        << "ffmpeg failed:\nframe_00002.png: Invalid data found" << 0;
    QTest::newRow("ffmpeg closes a pipe it has not read and fails")
        << QStringList { "READ=2", "READ_HOLD=1", "DELAY_MS=300", "EXIT=1" } << false
        << "ffmpeg failed with exit code 1." << 0;
    // ffmpeg lives on, and is ended.
    QTest::newRow("ffmpeg stops reading a pipe")
        << QStringList { "READ=2", "READ_HOLD=1", "DELAY_MS=600000" } << false
        << "ffmpeg stopped reading: it took nothing of frame 3 of 5 for 0.5 seconds." << 500;
    QTest::newRow("ffmpeg never opens the next pipe")
        << QStringList { "READ=2", "DELAY_MS=600000" } << false
        << "ffmpeg stopped reading: it took nothing of frame 3 of 5 for 0.5 seconds." << 500;
    QTest::newRow("ffmpeg closes a pipe it has not read")
        << QStringList { "READ=2", "READ_HOLD=close", "DELAY_MS=600000" } << false
        << "ffmpeg closed frame 3 of 5 before reading it to its end." << 0;
}

void TestPipes::pipeFailures()
{
    // Whatever ffmpeg does with the pipes, the build ends with today's message for it, ffmpeg
    // gone and nothing left behind, instead of waiting for a reader that never comes.
    QFETCH(QStringList, behaviour);
    QFETCH(bool, thirdFails);
    QFETCH(QString, finished);
    QFETCH(int, stallLimitMs);
    if (VideoBuilder(BuildSettings()).transport() != FrameTransport::Pipes)
        QSKIP("No named pipes here");
    const QString pidFile = work->filePath(QStringLiteral("pid"));
    const FakeFfmpeg fake(behaviour + QStringList { "PIDFILE=" + pidFile });
    // Noise, so that every frame is larger than a pipe holds (64 KiB on Linux, 1 MiB for
    // Windows' pipes) and its writer waits for ffmpeg.
    QStringList photos = makePhotos(work->filePath(QStringLiteral("photos")), 5, QSize(640, 640));
    QCOMPARE(photos.size(), 5);
    if (thirdFails) {
        QFile text(photos.at(2));
        QVERIFY(text.open(QIODevice::WriteOnly | QIODevice::Truncate));
        text.write("not an image\n");
    }
    BuildSettings settings
        = standInSettings(photos, QSize(640, 640), work->filePath(QStringLiteral("out.mp4")));
    if (stallLimitMs > 0)
        settings.stallLimitMs = stallLimitMs;
    VideoBuilder builder(settings);
    QStringList messages;
    connect(&builder, &VideoBuilder::finished, [&messages](const BuildOutcome &outcome) {
        messages.append(
            QString::number(outcome.result == BuildOutcome::Result::Done) + u' ' + outcome.message);
    });
    QElapsedTimer timer;
    timer.start();
    builder.run();
    // The stall limit, or the grace of a closed pipe, and the end of ffmpeg, in moments.
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));

    finished.replace(QStringLiteral("@2"), photos.at(2));
    QCOMPARE(messages, QStringList { "0 " + finished });
    QVERIFY(!processAlive(pidFromFile(pidFile)));
    QVERIFY(!QFileInfo::exists(work->filePath(QStringLiteral("out.mp4"))));
}

void TestPipes::stopWhileWriteWaits_data()
{
    QTest::addColumn<QStringList>("behaviour");
    // The second pipe is never opened: its writer waits for a reader.
    QTest::newRow("for ffmpeg to open a pipe") << QStringList { "READ=1", "DELAY_MS=600000" };
    // The second pipe is opened, not read: its writer waits in the middle of the frame, which
    // is larger than a pipe holds (64 KiB on Linux, a mebibyte as Lumarin makes them on
    // Windows).
    QTest::newRow("for ffmpeg to read")
        << QStringList { "READ=1", "READ_HOLD=1", "DELAY_MS=600000" };
    QTest::newRow("for an ffmpeg that ignores termination")
        << QStringList { "READ=1", "READ_HOLD=1", "DELAY_MS=600000", "IGNORE_TERM=1" };
}

void TestPipes::stopWhileWriteWaits()
{
    // A stop ends the build at once, ffmpeg and the writer with it, however long ffmpeg leaves
    // a frame unread.
    QFETCH(QStringList, behaviour);
    if (VideoBuilder(BuildSettings()).transport() != FrameTransport::Pipes)
        QSKIP("No named pipes here");
    const QString pidFile = work->filePath(QStringLiteral("pid"));
    const FakeFfmpeg fake(behaviour + QStringList { "PIDFILE=" + pidFile });
    const QStringList photos
        = makePhotos(work->filePath(QStringLiteral("photos")), 4, QSize(200, 200));
    QCOMPARE(photos.size(), 4);

    BuildSettings settings
        = standInSettings(photos, QSize(1000, 1000), work->filePath(QStringLiteral("out.mp4")));
    BuildRunner runner;
    QSignalSpy progress(&runner, &BuildRunner::framesPrepared);
    QSignalSpy finished(&runner, &BuildRunner::finished);
    QVERIFY(runner.start(settings));
    // The first frame was read; the second waits.
    QTRY_COMPARE(progress.size(), 1);
    QTRY_VERIFY(pidFromFile(pidFile) > 0);
    const qint64 ffmpeg = pidFromFile(pidFile);
    QTest::qWait(200); // nothing to wait for: the writer waits for ever
    QCOMPARE(progress.size(), 1);
    verifyStop(runner, finished, 2000);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!processAlive(ffmpeg));
}

void TestPipes::replacedPipeNotWritten_data()
{
    QTest::addColumn<bool>("symbolic");
    QTest::newRow("a symbolic link to a file") << true;
    QTest::newRow("a hard link to a file, which is a regular file") << false;
}

void TestPipes::replacedPipeNotWritten()
{
    // The second frame's pipe is swapped for a link to a file of the user's while ffmpeg reads
    // the first: the build fails without a byte written through it.
#ifndef Q_OS_UNIX
    QSKIP("Windows' pipes live in the pipe namespace, held by Lumarin from their making");
#else
    QFETCH(bool, symbolic);
    if (VideoBuilder(BuildSettings()).transport() != FrameTransport::Pipes)
        QSKIP("No named pipes here");
    const QString mark = work->filePath(QStringLiteral("mark"));
    const FakeFfmpeg fake(
        { QStringLiteral("READ=1"), "MARK=" + mark, QStringLiteral("DELAY_MS=600000") });
    const QStringList photos
        = makePhotos(work->filePath(QStringLiteral("photos")), 3, QSize(100, 100));
    QCOMPARE(photos.size(), 3);
    const QString target = work->filePath(QStringLiteral("letter.txt"));
    const QByteArray letter = "a file of the user's\n";
    QFile file(target);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(letter) == letter.size());
    file.close();

    BuildSettings settings
        = standInSettings(photos, QSize(100, 100), work->filePath(QStringLiteral("out.mp4")));
    // Going away, the runner stops the build and waits for its end.
    BuildRunner runner;
    QSignalSpy finished(&runner, &BuildRunner::finished);
    QVERIFY(runner.start(settings));
    // The first frame is read; the writer of the second waits for ffmpeg to open it.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(mark), 20000);
    QDirIterator found(work->tempRoot(), { QStringLiteral("frame_00001.png") },
        QDir::AllEntries | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
    QVERIFY(found.hasNext());
    const QString pipe = found.next();
    QVERIFY(QFileInfo(pipe).isFile() == false);
    // Made beside it and renamed over it, so that the writer never finds the name missing.
    const QByteArray from = QFile::encodeName(target);
    const QByteArray to = QFile::encodeName(pipe);
    const QByteArray beside = to + ".new";
    QCOMPARE(symbolic ? ::symlink(from.constData(), beside.constData())
                      : ::link(from.constData(), beside.constData()),
        0);
    QCOMPARE(::rename(beside.constData(), to.constData()), 0);

    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
    const BuildOutcome outcome = outcomeOf(finished);
    QCOMPARE(outcome.result, BuildOutcome::Result::Failed);
    QCOMPARE(outcome.message,
        QStringLiteral("The frame pipe %1 was replaced by another file; nothing was written to it.")
            .arg(pipe));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), letter);
#endif
}

void TestPipes::memoryBoundedWhileFfmpegIsSlow()
{
#ifndef Q_OS_LINUX
    QSKIP("The peak memory since a given moment is read from /proc (Linux)");
#else
    if (VideoBuilder(BuildSettings()).transport() != FrameTransport::Pipes)
        QSKIP("No named pipes here");
    // 32 frames of 12 megapixels, 36 MB each as uncompressed PNG: a queue without a limit in
    // front of an ffmpeg that takes 400 ms to open each pipe would hold most of them, over
    // 800 MB; within the budget of 512 MiB it holds a few.
    const FakeFfmpeg slow({ QStringLiteral("READ_DELAY_MS=400") });
    const QStringList photos
        = makePhotos(work->filePath(QStringLiteral("photos")), 32, QSize(40, 30));
    QCOMPARE(photos.size(), 32);
    BuildSettings settings;
    settings.workers = 8;
    settings.images = photos;
    settings.size = QSize(4000, 3000);
    settings.output = work->filePath(QStringLiteral("out.mp4"));
    settings.ffmpeg = FakeFfmpeg::program();
    VideoBuilder builder(settings);
    QStringList messages;
    connect(&builder, &VideoBuilder::finished,
        [&messages](const BuildOutcome &outcome) { messages.append(outcome.message); });
    const qint64 before = (clearPeakMemory(), peakMemory());
    QVERIFY(before > 0);
    builder.run();
    const qint64 peak = peakMemory();
    QCOMPARE(messages, QStringList { "Video created: " + work->filePath("out.mp4") });
    // The budget, plus what the process held before and the frame being written.
    const qint64 mib = 1024 * 1024;
    QVERIFY2(peak - before < 512 * mib + 96 * mib,
        qPrintable(QStringLiteral("%1 MiB before, %2 MiB at most during the build")
                       .arg(before / mib)
                       .arg(peak / mib)));
#endif
}

QTEST_MAIN(TestPipes)
#include "tst_pipes.moc"
