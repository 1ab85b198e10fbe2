#include "buildrunner.h"
#include "buildsupport.h"
#include "ffmpegcommand.h"
#include "framepipe.h"
#include "imageloader.h"
#include "privatefolder.h"
#include "testsupport.h"
#include "videobuilder.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <thread>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

const QList<QRgb> palette
    = { qRgb(230, 30, 30), qRgb(30, 200, 40), qRgb(40, 60, 230), qRgb(240, 230, 40),
          qRgb(220, 40, 220), qRgb(40, 220, 220), qRgb(250, 250, 250), qRgb(120, 120, 120) };

int nearestPaletteIndex(QRgb colour)
{
    int best = -1;
    int bestDistance = INT_MAX;
    for (int i = 0; i < palette.size(); ++i) {
        const int dr = qRed(colour) - qRed(palette.at(i));
        const int dg = qGreen(colour) - qGreen(palette.at(i));
        const int db = qBlue(colour) - qBlue(palette.at(i));
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return bestDistance < 60 * 60 ? best : -1;
}

// Records every signal of a build as one line, in the order of emission.
struct SignalLog
{
    QStringList lines;

    void attach(VideoBuilder *builder)
    {
        QObject::connect(builder, &VideoBuilder::framesPrepared, [this](int prepared, int total) {
            lines.append(QStringLiteral("prepared %1 of %2").arg(prepared).arg(total));
        });
        QObject::connect(builder, &VideoBuilder::encodingStarted,
            [this] { lines.append(QStringLiteral("encodingStarted")); });
        QObject::connect(builder, &VideoBuilder::finished,
            [this](const BuildOutcome &outcome) { lines.append(finishedLine(outcome)); });
    }

    static QString finishedLine(const BuildOutcome &outcome)
    {
        return QStringLiteral("finished %1 %2")
            .arg(outcome.result == BuildOutcome::Result::Done)
            .arg(outcome.message);
    }
};

QStringList frameProgress(int count)
{
    QStringList lines;
    for (int k = 1; k <= count; ++k)
        lines.append(QStringLiteral("prepared %1 of %2").arg(k).arg(count));
    return lines;
}

// How the builders of this run hand their frames to ffmpeg (LUMARIN_FRAMES chooses).
FrameTransport builderTransport()
{
    return VideoBuilder(BuildSettings()).transport();
}

QStringList encodeStart()
{
    return { QStringLiteral("encodingStarted") };
}

} // namespace

class TestVideoBuilder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void signalsReachAnotherThread();
    void defaults();
    void emptyList();
    void leftOutNamed_data();
    void leftOutNamed();
    void progressCounts_data();
    void progressCounts();
    void failures_data();
    void failures();
    void failingImage_data();
    void failingImage();
    void listFileAndArguments_data();
    void listFileAndArguments();
    void processOutcome_data();
    void processOutcome();
    void waitsForSilentFfmpeg();
    void killedWhileEncoding();
    void stopRequested_data();
    void stopRequested();
    void temporaryFolderFull_data();
    void temporaryFolderFull();
    void framesWritten();
    void oddSizes_data();
    void oddSizes();
    void realVideo_data();
    void realVideo();
    void parallelMatchesSequential_data();
    void parallelMatchesSequential();
    void memoryStaysWithinBudget();
    void ffmpegErrorShowsCause_data();
    void ffmpegErrorShowsCause();
    void standardErrorFlood_data();
    void standardErrorFlood();

private:
    QString makeImages(int count, const QSize &size, const char *format = "PNG");
    QString capturePath(const QString &name) const { return capture->filePath(name); }
    static QString previousVideo(const QString &path, const QByteArray &content);
    QStringList arguments() const { return capturedArguments(capture->path()); }

    std::unique_ptr<BuildFolders> work;
    std::unique_ptr<QTemporaryDir> capture;
    // The stand-in ffmpeg keeps a copy of its arguments, the list file and the frames, while the
    // build's temporary folder still exists.
    std::unique_ptr<FakeFfmpeg> capturing;
    QStringList images;
};

void TestVideoBuilder::initTestCase()
{
    // The temporary folder of a build is named after the application.
    QCoreApplication::setApplicationName(QStringLiteral("Lumarin"));
    // As the program does at start-up, before frames are decoded on worker threads.
    loadImagePlugins();
}

void TestVideoBuilder::init()
{
    // Every run gets an empty temporary folder of its own, checked in cleanup(); the stand-in's
    // copies are kept outside it.
    capture = std::make_unique<QTemporaryDir>();
    work = std::make_unique<BuildFolders>();
    QVERIFY(work->isValid() && capture->isValid());
    capturing = std::make_unique<FakeFfmpeg>(QStringList { "CAPTURE=" + capture->path() });
    images.clear();
}

void TestVideoBuilder::cleanup()
{
    const QStringList left = work->leftovers();
    work.reset();
    capturing.reset();
    QVERIFY2(left.isEmpty(), qPrintable(left.join(u' ')));
}

QString TestVideoBuilder::makeImages(int count, const QSize &size, const char *format)
{
    const QString folder = work->filePath(QStringLiteral("images"));
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(palette.at(i % palette.size()));
        const QString path = QStringLiteral("%1/image %2.%3")
                                 .arg(folder)
                                 .arg(i)
                                 .arg(QString::fromLatin1(format).toLower());
        if (!image.save(path, format))
            return {};
        images.append(path);
    }
    return folder;
}

// A file at the output path, as an earlier build left it; returns its path.
QString TestVideoBuilder::previousVideo(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return {};
    return path;
}

// As the window runs a build: the builder on a thread of its own, started by it, and its signals
// queued to the thread that shows them, in their order and with their values.
void TestVideoBuilder::signalsReachAnotherThread()
{
    makeImages(2, QSize(16, 16));
    const QString output = work->filePath(QStringLiteral("threaded.mp4"));
    BuildSettings settings = standInSettings(images, QSize(16, 16), output);
    BuildRunner runner;
    QStringList lines;
    bool onThisThread = true;
    const auto note = [&](const QString &line) {
        onThisThread = onThisThread && QThread::currentThread() == thread();
        lines.append(line);
    };
    connect(&runner, &BuildRunner::framesPrepared, this, [&](int prepared, int total) {
        note(QStringLiteral("prepared %1 of %2").arg(prepared).arg(total));
    });
    connect(&runner, &BuildRunner::encodingStarted, this,
        [&] { note(QStringLiteral("encodingStarted")); });
    connect(&runner, &BuildRunner::finished, this,
        [&](const BuildOutcome &outcome) { note(SignalLog::finishedLine(outcome)); });
    QSignalSpy finished(&runner, &BuildRunner::finished);
    QVERIFY(runner.start(settings));
    QVERIFY(runner.isRunning());
    // One build at a time.
    QVERIFY(!runner.start(settings));
    QVERIFY(finished.wait(30000));
    QVERIFY(!runner.isRunning());
    QVERIFY(onThisThread);
    const QStringList expected
        = frameProgress(2) + encodeStart() + QStringList { "finished 1 Video created: " + output };
    QCOMPARE(lines, expected);
}

