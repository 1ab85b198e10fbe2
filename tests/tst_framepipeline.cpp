#include "framepipeline.h"

#include <QTest>
#include <QThread>

#include <atomic>
#include <optional>

class TestFramePipeline : public QObject
{
    Q_OBJECT

private slots:
    void framesStayNearTheirReader();
};

void TestFramePipeline::framesStayNearTheirReader()
{
    // Frames that cost no budget still wait for their reader: with four workers, no more than
    // eight run ahead of the first frame not yet handed on, however long the reader dawdles.
    std::atomic<int> started { 0 };
    const int workers = 4;
    MemoryBudget budget(qint64(1) << 40);
    FramePipeline pipeline(
        0, 100, [&started](int) { return int(++started > 0); }, [](int) { return qint64(0); },
        budget, workers, [](int) { return qint64(1); });
    const auto never = [] { return false; };
    for (int i = 0; i < 2 * workers; ++i)
        QCOMPARE(pipeline.outcome(i, never), std::optional<int>(1));
    for (int wait = 0; wait < 50; ++wait) {
        QCOMPARE(pipeline.outcome(2 * workers - 1, never), std::optional<int>(1));
        QThread::msleep(2);
    }
    QCOMPARE(started.load(), 2 * workers);
    for (int i = 0; i < 100; ++i) {
        QCOMPARE(pipeline.outcome(i, never), std::optional<int>(1));
        pipeline.release(i);
        QVERIFY2(started.load() <= i + 1 + 2 * workers, qPrintable(QString::number(started)));
    }
    QCOMPARE(started.load(), 100);
}

QTEST_GUILESS_MAIN(TestFramePipeline)
#include "tst_framepipeline.moc"
