#pragma once

#include <QString>

// The file ffmpeg writes to: a hidden, unique name beside the chosen output, so that the
// chosen path holds either the file it held before or the whole new video. Removed on
// destruction unless commit() has moved it over the chosen path.
class TemporaryOutput
{
public:
    explicit TemporaryOutput(const QString &chosenPath);
    ~TemporaryOutput();
    TemporaryOutput(const TemporaryOutput &) = delete;
    TemporaryOutput &operator=(const TemporaryOutput &) = delete;

    QString path() const { return temporaryPath; }

    // Replaces the chosen path with the finished video in one step, on Windows too. Returns an
    // empty string on success, otherwise the reason.
    QString commit();

private:
    QString finalPath;
    QString temporaryPath;
    bool committed = false;
};
