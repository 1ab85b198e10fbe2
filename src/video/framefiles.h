#pragma once

#include "framesink.h"

#include <QStringList>

#include <functional>

class BuildFolder;

// Frames as PNG files in the build's folder; once all are written, the list that names them,
// which ffmpeg then reads. The files go with the folder.
class FrameFiles : public FrameSink
{
public:
    FrameFiles(const BuildFolder &folder, int imageCount, std::function<bool()> stopRequested);

    bool streams() const override { return false; }
    bool firstFrameAlone() const override { return true; }
    // The scaled copy of the image and the frame.
    int frameCopies() const override { return 2; }

    Ending open() override { return {}; }
    FrameResult store(int index, const QImage &frame) override;
    qint64 heldBytes(int) const override { return 0; }
    Ending deliver(int index, FfmpegRun &ffmpeg) override;
    Ending close() override;

    QString framePath(int index) const override { return paths.at(index); }

private:
    const QString folderPath;
    const QString listPath;
    const std::function<bool()> stop;
    QStringList paths;
};
