// Measures a build against ffmpeg alone. For each configuration a child process makes the
// video the way the window does (a VideoBuilder on a worker thread, a 10 ms timer on the main
// thread), so its peak memory is the build's own; then ffmpeg alone makes the same video from
// the same photos with its own scaling and padding. A last child adds the photos to a window
// and times how long its GUI thread is kept busy.
//
//   lumarin-bench [--quick] [--ffmpeg PATH]
#include "ffmpegcommand.h"
#include "imagelistwidget.h"
#include "imageloader.h"
#include "mainwindow.h"
#include "videobuilder.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <cstdio>
#include <memory>

#ifdef Q_OS_WIN
// psapi.h needs the types of windows.h.
#include <windows.h>

#include <psapi.h>
#endif

namespace {

const QSize outputSize(1920, 1080);
const QSize photoSize(4000, 3000);

double seconds(qint64 nanoseconds)
{
    return double(nanoseconds) / 1e9;
}

long peakMemoryKiB()
{
#ifdef Q_OS_WIN
    PROCESS_MEMORY_COUNTERS counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return -1;
    return long(counters.PeakWorkingSetSize / 1024);
#else
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').constFirst().toLong();
    }
    return -1;
#endif
}

// A photo-like picture: a sky-to-ground gradient, shapes, and sensor noise, so that the JPEG
// decodes and the PNG compresses as a real photo's do.
void makePhoto(const QString &path, quint32 seed)
{
    QRandomGenerator random(seed);
    QImage image(photoSize, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, photoSize.height());
    gradient.setColorAt(0, QColor::fromHsv(int(random.bounded(360)), 120, 230));
    gradient.setColorAt(1, QColor::fromHsv(int(random.bounded(360)), 160, 90));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        painter.setBrush(QColor::fromHsv(
            int(random.bounded(360)), int(random.bounded(256)), int(random.bounded(256)), 160));
        painter.drawEllipse(
            QPointF(random.bounded(photoSize.width()), random.bounded(photoSize.height())),
            random.bounded(600.0), random.bounded(400.0));
    }
    painter.end();
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int n = int(random.bounded(17)) - 8;
            const QRgb p = line[x];
            line[x] = qRgb(qBound(0, qRed(p) + n, 255), qBound(0, qGreen(p) + n, 255),
                qBound(0, qBlue(p) + n, 255));
        }
    }
    image.save(path, "JPEG", 90);
}

QStringList photoPaths(const QString &folder, int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths.append(QStringLiteral("%1/photo_%2.jpg").arg(folder).arg(i, 3, 10, QLatin1Char('0')));
    return paths;
}

// Child: one build as the window runs it. Prints "build seconds ffmpegSeconds peakKiB lateMs".
int runBuild(const QStringList &photos, int fps, const QString &ffmpeg, const QString &output)
{
    auto *builder = new VideoBuilder;
    builder->setImagePaths(photos);
    builder->setOutputSize(outputSize.width(), outputSize.height());
    builder->setFps(fps);
    builder->setFitMode(VideoBuilder::Letterbox);
    builder->setOutputPath(output);
    builder->setFfmpegPath(ffmpeg);

    QThread thread;
    builder->moveToThread(&thread);
    QElapsedTimer clock;
    qint64 encodingAt = 0;
    qint64 finishedAt = 0;
    bool success = false;
    QString message;
    // Timed on the worker thread, where the build happens.
    QObject::connect(&thread, &QThread::started, builder, &VideoBuilder::run);
    QObject::connect(
        builder, &VideoBuilder::encodingStarted, builder,
        [&] { encodingAt = clock.nsecsElapsed(); }, Qt::DirectConnection);
    QObject::connect(
        builder, &VideoBuilder::finished, builder,
        [&](bool ok, const QString &text) {
            finishedAt = clock.nsecsElapsed();
            success = ok;
            message = text;
        },
        Qt::DirectConnection);
    QObject::connect(builder, &VideoBuilder::finished, &thread, &QThread::quit);
    QObject::connect(builder, &VideoBuilder::finished, builder, &QObject::deleteLater);
    QObject::connect(&thread, &QThread::finished, qApp, &QCoreApplication::quit);

    // The GUI thread's view: how late a 10 ms timer fires while the build runs.
    QElapsedTimer tick;
    qint64 worstLateNs = 0;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        worstLateNs = qMax(worstLateNs, tick.nsecsElapsed() - 10'000'000);
        tick.restart();
    });

    clock.start();
    tick.start();
    timer.start();
    thread.start();
    QCoreApplication::exec();
    thread.wait();
    if (!success) {
        std::fprintf(stderr, "build failed: %s\n", qPrintable(message));
        return 1;
    }
    std::printf("%.3f %.3f %ld %.1f\n", seconds(finishedAt), seconds(finishedAt - encodingAt),
        peakMemoryKiB(), double(worstLateNs) / 1e6);
    return 0;
}

