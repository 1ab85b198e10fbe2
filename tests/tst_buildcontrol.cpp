#include "buildrunner.h"
#include "imagelistwidget.h"
#include "mainwindow.h"
#include "testsupport.h"
#include "windowsupport.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <cstddef>
#include <functional>
#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

const QByteArray oldVideo = "the video the user already had\n";

// "about 1 min 20 s left" in seconds; -1 when the text states none.
int secondsLeft(const QString &status)
{
    static const QRegularExpression pattern(
        QStringLiteral("about (?:(\\d+) h )?(?:(\\d+) min)? ?(?:(\\d+) s)? left$"));
    const QRegularExpressionMatch match = pattern.match(status);
    if (!match.hasMatch())
        return -1;
    return match.captured(1).toInt() * 3600 + match.captured(2).toInt() * 60
        + match.captured(3).toInt();
}

// Reads the next message box into `seen` and clicks its button with this text; a box without
// one is closed, and `seen` tells what it had.
[[nodiscard]] ModalWatch pressInNextBox(
    SeenBox *seen, const QString &text, const std::function<void(QMessageBox *)> &before = {})
{
    return whenModalOpens([seen, text, before](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box) {
            modal->close();
            return;
        }
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        seen->parent = box->parentWidget();
        seen->defaultButton = box->standardButton(box->defaultButton());
        seen->escapeButton = box->standardButton(box->escapeButton());
        QAbstractButton *pressed = nullptr;
        for (QAbstractButton *button : box->buttons()) {
            seen->buttons.append(button->text());
            if (button->text() == text)
                pressed = button;
        }
        seen->buttonCount = int(seen->buttons.size());
        if (before)
            before(box);
        if (pressed)
            pressed->click();
        else
            box->reject();
    });
}

// The paths of the list's selected rows, in row order.
QStringList selectedPaths(const ImageListWidget *list)
{
    QStringList paths;
    for (int row = 0; row < list->count(); ++row) {
        if (list->isRowSelected(row))
            paths.append(list->rowAt(row).path);
    }
    return paths;
}

// Receives what the window hands to the desktop (QDesktopServices::openUrl).
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls.append(url); }
};

} // namespace

// The user in control of a build through the real window: how far it is, stopping it, closing
// during it, ffmpeg checked first, images still arriving, a failing image shown, the video
// opened, the output settings remembered.
class TestBuildControl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void progressTrace_data();
    void progressTrace();
    void stop_data();
    void stop();
    void closeQuestion_data();
    void closeQuestion();
    void buildEndsUnderCloseQuestion();
    void closeWhileChecking();
    void closeAfterLogOut_data();
    void closeAfterLogOut();
    void wrongFfmpegBeforeAnyFrame();
    void createWhileImagesArrive();
    void photosCheckedFirst_data();
    void photosCheckedFirst();
    void failingImageShown_data();
    void failingImageShown();
    void openVideoAndFolder_data();
    void openVideoAndFolder();
    void openFailureSaid_data();
    void openFailureSaid();
    void oddSizeSaid();
    void outputSettingsRemembered_data();
    void outputSettingsRemembered();

private:
    template <typename T> T *control(const char *name) const
    {
        return ::control<T>(window.get(), name);
    }
    BuildRunner *runner() const
    {
        return window->findChild<BuildRunner *>(QStringLiteral("buildRunner"));
    }
    QStringList images(int count, const QSize &size = QSize(64, 48));
    void addAndWait(const QStringList &paths);
    QString output() const { return work->filePath(QStringLiteral("video.mp4")); }
    QStringList tempEntries() const
    {
        return QDir(tempRoot).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    QTemporaryDir settingsDir;
    std::unique_ptr<QTemporaryDir> work;
    QString tempRoot;
    QString outerTemp;
    std::unique_ptr<MainWindow> window;
};

void TestBuildControl::initTestCase()
{
    QVERIFY(settingsDir.isValid());
    useTestSettings(settingsDir.path());
    outerTemp = temporaryFolder();
}

void TestBuildControl::init()
{
    work = std::make_unique<QTemporaryDir>();
    QVERIFY(work->isValid());
    tempRoot = work->filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(tempRoot));
    setTemporaryFolder(tempRoot);
    QSettings().clear();
    window = std::make_unique<MainWindow>(nullptr);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    control<QLineEdit>("outputEdit")->setText(output());
    control<QLineEdit>("ffmpegEdit")->setText(FakeFfmpeg::program());
    control<QSpinBox>("widthSpin")->setValue(64);
    control<QSpinBox>("heightSpin")->setValue(48);
}

