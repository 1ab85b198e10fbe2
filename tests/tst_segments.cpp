#include "buildrunner.h"
#include "buildsupport.h"
#include "imageloader.h"
#include "memorybudget.h"
#include "privatefolder.h"
#include "segmentplan.h"
#include "testsupport.h"
#include "videobuilder.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>

#include <memory>

namespace {

// Far apart in every channel, so that a frame shows which photo it belongs to.
const QList<QRgb> photoColours = { qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255),
    qRgb(255, 255, 0), qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255) };
const QSize frameSize(64, 48);
constexpr qint64 gib = qint64(1024) * 1024 * 1024;

QStringList run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return { QStringLiteral("failed: ") + QString::fromUtf8(process.readAllStandardError()) };
    return QString::fromLatin1(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

// A video encoded in segments at once and joined: the same frames at the same times as one
// encode, the plan the machine allows, and every failure and stop of a segment or of the join
// ending the build as one encode's does.
class TestSegments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void plan_data();
    void plan();
    void joinedFrames_data();
    void joinedFrames();
    void failure_data();
    void failure();
    void stop_data();
    void stop();

private:
    QStringList colourPhotos();
    QString keptVideo();
    BuildSettings settings(int segments, int fps, const QString &ffmpeg) const;
    QString partsLeft() const;

    std::unique_ptr<BuildFolders> work;
    QString output;
};

void TestSegments::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Lumarin"));
    loadImagePlugins();
}

void TestSegments::init()
{
    work = std::make_unique<BuildFolders>();
    QVERIFY(work->isValid());
    QVERIFY(QDir().mkpath(work->filePath(QStringLiteral("videos"))));
    output = work->filePath(QStringLiteral("videos/slides.mp4"));
}

// Whatever became of the build, the temporary folder is as it was: segments, lists, pipes and
// the build's folder all gone.
void TestSegments::cleanup()
{
    const QStringList left = work->leftovers();
    work.reset();
    QVERIFY2(left.isEmpty(), qPrintable(left.join(u' ')));
}

QStringList TestSegments::colourPhotos()
{
    QStringList paths;
    for (int i = 0; i < photoColours.size(); ++i) {
        QImage image(frameSize, QImage::Format_RGB32);
        image.fill(photoColours.at(i));
        const QString path = work->filePath(QStringLiteral("photo %1.png").arg(i));
        if (!image.save(path))
            return {};
        paths.append(path);
    }
    return paths;
}

// A video already at the output path, which a build that does not finish keeps.
QString TestSegments::keptVideo()
{
    return writeFile(output, "the previous video") ? output : QString();
}

BuildSettings TestSegments::settings(int segments, int fps, const QString &ffmpeg) const
{
    BuildSettings built;
    built.images = QStringList();
    for (int i = 0; i < photoColours.size(); ++i)
        built.images.append(work->filePath(QStringLiteral("photo %1.png").arg(i)));
    built.size = frameSize;
    built.fps = fps;
    built.fitMode = FitMode::Stretch;
    built.output = output;
    built.ffmpeg = ffmpeg;
    built.segments = segments;
    built.transport = FrameTransport::Pipes;
    return built;
}

// The partial videos beside the output, which a build that did not finish must not leave.
QString TestSegments::partsLeft() const
{
    return QDir(QFileInfo(output).path())
        .entryList({ QStringLiteral("*.part") }, QDir::Files | QDir::Hidden)
        .join(u' ');
}

