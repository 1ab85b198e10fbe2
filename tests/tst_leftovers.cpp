// What a build leaves when it is killed, and what the next run removes: the build's folder in the
// temporary folder and the partial video beside the output, while the folders of builds that
// still run, in this program or in another, stay. The test program starts itself in a second
// role, a build in a process of its own that the test kills.
#include "buildfolder.h"
#include "buildrunner.h"
#include "imageloader.h"
#include "privatefolder.h"
#include "testsupport.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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
    BuildSettings settings;
    settings.images = arguments.mid(2);
    settings.size = QSize(16, 16);
    settings.output = arguments.at(0);
    settings.ffmpeg = FakeFfmpeg::program();
    BuildRunner runner;
    QObject::connect(&runner, &BuildRunner::finished, &app, &QCoreApplication::quit);
    const QString stopTrigger = arguments.at(1);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        if (QFileInfo::exists(stopTrigger))
            runner.stop();
    });
    poll.start(20);
    runner.start(settings);
    app.exec();
    return 0;
}

#ifdef Q_OS_UNIX
// Every entry under `root` as it is, links not followed: its kind, mode and content (a link's
// target), so that any change a cleanup made shows.
QMap<QString, QByteArray> snapshot(const QString &root)
{
    QMap<QString, QByteArray> state;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat status;
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
            continue;
        QByteArray entry = QByteArray::number(uint(status.st_mode), 8) + ' ';
        if (S_ISLNK(status.st_mode))
            entry += QFile::encodeName(QFile::symLinkTarget(path));
        else if (S_ISREG(status.st_mode))
            entry += QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha256).toHex();
        state.insert(path.mid(root.size()), entry);
    }
    return state;
}

// A private folder of the user's, as the cleanup and a build may use it.
bool isPrivateFolder(const QString &path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode)
        && status.st_uid == ::geteuid() && (status.st_mode & 07777) == 0700;
}
#endif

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
    void hostile_data();
    void hostile();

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
    QString deadLock();
    QString privateFolder();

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

// The lock of a build whose process has ended: QLockFile's content, with nobody holding it.
QString TestLeftovers::deadLock()
{
    QProcess ended;
    ended.start(FakeFfmpeg::program(), QStringList());
    if (!ended.waitForStarted(10000) || !ended.waitForFinished(10000))
        return {};
    return lockContentFor(ended.processId());
}

QString TestLeftovers::privateFolder()
{
    const QString own = PrivateFolder::usualPath(temporary);
    QDir().mkpath(own);
    QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return own;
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
    const QString folder = privateFolder() + QStringLiteral("/Lumarin-abc123");
    const QString lockPath = folder + QStringLiteral("/lock");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeFile(folder + QStringLiteral("/frame_00000.png"), "frame"));
    // A video encoded in segments: their lists, last frames and videos, and the join's list.
    for (const char *name : { "segment_000.txt", "segment_000_last.png", "segment_000.mp4",
             "segment_001.mp4", "segments.txt" })
        QVERIFY(writeFile(folder + u'/' + QLatin1String(name), "segment"));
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
        QVERIFY(writeFile(lockPath, deadLock().toUtf8()));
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
    const QString own = PrivateFolder::usualPath(temporary);
    QCOMPARE(QDir(own).entryList(builds, QDir::Dirs).size(), 2);

    // Killed outright (SIGKILL, TerminateProcess), the build cleans nothing up; its ffmpeg ends
    // with it, on Windows through its job object.
    QVERIFY(killProcess(killed.process.processId()));
    QVERIFY(killed.process.waitForFinished(10000));
    QTRY_VERIFY_WITH_TIMEOUT(!processAlive(killed.ffmpeg), 5000);
    QCOMPARE(QDir(own).entryList(builds, QDir::Dirs).size(), 2);
    QCOMPARE(entries(killed.videos).size(), 2);

    // The next start of the program (here this process, as main() does) removes what the
    // killed one left, and nothing of the one that runs.
    QCOMPARE(BuildFolder::removeLeftovers(temporary), 1);
    QCOMPARE(entries(killed.videos), QStringList { "out.mp4" });
    QCOMPARE(readFile(killed.videos + QStringLiteral("/out.mp4")), oldVideo);
    QCOMPARE(QDir(own).entryList(builds, QDir::Dirs).size(), 1);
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