void TestVideoBuilder::defaults()
{
    // Nothing set but the images and the output: the program is "ffmpeg" from PATH, 1 fps,
    // 1920 x 1080, letterboxed.
    makeImages(1, QSize(400, 400));
    const QString output = work->filePath(QStringLiteral("default.mp4"));
    const QString bin = work->filePath(QStringLiteral("bin"));
    QVERIFY(!FakeFfmpeg::copyTo(bin, QStringLiteral("ffmpeg")).isEmpty());

    BuildSettings settings;
    settings.images = images;
    settings.output = output;
    SignalLog log;
    {
        const PathPrefix onPath(bin);
        VideoBuilder builder(settings);
        log.attach(&builder);
        builder.run();
    }

    QCOMPARE(log.lines.constLast(), "finished 1 Video created: " + output);
    const QStringList arguments = this->arguments();
    QCOMPARE(QFileInfo(arguments.value(0)).canonicalFilePath(),
        QFileInfo(bin + u'/' + executableName(QStringLiteral("ffmpeg"))).canonicalFilePath());
    // 1 fps, for the one second of the one image.
    QCOMPARE(argumentAfter(arguments, QStringLiteral("-r")), QStringLiteral("1"));
    QCOMPARE(argumentAfter(arguments, QStringLiteral("-t")), QStringLiteral("1"));

    const QImage frame(capturePath(QStringLiteral("frames/frame_00000.png")));
    QCOMPARE(frame.size(), QSize(1920, 1080));
    QCOMPARE(frame.pixel(100, 540), qRgb(0, 0, 0));
    QCOMPARE(frame.pixel(960, 540), palette.at(0));
}

void TestVideoBuilder::emptyList()
{
    BuildSettings settings;
    SignalLog log;
    VideoBuilder builder(settings);
    log.attach(&builder);
    builder.run();
    QCOMPARE(log.lines, QStringList { "finished 0 No images to process." });
}

void TestVideoBuilder::leftOutNamed_data()
{
    QTest::addColumn<int>("leftOut");
    QTest::addColumn<QString>("note");
    QTest::newRow("none") << 0 << "";
    QTest::newRow("one") << 1 << "\n1 photo was left out.";
    QTest::newRow("three") << 3 << "\n3 photos were left out.";
}

// The photos of the user's list that failed the check before the build are not among its
// images; the video made without them says how many there were, and its outcome names them.
void TestVideoBuilder::leftOutNamed()
{
    QFETCH(int, leftOut);
    QFETCH(QString, note);
    makeImages(2, QSize(8, 8));
    BuildSettings settings;
    settings.images = images;
    settings.size = QSize(8, 8);
    settings.ffmpeg = FakeFfmpeg::program();
    settings.output = work->filePath(QStringLiteral("out.mp4"));
    for (int i = 0; i < leftOut; ++i)
        settings.leftOut.append({ 2 * i + 1, work->filePath(QStringLiteral("gone %1.jpg").arg(i)),
            QStringLiteral("no longer there") });
    VideoBuilder builder(settings);
    QSignalSpy finished(&builder, &VideoBuilder::finished);
    builder.run();
    QCOMPARE(finished.size(), 1);
    const auto outcome = finished.constFirst().at(0).value<BuildOutcome>();
    QCOMPARE(outcome.result, BuildOutcome::Result::Done);
    QCOMPARE(outcome.message, "Video created: " + settings.output + note);
    QCOMPARE(outcome.problems.size(), settings.leftOut.size());
    for (qsizetype i = 0; i < outcome.problems.size(); ++i) {
        QCOMPARE(outcome.problems.at(i).index, settings.leftOut.at(i).index);
        QCOMPARE(outcome.problems.at(i).path, settings.leftOut.at(i).path);
        QCOMPARE(outcome.problems.at(i).reason, settings.leftOut.at(i).reason);
    }
    // Their seconds are not in the video: two, for the two images built.
    QCOMPARE(argumentAfter(arguments(), QStringLiteral("-t")), QStringLiteral("2"));
}

void TestVideoBuilder::progressCounts_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("one") << 1;
    QTest::newRow("three") << 3;
    QTest::newRow("two hundred") << 200;
}

void TestVideoBuilder::progressCounts()
{
    QFETCH(int, count);
    makeImages(count, QSize(8, 8));
    BuildSettings settings;
    settings.images = images;
    settings.size = QSize(8, 8);
    settings.ffmpeg = FakeFfmpeg::program();
    const QString output = work->filePath(QStringLiteral("out.mp4"));
    settings.output = output;
    SignalLog log;
    VideoBuilder builder(settings);
    log.attach(&builder);
    builder.run();

    const QStringList expected = frameProgress(count) + encodeStart()
        + QStringList { "finished 1 Video created: " + output };
    QCOMPARE(log.lines, expected);
    if (count == 3)
        QCOMPARE(log.lines.mid(0, 3),
            QStringList({ "prepared 1 of 3", "prepared 2 of 3", "prepared 3 of 3" }));
    if (count == 200) {
        QCOMPARE(log.lines.first(), QStringLiteral("prepared 1 of 200"));
        QCOMPARE(log.lines.at(199), QStringLiteral("prepared 200 of 200"));
    }
}

void TestVideoBuilder::failures_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("third of five does not load") << "unloadable";
    QTest::newRow("third of five is missing") << "missing";
#ifdef Q_OS_UNIX
    QTest::newRow("third of five became a FIFO") << "fifo";
#endif
    QTest::newRow("frame cannot be written") << "frame";
    // Found before a single frame is prepared.
    QTest::newRow("ffmpeg not found") << "notfound";
    QTest::newRow("ffmpeg not a program") << "notaprogram";
    QTest::newRow("ffmpeg is a directory") << "directory";
    QTest::newRow("no ffmpeg on the PATH") << "notonpath";
    QTest::newRow("a program that is not ffmpeg") << "notffmpeg";
    QTest::newRow("a program that does not answer") << "hangs";
}