void TestSegments::plan_data()
{
    QTest::addColumn<int>("images");
    QTest::addColumn<int>("fps");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("cores");
    QTest::addColumn<qint64>("available");
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("segments");
    QTest::addColumn<int>("threads");

    const QSize hd(1920, 1080);
    // Threads: three a core among the segments, as measured; x264's own choice for one encode.
    QTest::newRow("8 cores, 100 photos at 24 fps")
        << 100 << 24 << hd << 8 << 16 * gib << 0 << 3 << 8;
    // On 2 and 3 cores a segment a core, each on one thread; not where they do not fit, nor
    // for a video too short to fill them.
    QTest::newRow("2 cores") << 100 << 24 << hd << 2 << 16 * gib << 0 << 2 << 1;
    QTest::newRow("3 cores") << 100 << 24 << hd << 3 << 16 * gib << 0 << 3 << 1;
    QTest::newRow("3 cores, 1.5 GiB free") << 100 << 24 << hd << 3 << 3 * gib / 2 << 0 << 2 << 1;
    QTest::newRow("2 cores, 1 GiB free") << 100 << 24 << hd << 2 << 1 * gib << 0 << 1 << 0;
    QTest::newRow("2 cores, 100 photos at 1 fps") << 100 << 1 << hd << 2 << 16 * gib << 0 << 1 << 0;
    QTest::newRow("4 cores") << 100 << 24 << hd << 4 << 16 * gib << 0 << 2 << 6;
    QTest::newRow("1 core") << 100 << 24 << hd << 1 << 16 * gib << 0 << 1 << 0;
    // Four segments would need fewer threads than x264's own: three, with what fits.
    QTest::newRow("16 cores") << 100 << 24 << hd << 16 << 64 * gib << 0 << 3 << 10;
    // Too short to fill several encoders' lookahead: one encode.
    QTest::newRow("8 cores, 4 photos at 24 fps") << 4 << 24 << hd << 8 << 16 * gib << 0 << 1 << 0;
    QTest::newRow("8 cores, 100 photos at 1 fps") << 100 << 1 << hd << 8 << 16 * gib << 0 << 1 << 0;
    QTest::newRow("8 cores, 10 photos at 24 fps")
        << 10 << 24 << hd << 8 << 16 * gib << 0 << 2 << 12;
    // Less free memory: fewer threads first, then fewer segments, then one encode.
    QTest::newRow("8 cores, 2 GiB free") << 100 << 24 << hd << 8 << 2 * gib << 0 << 2 << 12;
    QTest::newRow("8 cores, 1 GiB free") << 100 << 24 << hd << 8 << 1 * gib << 0 << 1 << 0;
    QTest::newRow("8 cores, free memory unknown")
        << 100 << 24 << hd << 8 << qint64(-1) << 0 << 3 << 8;
    // A 4K encoder holds four times as much: more than one would not fit beside it.
    QTest::newRow("8 cores, 3840 x 2160")
        << 100 << 24 << QSize(3840, 2160) << 8 << 16 * gib << 0 << 1 << 0;
    // Asked for: as many as there are photos at most, whatever the machine.
    QTest::newRow("3 asked for") << 7 << 1 << hd << 1 << qint64(-1) << 3 << 3 << 2;
    QTest::newRow("9 asked for, 7 photos") << 7 << 1 << hd << 8 << 16 * gib << 9 << 7 << 3;
    QTest::newRow("1 asked for") << 100 << 24 << hd << 8 << 16 * gib << 1 << 1 << 0;
}

void TestSegments::plan()
{
    QFETCH(int, images);
    QFETCH(int, fps);
    QFETCH(QSize, size);
    QFETCH(int, cores);
    QFETCH(qint64, available);
    QFETCH(int, requested);
    QFETCH(int, segments);
    QFETCH(int, threads);
    const SegmentPlan plan = planSegments(images, fps, size, cores, available, requested);
    QCOMPARE(plan.segments.size(), segments);
    QCOMPARE(plan.x264Threads, threads);
    // Consecutive runs that cover every photo once, as even as can be, each with files of its
    // own that the start-up cleanup knows.
    int next = 0;
    QStringList names;
    for (const Segment &segment : plan.segments) {
        QCOMPARE(segment.first, next);
        QVERIFY(segment.count >= images / segments && segment.count <= images / segments + 1);
        next += segment.count;
        names << segment.listName << segment.lastFrameName;
        if (plan.joined())
            names << segment.videoName;
        else
            QVERIFY(segment.videoName.isEmpty());
    }
    QCOMPARE(next, images);
    QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), names.size());
    for (const QString &name : std::as_const(names))
        QVERIFY2(PrivateFolder::isBuildEntry(name), qPrintable(name));
    // What the encoders take together stays within what the machine has, and 2 GiB.
    if (plan.joined() && requested == 0) {
        const qint64 encoders = segments * segmentEncoderBytes(size, threads);
        QVERIFY(encoders <= 2 * gib);
        if (available >= 0)
            QVERIFY(encoders + decodeMemoryBudget <= available);
    }
}

void TestSegments::joinedFrames_data()
{
    QTest::addColumn<QString>("ffmpeg");
    QTest::addColumn<int>("segments");
    QTest::addColumn<int>("fps");
    const QString second = qEnvironmentVariable("LUMARIN_SECOND_FFMPEG");
    for (int fps : { 1, 24 }) {
        for (int segments : { 2, 3 }) {
            QTest::addRow("%d segments at %d fps", segments, fps)
                << QStringLiteral("ffmpeg") << segments << fps;
            QTest::addRow("%d segments at %d fps, second ffmpeg", segments, fps)
                << second << segments << fps;
        }
    }
}

