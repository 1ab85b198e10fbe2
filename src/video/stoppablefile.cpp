/*
 * Both overrides ask the stop function before each block and return -1, QIODevice's error value,
 * instead of calling QFile.
 */
#include "stoppablefile.h"

StoppableFile::StoppableFile(const QString &name, std::function<bool()> stop)
    : QFile(name)
    , stopRequested(std::move(stop))
{ }

qint64 StoppableFile::readData(char *data, qint64 maxSize)
{
    return stopping() ? -1 : QFile::readData(data, maxSize);
}

qint64 StoppableFile::writeData(const char *data, qint64 size)
{
    return stopping() ? -1 : QFile::writeData(data, size);
}

bool StoppableFile::stopping()
{
    if (!stopRequested || !stopRequested())
        return false;
    // QFile is skipped then, so the error text is set here.
    setErrorString(QStringLiteral("Stopped"));
    return true;
}