void TestBuildControl::cleanup()
{
    window.reset();
    QTRY_COMPARE(tempEntries(), QStringList());
    setTemporaryFolder(outerTemp);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

QStringList TestBuildControl::images(int count, const QSize &size)
{
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString path = work->filePath(QStringLiteral("photo %1.png").arg(i));
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor::fromHsv((i * 37) % 360, 200, 200));
        if (!image.save(path))
            return {};
        paths.append(path);
    }
    return paths;
}

void TestBuildControl::addAndWait(const QStringList &paths)
{
    QVERIFY(QMetaObject::invokeMethod(window.get(), "addImages", Q_ARG(QStringList, paths)));
    auto *list = control<ImageListWidget>("imageList");
    QTRY_VERIFY(!list->isAdding());
}

// The stand-in encodes as x264 does, behind its input: it takes frames in while a number of
// photos wait unencoded, reports what it has written while frames still come, and encodes the
// photos it holds once they end without a word, as ffmpeg flushes its encoder. At 1 fps it holds
// most of the video, at 24 fps a few photos' worth.
void TestBuildControl::progressTrace_data()
{
    QTest::addColumn<int>("photos");
    QTest::addColumn<int>("fps");
    QTest::addColumn<QString>("lag"); // photos held : milliseconds to encode one
    QTest::addColumn<int>("readMs"); // to take in one frame
    QTest::newRow("1 fps, most of the video held back") << 30 << 1 << "24:300" << 150;
    QTest::newRow("24 fps, a few photos held back") << 30 << 24 << "3:450" << 50;
}

void TestBuildControl::progressTrace()
{
    QFETCH(int, photos);
    QFETCH(int, fps);
    QFETCH(QString, lag);
    QFETCH(int, readMs);
    addAndWait(images(photos));
    control<QSpinBox>("fpsSpin")->setValue(fps);
    const FakeFfmpeg lagging({ "LAG=" + lag, "READ_DELAY_MS=" + QString::number(readMs) });
    // The stand-in lags as one x264 does, and the shares of the time left were measured on one
    // encode: the build is not split into segments.
    setEnvironment("LUMARIN_SEGMENTS", QStringLiteral("1"));
    const auto oneEncode = qScopeGuard([] { unsetEnvironment("LUMARIN_SEGMENTS"); });
    auto *bar = control<QProgressBar>("progressBar");
    auto *status = control<QLabel>("statusLabel");
    const QString idleTitle = window->windowTitle();

    struct Sample
    {
        qint64 ms;
        int percent;
        int left;
    };
    QList<Sample> samples;
    QStringList statuses;
    QStringList titles;
    QElapsedTimer clock;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        samples.append({ clock.elapsed(), bar->value(), secondsLeft(status->text()) });
        if (statuses.isEmpty() || statuses.constLast() != status->text())
            statuses.append(status->text());
        if (titles.isEmpty() || titles.constLast() != window->windowTitle())
            titles.append(window->windowTitle());
    });
    SeenBox done;
    const ModalWatch answer = answerNextMessageBox(&done);
    clock.start();
    poll.start(20);
    control<QPushButton>("createButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!done.title.isEmpty(), 60000);
    const qint64 total = clock.elapsed();
    poll.stop();
    QVERIFY2(done.title == QLatin1String("Done"), qPrintable(done.text));
    QCOMPARE(bar->value(), 100);
    QCOMPARE(window->windowTitle(), idleTitle);

    // The bar never goes back, and never stands still for longer than 3 s (or 5 % of a build
    // longer than a minute).
    const qint64 stillBound = qMax<qint64>(3000, total / 20);
    qint64 stillFrom = 0;
    int last = 0;
    samples.append({ total, 100, -1 });
    for (const Sample &sample : std::as_const(samples)) {
        QVERIFY(sample.percent >= last);
        if (sample.percent == last && &sample != &samples.constLast())
            continue;
        QVERIFY2(sample.ms - stillFrom <= stillBound,
            qPrintable(QStringLiteral("still at %1 % from %2 ms to %3 ms of %4 ms")
                           .arg(last)
                           .arg(stillFrom)
                           .arg(sample.ms)
                           .arg(total)));
        last = sample.percent;
        stillFrom = sample.ms;
    }
    // At a quarter, half and three quarters of the build, the time left stated is within 35 %
    // (or 3 s) of the real one.
    for (const int share : { 25, 50, 75 }) {
        const qint64 at = total * share / 100;
        int left = -1;
        for (const Sample &sample : std::as_const(samples)) {
            if (sample.ms > at)
                break;
            left = sample.left;
        }
        const double real = (total - at) / 1000.0;
        QVERIFY2(left >= 0 && qAbs(left - real) <= qMax(3.0, 0.35 * real),
            qPrintable(QStringLiteral("at %1 %: %2 s left stated, %3 s real; %4")
                           .arg(share)
                           .arg(left)
                           .arg(real)
                           .arg(statuses.join(u'|'))));
    }
    // One wording, in photos, once the photos and ffmpeg are checked.
    const QRegularExpression wording(
        QStringLiteral("^Making the video: \\d+ of %1 photos(, about .+ left)?$").arg(photos));
    const QString checkingPhotos = QStringLiteral("Checking %1 photos...").arg(photos);
    for (const QString &text : std::as_const(statuses)) {
        if (text != checkingPhotos && text != QLatin1String("Checking ffmpeg...")
            && !text.startsWith(u"Video created: "))
            QVERIFY2(wording.match(text).hasMatch(), qPrintable(text));
    }
    // The share in the title while the build runs.
    const QRegularExpression title(QStringLiteral("^\\d+ % \u2014 Lumarin$"));
    QVERIFY2(titles.filter(title).size() >= 10, qPrintable(titles.join(u'|')));
}

