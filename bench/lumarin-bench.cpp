// Measures a build against ffmpeg alone, on 8 cores and on 2 (each measured program pinned to
// them with taskset, where there is one). For each configuration a child process makes the
// video the way the window does (a BuildRunner, a 10 ms timer on the main
// thread), so its peak memory is the build's own, and ffmpeg's beside it; then ffmpeg alone
// makes the same video from the same photos with its own scaling and padding; and x264 alone
// encodes the same frames, already composed and converted, read raw from a file: the floor
// that no build can go below. A last child adds the photos to a window and times how long its
// GUI thread is kept busy.
//
//   lumarin-bench [--quick] [--rounds N] [--cores N,...] [--ffmpeg PATH]
//   lumarin-bench --photo-check [COUNT]
//
// The second form times only the check of every photo before a build's first frame, on COUNT
// (500 unless given) camera-like photos.
#include "buildrunner.h"
#include "ffmpegcommand.h"
#include "framecomposer.h"
#include "imagelistwidget.h"
#include "imageloader.h"
#include "keptlist.h"
#include "mainwindow.h"
#include "photocheck.h"
#include "storedpng.h"
#include "timedapplication.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN
// psapi.h needs the types of windows.h.
#include <windows.h>

#include <psapi.h>
#endif

namespace {

const QSize outputSize = defaultVideoSize;
const QSize photoSize(4000, 3000);
// The standard deviation of the photos' sensor noise, in levels of 255.
constexpr double noiseSigma = 9.0;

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

// A camera-like picture: a plasma texture (smooth random colour at several scales, finer
// scales weaker, as in a landscape) under sensor noise, so that the JPEG is as large as a
// camera's (4 to 5 MB for 12 megapixels at quality 90) and decodes as slowly.
void makePhoto(const QString &path, quint32 seed)
{
    QRandomGenerator random(seed);
    QImage image(photoSize, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Each octave is a small grid of random colours stretched smoothly over the picture.
    for (int octave = 0, cells = 3; cells < photoSize.width() / 8; ++octave, cells *= 3) {
        QImage grid(cells + 1, (cells * 3) / 4 + 1, QImage::Format_ARGB32);
        for (int y = 0; y < grid.height(); ++y)
            for (int x = 0; x < grid.width(); ++x)
                grid.setPixel(x, y,
                    qRgba(int(random.bounded(256)), int(random.bounded(256)),
                        int(random.bounded(256)), octave == 0 ? 255 : 255 >> octave));
        painter.drawImage(
            image.rect(), grid.scaled(photoSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    painter.end();
    // Gaussian sensor noise, somewhat stronger in the green than in the red and blue.
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const auto noise = [&random] {
                // The sum of four uniform values is close enough to a normal distribution.
                double sum = 0;
                for (int k = 0; k < 4; ++k)
                    sum += random.generateDouble();
                return int((sum - 2.0) * 1.732 * noiseSigma);
            };
            const int luma = noise();
            const QRgb p = line[x];
            line[x] = qRgb(qBound(0, qRed(p) + luma + noise() / 2, 255),
                qBound(0, qGreen(p) + luma, 255), qBound(0, qBlue(p) + luma + noise() / 2, 255));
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

// Makes camera-like photos on `threads` threads of a pool of its own, whose threads end here:
// under Wine the process did not exit while the global pool's idle threads were still waiting
// for work.
void makePhotos(const QStringList &paths, int threads = QThread::idealThreadCount())
{
    QThreadPool photoMakers;
    photoMakers.setMaxThreadCount(threads);
    for (int i = 0; i < paths.size(); ++i)
        photoMakers.start([path = paths.at(i), i] { makePhoto(path, 1000 + i); });
    photoMakers.waitForDone();
}

// Drops the files from the page cache, so that the next read comes from the disk; false where
// the system does not let a program do that (not Linux).
bool evictFromCache(const QStringList &paths)
{
#ifdef Q_OS_LINUX
    for (const QString &path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || ::fdatasync(file.handle()) != 0
            || ::posix_fadvise(file.handle(), 0, 0, POSIX_FADV_DONTNEED) != 0)
            return false;
    }
    return true;
#else
    Q_UNUSED(paths);
    return false;
#endif
}

// The check of every photo that Create Video runs before the first frame, as the window runs it
// for a 1080p letterboxed build: a first round with the photos out of the page cache (where
// they can be put out of it), then five from it. Every photo must pass. Target: at most 1 s for
// 500 photos.
int runPhotoCheck(int count)
{
    QTemporaryDir work;
    const QStringList photos = photoPaths(work.path(), count);
    std::fprintf(stderr, "making %d photos of %d x %d on 4 threads...\n", count, photoSize.width(),
        photoSize.height());
    makePhotos(photos, 4);
    DecodeLimit limit;
    limit.box = outputSize;
    limit.mode = aspectRatioMode(FitMode::Letterbox);
    QList<double> warm;
    double cold = -1;
    for (int round = 0; round < 6; ++round) {
        const bool fromDisk = round == 0 && evictFromCache(photos);
        QElapsedTimer clock;
        clock.start();
        const QList<ProblemImage> problems = checkPhotos(photos, limit);
        const double took = seconds(clock.nsecsElapsed());
        if (!problems.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(problems.constFirst().path),
                qPrintable(problems.constFirst().reason));
            return 1;
        }
        if (fromDisk)
            cold = took;
        else if (round > 0)
            warm.append(took);
    }
    std::sort(warm.begin(), warm.end());
    const double median = warm.at(warm.size() / 2);
    std::printf("Check of %d photos before the first frame (%lld bytes for the first, JPEG "
                "quality 90, %d x %d; %d logical processors):\n",
        count, qlonglong(QFileInfo(photos.constFirst()).size()), photoSize.width(),
        photoSize.height(), QThread::idealThreadCount());
    if (cold >= 0)
        std::printf("  read from the disk (dropped from the page cache first): %.3f s\n", cold);
    std::printf("  from the page cache, median of %lld rounds: %.3f s (fastest %.3f s, slowest "
                "%.3f s)\n",
        qlonglong(warm.size()), median, warm.constFirst(), warm.constLast());
    // In proportion for another count of photos.
    const bool met = qMax(cold, median) <= double(count) / 500;
    std::printf(
        "%s (target: at most 1 s for 500 photos)\n", met ? "Target met." : "Target missed.");
    return met ? 0 : 2;
}

// The largest ffmpeg this process started, by its peak memory (0 where it is not known).
long childrenPeakMemoryKiB()
{
#ifdef Q_OS_UNIX
    rusage usage {};
    if (getrusage(RUSAGE_CHILDREN, &usage) == 0)
        return usage.ru_maxrss;
#endif
    return 0;
}

// What this process and the programs it started hold now, together, in KiB: their resident
// memory read from /proc, for the peak of Lumarin with all its ffmpegs at the same moment. 0
// where it is not known. The children are looked for among all processes only twice a second:
// opening every process's stat 20 times a second cost the build, pinned beside it, some 2 s of
// a core on 2 cores, and an ffmpeg holds little in its first half second.
class TreeMemory
{
public:
    long kibNow()
    {
#ifdef Q_OS_LINUX
        if (!scanned.isValid() || scanned.elapsed() >= scanMs) {
            children = findChildren();
            scanned.start();
        }
        long sum = resident(self);
        for (const QString &pid : std::as_const(children))
            sum += resident(pid);
        return sum;
#else
        return 0;
#endif
    }

private:
    static constexpr int scanMs = 500;

    static long resident(const QString &pid)
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
            return 0;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').constFirst().toLong();
        }
        return 0;
    }

    QStringList findChildren() const
    {
        QStringList found;
        const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
        for (const QString &pid : processes) {
            if (!pid.front().isDigit())
                continue;
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray line = stat.readAll();
            // The parent's id follows the command's name in parentheses and the state.
            const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
            if (fields.size() > 1 && fields.at(1) == self.toLatin1())
                found.append(pid);
        }
        return found;
    }

    const QString self = QString::number(QCoreApplication::applicationPid());
    QStringList children;
    QElapsedTimer scanned;
};

// The bytes of the files under a folder.
qint64 folderBytes(const QString &path)
{
    qint64 bytes = 0;
    QDirIterator it(
        path, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileInfo().isFile())
            bytes += it.fileInfo().size();
    }
    return bytes;
}

// Child: one build as the window runs it. Prints "build seconds ffmpegSeconds peakKiB lateMs
// ffmpegPeakKiB temporaryBytes togetherPeakKiB", the last the peak of Lumarin and all its ffmpegs
// at the same moment, looked at every 50 ms (0 where it is not known).
int runBuild(const QStringList &photos, int fps, const QString &ffmpeg, const QString &output,
    VideoQuality quality = VideoQuality::Standard)
{
    BuildSettings settings;
    settings.quality = quality;
    settings.images = photos;
    settings.size = outputSize;
    settings.fps = fps;
    settings.fitMode = FitMode::Letterbox;
    settings.output = output;
    settings.ffmpeg = ffmpeg;

    BuildRunner runner;
    QElapsedTimer clock;
    qint64 encodingAt = 0;
    qint64 finishedAt = 0;
    bool success = false;
    QString message;
    // Timed as the window sees them, on the main thread.
    QObject::connect(
        &runner, &BuildRunner::encodingStarted, [&] { encodingAt = clock.nsecsElapsed(); });
    QObject::connect(&runner, &BuildRunner::finished, [&](const BuildOutcome &outcome) {
        finishedAt = clock.nsecsElapsed();
        success = outcome.result == BuildOutcome::Result::Done;
        message = outcome.message;
        QCoreApplication::quit();
    });

    // The GUI thread's view: how late a 10 ms timer fires while the build runs.
    QElapsedTimer tick;
    qint64 worstLateNs = 0;
    // What the temporary folder holds at most, looked at ten times a second.
    const QString temporary = QDir::tempPath();
    qint64 temporaryPeak = 0;
    QTimer disk;
    QObject::connect(&disk, &QTimer::timeout,
        [&] { temporaryPeak = qMax(temporaryPeak, folderBytes(temporary)); });
    disk.start(100);
    long togetherPeak = 0;
    TreeMemory tree;
    QTimer memory;
    QObject::connect(
        &memory, &QTimer::timeout, [&] { togetherPeak = qMax(togetherPeak, tree.kibNow()); });
    memory.start(50);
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
    runner.start(settings);
    QCoreApplication::exec();
    if (!success) {
        std::fprintf(stderr, "build failed: %s\n", qPrintable(message));
        return 1;
    }
    std::printf("%.3f %.3f %ld %.1f %ld %lld %ld\n", seconds(finishedAt),
        seconds(finishedAt - encodingAt), peakMemoryKiB(), double(worstLateNs) / 1e6,
        childrenPeakMemoryKiB(), qlonglong(temporaryPeak), togetherPeak);
    return 0;
}

// Child: the photos added to a shown window, as a drop does. Prints "busy longest rows", the
// seconds the GUI thread was busy from the call until the last row was in, and the longest
// single stretch of it.
int runAdd(TimedApplication &app, const QStringList &photos)
{
    // An empty list to add to: the list an earlier run kept is not brought back.
    KeptList::setFile(QString());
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

// A 1920 x 1080 frame of the first photo, written as the build writes it through pipes (stored)
// and as files (Qt's quality 85, zlib level 1), and at Qt's default and uncompressed levels,
// for the README. Prints one line each.
void frameCost(const QString &photo)
{
    const QImage frame = composeFrame(loadImage(photo), outputSize, FitMode::Letterbox);
    QElapsedTimer clock;
    clock.start();
    const QByteArray stored = storedPng(frame);
    std::printf("Frame as stored PNG (through pipes): %.0f ms, %.2f MB\n",
        double(clock.nsecsElapsed()) / 1e6, double(stored.size()) / 1e6);
    for (int quality : { -1, 85, 100 }) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        clock.restart();
        frame.save(&buffer, "PNG", quality);
        std::printf("Frame as PNG by Qt, quality %d%s: %.0f ms, %.2f MB\n", quality,
            quality == 85 ? " (as files)" : "", double(clock.nsecsElapsed()) / 1e6,
            double(bytes.size()) / 1e6);
    }
}

// The cores the measured programs are pinned to: "taskset -c 0-N" in front of them, or nothing.
QStringList pinned;

void startPinned(QProcess &process, const QString &program, const QStringList &arguments)
{
    if (pinned.isEmpty())
        process.start(program, arguments);
    else
        process.start(pinned.constFirst(), pinned.mid(1) + QStringList { program } + arguments);
}

// `segments`, when positive, is the number of segments the build is told to encode in.
QStringList runChild(
    const QStringList &arguments, const QString &temporary = QString(), int segments = 0)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!temporary.isEmpty()) {
        environment.insert(QStringLiteral("TMPDIR"), temporary);
        environment.insert(QStringLiteral("TMP"), temporary);
        environment.insert(QStringLiteral("TEMP"), temporary);
    }
    if (segments > 0)
        environment.insert(QStringLiteral("LUMARIN_SEGMENTS"), QString::number(segments));
    child.setProcessEnvironment(environment);
    startPinned(child, QCoreApplication::applicationFilePath(), arguments);
    child.waitForFinished(-1);
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return {};
    return QString::fromLatin1(child.readAllStandardOutput()).split(u' ', Qt::SkipEmptyParts);
}

