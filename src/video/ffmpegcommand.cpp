#include "ffmpegcommand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

// The concat format reads a path between single quotes; a quote inside it is written as '\''.
QString quotedForConcat(const QString &path)
{
    QString escaped = path;
    escaped.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

} // namespace

// The last frame is named once more because the concat demuxer ignores the duration of the
// final entry. Frames are named relative to the list, which lies beside them: ffmpeg on Windows
// takes a drive-letter path in the list for a relative one and puts the list's folder in front
// of it. ffmpeg resolves those names against the list's path as against a URL, in which "#" and
// "?" end the path; so it runs in the list's folder, and the list is named without a folder.
bool writeFrameList(
    const QString &listPath, const QStringList &framePaths, const QString &repeatedLastPath)
{
    QFile file(listPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    // Frames in the list's folder by their bare names; others (Windows' pipes) whole.
    const QString listFolder = QFileInfo(listPath).absolutePath();
    const auto entry = [&listFolder](const QString &framePath) {
        const QFileInfo frame(framePath);
        return quotedForConcat(frame.absolutePath() == listFolder
                ? frame.fileName()
                : QDir::toNativeSeparators(framePath));
    };
    for (const QString &framePath : framePaths) {
        out << "file " << entry(framePath) << '\n';
        out << "duration 1\n";
    }
    const QString last = repeatedLastPath.isEmpty() ? framePaths.last() : repeatedLastPath;
    out << "file " << entry(last) << '\n';
    out.flush();
    if (out.status() != QTextStream::Ok || !file.flush())
        return false;
    file.close();
    return file.error() == QFileDevice::NoError;
}

// The fps filter resamples the one-second entries to exactly fps frames each; converting the
// rate at the output instead loses the first image's first frame and doubles the repeated last
// entry. -t ends the video after the last image's second. Both options are accepted by every
// ffmpeg from 4.x on, unlike -vsync (gone in newer releases) and -fps_mode (new in 5.1).
// yuv420p cannot hold an odd width or height, so the pad filter adds a black column or row
// where one is odd; for even sizes it does nothing. Each picture is converted to yuv420p before
// fps repeats it, once per image instead of once per output frame; the frames are the same.
// The conversion uses the BT.709 matrix into limited range, and the stream says so: players
// take untagged HD video as BT.709 anyway, and swscale's default BT.601 then shifts saturated
// colours by tens of levels. +faststart puts the index before the pictures, so that a video on
// the web starts playing before it has been downloaded whole; ffmpeg moves it once the last
// frame is written, by rewriting the file, before it ends.
// Only warnings and errors are written to standard error, so that a failure's cause is what the
// user reads; -xerror makes a frame that cannot be read an error instead of the end of the
// video; -progress reports on standard output how many frames were written. The output is
// named explicitly as MP4 because the file written is a temporary one.
namespace {

// `x264Threads` 0 leaves them to x264. A segment goes without +faststart, which the join gives,
// and decodes its frames on one thread: they are stored PNGs, read in a few milliseconds, and
// each decoding thread held two frames more (72 MiB a segment at 1080p on 7 cores).
QStringList encodeArguments(const QString &listPath, int fps, int imageCount,
    const QString &outputPath, VideoQuality quality, int x264Threads, bool segment)
{
    const QString rate = QString::number(fps, 10);
    const QString filters = QStringLiteral("pad=ceil(iw/2)*2:ceil(ih/2)*2,"
                                           "scale=out_color_matrix=bt709:out_range=tv,"
                                           "format=yuv420p,fps=%1")
                                .arg(rate);
    QStringList arguments { QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"),
        QStringLiteral("warning"), QStringLiteral("-nostats"), QStringLiteral("-progress"),
        QStringLiteral("pipe:1"), QStringLiteral("-xerror"), QStringLiteral("-y") };
    if (segment)
        arguments << QStringLiteral("-threads") << QStringLiteral("1");
    arguments << QStringLiteral("-f") << QStringLiteral("concat") << QStringLiteral("-safe")
              << QStringLiteral("0") << QStringLiteral("-i") << listPath;
    arguments << QStringList { QStringLiteral("-vf"), filters, QStringLiteral("-pix_fmt"),
        QStringLiteral("yuv420p"), QStringLiteral("-colorspace"), QStringLiteral("bt709"),
        QStringLiteral("-color_primaries"), QStringLiteral("bt709"), QStringLiteral("-color_trc"),
        QStringLiteral("bt709"), QStringLiteral("-color_range"), QStringLiteral("tv") };
    switch (quality) {
    case VideoQuality::Standard:
        break;
    case VideoQuality::High:
        arguments << QStringLiteral("-crf") << QString::number(highQualityCrf);
        break;
    case VideoQuality::Smaller:
        arguments << QStringLiteral("-crf") << QString::number(smallerQualityCrf);
        break;
    }
    if (x264Threads > 0)
        arguments << QStringLiteral("-threads") << QString::number(x264Threads);
    if (!segment)
        arguments << QStringLiteral("-movflags") << QStringLiteral("+faststart");
    arguments << QStringLiteral("-r") << rate << QStringLiteral("-t")
              << QString::number(imageCount, 10) << QStringLiteral("-f") << QStringLiteral("mp4")
              << outputPath;
    return arguments;
}

} // namespace

QStringList ffmpegArguments(const QString &listPath, int fps, int imageCount,
    const QString &outputPath, VideoQuality quality, int x264Threads)
{
    return encodeArguments(listPath, fps, imageCount, outputPath, quality, x264Threads, false);
}

QStringList segmentArguments(const QString &listPath, int fps, int imageCount,
    const QString &segmentPath, VideoQuality quality, int x264Threads)
{
    return encodeArguments(listPath, fps, imageCount, segmentPath, quality, x264Threads, true);
}

// Each segment starts with a keyframe and lasts exactly its images' seconds, so the concat
// demuxer puts each one's timestamps right after the one before, and the packets are copied as
// they are: no frame is encoded twice. The colour tags come with the copied stream.
bool writeSegmentList(const QString &listPath, const QStringList &segmentNames)
{
    QFile file(listPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    for (const QString &name : segmentNames)
        out << "file " << quotedForConcat(name) << '\n';
    out.flush();
    if (out.status() != QTextStream::Ok || !file.flush())
        return false;
    file.close();
    return file.error() == QFileDevice::NoError;
}

QStringList joinArguments(const QString &listPath, const QString &outputPath)
{
    return { QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("warning"),
        QStringLiteral("-nostats"), QStringLiteral("-progress"), QStringLiteral("pipe:1"),
        QStringLiteral("-xerror"), QStringLiteral("-y"), QStringLiteral("-f"),
        QStringLiteral("concat"), QStringLiteral("-safe"), QStringLiteral("0"),
        QStringLiteral("-i"), listPath, QStringLiteral("-map"), QStringLiteral("0:v:0"),
        QStringLiteral("-c"), QStringLiteral("copy"), QStringLiteral("-movflags"),
        QStringLiteral("+faststart"), QStringLiteral("-f"), QStringLiteral("mp4"), outputPath };
}

QStringList frameCountArguments(const QString &videoPath)
{
    return { QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
        QStringLiteral("-nostats"), QStringLiteral("-progress"), QStringLiteral("pipe:1"),
        QStringLiteral("-i"), videoPath, QStringLiteral("-map"), QStringLiteral("0:v:0"),
        QStringLiteral("-c"), QStringLiteral("copy"), QStringLiteral("-f"), QStringLiteral("null"),
        QStringLiteral("-") };
}
