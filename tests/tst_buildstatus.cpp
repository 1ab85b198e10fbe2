#include "buildprogress.h"
#include "buildstatus.h"

#include <QLocale>
#include <QStringList>
#include <QTest>

namespace {

// Hands `status` a build's reports, written as "prepared PREPARED TOTAL", "found VERSION",
// "encoding" and "encoded WRITTEN TOTAL".
void report(BuildStatus *status, const QStringList &reports)
{
    for (const QString &line : reports) {
        const QStringList words = line.split(u' ');
        const QString kind = words.constFirst();
        if (kind == QLatin1String("prepared"))
            status->framesPrepared(words.at(1).toInt(), words.at(2).toInt());
        else if (kind == QLatin1String("found"))
            status->ffmpegFound(words.at(1));
        else if (kind == QLatin1String("encoding"))
            status->encodingStarted();
        else if (kind == QLatin1String("encoded"))
            status->framesEncoded(words.at(1).toLongLong(), words.at(2).toLongLong());
        else
            QFAIL(qPrintable(QStringLiteral("Unknown report: ") + line));
    }
}

} // namespace

// What the window shows of a build from the builder's reports: the status line, and the bar's
// value or a busy bar. The builder reports the frames prepared as counts.
class TestBuildStatus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void text_data();
    void text();
    void bar_data();
    void bar();
};

void TestBuildStatus::initTestCase()
{
    // The counts of frames are written as the user's language writes numbers.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestBuildStatus::text_data()
{
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("busy");
    QTest::newRow("before any report") << QStringList() << "Checking ffmpeg..." << false;
    QTest::newRow("ffmpeg found") << QStringList { "found 5.1.6" } << "Checking ffmpeg..." << false;
    QTest::newRow("a frame prepared")
        << QStringList { "found 5.1.6", "prepared 1 5" }
        << "Preparing frame 1 of 5" << false;
    QTest::newRow("the latest frame") << QStringList { "found 5.1.6",
        "prepared 1 5", "prepared 2 5" }
                                      << "Preparing frame 2 of 5" << false;
    // Until ffmpeg says how far it is, the bar has no value to show.
    QTest::newRow("encoding, nothing counted yet")
        << QStringList { "found 5.1.6", "prepared 5 5", "encoding" }
        << "Encoding with ffmpeg 5.1.6..." << true;
    QTest::newRow("encoding, counted")
        << QStringList { "found 5.1.6", "prepared 5 5", "encoding",
               "encoded 1200 4800" }
        << "Encoding with ffmpeg 5.1.6: 1,200 of 4,800 frames" << false;
    QTest::newRow("the latest count")
        << QStringList { "found 4.1", "encoding", "encoded 12 120", "encoded 119 120" }
        << "Encoding with ffmpeg 4.1: 119 of 120 frames" << false;
    // ffmpeg reading the frames as they are made counts them while they are still prepared;
    // its counts are what the line says then.
    QTest::newRow("counted while preparing") << QStringList { "found 5.1.6", "encoding",
        "encoded 24 240", "prepared 6 10" }
                                             << "Preparing frame 6 of 10" << false;
}

void TestBuildStatus::text()
{
    QFETCH(QStringList, reports);
    BuildStatus status(24, false);
    report(&status, reports);
    QTEST(status.text(), "text");
    QTEST(status.busy(), "busy");
}

// The bar's value is the one BuildProgress gives for the same build, the builder's counts read
// as the share of the frames prepared.
void TestBuildStatus::bar_data()
{
    QTest::addColumn<int>("fps");
    QTest::addColumn<bool>("overlapping");
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<double>("framesPrepared"); // of all frames
    QTest::addColumn<qint64>("encoded");
    QTest::addColumn<qint64>("total");
    QTest::newRow("nothing yet") << 1 << false << QStringList() << 0.0 << qint64(-1) << qint64(0);
    QTest::newRow("a fifth of the frames")
        << 1 << false << QStringList { "prepared 1 5" } << 0.2 << qint64(-1)
        << qint64(0);
    QTest::newRow("half the frames at 24 fps")
        << 24 << false << QStringList { "prepared 2 4" } << 0.5 << qint64(-1)
        << qint64(0);
    QTest::newRow("all frames") << 1 << false
                                << QStringList { "prepared 5 5" } << 1.0
                                << qint64(-1) << qint64(0);
    QTest::newRow("all frames, through pipes")
        << 24 << true << QStringList { "prepared 5 5" } << 1.0 << qint64(-1)
        << qint64(0);
    QTest::newRow("half encoded") << 1 << false
                                  << QStringList { "prepared 5 5", "encoding",
                                         "encoded 100 200" }
                                  << 1.0 << qint64(100) << qint64(200);
    QTest::newRow("all encoded") << 24 << false
                                 << QStringList { "prepared 5 5", "encoding",
                                        "encoded 120 120" }
                                 << 1.0 << qint64(120) << qint64(120);
}

void TestBuildStatus::bar()
{
    QFETCH(int, fps);
    QFETCH(bool, overlapping);
    QFETCH(QStringList, reports);
    QFETCH(double, framesPrepared);
    QFETCH(qint64, encoded);
    QFETCH(qint64, total);
    BuildStatus status(fps, overlapping);
    report(&status, reports);

    BuildProgress expected(fps, overlapping);
    expected.framesPrepared(framesPrepared, 0);
    if (encoded >= 0) {
        expected.encodingStarted(0);
        expected.framesEncoded(encoded, total, 0);
    }
    QCOMPARE(status.percent(), expected.percent());
    // A share of the frames moves the bar.
    QCOMPARE(status.percent() > 0, framesPrepared > 0);
}

QTEST_MAIN(TestBuildStatus)
#include "tst_buildstatus.moc"
