// The program in its own process, stopped during a build by closing its window or by a signal:
// it exits with 0 within two seconds, ffmpeg ends with it, and nothing is left behind. The test
// program starts itself in a second role, which is the application as main() sets it up, with
// a build running.
#include "buildsettings.h"
#include "imagelistwidget.h"
#include "imageloader.h"
#include "mainwindow.h"
#include "privatefolder.h"
#include "terminationsignals.h"
#include "testsupport.h"
#include "windowsupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

namespace {

const char windowRole[] = "--build-window";
const QByteArray oldVideo = "the video the user already had\n";

// The second role: arguments are the settings folder, the output, the ffmpeg program, a file
// whose appearance closes the window, then the images.
int runBuildWindow(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(2);
    useTestSettings(arguments.at(0));
    allowLargeImages();
    loadImagePlugins();
    quitOnTerminationSignals();

    MainWindow window;
    window.show();
    const QStringList images = arguments.mid(4);
    QMetaObject::invokeMethod(&window, "addImages", Q_ARG(QStringList, images));
    // The rows come in from worker threads.
    auto *list = control<ImageListWidget>(&window, "imageList");
    if (!QTest::qWaitFor([&] { return list->count() == images.size(); }, 60000)) {
        qWarning("Only %d of %d rows arrived", int(list->count()), int(images.size()));
        return 2;
    }
    control<QLineEdit>(&window, "outputEdit")->setText(arguments.at(1));
    control<QLineEdit>(&window, "ffmpegEdit")->setText(arguments.at(2));
    SeenBox replace;
    const ModalWatch answer = answerNextMessageBox(&replace, QMessageBox::AcceptRole);
    control<QPushButton>(&window, "createButton")->click();

    const QString closeTrigger = arguments.at(3);
    QTimer poll;
    ModalWatch stopAndClose;
    QObject::connect(&poll, &QTimer::timeout, &window, [&] {
        if (!QFileInfo::exists(closeTrigger))
            return;
        poll.stop();
        // Closing during a build asks first; the user stops it.
        SeenBox question;
        stopAndClose = answerNextMessageBox(&question, QMessageBox::DestructiveRole);
        window.close();
    });
    poll.start(20);
    return app.exec();
}

bool sendSignal(qint64 pid, const QString &how)
{
#ifdef Q_OS_UNIX
    const int number = how == QLatin1String("SIGTERM") ? SIGTERM
        : how == QLatin1String("SIGINT")               ? SIGINT
        : how == QLatin1String("SIGHUP")               ? SIGHUP
                                                       : SIGKILL;
    return ::kill(pid_t(pid), number) == 0;
#else
    Q_UNUSED(pid);
    Q_UNUSED(how);
    return false;
#endif
}

} // namespace

class TestShutdown : public QObject
{
    Q_OBJECT

private slots:
    void stopEndsProgram_data();
    void stopEndsProgram();
#ifdef Q_OS_LINUX
    void killedProgramTakesFfmpeg();
#endif

private:
    struct Run
    {
        QTemporaryDir work;
        QProcess program;
        QString videos;
        QString temporary;
        QString pidFile;
    };
    void startBuild(Run &run, bool manyImages, const QStringList &behaviour = {});
};

