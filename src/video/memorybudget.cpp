#include "memorybudget.h"

#include <QMutexLocker>

MemoryBudget::MemoryBudget(qint64 bytes)
    : limit(bytes)
{ }

void MemoryBudget::acquire(qint64 bytes)
{
    QMutexLocker lock(&mutex);
    while (holders > 0 && held + bytes > limit)
        freed.wait(&mutex);
    held += bytes;
    ++holders;
}

void MemoryBudget::release(qint64 bytes)
{
    const QMutexLocker lock(&mutex);
    held -= bytes;
    --holders;
    freed.wakeAll();
}
