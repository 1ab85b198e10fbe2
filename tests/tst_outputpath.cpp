/*
 * Checks how typed text becomes the path of the output video, and which message refuses it. Every
 * test works in one temporary folder, filled at start-up and also made the home folder where the
 * system allows, so relative input resolves inside it. Table rows hold placeholders because that
 * folder's name is known only at run time; they are filled in just before the comparison. The
 * busy-file test also drives a temporary output through a failed and a repeated commit. The
 * quote-stripping table needs no files at all.
 */
#include "outputpath.h"
#include "temporaryoutput.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Where the video goes for what is typed in the output field, and what is refused before any
// frame is prepared. WORK stands for a folder of the test's own, which is also the home folder.
class TestOutputPath : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void check_data();
    void check();
    void openInAnotherProgram();
    void unquoted_data();
    void unquoted();

private:
    // Created in initTestCase and shared by the tests after it; the folder is deleted with this
    // object.
    std::unique_ptr<QTemporaryDir> work;
    // Stays false where the home folder could not be redirected; check() then skips its relative
    // rows.
    bool homeMoved = false;
};

void TestOutputPath::initTestCase()
{
    work = std::make_unique<QTemporaryDir>();
    QVERIFY(work->isValid());
    QVERIFY(QDir().mkpath(work->filePath(QStringLiteral("videos"))));
    // A folder whose name already ends in .mp4, so that typing it gets no suffix added and names
    // the folder itself.
    QVERIFY(QDir().mkpath(work->filePath(QStringLiteral("folder.mp4"))));
    // An ordinary file, used below as if it were a folder in a path.
    QFile file(work->filePath(QStringLiteral("notes.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
#ifdef Q_OS_WIN
    setEnvironment("USERPROFILE", QDir::toNativeSeparators(work->path()));
#else
    setEnvironment("HOME", work->path());
#endif
    // Qt on Windows asks the user's profile before USERPROFILE, and Wine's profile stays put.
    homeMoved = QDir::home() == QDir(work->path());
#ifndef Q_OS_WIN
    // Qt takes the home folder from HOME here, so a mismatch is a failure, not a reason to skip
    // rows.
    QVERIFY(homeMoved);
#endif
}

void TestOutputPath::check_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("problem");

    // Columns are the typed text, the resulting path and the message, where an empty message means
    // accepted. Here "clip" is taken relative to home and gains the suffix, giving WORK/clip.mp4.
    QTest::newRow("bare name: home folder, suffix added") << "clip"
                                                          << "WORK/clip.mp4" << QString();
    QTest::newRow("relative folder") << "videos/clip"
                                     << "WORK/videos/clip.mp4" << QString();
    // The suffix is matched without regard to case; otherwise this would become Clip.MP4.mp4.
    QTest::newRow("suffix in capitals kept") << "WORK/videos/Clip.MP4"
                                             << "WORK/videos/Clip.MP4" << QString();
    QTest::newRow("other suffix kept, .mp4 added") << "WORK/videos/clip.mov"
                                                   << "WORK/videos/clip.mov.mp4" << QString();
    QTest::newRow("dots cleaned") << "WORK/videos/../videos/./clip.mp4"
                                  << "WORK/videos/clip.mp4" << QString();
    // With no file name there is no path to offer, so the path is empty, unlike the refusals below
    // that still return one.
    QTest::newRow("trailing separator") << "WORK/videos/" << QString()
                                        << "NATIVE/videos/ is a folder. Choose a file name for "
                                           "the video.";
    QTest::newRow("relative trailing separator")
        << "videos/" << QString()
        << "NATIVE/videos/ is a folder. Choose a file name for the video.";
    QTest::newRow("an existing folder") << "WORK/folder.mp4"
                                        << "WORK/folder.mp4"
                                        << "NATIVE/folder.mp4 is a folder. Choose a file name "
                                           "for the video.";
    QTest::newRow("missing folder") << "WORK/missing/clip.mp4"
                                    << "WORK/missing/clip.mp4"
                                    << "The folder NATIVE/missing does not exist.";
    // The parent exists but is a file, and gets the same message as a missing folder.
    QTest::newRow("a file as the folder") << "WORK/notes.txt/clip.mp4"
                                          << "WORK/notes.txt/clip.mp4"
                                          << "The folder NATIVE/notes.txt does not exist.";
#ifdef Q_OS_WIN
    // Only on Windows is a backslash a separator; elsewhere it is a legal character in a file
    // name.
    QTest::newRow("backslashes") << "WORK\\videos\\clip"
                                 << "WORK/videos/clip.mp4" << QString();
    QTest::newRow("trailing backslash") << "WORK\\videos\\" << QString()
                                        << "NATIVE/videos/ is a folder. Choose a file name for "
                                           "the video.";
#endif
#ifdef Q_OS_LINUX
    // Not even root may create a file in /proc: the folder is tried for real, not by its bits.
    QTest::newRow("folder that cannot be written") << "/proc/clip"
                                                   << "/proc/clip.mp4"
                                                   << "The folder /proc cannot be written to.";
#endif
}

void TestOutputPath::check()
{
    QFETCH(QString, typed);
    QFETCH(QString, path);
    QFETCH(QString, problem);
    const QString native = QDir::toNativeSeparators(work->path());
    typed.replace(QStringLiteral("WORK"), work->path());
    path.replace(QStringLiteral("WORK"), work->path());
    problem.replace(QStringLiteral("NATIVE"), native);
    // Messages show native separators while paths keep forward slashes, so only the message is
    // converted. On Windows NATIVE/missing ends in \missing; elsewhere this changes nothing.
    problem.replace(u'/', QDir::separator());
    // Tested after WORK is filled in, so only rows that truly depend on the home folder are
    // skipped.
    if (!homeMoved && QDir::isRelativePath(typed))
        QSKIP("the home folder cannot be moved for a test on this system");

    const OutputPathCheck check = checkOutputPath(typed);
    QCOMPARE(check.problem, problem);
    QCOMPARE(check.path, path);
    // Nothing is left behind by the check of the folder.
    QCOMPARE(QDir(work->filePath(QStringLiteral("videos")))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList());
}

void TestOutputPath::openInAnotherProgram()
{
    const QString video = work->filePath(QStringLiteral("videos/in use.mp4"));
    QFile file(video);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("the video a player shows\n");
    file.close();
#ifdef Q_OS_WIN
    // A player holds it open with no sharing: Windows would refuse to replace it at the end.
    const QString ready = work->filePath(QStringLiteral("held"));
    QProcess holder;
    holder.start(QCoreApplication::applicationDirPath() + QStringLiteral("/holdfile.exe"),
        { QDir::toNativeSeparators(video), QDir::toNativeSeparators(ready) });
    QVERIFY(holder.waitForStarted());
    // A started process may not have opened the video yet, so the test waits for the file that
    // signals it.
    QTRY_VERIFY(QFile::exists(ready));
    const OutputPathCheck check = checkOutputPath(video);
    // Should it be opened only after the build began, the replace at the end says the same.
    TemporaryOutput output(video);
    QFile written(output.path());
    QVERIFY(written.open(QIODevice::WriteOnly));
    written.write("the new video\n");
    written.close();
    // Kept for later: a failing QCOMPARE returns at once, so both results are compared only after
    // the holder has ended and its signal file is removed.
    const QString commitError = output.commit();
    holder.kill();
    // kill() does not wait, and the video stays locked until the process is really gone.
    holder.waitForFinished();
    QFile::remove(ready);
    QCOMPARE(check.problem,
        QDir::toNativeSeparators(video)
            + QStringLiteral(" is open in another program. Close it there, or choose another "
                             "name."));
    QCOMPARE(commitError,
        QStringLiteral("it is open in another program. Close it there, or choose another name."));
    // The same object commits again and succeeds, so a failed commit must keep the temporary file
    // for another try.
    QCOMPARE(output.commit(), QString());
#else
    // Elsewhere an open file is replaced as any other.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(checkOutputPath(video).problem, QString());
#endif
    // Once the other program lets go, the name can be used.
    file.close();
    // The video still exists here, so this also shows that an existing file is accepted as a name
    // to replace.
    QCOMPARE(checkOutputPath(video).problem, QString());
    // check() expects the videos folder to be empty, so nothing may stay in it.
    QVERIFY(QFile::remove(video));
}


// Paths as Windows users paste them: Explorer's "Copy as path" quotes every path.
void TestOutputPath::unquoted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("path");
    QTest::newRow("copied from Explorer") << R"("C:\Users\Ana María\Videos\trip.mp4")"
                                          << R"(C:\Users\Ana María\Videos\trip.mp4)";
    QTest::newRow("without spaces, quoted too") << R"("C:\ffmpeg\bin\ffmpeg.exe")"
                                                << R"(C:\ffmpeg\bin\ffmpeg.exe)";
    QTest::newRow("spaces around the quotes") << "  \"/home/ana/trip.mp4\"\t"
                                              << "/home/ana/trip.mp4";
    // Trimming happens twice, outside the quotes and again inside them.
    QTest::newRow("spaces inside the quotes") << R"(" D:\trip.mp4 ")"
                                              << R"(D:\trip.mp4)";
    QTest::newRow("not quoted") << R"(C:\Videos\trip.mp4)"
                                << R"(C:\Videos\trip.mp4)";
    QTest::newRow("only spaces around") << "  trip.mp4 "
                                        << "trip.mp4";
    // One character is both first and last here, so a pair needs a length of at least two.
    QTest::newRow("a lone quote stays") << "\""
                                        << "\"";
    QTest::newRow("two quotes: nothing") << "\"\""
                                         << "";
    QTest::newRow("quote at one end stays") << R"("C:\trip.mp4)"
                                            << R"("C:\trip.mp4)";
    QTest::newRow("quotes inside stay") << R"(say "cheese".mp4)"
                                        << R"(say "cheese".mp4)";
    QTest::newRow("single quotes stay") << "'trip.mp4'"
                                        << "'trip.mp4'";
    // Only the outer pair goes: two quotes at each end become one.
    QTest::newRow("one pair only") << R"(""trip.mp4"")"
                                   << R"("trip.mp4")";
}

void TestOutputPath::unquoted()
{
    QFETCH(QString, text);
    QFETCH(QString, path);
    QCOMPARE(unquotedPath(text), path);
}

// No window system is needed, but the core application object is, for applicationDirPath() above.
QTEST_GUILESS_MAIN(TestOutputPath)
#include "tst_outputpath.moc"
