/*
 * Checks the texts that ffmpegFailure() and writtenVideoFailure() make of an FfmpegResult, without
 * starting ffmpeg: each row's values are put into a result by hand and the returned text is
 * compared with the expected one. An empty text means that nothing went wrong. Many rows fulfil
 * several conditions at once and so fix which one wins: a stop before a failed start, a failure
 * before the frame count. The right count is the number of images times the fps, as each image
 * lasts one second.
 */
#include "ffmpegprocess.h"

#include <QTest>

// What a build tells the user of each way an ffmpeg run can end.
class TestFfmpegFailure : public QObject
{
    Q_OBJECT

private slots:
    void message_data();
    void message();
    void endOfRun_data();
    void endOfRun();
    void writtenVideo_data();
    void writtenVideo();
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

    // Stands for "no text" in the inputs and for "no failure" in the expected column.
    const QString none;
    // 2 images at 24 fps are 48 frames, exactly the number written.
    QTest::newRow("whole video") << true << false << true << false << none << qint64(48) << none
                                 << 2 << 24 << none;
    // Text from ffmpeg alone is no failure when the run succeeded and the count is right, here 3
    // images at 1 fps.
    QTest::newRow("whole video despite warnings")
        << true << false << true << false << none << qint64(3) << QStringLiteral("warning") << 3
        << 1 << none;
    // A stopped run has not succeeded and has no frames either, yet neither is reported: the stop
    // explains both.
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
    // The line break at the end of ffmpeg's text is dropped from the message.
    QTest::newRow("crashed, with text")
        << true << false << false << true << QStringLiteral("signal 11, Segmentation fault")
        << qint64(0) << QStringLiteral("partial output\n") << 2 << 24
        << QStringLiteral("ffmpeg stopped unexpectedly (signal 11, Segmentation fault).\n"
                          "partial output");
    // Without any text the message ends after the description, with no empty line below it.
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
    // At 1 fps a frame is an image, so 149 frames are 149 images.
    QTest::newRow("whole images missing")
        << true << false << true << false << none << qint64(149) << none << 400 << 1
        << QStringLiteral("ffmpeg wrote 149 of 400 images.");
    // 48 / 24 leaves no remainder, so the shortfall can be told in images: 2 of 3.
    QTest::newRow("whole images missing at 24 fps")
        << true << false << true << false << none << qint64(48) << none << 3 << 24
        << QStringLiteral("ffmpeg wrote 2 of 3 images.");
    // Zero divides evenly as well, and is told in images too.
    QTest::newRow("no frame at all") << true << false << true << false << none << qint64(0) << none
                                     << 3 << 24 << QStringLiteral("ffmpeg wrote 0 of 3 images.");
    // 50 frames are 2 images and 2 frames over, so the message gives frames, against 3 x 24 = 72.
    QTest::newRow("part of an image")
        << true << false << true << false << none << qint64(50) << none << 3 << 24
        << QStringLiteral("ffmpeg wrote 50 frames instead of 72.");
    // 96 is a whole 4 images, but more than the 3 asked for: only a shortfall is told in images.
    QTest::newRow("too many frames")
        << true << false << true << false << none << qint64(96) << none << 3 << 24
        << QStringLiteral("ffmpeg wrote 96 frames instead of 72.");
}

// exitCode and endedBy are not set here and keep the defaults of FfmpegResult; endOfRun() covers
// them.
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

// How a run that started ended: by a request to terminate, with a silent exit code, or with
// ffmpeg's own text.
void TestFfmpegFailure::endOfRun_data()
{
    QTest::addColumn<bool>("crashed");
    QTest::addColumn<QString>("endedBy");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("errorText");
    QTest::addColumn<QString>("expected");

    // Something ffmpeg printed that does not explain the end of the run. The rows that use it
    // expect a message without it.
    const QString noise
        = QStringLiteral("100 buffers queued in out_0_0, something may be wrong.\n");
    // endedBy outranks both the crash and the printed text: the message neither says
    // "unexpectedly" nor quotes the noise.
    QTest::newRow("ended by SIGTERM from outside")
        << true << QStringLiteral("signal 15 (Terminated)") << 0 << noise
        << QStringLiteral("ffmpeg was ended by signal 15 (Terminated).");
    // The same form of message when nothing was printed.
    QTest::newRow("ended by SIGINT from outside")
        << true << QStringLiteral("signal 2 (Interrupt)") << 0 << QString()
        << QStringLiteral("ffmpeg was ended by signal 2 (Interrupt).");
    // ffmpeg catches those signals and ends normally, with 255.
    QTest::newRow("ffmpeg's exit code after a signal")
        << false << QString() << 255 << noise << QStringLiteral("ffmpeg was ended by a signal.");
    // With no text to quote, the exit code is all that can be told.
    QTest::newRow("exit code 1, nothing printed")
        << false << QString() << 1 << QString()
        << QStringLiteral("ffmpeg failed with exit code 1.");
    // White space alone counts as no text; otherwise the message would be a heading with blank
    // lines under it.
    QTest::newRow("exit code 1, only white space printed")
        << false << QString() << 1 << QStringLiteral("\n  \n")
        << QStringLiteral("ffmpeg failed with exit code 1.");
    // When there is text, it replaces the exit code and is passed on as it is, with its final line
    // break, unlike the text of a crash.
    QTest::newRow("exit code 69, with text")
        << false << QString() << 69 << QStringLiteral("Conversion failed!\n")
        << QStringLiteral("ffmpeg failed:\nConversion failed!\n");
}

