#include "buildprogress.h"

#include <QTest>

#include <functional>

namespace {

// How far one half of the work is at a moment of a build, as a share of the build's time:
// straight lines between the given points, (time, done).
using Course = QList<QPointF>;

double along(const Course &course, double time)
{
    for (qsizetype i = 1; i < course.size(); ++i) {
        const QPointF &from = course.at(i - 1);
        const QPointF &to = course.at(i);
        if (time <= to.x())
            return to.x() > from.x()
                ? from.y() + (to.y() - from.y()) * (time - from.x()) / (to.x() - from.x())
                : to.y();
    }
    return course.constLast().y();
}

} // namespace

Q_DECLARE_METATYPE(Course)

// The bar's share and the time left, from a build's reports.
class TestBuildProgress : public QObject
{
    Q_OBJECT

private slots:
    void timeLeftText_data();
    void timeLeftText();
    void share_data();
    void share();
    void wholeBuild_data();
    void wholeBuild();
    void smoothing_data();
    void smoothing();
    void encoderPace_data();
    void encoderPace();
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

// The frames prepared and the video written both move the bar, each by its share of the work;
// it stays below 100 % until the video is in place.
void TestBuildProgress::share_data()
{
    QTest::addColumn<int>("fps");
    QTest::addColumn<bool>("overlapping");
    QTest::addColumn<int>("prepared"); // of 10 photos
    QTest::addColumn<qint64>("writtenMs"); // of 10 s
    QTest::addColumn<int>("percent");
    QTest::newRow("nothing yet") << 1 << true << 0 << qint64(0) << 0;
    QTest::newRow("half the photos, 1 fps") << 1 << true << 5 << qint64(0) << 21;
    QTest::newRow("every photo, 1 fps") << 1 << true << 10 << qint64(0) << 42;
    QTest::newRow("and half the video") << 1 << true << 10 << qint64(5000) << 71;
    QTest::newRow("every photo, 24 fps") << 24 << true << 10 << qint64(0) << 30;
    QTest::newRow("every photo as a file, 1 fps") << 1 << false << 10 << qint64(0) << 37;
    QTest::newRow("every photo as a file, 24 fps") << 24 << false << 10 << qint64(0) << 16;
    QTest::newRow("all written, not yet saved") << 24 << true << 10 << qint64(10000) << 99;
}

void TestBuildProgress::share()
{
    QFETCH(int, fps);
    QFETCH(bool, overlapping);
    QFETCH(int, prepared);
    QFETCH(qint64, writtenMs);
    BuildProgress progress(fps, overlapping);
    progress.framesPrepared(prepared, 10, 100);
    progress.videoWritten(writtenMs, 10000, 200);
    QTEST(progress.percent(), "percent");
}

// Builds with the courses measured of real ones (bench/progress-trace.cpp, 1080p, camera-like
// photos), reported as the builder does: each photo prepared, and the video written about every
// half second. The bar never stands still for longer than 3 s (or 5 % of the build), never goes
// back, and the time left at a quarter, half and three quarters of the build is within 35 %
// (or 3 s) of the real one.
void TestBuildProgress::wholeBuild_data()
{
    QTest::addColumn<int>("fps");
    QTest::addColumn<bool>("overlapping");
    QTest::addColumn<int>("segments");
    QTest::addColumn<int>("x264Threads");
    QTest::addColumn<int>("photos");
    QTest::addColumn<qint64>("buildMs");
    QTest::addColumn<Course>("prepared");
    QTest::addColumn<Course>("written");
    // Through pipes at 1 fps x264 holds back 60 to 70 frames: nearly every photo is in before
    // the first second is written, and most of the video is written after the last photo.
    QTest::newRow("1 fps through pipes, quick")
        << 1 << true << 1 << 0 << 100 << qint64(14300)
        << Course { { 0, 0 }, { 0.05, 0.1 }, { 0.12, 0.3 }, { 0.21, 0.6 }, { 0.28, 0.7 },
               { 0.39, 0.9 }, { 0.44, 1 } }
        << Course { { 0, 0 }, { 0.4, 0 }, { 0.42, 0.1 }, { 0.48, 0.26 }, { 0.63, 0.43 },
               { 0.84, 0.7 }, { 0.95, 0.89 }, { 1, 1 } };
    QTest::newRow("1 fps through pipes, on a busy machine")
        << 1 << true << 1 << 0 << 100 << qint64(26300)
        << Course { { 0, 0 }, { 0.03, 0.01 }, { 0.07, 0.16 }, { 0.11, 0.21 }, { 0.24, 0.54 },
               { 0.38, 0.75 }, { 0.45, 0.86 }, { 0.5, 1 } }
        << Course { { 0, 0 }, { 0.44, 0 }, { 0.48, 0.13 }, { 0.61, 0.31 }, { 0.99, 0.97 },
               { 1, 1 } };
    // At 24 fps the frames made ahead within the memory budget lead the video by a third.
    QTest::newRow("24 fps through pipes") << 24 << true << 1 << 0 << 60 << qint64(24700)
                                          << Course { { 0, 0 }, { 0.1, 0.25 }, { 0.73, 1 } }
                                          << Course { { 0, 0 }, { 0.12, 0 }, { 1, 1 } };
    // Encoded in segments at once, each segment's encoder fills its lookahead with a share of
    // the frames: the video written trails the frames by more, the more segments there are.
    QTest::newRow("24 fps in three segments at once")
        << 24 << true << 3 << 8 << 60 << qint64(15400)
        << Course { { 0, 0 }, { 0.03, 0.02 }, { 0.11, 0.17 }, { 0.2, 0.27 }, { 0.3, 0.37 },
               { 0.41, 0.47 }, { 0.5, 0.6 }, { 0.61, 0.7 }, { 0.7, 0.83 }, { 0.81, 0.97 },
               { 0.84, 1 } }
        << Course { { 0, 0 }, { 0.11, 0 }, { 0.2, 0.02 }, { 0.3, 0.14 }, { 0.41, 0.26 },
               { 0.5, 0.36 }, { 0.61, 0.47 }, { 0.7, 0.6 }, { 0.81, 0.71 }, { 0.92, 0.87 },
               { 1, 1 } };
    QTest::newRow("24 fps in two segments at once")
        << 24 << true << 2 << 6 << 60 << qint64(34100)
        << Course { { 0, 0 }, { 0.02, 0.02 }, { 0.1, 0.15 }, { 0.21, 0.25 }, { 0.31, 0.37 },
               { 0.4, 0.47 }, { 0.5, 0.6 }, { 0.6, 0.72 }, { 0.7, 0.82 }, { 0.8, 0.92 },
               { 0.9, 1 } }
        << Course { { 0, 0 }, { 0.02, 0 }, { 0.1, 0.02 }, { 0.21, 0.13 }, { 0.31, 0.24 },
               { 0.4, 0.33 }, { 0.5, 0.45 }, { 0.6, 0.56 }, { 0.7, 0.66 }, { 0.8, 0.77 },
               { 0.9, 0.86 }, { 1, 1 } };
    // On 3 cores, three segments of one x264 thread each: the frames run ahead of the video by
    // some 10 % of it until the last.
    QTest::newRow("24 fps in three segments of one thread")
        << 24 << true << 3 << 1 << 60 << qint64(30500)
        << Course { { 0, 0 }, { 0.1, 0.2 }, { 0.2, 0.32 }, { 0.3, 0.43 }, { 0.4, 0.55 },
               { 0.5, 0.68 }, { 0.6, 0.78 }, { 0.7, 0.88 }, { 0.8, 0.97 }, { 0.85, 1 } }
        << Course { { 0, 0 }, { 0.08, 0 }, { 0.1, 0.03 }, { 0.2, 0.14 }, { 0.3, 0.25 },
               { 0.4, 0.37 }, { 0.5, 0.5 }, { 0.6, 0.59 }, { 0.7, 0.7 }, { 0.8, 0.81 },
               { 0.9, 0.93 }, { 1, 1 } };
    // Through files, ffmpeg starts after the last frame.
    QTest::newRow("1 fps through files")
        << 1 << false << 1 << 0 << 100 << qint64(30000) << Course { { 0, 0 }, { 0.38, 1 } }
        << Course { { 0, 0 }, { 0.38, 0 }, { 1, 1 } };
    QTest::newRow("24 fps through files")
        << 24 << false << 1 << 0 << 60 << qint64(60000) << Course { { 0, 0 }, { 0.16, 1 } }
        << Course { { 0, 0 }, { 0.16, 0 }, { 1, 1 } };
}

void TestBuildProgress::wholeBuild()
{
    QFETCH(int, fps);
    QFETCH(bool, overlapping);
    QFETCH(int, segments);
    QFETCH(int, x264Threads);
    QFETCH(int, photos);
    QFETCH(qint64, buildMs);
    QFETCH(Course, prepared);
    QFETCH(Course, written);
    BuildProgress progress(fps, overlapping);
    progress.setSegments(segments, x264Threads);
    const qint64 videoMs = photos * 1000;
    int lastPrepared = 0;
    qint64 lastWritten = 0;
    qint64 nextReport = 500;
    int last = 0;
    qint64 stillFrom = 0;
    qint64 longestStill = 0;
    QMap<int, qint64> leftAt; // at 25, 50 and 75 % of the build
    for (qint64 ms = 0; ms <= buildMs; ms += 20) {
        const double time = double(ms) / buildMs;
        const int nowPrepared = int(along(prepared, time) * photos);
        if (nowPrepared > lastPrepared)
            progress.framesPrepared(lastPrepared = nowPrepared, photos, ms);
        if (ms >= nextReport) {
            nextReport += 500;
            const qint64 nowWritten = qint64(along(written, time) * videoMs);
            if (nowWritten > lastWritten)
                progress.videoWritten(lastWritten = nowWritten, videoMs, ms);
        }
        QVERIFY(progress.percent() >= last);
        if (progress.percent() != last) {
            longestStill = qMax(longestStill, ms - stillFrom);
            last = progress.percent();
            stillFrom = ms;
        }
        for (const int share : { 25, 50, 75 }) {
            if (!leftAt.contains(share) && ms >= buildMs * share / 100)
                leftAt.insert(share, progress.leftMs(ms));
        }
    }
    // Until the video is saved, never quite done.
    progress.videoWritten(videoMs, videoMs, buildMs);
    QCOMPARE(progress.percent(), 99);
    longestStill = qMax(longestStill, buildMs - stillFrom);
    QVERIFY2(longestStill <= qMax<qint64>(3000, buildMs / 20),
        qPrintable(QString::number(longestStill)));
    for (auto it = leftAt.cbegin(); it != leftAt.cend(); ++it) {
        const qint64 real = buildMs - buildMs * it.key() / 100;
        QVERIFY2(it.value() >= 0 && qAbs(it.value() - real) <= qMax<qint64>(3000, real * 35 / 100),
            qPrintable(QStringLiteral("at %1 %: %2 ms left, %3 ms real")
                           .arg(it.key())
                           .arg(it.value())
                           .arg(real)));
    }
}

// The time left counts down between reports, falls at once to a quicker pace, and rises only
// when the pace is truly slower; none is given before the pace has been seen for 2 s.
void TestBuildProgress::smoothing_data()
{
    QTest::addColumn<qint64>("firstMs");
    QTest::addColumn<qint64>("firstWrittenMs"); // of 10 s, half the photos prepared
    QTest::addColumn<qint64>("secondMs");
    QTest::addColumn<qint64>("secondWrittenMs");
    QTest::addColumn<qint64>("askedMs");
    QTest::addColumn<QString>("shown"); // "none", "counted down" or "paced"
    QTest::newRow("before the pace is known")
        << qint64(1000) << qint64(5000) << qint64(1500) << qint64(6000) << qint64(1900) << "none";
    // A short build has one by its first quarter.
    QTest::newRow("once the pace is known")
        << qint64(1000) << qint64(3000) << qint64(2000) << qint64(5000) << qint64(2000) << "paced";
    QTest::newRow("counted down between reports")
        << qint64(10000) << qint64(5000) << qint64(10000) << qint64(5000) << qint64(12000)
        << "counted down";
    QTest::newRow("a quicker pace") << qint64(10000) << qint64(5000) << qint64(12000)
                                    << qint64(8000) << qint64(12000) << "paced";
    QTest::newRow("a pace a little slower") << qint64(10000) << qint64(5000) << qint64(12000)
                                            << qint64(5500) << qint64(12000) << "counted down";
    QTest::newRow("a pace truly slower") << qint64(10000) << qint64(5000) << qint64(16000)
                                         << qint64(5500) << qint64(16000) << "paced";
}

void TestBuildProgress::smoothing()
{
    QFETCH(qint64, firstMs);
    QFETCH(qint64, firstWrittenMs);
    QFETCH(qint64, secondMs);
    QFETCH(qint64, secondWrittenMs);
    QFETCH(qint64, askedMs);
    QFETCH(QString, shown);
    BuildProgress progress(1, true);
    progress.framesPrepared(5, 10, 0);
    progress.videoWritten(firstWrittenMs, 10000, firstMs);
    const qint64 firstLeft = progress.leftMs(firstMs);
    progress.videoWritten(secondWrittenMs, 10000, secondMs);
    const double done = progress.done();
    const qint64 paced = qint64(secondMs * (1 - done) / done);
    const qint64 countedDown = firstLeft - (askedMs - firstMs);
    if (shown == QLatin1String("none")) {
        QCOMPARE(progress.leftMs(askedMs), qint64(-1));
        QCOMPARE(progress.timeLeft(askedMs), QString());
    } else if (shown == QLatin1String("counted down")) {
        QVERIFY(firstLeft > 0);
        QCOMPARE(progress.leftMs(askedMs), countedDown);
    } else {
        QCOMPARE(progress.leftMs(askedMs), paced);
        QVERIFY(paced != countedDown);
    }
}

// Once the last frame is in, the encoder alone works: the time left is the video still to
// write at the pace it has written since, once that has been seen for a second.
void TestBuildProgress::encoderPace_data()
{
    QTest::addColumn<bool>("overlapping");
    QTest::addColumn<qint64>("askedMs");
    QTest::addColumn<qint64>("leftMs");
    // 20 % of the video written when the last frame came at 4 s, 40 % at 6 s: 10 % a second.
    QTest::newRow("through pipes") << true << qint64(6000) << qint64(6000);
    QTest::newRow("through files") << false << qint64(6000) << qint64(6000);
    QTest::newRow("counted down") << true << qint64(7000) << qint64(5000);
}

void TestBuildProgress::encoderPace()
{
    QFETCH(bool, overlapping);
    QFETCH(qint64, askedMs);
    BuildProgress progress(1, overlapping);
    progress.videoWritten(2000, 10000, 3900);
    progress.framesPrepared(10, 10, 4000);
    progress.videoWritten(2500, 10000, 4500);
    progress.videoWritten(4000, 10000, 6000);
    QTEST(progress.leftMs(askedMs), "leftMs");
}

QTEST_GUILESS_MAIN(TestBuildProgress)
#include "tst_buildprogress.moc"
