// What a build leaves when it is killed, and what the next run removes: the build's folder in the
// temporary folder and the partial video beside the output, while the folders of builds that
// still run, in this program or in another, stay. The test program starts itself in a second
// role, a build in a process of its own that the test kills.
#include "buildfolder.h"
#include "imageloader.h"
#include "testsupport.h"
#include "videobuilder.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

namespace {

const char buildRole[] = "--build";
const QByteArray oldVideo = "the video the user already had\n";

// The second role: arguments are the output, a file whose appearance stops the build, then the
// images. Exits with 0 once the build has finished.
int runBuild(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Lumarin"));
    loadImagePlugins();
    const QStringList arguments = QCoreApplication::arguments().mid(2);
    auto *builder = new VideoBuilder;
    builder->setImagePaths(arguments.mid(2));
    builder->setOutputSize(16, 16);
    builder->setOutputPath(arguments.at(0));
    builder->setFfmpegPath(FakeFfmpeg::program());
    QThread thread;
    builder->moveToThread(&thread);
    QObject::connect(&thread, &QThread::started, builder, &VideoBuilder::run);
    QObject::connect(
        builder, &VideoBuilder::finished, &thread, &QThread::quit, Qt::DirectConnection);
    QObject::connect(&thread, &QThread::finished, &app, &QCoreApplication::quit);
    const QString stopTrigger = arguments.at(1);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        if (QFileInfo::exists(stopTrigger))
            thread.requestInterruption();
    });
    poll.start(20);
    thread.start();
    app.exec();
    thread.wait();
    delete builder;
    return 0;
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestLeftovers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void folders_data();
    void folders();
    void killedBuildCleanedByNextOne();

private:
    // A build in a process of its own, encoding with an ffmpeg that never ends by itself.
    struct Child
    {
        QProcess process;
        QString videos;
        QString pidFile;
        QString stopTrigger;
        qint64 ffmpeg = 0;
    };
    void startChild(Child &child, const QString &name);
    QString lockContentFor(qint64 pid);

    std::unique_ptr<QTemporaryDir> work;
    QString temporary;
    QString outerTemp;
    QString image;
};

void TestLeftovers::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Lumarin"));
    loadImagePlugins();
    outerTemp = temporaryFolder();
}

void TestLeftovers::init()
{
    setTemporaryFolder(outerTemp);
    work = std::make_unique<QTemporaryDir>();
    QVERIFY(work->isValid());
    temporary = work->filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(temporary));
    image = work->filePath(QStringLiteral("photo.png"));
    QImage photo(16, 16, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    QVERIFY(photo.save(image));
}

void TestLeftovers::cleanup()
{
    setTemporaryFolder(outerTemp);
}

// What QLockFile writes for a lock of this program's, with another process id.
QString TestLeftovers::lockContentFor(qint64 pid)
{
    QLockFile lock(work->filePath(QStringLiteral("model.lock")));
    if (!lock.tryLock(0))
        return {};
    QString content = QString::fromUtf8(readFile(work->filePath(QStringLiteral("model.lock"))));
    lock.unlock();
    const qsizetype lineEnd = content.indexOf(u'\n');
    return QString::number(pid) + content.mid(lineEnd);
}

void TestLeftovers::folders_data()
{
    QTest::addColumn<QString>("lock");
    QTest::addColumn<bool>("removed");
    QTest::newRow("held by a running build") << "held" << false;
    // QLockFile takes a lock older than 30 s for a stale one by default.
    QTest::newRow("held by a build running for an hour") << "held, old" << false;
    QTest::newRow("its process has ended") << "ended" << true;
    // The process id now belongs to a process of the same name (this one) that holds no lock.
    QTest::newRow("its process id was reused") << "reused" << true;
    QTest::newRow("no lock: being made, or not a build's") << "none" << false;
}

void TestLeftovers::folders()
{
    QFETCH(QString, lock);
    QFETCH(bool, removed);
    const QString folder = temporary + QStringLiteral("/Lumarin-abc123");
    const QString lockPath = folder + QStringLiteral("/lock");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeFile(folder + QStringLiteral("/frame_00000.png"), "frame"));
    // The partial video it recorded, and the user's video beside it.
    const QString videos = work->filePath(QStringLiteral("videos"));
    const QString part = videos + QStringLiteral("/.clip.mp4.0123abcd.part");
    QVERIFY(writeFile(part, "part of a video"));
    QVERIFY(writeFile(videos + QStringLiteral("/clip.mp4"), oldVideo));
    QVERIFY(writeFile(folder + QStringLiteral("/output"), part.toUtf8()));

    QLockFile held(lockPath);
    if (lock.startsWith(QLatin1String("held"))) {
        QVERIFY(held.tryLock(0));
        if (lock.endsWith(QLatin1String("old"))) {
#ifdef Q_OS_UNIX
            QFile file(lockPath);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.setFileTime(
                QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
#else
            QSKIP("A held lock file's time cannot be changed on Windows");
#endif
        }
    } else if (lock == QLatin1String("ended")) {
        QProcess ended;
        ended.start(FakeFfmpeg::program(), QStringList());
        QVERIFY(ended.waitForStarted(10000));
        const qint64 pid = ended.processId();
        QVERIFY(ended.waitForFinished(10000));
        QVERIFY(writeFile(lockPath, lockContentFor(pid).toUtf8()));
    } else if (lock == QLatin1String("reused")) {
        QVERIFY(writeFile(lockPath, lockContentFor(QCoreApplication::applicationPid()).toUtf8()));
    }

    QCOMPARE(BuildFolder::removeLeftovers(temporary), removed ? 1 : 0);
    QCOMPARE(QFileInfo::exists(folder), !removed);
    QCOMPARE(QFileInfo::exists(part), !removed);
    QCOMPARE(readFile(videos + QStringLiteral("/clip.mp4")), oldVideo);
}