void TestVideoBuilder::failures()
{
    QFETCH(QString, failure);
    makeImages(5, QSize(16, 16));
    BuildSettings settings;
    settings.size = QSize(16, 16);
    settings.output = work->filePath(QStringLiteral("out.mp4"));
    settings.ffmpeg = FakeFfmpeg::program();
    QStringList expected;

    if (failure == QLatin1String("unloadable") || failure == QLatin1String("missing")
        || failure == QLatin1String("fifo")) {
        if (failure == QLatin1String("unloadable")) {
            QFile text(images.at(2));
            QVERIFY(text.open(QIODevice::WriteOnly | QIODevice::Truncate));
            text.write("not an image\n");
#ifdef Q_OS_UNIX
        } else if (failure == QLatin1String("fifo")) {
            // Opening it would wait for a writer forever.
            QVERIFY(QFile::remove(images.at(2)));
            QVERIFY(mkfifo(QFile::encodeName(images.at(2)).constData(), 0600) == 0);
#endif
        } else {
            QVERIFY(QFile::remove(images.at(2)));
        }
        expected = QStringList { "prepared 1 of 5", "prepared 2 of 5",
            "finished 0 Failed to load image: " + images.at(2) };
    } else if (failure == QLatin1String("frame")) {
        settings.size = QSize(0, 0); // a null frame cannot be saved
        expected = QStringList { "finished 0 Failed to write temporary frame: " };
    } else {
        QString program = capturePath(executableName(QStringLiteral("no-such-ffmpeg")));
        QString problem = QStringLiteral("%1 does not exist. Choose the ffmpeg program with "
                                         "the Browse… button beside the ffmpeg field.");
        if (failure == QLatin1String("notaprogram")) {
            // A text file: without the execute permission on Unix, not an executable on Windows.
            QFile file(program);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("ffmpeg\n");
            problem = QStringLiteral("%1 is not a program. Choose the ffmpeg program with the "
                                     "Browse… button beside the ffmpeg field.");
        } else if (failure == QLatin1String("directory")) {
            program = capture->path();
            problem = QStringLiteral("%1 is not a program. Choose the ffmpeg program with the "
                                     "Browse… button beside the ffmpeg field.");
        } else if (failure == QLatin1String("notonpath")) {
            program = QString();
            problem
                = QStringLiteral("No ffmpeg was found on the PATH. Install ffmpeg, or choose "
                                 "the program with the Browse… button beside the ffmpeg field.");
        } else if (failure == QLatin1String("notffmpeg")) {
            program = FakeFfmpeg::program();
            problem = QStringLiteral("%1 is not an ffmpeg program. Choose the ffmpeg program with "
                                     "the Browse… button beside the ffmpeg field.");
        } else if (failure == QLatin1String("hangs")) {
            // Not called "not ffmpeg": a first start held up by a scan may be ffmpeg itself.
            program = FakeFfmpeg::program();
            problem = QStringLiteral("%1 did not answer in time. Try again, or choose the ffmpeg "
                                     "program with the Browse… button beside the ffmpeg field.");
            settings.ffmpegCheckTimeoutMs = 1000;
        }
        settings.ffmpeg = program;
        expected = QStringList { "finished 0 "
            + (problem.contains(QStringLiteral("%1"))
                    ? problem.arg(QDir::toNativeSeparators(program))
                    : problem) };
    }
    const FakeFfmpeg notFfmpeg(failure == QLatin1String("notffmpeg")
            ? QStringList { QStringLiteral("VERSION=Python 3.11.2\n") }
            : failure == QLatin1String("hangs") ? QStringList { QStringLiteral("VERSION=waiting\n"),
                  QStringLiteral("VERSION_DELAY_MS=60000") }
                                                : QStringList());
    // A PATH with no ffmpeg on it.
    const QString path = qEnvironmentVariable("PATH");
    if (failure == QLatin1String("notonpath"))
        setEnvironment("PATH", capture->path());
    settings.images = images;
    SignalLog log;
    VideoBuilder builder(settings);
    log.attach(&builder);
    builder.run();
    setEnvironment("PATH", path);

    if (expected.constFirst().contains(QStringLiteral("ffmpeg program"))
        || expected.constFirst().contains(QStringLiteral("on the PATH"))) {
        // At once, with no frame prepared; on Windows a line on where ffmpeg comes from follows.
        QCOMPARE(log.lines.size(), 1);
        QVERIFY2(log.lines.at(0).startsWith(expected.at(0)), qPrintable(log.lines.at(0)));
        QCOMPARE(QDir(work->tempRoot()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList());
    } else if (failure == QLatin1String("frame")) {
        QCOMPARE(log.lines.size(), 1);
        // In the build's folder; on Windows through pipes, a pipe named after it.
        QString frameAt = PrivateFolder::usualPath(work->tempRoot());
        QString frameName = QStringLiteral("/frame_00000.png");
#ifdef Q_OS_WIN
        if (builderTransport() == FrameTransport::Pipes) {
            frameAt = QStringLiteral("\\\\.\\pipe\\Lumarin-");
            frameName = QStringLiteral("-frame_00000.png");
        }
#endif
        QVERIFY2(log.lines.at(0).startsWith(expected.at(0) + frameAt), qPrintable(log.lines.at(0)));
        QVERIFY(log.lines.at(0).endsWith(frameName));
    } else {
        QCOMPARE(log.lines, expected);
    }
}

void TestVideoBuilder::failingImage_data()
{
    QTest::addColumn<int>("transport");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("broken");
    for (const FrameTransport transport : { FrameTransport::Files, FrameTransport::Pipes }) {
        const char *name = transport == FrameTransport::Files ? "files" : "pipes";
        QTest::addRow("%s: the first of 4", name) << int(transport) << 4 << 0;
        QTest::addRow("%s: the third of 4", name) << int(transport) << 4 << 2;
        QTest::addRow("%s: the last of 4", name) << int(transport) << 4 << 3;
        QTest::addRow("%s: the only one", name) << int(transport) << 1 << 0;
    }
}

// The outcome names the image that did not load by its place in the list, whichever frame
// fails and however the frames reach ffmpeg; the frames before it were all prepared.
void TestVideoBuilder::failingImage()
{
    QFETCH(int, transport);
    QFETCH(int, count);
    QFETCH(int, broken);
    if (transport == int(FrameTransport::Pipes) && !FramePipe::supported())
        QSKIP("No named pipes here");
    makeImages(count, QSize(16, 16));
    QFile damaged(images.at(broken));
    QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("not an image");
    damaged.close();

    BuildSettings settings
        = standInSettings(images, QSize(16, 16), work->filePath(QStringLiteral("out.mp4")));
    settings.transport = FrameTransport(transport);
    VideoBuilder builder(settings);
    QSignalSpy prepared(&builder, &VideoBuilder::framesPrepared);
    QSignalSpy finished(&builder, &VideoBuilder::finished);
    builder.run();

    QCOMPARE(finished.size(), 1);
    const BuildOutcome outcome = outcomeOf(finished);
    QCOMPARE(outcome.result, BuildOutcome::Result::Failed);
    QCOMPARE(outcome.failedImage, broken);
    QCOMPARE(outcome.message, QStringLiteral("Failed to load image: ") + images.at(broken));
    QCOMPARE(prepared.size(), broken);
    QVERIFY(!QFileInfo::exists(settings.output));
}

void TestVideoBuilder::listFileAndArguments_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("fps");
    QTest::addColumn<QString>("tempName");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("quality");
    QTest::addColumn<QString>("crf"); // empty: x264's own default, no -crf
    QTest::newRow("one image, 1 fps") << 1 << 1 << "tmp"
                                      << "out.mp4" << int(VideoQuality::Standard) << QString();
    QTest::newRow("two images, 24 fps, high quality")
        << 2 << 24 << "tmp"
        << "my holiday.mp4" << int(VideoQuality::High) << QString::number(highQualityCrf);
    QTest::newRow("quote in the temporary folder, smaller")
        << 3 << 30 << "it's here"
        << "x.mp4" << int(VideoQuality::Smaller) << QString::number(smallerQualityCrf);
}