void TestBuildControl::stop_data()
{
    QTest::addColumn<QString>("when");
    // Pressed at once after Create, while the photos are checked (or their result has not yet
    // reached the window): no build follows.
    QTest::newRow("while the photos are checked") << "photos";
    QTest::newRow("while the frames are prepared") << "frames";
    QTest::newRow("while ffmpeg is checked") << "check";
    QTest::newRow("while ffmpeg encodes") << "encoding";
}

void TestBuildControl::stop()
{
    QFETCH(QString, when);
    QFile previous(output());
    QVERIFY(previous.open(QIODevice::WriteOnly));
    previous.write(oldVideo);
    previous.close();
    std::unique_ptr<FakeFfmpeg> fake;
    if (when == QLatin1String("frames")) {
        // Large frames, so that preparing them takes a while.
        addAndWait(images(60));
        control<QSpinBox>("widthSpin")->setValue(7680);
        control<QSpinBox>("heightSpin")->setValue(4320);
    } else {
        addAndWait(images(3));
        fake = std::make_unique<FakeFfmpeg>(when == QLatin1String("check")
                ? QStringList { QStringLiteral("VERSION_DELAY_MS=60000") }
                : QStringList { QStringLiteral("DELAY_MS=60000"), QStringLiteral("OUTPUT=partial"),
                    QStringLiteral("IGNORE_TERM=1") });
    }
    auto *status = control<QLabel>("statusLabel");
    auto *stopButton = control<QPushButton>("stopButton");
    auto *createButton = control<QPushButton>("createButton");
    QVERIFY(!stopButton->isEnabled());

    QSignalSpy prepared(runner(), &BuildRunner::framesPrepared);
    QSignalSpy encoding(runner(), &BuildRunner::encodingStarted);
    SeenBox replace;
    const ModalWatch answer = answerNextMessageBox(&replace);
    createButton->click();
    QCOMPARE(replace.title, QStringLiteral("Replace File?"));
    QVERIFY(stopButton->isEnabled());
    QVERIFY(!createButton->isEnabled());
    if (when == QLatin1String("frames"))
        QTRY_VERIFY_WITH_TIMEOUT(!prepared.isEmpty(), 20000);
    else if (when == QLatin1String("encoding"))
        QTRY_COMPARE(encoding.size(), 1);
    else if (when == QLatin1String("check"))
        QTest::qWait(200); // the check waits for an answer that does not come
    else
        QCOMPARE(status->text(), QStringLiteral("Checking 3 photos..."));

    bool boxShown = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this,
        [&] { boxShown |= bool(QApplication::activeModalWidget()); });
    watch.start(5);
    stopButton->click();
    QTRY_VERIFY_WITH_TIMEOUT(!buildRuns(window.get()), 10000);
    QTest::qWait(50); // a box, were one to follow, would be open by now
    watch.stop();

    QVERIFY(!boxShown);
    QCOMPARE(status->text(), QStringLiteral("The build was stopped."));
    QVERIFY(createButton->isEnabled());
    QVERIFY(!stopButton->isEnabled());
    QCOMPARE(control<QProgressBar>("progressBar")->value(), 0);
    QVERIFY(previous.open(QIODevice::ReadOnly));
    QCOMPARE(previous.readAll(), oldVideo);
    previous.close();
    QCOMPARE(
        QDir(work->path()).entryList({ QStringLiteral(".*.part") }, QDir::Files | QDir::Hidden),
        QStringList());
    QTRY_COMPARE(tempEntries(), QStringList());

    // The window is idle again: the next build works.
    fake.reset();
    control<QSpinBox>("widthSpin")->setValue(64);
    control<QSpinBox>("heightSpin")->setValue(48);
    SeenBox again, done;
    const ModalWatch replaceAgain = answerNextMessageBox(&again);
    createButton->click();
    const ModalWatch doneBox = answerNextMessageBox(&done);
    QTRY_VERIFY_WITH_TIMEOUT(!done.title.isEmpty(), 30000);
    QCOMPARE(done.title, QStringLiteral("Done"));
}

