#pragma once

#include "memorybudget.h"

#include <QList>
#include <QMutex>
#include <QThreadPool>
#include <QWaitCondition>

#include <functional>
#include <optional>

// Runs one job per index on worker threads of its own and hands the outcomes back in index
// order. A job starts only while fewer than the worker count run and what it holds fits in the
// memory budget beside what others hold, the list's thumbnails among them, so that memory does
// not grow with the number of jobs; one job runs alone, whatever it holds. What a job holds is
// asked before it starts. A job may also keep bytes after it ends (a frame encoded for a reader
// that is not ready yet): they count against the budget until release() is called for it, and no
// job starts more than twice the worker count ahead of the first one not released, so that jobs
// cannot run ahead of their reader without a limit.
class FramePipeline
{
public:
    // Runs on a worker thread; returns a non-negative outcome.
    using Job = std::function<int(int index)>;
    // The bytes a job holds while it runs.
    using Cost = std::function<qint64(int index)>;

    // Jobs `firstJob` to `endJob` - 1; none starts before outcome() is first called.
    // `keptAfter`, when given, is asked on the worker thread once a job has ended.
    // The budget outlives the pipeline.
    FramePipeline(int firstJob, int endJob, Job run, Cost costOf, MemoryBudget &memoryBudget,
        int workerCount, Cost keptAfter = {});
    ~FramePipeline();

    // Waits for the outcome of job `index`, starting further jobs in order as room frees up.
    // Returns nothing, once the jobs running have ended, as soon as `stopRequested` says so;
    // it is asked every few milliseconds.
    std::optional<int> outcome(int index, const std::function<bool()> &stopRequested);

    // The bytes that job `index` kept are free again.
    void release(int index);

    // Starts no further job and waits for the running ones. Also done on destruction.
    void stop();

private:
    void startJobs();

    const int first;
    const int end;
    const Job job;
    const Cost cost;
    const Cost kept;
    MemoryBudget &budget;
    const int workers;

    QThreadPool pool;
    QMutex mutex;
    QWaitCondition changed;
    // Guarded by the mutex.
    QList<int> outcomes;
    QList<qint64> keptBytes;
    // What each job holds of the budget, while it runs and then what it keeps; -1 for nothing.
    QList<qint64> holding;
    int running = 0;
    qint64 bytesRunning = 0;
    qint64 bytesKept = 0;
    bool stopping = false;
    // The jobs before it have been released; with kept bytes, jobs run at most twice the
    // worker count ahead of it.
    int releasedUpTo;

    // Only the waiting thread touches these.
    int next;
    std::optional<qint64> nextCost;
};
