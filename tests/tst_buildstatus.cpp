#include "buildprogress.h"
#include "buildstatus.h"

#include <QLocale>
#include <QStringList>
#include <QTest>

namespace {

// Hands `status` a build's reports, written as "found", "prepared PREPARED TOTAL" and
// "written WRITTEN_MS TOTAL_MS".
void report(BuildStatus *status, const QStringList &reports)
{
    for (const QString &line : reports) {
        const QStringList words = line.split(u' ');
        const QString kind = words.constFirst();
        if (kind == QLatin1String("found"))
            status->ffmpegFound();
        else if (kind == QLatin1String("prepared"))
            status->framesPrepared(words.at(1).toInt(), words.at(2).toInt());
        else if (kind == QLatin1String("written"))
            status->videoWritten(words.at(1).toLongLong(), words.at(2).toLongLong());
        else
            QFAIL(qPrintable(QStringLiteral("Unknown report: ") + line));
    }
}

} // namespace

// What the window shows of a build from the builder's reports: the status line, in photos, and
// the bar's value.
class TestBuildStatus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void text_data();
    void text();
};

void TestBuildStatus::initTestCase()
{
    // The counts are written as the user's language writes numbers.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Through pipes at 1 fps, preparing the frames is 42 % of the work and writing the video 58 %;
// the line counts the photos' worth of the work done, as far as the bar.
void TestBuildStatus::text_data()
{
    QTest::addColumn<int>("images");
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("percent");
    QTest::newRow("before ffmpeg answers") << 5 << QStringList() << "Checking ffmpeg..." << 0;
    QTest::newRow("ffmpeg found") << 5 << QStringList { "found" }
                                  << "Making the video: 0 of 5 photos" << 0;
    QTest::newRow("photos prepared")
        << 5 << QStringList { "found", "prepared 3 5" } << "Making the video: 1 of 5 photos" << 25;
    QTest::newRow("every photo prepared")
        << 5 << QStringList { "found", "prepared 5 5" } << "Making the video: 2 of 5 photos" << 42;
    // The encoder writes what it held back after the last photo: the count goes on.
    QTest::newRow("video written after the last photo")
        << 5 << QStringList { "found", "prepared 5 5", "written 2500 5000" }
        << "Making the video: 3 of 5 photos" << 71;
    QTest::newRow("written while photos are still prepared")
        << 10 << QStringList { "found", "prepared 6 10", "written 2000 10000" }
        << "Making the video: 3 of 10 photos" << 36;
    // Until the video is in place, not quite done.
    QTest::newRow("all written") << 5
                                 << QStringList { "found", "prepared 5 5", "written 5000 5000" }
                                 << "Making the video: 4 of 5 photos" << 99;
    QTest::newRow("thousands") << 4800
                               << QStringList { "found", "prepared 4800 4800",
                                      "written 1200000 4800000" }
                               << "Making the video: 2,712 of 4,800 photos" << 56;
}

void TestBuildStatus::text()
{
    QFETCH(int, images);
    QFETCH(QStringList, reports);
    BuildStatus status(images, 1, true);
    report(&status, reports);
    QTEST(status.text(), "text");
    QTEST(status.percent(), "percent");
    // A frame is never what the user counts.
    QVERIFY(!status.text().contains(QStringLiteral("frame"), Qt::CaseInsensitive));
}

QTEST_MAIN(TestBuildStatus)
#include "tst_buildstatus.moc"