void TestVideoBuilder::listFileAndArguments()
{
    QFETCH(int, count);
    QFETCH(int, fps);
    QFETCH(QString, tempName);
    QFETCH(QString, output);
    QFETCH(int, quality);
    QFETCH(QString, crf);
    output = work->filePath(output);
    QVERIFY(work->useTemporaryFolder(tempName));

    makeImages(count, QSize(16, 16));
    BuildSettings settings = standInSettings(images, QSize(16, 16), output);
    settings.fps = fps;
    settings.quality = VideoQuality(quality);
    SignalLog log;
    VideoBuilder builder(settings);
    log.attach(&builder);
    builder.run();
    QCOMPARE(log.lines.constLast(), "finished 1 Video created: " + output);

    QStringList arguments = this->arguments();
    QCOMPARE(QFileInfo(arguments.takeFirst()).canonicalFilePath(),
        QFileInfo(FakeFfmpeg::program()).canonicalFilePath());
    // ffmpeg runs in the build's folder and reads the list there by its bare name, which no
    // character of the folder's path can then spoil.
    const QString listPath = argumentAfter(arguments, QStringLiteral("-i"));
    QCOMPARE(listPath, QStringLiteral("frames.txt"));
    QFile cwd(capturePath(QStringLiteral("cwd")));
    QVERIFY(cwd.open(QIODevice::ReadOnly));
    const QString dir = QDir::fromNativeSeparators(QString::fromUtf8(cwd.readAll()).trimmed());
    QVERIFY2(
        dir.startsWith(PrivateFolder::usualPath(work->tempRoot()) + QStringLiteral("/Lumarin-"),
            Qt::CaseInsensitive),
        qPrintable(dir));
    // ffmpeg writes a hidden file beside the output, which becomes the output when it is whole.
    const QString written = arguments.constLast();
    QCOMPARE(QFileInfo(written).path(), QFileInfo(output).path());
    QVERIFY2(QFileInfo(written).fileName().startsWith(u'.' + QFileInfo(output).fileName() + u'.'),
        qPrintable(written));
    QVERIFY(written.endsWith(QStringLiteral(".part")));
    QVERIFY(!QFileInfo::exists(written));
    QFile video(output);
    QVERIFY(video.open(QIODevice::ReadOnly));
    QCOMPARE(video.readAll(), QByteArray("fake video\n"));
    // The list is read as a concat list of any paths; what comes after it is for the output,
    // which is named last and written as MP4 whatever its name.
    const qsizetype input = arguments.indexOf(QStringLiteral("-i"));
    const QStringList before = arguments.mid(0, input);
    const QStringList after = arguments.mid(input + 2);
    QCOMPARE(argumentAfter(before, QStringLiteral("-f")), QStringLiteral("concat"));
    QCOMPARE(argumentAfter(before, QStringLiteral("-safe")), QStringLiteral("0"));
    QCOMPARE(argumentAfter(after, QStringLiteral("-f")), QStringLiteral("mp4"));
    QVERIFY(arguments.contains(QStringLiteral("-y")));
    // A frame that cannot be read is an error; only warnings and errors reach the message; the
    // frames written are reported on standard output.
    QVERIFY(arguments.contains(QStringLiteral("-xerror")));
    QCOMPARE(argumentAfter(arguments, QStringLiteral("-loglevel")), QStringLiteral("warning"));
    QCOMPARE(argumentAfter(arguments, QStringLiteral("-progress")), QStringLiteral("pipe:1"));
    // Each image for exactly its second at the frame rate: an even size first, the conversion
    // with the BT.709 matrix into limited range once per image, then fps repeats it.
    const QString rate = QString::number(fps);
    const QStringList filters = argumentAfter(after, QStringLiteral("-vf")).split(u',');
    QCOMPARE(filters.size(), 4);
    QVERIFY2(filters.at(0).startsWith(QStringLiteral("pad=")), qPrintable(filters.at(0)));
    QCOMPARE(filters.at(1), QStringLiteral("scale=out_color_matrix=bt709:out_range=tv"));
    QCOMPARE(filters.at(2), QStringLiteral("format=yuv420p"));
    QCOMPARE(filters.at(3), QStringLiteral("fps=") + rate);
    QCOMPARE(argumentAfter(after, QStringLiteral("-pix_fmt")), QStringLiteral("yuv420p"));
    // The stream says how it was converted; its index comes first in the file.
    QCOMPARE(argumentAfter(after, QStringLiteral("-colorspace")), QStringLiteral("bt709"));
    QCOMPARE(argumentAfter(after, QStringLiteral("-color_primaries")), QStringLiteral("bt709"));
    QCOMPARE(argumentAfter(after, QStringLiteral("-color_trc")), QStringLiteral("bt709"));
    QCOMPARE(argumentAfter(after, QStringLiteral("-color_range")), QStringLiteral("tv"));
    QCOMPARE(argumentAfter(after, QStringLiteral("-movflags")), QStringLiteral("+faststart"));
    QCOMPARE(argumentAfter(after, QStringLiteral("-crf")), crf);
    QCOMPARE(after.count(QStringLiteral("-crf")), crf.isEmpty() ? 0 : 1);
    QCOMPARE(argumentAfter(after, QStringLiteral("-r")), rate);
    QCOMPARE(argumentAfter(after, QStringLiteral("-t")), QString::number(count));

    // The frames are named relative to the list, whatever the temporary folder's path holds
    // (on Windows, pipes are named whole, after the folder); the list is a text file with the
    // platform's line ends.
    QString expected;
    for (int i = 0; i < count; ++i) {
        QString frame = QStringLiteral("frame_%1.png").arg(i, 5, 10, QLatin1Char('0'));
#ifdef Q_OS_WIN
        if (builderTransport() == FrameTransport::Pipes)
            frame = QDir::toNativeSeparators(FramePipe::pathFor(dir, frame));
#endif
        expected += QStringLiteral("file '%1'\nduration 1\n").arg(frame);
    }
    // Through pipes, whose frames can be read once, the repeated last entry is a file of its own.
    if (builderTransport() == FrameTransport::Pipes)
        expected += QStringLiteral("file 'last_frame.png'\n");
    else
        expected += QStringLiteral("file 'frame_%1.png'\n").arg(count - 1, 5, 10, QLatin1Char('0'));
#ifdef Q_OS_WIN
    expected.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
#endif
    QFile list(capturePath(QStringLiteral("frames.txt")));
    QVERIFY(list.open(QIODevice::ReadOnly));
    QCOMPARE(list.readAll(), expected.toUtf8());
}

void TestVideoBuilder::processOutcome_data()
{
    QTest::addColumn<QStringList>("behaviour");
    QTest::addColumn<QString>("finished");
    QTest::newRow("success") << QStringList() << "finished 1 Video created: out.mp4";
    QTest::newRow("exit 1, silent")
        << QStringList { "EXIT=1", "OUTPUT=none" } << "finished 0 ffmpeg failed with exit code 1.";
    QTest::newRow("exit 1 although the video was written")
        << QStringList { "EXIT=1" } << "finished 0 ffmpeg failed with exit code 1.";
    // ffmpeg's exit code once a signal interrupted it; its text is then what was left undone.
    QTest::newRow("exit 255 after a signal") << QStringList {
        "STDERR=100 buffers queued in out_0_0, something may be wrong.", "EXIT=255"
    } << "finished 0 ffmpeg was ended by a signal.";
#ifdef Q_OS_UNIX
    QTest::newRow("ended by SIGTERM") << QStringList { "STDERR=100 buffers queued in out_0_0",
        "END=term" } << "finished 0 ffmpeg was ended by signal 15 (Terminated).";
#endif
    QTest::newRow("standard error in the message")
        << QStringList { "STDOUT=on stdout\n", "STDERR=first line\nInvalid argument", "EXIT=234" }
        << "finished 0 ffmpeg failed:\nfirst line\nInvalid argument";
    QTest::newRow("standard error is UTF-8") << QStringList { "STDERR=Espa\u00f1a: No such file",
        "EXIT=1" } << "finished 0 ffmpeg failed:\nEspa\u00f1a: No such file";
    // A crash or a kill is named before ffmpeg's own text.
#ifdef Q_OS_WIN
    const QString crash = QStringLiteral("exit code 0xC0000005");
    const QString kill = QStringLiteral("exit code 0xF291");
#else
    const QString crash = QStringLiteral("signal 11, Segmentation fault");
    const QString kill = QStringLiteral("signal 9, Killed");
#endif
    QTest::newRow("crash") << QStringList { "STDERR=about to crash",
        "END=crash" } << "finished 0 ffmpeg stopped unexpectedly (" + crash + ").\nabout to crash";
    QTest::newRow("killed with exit code 0 pending")
        << QStringList { "END=kill" } << "finished 0 ffmpeg stopped unexpectedly (" + kill + ").";
    // ffmpeg ends with exit code 0 but without the whole video.
    QTest::newRow("exit 0, nothing written, nothing reported")
        << QStringList { "OUTPUT=none", "FRAMES=none" } << "finished 0 ffmpeg wrote 0 of 2 images.";
    QTest::newRow("exit 0, one image written")
        << QStringList { "FRAMES=3" } << "finished 0 ffmpeg wrote 1 of 2 images.";
    QTest::newRow("exit 0, part of an image written")
        << QStringList { "FRAMES=5" } << "finished 0 ffmpeg wrote 5 frames instead of 6.";
    QTest::newRow("exit 0, too many frames")
        << QStringList { "FRAMES=7" } << "finished 0 ffmpeg wrote 7 frames instead of 6.";
    // The written file itself is counted.
    QTest::newRow("exit 0, every frame reported but no file")
        << QStringList { "OUTPUT=none" }
        << "finished 0 The video ffmpeg wrote cannot be read back:\n";
    QTest::newRow("exit 0, every frame reported, fewer in the file")
        << QStringList { "CHECK_FRAMES=4" }
        << "finished 0 The video ffmpeg wrote holds 4 of its 6 frames.";
    QTest::newRow("standard output without line ends")
        << QStringList { "STDOUT_BYTES=10000000" } << "finished 1 Video created: out.mp4";
}

