// Follows what the window shows of one build from start to end: the bar's value every 20 ms
// and the time left the status line states. Prints the bar's largest jump, its longest pause
// while not busy, how long it was busy, and how far each stated time left was from the real
// one (the first one and the worst after a tenth of the build).
//
//   lumarin-progress PHOTO_FOLDER COUNT FPS [FFMPEG]
//
// The folder holds photo_000.jpg, photo_001.jpg, ...
#include "imagelistwidget.h"
#include "mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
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
    QApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: lumarin-progress PHOTO_FOLDER COUNT FPS [FFMPEG]\n");
        return 2;
    }
    QTemporaryDir work;
    QCoreApplication::setOrganizationName(QStringLiteral("Lumarin"));
    QCoreApplication::setApplicationName(QStringLiteral("lumarin-progress"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, work.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, work.path());

    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int count = QString::fromLocal8Bit(argv[2]).toInt();
    QStringList photos;
    for (int i = 0; i < count; ++i)
        photos.append(
            QStringLiteral("%1/photo_%2.jpg").arg(folder).arg(i, 3, 10, QLatin1Char('0')));

    MainWindow window;
    window.show();
    window.openFiles(photos);
    auto *list = window.findChild<ImageListWidget *>(QStringLiteral("imageList"));
    while (list->isAdding())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    window.findChild<QSpinBox *>(QStringLiteral("widthSpin"))->setValue(1920);
    window.findChild<QSpinBox *>(QStringLiteral("heightSpin"))->setValue(1080);
    window.findChild<QSpinBox *>(QStringLiteral("fpsSpin"))
        ->setValue(QString::fromLocal8Bit(argv[3]).toInt());
    window.findChild<QLineEdit *>(QStringLiteral("outputEdit"))
        ->setText(work.filePath(QStringLiteral("trace.mp4")));
    if (argc > 4)
        window.findChild<QLineEdit *>(QStringLiteral("ffmpegEdit"))
            ->setText(QString::fromLocal8Bit(argv[4]));
    auto *bar = window.findChild<QProgressBar *>(QStringLiteral("progressBar"));
    auto *status = window.findChild<QLabel *>(QStringLiteral("statusLabel"));

    struct Sample
    {
        qint64 ms;
        int percent; // -1 while busy
        int left; // -1 when none is stated
    };
    QList<Sample> samples;
    QElapsedTimer clock;
    QString outcome;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            outcome = box->windowTitle();
            box->done(0);
            return;
        }
        samples.append({ clock.elapsed(), bar->maximum() == 0 ? -1 : bar->value(),
            secondsLeft(status->text()) });
    });
    clock.start();
    poll.start(20);
    window.findChild<QPushButton *>(QStringLiteral("createButton"))->click();
    while (outcome.isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const qint64 total = clock.elapsed();

    int largestJump = 0;
    qint64 longestPause = 0;
    qint64 busyMs = 0;
    qint64 encodingAt = -1;
    qint64 pauseStart = 0;
    int last = 0;
    double firstError = -1;
    qint64 firstAt = -1;
    double worstError = 0;
    for (qsizetype i = 1; i < samples.size(); ++i) {
        const Sample &sample = samples.at(i);
        if (sample.percent < 0) {
            if (encodingAt < 0)
                encodingAt = sample.ms;
            busyMs += sample.ms - samples.at(i - 1).ms;
            pauseStart = sample.ms;
        } else if (sample.percent != last) {
            largestJump = qMax(largestJump, sample.percent - last);
            longestPause = qMax(longestPause, sample.ms - pauseStart);
            last = sample.percent;
            pauseStart = sample.ms;
        }
        if (sample.left >= 0) {
            const double real = (total - sample.ms) / 1000.0;
            const double error = sample.left - real;
            if (firstAt < 0) {
                firstAt = sample.ms;
                firstError = error;
            }
            if (sample.ms > total / 10)
                worstError = qAbs(error) > qAbs(worstError) ? error : worstError;
        }
    }
    longestPause = qMax(longestPause, total - pauseStart);
    std::printf(
        "%s: %d photos at %s fps in %.1f s\n", qPrintable(outcome), count, argv[3], total / 1000.0);
    std::printf("frames prepared in %.1f s, then ffmpeg %.1f s\n", encodingAt / 1000.0,
        (total - encodingAt) / 1000.0);
    std::printf("largest jump %d %%, longest pause %.1f s, busy %.1f s\n", largestJump,
        longestPause / 1000.0, busyMs / 1000.0);
    std::printf("first time left at %.1f s, off by %+.1f s; worst after %.1f s: %+.1f s\n",
        firstAt / 1000.0, firstError, total / 10000.0, worstError);
    // The bar and the time left stated, second by second.
    qint64 nextSecond = 0;
    for (const Sample &sample : std::as_const(samples)) {
        if (sample.ms < nextSecond)
            continue;
        std::printf("%5.1f s: %3d %%, %s\n", sample.ms / 1000.0, sample.percent,
            sample.left >= 0 ? qPrintable(QStringLiteral("%1 s left").arg(sample.left)) : "-");
        nextSecond += 1000;
    }
    return outcome == QLatin1String("Done") ? 0 : 1;
}
