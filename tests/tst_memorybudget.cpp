// The bytes shared among decodes on several threads: who waits, who runs alone, and the one
// budget of the process.
#include "memorybudget.h"
#include "testsupport.h"

#include <QThread>

#include <atomic>

class TestMemoryBudget : public QObject
{
    Q_OBJECT

private slots:
    void tryAcquire_data();
    void tryAcquire();
    void waitsUntilFreed();
    void changeFreesRoom();
    void oneProcessBudget();
};

void TestMemoryBudget::tryAcquire_data()
{
    QTest::addColumn<qint64>("held");
    QTest::addColumn<qint64>("asked");
    QTest::addColumn<bool>("taken");
    // -1: nothing held.
    QTest::newRow("alone, larger than the budget") << qint64(-1) << qint64(500) << true;
    QTest::newRow("fits beside") << qint64(60) << qint64(40) << true;
    QTest::newRow("one byte too many") << qint64(60) << qint64(41) << false;
    QTest::newRow("beside a holder of nothing") << qint64(0) << qint64(101) << false;
}

void TestMemoryBudget::tryAcquire()
{
    QFETCH(qint64, held);
    QFETCH(qint64, asked);
    QFETCH(bool, taken);
    MemoryBudget budget(100);
    if (held >= 0)
        budget.acquire(held);
    QCOMPARE(budget.tryAcquire(asked), taken);
}

void TestMemoryBudget::waitsUntilFreed()
{
    // A second decode that does not fit waits on its thread until the first one's bytes are free.
    MemoryBudget budget(100);
    budget.acquire(80);
    std::atomic<bool> acquired { false };
    QThread *waiter = QThread::create([&] {
        budget.acquire(50);
        acquired = true;
        budget.release(50);
    });
    waiter->start();
    QVERIFY(!waiter->wait(200));
    QVERIFY(!acquired);
    budget.release(80);
    QVERIFY(waiter->wait(10000));
    QVERIFY(acquired);
    delete waiter;
    QVERIFY(budget.tryAcquire(100));
}

void TestMemoryBudget::changeFreesRoom()
{
    // A frame that keeps less than its decode held makes room for the next at once.
    MemoryBudget budget(100);
    budget.acquire(90);
    QVERIFY(!budget.tryAcquire(20));
    budget.change(90, 10);
    QVERIFY(budget.tryAcquire(20));
    budget.change(10, 80);
    QVERIFY(!budget.tryAcquire(1));
}

void TestMemoryBudget::oneProcessBudget()
{
    QCOMPARE(MemoryBudget::shared().get(), MemoryBudget::shared().get());
    QCOMPARE(MemoryBudget::shared()->limit(), decodeMemoryBudget);
}

QTEST_GUILESS_MAIN(TestMemoryBudget)
#include "tst_memorybudget.moc"
