#pragma once

#include "buildsettings.h"

#include <QString>
#include <QStringList>

// What ffmpeg is told: the list file that names the frames, and the command line that turns it
// into the video.

// Writes the concat list: every frame file for one second, in order. Every write is checked up
// to the close, so that a full disk is a failure instead of a list cut short.
// `repeatedLastPath`, when given, is named for the repeated last entry instead of the last frame.
bool writeFrameList(const QString &listPath, const QStringList &framePaths,
    const QString &repeatedLastPath = QString());

// x264's constant rate factor for each quality; Standard gives none, which is x264's default of
// 23. Lower keeps more detail in a larger file.
inline constexpr int highQualityCrf = 18;
inline constexpr int smallerQualityCrf = 28;

// Every listed frame file is shown for one second, at `fps` frames per second, `imageCount`
// seconds in all. `listPath` is best the list's bare name, ffmpeg running in its folder (see
// writeFrameList).
// `x264Threads`, when positive, is x264's thread count instead of its own choice.
QStringList ffmpegArguments(const QString &listPath, int fps, int imageCount,
    const QString &outputPath, VideoQuality quality = VideoQuality::Standard, int x264Threads = 0);

// One segment of a video encoded in several: as ffmpegArguments, into `segmentPath`, which the
// join then copies into the video (see joinArguments).
QStringList segmentArguments(const QString &listPath, int fps, int imageCount,
    const QString &segmentPath, VideoQuality quality, int x264Threads);

// Writes the join's list, which names the segments' videos in order, as writeFrameList does.
bool writeSegmentList(const QString &listPath, const QStringList &segmentNames);

// Joins the listed segments into one video without encoding anything again, with its index in
// front of the pictures; reports the frames it wrote on the -progress channel.
QStringList joinArguments(const QString &listPath, const QString &outputPath);

// Has ffmpeg count the video frames of a written file, reported on the -progress channel as
// its "frame=" count, by copying its packets to nowhere: the file is read, not decoded.
QStringList frameCountArguments(const QString &videoPath);
