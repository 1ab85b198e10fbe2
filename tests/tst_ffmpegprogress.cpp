#include "ffmpegprocess.h"
#include "testsupport.h"
#include "writtenvideo.h"

#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(FfmpegProgress)

// How far an encoder is: what ffmpeg's -progress report says its muxer wrote, and what its file
// shows between reports; the build's video is the sum of its encoders'.
class TestFfmpegProgress : public QObject
{
    Q_OBJECT

private slots:
    void report_data();
    void report();
    void fileBetweenReports_data();
    void fileBetweenReports();
    void encodersSummed();
};

// The report as ffmpeg 5 and 4.1 write it; the frames handed to the encoder are not what is
// written, and a time not yet known is passed over.
void TestFfmpegProgress::report_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<qint64>("writtenUs");
    QTest::addColumn<qint64>("bytes");
    QTest::newRow("ffmpeg 5") << "frame=48\nout_time_us=1250000\nout_time_ms=1250000\n"
                                 "out_time=00:00:01.250000\ntotal_size=4096\nprogress=continue\n"
                              << qint64(1250000) << qint64(4096);
    // ffmpeg 4.1 has no out_time_us; its out_time_ms counts microseconds too.
    QTest::newRow("ffmpeg 4.1") << "frame=48\nout_time_ms=2000000\nout_time=00:00:02.000000\n"
                                   "total_size=1000\nprogress=continue\n"
                                << qint64(2000000) << qint64(1000);
    QTest::newRow("out_time alone") << "out_time=01:02:03.500000\nprogress=continue\n"
                                    << qint64(3723500000) << qint64(0);
    QTest::newRow("frames taken in, nothing written yet")
        << "frame=120\nout_time_us=N/A\nout_time_ms=N/A\nout_time=N/A\ntotal_size=N/A\n"
           "progress=continue\n"
        << qint64(0) << qint64(0);
    QTest::newRow("before the first packet")
        << "frame=1\nout_time_us=-9223372036854775807\nout_time=-2562047788:00:54.775807\n"
           "total_size=48\nprogress=continue\n"
        << qint64(0) << qint64(48);
    QTest::newRow("the latest block") << "out_time_us=1000000\ntotal_size=10\nprogress=continue\n"
                                         "out_time_us=3000000\ntotal_size=30\nprogress=continue\n"
                                      << qint64(3000000) << qint64(30);
    // What is written only grows.
    QTest::newRow("a block without a time")
        << "out_time_us=3000000\nprogress=continue\nframe=9\nprogress=continue\n"
        << qint64(3000000) << qint64(0);
}

void TestFfmpegProgress::report()
{
    QFETCH(QString, output);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const FakeFfmpeg reporting({ "STDOUT=" + output, QStringLiteral("FRAMES=none") });
    QList<FfmpegProgress> reports;
    const FfmpegResult result = runFfmpeg(
        FakeFfmpeg::program(), { QStringLiteral("out.mp4") }, 15000, [] { return false; },
        work.path(), [&](const FfmpegProgress &progress) { reports.append(progress); });
    QVERIFY(result.succeeded);
    const FfmpegProgress last = reports.isEmpty() ? FfmpegProgress() : reports.constLast();
    QTEST(last.writtenUs, "writtenUs");
    QTEST(last.bytes, "bytes");
}

// ffmpeg says nothing while x264 writes out what it held back once the last frame is in; the
// file's growth then counts at the bytes per second of video reported so far.
void TestFfmpegProgress::fileBetweenReports_data()
{
    QTest::addColumn<FfmpegProgress>("progress");
    QTest::addColumn<qint64>("writtenUs");
    QTest::newRow("as reported") << FfmpegProgress { 5000000, 500000, 500000 } << qint64(5000000);
    QTest::newRow("the file grown since")
        << FfmpegProgress { 10000000, 1000000, 1500000 } << qint64(15000000);
    QTest::newRow("the file behind the report")
        << FfmpegProgress { 10000000, 1000000, 900000 } << qint64(10000000);
    QTest::newRow("no bytes per second known yet") << FfmpegProgress { 0, 0, 700000 } << qint64(0);
    QTest::newRow("a time without a size")
        << FfmpegProgress { 4000000, 0, 700000 } << qint64(4000000);
}

void TestFfmpegProgress::fileBetweenReports()
{
    QFETCH(FfmpegProgress, progress);
    QTEST(WrittenVideo::writtenUs(progress), "writtenUs");
}

void TestFfmpegProgress::encodersSummed()
{
    WrittenVideo written(2);
    QCOMPARE(written.update(0, FfmpegProgress { 3000000, 0, 0 }), qint64(3000000));
    QCOMPARE(written.update(1, FfmpegProgress { 4000000, 0, 0 }), qint64(7000000));
    // An encoder's part never shrinks, when a report comes in below what its file showed.
    QCOMPARE(written.update(0, FfmpegProgress { 3000000, 300, 600 }), qint64(10000000));
    QCOMPARE(written.update(0, FfmpegProgress { 5000000, 500, 500 }), qint64(10000000));
    QCOMPARE(written.update(1, FfmpegProgress { 5000000, 0, 0 }), qint64(11000000));
}

QTEST_GUILESS_MAIN(TestFfmpegProgress)
#include "tst_ffmpegprogress.moc"
