#pragma once

#include <QList>
#include <QSize>
#include <QString>

// One run of consecutive images that one ffmpeg encodes: `count` images from `first`, and the
// names of its files in the build's folder.
struct Segment
{
    int first = 0;
    int count = 0;
    QString listName;
    QString lastFrameName;
    // The segment's video, which the join reads; empty when one ffmpeg writes the whole video.
    QString videoName;
};

// How a video is encoded: by one ffmpeg, or in segments at once that are then joined.
struct SegmentPlan
{
    QList<Segment> segments;
    // x264's threads in each segment's ffmpeg; 0 leaves them to x264.
    int x264Threads = 0;

    bool joined() const { return segments.size() > 1; }
};

// What the encoders of a video of `size` may use: `cores`, and `availableBytes` of memory (-1
// where the system does not say). `requestedSegments` and `requestedThreads`, when positive,
// are taken instead of the choice (for measurements and tests), at most one segment an image.
SegmentPlan planSegments(int imageCount, int fps, QSize size, int cores, qint64 availableBytes,
    int requestedSegments = 0, int requestedThreads = 0);

// What one segment's ffmpeg holds at its peak with `threads` x264 threads, as measured at
// 1920 x 1080 and scaled by the frame's pixels.
qint64 segmentEncoderBytes(QSize size, int threads);
