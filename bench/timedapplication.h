#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QThread>

// An application that times every event its GUI thread handles, from start to end, while
// `timing` is set: how long the thread was kept busy in all, and its longest single stretch.
class TimedApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (depth > 0 || QThread::currentThread() != thread())
            return QApplication::notify(receiver, event);
        ++depth;
        QElapsedTimer clock;
        clock.start();
        const bool result = QApplication::notify(receiver, event);
        record(clock.nsecsElapsed());
        --depth;
        return result;
    }

    void record(qint64 nanoseconds)
    {
        if (!timing)
            return;
        busyNs += nanoseconds;
        longestNs = qMax(longestNs, nanoseconds);
    }

    void startTiming()
    {
        busyNs = longestNs = 0;
        timing = true;
    }

    bool timing = false;
    qint64 busyNs = 0;
    qint64 longestNs = 0;

private:
    int depth = 0;
};