void TestVideoBuilder::processOutcome()
{
    QFETCH(QStringList, behaviour);
    QFETCH(QString, finished);
    const FakeFfmpeg fake(behaviour);
    makeImages(2, QSize(16, 16));
    // The video of an earlier build is at the chosen path: only a whole new video replaces it.
    const QString videos = work->filePath(QStringLiteral("videos"));
    const QString output = previousVideo(videos + QStringLiteral("/out.mp4"), "the previous video");
    QVERIFY(!output.isEmpty());
    QFile previous(output);
    BuildSettings settings = standInSettings(images, QSize(16, 16), output);
    settings.fps = 3;
    SignalLog log;
    VideoBuilder builder(settings);
    log.attach(&builder);
    builder.run();

    finished.replace(QStringLiteral("out.mp4"), output);
    const bool success = finished.startsWith(QLatin1String("finished 1"));
    QStringList expected = frameProgress(2) + encodeStart();
    expected.append(finished);
    if (finished.endsWith(QLatin1String(": ")) || finished.endsWith(u'\n')) // a reason follows
        QVERIFY2(log.lines.constLast().startsWith(finished), qPrintable(log.lines.constLast()));
    else
        QCOMPARE(log.lines, expected);
    QCOMPARE(QDir(videos).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList { "out.mp4" });
    QVERIFY(previous.open(QIODevice::ReadOnly));
    QCOMPARE(previous.readAll(),
        success ? QByteArray("fake video\n") : QByteArray("the previous video"));
}