void TestLeftovers::startChild(Child &child, const QString &name)
{
    child.videos = work->filePath(name);
    child.pidFile = work->filePath(name + QStringLiteral(".pid"));
    child.stopTrigger = work->filePath(name + QStringLiteral(".stop"));
    QVERIFY(writeFile(child.videos + QStringLiteral("/out.mp4"), oldVideo));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
#ifdef Q_OS_WIN
    environment.insert(QStringLiteral("TMP"), QDir::toNativeSeparators(temporary));
    environment.insert(QStringLiteral("TEMP"), QDir::toNativeSeparators(temporary));
#else
    environment.insert(QStringLiteral("TMPDIR"), temporary);
#endif
    environment.insert(QStringLiteral("LUMARIN_FAKE_DELAY_MS"), QStringLiteral("600000"));
    environment.insert(QStringLiteral("LUMARIN_FAKE_OUTPUT"), QStringLiteral("partial"));
    environment.insert(QStringLiteral("LUMARIN_FAKE_PIDFILE"), child.pidFile);
    child.process.setProcessEnvironment(environment);
    child.process.setProcessChannelMode(QProcess::ForwardedChannels);
    child.process.start(QCoreApplication::applicationFilePath(),
        { QString::fromLatin1(buildRole), child.videos + QStringLiteral("/out.mp4"),
            child.stopTrigger, image, image });
    QVERIFY(child.process.waitForStarted(10000));
    // ffmpeg is writing its part beside the output.
    QTRY_VERIFY_WITH_TIMEOUT(entries(child.videos).size() == 2, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(pidFromFile(child.pidFile) > 0, 20000);
    child.ffmpeg = pidFromFile(child.pidFile);
    QVERIFY(processAlive(child.ffmpeg));
}

void TestLeftovers::killedBuildCleanedByNextOne()
{
    Child killed;
    startChild(killed, QStringLiteral("killed"));
    if (QTest::currentTestFailed())
        return;
    Child running;
    startChild(running, QStringLiteral("running"));
    if (QTest::currentTestFailed())
        return;
    const QStringList builds = { QStringLiteral("Lumarin-*") };
    QCOMPARE(QDir(temporary).entryList(builds, QDir::Dirs).size(), 2);

    // Killed outright (SIGKILL, TerminateProcess), the build cleans nothing up; its ffmpeg ends
    // with it, on Windows through its job object.
    QVERIFY(killProcess(killed.process.processId()));
    QVERIFY(killed.process.waitForFinished(10000));
    QTRY_VERIFY_WITH_TIMEOUT(!processAlive(killed.ffmpeg), 5000);
    QCOMPARE(QDir(temporary).entryList(builds, QDir::Dirs).size(), 2);
    QCOMPARE(entries(killed.videos).size(), 2);

    // The next start of the program (here this process, as main() does) removes what the
    // killed one left, and nothing of the one that runs.
    QCOMPARE(BuildFolder::removeLeftovers(temporary), 1);
    QCOMPARE(entries(killed.videos), QStringList { "out.mp4" });
    QCOMPARE(readFile(killed.videos + QStringLiteral("/out.mp4")), oldVideo);
    QCOMPARE(QDir(temporary).entryList(builds, QDir::Dirs).size(), 1);
    QCOMPARE(entries(running.videos).size(), 2);
    QVERIFY(processAlive(running.ffmpeg));

    // The one that runs is still stopped as usual, and cleans up after itself.
    QVERIFY(writeFile(running.stopTrigger, "stop"));
    QVERIFY(running.process.waitForFinished(10000));
    QCOMPARE(running.process.exitCode(), 0);
    QVERIFY(!processAlive(running.ffmpeg));
    QCOMPARE(entries(temporary), QStringList());
    QCOMPARE(entries(running.videos), QStringList { "out.mp4" });
    QCOMPARE(readFile(running.videos + QStringLiteral("/out.mp4")), oldVideo);
}

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], buildRole) == 0)
        return runBuild(argc, argv);
    QCoreApplication app(argc, argv);
    TestLeftovers test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_leftovers.moc"
