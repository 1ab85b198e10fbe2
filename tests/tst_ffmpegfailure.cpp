#include "ffmpegprocess.h"

#include <QTest>

// What a build tells the user of each way an ffmpeg run can end.
class TestFfmpegFailure : public QObject
{
    Q_OBJECT

private slots:
    void message_data();
    void message();
};

void TestFfmpegFailure::message_data()
{
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<bool>("succeeded");
    QTest::addColumn<bool>("crashed");
    QTest::addColumn<QString>("crashDescription");
    QTest::addColumn<qint64>("framesWritten");
    QTest::addColumn<QString>("errorText");
    QTest::addColumn<int>("imageCount");
    QTest::addColumn<int>("fps");
    QTest::addColumn<QString>("expected");

    const QString none;
    QTest::newRow("whole video") << true << false << true << false << none << qint64(48) << none
                                 << 2 << 24 << none;
    QTest::newRow("whole video despite warnings")
        << true << false << true << false << none << qint64(3) << QStringLiteral("warning") << 3
        << 1 << none;
    QTest::newRow("stopped") << true << true << false << false << none << qint64(0) << none << 2
                             << 24 << QStringLiteral("The build was stopped.");
    // A stop while ffmpeg starts is a stop, not a missing ffmpeg.
    QTest::newRow("stopped before it started")
        << false << true << false << false << none << qint64(0) << none << 2 << 24
        << QStringLiteral("The build was stopped.");
    QTest::newRow("not started") << false << false << false << false << none << qint64(0) << none
                                 << 2 << 24
                                 << QStringLiteral(
                                        "Could not start ffmpeg. Check the ffmpeg path field.");
    QTest::newRow("crashed, with text")
        << true << false << false << true << QStringLiteral("signal 11, Segmentation fault")
        << qint64(0) << QStringLiteral("partial output\n") << 2 << 24
        << QStringLiteral("ffmpeg stopped unexpectedly (signal 11, Segmentation fault).\n"
                          "partial output");
    QTest::newRow("crashed, silent")
        << true << false << false << true << QStringLiteral("exit code 0xC0000005") << qint64(0)
        << none << 2 << 24 << QStringLiteral("ffmpeg stopped unexpectedly (exit code 0xC0000005).");
    QTest::newRow("failed") << true << false << false << false << none << qint64(0)
                            << QStringLiteral("Unknown encoder") << 2 << 24
                            << QStringLiteral("ffmpeg failed:\nUnknown encoder");
    // A failure outranks a frame count that happens to be right.
    QTest::newRow("failed with every frame")
        << true << false << false << false << none << qint64(48) << QStringLiteral("late error")
        << 2 << 24 << QStringLiteral("ffmpeg failed:\nlate error");
    QTest::newRow("whole images missing")
        << true << false << true << false << none << qint64(149) << none << 400 << 1
        << QStringLiteral("ffmpeg wrote 149 of 400 images.");
    QTest::newRow("whole images missing at 24 fps")
        << true << false << true << false << none << qint64(48) << none << 3 << 24
        << QStringLiteral("ffmpeg wrote 2 of 3 images.");
    QTest::newRow("no frame at all") << true << false << true << false << none << qint64(0) << none
                                     << 3 << 24 << QStringLiteral("ffmpeg wrote 0 of 3 images.");
    QTest::newRow("part of an image")
        << true << false << true << false << none << qint64(50) << none << 3 << 24
        << QStringLiteral("ffmpeg wrote 50 frames instead of 72.");
    QTest::newRow("too many frames")
        << true << false << true << false << none << qint64(96) << none << 3 << 24
        << QStringLiteral("ffmpeg wrote 96 frames instead of 72.");
}

void TestFfmpegFailure::message()
{
    FfmpegResult result;
    QFETCH(bool, started);
    QFETCH(bool, stopped);
    QFETCH(bool, succeeded);
    QFETCH(bool, crashed);
    QFETCH(QString, crashDescription);
    QFETCH(qint64, framesWritten);
    QFETCH(QString, errorText);
    QFETCH(int, imageCount);
    QFETCH(int, fps);
    result.started = started;
    result.stopped = stopped;
    result.succeeded = succeeded;
    result.crashed = crashed;
    result.crashDescription = crashDescription;
    result.framesWritten = framesWritten;
    result.errorText = errorText;
    QTEST(ffmpegFailure(result, imageCount, fps), "expected");
}

QTEST_GUILESS_MAIN(TestFfmpegFailure)
#include "tst_ffmpegfailure.moc"
