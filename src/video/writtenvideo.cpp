#include "writtenvideo.h"

#include <QMutexLocker>

#include <numeric>

WrittenVideo::WrittenVideo(int encoders)
    : parts(size_t(qMax(1, encoders)), 0)
{ }

qint64 WrittenVideo::update(int index, const FfmpegProgress &progress)
{
    const QMutexLocker locker(&mutex);
    qint64 &part = parts.at(size_t(index));
    part = qMax(part, writtenUs(progress));
    return std::accumulate(parts.begin(), parts.end(), qint64(0));
}

qint64 WrittenVideo::writtenUs(const FfmpegProgress &progress)
{
    // Until the report has said how many bytes a second of video takes, the file says nothing.
    if (progress.writtenUs <= 0 || progress.bytes <= 0 || progress.fileBytes <= progress.bytes)
        return qMax<qint64>(0, progress.writtenUs);
    const double usPerByte = double(progress.writtenUs) / double(progress.bytes);
    return progress.writtenUs + qint64(double(progress.fileBytes - progress.bytes) * usPerByte);
}
