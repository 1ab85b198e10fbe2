#include "framefiles.h"

#include "buildfolder.h"
#include "ffmpegcommand.h"
#include "privatefolder.h"
#include "stoppablefile.h"

#include <QFileInfo>
#include <QImage>

namespace {

// Qt's PNG quality 80 to 89 is zlib level 1: still lossless, a quarter of the default level's
// time for about a fifth more bytes.
constexpr int pngQuality = 85;

// QImage::save() reports success for a frame that a full disk left empty or short: the error
// only shows when the data is flushed and the file closed, so both are checked. A stop makes the
// writes fail, and so the save.
bool writeFrame(const QImage &frame, const QString &path, const std::function<bool()> &stop)
{
    StoppableFile file(path, stop);
    if (!file.open(QIODevice::WriteOnly) || !frame.save(&file, "PNG", pngQuality) || !file.flush())
        return false;
    file.close();
    return file.error() == QFileDevice::NoError;
}

} // namespace

FrameFiles::FrameFiles(
    const BuildFolder &folder, int imageCount, std::function<bool()> stopRequested)
    : folderPath(folder.path())
    , listPath(folder.filePath(PrivateFolder::listName))
    , stop(std::move(stopRequested))
{
    for (int i = 0; i < imageCount; ++i)
        paths.append(folder.filePath(PrivateFolder::frameName(i)));
}

FrameResult FrameFiles::store(int index, const QImage &frame)
{
    if (writeFrame(frame, paths.at(index), stop))
        return FrameResult::Ready;
    return stop() ? FrameResult::Stopped : FrameResult::WriteFailed;
}

// The frames are on disk already; the first one's size tells whether the others fit.
Ending FrameFiles::deliver(int index, FfmpegRun &)
{
    if (index > 0)
        return {};
    const qint64 firstBytes = QFileInfo(paths.at(0)).size();
    return spaceShortage(folderPath, firstBytes, int(paths.size()), firstBytes);
}

Ending FrameFiles::close()
{
    if (!writeFrameList(listPath, paths))
        return BuildOutcome::failed(listFailure());
    return {};
}
