#include "buildprogress.h"

#include <QTest>

// The bar's percentage and the time left, from a build's reports.
class TestBuildProgress : public QObject
{
    Q_OBJECT

private slots:
    void timeLeftText_data();
    void timeLeftText();
    void wholeBuild_data();
    void wholeBuild();
};

void TestBuildProgress::timeLeftText_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("none left yet") << qint64(0) << "about 1 s left";
    QTest::newRow("seconds") << qint64(45) << "about 45 s left";
    QTest::newRow("a minute") << qint64(60) << "about 1 min left";
    QTest::newRow("tens of seconds") << qint64(83) << "about 1 min 20 s left";
    QTest::newRow("rounded up to a minute") << qint64(117) << "about 2 min left";
    QTest::newRow("hours") << qint64(7530) << "about 2 h 6 min left";
}

void TestBuildProgress::timeLeftText()
{
    QFETCH(qint64, seconds);
    QTEST(BuildProgress::timeLeftText(seconds), "text");
}

void TestBuildProgress::wholeBuild_data()
{
    QTest::addColumn<int>("fps");
    QTest::addColumn<qint64>("prepareMs");
    QTest::addColumn<qint64>("encodeMs");
    QTest::addColumn<bool>("overlapping");
    QTest::newRow("1 fps, short") << 1 << qint64(2000) << qint64(2500) << false;
    QTest::newRow("1 fps") << 1 << qint64(20000) << qint64(36000) << false;
    QTest::newRow("24 fps") << 24 << qint64(4000) << qint64(20000) << false;
    // The weights are only a guess until ffmpeg's pace is seen: the bar still never goes back.
    QTest::newRow("ffmpeg far quicker than guessed")
        << 24 << qint64(30000) << qint64(3000) << false;
    QTest::newRow("ffmpeg far slower than guessed") << 1 << qint64(3000) << qint64(90000) << false;
    // ffmpeg reads the frames as they are made: only its tail is left after the last one.
    QTest::newRow("through pipes") << 24 << qint64(24000) << qint64(1500) << true;
    QTest::newRow("through pipes, a long tail") << 24 << qint64(10000) << qint64(8000) << true;
}

void TestBuildProgress::wholeBuild()
{
    QFETCH(int, fps);
    QFETCH(qint64, prepareMs);
    QFETCH(qint64, encodeMs);
    QFETCH(bool, overlapping);
    const int images = 100;
    const qint64 frames = qint64(images) * fps;
    BuildProgress progress(fps, overlapping);
    int last = 0;
    QString firstLeft;
    // Every frame at an even pace, reported as the builder does: frames prepared of all.
    for (int i = 1; i <= images; ++i) {
        const qint64 at = prepareMs * i / images;
        progress.framesPrepared(double(i) / images, at);
        QVERIFY(progress.percent() >= last);
        last = progress.percent();
        QVERIFY(!progress.waitingForEncoder());
        if (at < 3000)
            QCOMPARE(progress.timeLeft(), QString());
        else if (firstLeft.isEmpty())
            firstLeft = progress.timeLeft();
    }
    QVERIFY(last > 0 && last < 99);
    // Through pipes, the last frame handed over is most of the way.
    QVERIFY(!overlapping || last >= 90);
    progress.encodingStarted(prepareMs);
    QVERIFY(progress.waitingForEncoder());
    QVERIFY(progress.percent() >= last);
    // ffmpeg's reports, twice a second.
    for (qint64 ms = 500; ms <= encodeMs; ms += 500) {
        const qint64 written = frames * ms / encodeMs;
        progress.framesEncoded(written, frames, prepareMs + ms);
        QVERIFY(!progress.waitingForEncoder());
        QVERIFY2(progress.percent() >= last, qPrintable(QString::number(ms)));
        last = progress.percent();
        // Once ffmpeg's own pace is seen, the time left is the frames still to write at it.
        if (ms >= 3000 && ms < encodeMs && written > 0) {
            const qint64 leftMs = ms * (frames - written) / written;
            QCOMPARE(progress.timeLeft(), BuildProgress::timeLeftText((leftMs + 999) / 1000));
        }
    }
    // Until the video is saved, never quite done.
    QCOMPARE(progress.percent(), 99);
    if (prepareMs >= 3000)
        QVERIFY(!firstLeft.isEmpty());
}

QTEST_GUILESS_MAIN(TestBuildProgress)
#include "tst_buildprogress.moc"