// Starts the program's second role building to videos/out.mp4, over an earlier video there.
void TestShutdown::startBuild(Run &run, bool manyImages, const QStringList &behaviour)
{
    QVERIFY(run.work.isValid());
    run.videos = run.work.filePath(QStringLiteral("videos"));
    run.temporary = run.work.filePath(QStringLiteral("tmp"));
    run.pidFile = run.work.filePath(QStringLiteral("ffmpeg.pid"));
    QVERIFY(QDir().mkpath(run.videos) && QDir().mkpath(run.temporary));
    const QString output = run.videos + QStringLiteral("/out.mp4");
    QVERIFY(writeFile(output, oldVideo));

    // A small photo is quickly added; made into full-HD frames, a few hundred of them take
    // seconds. A gradient keeps the frames small on disk.
    QImage photo(320, 240, QImage::Format_RGB32);
    QPainter painter(&photo);
    QLinearGradient gradient(0, 0, 320, 240);
    gradient.setColorAt(0, Qt::darkBlue);
    gradient.setColorAt(1, Qt::yellow);
    painter.fillRect(photo.rect(), gradient);
    painter.end();
    const QString photoPath = run.work.filePath(QStringLiteral("photo.png"));
    QVERIFY(photo.save(photoPath));
    QStringList arguments
        = { QString::fromLatin1(windowRole), run.work.filePath(QStringLiteral("settings")), output,
              FakeFfmpeg::program(), run.work.filePath(QStringLiteral("close-now")) };
    for (int i = 0; i < (manyImages ? 400 : 2); ++i)
        arguments.append(photoPath);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
#ifdef Q_OS_WIN
    environment.insert(QStringLiteral("TMP"), QDir::toNativeSeparators(run.temporary));
    environment.insert(QStringLiteral("TEMP"), QDir::toNativeSeparators(run.temporary));
#else
    environment.insert(QStringLiteral("TMPDIR"), run.temporary);
    // Qt would otherwise make its runtime folder in the temporary folder.
    const QString runtime = run.work.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
#endif
    // An ffmpeg that never ends by itself and shrugs off the request to terminate.
    environment.insert(QStringLiteral("LUMARIN_FAKE_DELAY_MS"), QStringLiteral("600000"));
    environment.insert(QStringLiteral("LUMARIN_FAKE_OUTPUT"), QStringLiteral("partial"));
    environment.insert(QStringLiteral("LUMARIN_FAKE_IGNORE_TERM"), QStringLiteral("1"));
    environment.insert(QStringLiteral("LUMARIN_FAKE_PIDFILE"), run.pidFile);
    for (const QString &entry : behaviour) {
        const qsizetype equals = entry.indexOf(u'=');
        environment.insert(
            QStringLiteral("LUMARIN_FAKE_") + entry.left(equals), entry.mid(equals + 1));
    }
    run.program.setProcessEnvironment(environment);
    run.program.setProcessChannelMode(QProcess::ForwardedChannels);
    run.program.start(QCoreApplication::applicationFilePath(), arguments);
    QVERIFY(run.program.waitForStarted(10000));
}

void TestShutdown::stopEndsProgram_data()
{
    // Where the build is when it is stopped: preparing its frames, with ffmpeg running, or in
    // one of the waits that end by a limit of their own (a pipe ffmpeg leaves unread, the check
    // of the ffmpeg program), which end at once on a stop too.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("state");
    QStringList ways = { QStringLiteral("close") };
#ifdef Q_OS_UNIX
    ways += { QStringLiteral("SIGTERM"), QStringLiteral("SIGINT"), QStringLiteral("SIGHUP") };
#endif
    for (const QString &how : qAsConst(ways)) {
        QTest::addRow("%s while the frames are prepared", qPrintable(how)) << how << "frames";
        QTest::addRow("%s while ffmpeg runs", qPrintable(how)) << how << "encoding";
        if (how == QLatin1String("SIGINT") || how == QLatin1String("SIGHUP"))
            continue;
        QTest::addRow("%s while ffmpeg leaves a pipe unread", qPrintable(how)) << how << "unread";
        QTest::addRow("%s while the ffmpeg check waits", qPrintable(how)) << how << "check";
    }
}