void TestBuildControl::closeQuestion_data()
{
    QTest::addColumn<bool>("stopAndClose");
    QTest::newRow("keep working") << false;
    QTest::newRow("stop and close") << true;
}

void TestBuildControl::closeQuestion()
{
    QFETCH(bool, stopAndClose);
    addAndWait(images(2));
    const FakeFfmpeg slow({ QStringLiteral("DELAY_MS=60000") });
    QSignalSpy encoding(runner(), &BuildRunner::encodingStarted);
    control<QPushButton>("createButton")->click();
    auto *status = control<QLabel>("statusLabel");
    QTRY_COMPARE(encoding.size(), 1);

    SeenBox question;
    const ModalWatch answer = answerNextMessageBox(
        &question, stopAndClose ? QMessageBox::DestructiveRole : QMessageBox::RejectRole);
    window->close();
    QCOMPARE(question.title, QStringLiteral("Stop the Video?"));
    QCOMPARE(question.text, QStringLiteral("A video is being made. Stop it and close Lumarin?"));
    QCOMPARE(question.buttons.size(), 2);
    QVERIFY(question.buttons.contains(QStringLiteral("Stop and Close")));
    QVERIFY(question.buttons.contains(QStringLiteral("Keep Working")));
    QCOMPARE(
        question.escapeButton, QMessageBox::NoButton); // a button of its own, not a standard one

    if (stopAndClose) {
        QVERIFY(!window->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!buildRuns(window.get()), 10000);
        QVERIFY(!QFile::exists(output()));
        return;
    }
    // The build goes on in a window still open, with its list.
    QVERIFY(window->isVisible());
    QCOMPARE(control<ImageListWidget>("imageList")->count(), 2);
    QTest::qWait(300);
    QVERIFY(buildRuns(window.get()));
    QVERIFY(status->text().startsWith(QStringLiteral("Making the video: ")));
    control<QPushButton>("stopButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!buildRuns(window.get()), 10000);
}

// The build ends while the user thinks about closing: the question goes, the Done box follows
// alone, and the window stays.
void TestBuildControl::buildEndsUnderCloseQuestion()
{
    addAndWait(images(2));
    const FakeFfmpeg finishing({ QStringLiteral("DELAY_MS=1500") });
    QSignalSpy encoding(runner(), &BuildRunner::encodingStarted);
    control<QPushButton>("createButton")->click();
    QTRY_COMPARE(encoding.size(), 1);

    QPointer<QMessageBox> question;
    QString questionTitle;
    SeenBox outcome;
    bool questionShownWithOutcome = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!question && box) {
            question = box; // left unanswered
            questionTitle = box->windowTitle();
            return;
        }
        if (box && box != question && outcome.title.isEmpty()) {
            outcome.title = box->windowTitle();
            outcome.text = box->text();
            questionShownWithOutcome = question && question->isVisible();
            box->button(QMessageBox::Ok)->click();
            return;
        }
        // Without the question going, the test would wait on it for good.
        if (!outcome.title.isEmpty() && question && question->isVisible())
            question->reject();
    });
    watch.start(20);
    QVERIFY(!window->close());
    watch.stop();

    QCOMPARE(questionTitle, QStringLiteral("Stop the Video?"));
    QCOMPARE(outcome.title, QStringLiteral("Done"));
    QVERIFY(!questionShownWithOutcome);
    QVERIFY(window->isVisible());
    QVERIFY(QFile::exists(output()));
    QVERIFY(control<QPushButton>("createButton")->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!buildRuns(window.get()), 10000);
}

