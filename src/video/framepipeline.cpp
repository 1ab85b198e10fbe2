#include "framepipeline.h"

#include <QMutexLocker>

namespace {

constexpr int pending = -1;
// How often a waiting thread asks whether to stop.
constexpr int stopPollMs = 20;

} // namespace

FramePipeline::FramePipeline(int firstJob, int endJob, Job run, Cost costOf,
    MemoryBudget &memoryBudget, int workerCount, Cost keptAfter)
    : first(firstJob)
    , end(endJob)
    , job(std::move(run))
    , cost(std::move(costOf))
    , kept(std::move(keptAfter))
    , budget(memoryBudget)
    , workers(qMax(1, workerCount))
    , outcomes(qMax(0, endJob - firstJob), pending)
    , keptBytes(qMax(0, endJob - firstJob), 0)
    , holding(qMax(0, endJob - firstJob), -1)
    , releasedUpTo(firstJob)
    , next(firstJob)
{
    pool.setMaxThreadCount(workers);
}

FramePipeline::~FramePipeline()
{
    stop();
}

void FramePipeline::release(int index)
{
    const QMutexLocker lock(&mutex);
    bytesKept -= keptBytes.at(index - first);
    keptBytes[index - first] = 0;
    if (holding.at(index - first) >= 0) {
        budget.release(holding.at(index - first));
        holding[index - first] = -1;
    }
    releasedUpTo = qMax(releasedUpTo, index + 1);
}

void FramePipeline::stop()
{
    {
        const QMutexLocker lock(&mutex);
        stopping = true;
    }
    // Jobs handed to the pool but not yet begun are dropped; those begun finish.
    pool.clear();
    pool.waitForDone();
    // The shared budget gets back what the dropped jobs and the frames never read held.
    const QMutexLocker lock(&mutex);
    for (qint64 &bytes : holding) {
        if (bytes >= 0)
            budget.release(bytes);
        bytes = -1;
    }
}

std::optional<int> FramePipeline::outcome(int index, const std::function<bool()> &stopRequested)
{
    Q_ASSERT(index >= first && index < end);
    for (;;) {
        if (stopRequested()) {
            stop();
            return std::nullopt;
        }
        startJobs();
        QMutexLocker lock(&mutex);
        if (outcomes.at(index - first) != pending)
            return outcomes.at(index - first);
        changed.wait(&mutex, stopPollMs);
    }
}

void FramePipeline::startJobs()
{
    while (next < end) {
        // Asked once per job, outside the lock: it may read a file's header.
        if (!nextCost)
            nextCost = qMax<qint64>(0, cost(next));
        {
            const QMutexLocker lock(&mutex);
            // Kept bytes free up only as their reader goes on: with nothing running, they alone
            // can hold a job back.
            const bool busy = running > 0 || bytesKept > 0;
            // A reader slower than the workers needs no more than one frame from each of them
            // in hand: running further ahead would only fill memory.
            const bool farAhead = kept && next - releasedUpTo >= 2 * workers;
            if (stopping || (busy && (running >= workers || farAhead)))
                return;
            // Also with nothing of its own running: the thumbnails may hold the budget. The
            // waiting thread asks again within stopPollMs.
            if (!budget.tryAcquire(*nextCost))
                return;
            holding[next - first] = *nextCost;
            ++running;
            bytesRunning += *nextCost;
        }
        const int index = next++;
        const qint64 held = *nextCost;
        nextCost.reset();
        pool.start([this, index, held] {
            const int result = job(index);
            const qint64 keeps = kept ? qMax<qint64>(0, kept(index)) : 0;
            const QMutexLocker lock(&mutex);
            if (keeps > 0) {
                budget.change(held, keeps);
                holding[index - first] = keeps;
            } else {
                budget.release(held);
                holding[index - first] = -1;
            }
            outcomes[index - first] = result;
            keptBytes[index - first] = keeps;
            bytesKept += keeps;
            --running;
            bytesRunning -= held;
            changed.wakeAll();
        });
    }
}