void TestFfmpegFailure::endOfRun()
{
    QFETCH(bool, crashed);
    QFETCH(QString, endedBy);
    QFETCH(int, exitCode);
    QFETCH(QString, errorText);
    FfmpegResult result;
    result.started = true;
    result.crashed = crashed;
    // Filled in for the crashed rows so that the crash message would have all it needs, and the
    // rows show that endedBy still goes first.
    result.crashDescription = crashed ? QStringLiteral("signal 15, Terminated") : QString();
    result.endedBy = endedBy;
    result.exitCode = exitCode;
    result.errorText = errorText;
    // The full count for 2 images at 24 fps, so no message can come from missing frames.
    result.framesWritten = 48;
    QTEST(ffmpegFailure(result, 2, 24), "expected");
}

// The count of the frames in the file ffmpeg wrote, by a second run of ffmpeg.
void TestFfmpegFailure::writtenVideo_data()
{
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<bool>("succeeded");
    QTest::addColumn<int>("exitCode");
    // Goes into framesWritten, the field that holds the encoder's own count in message().
    QTest::addColumn<qint64>("framesCounted");
    QTest::addColumn<QString>("errorText");
    QTest::addColumn<QString>("expected");

    const QString none;
    // 3 images at 24 fps are the 72 frames counted.
    QTest::newRow("every frame") << true << false << true << 0 << qint64(72) << none << none;
    // The counting run itself succeeded, so only the number shows that the file is short. It is
    // told in frames, not in images.
    QTest::newRow("a cut file") << true << false << true << 0 << qint64(4) << none
                                << QStringLiteral(
                                       "The video ffmpeg wrote holds 4 of its 72 frames.");
    // One frame too many is a failure as well, with the same wording as too few.
    QTest::newRow("more than asked for")
        << true << false << true << 0 << qint64(73) << none
        << QStringLiteral("The video ffmpeg wrote holds 73 of its 72 frames.");
    // The heading says that reading back failed, not the encoding; ffmpeg's text follows without
    // its last line break.
    QTest::newRow("unreadable") << true << false << false << 1 << qint64(0)
                                << QStringLiteral("[mov] moov atom not found\n")
                                << QStringLiteral("The video ffmpeg wrote cannot be read back:\n"
                                                  "[mov] moov atom not found");
    // Under the heading comes the same sentence that endOfRun() expects from ffmpegFailure() for a
    // silent exit code 1.
    QTest::newRow("unreadable, silent")
        << true << false << false << 1 << qint64(0) << none
        << QStringLiteral(
               "The video ffmpeg wrote cannot be read back:\nffmpeg failed with exit code 1.");
    // A stop says nothing about the file, so the heading about reading back is left out.
    QTest::newRow("stopped while counting") << true << true << false << 0 << qint64(0) << none
                                            << QStringLiteral("The build was stopped.");
    // Nor does a run that never started: the message is the plain one about starting ffmpeg,
    // though the count of 0 is wrong too.
    QTest::newRow("ffmpeg gone") << false << false << false << 0 << qint64(0) << none
                                 << QStringLiteral(
                                        "Could not start ffmpeg. Check the ffmpeg path field.");
}

void TestFfmpegFailure::writtenVideo()
{
    QFETCH(bool, started);
    QFETCH(bool, stopped);
    QFETCH(bool, succeeded);
    QFETCH(int, exitCode);
    QFETCH(qint64, framesCounted);
    QFETCH(QString, errorText);
    FfmpegResult count;
    count.started = started;
    count.stopped = stopped;
    count.succeeded = succeeded;
    count.exitCode = exitCode;
    count.framesWritten = framesCounted;
    count.errorText = errorText;
    // All rows share 3 images and 24 fps, which is where the 72 in the expected texts comes from.
    QTEST(writtenVideoFailure(count, 3, 24), "expected");
}

// Only texts are compared, so the test runs without a display.
QTEST_GUILESS_MAIN(TestFfmpegFailure)
#include "tst_ffmpegfailure.moc"