// Closed while the photos are still checked, the window asks nothing, since nothing has been
// made yet, and no build follows the check.
void TestBuildControl::closeWhileChecking()
{
    addAndWait(images(3));
    control<QPushButton>("createButton")->click();
    QCOMPARE(control<QLabel>("statusLabel")->text(), QStringLiteral("Checking 3 photos..."));
    QString boxShown;
    const ModalWatch anyBox = whenModalOpens([&boxShown](QWidget *modal) {
        boxShown = modal->windowTitle();
        modal->close();
    });
    QVERIFY(window->close());
    QTest::qWait(300); // a build, were one to follow the check, would have started by now
    QVERIFY2(boxShown.isEmpty(), qPrintable(boxShown));
    QVERIFY(!buildRuns(window.get()));
    QVERIFY(!QFile::exists(output()));
}

void TestBuildControl::closeAfterLogOut_data()
{
    QTest::addColumn<QString>("afterwards");
    QTest::addColumn<bool>("asks");
    // The session manager's close follows without a question.
    QTest::newRow("the log-out goes on") << "nothing" << false;
    // Cancelled: the user works on, and a later close asks as before.
    QTest::newRow("cancelled, then a click") << "click" << true;
    QTest::newRow("cancelled, then a key") << "key" << true;
}

void TestBuildControl::closeAfterLogOut()
{
    QFETCH(QString, afterwards);
    QFETCH(bool, asks);
    addAndWait(images(2));
    const FakeFfmpeg slow({ QStringLiteral("DELAY_MS=60000") });
    QSignalSpy encoding(runner(), &BuildRunner::encodingStarted);
    control<QPushButton>("createButton")->click();
    QTRY_COMPARE(encoding.size(), 1);

    // As the session manager announces a log-out. No QSessionManager can be made outside Qt; the
    // window never reads it, so the signal is sent with a stand-in.
    const int commitData
        = QGuiApplication::staticMetaObject.indexOfSignal("commitDataRequest(QSessionManager&)");
    QVERIFY(commitData >= 0);
    alignas(std::max_align_t) char manager[256] = {};
    void *arguments[] = { nullptr, manager };
    qApp->qt_metacall(QMetaObject::InvokeMetaMethod, commitData, arguments);

    auto *list = control<ImageListWidget>("imageList");
    if (afterwards == QLatin1String("click"))
        QTest::mouseClick(list->viewport(), Qt::LeftButton);
    else if (afterwards == QLatin1String("key"))
        QTest::keyClick(list, Qt::Key_Down);

    SeenBox question;
    const ModalWatch answer = answerNextMessageBox(&question, QMessageBox::DestructiveRole);
    QVERIFY(window->close());
    QCOMPARE(question.title, asks ? QStringLiteral("Stop the Video?") : QString());
    QVERIFY(!window->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!buildRuns(window.get()), 10000);
}

void TestBuildControl::wrongFfmpegBeforeAnyFrame()
{
    // Found before the first of many frames: no frame is prepared, at once.
    addAndWait(images(200, QSize(16, 12)));
    const FakeFfmpeg notFfmpeg({ QStringLiteral("VERSION=Python 3.11.2\n") });
    QStringList statuses;
    auto *status = control<QLabel>("statusLabel");
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] { statuses.append(status->text()); });
    poll.start(1);
    SeenBox failed;
    const ModalWatch answer = answerNextMessageBox(&failed);
    control<QPushButton>("createButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!failed.title.isEmpty(), 10000);
    poll.stop();
    QCOMPARE(failed.title, QStringLiteral("Failed"));
    QVERIFY2(failed.text.startsWith(QDir::toNativeSeparators(FakeFfmpeg::program())
                 + QStringLiteral(" is not an ffmpeg program. Choose the ffmpeg program with "
                                  "the Browse… button beside the ffmpeg field.")),
        qPrintable(failed.text));
    QCOMPARE(
        statuses.filter(QRegularExpression(QStringLiteral("^Making the video"))), QStringList());
}