void TestVideoBuilder::waitsForSilentFfmpeg()
{
    // ffmpeg runs on without a word until the test lets it end: the build waits for that end,
    // however long it takes, and succeeds.
    const QString pidFile = work->filePath(QStringLiteral("pid"));
    const QString release = work->filePath(QStringLiteral("release"));
    const FakeFfmpeg held({ "PIDFILE=" + pidFile, "WAIT_FOR=" + release });
    makeImages(2, QSize(16, 16));
    const QString output = work->filePath(QStringLiteral("out.mp4"));
    BuildSettings settings = standInSettings(images, QSize(16, 16), output);
    SignalLog log;
    std::atomic<bool> finished { false };
    std::atomic<bool> finishedWhileHeld { false };
    std::atomic<bool> released { false };
    VideoBuilder builder(settings);
    log.attach(&builder);
    connect(&builder, &VideoBuilder::finished, [&] {
        finishedWhileHeld = !released;
        finished = true;
    });

    // The build blocks this thread, so another one lets ffmpeg go once it runs.
    std::thread releaser([&] {
        for (int i = 0; i < 3000 && !finished && !QFileInfo::exists(pidFile); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        released = true;
        QFile file(release);
        file.open(QIODevice::WriteOnly);
    });
    builder.run();
    releaser.join();

    QVERIFY(!finishedWhileHeld);
    const QStringList expected
        = frameProgress(2) + encodeStart() + QStringList { "finished 1 Video created: " + output };
    QCOMPARE(log.lines, expected);
}

void TestVideoBuilder::killedWhileEncoding()
{
    // ffmpeg has written part of the new video when it is killed: the previous video stays as
    // it was, and the part goes.
    const QString pidFile = work->filePath(QStringLiteral("pid"));
    const FakeFfmpeg fake({ "PIDFILE=" + pidFile, QStringLiteral("OUTPUT=partial"),
        QStringLiteral("DELAY_MS=30000") });
    makeImages(2, QSize(16, 16));
    const QString videos = work->filePath(QStringLiteral("videos"));
    const QString output = previousVideo(videos + QStringLiteral("/keep.mp4"), "a good video");
    QVERIFY(!output.isEmpty());
    QFile previous(output);

    // The build blocks this thread, so another one watches it and kills ffmpeg.
    std::atomic<bool> sawPart { false };
    std::atomic<bool> killed { false };
    std::thread killer([&] {
        for (int i = 0; i < 1000 && !killed; ++i) {
            QFile file(pidFile);
            const QStringList inFolder = QDir(videos).entryList(QDir::Files | QDir::Hidden);
            if (file.open(QIODevice::ReadOnly) && inFolder.size() == 2) {
                sawPart = true;
                killed = killProcess(file.readAll().trimmed().toLongLong());
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    BuildSettings settings = standInSettings(images, QSize(16, 16), output);
    SignalLog log;
    VideoBuilder builder(settings);
    log.attach(&builder);
    builder.run();
    killer.join();

    QVERIFY(sawPart);
    QVERIFY(killed);
#ifdef Q_OS_WIN
    // TerminateProcess() from outside leaves the exit code it is given, here 1: an ordinary
    // failure as far as anyone can tell.
    const QString message = QStringLiteral("finished 0 ffmpeg failed");
#else
    const QString message = QStringLiteral("finished 0 ffmpeg stopped unexpectedly (");
#endif
    QVERIFY2(log.lines.constLast().startsWith(message), qPrintable(log.lines.constLast()));
    QCOMPARE(QDir(videos).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList { "keep.mp4" });
    QVERIFY(previous.open(QIODevice::ReadOnly));
    QCOMPARE(previous.readAll(), QByteArray("a good video"));
}

void TestVideoBuilder::stopRequested_data()
{
    QTest::addColumn<bool>("whileEncoding");
    QTest::addColumn<QStringList>("behaviour");
    QTest::newRow("while the frames are prepared") << false << QStringList();
    QTest::newRow("while ffmpeg runs") << true << QStringList();
    QTest::newRow("while an ffmpeg that ignores termination runs")
        << true << QStringList { "IGNORE_TERM=1" };
}

void TestVideoBuilder::stopRequested()
{
    // A stop request to the build's thread (the window makes one when it closes) ends the build
    // at once, ffmpeg with it, with the previous video as it was and nothing left behind.
    QFETCH(bool, whileEncoding);
    QFETCH(QStringList, behaviour);
    const QString pidFile = work->filePath(QStringLiteral("pid"));
    FakeFfmpeg slow(behaviour
        + QStringList { QStringLiteral("DELAY_MS=600000"), QStringLiteral("OUTPUT=partial"),
            "PIDFILE=" + pidFile });
    makeImages(whileEncoding ? 2 : 300, QSize(64, 64));
    const QString videos = work->filePath(QStringLiteral("videos"));
    const QString output = previousVideo(videos + QStringLiteral("/keep.mp4"), "a good video");
    QVERIFY(!output.isEmpty());

    BuildSettings settings;
    settings.images = images;
    // Frames large enough that several workers take a while over 300 of them.
    if (whileEncoding)
        settings.size = QSize(64, 64);
    settings.output = output;
    settings.ffmpeg = FakeFfmpeg::program();
    BuildRunner runner;
    QSignalSpy progress(&runner, &BuildRunner::framesPrepared);
    QSignalSpy encoding(&runner, &BuildRunner::encodingStarted);
    QSignalSpy finished(&runner, &BuildRunner::finished);
    QVERIFY(runner.start(settings));
    if (whileEncoding) // ffmpeg is writing its part beside the output
        QTRY_COMPARE(QDir(videos).entryList(QDir::Files | QDir::Hidden).size(), 2);
    else
        QTRY_VERIFY(progress.size() >= 2);
    const qint64 ffmpeg = pidFromFile(pidFile);
    verifyStop(runner, finished, 2000);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(encoding.size(), whileEncoding ? 1 : 0);
    if (whileEncoding || builderTransport() == FrameTransport::Pipes)
        QVERIFY(!processAlive(ffmpeg)); // through pipes ffmpeg starts with the first frame
    else
        QCOMPARE(ffmpeg, 0); // never started
    if (!whileEncoding)
        QVERIFY(progress.size() < 300);
    QCOMPARE(QDir(videos).entryList(QDir::Files | QDir::Hidden), QStringList { "keep.mp4" });
    QFile previous(output);
    QVERIFY(previous.open(QIODevice::ReadOnly));
    QCOMPARE(previous.readAll(), QByteArray("a good video"));
}

void TestVideoBuilder::temporaryFolderFull_data()
{
    // 64 x 64 frames of noise take 4 pages of a tmpfs each; black ones, the list and the lock
    // file take 1.
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("black"); // the first images are black, the others noise
    QTest::addColumn<int>("transport");
    QTest::addColumn<int>("frameSize");
    QTest::addColumn<QString>("finished");
    const int files = int(FrameTransport::Files);
    QTest::newRow("too small for the frames, told at once")
        << "40k" << 20 << 0 << files << 64
        << "finished 0 Not enough space for the temporary frames in @";
    QTest::newRow("full while the frames are written")
        << "40k" << 20 << 1 << files << 64
        << "finished 0 Failed to write temporary frame: #/Lumarin-";
    QTest::newRow("full when the list is written")
        << "40k" << 9 << 9 << files << 64 << "finished 0 Failed to write the ffmpeg input list.";
    // Through pipes only the last frame's file lands beside the list: a 128 x 128 frame is
    // 48 KiB, and a folder with room for about half of it is told so at once.
    const int pipes = int(FrameTransport::Pipes);
    QTest::newRow("through pipes, too small for the last frame, told at once")
        << "56k" << 20 << 0 << pipes << 128
        << "finished 0 Not enough space for the temporary frames in @";
    // Twenty such frames would need 1 MiB as files.
    QTest::newRow("through pipes, room for the last frame")
        << "128k" << 20 << 0 << pipes << 128 << "finished 1 Video created: ";
}

void TestVideoBuilder::temporaryFolderFull()
{
#ifndef Q_OS_LINUX
    QSKIP("A small file system for the temporary folder is made with a tmpfs mount (Linux)");
#else
    QFETCH(QString, size);
    QFETCH(int, count);
    QFETCH(int, black);
    QFETCH(int, transport);
    QFETCH(int, frameSize);
    QFETCH(QString, finished);
    if (transport == int(FrameTransport::Pipes) && !FramePipe::supported())
        QSKIP("No named pipes here");
    // A file system of its own, mounted over the empty temporary folder.
    QProcess mount;
    mount.start(QStringLiteral("mount"),
        { QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
            QStringLiteral("size=") + size, QStringLiteral("tmpfs"), work->tempRoot() });
    if (!mount.waitForFinished(10000) || mount.exitCode() != 0) {
        const QByteArray why
            = "cannot mount a tmpfs here (needs root): " + mount.readAllStandardError().trimmed();
        if (qEnvironmentVariableIsSet("CI"))
            QFAIL(why.constData());
        QSKIP(why.constData());
    }
    const auto unmount = qScopeGuard(
        [this] { QProcess::execute(QStringLiteral("umount"), { work->tempRoot() }); });

    // Noise does not compress, so each such frame is as large as its pixels.
    const QString folder = work->filePath(QStringLiteral("images"));
    QVERIFY(QDir().mkpath(folder));
    QRandomGenerator random(7);
    for (int i = 0; i < count; ++i) {
        QImage image(64, 64, QImage::Format_RGB32);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                image.setPixel(x, y, i < black ? 0xff000000 : random.generate());
        images.append(QStringLiteral("%1/noise %2.png").arg(folder).arg(i));
        QVERIFY(image.save(images.constLast()));
    }
    BuildSettings settings;
    // As frame files every frame fills the folder; through pipes only the last frame does.
    settings.transport = FrameTransport(transport);
    settings.images = images;
    settings.size = QSize(frameSize, frameSize);
    settings.output = work->filePath(QStringLiteral("out.mp4"));
    settings.ffmpeg = FakeFfmpeg::program();
    SignalLog log;
    VideoBuilder builder(settings);
    log.attach(&builder);
    builder.run();

    finished.replace(u'@', QDir::toNativeSeparators(work->tempRoot()));
    // The frames are in the build's folder, in the user's own folder there.
    finished.replace(u'#', QDir::toNativeSeparators(PrivateFolder::usualPath(work->tempRoot())));
    QVERIFY2(log.lines.constLast().startsWith(finished), qPrintable(log.lines.constLast()));
    if (finished.startsWith(QLatin1String("finished 1")))
        return;
    QVERIFY(!log.lines.contains(QStringLiteral("encodingStarted")));
    QVERIFY(!QFile::exists(work->filePath(QStringLiteral("out.mp4"))));
    if (black == 0) // nothing but the first frame was prepared
        QCOMPARE(log.lines.size(), 1);
#endif
}

void TestVideoBuilder::framesWritten()
{
    // Images of different sizes and formats all become frames of the output size, in order.
    makeImages(2, QSize(300, 100));
    makeImages(1, QSize(50, 80), "JPG");
    images.move(2, 0);
    BuildSettings settings;
    settings.images = images;
    settings.size = QSize(160, 90);
    settings.fitMode = FitMode::Crop;
    settings.ffmpeg = FakeFfmpeg::program();
    VideoBuilder(settings).run();

    const QStringList frames = QDir(capturePath(QStringLiteral("frames"))).entryList(QDir::Files);
    QCOMPARE(frames, QStringList({ "frame_00000.png", "frame_00001.png", "frame_00002.png" }));
    const QList<int> colours = { 0, 0, 1 };
    for (int i = 0; i < frames.size(); ++i) {
        const QImage frame(capturePath(QStringLiteral("frames/") + frames.at(i)));
        QCOMPARE(frame.size(), QSize(160, 90));
        QVERIFY(!frame.hasAlphaChannel());
        QCOMPARE(nearestPaletteIndex(frame.pixel(1, 1)), colours.at(i));
    }
}

void TestVideoBuilder::oddSizes_data()
{
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("encoded");
    QTest::newRow("odd width") << QSize(161, 90) << QSize(162, 90);
    QTest::newRow("odd height") << QSize(160, 91) << QSize(160, 92);
    QTest::newRow("one pixel") << QSize(1, 1) << QSize(2, 2);
}

void TestVideoBuilder::oddSizes()
{
    // Every size the window offers makes a video; an odd side gains one black column or row,
    // which the encoder needs.
    QFETCH(QSize, requested);
    QFETCH(QSize, encoded);
    REQUIRE_TOOL(ffprobe, "ffprobe");
    makeImages(2, QSize(100, 100));
    const QString output = work->filePath(QStringLiteral("odd.mp4"));
    BuildSettings settings;
    settings.images = images;
    settings.size = QSize(requested.width(), requested.height());
    settings.fps = 5;
    settings.output = output;
    SignalLog log;
    VideoBuilder builder(settings);
    log.attach(&builder);
    builder.run();
    QCOMPARE(log.lines.constLast(), "finished 1 Video created: " + output);

    QCOMPARE(probeStream(ffprobe, output, QStringLiteral("nb_read_frames,width,height")),
        QStringLiteral("%1,%2,10").arg(encoded.width()).arg(encoded.height()));
}

void TestVideoBuilder::realVideo_data()
{
    QTest::addColumn<QString>("ffmpeg");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("fps");
    QTest::addColumn<int>("fitMode");
    QTest::addColumn<QString>("tempName");

    const QString second = qEnvironmentVariable("LUMARIN_SECOND_FFMPEG");
    if (second.isEmpty()) // reported as a skip, so that its absence shows
        QTest::newRow("second ffmpeg") << QString() << 0 << 0 << 0 << QString();
#ifdef Q_OS_WIN
    // Windows allows neither "?" nor '"' in a name.
    const QString oddFolderName = QStringLiteral("a #b %20c 'd' 100% \u00e9\u00f1 \u65e5");
#else
    const QString oddFolderName
        = QStringLiteral("a #b ?c=1&d %20e 'f' \"g\" 100% \u00e9\u00f1 \u65e5 file:x");
#endif
    for (const QString &ffmpeg : { QStringLiteral("ffmpeg"), second }) {
        if (ffmpeg.isEmpty())
            continue;
        const char *name = ffmpeg == QLatin1String("ffmpeg") ? "system" : "second";
        QTest::addRow("%s: 3 at 24 fps, letterbox", name) << ffmpeg << 3 << 24 << 1 << "tmp";
        QTest::addRow("%s: 3 at 24 fps, stretch", name) << ffmpeg << 3 << 24 << 0 << "tmp";
        QTest::addRow("%s: 3 at 24 fps, crop", name) << ffmpeg << 3 << 24 << 2 << "tmp";
        QTest::addRow("%s: 3 at 1 fps", name) << ffmpeg << 3 << 1 << 1 << "tmp";
        QTest::addRow("%s: 1 at 1 fps", name) << ffmpeg << 1 << 1 << 1 << "tmp";
        QTest::addRow("%s: 8 at 30 fps", name) << ffmpeg << 8 << 30 << 1 << "tmp";
        QTest::addRow("%s: 5 at 7 fps", name) << ffmpeg << 5 << 7 << 2 << "tmp";
        QTest::addRow("%s: 2 at 240 fps", name) << ffmpeg << 2 << 240 << 0 << "tmp";
        QTest::addRow("%s: quote in the temporary folder", name)
            << ffmpeg << 2 << 5 << 1 << "it's here";
        // ffmpeg once read "#" and "?" in the list's path as the end of a URL's path.
        QTest::addRow("%s: every kind of character in the temporary folder", name)
            << ffmpeg << 2 << 5 << 1 << oddFolderName;
    }
}

void TestVideoBuilder::realVideo()
{
    QFETCH(QString, ffmpeg);
    QFETCH(int, count);
    QFETCH(int, fps);
    QFETCH(int, fitMode);
    QFETCH(QString, tempName);
    SKIP_WITHOUT_SECOND_FFMPEG(ffmpeg);
    REQUIRE_TOOL(systemFfmpeg, "ffmpeg");
    QVERIFY(work->useTemporaryFolder(tempName));
    REQUIRE_TOOL(ffprobe, "ffprobe");

    // Square JPEG "photos" in a 16:9 video, so every fit mode shows what it does at the edges.
    makeImages(count, QSize(240, 240), "JPG");
    const QSize size(160, 90);
    const QString output = work->filePath(QStringLiteral("video out.mp4"));
    BuildSettings settings;
    settings.images = images;
    settings.size = QSize(size.width(), size.height());
    settings.fps = fps;
    settings.fitMode = FitMode(fitMode);
    settings.output = output;
    settings.ffmpeg = ffmpeg;
    SignalLog log;
    VideoBuilder builder(settings);
    log.attach(&builder);
    builder.run();
    QCOMPARE(log.lines.constLast(), "finished 1 Video created: " + output);

    QCOMPARE(
        probeStream(ffprobe, output, QStringLiteral("nb_read_frames,r_frame_rate,width,height")),
        QStringLiteral("%1,%2,%3/1,%4")
            .arg(size.width())
            .arg(size.height())
            .arg(fps)
            .arg(count * fps));

    // Decode every frame and tell which image it shows, and whether the side bands are black.
    const QByteArray raw = decodeFrames(systemFfmpeg, output);
    const int frameBytes = size.width() * size.height() * 3;
    QCOMPARE(raw.size(), qsizetype(frameBytes) * count * fps);
    const auto pixel = [&](int frame, int x, int y) {
        const char *p
            = raw.constData() + qsizetype(frame) * frameBytes + (y * size.width() + x) * 3;
        return qRgb(quint8(p[0]), quint8(p[1]), quint8(p[2]));
    };
    QStringList shown;
    for (int frame = 0; frame < count * fps; ++frame) {
        const int image = nearestPaletteIndex(pixel(frame, size.width() / 2, size.height() / 2));
        const QRgb edge = pixel(frame, 4, size.height() / 2);
        const bool black = qRed(edge) < 30 && qGreen(edge) < 30 && qBlue(edge) < 30;
        QCOMPARE(black, fitMode == int(FitMode::Letterbox));
        if (shown.isEmpty() || !shown.constLast().startsWith(QString::number(image) + u'x'))
            shown.append(QStringLiteral("%1x0").arg(image));
        const QStringList run = shown.constLast().split(u'x');
        shown.last() = QStringLiteral("%1x%2").arg(run.at(0)).arg(run.at(1).toInt() + 1);
    }
    QStringList expected;
    for (int i = 0; i < count; ++i)
        expected.append(QStringLiteral("%1x%2").arg(i).arg(fps));
    QCOMPARE(shown, expected);
}

void TestVideoBuilder::parallelMatchesSequential_data()
{
    QTest::addColumn<QList<int>>("failing"); // indices of images that do not load
    QTest::newRow("all load") << QList<int>();
    QTest::newRow("the third of five fails") << QList<int> { 2 };
    QTest::newRow("the third and the fifth fail") << QList<int> { 2, 4 };
}

void TestVideoBuilder::parallelMatchesSequential()
{
    // One worker and many make the same video, decoded frame by frame, with the same signals.
    QFETCH(QList<int>, failing);
    REQUIRE_TOOL(ffmpeg, "ffmpeg");

    // Photo-like images of different sizes: noise over a colour, so that every frame differs
    // and a frame out of place or composed wrongly changes the decoded pictures.
    const QString folder = work->filePath(QStringLiteral("images"));
    QVERIFY(QDir().mkpath(folder));
    QRandomGenerator random(11);
    for (int i = 0; i < 5; ++i) {
        const QString path = QStringLiteral("%1/photo %2.jpg").arg(folder).arg(i);
        if (failing.contains(i)) {
            QFile text(path);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("not an image\n");
        } else {
            QImage image(QSize(300 + 40 * i, 200 + 25 * i), QImage::Format_RGB32);
            const QRgb base = palette.at(i);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const int n = int(random.bounded(41)) - 20;
                    image.setPixel(x, y,
                        qRgb(qBound(0, qRed(base) + n, 255), qBound(0, qGreen(base) + n, 255),
                            qBound(0, qBlue(base) + n, 255)));
                }
            QVERIFY(image.save(path, "JPEG", 90));
        }
        images.append(path);
    }

    QStringList logs;
    QStringList videoSums;
    for (int workers : { 1, 8 }) {
        const QString output = work->filePath(QStringLiteral("video %1.mp4").arg(workers));
        BuildSettings settings;
        settings.workers = workers;
        settings.images = images;
        settings.size = QSize(160, 90);
        settings.fps = 3;
        settings.output = output;
        settings.ffmpeg = ffmpeg;
        SignalLog log;
        VideoBuilder builder(settings);
        log.attach(&builder);
        builder.run();
        logs.append(log.lines.join(u'\n').replace(output, QStringLiteral("OUTPUT")));
        if (!failing.isEmpty())
            continue;
        QCOMPARE(log.lines.constLast(), "finished 1 Video created: " + output);
        const QStringList sums = frameSums(ffmpeg, output);
        QCOMPARE(sums.size(), 5 * 3);
        videoSums.append(sums.join(u'\n'));
    }
    QCOMPARE(logs.at(1), logs.at(0));
    if (failing.isEmpty()) {
        QCOMPARE(videoSums.at(1), videoSums.at(0));
    } else {
        QCOMPARE(logs.at(0),
            QStringList({ "prepared 1 of 5", "prepared 2 of 5",
                            "finished 0 Failed to load image: " + images.at(2) })
                .join(u'\n'));
    }
}

void TestVideoBuilder::memoryStaysWithinBudget()
{
#ifndef Q_OS_LINUX
    QSKIP("The peak memory since a given moment is read from /proc (Linux)");
#else
    // 24 photos of 40 megapixels, 160 MiB each decoded: eight workers loading at once would
    // hold 1.2 GiB; the budget of 512 MiB lets three run.
    const QString folder = work->filePath(QStringLiteral("images"));
    QVERIFY(QDir().mkpath(folder));
    const QString first = folder + QStringLiteral("/photo 0.jpg");
    {
        QImage photo(7300, 5480, QImage::Format_RGB32);
        photo.fill(palette.at(3));
        QVERIFY(photo.save(first, "JPEG", 10));
    }
    images.append(first);
    for (int i = 1; i < 24; ++i) {
        images.append(QStringLiteral("%1/photo %2.jpg").arg(folder).arg(i));
        QVERIFY(QFile::copy(first, images.constLast()));
    }
    allowLargeImages();

    BuildSettings settings;
    settings.workers = 8;
    settings.images = images;
    settings.size = QSize(320, 180);
    settings.output = work->filePath(QStringLiteral("out.mp4"));
    settings.ffmpeg = FakeFfmpeg::program();
    SignalLog log;
    const qint64 before = (clearPeakMemory(), peakMemory());
    QVERIFY(before > 0);
    VideoBuilder builder(settings);
    log.attach(&builder);
    builder.run();
    const qint64 peak = peakMemory();
    QCOMPARE(log.lines.constLast(), "finished 1 Video created: " + work->filePath("out.mp4"));

    // The budget, plus what the process held before and a decoder's working memory.
    const qint64 mib = 1024 * 1024;
    QVERIFY2(peak - before < 512 * mib + 64 * mib,
        qPrintable(QStringLiteral("%1 MiB before, %2 MiB at most during the build")
                       .arg(before / mib)
                       .arg(peak / mib)));
#endif
}

void TestVideoBuilder::ffmpegErrorShowsCause_data()
{
    QTest::addColumn<QString>("ffmpeg");
    addFfmpegRows(
        [](const char *name, const QString &ffmpeg) { QTest::addRow("%s", name) << ffmpeg; });
}

void TestVideoBuilder::ffmpegErrorShowsCause()
{
    // A failure's text is ffmpeg's cause, not its version banner.
    QFETCH(QString, ffmpeg);
    SKIP_WITHOUT_SECOND_FFMPEG(ffmpeg);
    REQUIRE_TOOL(systemFfmpeg, "ffmpeg");
    makeImages(2, QSize(16, 16));
    // The folder goes away before ffmpeg starts (through pipes it starts with the first frame),
    // so ffmpeg cannot write the video.
    const QString folder = work->filePath(QStringLiteral("gone"));
    QVERIFY(QDir().mkpath(folder));
    BuildSettings settings;
    settings.images = images;
    settings.size = QSize(16, 16);
    settings.output = folder + QStringLiteral("/v.mp4");
    settings.ffmpeg = ffmpeg;
    SignalLog log;
    VideoBuilder builder(settings);
    connect(&builder, &VideoBuilder::ffmpegFound, this, [&] { QDir(folder).removeRecursively(); });
    log.attach(&builder);
    builder.run();

    const QString message = log.lines.constLast();
    QVERIFY2(
        message.startsWith(QStringLiteral("finished 0 ffmpeg failed:\n")), qPrintable(message));
    QVERIFY2(!message.contains(QStringLiteral("ffmpeg version")), qPrintable(message));
    QVERIFY2(!message.contains(QStringLiteral("configuration:")), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("No such file or directory")), qPrintable(message));
    QVERIFY2(message.count(u'\n') <= 4, qPrintable(message));
}

void TestVideoBuilder::standardErrorFlood_data()
{
    QTest::addColumn<int>("kib");
    // A pipe holds 64 KiB: more than that is written only while Lumarin reads.
    QTest::newRow("1 KiB") << 1;
    QTest::newRow("100 KiB") << 100;
    QTest::newRow("10 MiB") << 10 * 1024;
}

void TestVideoBuilder::standardErrorFlood()
{
    // ffmpeg floods its standard error and fails before it reads a frame: the build ends at
    // once with the start and the end of what it said, through pipes and with frame files.
    QFETCH(int, kib);
    const FakeFfmpeg flooding({ "STDERR_BYTES=" + QString::number(kib * 1024),
        QStringLiteral("READ=none"), QStringLiteral("OUTPUT=none"), QStringLiteral("EXIT=1") });
    makeImages(2, QSize(16, 16));
    BuildSettings settings
        = standInSettings(images, QSize(16, 16), work->filePath(QStringLiteral("out.mp4")));
    SignalLog log;
    QElapsedTimer timer;
    timer.start();
    VideoBuilder builder(settings);
    log.attach(&builder);
    builder.run();
    // The stand-in ends as soon as its text is read: the whole build is well within 2 s.
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
    const QString message = log.lines.constLast();
    QVERIFY2(message.startsWith(QStringLiteral("finished 0 ffmpeg failed:\n[mp4 @ 0x55d0] "
                                               "Non-monotonous DTS in output stream 0:0; "
                                               "previous: 0\n")),
        qPrintable(message.left(200)));
    QCOMPARE(message.contains(QStringLiteral("\n[...]\n")), kib > 64);
    QVERIFY(message.size() < 70 * 1024);
    QVERIFY(!QFile::exists(work->filePath(QStringLiteral("out.mp4"))));
}

QTEST_GUILESS_MAIN(TestVideoBuilder)
#include "tst_videobuilder.moc"
