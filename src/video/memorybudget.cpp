/*
 * Counts held bytes and holders under one mutex; acquire() sleeps on a condition that change() and
 * release() signal when bytes come back.
 */
#include "memorybudget.h"

#include <QMutexLocker>

MemoryBudget::MemoryBudget(qint64 bytes)
    : bytesLimit(bytes)
{ }

std::shared_ptr<MemoryBudget> MemoryBudget::shared()
{
    static const std::shared_ptr<MemoryBudget> budget
        = std::make_shared<MemoryBudget>(decodeMemoryBudget);
    return budget;
}

void MemoryBudget::acquire(qint64 bytes)
{
    QMutexLocker lock(&mutex);
    // Tested again after each wake, since another job may have taken the bytes first.
    while (!fits(bytes))
        freed.wait(&mutex);
    held += bytes;
    ++holders;
}

bool MemoryBudget::tryAcquire(qint64 bytes)
{
    const QMutexLocker lock(&mutex);
    if (!fits(bytes))
        return false;
    held += bytes;
    ++holders;
    return true;
}

void MemoryBudget::change(qint64 from, qint64 to)
{
    const QMutexLocker lock(&mutex);
    held += to - from;
    if (to < from)
        freed.wakeAll();
}

void MemoryBudget::release(qint64 bytes)
{
    const QMutexLocker lock(&mutex);
    held -= bytes;
    --holders;
    // Wakes all waiters, as they want different amounts; once no holder is left, even an oversized
    // one fits.
    freed.wakeAll();
}