void TestBuildControl::createWhileImagesArrive()
{
    REQUIRE_TOOL(ffmpeg, "ffmpeg");
    REQUIRE_TOOL(ffprobe, "ffprobe");
    control<QLineEdit>("ffmpegEdit")->setText(ffmpeg);
    control<QSpinBox>("fpsSpin")->setValue(2);
    // Create comes before the rows are in: their thumbnails are handed back through the event
    // loop, which has not run yet.
    const QStringList paths = images(60);
    QVERIFY(QMetaObject::invokeMethod(window.get(), "addImages", Q_ARG(QStringList, paths)));
    auto *list = control<ImageListWidget>("imageList");
    QVERIFY(list->isAdding());
    SeenBox done;
    const ModalWatch answer = answerNextMessageBox(&done);
    control<QPushButton>("createButton")->click();
    QVERIFY(control<QLabel>("statusLabel")->text().startsWith(QStringLiteral("Adding images... ")));
    QTRY_VERIFY_WITH_TIMEOUT(!done.title.isEmpty(), 60000);
    QCOMPARE(done.title, QStringLiteral("Done"));
    QCOMPARE(list->count(), 60);
    QCOMPARE(
        probeStream(ffprobe, output(), QStringLiteral("nb_read_frames")), QStringLiteral("120"));
}

void TestBuildControl::photosCheckedFirst_data()
{
    QTest::addColumn<QList<int>>("gone");
    QTest::addColumn<QList<int>>("damaged");
    QTest::addColumn<QString>("answer"); // the button pressed in the box
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("done"); // the Done box's text; empty when nothing is built
    QTest::newRow("build without them")
        << QList<int> { 1 } << QList<int> { 3 } << "Build Without Them"
        << "Some Photos Cannot Be Used"
        << "2 of 4 photos cannot be used:\nphoto 1.png (no longer there)\nphoto 3.png (damaged)"
        << "Video created: OUTPUT\n2 photos were left out.";
    QTest::newRow("cancel") << QList<int> { 1 } << QList<int> { 3 } << "Cancel"
                            << "Some Photos Cannot Be Used"
                            << "2 of 4 photos cannot be used:\nphoto 1.png (no longer "
                               "there)\nphoto 3.png (damaged)"
                            << "";
    QTest::newRow("one left out") << QList<int>() << QList<int> { 0 } << "Build Without Them"
                                  << "Some Photos Cannot Be Used"
                                  << "1 of 4 photos cannot be used:\nphoto 0.png (damaged)"
                                  << "Video created: OUTPUT\n1 photo was left out.";
    QTest::newRow("none left") << QList<int> { 0, 2 } << QList<int> { 1, 3 } << "OK"
                               << "No Photos to Build"
                               << "None of the 4 photos can be used:\nphoto 0.png (no longer "
                                  "there)\nphoto 1.png (damaged)\nphoto 2.png (no longer "
                                  "there)\nphoto 3.png (damaged)\nNothing was built."
                               << "";
}