// What another user of the machine, or a damaged leftover, can put where the cleanup looks. None
// of it may change a file of the user's (here a fake home with a read-only photo and a running
// build's partial video), nor hold up the start.
void TestLeftovers::hostile_data()
{
    QTest::addColumn<QString>("attack");
    QTest::newRow("planted in the shared folder") << "shared";
    QTest::newRow("user's folder of another user") << "foreign owner";
    QTest::newRow("user's folder open to others") << "open";
    QTest::newRow("user's folder is a link") << "folder link";
    QTest::newRow("build folder is a link") << "build link";
    QTest::newRow("entries are links") << "entry links";
    QTest::newRow("record names another file") << "record other";
    QTest::newRow("record is a FIFO") << "record fifo";
    QTest::newRow("lock is a FIFO") << "lock fifo";
    QTest::newRow("record is huge and sparse") << "record huge";
    QTest::newRow("record and lock lead to /dev/zero") << "zero";
    QTest::newRow("ten thousand folders") << "many";
}

void TestLeftovers::hostile()
{
#ifndef Q_OS_UNIX
    QSKIP("The attacks need links, FIFOs and owners as Unix has them");
#else
    QFETCH(QString, attack);
    const QString home = work->filePath(QStringLiteral("home"));
    const QString photo = home + QStringLiteral("/Pictures/photo.jpg");
    const QString part = home + QStringLiteral("/Videos/.clip.mp4.0123abcd.part");
    QVERIFY(writeFile(photo, "a photo"));
    QVERIFY(QFile::setPermissions(photo, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    QVERIFY(writeFile(home + QStringLiteral("/Documents/notes.txt"), "notes"));
    QVERIFY(writeFile(home + QStringLiteral("/Documents/lock"), deadLock().toUtf8()));
    QVERIFY(writeFile(home + QStringLiteral("/Documents/frame_00000.png"), "a file of theirs"));
    QVERIFY(writeFile(part, "a running build's video"));
    QVERIFY(writeFile(home + QStringLiteral("/Videos/clip.mp4"), oldVideo));

    // A build folder as a killed build leaves it, naming the user's partial video.
    const auto plantBuild = [&](const QString &folder) {
        return writeFile(folder + QStringLiteral("/lock"), deadLock().toUtf8())
            && writeFile(folder + QStringLiteral("/frame_00000.png"), "frame")
            && writeFile(folder + QStringLiteral("/output"), part.toUtf8());
    };
    const QString own = PrivateFolder::usualPath(temporary);
    const QByteArray ownName = QFile::encodeName(own);
    const bool root = ::geteuid() == 0;
    if (attack == QLatin1String("shared")) {
        QVERIFY(plantBuild(temporary + QStringLiteral("/Lumarin-planted")));
        if (root)
            QCOMPARE(::chown(QFile::encodeName(temporary + "/Lumarin-planted").constData(), 65534,
                         65534),
                0);
    } else if (attack == QLatin1String("foreign owner")) {
        if (!root)
            QSKIP("Only root can make a folder that another user owns");
        QVERIFY(plantBuild(own + QStringLiteral("/Lumarin-planted")));
        QCOMPARE(::chmod(ownName.constData(), 0700), 0);
        QCOMPARE(::chown(ownName.constData(), 65534, 65534), 0);
    } else if (attack == QLatin1String("open")) {
        QVERIFY(plantBuild(own + QStringLiteral("/Lumarin-planted")));
        QCOMPARE(::chmod(ownName.constData(), 0777), 0);
    } else if (attack == QLatin1String("folder link")) {
        QVERIFY(QFile::link(home + QStringLiteral("/Documents"), own));
    } else if (attack == QLatin1String("build link")) {
        QVERIFY(QFile::link(home + QStringLiteral("/Documents"),
            privateFolder() + QStringLiteral("/Lumarin-linked")));
    } else if (attack == QLatin1String("entry links")) {
        const QString build = privateFolder() + QStringLiteral("/Lumarin-links");
        QVERIFY(writeFile(build + QStringLiteral("/lock"), deadLock().toUtf8()));
        QVERIFY(QFile::link(photo, build + QStringLiteral("/frame_00000.png")));
        QVERIFY(QFile::link(home + QStringLiteral("/Pictures"), build + "/frame_00001.png"));
        // A partial video's name, but a link to the photo.
        const QString linkedPart = home + QStringLiteral("/Videos/.link.mp4.0123abcd.part");
        QVERIFY(QFile::link(photo, linkedPart));
        QVERIFY(writeFile(build + QStringLiteral("/output"), linkedPart.toUtf8()));
    } else if (attack == QLatin1String("record other")) {
        const QString build = privateFolder() + QStringLiteral("/Lumarin-other");
        QVERIFY(plantBuild(build));
        QVERIFY(writeFile(build + QStringLiteral("/output"), photo.toUtf8()));
    } else if (attack.endsWith(QLatin1String("fifo"))) {
        const QString build = privateFolder() + QStringLiteral("/Lumarin-fifo");
        QVERIFY(plantBuild(build));
        const QString fifo = build + (attack.startsWith(u'r') ? "/output" : "/lock");
        QVERIFY(QFile::remove(fifo));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    } else if (attack == QLatin1String("record huge")) {
        const QString build = privateFolder() + QStringLiteral("/Lumarin-huge");
        QVERIFY(plantBuild(build));
        QFile record(build + QStringLiteral("/output"));
        QVERIFY(record.resize(qint64(64) << 30));
    } else if (attack == QLatin1String("zero")) {
        for (const char *entry : { "/output", "/lock" }) {
            const QString build = privateFolder() + QStringLiteral("/Lumarin-zero") + entry;
            QVERIFY(plantBuild(build));
            QVERIFY(QFile::remove(build + entry));
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), build + entry));
        }
    } else if (attack == QLatin1String("many")) {
        privateFolder();
        for (int i = 0; i < 10000; ++i) {
            QVERIFY(QDir().mkdir(temporary + QStringLiteral("/Lumarin-%1").arg(i)));
            QVERIFY(QDir().mkdir(own + QStringLiteral("/Lumarin-%1").arg(i)));
        }
    }
    const QMap<QString, QByteArray> before = snapshot(home);
    QVERIFY(before.contains(QStringLiteral("/Pictures/photo.jpg")));

    QElapsedTimer clock;
    clock.start();
    BuildFolder::removeLeftovers(temporary);
    const qint64 elapsed = clock.elapsed();
    qInfo("The cleanup took %lld ms", elapsed);
    // It gives up after its budget; a FIFO, a huge file or /dev/zero must not keep it past that.
    QVERIFY2(elapsed < 2000, qPrintable(QString::number(elapsed)));
    QCOMPARE(snapshot(home), before);

    // A build made now goes into a private folder of the user's, whatever took the usual one.
    {
        BuildFolder folder(temporary);
        QVERIFY2(folder.isValid(), qPrintable(folder.errorString()));
        const QString parent = QFileInfo(folder.path()).path();
        QVERIFY2(isPrivateFolder(parent), qPrintable(parent));
        QVERIFY(QFileInfo(parent).path() == temporary);
        QVERIFY(writeFile(folder.filePath(QStringLiteral("frame_00000.png")), "frame"));
    }
    QCOMPARE(snapshot(home), before);
    QCOMPARE(readFile(part), QByteArray("a running build's video"));
    // Read-only it was, and read-only it stays: nothing made it writable to remove it.
    QVERIFY(snapshot(home).value(QStringLiteral("/Pictures/photo.jpg")).startsWith("100444 "));
#endif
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
