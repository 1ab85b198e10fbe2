#pragma once

#include "buildoutcome.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

class FfmpegRun;
class QImage;

// What became of one image's frame on its worker thread.
enum class FrameResult { Ready, LoadFailed, TooLarge, CutShort, WriteFailed, Stopped };

// How a step ended the build; nothing when the build goes on.
using Ending = std::optional<BuildOutcome>;

// Where a build's frames go and what ffmpeg reads them from (FrameFiles, FramePipes). The
// build's one frame loop hands each frame to it: store() on a worker thread as soon as the
// frame is composed, then deliver() on the build's thread, in list order.
class FrameSink
{
    Q_DECLARE_TR_FUNCTIONS(VideoBuilder)

public:
    virtual ~FrameSink() = default;

    // Whether ffmpeg reads the frames as they are delivered, and so runs before the first.
    virtual bool streams() const = 0;
    // Whether the first frame is made alone, before the others: its size tells whether the
    // temporary folder has room for them.
    virtual bool firstFrameAlone() const = 0;
    // How many frame-sized images making one frame holds, beside its decoded image.
    virtual int frameCopies() const = 0;

    // Before the first frame.
    virtual Ending open() = 0;
    virtual FrameResult store(int index, const QImage &frame) = 0;
    // What frame `index` holds from store() until it is delivered.
    virtual qint64 heldBytes(int index) const = 0;
    // `ffmpeg` is the build's run of it, started when the sink streams.
    virtual Ending deliver(int index, FfmpegRun &ffmpeg) = 0;
    // After the last frame, before ffmpeg is started for a sink that does not stream.
    virtual Ending close() = 0;

    // Where the frame of image `index` goes, as the user is told.
    virtual QString framePath(int index) const = 0;

    static QString writeFailure(const QString &path);
    static QString folderWriteFailure(const QString &folder);
    static QString listFailure();
    // Measured on the first frame, so that a folder too small for the `framesOnDisk` frames of
    // its size stops the build at once instead of after most of its work; `bytesWritten` of
    // them are on disk already.
    static Ending spaceShortage(
        const QString &folder, qint64 frameBytes, int framesOnDisk, qint64 bytesWritten);
};