// Every photo is checked before the first frame, through the real ffmpeg: those that would fail
// are selected and named in one box, and the user builds the video without them (their seconds
// left out) or nothing at all.
void TestBuildControl::photosCheckedFirst()
{
    QFETCH(QList<int>, gone);
    QFETCH(QList<int>, damaged);
    QFETCH(QString, answer);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, done);
    REQUIRE_TOOL(ffmpeg, "ffmpeg");
    REQUIRE_TOOL(ffprobe, "ffprobe");
    control<QLineEdit>("ffmpegEdit")->setText(ffmpeg);
    const int fps = 3;
    control<QSpinBox>("fpsSpin")->setValue(fps);
    const QStringList paths = images(4);
    addAndWait(paths);
    QStringList failing;
    for (int i = 0; i < paths.size(); ++i) {
        if (gone.contains(i)) {
            QVERIFY(QFile::remove(paths.at(i)));
            failing.append(paths.at(i));
        } else if (damaged.contains(i)) {
            QFile file(paths.at(i));
            QVERIFY(file.open(QIODevice::ReadWrite) && file.resize(file.size() / 2));
            failing.append(paths.at(i));
        }
    }
    auto *list = control<ImageListWidget>("imageList");
    auto *status = control<QLabel>("statusLabel");
    list->setCurrentRow(2);
    const QString statusBefore = status->text();

    SeenBox asked, finished;
    ModalWatch outcome;
    QStringList selectedWhenAsked;
    const ModalWatch answering = pressInNextBox(&asked, answer, [&](QMessageBox *) {
        selectedWhenAsked = selectedPaths(list);
        if (!done.isEmpty())
            outcome = answerNextMessageBox(&finished);
    });
    control<QPushButton>("createButton")->click();
    // Checked off the GUI thread: the click returns at once, and the status line says so.
    QCOMPARE(status->text(), QStringLiteral("Checking 4 photos..."));
    QTRY_VERIFY_WITH_TIMEOUT(!asked.title.isEmpty(), 10000);

    QCOMPARE(asked.title, title);
    QCOMPARE(asked.text, text);
    QCOMPARE(asked.icon, QMessageBox::Warning);
    QCOMPARE(asked.parent, window.get());
    QCOMPARE(selectedWhenAsked, failing);
    if (answer == QLatin1String("OK")) {
        QCOMPARE(asked.buttons, QStringList { answer });
    } else {
        QCOMPARE(asked.buttonCount, 2);
        QVERIFY(asked.buttons.contains(QStringLiteral("Build Without Them")));
        QCOMPARE(asked.defaultButton, QMessageBox::Cancel);
        QCOMPARE(asked.escapeButton, QMessageBox::Cancel);
    }

    if (done.isEmpty()) {
        // Nothing built, nothing changed: no video, the list as it was, the window idle.
        QTest::qWait(100); // a build, were one to start, would have by now
        QVERIFY(!buildRuns(window.get()));
        QVERIFY(!QFile::exists(output()));
        QCOMPARE(list->imagePaths(), paths);
        QCOMPARE(selectedPaths(list), failing);
        QVERIFY(control<QPushButton>("createButton")->isEnabled());
        QVERIFY(!control<QPushButton>("stopButton")->isEnabled());
        if (answer == QLatin1String("Cancel"))
            QCOMPARE(status->text(), statusBefore);
        else
            QCOMPARE(status->text(),
                QStringLiteral("Nothing was built: none of the photos can be used."));
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!finished.title.isEmpty(), 60000);
    QTRY_VERIFY(!buildRuns(window.get()));
    QCOMPARE(finished.title, QStringLiteral("Done"));
    QCOMPARE(
        finished.text, done.replace(QStringLiteral("OUTPUT"), QDir::toNativeSeparators(output())));
    QCOMPARE(status->text(), finished.text);
    // The seconds of the photos left, and none of the others'.
    const int left = int(paths.size() - failing.size());
    QCOMPARE(probeStream(ffprobe, output(), QStringLiteral("nb_read_frames")),
        QString::number(left * fps));
    QCOMPARE(list->imagePaths(), paths);
}

void TestBuildControl::failingImageShown_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("gone") << "gone"
                          << "The file is no longer there: it was moved, renamed or deleted.";
    QTest::newRow("damaged") << "damaged"
                             << "The file is not an image, or it is damaged.";
#ifdef Q_OS_LINUX
    // Root reads any file, whatever its permissions.
    if (geteuid() != 0)
        QTest::newRow("unreadable") << "unreadable"
                                    << "The file cannot be read.";
#endif
}

// A photo that changes after the check before the build still fails the build when its turn
// comes: here the first photo is gone, and the second changes while the user is asked about the
// first.
void TestBuildControl::failingImageShown()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    const QStringList paths = images(3);
    addAndWait(paths);
    QVERIFY(QFile::remove(paths.at(0)));
    const QString broken = paths.at(1);
    auto *list = control<ImageListWidget>("imageList");
    list->setCurrentRow(2);

    SeenBox asked, failed;
    ModalWatch outcome;
    bool changed = false;
    const ModalWatch answer
        = pressInNextBox(&asked, QStringLiteral("Build Without Them"), [&](QMessageBox *) {
              if (fault == QLatin1String("gone")) {
                  changed = QFile::remove(broken);
              } else if (fault == QLatin1String("damaged")) {
                  QFile file(broken);
                  changed = file.open(QIODevice::WriteOnly | QIODevice::Truncate)
                      && file.write("not a picture") > 0;
              } else {
                  changed = QFile::setPermissions(broken, QFileDevice::WriteOwner);
              }
              outcome = answerNextMessageBox(&failed);
          });
    control<QPushButton>("createButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!failed.title.isEmpty(), 10000);
    QVERIFY(changed);
    QCOMPARE(
        asked.text, QStringLiteral("1 of 3 photos cannot be used:\nphoto 0.png (no longer there)"));
    QCOMPARE(
        failed.text, "Failed to load image: " + QDir::toNativeSeparators(broken) + u'\n' + reason);
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(list->selectedRows().size(), 1);
    QCOMPARE(list->rowAt(list->selectedRows().constFirst()).path, broken);
}

void TestBuildControl::openVideoAndFolder_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("folder");
    QTest::newRow("Open Video") << "Open Video" << false;
