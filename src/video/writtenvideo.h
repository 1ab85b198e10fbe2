#pragma once

#include "ffmpegprocess.h"

#include <QMutex>
#include <QtGlobal>

#include <vector>

// How much of the video the encoders have put in their files, in microseconds of it. ffmpeg
// reports what its muxer wrote about twice a second, but nothing while x264 writes out the
// frames it held back for its lookahead once the last frame is in, which at 1 fps is most of
// the video; the file still grows then. So an encoder's part is its last report and beyond it
// the growth of its file, at the bytes per second of video it reported so far. The build's video
// is the sum of all encoders' parts; each reports on a thread of its own.
class WrittenVideo
{
public:
    explicit WrittenVideo(int encoders = 1);

    // The sum of all parts, once encoder `index` has reported `progress`. A part never shrinks.
    qint64 update(int index, const FfmpegProgress &progress);

    // One encoder's part from its report.
    static qint64 writtenUs(const FfmpegProgress &progress);

private:
    QMutex mutex;
    std::vector<qint64> parts;
};
