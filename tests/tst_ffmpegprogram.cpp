// Which ffmpeg a build runs: the one the field names, else the PATH's, else the copy that comes
// with Lumarin beside the program (ffmpeg.exe in the Windows folder).
#include "ffmpegprogram.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Checks the choice findFfmpeg makes between a named program, one on the PATH and a bundled copy.
// initTestCase lays out one temporary folder holding a fake ffmpeg for each of these sources, plus
// two folders without one, and remembers the real PATH. Each row of which_data combines a field, a
// PATH folder and a bundled folder, and which() runs it against that layout. The rows change the
// PATH of the whole process, and only cleanupTestCase puts it back.
class TestFfmpegProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void which_data();
    void which();

private:
    QTemporaryDir work;
    QString oldPath;
};

void TestFfmpegProgram::initTestCase()
{
    QVERIFY(work.isValid());
    oldPath = qEnvironmentVariable("PATH");
    // A PATH of the test's own, with an ffmpeg or without one.
    QVERIFY(QDir().mkpath(work.filePath(QStringLiteral("empty"))));
    // An empty return fails the set-up here, before a missing copy could pass for a wrong choice
    // in a row.
    QVERIFY(!FakeFfmpeg::copyTo(work.filePath(QStringLiteral("path")), QStringLiteral("ffmpeg"))
                 .isEmpty());
    QVERIFY(!FakeFfmpeg::copyTo(work.filePath(QStringLiteral("bundled")), QStringLiteral("ffmpeg"))
                 .isEmpty());
    // The name has a space and differs from the default, so a match can come only from the field.
    QVERIFY(
        !FakeFfmpeg::copyTo(work.filePath(QStringLiteral("chosen")), QStringLiteral("my ffmpeg"))
             .isEmpty());
    // This folder exists but holds no program, unlike "bundled".
    QVERIFY(QDir().mkpath(work.filePath(QStringLiteral("nothing"))));
}

void TestFfmpegProgram::cleanupTestCase()
{
    setEnvironment("PATH", oldPath);
}

// PATH and BUNDLED are folders of the test ("empty", "path"; "bundled", "nothing"); FOUND is the
// program found, relative to them, or empty with the problem's start.
void TestFfmpegProgram::which_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("bundled");
    QTest::addColumn<QString>("found");
    QTest::addColumn<bool>("isBundled");
    QTest::addColumn<QString>("problem");

    QTest::newRow("empty field, none on the PATH: the included one")
        << ""
        << "empty"
        << "bundled"
        << "bundled/ffmpeg" << true << "";
    QTest::newRow("default name, none on the PATH: the included one")
        << "ffmpeg"
        << "empty"
        << "bundled"
        << "bundled/ffmpeg" << true << "";
    // Both copies exist here, so the row fixes the order: the PATH comes before the included copy.
    QTest::newRow("empty field, one on the PATH: the PATH's") << ""
                                                              << "path"
                                                              << "bundled"
                                                              << "path/ffmpeg" << false << "";
    QTest::newRow("a program named: that one") << "WORK/chosen/my ffmpeg"
                                               << "path"
                                               << "bundled"
                                               << "chosen/my ffmpeg" << false << "";
    // The included copy is present yet must not be used: it stands in for ffmpeg only, not for
    // another name.
    QTest::newRow("another name not on the PATH: not the included one")
        << "avconv"
        << "empty"
        << "bundled"
        << "" << false << "No program avconv was found";
    QTest::newRow("none anywhere: which Browse button")
        << ""
        << "empty"
        << "nothing"
        << "" << false
        << "No ffmpeg was found on the PATH. Install ffmpeg, or choose the program with the "
           "Browse… button beside the ffmpeg field.";
}

void TestFfmpegProgram::which()
{
    QFETCH(QString, field);
    QFETCH(QString, path);
    QFETCH(QString, bundled);
    QFETCH(QString, found);
    QFETCH(bool, isBundled);
    QFETCH(QString, problem);
    // Only a WORK field becomes a full path with the platform's executable name; "ffmpeg" and
    // "avconv" go in as bare names.
    if (field.startsWith(QStringLiteral("WORK")))
        field = executableName(field.replace(QStringLiteral("WORK"), work.path()));
    // This replaces the whole PATH, so an ffmpeg in the machine's own PATH folders cannot change
    // the result.
    setEnvironment("PATH", QDir::toNativeSeparators(work.filePath(path)));
    const FakeFfmpeg fake;

    const FfmpegProgram program = findFfmpeg(
        field, 15000, [] { return false; }, work.filePath(bundled));
    // A failed search must leave path empty and bundled false; the message need only begin with
    // the row's text.
    if (found.isEmpty()) {
        QVERIFY2(program.problem.startsWith(problem), qPrintable(program.problem));
        QCOMPARE(program.path, QString());
        QCOMPARE(program.bundled, false);
        return;
    }
    QCOMPARE(program.problem, QString());
    // Canonical paths resolve symbolic links, so a temporary folder reached through a link still
    // compares equal.
    QCOMPARE(QFileInfo(program.path).canonicalFilePath(),
        QFileInfo(work.filePath(executableName(found))).canonicalFilePath());
    QCOMPARE(program.version, QStringLiteral("0.0-stand-in"));
    QCOMPARE(program.bundled, isBundled);
}

QTEST_MAIN(TestFfmpegProgram)
#include "tst_ffmpegprogram.moc"