void TestSegments::joinedFrames()
{
    // Each photo is a colour of its own, so a frame missing or repeated where two segments meet
    // shows as a frame of the wrong colour or at the wrong time.
    QFETCH(QString, ffmpeg);
    QFETCH(int, segments);
    QFETCH(int, fps);
    if (ffmpeg.isEmpty())
        QSKIP("No second ffmpeg: set LUMARIN_SECOND_FFMPEG (scripts/test fetches 4.1 with npm)");
    REQUIRE_TOOL(ffprobe, "ffprobe");
    const QString real = QStandardPaths::findExecutable(ffmpeg);
    QVERIFY(!colourPhotos().isEmpty());
    // The stand-in counts the starts and runs the real ffmpeg for every one of them.
    const QString starts = work->filePath(QStringLiteral("starts"));
    FakeFfmpeg counting({ "STARTS=" + starts, QStringLiteral("START_ONLY=0"),
        "OTHERS_EXEC=" + (real.isEmpty() ? ffmpeg : real) });

    VideoBuilder builder(settings(segments, fps, FakeFfmpeg::program()));
    QSignalSpy finished(&builder, &VideoBuilder::finished);
    QSignalSpy written(&builder, &VideoBuilder::videoWritten);
    builder.run();
    QCOMPARE(finished.size(), 1);
    const BuildOutcome outcome = outcomeOf(finished);
    QVERIFY2(outcome.result == BuildOutcome::Result::Done, qPrintable(outcome.message));
    // One ffmpeg a segment, and the join.
    QCOMPARE(entries(starts).size(), segments + 1);
    // What was written, summed over the segments and the join, reaches the whole video, and
    // never goes back.
    const qint64 frames = qint64(photoColours.size()) * fps;
    const qint64 videoMs = qint64(photoColours.size()) * 1000;
    QVERIFY(!written.isEmpty());
    qint64 last = 0;
    for (const QList<QVariant> &report : std::as_const(written)) {
        QCOMPARE(report.at(1).toLongLong(), videoMs);
        QVERIFY(report.at(0).toLongLong() >= last);
        last = report.at(0).toLongLong();
    }
    QCOMPARE(last, videoMs);

    // Every frame at its exact time, in the order decoded, and the packets in increasing order.
    const QStringList timeBase = run(ffprobe,
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
            QStringLiteral("v:0"), QStringLiteral("-show_entries"),
            QStringLiteral("stream=time_base"), QStringLiteral("-of"), QStringLiteral("csv=p=0"),
            output });
    QCOMPARE(timeBase.size(), 1);
    const qint64 ticks = timeBase.constFirst().section(u'/', 1, 1).toLongLong();
    QVERIFY(ticks % fps == 0);
    const QStringList times = run(ffprobe,
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
            QStringLiteral("v:0"), QStringLiteral("-show_entries"), QStringLiteral("frame=pts"),
            QStringLiteral("-of"), QStringLiteral("csv=p=0"), output })
                                  .filter(QRegularExpression(QStringLiteral("^[0-9]")));
    QCOMPARE(times.size(), frames);
    for (int i = 0; i < times.size(); ++i)
        QCOMPARE(times.at(i).section(u',', 0, 0).toLongLong(), i * ticks / fps);
    const QStringList packets = run(ffprobe,
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
            QStringLiteral("v:0"), QStringLiteral("-show_entries"), QStringLiteral("packet=dts"),
            QStringLiteral("-of"), QStringLiteral("csv=p=0"), output });
    QCOMPARE(packets.size(), frames);
    for (int i = 1; i < packets.size(); ++i)
        QVERIFY(packets.at(i).toLongLong() > packets.at(i - 1).toLongLong());

    // Each frame shows its own photo's colour, the frames on both sides of a join included.
    QProcess decode;
    decode.start(QStringLiteral("ffmpeg"),
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), output,
            QStringLiteral("-f"), QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"),
            QStringLiteral("rgb24"), QStringLiteral("-") });
    QVERIFY(decode.waitForFinished(60000));
    const QByteArray raw = decode.readAllStandardOutput();
    const qsizetype frameBytes = qsizetype(frameSize.width()) * frameSize.height() * 3;
    QCOMPARE(raw.size(), frameBytes * frames);
    for (qint64 frame = 0; frame < frames; ++frame) {
        const char *p = raw.constData() + frame * frameBytes
            + (frameSize.height() / 2 * frameSize.width() + frameSize.width() / 2) * 3;
        const QRgb shown = qRgb(quint8(p[0]), quint8(p[1]), quint8(p[2]));
        QVERIFY2(similar(shown, photoColours.at(frame / fps)),
            qPrintable(QStringLiteral("frame %1 of photo %2 shows %3")
                           .arg(frame)
                           .arg(frame / fps)
                           .arg(shown, 6, 16)));
    }
    // The joined video is tagged as one encode's is, with its index in front.
    QCOMPARE(probeStream(ffprobe, output,
                 QStringLiteral("color_range,color_space,color_transfer,color_primaries")),
        QStringLiteral("tv,bt709,bt709,bt709"));
    const QByteArray head = readFile(output).left(64 * 1024);
    QVERIFY(head.indexOf("moov") >= 0 && head.indexOf("moov") < head.indexOf("mdat"));
}

