/*
 * Words the failures that sinks report and checks, from one frame's size, whether the folder's
 * volume can hold the frames meant for disk.
 */
#include "framesink.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>

namespace {

// Frames of one size still differ in size with their content: room for a quarter more than
// the first frame suggests is asked for.
constexpr int spaceMarginPercent = 125;

} // namespace

QString FrameSink::writeFailure(const QString &path)
{
    return tr("Failed to write temporary frame: %1").arg(path);
}

QString FrameSink::folderWriteFailure(const QString &folder)
{
    return tr("Failed to write in the temporary folder %1.").arg(QDir::toNativeSeparators(folder));
}

QString FrameSink::listFailure()
{
    return tr("Failed to write the ffmpeg input list.");
}

Ending FrameSink::spaceShortage(
    const QString &folder, qint64 frameBytes, int framesOnDisk, qint64 bytesWritten)
{
    const QStorageInfo storage(folder);
    const qint64 available = storage.bytesAvailable();
    // Multiplied before the division, so whole numbers lose under a byte: 100 frames of 8,000,000
    // bytes need 1,000,000,000.
    const qint64 needed = frameBytes * framesOnDisk * spaceMarginPercent / 100;
    // A volume that can't be measured lets the build go on. Bytes already written count as room,
    // since `needed` includes those frames too.
    if (!storage.isValid() || available < 0 || available + bytesWritten >= needed)
        return {};
    const QLocale locale;
    // Names the parent of `folder`, with the same sum as compared above.
    return BuildOutcome::failed(
        tr("Not enough space for the temporary frames in %1: they need about %2, and %3 "
           "are free.")
            .arg(QDir::toNativeSeparators(QFileInfo(folder).absolutePath()),
                locale.formattedDataSize(needed),
                locale.formattedDataSize(available + bytesWritten)));
}