// The GUI thread's busy stretches: every event it handles, timed from start to end.
class TimedApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (depth > 0 || QThread::currentThread() != thread())
            return QApplication::notify(receiver, event);
        ++depth;
        QElapsedTimer clock;
        clock.start();
        const bool result = QApplication::notify(receiver, event);
        record(clock.nsecsElapsed());
        --depth;
        return result;
    }

    void record(qint64 nanoseconds)
    {
        if (!timing)
            return;
        busyNs += nanoseconds;
        longestNs = qMax(longestNs, nanoseconds);
    }

    bool timing = false;
    qint64 busyNs = 0;
    qint64 longestNs = 0;

private:
    int depth = 0;
};

// Child: the photos added to a shown window, as a drop does. Prints "busy longest rows", the
// seconds the GUI thread was busy from the call until the last row was in, and the longest
// single stretch of it.
int runAdd(TimedApplication &app, const QStringList &photos)
{
    MainWindow window;
    window.show();
    auto *list = window.findChild<ImageListWidget *>();
    QElapsedTimer wall;
    QTimer poll; // ends the measurement once every row is in
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (list->count() == photos.size())
            app.quit();
        if (wall.elapsed() > 600'000)
            app.exit(1);
    });
    poll.start(1);
    QTimer::singleShot(200, &window, [&] {
        app.timing = true;
        wall.start();
        QElapsedTimer clock;
        clock.start();
        QMetaObject::invokeMethod(&window, "addImages", Q_ARG(QStringList, photos));
        app.record(clock.nsecsElapsed());
    });
    const int code = QApplication::exec();
    std::printf("%.3f %.3f %d %.3f\n", seconds(app.busyNs), seconds(app.longestNs),
        int(list->count()), double(wall.nsecsElapsed()) / 1e9);
    return code;
}

// A 1920 x 1080 frame of the first photo, written as the build writes it and at Qt's default
// level, for the README. Prints one line per level.
void frameCost(const QString &photo)
{
    const VideoBuilder builder;
    const QImage frame = builder.composeFrame(
        loadImage(photo), outputSize.width(), outputSize.height(), VideoBuilder::Letterbox);
    for (int quality : { -1, 85, 100 }) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QElapsedTimer clock;
        clock.start();
        frame.save(&buffer, "PNG", quality);
        std::printf("Frame as PNG, quality %d: %.0f ms, %.2f MB\n", quality,
            double(clock.nsecsElapsed()) / 1e6, double(bytes.size()) / 1e6);
    }
}

QStringList runChild(const QStringList &arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    child.waitForFinished(-1);
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return {};
    return QString::fromLatin1(child.readAllStandardOutput()).split(u' ', Qt::SkipEmptyParts);
}

// ffmpeg alone, from the photos: its own scaling and padding filters to the same letterbox.
// The build's check of the video it wrote, the frames counted by ffmpeg, on its own: seconds.
double frameCountSeconds(const QString &ffmpeg, const QString &video)
{
    QProcess count;
    QElapsedTimer clock;
    clock.start();
    count.start(ffmpeg, frameCountArguments(video));
    count.waitForFinished(-1);
    return double(clock.nsecsElapsed()) / 1e9;
}