void TestSegments::failure_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QStringList>("behaviour");
    QTest::addColumn<QString>("message");
    // Three segments: starts 1 to 3 are theirs, in whatever order they come, 4 is the join.
    const QStringList fails { QStringLiteral("STDERR=Error while encoding: broken x264\n"),
        QStringLiteral("EXIT=1"), QStringLiteral("READ=none") };
    QTest::newRow("a segment fails") << 1 << fails << QStringLiteral("broken x264");
    QTest::newRow("another segment fails") << 3 << fails << QStringLiteral("broken x264");
    QTest::newRow("a segment's disk is full")
        << 2
        << QStringList { QStringLiteral("STDERR=segment_001.mp4: No space left on device\n"),
               QStringLiteral("EXIT=1"), QStringLiteral("READ=1") }
        << QStringLiteral("No space left on device");
    QTest::newRow("a segment crashes after its frames")
        << 2 << QStringList { QStringLiteral("END=crash") }
        << QStringLiteral("ffmpeg stopped unexpectedly");
    QTest::newRow("a segment writes too few frames")
        << 1 << QStringList { QStringLiteral("FRAMES=1") } << QStringLiteral("ffmpeg wrote 1");
    QTest::newRow("the join fails")
        << 4
        << QStringList { QStringLiteral("STDERR=segments.txt: Invalid data found\n"),
               QStringLiteral("EXIT=1"), QStringLiteral("OUTPUT=partial") }
        << QStringLiteral("Invalid data found");
    QTest::newRow("the join crashes")
        << 4 << QStringList { QStringLiteral("OUTPUT=partial"), QStringLiteral("END=crash") }
        << QStringLiteral("ffmpeg stopped unexpectedly");
    QTest::newRow("the join writes too few frames")
        << 4 << QStringList { QStringLiteral("FRAMES=20") }
        << QStringLiteral("ffmpeg wrote 20 frames instead of 168");
}

void TestSegments::failure()
{
    // Whichever ffmpeg fails, the build fails with its message, the other segments end, and the
    // video already at the output stays, with nothing left beside it or in the temporary folder.
    QFETCH(int, start);
    QFETCH(QStringList, behaviour);
    QFETCH(QString, message);
    REQUIRE_TOOL(ffmpeg, "ffmpeg");
    QVERIFY(!colourPhotos().isEmpty());
    QVERIFY(!keptVideo().isEmpty());
    FakeFfmpeg failing(behaviour
        + QStringList { "STARTS=" + work->filePath(QStringLiteral("starts")),
            QStringLiteral("START_ONLY=%1").arg(start), "OTHERS_EXEC=" + ffmpeg });

    VideoBuilder builder(settings(3, 24, FakeFfmpeg::program()));
    QSignalSpy finished(&builder, &VideoBuilder::finished);
    builder.run();
    QCOMPARE(finished.size(), 1);
    const BuildOutcome outcome = outcomeOf(finished);
    QCOMPARE(outcome.result, BuildOutcome::Result::Failed);
    QVERIFY2(outcome.message.contains(message), qPrintable(outcome.message));
    QCOMPARE(readFile(output), QByteArray("the previous video"));
    QCOMPARE(partsLeft(), QString());
}

void TestSegments::stop_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("partial");
    // The held ffmpeg has read its frames and waits; the others are real.
    QTest::newRow("while the segments encode") << 1 << false;
    QTest::newRow("while the join writes") << 4 << true;
}

void TestSegments::stop()
{
    // A stop ends every ffmpeg at once, and the build keeps the previous video with nothing left
    // behind, as one encode's stop does.
    QFETCH(int, start);
    QFETCH(bool, partial);
    REQUIRE_TOOL(ffmpeg, "ffmpeg");
    QVERIFY(!colourPhotos().isEmpty());
    QVERIFY(!keptVideo().isEmpty());
    const QString mark = work->filePath(QStringLiteral("held"));
    FakeFfmpeg held({ "STARTS=" + work->filePath(QStringLiteral("starts")),
        QStringLiteral("START_ONLY=%1").arg(start), "OTHERS_EXEC=" + ffmpeg, "MARK=" + mark,
        QStringLiteral("OUTPUT=partial"), "WAIT_FOR=" + work->filePath(QStringLiteral("never")) });

    BuildRunner runner;
    QSignalSpy finished(&runner, &BuildRunner::finished);
    QVERIFY(runner.start(settings(3, 24, FakeFfmpeg::program())));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(mark), 30000);
    if (partial) // the join has begun the partial video
        QTRY_VERIFY(!partsLeft().isEmpty());
    verifyStop(runner, finished, 5000);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(readFile(output), QByteArray("the previous video"));
    QCOMPARE(partsLeft(), QString());
}

QTEST_MAIN(TestSegments)
#include "tst_segments.moc"