void TestShutdown::stopEndsProgram()
{
    QFETCH(QString, how);
    QFETCH(QString, state);
    const bool pipes = BuildSettings().transport == FrameTransport::Pipes;
    if (state == QLatin1String("unread") && !pipes)
        QSKIP("No named pipes here");
    Run run;
    const QString checkPid = run.work.filePath(QStringLiteral("check.pid"));
    const QString mark = run.work.filePath(QStringLiteral("mark"));
    const QStringList behaviour = state == QLatin1String("unread")
        ? QStringList { "READ=1", "READ_HOLD=1", "MARK=" + mark }
        : state == QLatin1String("check")
        ? QStringList { "VERSION_DELAY_MS=600000", "VERSION_PIDFILE=" + checkPid }
        : QStringList();
    startBuild(run, state == QLatin1String("frames"), behaviour);
    if (QTest::currentTestFailed())
        return;
    if (state == QLatin1String("encoding")) {
        // ffmpeg is writing its part beside the output.
        QTRY_VERIFY_WITH_TIMEOUT(
            QDir(run.videos).entryList(QDir::Files | QDir::Hidden).size() == 2, 20000);
    } else if (state == QLatin1String("frames")) {
        // The build's own folder holds its first frames.
        const QStringList builds = { QStringLiteral("Lumarin-*") };
        const QString own = PrivateFolder::usualPath(run.temporary);
        QTRY_VERIFY_WITH_TIMEOUT(!QDir(own).entryList(builds, QDir::Dirs).isEmpty(), 20000);
        const QString frames = own + u'/' + QDir(own).entryList(builds, QDir::Dirs).constFirst();
        QTRY_VERIFY_WITH_TIMEOUT(QDir(frames).entryList(QDir::Files).size() >= 2, 20000);
    } else if (state == QLatin1String("unread")) {
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(mark), 20000);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(pidFromFile(checkPid) > 0, 20000);
    }
    // The ffmpeg that runs, if any: through pipes it starts with the first frame; while it is
    // checked, only its check runs.
    const QString ffmpegPid = state == QLatin1String("check") ? checkPid : run.pidFile;
    const bool ffmpegRuns = state != QLatin1String("frames") || pipes;
    if (ffmpegRuns) {
        QTRY_VERIFY_WITH_TIMEOUT(pidFromFile(ffmpegPid) > 0, 20000);
        QVERIFY(processAlive(pidFromFile(ffmpegPid)));
    } else {
        QCOMPARE(pidFromFile(run.pidFile), 0);
    }
    const qint64 ffmpeg = pidFromFile(ffmpegPid);

    QElapsedTimer timer;
    timer.start();
    if (how == QLatin1String("close")) {
        QFile trigger(run.work.filePath(QStringLiteral("close-now")));
        QVERIFY(trigger.open(QIODevice::WriteOnly));
    } else {
        QVERIFY(sendSignal(run.program.processId(), how));
    }
    QVERIFY(run.program.waitForFinished(10000));
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(run.program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.program.exitCode(), 0);

    if (ffmpegRuns)
        QVERIFY(!processAlive(ffmpeg));
    if (!ffmpegRuns || state == QLatin1String("check"))
        QCOMPARE(pidFromFile(run.pidFile), 0); // ffmpeg never started
    QCOMPARE(entries(run.temporary), QStringList());
    QCOMPARE(entries(run.videos), QStringList { "out.mp4" });
    QCOMPARE(readFile(run.videos + QStringLiteral("/out.mp4")), oldVideo);
}

#ifdef Q_OS_LINUX
void TestShutdown::killedProgramTakesFfmpeg()
{
    // Killed outright, the program cannot stop ffmpeg itself; the system ends it instead of
    // leaving it to finish a video nobody waits for.
    Run run;
    startBuild(run, false);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(pidFromFile(run.pidFile) > 0, 20000);
    const qint64 ffmpeg = pidFromFile(run.pidFile);
    QVERIFY(processAlive(ffmpeg));
    QVERIFY(sendSignal(run.program.processId(), QStringLiteral("SIGKILL")));
    QVERIFY(run.program.waitForFinished(10000));
    QTRY_VERIFY_WITH_TIMEOUT(!processAlive(ffmpeg), 2000);
}
#endif

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], windowRole) == 0)
        return runBuildWindow(argc, argv);
    QCoreApplication app(argc, argv);
    TestShutdown test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shutdown.moc"
