#include "buildsupport.h"

#include "buildrunner.h"
#include "testsupport.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

BuildSettings standInSettings(const QStringList &images, const QSize &size, const QString &output)
{
    BuildSettings settings;
    settings.images = images;
    settings.size = size;
    settings.output = output;
    settings.ffmpeg = FakeFfmpeg::program();
    return settings;
}

BuildOutcome outcomeOf(const QSignalSpy &finished)
{
    return finished.constFirst().at(0).value<BuildOutcome>();
}

qint64 verifyStop(BuildRunner &runner, QSignalSpy &finished, qint64 withinMs)
{
    QElapsedTimer timer;
    timer.start();
    runner.stop();
    const bool ended = finished.wait(20000);
    const qint64 elapsed = timer.elapsed();
    // A failed check returns from the function it stands in, which must be void; inside a lambda
    // it ends only the checks, and the elapsed time is returned either way.
    [&] {
        QVERIFY(ended);
        QVERIFY2(elapsed < withinMs, qPrintable(QString::number(elapsed)));
        QCOMPARE(finished.size(), 1);
        const BuildOutcome outcome = outcomeOf(finished);
        QCOMPARE(outcome.result, BuildOutcome::Result::Stopped);
        QCOMPARE(outcome.message, QStringLiteral("The build was stopped."));
    }();
    return elapsed;
}