// A program's seconds and peak memory, or seconds < 0 where it failed.
struct Timed
{
    double seconds = -1;
    double peakMiB = 0;
};

// Child: runs a program and prints "seconds peakKiB", its time and its peak memory, so that the
// peak is that program's alone.
int runTimed(const QStringList &command)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(command.constFirst(), command.mid(1));
    process.waitForFinished(-1);
    const double elapsed = seconds(clock.nsecsElapsed());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return 1;
    std::printf("%.3f %ld\n", elapsed, childrenPeakMemoryKiB());
    return 0;
}

Timed timedProgram(const QString &program, const QStringList &arguments)
{
    const QStringList result = runChild(QStringList { "--child-timed", program } + arguments);
    if (result.size() != 2)
        return {};
    return { result.at(0).toDouble(), result.at(1).toDouble() / 1024 };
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

// What moving the index in front of the pictures costs a build: ffmpeg copying the written
// video with +faststart, less copying it without. Seconds.
double faststartSeconds(const QString &ffmpeg, const QString &video, const QString &dir)
{
    const auto copy = [&](bool faststart) {
        QStringList arguments { "-v", "error", "-y", "-i", video, "-c", "copy" };
        if (faststart)
            arguments << "-movflags"
                      << "+faststart";
        arguments << dir + QStringLiteral("/copy.mp4");
        QProcess process;
        QElapsedTimer clock;
        clock.start();
        process.start(ffmpeg, arguments);
        process.waitForFinished(-1);
        return double(clock.nsecsElapsed()) / 1e9;
    };
    // The better of three of each, the copies being short.
    double with = 1e9, without = 1e9;
    for (int i = 0; i < 3; ++i) {
        without = qMin(without, copy(false));
        with = qMin(with, copy(true));
    }
    QFile::remove(dir + QStringLiteral("/copy.mp4"));
    return qMax(0.0, with - without);
}

Timed ffmpegAlone(const QString &ffmpeg, const QStringList &photos, int fps, const QString &dir)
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
    return timedProgram(ffmpeg,
        { "-v", "error", "-y", "-f", "concat", "-safe", "0", "-i", list, "-vf", filter, "-pix_fmt",
            "yuv420p", "-r", QString::number(fps), "-t", QString::number(photos.size()),
            dir + QStringLiteral("/alone.mp4") });
}