double ffmpegAlone(const QString &ffmpeg, const QStringList &photos, int fps, const QString &dir)
{
    const QString list = dir + QStringLiteral("/photos.txt");
    QFile file(list);
    file.open(QIODevice::WriteOnly | QIODevice::Text);
    QTextStream out(&file);
    // Named relative to the list, since ffmpeg on Windows takes C:/... in a list for a relative
    // path; quoted for the list, where a quote is written as '\''.
    const QDir listDir(dir);
    const auto entry = [&listDir](const QString &photo) {
        QString name = listDir.relativeFilePath(photo);
        return QStringLiteral("file '%1'\n").arg(name.replace(u'\'', QStringLiteral("'\\''")));
    };
    for (const QString &photo : photos)
        out << entry(photo) << "duration 1\n";
    out << entry(photos.constLast());
    file.close();
    const QString filter = QStringLiteral("scale=%1:%2:force_original_aspect_ratio=decrease,"
                                          "pad=%1:%2:(ow-iw)/2:(oh-ih)/2,fps=%3")
                               .arg(outputSize.width())
                               .arg(outputSize.height())
                               .arg(fps);
    QElapsedTimer clock;
    clock.start();
    QProcess process;
    process.start(ffmpeg,
        { "-v", "error", "-y", "-f", "concat", "-safe", "0", "-i", list, "-vf", filter, "-pix_fmt",
            "yuv420p", "-r", QString::number(fps), "-t", QString::number(photos.size()),
            dir + QStringLiteral("/alone.mp4") });
    process.waitForFinished(-1);
    return process.exitCode() == 0 ? seconds(clock.nsecsElapsed()) : -1;
}

QString ffmpegVersion(const QString &ffmpeg)
{
    QProcess process;
    process.start(ffmpeg, { "-version" });
    process.waitForFinished(10000);
    return QString::fromLatin1(process.readAllStandardOutput()).section(u'\n', 0, 0);
}

} // namespace