#ifndef Q_OS_WIN
    // On Windows Explorer opens the folder with the video selected.
    QTest::newRow("Show in Folder") << "Show in Folder" << true;
#endif
}

void TestBuildControl::openVideoAndFolder()
{
    QFETCH(QString, button);
    QFETCH(bool, folder);
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    addAndWait(images(1));
    bool pressed = false;
    const ModalWatch answer = whenModalOpens([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return;
        for (QAbstractButton *candidate : box->buttons()) {
            if (candidate->text() == button) {
                candidate->click();
                pressed = true;
                return;
            }
        }
        box->reject();
    });
    control<QPushButton>("createButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(pressed, 10000);
    QTRY_COMPARE(catcher.urls.size(), 1);
    QCOMPARE(catcher.urls.constFirst(),
        QUrl::fromLocalFile(folder ? QFileInfo(output()).absolutePath() : output()));
}

void TestBuildControl::openFailureSaid_data()
{
    openVideoAndFolder_data();
}

// Where the desktop opens nothing, a box says so and names what was to be opened.
void TestBuildControl::openFailureSaid()
{
    QFETCH(QString, button);
    QFETCH(bool, folder);
    // A handler whose slot does not exist: QDesktopServices::openUrl then returns false, as it
    // does where no program is set for the file.
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "noSuchSlot");
    addAndWait(images(1));
    SeenBox failure;
    ModalWatch afterwards;
    const ModalWatch answer = whenModalOpens([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        afterwards = answerNextMessageBox(&failure);
        for (QAbstractButton *candidate : box->buttons()) {
            if (candidate->text() == button) {
                candidate->click();
                return;
            }
        }
        box->reject();
    });
    control<QPushButton>("createButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!failure.title.isEmpty(), 10000);
    QCOMPARE(failure.icon, QMessageBox::Warning);
    const QString named
        = QDir::toNativeSeparators(folder ? QFileInfo(output()).absolutePath() : output());
    QVERIFY2(failure.text.contains(named), qPrintable(failure.text));
    QVERIFY(catcher.urls.isEmpty());
}

void TestBuildControl::oddSizeSaid()
{
    addAndWait(images(1));
    control<QSpinBox>("widthSpin")->setValue(321);
    control<QSpinBox>("heightSpin")->setValue(240);
    SeenBox done;
    const ModalWatch answer = answerNextMessageBox(&done);
    control<QPushButton>("createButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!done.title.isEmpty(), 10000);
    QCOMPARE(done.text,
        "Video created: " + QDir::toNativeSeparators(output())
            + QStringLiteral("\nThe video is 322 × 240: MP4 video needs an even width and "
                             "height, so a black edge was added."));
}

void TestBuildControl::outputSettingsRemembered_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("fps");
    QTest::addColumn<QList<int>>("restored");
    QTest::newRow("chosen before") << "1280"
                                   << "720"
                                   << "24" << QList<int> { 1280, 720, 24 };
    QTest::newRow("damaged") << "abc"
                             << "7.5"
                             << "" << QList<int> { 1920, 1080, 1 };
    QTest::newRow("out of range") << "0"
                                  << "99999"
                                  << "241" << QList<int> { 1920, 1080, 1 };
    QTest::newRow("at the limits") << "7680"
                                   << "1"
                                   << "240" << QList<int> { 7680, 1, 240 };
}

void TestBuildControl::outputSettingsRemembered()
{
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QString, fps);
    QFETCH(QList<int>, restored);
    window.reset();
    {
        QSettings settings;
        settings.setValue(QStringLiteral("outputWidth"), width);
        settings.setValue(QStringLiteral("outputHeight"), height);
        settings.setValue(QStringLiteral("outputFps"), fps);
    }
    window = std::make_unique<MainWindow>(nullptr);
    QCOMPARE(control<QSpinBox>("widthSpin")->value(), restored.at(0));
    QCOMPARE(control<QSpinBox>("heightSpin")->value(), restored.at(1));
    QCOMPARE(control<QSpinBox>("fpsSpin")->value(), restored.at(2));

    // A change is remembered for the next start.
    control<QSpinBox>("fpsSpin")->setValue(30);
    window = std::make_unique<MainWindow>(nullptr);
    QCOMPARE(control<QSpinBox>("fpsSpin")->value(), 30);
}

QTEST_MAIN(TestBuildControl)
#include "tst_buildcontrol.moc"
