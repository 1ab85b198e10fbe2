#pragma once

#include <QFile>

#include <functional>

// A file whose reads and writes fail once a stop is requested, so that a decoder or an encoder
// working through a large image gives up within moments instead of finishing it. Without a
// request function it is a plain QFile.
class StoppableFile : public QFile
{
public:
    StoppableFile(const QString &name, std::function<bool()> stopRequested);

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    bool stopping();

    const std::function<bool()> stopRequested;
};