int main(int argc, char **argv)
{
    const bool adding = argc > 1 && qstrcmp(argv[1], "--child-add") == 0;
    std::unique_ptr<QCoreApplication> app;
    if (adding) {
        // The window needs a platform, and none of a desktop is at hand.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<TimedApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("Lumarin"));
    allowLargeImages();
    QStringList arguments = QCoreApplication::arguments().mid(1);

    QString ffmpeg = QStringLiteral("ffmpeg");
    const int ffmpegAt = int(arguments.indexOf(QStringLiteral("--ffmpeg")));
    if (ffmpegAt >= 0 && ffmpegAt + 1 < arguments.size()) {
        ffmpeg = arguments.at(ffmpegAt + 1);
        arguments.remove(ffmpegAt, 2);
    }
    if (arguments.value(0) == QLatin1String("--child-build"))
        return runBuild(photoPaths(arguments.at(1), arguments.at(2).toInt()),
            arguments.at(3).toInt(), ffmpeg, arguments.at(4));
    if (adding)
        return runAdd(*static_cast<TimedApplication *>(app.get()),
            photoPaths(arguments.at(1), arguments.at(2).toInt()));

    const bool quick = arguments.contains(QStringLiteral("--quick"));
    const int fewer = quick ? 3 : 20;
    const int photoCount = quick ? 10 : 100;

    QTemporaryDir work;
    const QString photos = work.filePath(QStringLiteral("photos"));
    QDir().mkpath(photos);
    const QStringList all = photoPaths(photos, photoCount);
    std::fprintf(stderr, "making %lld photos of %d x %d...\n", qlonglong(all.size()),
        photoSize.width(), photoSize.height());
    // A pool of its own, whose threads end here: under Wine the process did not exit while the
    // global pool's idle threads were still waiting for work.
    QThreadPool photoMakers;
    for (int i = 0; i < all.size(); ++i)
        photoMakers.start([path = all.at(i), i] { makePhoto(path, 1000 + i); });
    photoMakers.waitForDone();

    std::printf("| images | fps | build (s) | of it ffmpeg (s) | ffmpeg alone (s) | build / "
                "ffmpeg alone | peak memory (MiB) | GUI timer, worst lateness (ms) |\n");
    std::printf("|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    struct Run
    {
        int count;
        int fps;
    };
    const QList<Run> runs = { { fewer, 1 }, { photoCount, 1 }, { photoCount, 24 } };
    QMap<int, long> peakByCount;
    QMap<int, double> ratioByFps;
    double worstLate = 0;
    double checkShare = 0;
    for (const Run &run : runs) {
        std::fprintf(stderr, "%d images at %d fps...\n", run.count, run.fps);
        const QStringList build
            = runChild({ "--ffmpeg", ffmpeg, "--child-build", photos, QString::number(run.count),
                QString::number(run.fps), work.filePath(QStringLiteral("video.mp4")) });
        if (build.size() != 4) {
            std::fprintf(stderr, "a measurement failed\n");
            return 1;
        }
        const double alone = ffmpegAlone(ffmpeg, all.mid(0, run.count), run.fps, work.path());
        const double buildSeconds = build.at(0).toDouble();
        if (run.count == photoCount && run.fps == 24) {
            const double check
                = frameCountSeconds(ffmpeg, work.filePath(QStringLiteral("video.mp4")));
            checkShare = check / buildSeconds;
            std::fprintf(stderr, "the frames of the written video counted in %.3f s\n", check);
        }
        const double ratio = buildSeconds / alone;
        const long peak = build.at(2).toLong();
        const double late = build.at(3).toDouble();
        peakByCount[run.count] = qMax(peakByCount.value(run.count), peak);
        if (run.count == photoCount)
            ratioByFps[run.fps] = ratio;
        worstLate = qMax(worstLate, late);
        std::printf("| %d | %d | %.2f | %.2f | %.2f | %.2f | %.0f | %.1f |\n", run.count, run.fps,
            buildSeconds, build.at(1).toDouble(), alone, ratio, double(peak) / 1024, late);
        std::fflush(stdout);
    }

    std::fprintf(stderr, "adding %d images to the window...\n", photoCount);
    const QStringList added = runChild({ "--child-add", photos, QString::number(photoCount) });
    if (added.size() != 4 || added.at(2).toInt() != photoCount) {
        std::fprintf(stderr, "the adding failed\n");
        return 1;
    }
    const double busy = added.at(0).toDouble();
    const double longest = added.at(1).toDouble();

    const double peakMiB = double(peakByCount.value(photoCount)) / 1024;
    const double growth
        = double(peakByCount.value(photoCount)) / double(peakByCount.value(fewer)) - 1;
    std::printf("\nMachine: %d logical processors; %s\n", QThread::idealThreadCount(),
        qPrintable(ffmpegVersion(ffmpeg)));
    frameCost(all.constFirst());
    std::printf("Build against ffmpeg alone, %d images: %.2f x at 1 fps (target: at most 1.2), "
                "%.2f x at 24 fps (target: at most 1.5)\n",
        photoCount, ratioByFps.value(1), ratioByFps.value(24));
    std::printf("Peak memory: %.0f MiB for %d images (target: at most 600), %+.1f %% against %d "
                "images (target: within 10 %%)\n",
        peakMiB, photoCount, growth * 100, fewer);
    std::printf("Check of the written video (its frames counted by ffmpeg), %d images at 24 fps: "
                "%.2f %% of the build (target: under 2 %%)\n",
        photoCount, checkShare * 100);
    std::printf("GUI thread during a build, worst lateness of a 10 ms timer: %.1f ms (target: at "
                "most 50 ms)\n",
        worstLate);
    std::printf("GUI thread while adding %d images: busy %.3f s in all (target: at most 1 s), "
                "longest stretch %.3f s (target: at most 0.5 s); every row in after %.2f s\n",
        photoCount, busy, longest, added.at(3).toDouble());
    const bool met = ratioByFps.value(1) <= 1.2 && ratioByFps.value(24) <= 1.5 && peakMiB <= 600
        && qAbs(growth) <= 0.10 && checkShare < 0.02 && worstLate <= 50 && busy <= 1.0
        && longest <= 0.5;
    std::printf("%s\n", met ? "All targets met." : "A target was missed.");
    return met ? 0 : 2;
}
