#pragma once

#include "buildoutcome.h"
#include "memorybudget.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

// How an image whose aspect ratio differs from the video's is fitted into its frame.
enum class FitMode { Stretch, Letterbox, Crop };

// How the frames reach ffmpeg: as files that ffmpeg reads once all are written, or through
// named pipes that it reads while later frames are prepared.
enum class FrameTransport { Files, Pipes };

// How much the encoder may spend on the picture: x264's own defaults, or a constant rate factor
// that keeps more detail or makes a smaller file (see ffmpegArguments).
enum class VideoQuality { Standard, High, Smaller };

// The size of a video unless the user chooses another.
inline constexpr QSize defaultVideoSize(1920, 1080);
// The ffmpeg looked for on the PATH unless the user names another.
inline constexpr char defaultFfmpegCommand[] = "ffmpeg";

// Pipes where the platform has them, unless the environment variable LUMARIN_FRAMES says
// "files", for an ffmpeg that cannot read pipes.
FrameTransport defaultFrameTransport();

// How many segments a video is encoded in at once: the environment variable LUMARIN_SEGMENTS,
// or 0, which lets the build choose from the machine and the video (see planSegments).
int defaultSegments();

// Everything one build is made from.
struct BuildSettings
{
    QStringList images;
    // The photos of the user's list that are not among `images`, with their index in that list:
    // left out because they failed the check before the build. A video made without them names
    // them in its outcome's problems, and says how many there were.
    QList<ProblemImage> leftOut;
    QSize size = defaultVideoSize;
    int fps = 1;
    FitMode fitMode = FitMode::Letterbox;
    VideoQuality quality = VideoQuality::Standard;
    QString output;
    // What the ffmpeg field holds (see findFfmpeg).
    QString ffmpeg = QString::fromLatin1(defaultFfmpegCommand);
    // At most this many frames are prepared at once; 0 means one per core.
    int workers = 0;
    // What the images being decoded and the frames waiting for ffmpeg may take together, beside
    // the list's thumbnails, which share it. Never null.
    std::shared_ptr<MemoryBudget> memoryBudget = MemoryBudget::shared();
    // Pipes fall back to files where the platform cannot make them.
    FrameTransport transport = defaultFrameTransport();
    // How long the ffmpeg check waits for its answer.
    int ffmpegCheckTimeoutMs = 15000;
    // How long ffmpeg may take nothing of a frame's pipe while it runs before the build fails.
    int stallLimitMs = 30000;
    // With pipes, the segments encoded at once, and x264's threads in each (LUMARIN_X264_THREADS
    // for measurements); 0 lets the build choose. Frames as files are encoded at once.
    int segments = defaultSegments();
    int x264Threads = qEnvironmentVariableIntValue("LUMARIN_X264_THREADS");
};