// The build's frames of the photos, composed as the build composes them and converted to
// yuv420p as its ffmpeg converts them, in one raw file: what x264 alone is timed on. Not timed.
QString rawFrames(const QString &ffmpeg, const QStringList &photos, const QString &dir)
{
    const QString folder = dir + QStringLiteral("/frames");
    QDir().mkpath(folder);
    QThreadPool composers;
    for (int i = 0; i < photos.size(); ++i)
        composers.start([&, i] {
            composeFrame(loadImage(photos.at(i)), outputSize, FitMode::Letterbox)
                .save(QStringLiteral("%1/frame_%2.png").arg(folder).arg(i, 5, 10, QLatin1Char('0')),
                    "PNG", 100);
        });
    composers.waitForDone();
    const QString raw = dir + QStringLiteral("/frames.yuv");
    QProcess process;
    process.start(ffmpeg,
        { "-v", "error", "-y", "-framerate", "1", "-i", folder + QStringLiteral("/frame_%05d.png"),
            "-vf", "pad=ceil(iw/2)*2:ceil(ih/2)*2,format=yuv420p", "-f", "rawvideo", raw });
    process.waitForFinished(-1);
    QDir(folder).removeRecursively();
    return process.exitCode() == 0 ? raw : QString();
}

// x264 alone: the same video from the raw frames, with the build's fps and output options.
Timed x264Alone(const QString &ffmpeg, const QString &raw, int count, int fps, const QString &dir)
{
    const QString rate = QString::number(fps);
    return timedProgram(ffmpeg,
        { "-v", "error", "-y", "-f", "rawvideo", "-pix_fmt", "yuv420p", "-s",
            QStringLiteral("%1x%2").arg(outputSize.width()).arg(outputSize.height()), "-framerate",
            "1", "-i", raw, "-vf", "fps=" + rate, "-pix_fmt", "yuv420p", "-r", rate, "-t",
            QString::number(count), "-f", "mp4", dir + QStringLiteral("/floor.mp4") });
}

