#pragma once

#include <QString>

#include <memory>

class QProcess;

// The parts of running ffmpeg that differ by platform (ffmpegprocess_unix.cpp,
// ffmpegprocess_win.cpp).

// Ties ffmpeg to Lumarin's life: ffmpeg ends with Lumarin even when Lumarin is killed and cannot
// stop it itself; an orphaned ffmpeg would finish a video nobody waits for. Made before the
// process starts, told once it has, and kept until it has ended.
class ChildTie
{
public:
    explicit ChildTie(QProcess &process);
    ~ChildTie();
    ChildTie(const ChildTie &) = delete;
    ChildTie &operator=(const ChildTie &) = delete;

    void started();

private:
    struct Data;
    std::unique_ptr<Data> data;
};

// Why a process that did not end normally ended, for the user.
QString crashDescription(const QProcess &process);

// For a process that a request to terminate ended, which one it was: "signal 15
// (Terminated)". Empty for a crash or a kill, and where there are no such requests.
QString terminationRequest(const QProcess &process);
