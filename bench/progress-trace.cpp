// Follows what the window shows of one build from Create to the saved video: the bar's value
// every 20 ms, the time left the status line states, and the window's title. Prints the bar's
// longest still stretch (in seconds and as a share of the build) and how far the time left
// stated at 25, 50 and 75 % of the build was from the real one; with --raw FILE, also the
// build's own reports (photos prepared, video written) as they came.
//
//   lumarin-progress PHOTO_FOLDER COUNT FPS [FFMPEG] [--raw FILE]
//
// The folder holds photo_000.jpg, photo_001.jpg, ...
#include "buildrunner.h"
#include "imagelistwidget.h"
#include "mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// "about 1 min 20 s left" in seconds; -1 when the text states none.
int secondsLeft(const QString &status)
{
    static const QRegularExpression pattern(
        QStringLiteral("about (?:(\\d+) h )?(?:(\\d+) min)? ?(?:(\\d+) s)? left"));
    const QRegularExpressionMatch match = pattern.match(status);
    if (!match.hasMatch())
        return -1;
    return match.captured(1).toInt() * 3600 + match.captured(2).toInt() * 60
        + match.captured(3).toInt();
}

} // namespace

int main(int argc, char **argv)
{
    // The kept list and the settings go to a folder of the run's own, not the user's.
    QTemporaryDir work;
    qputenv("XDG_DATA_HOME", QFile::encodeName(work.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(work.path()));
    QApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    QString rawPath;
    if (const int at = int(arguments.indexOf(QStringLiteral("--raw")));
        at >= 0 && at + 1 < arguments.size()) {
        rawPath = arguments.at(at + 1);
        arguments.remove(at, 2);
    }
    if (arguments.size() < 3) {
        std::fprintf(
            stderr, "usage: lumarin-progress PHOTO_FOLDER COUNT FPS [FFMPEG] [--raw FILE]\n");
        return 2;
    }
    QCoreApplication::setOrganizationName(QStringLiteral("Lumarin"));
    QCoreApplication::setApplicationName(QStringLiteral("lumarin-progress"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, work.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, work.path());

    const QString folder = QFileInfo(arguments.at(0)).absoluteFilePath();
    const int count = arguments.at(1).toInt();
    const int fps = arguments.at(2).toInt();
    QStringList photos;
    for (int i = 0; i < count; ++i)
        photos.append(
            QStringLiteral("%1/photo_%2.jpg").arg(folder).arg(i, 3, 10, QLatin1Char('0')));

    MainWindow window;
    window.show();
    window.openFiles(photos);
    auto *list = window.findChild<ImageListWidget *>(QStringLiteral("imageList"));
    // Waiting for events, not polling for them: processEvents with a time limit returns at once
    // where there are none, and the loop then spun a core that the build, pinned beside it,
    // needed (on 2 cores a build through the window took 82 s where the same one alone took
    // 49 s). A timer wakes the waits.
    QTimer wake;
    wake.start(50);
    while (list->isAdding())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    window.findChild<QSpinBox *>(QStringLiteral("widthSpin"))->setValue(1920);
    window.findChild<QSpinBox *>(QStringLiteral("heightSpin"))->setValue(1080);
    window.findChild<QSpinBox *>(QStringLiteral("fpsSpin"))->setValue(fps);
    window.findChild<QLineEdit *>(QStringLiteral("outputEdit"))
        ->setText(work.filePath(QStringLiteral("trace.mp4")));
    if (arguments.size() > 3)
        window.findChild<QLineEdit *>(QStringLiteral("ffmpegEdit"))->setText(arguments.at(3));
    auto *bar = window.findChild<QProgressBar *>(QStringLiteral("progressBar"));
    auto *status = window.findChild<QLabel *>(QStringLiteral("statusLabel"));

    QElapsedTimer clock;
    QStringList raw;
    auto *runner = window.findChild<BuildRunner *>(QStringLiteral("buildRunner"));
    QObject::connect(runner, &BuildRunner::framesPrepared, [&](int prepared, int total) {
        raw.append(
            QStringLiteral("%1 prepared %2 %3").arg(clock.elapsed()).arg(prepared).arg(total));
    });
    QObject::connect(runner, &BuildRunner::videoWritten, [&](qint64 writtenMs, qint64 totalMs) {
        raw.append(
            QStringLiteral("%1 written %2 %3").arg(clock.elapsed()).arg(writtenMs).arg(totalMs));
    });
    QObject::connect(runner, &BuildRunner::encodingStarted,
        [&] { raw.append(QStringLiteral("%1 encoding").arg(clock.elapsed())); });

    struct Sample
    {
        qint64 ms;
        int percent;
        int left; // -1 when none is stated
    };
    QList<Sample> samples;
    QString outcome;
    QString buildTitle;
    QString status37;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            outcome = box->windowTitle();
            if (outcome != QLatin1String("Done"))
                std::fprintf(stderr, "%s\n", qPrintable(box->text()));
            box->done(0);
            return;
        }
        if (buildTitle.isEmpty() && bar->value() >= 40)
            buildTitle = window.windowTitle();
        if (status37.isEmpty() && bar->value() >= 37)
            status37 = status->text();
        samples.append({ clock.elapsed(), bar->value(), secondsLeft(status->text()) });
    });
    clock.start();
    poll.start(20);
    window.findChild<QPushButton *>(QStringLiteral("createButton"))->click();
    while (outcome.isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const qint64 total = clock.elapsed();
    samples.append({ total, 100, -1 });

    // The longest stretch in which the bar stood still, from Create to the Done box.
    qint64 longestStill = 0;
    qint64 stillFrom = 0;
    qint64 longestAt = 0;
    int last = 0;
    for (const Sample &sample : std::as_const(samples)) {
        if (sample.percent != last || &sample == &samples.constLast()) {
            if (sample.ms - stillFrom > longestStill) {
                longestStill = sample.ms - stillFrom;
                longestAt = stillFrom;
            }
            last = sample.percent;
            stillFrom = sample.ms;
        }
    }
    std::printf("%s: %d photos at %d fps, 1920 x 1080, in %.1f s\n", qPrintable(outcome), count,
        fps, total / 1000.0);
    std::printf("longest still stretch of the bar: %.2f s (%.1f %% of the build), from %.1f s "
                "(bound: 3 s or 5 %% of the build, %.1f s)\n",
        longestStill / 1000.0, 100.0 * longestStill / total, longestAt / 1000.0,
        qMax(3.0, total / 20000.0));
    bool within = longestStill <= qMax<qint64>(3000, total / 20);
    for (const int share : { 25, 50, 75 }) {
        const qint64 at = total * share / 100;
        const Sample *stated = nullptr;
        for (const Sample &sample : std::as_const(samples)) {
            if (sample.ms > at)
                break;
            stated = &sample;
        }
        const double real = (total - at) / 1000.0;
        if (!stated || stated->left < 0) {
            std::printf("time left at %d %% of the build (%.1f s): none stated, real %.1f s\n",
                share, at / 1000.0, real);
            within = false;
            continue;
        }
        const double error = stated->left - real;
        const bool ok = qAbs(error) <= qMax(3.0, 0.35 * real);
        within = within && ok;
        std::printf("time left at %d %% of the build (%.1f s): stated %d s, real %.1f s, off by "
                    "%+.1f s (%+.0f %%)%s\n",
            share, at / 1000.0, stated->left, real, error, 100 * error / real,
            ok ? "" : " - out of bounds");
    }
    std::printf("status at 37 %%: \"%s\"\n", qPrintable(status37));
    std::printf("title: \"%s\" during the build, \"%s\" after it\n", qPrintable(buildTitle),
        qPrintable(window.windowTitle()));
    std::printf("%s\n", within ? "within the bounds" : "A bound was missed.");
    // The bar and the time left stated, second by second.
    qint64 nextSecond = 0;
    for (const Sample &sample : std::as_const(samples)) {
        if (sample.ms < nextSecond)
            continue;
        std::printf("%5.1f s: %3d %%, %s, real %.1f s\n", sample.ms / 1000.0, sample.percent,
            sample.left >= 0 ? qPrintable(QStringLiteral("%1 s left").arg(sample.left)) : "-",
            (total - sample.ms) / 1000.0);
        nextSecond += 1000;
    }
    if (!rawPath.isEmpty()) {
        QFile file(rawPath);
        if (file.open(QIODevice::WriteOnly | QIODevice::Text))
            file.write((raw.join(u'\n') + u'\n').toUtf8());
    }
    return outcome == QLatin1String("Done") && within ? 0 : 1;
}
