#pragma once

#include <QMutex>
#include <QWaitCondition>

// What the images being decoded at once, for frames or for thumbnails, may take together; a
// larger image is still decoded, alone.
constexpr qint64 decodeMemoryBudget = qint64(512) * 1024 * 1024;

// Shares a number of bytes among jobs on several threads: a job waits until what it will hold
// fits beside what the others hold, and one job always runs, whatever it holds.
class MemoryBudget
{
public:
    explicit MemoryBudget(qint64 bytes);

    void acquire(qint64 bytes);
    void release(qint64 bytes);

private:
    const qint64 limit;
    QMutex mutex;
    QWaitCondition freed;
    qint64 held = 0;
    int holders = 0;
};