// The SSIM of a video against the frames it was made from (the raw file, one frame a photo,
// repeated to the video's rate), as ffmpeg's ssim filter gives it over all planes; -1 on failure.
double ssimAgainstFrames(const QString &ffmpeg, const QString &video, const QString &raw, int fps)
{
    QProcess process;
    process.start(ffmpeg,
        { "-hide_banner", "-nostats", "-i", video, "-f", "rawvideo", "-pix_fmt", "yuv420p", "-s",
            QStringLiteral("%1x%2").arg(outputSize.width()).arg(outputSize.height()), "-framerate",
            "1", "-i", raw, "-lavfi", QStringLiteral("[1:v]fps=%1[ref];[0:v][ref]ssim").arg(fps),
            "-f", "null", "-" });
    process.waitForFinished(-1);
    const QString text = QString::fromLatin1(process.readAllStandardError());
    const qsizetype at = text.lastIndexOf(QLatin1String("All:"));
    return at < 0 ? -1 : text.mid(at + 4).section(u' ', 0, 0).toDouble();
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
    if (arguments.value(0) == QLatin1String("--make-photo")) {
        makePhoto(arguments.at(1), arguments.size() > 2 ? arguments.at(2).toInt() : 1000);
        std::printf("%lld bytes\n", qlonglong(QFileInfo(arguments.at(1)).size()));
        return 0;
    }
    if (arguments.value(0) == QLatin1String("--photo-check"))
        return runPhotoCheck(arguments.size() > 1 ? arguments.at(1).toInt() : 500);
    if (arguments.value(0) == QLatin1String("--child-timed"))
        return runTimed(arguments.mid(1));
    if (arguments.value(0) == QLatin1String("--child-build"))
        return runBuild(photoPaths(arguments.at(1), arguments.at(2).toInt()),
            arguments.at(3).toInt(), ffmpeg, arguments.at(4),
            VideoQuality(arguments.value(5).toInt()));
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
    makePhotos(all);

    std::fprintf(stderr, "composing the frames for x264 alone...\n");
    const QString raw = rawFrames(ffmpeg, all, work.path());
    if (raw.isEmpty()) {
        std::fprintf(stderr, "the raw frames failed\n");
        return 1;
    }

    // Each case runs this many times, the build, ffmpeg alone and x264 alone one after the
    // other in every round; the table gives medians, and ratios are the medians of each
    // round's ratio, so that a slower moment of a shared machine weighs on both sides.
    const int roundsAt = int(arguments.indexOf(QStringLiteral("--rounds")));
    const int rounds = roundsAt >= 0 ? qMax(1, arguments.value(roundsAt + 1).toInt())
        : quick                      ? 1
                                     : 3;
    std::printf("Medians of %d rounds.\n\n", rounds);
    std::printf("| cores | images | fps | build (s) | ffmpeg alone (s) | build / ffmpeg alone | "
                "x264 alone (s) | build / x264 alone | peak memory, Lumarin + its ffmpegs at once "
                "(MiB; Lumarin's own peak + the largest ffmpeg's) | "
                "peak memory, ffmpeg alone (MiB) | temporary disk (MB) | GUI timer, worst "
                "lateness (ms) |\n");
    std::printf("|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    struct Run
    {
        int count;
        int fps;
    };
    // 20 photos at 24 fps are 480 frames, past what x264 holds in its lookahead, as 100 are:
    // memory between those two is what grows with the photos.
    const QList<Run> runs = { { fewer, 1 }, { photoCount, 1 }, { fewer, 24 }, { photoCount, 24 } };
    // Without taskset (Windows) the one pass runs on every core.
    const bool canPin = !QStandardPaths::findExecutable(QStringLiteral("taskset")).isEmpty();
    QList<int> coreCounts = canPin ? QList<int> { 8, 2 } : QList<int> { 0 };
    // Only some of them, to measure one again: the pinned cores are 0 to N - 1.
    const int coresAt = int(arguments.indexOf(QStringLiteral("--cores")));
    if (canPin && coresAt >= 0) {
        coreCounts.clear();
        for (const QString &count : arguments.value(coresAt + 1).split(u',', Qt::SkipEmptyParts))
            coreCounts.append(qMax(1, count.toInt()));
        if (coreCounts.isEmpty())
            coreCounts = { 8 };
    }
    const auto median = [](QList<double> values) {
        std::sort(values.begin(), values.end());
        const qsizetype middle = values.size() / 2;
        return values.size() % 2 ? values.at(middle)
                                 : (values.at(middle - 1) + values.at(middle)) / 2;
    };
    // By cores, then by fps, then by images.
    QMap<int, QMap<int, QMap<int, double>>> peaks;
    QMap<int, QMap<int, QMap<int, double>>> alonePeaks;
    QMap<int, QMap<int, double>> ratioByFps;
    QMap<int, QMap<int, double>> floorRatioByFps;
    double worstLate = 0;
    double checkShare = -1;
    double faststartShare = -1;
    for (int cores : coreCounts) {
        pinned = cores > 0 ? QStringList { QStringLiteral("taskset"), QStringLiteral("-c"),
            QStringLiteral("0-%1").arg(cores - 1) }
                           : QStringList();
        for (const Run &run : runs) {
            QList<double> builds, alones, floors, ratios, floorRatios;
            double lumarinPeak = 0, ffmpegPeak = 0, peak = 0, alonePeak = 0, disk = 0, late = 0;
            for (int round = 0; round < rounds; ++round) {
                std::fprintf(stderr, "%d cores: %d images at %d fps, round %d...\n", cores,
                    run.count, run.fps, round + 1);
                const QString temporary = work.filePath(QStringLiteral("tmp"));
                QDir(temporary).removeRecursively();
                QDir().mkpath(temporary);
                const QStringList build = runChild(
                    { "--ffmpeg", ffmpeg, "--child-build", photos, QString::number(run.count),
                        QString::number(run.fps), work.filePath(QStringLiteral("video.mp4")) },
                    temporary);
                const Timed alone
                    = ffmpegAlone(ffmpeg, all.mid(0, run.count), run.fps, work.path());
                const Timed floor = run.count == photoCount
                    ? x264Alone(ffmpeg, raw, run.count, run.fps, work.path())
                    : Timed { 0, 0 };
                if (build.size() != 7 || alone.seconds < 0 || floor.seconds < 0) {
                    std::fprintf(stderr, "a measurement failed\n");
                    return 1;
                }
                const double buildSeconds = build.at(0).toDouble();
                if (run.count == photoCount && run.fps == 24 && checkShare < 0) {
                    const double check
                        = frameCountSeconds(ffmpeg, work.filePath(QStringLiteral("video.mp4")));
                    checkShare = check / buildSeconds;
                    std::fprintf(
                        stderr, "the frames of the written video counted in %.3f s\n", check);
                    const double faststart = faststartSeconds(
                        ffmpeg, work.filePath(QStringLiteral("video.mp4")), work.path());
                    faststartShare = faststart / buildSeconds;
                    std::fprintf(stderr, "the index moved to the front in %.3f s\n", faststart);
                }
                builds.append(buildSeconds);
                alones.append(alone.seconds);
                ratios.append(buildSeconds / alone.seconds);
                if (floor.seconds > 0) {
                    floors.append(floor.seconds);
                    floorRatios.append(buildSeconds / floor.seconds);
                }
                // Lumarin and all its ffmpegs at the same moment where it was looked at; else
                // both peaks as if they came at once, at most what they held together.
                const double together = build.at(6).toDouble() / 1024;
                const double buildPeak = together > 0
                    ? together
                    : (build.at(2).toDouble() + build.at(4).toDouble()) / 1024;
                if (buildPeak > peak) {
                    peak = buildPeak;
                    lumarinPeak = build.at(2).toDouble() / 1024;
                    ffmpegPeak = build.at(4).toDouble() / 1024;
                }
                alonePeak = qMax(alonePeak, alone.peakMiB);
                disk = qMax(disk, build.at(5).toDouble() / 1e6);
                late = qMax(late, build.at(3).toDouble());
            }
            peaks[cores][run.fps][run.count] = peak;
            alonePeaks[cores][run.fps][run.count] = alonePeak;
            if (run.count == photoCount) {
                ratioByFps[cores][run.fps] = median(ratios);
                floorRatioByFps[cores][run.fps] = median(floorRatios);
            }
            worstLate = qMax(worstLate, late);
            const QString floorText
                = floors.isEmpty() ? QString(u'-') : QString::number(median(floors), 'f', 2);
            const QString floorRatio = floorRatios.isEmpty()
                ? QString(u'-')
                : QString::number(median(floorRatios), 'f', 2);
            std::printf("| %s | %d | %d | %.2f | %.2f | %.2f | %s | %s | %.0f (%.0f + %.0f) | "
                        "%.0f | %.0f | %.1f |\n",
                cores > 0 ? qPrintable(QString::number(cores)) : "all", run.count, run.fps,
                median(builds), median(alones), median(ratios), qPrintable(floorText),
                qPrintable(floorRatio), peak, lumarinPeak, ffmpegPeak, alonePeak, disk, late);
            std::fflush(stdout);
        }
    }

    // The video in segments against one encode of the same photos, on the first cores measured:
    // the picture (SSIM against the frames) and the size, at 1 and 24 fps.
    pinned = coreCounts.constFirst() > 0 ? QStringList { QStringLiteral("taskset"),
        QStringLiteral("-c"), QStringLiteral("0-%1").arg(coreCounts.constFirst() - 1) }
                                         : QStringList();
    QStringList segmentQuality;
    bool qualityKept = true;
    for (int fps : { 1, 24 }) {
        double ssim[2] = { -1, -1 };
        qint64 bytes[2] = { 0, 0 };
        for (int once = 0; once < 2; ++once) {
            std::fprintf(stderr, "%d images at %d fps, %s, for SSIM and size...\n", photoCount, fps,
                once ? "one encode" : "segments as chosen");
            const QString video = work.filePath(QStringLiteral("segments.mp4"));
            const QStringList build
                = runChild({ "--ffmpeg", ffmpeg, "--child-build", photos,
                               QString::number(photoCount), QString::number(fps), video },
                    QString(), once ? 1 : 0);
            if (build.size() != 7) {
                std::fprintf(stderr, "a measurement failed\n");
                return 1;
            }
            ssim[once] = ssimAgainstFrames(ffmpeg, video, raw, fps);
            bytes[once] = QFileInfo(video).size();
        }
        const double sizeChange = double(bytes[0]) / double(bytes[1]) - 1;
        segmentQuality.append(QStringLiteral("at %1 fps SSIM %2 against %3 (one encode), size "
                                             "%4 MB against %5 MB (%6 %)")
                                  .arg(fps)
                                  .arg(ssim[0], 0, 'f', 5)
                                  .arg(ssim[1], 0, 'f', 5)
                                  .arg(double(bytes[0]) / 1e6, 0, 'f', 2)
                                  .arg(double(bytes[1]) / 1e6, 0, 'f', 2)
                                  .arg(sizeChange * 100, 0, 'f', 2));
        qualityKept = qualityKept && ssim[0] > 0 && qAbs(ssim[0] - ssim[1]) <= 0.0005
            && qAbs(sizeChange) <= 0.02;
    }
    pinned.clear();

    // The file each quality makes of all the photos at 1 fps.
    QStringList qualitySizes;
    for (const auto &[quality, name] : { std::pair { VideoQuality::High, "High" },
             std::pair { VideoQuality::Standard, "Standard" },
             std::pair { VideoQuality::Smaller, "Smaller" } }) {
        std::fprintf(stderr, "%d images at 1 fps, quality %s...\n", photoCount, name);
        const QString video = work.filePath(QStringLiteral("quality.mp4"));
        const QStringList build = runChild({ "--ffmpeg", ffmpeg, "--child-build", photos,
            QString::number(photoCount), "1", video, QString::number(int(quality)) });
        if (build.size() != 7) {
            std::fprintf(stderr, "a measurement failed\n");
            return 1;
        }
        qualitySizes.append(QStringLiteral("%1 %2 MB")
                                .arg(QLatin1String(name))
                                .arg(double(QFileInfo(video).size()) / 1e6, 0, 'f', 2));
    }

    std::fprintf(stderr, "adding %d images to the window...\n", photoCount);
    const QStringList added = runChild({ "--child-add", photos, QString::number(photoCount) });
    if (added.size() != 4 || added.at(2).toInt() != photoCount) {
        std::fprintf(stderr, "the adding failed\n");
        return 1;
    }
    const double busy = added.at(0).toDouble();
    const double longest = added.at(1).toDouble();

    std::printf("\nMachine: %d logical processors; %s\n", QThread::idealThreadCount(),
        qPrintable(ffmpegVersion(ffmpeg)));
    std::printf("Photos: %lld bytes for the first (JPEG quality 90, %d x %d)\n",
        qlonglong(QFileInfo(all.constFirst()).size()), photoSize.width(), photoSize.height());
    frameCost(all.constFirst());
    bool met = true;
    for (int cores : coreCounts) {
        // The targets on 8 cores and on 2; a pass on every core is held to the 8-core ones.
        // On 2 cores the memory may be today's single encode's ~0.75 GiB and one encoder more.
        const bool two = cores == 2;
        const double target1 = two ? 1.0 : 0.55;
        const double target24 = two ? 0.85 : 0.65;
        const double floorTarget = two ? 1.25 : 0.7;
        const double memoryTarget = two ? 1400 : 2560;
        const double ratio1 = ratioByFps[cores].value(1);
        const double ratio24 = ratioByFps[cores].value(24);
        const double floor24 = floorRatioByFps[cores].value(24);
        const double peak = qMax(peaks[cores][1][photoCount], peaks[cores][24][photoCount]);
        // The growth with the photos, at 24 fps where x264's lookahead is full in both cases;
        // at 1 fps, beside ffmpeg alone's, where 20 frames do not fill it.
        const double growth = peaks[cores][24][photoCount] / peaks[cores][24][fewer] - 1;
        const double growth1 = peaks[cores][1][photoCount] / peaks[cores][1][fewer] - 1;
        const double aloneGrowth1
            = alonePeaks[cores][1][photoCount] / alonePeaks[cores][1][fewer] - 1;
        std::printf("%s cores: build against ffmpeg alone, %d images: %.2f x at 1 fps (target: at "
                    "most %.2f), %.2f x at 24 fps (target: at most %.2f); against x264 alone at "
                    "24 fps: %.2f x (target: at most %.2f); peak memory of Lumarin and its "
                    "ffmpegs %.0f MiB (target: at most %.0f), %+.1f %% from %d to %d images at 24 "
                    "fps (target: within 10 %%); at 1 fps %+.1f %%, ffmpeg alone's %+.1f %%\n",
            cores > 0 ? qPrintable(QString::number(cores)) : "all", photoCount, ratio1, target1,
            ratio24, target24, floor24, floorTarget, peak, memoryTarget, growth * 100, fewer,
            photoCount, growth1 * 100, aloneGrowth1 * 100);
        met = met && ratio1 <= target1 && ratio24 <= target24 && floor24 <= floorTarget
            && peak <= memoryTarget && qAbs(growth) <= 0.10;
    }
    std::printf("Segments against one encode, %d images (target: SSIM within 0.0005, size within "
                "2 %%): %s\n",
        photoCount, qPrintable(segmentQuality.join(QStringLiteral("; "))));
    met = met && qualityKept;
    std::printf("Check of the written video (its frames counted by ffmpeg), %d images at 24 fps: "
                "%.2f %% of the build (target: under 2 %%)\n",
        photoCount, checkShare * 100);
    std::printf("Index moved in front of the pictures (+faststart), %d images at 24 fps: %.2f %% "
                "of the build (target: at most 3 %%)\n",
        photoCount, faststartShare * 100);
    std::printf("Video of %d images at 1 fps by quality: %s\n", photoCount,
        qPrintable(qualitySizes.join(QStringLiteral(", "))));
    std::printf("GUI thread during a build, worst lateness of a 10 ms timer: %.1f ms (target: at "
                "most 50 ms)\n",
        worstLate);
    std::printf("GUI thread while adding %d images: busy %.3f s in all (target: at most 1 s), "
                "longest stretch %.3f s (target: at most 0.5 s); every row in after %.2f s\n",
        photoCount, busy, longest, added.at(3).toDouble());
    met = met && checkShare < 0.02 && faststartShare <= 0.03 && worstLate <= 50 && busy <= 1.0
        && longest <= 0.5;
    std::printf("%s\n", met ? "All targets met." : "A target was missed.");
    return met ? 0 : 2;
}
