#pragma once

#include "framepipe.h"
#include "framesink.h"
#include "segmentplan.h"

#include <QByteArray>

#include <functional>
#include <vector>

class BuildFolder;

// Frames through named pipes, one a frame, which ffmpeg, started before the first, reads as
// each is delivered: a frame is encoded in memory and waits there for ffmpeg, counted in the
// memory budget. A pipe is read once, so the list's repeated last entry is a file, written
// before the last frame's pipe so that it is whole when ffmpeg opens it. The pipes never
// written go with this object. One ffmpeg reads the frames of one segment's images, by their
// index among the build's `imageTotal`.
class FramePipes : public FrameSink
{
public:
    FramePipes(const BuildFolder &folder, const Segment &segment, int imageTotal, int fps,
        int stallLimitMs, std::function<bool()> stopRequested);

    bool streams() const override { return true; }
    bool firstFrameAlone() const override { return false; }
    // The scaled copy of the image, the frame and its encoding.
    int frameCopies() const override { return 3; }

    Ending open() override;
    FrameResult store(int index, const QImage &frame) override;
    qint64 heldBytes(int index) const override { return encoded.at(index - first).size(); }
    Ending deliver(int index, FfmpegRun &ffmpeg) override;
    Ending close() override { return {}; }

    QString framePath(int index) const override { return pipes.at(index - first).path(); }

private:
    Ending endedEarly(FfmpegRun &ffmpeg, int framesFed, bool pipeClosed) const;

    const int first;
    const int imageTotal;
    const QString folderPath;
    const QString listPath;
    const QString lastFramePath;
    const int fps;
    const int stallLimitMs;
    const std::function<bool()> stop;
    std::vector<FramePipe> pipes;
    std::vector<QByteArray> encoded;
};
