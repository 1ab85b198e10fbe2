// Measures a build against the work it cannot avoid. For each configuration a child process
// makes the video the way the window does (a VideoBuilder on a worker thread, a 10 ms timer
// on the main thread), so its peak memory is the build's own; a second child times loading,
// composing and writing every frame with the same functions; then ffmpeg alone makes the
// same video from the same photos as a reference.
//
//   lumarin-bench [--quick] [--ffmpeg PATH]
#include "imageloader.h"
#include "videobuilder.h"

#include <QCoreApplication>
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

#ifdef Q_OS_WIN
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

// Child: the work every image must get, with the build's own functions. Prints seconds.
int runFrameWork(const QStringList &photos)
{
    QTemporaryDir frames;
    const VideoBuilder builder;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < photos.size(); ++i) {
        const QImage image = loadImage(photos.at(i));
        const QImage frame = builder.composeFrame(
            image, outputSize.width(), outputSize.height(), VideoBuilder::Letterbox);
        if (!frame.save(frames.filePath(QStringLiteral("frame_%1.png").arg(i)), "PNG", -1))
            return 1;
    }
    std::printf("%.3f\n", seconds(clock.nsecsElapsed()));
    return 0;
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
    QCoreApplication app(argc, argv);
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
    if (arguments.value(0) == QLatin1String("--child-frames"))
        return runFrameWork(photoPaths(arguments.at(1), arguments.at(2).toInt()));

    const bool quick = arguments.contains(QStringLiteral("--quick"));
    const QList<int> counts = quick ? QList<int> { 3, 10 } : QList<int> { 10, 100 };
    const QList<int> rates = { 1, 24 };

    QTemporaryDir work;
    const QString photos = work.filePath(QStringLiteral("photos"));
    QDir().mkpath(photos);
    const QStringList all = photoPaths(photos, counts.constLast());
    std::fprintf(stderr, "making %lld photos of %d x %d...\n", qlonglong(all.size()),
        photoSize.width(), photoSize.height());
    // A pool of its own, whose threads end here: under Wine the process did not exit while the
    // global pool's idle threads were still waiting for work.
    QThreadPool photoMakers;
    for (int i = 0; i < all.size(); ++i)
        photoMakers.start([path = all.at(i), i] { makePhoto(path, 1000 + i); });
    photoMakers.waitForDone();

    std::printf("| images | fps | build (s) | per-image work (s) | ffmpeg (s) | overhead | "
                "peak memory (MiB) | GUI timer, worst lateness (ms) | ffmpeg alone (s) |\n");
    std::printf("|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    QMap<int, long> peakByCount;
    double worstOverhead = 0;
    double worstLate = 0;
    for (int count : counts) {
        for (int fps : rates) {
            std::fprintf(stderr, "%d images at %d fps...\n", count, fps);
            // The per-image work is timed before and after the build, and averaged, so that a
            // drift of the machine's speed during the run does not count as overhead.
            const QStringList frameArguments = { "--child-frames", photos, QString::number(count) };
            const QStringList framesBefore = runChild(frameArguments);
            const QStringList build
                = runChild({ "--ffmpeg", ffmpeg, "--child-build", photos, QString::number(count),
                    QString::number(fps), work.filePath(QStringLiteral("video.mp4")) });
            const QStringList framesAfter = runChild(frameArguments);
            if (framesBefore.size() != 1 || framesAfter.size() != 1 || build.size() != 4) {
                std::fprintf(stderr, "a measurement failed\n");
                return 1;
            }
            const double alone = ffmpegAlone(ffmpeg, all.mid(0, count), fps, work.path());
            const double buildSeconds = build.at(0).toDouble();
            const double ffmpegSeconds = build.at(1).toDouble();
            const double frameSeconds
                = (framesBefore.at(0).toDouble() + framesAfter.at(0).toDouble()) / 2;
            const double overhead = (buildSeconds - frameSeconds - ffmpegSeconds) / buildSeconds;
            const long peak = build.at(2).toLong();
            const double late = build.at(3).toDouble();
            peakByCount[count] = qMax(peakByCount.value(count), peak);
            worstOverhead = qMax(worstOverhead, overhead);
            worstLate = qMax(worstLate, late);
            std::printf("| %d | %d | %.2f | %.2f | %.2f | %+.1f %% | %.0f | %.1f | %.2f |\n", count,
                fps, buildSeconds, frameSeconds, ffmpegSeconds, overhead * 100, double(peak) / 1024,
                late, alone);
            std::fflush(stdout);
        }
    }
    const double growth = double(peakByCount.value(counts.constLast()))
            / double(peakByCount.value(counts.constFirst()))
        - 1;
    std::printf("\nMachine: %d logical processors; %s\n", QThread::idealThreadCount(),
        qPrintable(ffmpegVersion(ffmpeg)));
    std::printf("Overhead beyond the per-image work and ffmpeg, worst case: %.1f %% (target: at "
                "most 3 %%)\n",
        worstOverhead * 100);
    std::printf("Peak memory, %d images against %d: %+.1f %% (target: within 5 %%)\n",
        counts.constLast(), counts.constFirst(), growth * 100);
    std::printf("GUI thread, worst lateness of a 10 ms timer: %.1f ms (target: at most 50 ms)\n",
        worstLate);
    const bool met = worstOverhead <= 0.03 && qAbs(growth) <= 0.05 && worstLate <= 50;
    std::printf("%s\n", met ? "All three targets met." : "A target was missed.");
    return met ? 0 : 2;
}
