#pragma once

#include <QMutex>
#include <QWaitCondition>

#include <memory>

// What the images being decoded at once, for frames or for thumbnails, may take together; a
// larger image is still decoded, alone.
constexpr qint64 decodeMemoryBudget = qint64(512) * 1024 * 1024;

// Shares a number of bytes among jobs on several threads: a job waits until what it will hold
// fits beside what the others hold, and one job always runs, whatever it holds.
class MemoryBudget
{
public:
    explicit MemoryBudget(qint64 bytes);

    // The process's one budget of decodeMemoryBudget, which builds and the list's thumbnails
    // share unless they are given another.
    static std::shared_ptr<MemoryBudget> shared();

    qint64 limit() const { return bytesLimit; }

    void acquire(qint64 bytes);
    // Takes the bytes only where acquire() would not wait.
    bool tryAcquire(qint64 bytes);
    // A holder keeps `to` of the `from` bytes it holds (more or fewer), without waiting.
    void change(qint64 from, qint64 to);
    void release(qint64 bytes);

private:
    bool fits(qint64 bytes) const { return holders == 0 || held + bytes <= bytesLimit; }

    const qint64 bytesLimit;
    QMutex mutex;
    QWaitCondition freed;
    qint64 held = 0;
    int holders = 0;
};
