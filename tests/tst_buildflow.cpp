#include "ffmpegcommand.h"
#include "imagelistwidget.h"
#include "mainwindow.h"
#include "testsupport.h"
#include "thumbnailloader.h"
#include "windowsupport.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QUrl>

#include <memory>

namespace {

// Points the home folder at `folder` for as long as the object lives. Qt on Windows asks the
// user's profile before USERPROFILE, so a test checks that the move took before it relies on it.
class HomeFolder
{
public:
    // Reads the old value, and whether there was one, before the body overwrites the variable. The
    // members are initialised first, so the order holds.
    explicit HomeFolder(const QString &folder)
        : wasSet(qEnvironmentVariableIsSet(name))
        , old(qEnvironmentVariable(name))
    {
        setEnvironment(name, QDir::toNativeSeparators(folder));
    }
    // A copy would restore the variable a second time when it is destroyed, possibly while another
    // object still relies on the moved home folder.
    HomeFolder(const HomeFolder &) = delete;
    HomeFolder &operator=(const HomeFolder &) = delete;
    ~HomeFolder()
    {
        // An unset variable and an empty one read back alike as a string, so wasSet decides
        // between restoring the value and removing the variable again.
        if (wasSet)
            setEnvironment(name, old);
        else
            unsetEnvironment(name);
    }

private:
#ifdef Q_OS_WIN
    static constexpr const char *name = "USERPROFILE";
#else
    static constexpr const char *name = "HOME";
#endif
    bool wasSet;
    QString old;
};

// Finds out by really creating a file, which also notices a file system without room. The probe is
// deleted when it goes out of scope, so a folder that accepts files is as empty afterwards as
// before.
bool canCreateFileIn(const QString &folder)
{
    // QTemporaryFile replaces the run of X with characters that make the name unique, so the probe
    // cannot meet an existing file.
    QTemporaryFile probe(folder + QStringLiteral("/probe-XXXXXX"));
    return probe.open();
}

// Differs from fakeVideo, so the content of the output file tells whether a build replaced it.
const QByteArray oldVideo = "the video the user already had\n";
const QByteArray fakeVideo = "fake video\n"; // what the stand-in writes

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data supplies the rows for the test
// of the same name, and init() and cleanup() run around each row, so rows share no window and no
// folder.
class TestBuildFlow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void missingInputs_data();
    void missingInputs();
    void normalisation_data();
    void normalisation();
    void refusedOutput_data();
    void refusedOutput();
    void replaceQuestion_data();
    void replaceQuestion();
    void confirmedInSaveDialog();
    void parametersReachBuilder();
    void endToEnd();
    void failedBuild();
    void closeDuringBuild();
    void hugeErrorOutput();

private:
    QString image(int index, const QSize &size = QSize(64, 48));
    QStringList fakeArguments() const { return capturedArguments(capture()); }
    // Lies inside the work folder, so a test starts without arguments from an earlier one. An
    // empty list from fakeArguments() can therefore stand for "ffmpeg was not started".
    QString capture() const { return work->filePath(QStringLiteral("capture")); }
    void dropOnList(const QStringList &paths);
    void clickCreateAndAnswer(SeenBox *box);
    QString expanded(QString path) const;
    bool lockFolder(const QString &folder, const QString &how);
    // Looks the widget up by object name at each call, because init() replaces the window and a
    // stored pointer would dangle in the next test.
    QPushButton *createButton() const { return control<QPushButton>(window.get(), "createButton"); }
    QLabel *status() const { return control<QLabel>(window.get(), "statusLabel"); }
    QProgressBar *bar() const { return control<QProgressBar>(window.get(), "progressBar"); }

    // Lives as long as the test object, since the settings are pointed at it once for all tests;
    // init() empties the settings between them.
    QTemporaryDir settingsDir;
    std::unique_ptr<QTemporaryDir> work;
    // Held for the whole test, so the capture stays in force beside any further FakeFfmpeg that a
    // test creates for itself.
    std::unique_ptr<FakeFfmpeg> capturing;
    QString tempRoot;
    // The temporary folder in force before the first test. cleanup() goes back to it, and init()
    // creates the next work folder in it.
    QString outerTemp;
    QString home;
    std::unique_ptr<HomeFolder> homeFolder;
    // False where the home folder did not follow the environment variable. Rows with relative
    // paths are then skipped, since their files would land in the user's real home folder.
    bool homeMoved = false;
    // Set by lockFolder() and undone in cleanup(), which runs even when a check has ended the test
    // early. Empty when no folder was locked.
    QString lockedFolder;
    // Set only after a mount has succeeded, so cleanup() unmounts nothing that this test did not
    // mount.
    QString mountedFolder;
    std::unique_ptr<MainWindow> window;
};

// Runs once, before the first init(). The settings must be redirected by then, because init()
// clears them and would otherwise wipe the preferences of whoever runs the tests.
void TestBuildFlow::initTestCase()
{
    QVERIFY(settingsDir.isValid());
    useTestSettings(settingsDir.path());
    outerTemp = temporaryFolder();
}

// Prepares the surroundings first and creates the window last, so the window already finds the
// test's temporary folder, home folder and empty settings when it is constructed.
void TestBuildFlow::init()
{
    // The work folder is to be made in the outer temporary folder. Made below tempRoot, it would
    // itself count as something left behind.
    setTemporaryFolder(outerTemp);
    work = std::make_unique<QTemporaryDir>();
    QVERIFY(work->isValid());
    QVERIFY(QDir().mkpath(capture()));
    capturing = std::make_unique<FakeFfmpeg>(QStringList { "CAPTURE=" + capture() });
    tempRoot = work->filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(tempRoot));
    // From here on temporary files go to a folder that starts empty, so whatever cleanup() finds
    // there was left by this test.
    setTemporaryFolder(tempRoot);
    home = work->filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(home));
    homeFolder = std::make_unique<HomeFolder>(home);
    // Compared as QDir objects rather than as text, so two spellings of the same existing folder,
    // such as one through a symbolic link, count as equal.
    homeMoved = QDir::home() == QDir(home);
    // Comes before the window is constructed, so that no value stored by the previous test can
    // fill its fields.
    QSettings().clear();
    window = std::make_unique<MainWindow>(nullptr);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestBuildFlow::cleanup()
{
    // The window goes first, so the checks below see the temporary folder and the settings as they
    // are once it is gone.
    window.reset();
    homeFolder.reset();
#ifdef Q_OS_LINUX
    // Unmounts before the permissions are restored: while the mount is in place, the path means
    // the mounted file system and not the folder beneath it. A folder still mounted could not be
    // removed with the work folder either.
    if (!mountedFolder.isEmpty())
        QProcess::execute(QStringLiteral("umount"), { mountedFolder });
#endif
    mountedFolder.clear();
    // Gives the owner write access back, without which nothing inside the folder could be deleted.
    if (!lockedFolder.isEmpty())
        QFile::setPermissions(lockedFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    lockedFolder.clear();
    // Builds leave nothing behind in the temporary folder, and nothing in the preferences.
    const QStringList left = QDir(tempRoot).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // The listing is taken first but judged only after this restoring, because a failed QVERIFY2
    // returns at once and would leave the next test with this test's temporary folder.
    setTemporaryFolder(outerTemp);
    capturing.reset();
    QVERIFY2(left.isEmpty(), qPrintable(left.join(u' ')));
    // The output's size and rate are remembered as they change, the output and ffmpeg fields as
    // typed, and the folders of the images and the video; nothing else is written.
    QStringList keys = QSettings().allKeys();
    // removeOne() does nothing for a key that is absent, so a test need not have written all of
    // these. What is left over is unexpected, and the message below names it.
    keys.removeOne(QStringLiteral("outputWidth"));
    keys.removeOne(QStringLiteral("outputHeight"));
    keys.removeOne(QStringLiteral("outputFps"));
    keys.removeOne(QStringLiteral("lastImageFolder"));
    keys.removeOne(QStringLiteral("lastOutputFolder"));
    keys.removeOne(QStringLiteral("outputPath"));
    keys.removeOne(QStringLiteral("ffmpegPath"));
    QVERIFY2(keys.isEmpty(), qPrintable(keys.join(u' ')));
}

// Writes a JPEG of a single colour into the work folder and returns its path, or an empty string
// if saving fails. The colour follows index modulo three: 0 is red, 1 green, 2 blue and 3 red
// again. The same index gives the same file name, so a second call overwrites the first image.
QString TestBuildFlow::image(int index, const QSize &size)
{
    static const QList<QRgb> colours = { qRgb(230, 30, 30), qRgb(30, 200, 40), qRgb(40, 60, 230) };
    const QString path = work->filePath(QStringLiteral("photo %1.jpg").arg(index));
    QImage image(size, QImage::Format_RGB32);
    image.fill(colours.at(index % colours.size()));
    return image.save(path, "JPEG", 95) ? path : QString();
}

// Sends the two events of a drag straight to the viewport, where item views receive them, and
// returns once the thumbnails are done, so the caller finds the rows in place.
void TestBuildFlow::dropOnList(const QStringList &paths)
{
    auto *list = control<ImageListWidget>(window.get(), "imageList");
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(QUrl::fromLocalFile(path));
    data.setUrls(urls);
    const QPoint pos(20, 20);
    // The mime data can live on the stack, because sendEvent() returns only after the handlers
    // have run.
    QDragEnterEvent enter(pos, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &enter);
    QDropEvent drop(pos, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &drop);
    // The rows follow once the files are decoded, on other threads.
    if (const auto *loader = window->findChild<ThumbnailLoader *>())
        QTRY_VERIFY(loader->isIdle());
}

// Clicks, answers the first box and waits until the build has ended. The caller must pass an empty
// SeenBox, since the filled title is what ends the wait.
void TestBuildFlow::clickCreateAndAnswer(SeenBox *box)
{
    // Armed before the click, because a box may open inside click() itself, which then does not
    // return until the box is answered.
    const ModalWatch answer = answerNextMessageBox(box);
    createButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!box->title.isEmpty(), 60000);
    // The box can be seen while its build still counts as running. Waiting for the end lets a
    // caller start another build straight away.
    QTRY_VERIFY(!buildRuns(window.get()));
}

// WORK and HOME stand for the test's own folder and the home folder it has set.
QString TestBuildFlow::expanded(QString path) const
{
    // The match is case-sensitive, so in "WORK/./home/../v.mp4" only WORK is replaced and the
    // lower-case "home" stays as a plain folder name.
    path.replace(QStringLiteral("WORK"), work->path());
    return path.replace(QStringLiteral("HOME"), home);
}

// Makes `folder` refuse new files, and tries it: "read-only" through its permissions or, where
// they do not stop this user (root), a read-only file system mounted on it; "full" through a
// file system without room for one more file, which looks writable to every permission check.
bool TestBuildFlow::lockFolder(const QString &folder, const QString &how)
{
    // Noted before anything is changed, so cleanup() restores the permissions even if the locking
    // below fails.
    lockedFolder = folder;
    if (how == QLatin1String("read-only")) {
        // Removes the write permission for everyone but keeps read and execute, so the folder can
        // still be entered and listed afterwards.
        QFile::setPermissions(folder,
            QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                | QFile::ReadOther | QFile::ExeOther);
        if (!canCreateFileIn(folder))
            return true;
    }
#ifdef Q_OS_LINUX
    // The root directory of a tmpfs takes up one inode, so with nr_inodes=1 none is left for a
    // file, however much space is free. The other choice, ro, mounts the file system read-only.
    const QString options = how == QLatin1String("full") ? QStringLiteral("nr_inodes=1,size=16k")
                                                         : QStringLiteral("ro,size=16k");
    // execute() returns the exit code, or a negative number if the program could not be run. Zero
    // is thus the one value that means something is mounted.
    if (QProcess::execute(
            QStringLiteral("mount"), { "-t", "tmpfs", "-o", options, "tmpfs", folder })
        == 0) {
        // Noted before the probe, so the mount is undone even if the folder still accepts a file.
        mountedFolder = folder;
        return !canCreateFileIn(folder);
    }
#endif
    // No method worked here. The caller decides whether that skips the test or fails it.
    return false;
}

void TestBuildFlow::missingInputs_data()
{
    QTest::addColumn<bool>("withImage");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // Both inputs are missing in this row and the message about images is expected, which fixes
    // the order of the two checks.
    QTest::newRow("no images, no output") << false << ""
                                          << "No Images"
                                          << "Add at least one image first.";
    QTest::newRow("no images") << false << "out.mp4"
                               << "No Images"
                               << "Add at least one image first.";
    QTest::newRow("empty output") << true << ""
                                  << "No Output File"
                                  << "Choose an output .mp4 file.";
    // Blanks and tabs alone count as no name, yet the test also expects them to stay in the field
    // untouched.
    QTest::newRow("blank output") << true << "   \t "
                                  << "No Output File"
                                  << "Choose an output .mp4 file.";
}

void TestBuildFlow::missingInputs()
{
    QFETCH(bool, withImage);
    QFETCH(QString, output);
    QFETCH(QString, title);
    QFETCH(QString, text);
    if (withImage)
        dropOnList({ image(0) });
    control<QLineEdit>(window.get(), "outputEdit")->setText(output);
    // Read after the drop, because adding images changes the status text too.
    const QString statusBefore = status()->text();

    SeenBox box;
    const ModalWatch answer = answerNextMessageBox(&box);
    createButton()->click();
    QTRY_VERIFY(!box.title.isEmpty());
    QCOMPARE(box.title, title);
    QCOMPARE(box.text, text);
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.buttonCount, 1);
    QCOMPARE(box.parent, window.get());
    // Nothing started and nothing changed.
    QVERIFY(!buildRuns(window.get()));
    QCOMPARE(control<QLineEdit>(window.get(), "outputEdit")->text(), output);
    QCOMPARE(status()->text(), statusBefore);
    QVERIFY(createButton()->isEnabled());
}

void TestBuildFlow::normalisation_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("passed");
    QTest::addColumn<QString>("ffmpegTyped");
    QTest::addColumn<QString>("program");
    // A relative name lies in the home folder, never in the working directory.
    QTest::newRow("blanks, no extension") << "  my video  "
                                          << "HOME/my video.mp4"
                                          << "HOME/my video.mp4"
                                          << "FAKE"
                                          << "FAKE";
    // The extension is recognised in any case, so no second one is added and the capitals stay.
    QTest::newRow("capital extension") << "CLIP.MP4"
                                       << "HOME/CLIP.MP4"
                                       << "HOME/CLIP.MP4"
                                       << "FAKE"
                                       << "FAKE";
    QTest::newRow("mixed case") << "a/b.Mp4"
                                << "HOME/a/b.Mp4"
                                << "HOME/a/b.Mp4"
                                << "FAKE"
                                << "FAKE";
    // Only the last extension counts: "x.mp4.bak" ends in .bak, so it gets .mp4 added although
    // .mp4 occurs inside the name.
    QTest::newRow("further extension") << "x.mp4.bak"
                                       << "HOME/x.mp4.bak.mp4"
                                       << "HOME/x.mp4.bak.mp4"
                                       << "FAKE"
                                       << "FAKE";
    // "./" drops out, "a/.." cancels itself and "//" becomes one slash, which leaves "a/c" before
    // the extension is added.
    QTest::newRow("dot segments") << "./a/../a//c"
                                  << "HOME/a/c.mp4"
                                  << "HOME/a/c.mp4"
                                  << "FAKE"
                                  << "FAKE";
    QTest::newRow("absolute, with dot segments") << "WORK/./home/../v.mp4"
                                                 << "WORK/v.mp4"
                                                 << "WORK/v.mp4"
                                                 << "FAKE"
                                                 << "FAKE";
    QTest::newRow("absolute, as typed") << "WORK/v.mp4"
                                        << "WORK/v.mp4"
                                        << "WORK/v.mp4"
                                        << "FAKE"
                                        << "FAKE";
    // The one row where "shown" and "passed" differ. Apart from the blanks the path is already
    // complete, so the video goes to the trimmed path while the field keeps what was typed.
    QTest::newRow("blanks around an absolute .mp4 stay in the field") << "  WORK/x.mp4 "
                                                                      << "  WORK/x.mp4 "
                                                                      << "WORK/x.mp4"
                                                                      << "FAKE"
                                                                      << "FAKE";
    QTest::newRow("empty ffmpeg field uses PATH") << "WORK/v.mp4"
                                                  << "WORK/v.mp4"
                                                  << "WORK/v.mp4"
                                                  << ""
                                                  << "PATH";
    QTest::newRow("blank ffmpeg field uses PATH") << "WORK/v.mp4"
                                                  << "WORK/v.mp4"
                                                  << "WORK/v.mp4"
                                                  << "   "
                                                  << "PATH";
    // The blanks are ignored when the program is started, but the test expects them to remain in
    // the field.
    QTest::newRow("ffmpeg path between blanks") << "WORK/v.mp4"
                                                << "WORK/v.mp4"
                                                << "WORK/v.mp4"
                                                << "  FAKE  "
                                                << "FAKE";
}

void TestBuildFlow::normalisation()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, passed);
    QFETCH(QString, ffmpegTyped);
    QFETCH(QString, program);
    typed = expanded(typed);
    shown = expanded(shown);
    passed = expanded(passed);
    // Checked after the expansion, so rows that begin with WORK are absolute by now and run on
    // every system. Trimming matters for names with blanks in front.
    if (!homeMoved && QDir::isRelativePath(typed.trimmed()))
        QSKIP("the home folder cannot be moved for a test on this system");
    // Two rows write into "a" below the home folder, and a build into a missing folder is refused.
    QVERIFY(QDir().mkpath(home + QStringLiteral("/a")));

    // The two copies have different paths, so the captured program path can tell which of them
    // ran. The blank in this name also has to survive the start of the process.
    const QString fake = FakeFfmpeg::copyTo(work->path(), QStringLiteral("fake ffmpeg"));
    // A bare "ffmpeg" is looked up on PATH, where this test puts a fake of its own.
    const QString pathDir = work->filePath(QStringLiteral("bin"));
    const QString onPath = FakeFfmpeg::copyTo(pathDir, QStringLiteral("ffmpeg"));
    QVERIFY(!fake.isEmpty() && !onPath.isEmpty());
    // In force for all rows, so a row with FAKE in the field also shows that a filled field wins
    // over PATH.
    auto searchPath = std::make_unique<PathPrefix>(pathDir);

    dropOnList({ image(0) });
    control<QLineEdit>(window.get(), "outputEdit")->setText(typed);
    ffmpegTyped.replace(QStringLiteral("FAKE"), fake);
    control<QLineEdit>(window.get(), "ffmpegEdit")->setText(ffmpegTyped);

    SeenBox box;
    clickCreateAndAnswer(&box);
    searchPath.reset();

    QCOMPARE(box.title, QStringLiteral("Done"));
    // The box names the trimmed path in "passed", even in the row where the field keeps its
    // blanks.
    QCOMPARE(box.text, "Video created: " + QDir::toNativeSeparators(passed));
#ifdef Q_OS_WIN
    // A path typed with forward slashes is shown back as Windows writes it.
    if (shown.contains(u'/'))
        shown = QDir::toNativeSeparators(shown.trimmed());
#endif
    QCOMPARE(control<QLineEdit>(window.get(), "outputEdit")->text(), shown);
    QCOMPARE(control<QLineEdit>(window.get(), "ffmpegEdit")->text(), ffmpegTyped);
    // Reading the content back at "passed" proves that the video ended up under exactly that name.
    QCOMPARE(readFile(passed), fakeVideo);
    const QStringList arguments = fakeArguments();
    // The first captured argument is the program itself. Both sides are made canonical, so a
    // symbolic link in the temporary folder's path does not upset the comparison.
    QCOMPARE(QFileInfo(arguments.constFirst()).canonicalFilePath(),
        QFileInfo(program == QLatin1String("PATH") ? onPath : fake).canonicalFilePath());
}

void TestBuildFlow::refusedOutput_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("folder"); // made before the build, empty for none
    QTest::addColumn<QString>("lock"); // how the folder is made to refuse files, if at all
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("named"); // the path the message names
    // Turns the plain literals of a row into the column types. The message keeps its %1 here,
    // because the path to put in depends on the work folder, which is new for each row.
    const auto row = [](const char *name, const char *typed, const char *folder, const char *lock,
                         const QString &message, const char *named) {
        QTest::newRow(name) << QString::fromUtf8(typed) << QString::fromUtf8(folder)
                            << QString::fromUtf8(lock) << message << QString::fromUtf8(named);
    };
    const QString isFolder = QStringLiteral("%1 is a folder. Choose a file name for the video.");
    const QString missing = QStringLiteral("The folder %1 does not exist.");
    const QString unwritable = QStringLiteral("The folder %1 cannot be written to.");
    // Adding ".mp4" to "videos/" would write a hidden file into the folder.
    row("trailing separator", "WORK/videos/", "WORK/videos", "", isFolder, "WORK/videos/");
    // The message names the folder below the home folder, not the relative text that was typed.
    row("trailing separator, relative", "videos/", "HOME/videos", "", isFolder, "HOME/videos/");
#ifdef Q_OS_WIN
    row("trailing backslash", "WORK\\videos\\", "WORK/videos", "", isFolder, "WORK/videos/");
#endif
    row("an existing folder", "WORK/clip.mp4", "WORK/clip.mp4", "", isFolder, "WORK/clip.mp4");
    // "WORK/clip" itself does not exist. The clash appears only with the added extension, so the
    // check has to look at the completed path.
    row("a folder once .mp4 is added", "WORK/clip", "WORK/clip.mp4", "", isFolder, "WORK/clip.mp4");
    row("missing folder", "WORK/no such folder/v.mp4", "", "", missing, "WORK/no such folder");
    // "nope/v" is placed in the home folder first, and the message then names the folder part,
    // HOME/nope.
    row("missing folder, relative", "nope/v", "", "", missing, "HOME/nope");
    row("unwritable folder", "WORK/locked/v.mp4", "WORK/locked", "read-only", unwritable,
        "WORK/locked");
#ifdef Q_OS_LINUX
    // The permissions of this folder allow writing, so only an attempt to create a file can reveal
    // the problem.
    row("no room for a new file", "WORK/full/v.mp4", "WORK/full", "full", unwritable, "WORK/full");
#endif
}

// Locks the folder of the row if asked to, tries to build into it and checks both the message and
// that the attempt left no trace.
void TestBuildFlow::refusedOutput()
{
    QFETCH(QString, typed);
    QFETCH(QString, folder);
    QFETCH(QString, lock);
    QFETCH(QString, message);
    QFETCH(QString, named);
    typed = expanded(typed);
    folder = expanded(folder);
    if (!homeMoved && QDir::isRelativePath(typed))
        QSKIP("the home folder cannot be moved for a test on this system");
    // The folder has to exist before it can be locked or mounted on.
    if (!folder.isEmpty())
        QVERIFY(QDir().mkpath(folder));
#ifdef Q_OS_WIN
    // Windows ignores a folder's read-only attribute, and Wine enforces no access lists.
    if (!lock.isEmpty())
        QSKIP("a folder cannot be made to refuse new files for a test on Windows");
#endif
    if (!lock.isEmpty() && !lockFolder(folder, lock)) {
        const char *why = "cannot make a folder refuse new files here: that needs a file system "
                          "mounted on it, or permissions that stop this user";
        // On a CI machine an impossible lock is a failure, so these rows cannot drop out of the
        // run unnoticed; elsewhere they are skipped.
        if (qEnvironmentVariableIsSet("CI"))
            QFAIL(why);
        QSKIP(why);
    }
    dropOnList({ image(0) });
    control<QLineEdit>(window.get(), "outputEdit")->setText(typed);
    control<QLineEdit>(window.get(), "ffmpegEdit")->setText(FakeFfmpeg::program());
    const QString statusBefore = status()->text();

    SeenBox box;
    const ModalWatch answer = answerNextMessageBox(&box);
    createButton()->click();
    // Compared without waiting: the refusal opens inside click() and has been answered by the time
    // click() returns.
    QCOMPARE(box.title, QStringLiteral("Invalid Output File"));
    QCOMPARE(box.text, message.arg(QDir::toNativeSeparators(expanded(named))));
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.buttonCount, 1);
    QCOMPARE(box.defaultButton, QMessageBox::NoButton);
    QCOMPARE(box.parent, window.get());
    // Refused before anything started: no build, no ffmpeg, the field as typed, and nothing
    // written into the folder.
    QVERIFY(!buildRuns(window.get()));
    QVERIFY(createButton()->isEnabled());
    QCOMPARE(status()->text(), statusBefore);
    QCOMPARE(control<QLineEdit>(window.get(), "outputEdit")->text(), typed);
    QCOMPARE(fakeArguments(), QStringList());
    // Hidden entries are listed too, so that a file named just ".mp4" would be noticed.
    if (!folder.isEmpty())
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList());
}

void TestBuildFlow::replaceQuestion_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("cancel") << false;
    QTest::newRow("replace") << true;
}

// Builds onto an existing file and answers the question either way. Cancelling must leave
// everything as it was; replacing must run the build through to its outcome.
void TestBuildFlow::replaceQuestion()
{
    QFETCH(bool, replace);
    const QString output = work->filePath(QStringLiteral("keep.mp4"));
    QVERIFY(writeFile(output, oldVideo));
    dropOnList({ image(0) });
    // Without its extension, so that any change to the field shows.
    const QString typed = work->filePath(QStringLiteral("keep"));
    control<QLineEdit>(window.get(), "outputEdit")->setText(typed);
    control<QLineEdit>(window.get(), "ffmpegEdit")->setText(FakeFfmpeg::program());
    const QString statusBefore = status()->text();

    SeenBox question;
    // The answer picks a button by its role and not by its label, so the wording can be checked on
    // its own below.
    const ModalWatch answerQuestion = answerNextMessageBox(
        &question, replace ? QMessageBox::AcceptRole : QMessageBox::RejectRole);
    createButton()->click();
    QCOMPARE(question.title, QStringLiteral("Replace File?"));
    QCOMPARE(question.text,
        QDir::toNativeSeparators(output)
            + QStringLiteral(" already exists. Do you want to "
                             "replace it?"));
    QCOMPARE(question.icon, QMessageBox::Question);
    QCOMPARE(question.parent, window.get());
    QCOMPARE(question.buttonCount, 2);
    // The order of the buttons depends on the platform, so the button is found by its label. The
    // labels and the roles are parallel lists, and the same index gives its role.
    const qsizetype replaceButton = question.buttons.indexOf(QStringLiteral("Replace"));
    QVERIFY2(replaceButton >= 0, qPrintable(question.buttons.join(u',')));
    QCOMPARE(question.roles.at(replaceButton), QMessageBox::AcceptRole);
    // Cancel answers both Enter and Escape, so a key pressed in haste keeps the existing file.
    QCOMPARE(question.defaultButton, QMessageBox::Cancel);
    QCOMPARE(question.escapeButton, QMessageBox::Cancel);

    // The field must still lack its extension here: it is completed when the build goes ahead, not
    // when the question is asked.
    if (!replace) {
        QVERIFY(!buildRuns(window.get()));
        QVERIFY(createButton()->isEnabled());
        QCOMPARE(status()->text(), statusBefore);
        QCOMPARE(control<QLineEdit>(window.get(), "outputEdit")->text(), typed);
        QCOMPARE(fakeArguments(), QStringList());
        QCOMPARE(readFile(output), oldVideo);
        return;
    }
    SeenBox outcome;
    // Early enough although the build has begun: its outcome reaches the window through the event
    // loop, which does not run between the click and this line.
    const ModalWatch answerOutcome = answerNextMessageBox(&outcome);
    QTRY_VERIFY_WITH_TIMEOUT(!outcome.title.isEmpty(), 30000);
    QTRY_VERIFY(!buildRuns(window.get()));
    QCOMPARE(outcome.title, QStringLiteral("Done"));
    QCOMPARE(outcome.text, "Video created: " + QDir::toNativeSeparators(output));
    QCOMPARE(
        control<QLineEdit>(window.get(), "outputEdit")->text(), QDir::toNativeSeparators(output));
    QCOMPARE(readFile(output), fakeVideo);
}

// Follows one existing file through four steps: typed by hand, refused in the save dialog,
// confirmed there and built, then built once more. Each step relies on the field and the file as
// the previous one left them.
void TestBuildFlow::confirmedInSaveDialog()
{
    const QString output = work->filePath(QStringLiteral("holiday.mp4"));
    QVERIFY(writeFile(output, oldVideo));
    dropOnList({ image(0) });
    control<QLineEdit>(window.get(), "ffmpegEdit")->setText(FakeFfmpeg::program());
    auto *browse = control<QPushButton>(window.get(), "outputBrowseButton");

    // Typed by hand, the existing file is asked about.
    control<QLineEdit>(window.get(), "outputEdit")->setText(output);
    SeenBox typed;
    // Rejected, so the old file is still there for the dialog to ask about.
    const ModalWatch answerTyped = answerNextMessageBox(&typed, QMessageBox::RejectRole);
    createButton()->click();
    QCOMPARE(typed.title, QStringLiteral("Replace File?"));
    QVERIFY(!buildRuns(window.get()));

    // The dialog asks itself, about "holiday" with the extension the video gets; "No" there
    // keeps the dialog open, and cancelling it keeps the field.
    control<QLineEdit>(window.get(), "outputEdit")->setText(QStringLiteral("elsewhere.mp4"));
    // The name entered is "holiday" without an extension, so a prompt about "holiday.mp4" shows
    // that the extension is added before the dialog looks for an existing file.
    SeenDialog refused;
    SeenBox refusedPrompt;
    const ModalWatch refuse = answerNextFileDialog(
        work->path(), { "holiday" }, &refused, &refusedPrompt, QMessageBox::NoRole);
    browse->click();
    QVERIFY2(
        refusedPrompt.text.contains(QStringLiteral("holiday.mp4")), qPrintable(refusedPrompt.text));
    // click() returns after the dialog has closed, so the field is final here.
    QCOMPARE(
        control<QLineEdit>(window.get(), "outputEdit")->text(), QStringLiteral("elsewhere.mp4"));

    SeenDialog chosen;
    SeenBox prompt;
    // The same name again, this time with Yes, which lets the dialog close and hand its path to
    // the field.
    const ModalWatch choose
        = answerNextFileDialog(work->path(), { "holiday" }, &chosen, &prompt, QMessageBox::YesRole);
    browse->click();
    QVERIFY2(prompt.text.contains(QStringLiteral("holiday.mp4")), qPrintable(prompt.text));
    QCOMPARE(
        control<QLineEdit>(window.get(), "outputEdit")->text(), QDir::toNativeSeparators(output));

    // Confirmed there, the build does not ask again: the first box is its outcome. (A question
    // would be cancelled, which fails the comparison below instead of replacing the file.)
    SeenBox first;
    const ModalWatch answerFirst = answerNextMessageBox(&first, QMessageBox::RejectRole);
    createButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!first.title.isEmpty(), 30000);
    QTRY_VERIFY(!buildRuns(window.get()));
    QCOMPARE(first.title, QStringLiteral("Done"));
    QCOMPARE(readFile(output), fakeVideo);

    // The confirmation was for that one build.
    SeenBox again;
    // The field is unchanged and the file exists, so only the used-up confirmation can bring the
    // question back. It is rejected, so no further build has to be waited for.
    const ModalWatch answerAgain = answerNextMessageBox(&again, QMessageBox::RejectRole);
    createButton()->click();
    QCOMPARE(again.title, QStringLiteral("Replace File?"));
    QVERIFY(!buildRuns(window.get()));
}

void TestBuildFlow::parametersReachBuilder()
{
    // Size, rate, fit mode and quality come from the controls; changes after the start reach
    // only the next build.
    dropOnList({ image(0, QSize(100, 100)), image(1, QSize(100, 100)) });
    control<QLineEdit>(window.get(), "outputEdit")
        ->setText(work->filePath(QStringLiteral("v.mp4")));
    control<QLineEdit>(window.get(), "ffmpegEdit")->setText(FakeFfmpeg::program());
    control<QSpinBox>(window.get(), "widthSpin")->setValue(320);
    control<QSpinBox>(window.get(), "heightSpin")->setValue(200);
    control<QSpinBox>(window.get(), "fpsSpin")->setValue(12);
    control<QRadioButton>(window.get(), "stretchRadio")->setChecked(true);
    // Index 1 is the entry that must arrive at ffmpeg as highQualityCrf, compared below.
    control<QComboBox>(window.get(), "qualityCombo")->setCurrentIndex(1);

    SeenBox box;
    const ModalWatch answer = answerNextMessageBox(&box);
    createButton()->click();
    // Checked straight after click(), so the button must be disabled before the event loop runs
    // again, which rules out a second click in between.
    QVERIFY(!createButton()->isEnabled());
    // Empties the list and lowers the rate under the running build. If the builder read the
    // controls late, the checks below would find 1 instead of 12 and miss the two images.
    control<QPushButton>(window.get(), "clearButton")->click();
    control<QSpinBox>(window.get(), "fpsSpin")->setValue(1);
    QTRY_VERIFY_WITH_TIMEOUT(!box.title.isEmpty(), 30000);
    QSettings().clear(); // the radio switch above was a preference write of its own

    QCOMPARE(box.title, QStringLiteral("Done"));
    // The window's 12 fps, for the two seconds of the two images it had when the build began.
    const QStringList arguments = fakeArguments();
    QCOMPARE(argumentAfter(arguments, QStringLiteral("-r")), QStringLiteral("12"));
    QCOMPARE(argumentAfter(arguments, QStringLiteral("-t")), QStringLiteral("2"));
    QCOMPARE(argumentAfter(arguments, QStringLiteral("-crf")), QString::number(highQualityCrf));
    // The rate also has to appear as the last filter of the chain, not just as an option.
    QVERIFY2(argumentAfter(arguments, QStringLiteral("-vf")).endsWith(QLatin1String(",fps=12")),
        qPrintable(arguments.join(u' ')));
    const QImage frame(capture() + QStringLiteral("/frames/frame_00000.png"));
    QCOMPARE(frame.size(), QSize(320, 200));
    // A square image fitted into 320x200 with its shape kept would be 200 wide, with bands of 60
    // on both sides. The point at x = 2 would then lie in a band and the one at x = 160 in the
    // image. As the image has one colour, equal pixels mean that it fills the width.
    QCOMPARE(frame.pixel(2, 100), frame.pixel(160, 100)); // stretched: no black band
}

void TestBuildFlow::endToEnd()
{
    // The names given first become variables that hold the paths of the tools; they are used below
    // to hand over to ffmpeg and to probe the result.
    REQUIRE_TOOL(ffmpeg, "ffmpeg");
    REQUIRE_TOOL(ffprobe, "ffprobe");
    dropOnList({ image(0), image(1), image(2) });
    QCOMPARE(status()->text(), QStringLiteral("3 image(s) in the project."));
    const QString typed = work->filePath(QStringLiteral("holiday"));
    control<QLineEdit>(window.get(), "outputEdit")
        ->setText(QStringLiteral("  ") + typed + QStringLiteral(" "));
    control<QSpinBox>(window.get(), "widthSpin")->setValue(320);
    control<QSpinBox>(window.get(), "heightSpin")->setValue(180);
    control<QSpinBox>(window.get(), "fpsSpin")->setValue(24);
    // ffmpeg waits until the test has seen the window while it encodes, which it does once it
    // has every frame: frame files, since a held ffmpeg reads no pipe.
    const QString release = work->filePath(QStringLiteral("release"));
    const FakeFfmpeg held({ "WAIT_FOR=" + release, "EXEC=" + ffmpeg });
    setEnvironment("LUMARIN_FRAMES", QStringLiteral("files"));
    // Unsets the variable on every way out, including a failed check, which returns early.
    // Otherwise the later tests would also work with frame files.
    const auto pipesAgain = qScopeGuard([] { unsetEnvironment("LUMARIN_FRAMES"); });
    control<QLineEdit>(window.get(), "ffmpegEdit")->setText(FakeFfmpeg::program());

    QList<QPair<int, int>> values; // value and maximum of the bar, as it changes
    // valueChanged comes only when the value really differs, so a repeated value adds no entry and
    // the list can be required to rise strictly.
    connect(bar(), &QProgressBar::valueChanged, this, [&](int value) {
        values.append({ value, bar()->maximum() });
    });
    SeenBox box;
    const ModalWatch answer = answerNextMessageBox(&box);
    // Connected before the click, so the signal cannot be missed.
    QSignalSpy encoding(window->findChild<BuildRunner *>(QStringLiteral("buildRunner")),
        &BuildRunner::encodingStarted);
    createButton()->click();
    // While ffmpeg runs: the bar holds the frames' share, the status says how far in photos,
    // no second build.
    QTRY_COMPARE_WITH_TIMEOUT(encoding.size(), 1, 30000);
    QCOMPARE(bar()->maximum(), 100);
    // Above 0 because the frames are done, below 100 because the encoding is still to come.
    QVERIFY(bar()->value() > 0 && bar()->value() < 100);
    QVERIFY2(status()->text().startsWith(QStringLiteral("Making the video: ")),
        qPrintable(status()->text()));
    QVERIFY(!createButton()->isEnabled());
    QVERIFY(box.title.isEmpty());
    // The mere existence of the file lets ffmpeg go on, so it can be empty.
    QVERIFY(writeFile(release, QByteArray()));
    QTRY_VERIFY_WITH_TIMEOUT(!box.title.isEmpty(), 60000);
    QTRY_VERIFY(!buildRuns(window.get()));

    const QString output = typed + QStringLiteral(".mp4");
    QCOMPARE(box.title, QStringLiteral("Done"));
    QCOMPARE(box.text, "Video created: " + QDir::toNativeSeparators(output));
    QCOMPARE(box.icon, QMessageBox::Information);
    QStringList buttons = box.buttons;
    // Sorted, because the order of the buttons depends on the platform.
    buttons.sort();
    QCOMPARE(buttons,
        QStringList({ QStringLiteral("OK"), QStringLiteral("Open Video"),
            QStringLiteral("Show in Folder") }));
    QCOMPARE(box.parent, window.get());
    // The bar only rises, from the first frame to the end.
    QVERIFY(values.size() >= 3);
    QVERIFY(values.constFirst().first > 0);
    // Starts at 1, so that each value has one before it to be compared with.
    for (qsizetype i = 1; i < values.size(); ++i)
        QVERIFY2(values.at(i).first > values.at(i - 1).first, qPrintable(QString::number(i)));
    QCOMPARE(bar()->maximum(), 100);
    QCOMPARE(bar()->value(), 100);
    QCOMPARE(status()->text(), "Video created: " + QDir::toNativeSeparators(output));
    QCOMPARE(
        control<QLineEdit>(window.get(), "outputEdit")->text(), QDir::toNativeSeparators(output));
    QVERIFY(createButton()->isEnabled());

    // Three images of one second each at 24 frames a second make 72 frames. ffprobe prints the
    // fields in its own order, with the frame count last, whatever order was asked for.
    QCOMPARE(probeStream(ffprobe, output, QStringLiteral("nb_read_frames,width,height")),
        QStringLiteral("320,180,72"));
}

void TestBuildFlow::failedBuild()
{
    dropOnList({ image(0), image(1) });
    control<QLineEdit>(window.get(), "outputEdit")
        ->setText(work->filePath(QStringLiteral("v.mp4")));
    control<QLineEdit>(window.get(), "ffmpegEdit")->setText(FakeFfmpeg::program());
    const QString cause = QStringLiteral("v.mp4: No space left on device");
    auto failing = std::make_unique<FakeFfmpeg>(QStringList { "EXIT=1", "STDERR=" + cause });

    SeenBox box;
    clickCreateAndAnswer(&box);
    QCOMPARE(box.title, QStringLiteral("Failed"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttonCount, 1);
    QCOMPARE(box.text, "ffmpeg failed:\n" + cause);
    QCOMPARE(status()->text(), box.text);
    // After a failure the bar returns to 0 of 100 and does not stay where the build stopped.
    QCOMPARE(bar()->maximum(), 100);
    QCOMPARE(bar()->value(), 0);
    QVERIFY(createButton()->isEnabled());

    // A second build after the first one gets its own thread and succeeds.
    failing.reset();
    SeenBox second;
    clickCreateAndAnswer(&second);
    // A file left at v.mp4 by the failed build would bring up the replace question first, and its
    // title would fail this comparison.
    QCOMPARE(second.title, QStringLiteral("Done"));
}

void TestBuildFlow::closeDuringBuild()
{
    // Closing the window while ffmpeg runs stops the build at once: ffmpeg ends, the temporary
    // files go, the video that was at the output path stays, and no box follows, even while
    // events are still handled.
    dropOnList({ image(0), image(1) });
    // A folder of its own, so that listing it shows just the output and what ffmpeg writes beside
    // it.
    const QString videos = work->filePath(QStringLiteral("videos"));
    QVERIFY(QDir().mkpath(videos));
    const QString output = videos + QStringLiteral("/closed.mp4");
    QFile previous(output);
    QVERIFY(previous.open(QIODevice::WriteOnly));
    previous.write("an earlier video");
    previous.close();
    control<QLineEdit>(window.get(), "outputEdit")->setText(output);
    const QString pidFile = work->filePath(QStringLiteral("pid"));
    // Ten minutes is far longer than any wait in this test, so ffmpeg is gone in time only if the
    // build ends it. It also ignores a request to terminate, so asking politely is not enough.
    const FakeFfmpeg slow({ QStringLiteral("DELAY_MS=600000"), QStringLiteral("OUTPUT=partial"),
        QStringLiteral("IGNORE_TERM=1"), "PIDFILE=" + pidFile });
    control<QLineEdit>(window.get(), "ffmpegEdit")->setText(FakeFfmpeg::program());
    SeenBox question;
    const ModalWatch answer = answerNextMessageBox(&question);
    QSignalSpy encoding(window->findChild<BuildRunner *>(QStringLiteral("buildRunner")),
        &BuildRunner::encodingStarted);
    createButton()->click();
    QTRY_COMPARE(encoding.size(), 1);
    QCOMPARE(question.title, QStringLiteral("Replace File?"));
    // ffmpeg is writing its part beside the output.
    QTRY_COMPARE(QDir(videos).entryList(QDir::Files | QDir::Hidden).size(), 2);
    // Read while ffmpeg runs and kept, so the same process can be looked for after the window has
    // closed.
    const qint64 ffmpeg = pidFromFile(pidFile);
    QVERIFY(processAlive(ffmpeg));
    QVERIFY(buildRuns(window.get()));
    // Closing asks first; the user stops the build.
    SeenBox closeQuestion;
    // Answers by the role of the button that stops the build. The answer is given inside close(),
    // which therefore returns with the question already settled.
    const ModalWatch stopAndClose
        = answerNextMessageBox(&closeQuestion, QMessageBox::DestructiveRole);
    QElapsedTimer timer;
    timer.start();
    window->close();
    QCOMPARE(closeQuestion.title, QStringLiteral("Stop the Video?"));
    QString boxShown;
    // Armed after the question has been answered, so it catches only boxes that follow. It closes
    // them as well as noting their title, since an open one would hold up the test.
    const ModalWatch anyBox = whenModalOpens([&boxShown](QWidget *modal) {
        boxShown = modal->windowTitle();
        modal->close();
    });
    // The build has ended once its outcome has reached the window, so any box would have opened
    // by then.
    QTRY_VERIFY_WITH_TIMEOUT(!buildRuns(window.get()), 10000);
    // The wait above allows 10 seconds but the limit is 2, so a slow stop is reported with its
    // measured time and not as a mere timeout. The time includes the closing question.
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
    QVERIFY2(boxShown.isEmpty(), qPrintable(boxShown));
    QVERIFY(!processAlive(ffmpeg));
    // Hidden files are listed too, so the unfinished part must be gone whatever its name.
    QCOMPARE(QDir(videos).entryList(QDir::Files | QDir::Hidden), QStringList { "closed.mp4" });
    QVERIFY(previous.open(QIODevice::ReadOnly));
    QCOMPARE(previous.readAll(), QByteArray("an earlier video"));
    // Checked while the window still exists, so the build itself must have removed its files;
    // cleanup() looks only after the window has been destroyed.
    QCOMPARE(QDir(tempRoot).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestBuildFlow::hugeErrorOutput()
{
    // 50 MB of warnings from a failing ffmpeg: its Failed box still opens at once, with a
    // screenful of them that starts with the cause.
    dropOnList({ image(0) });
    control<QLineEdit>(window.get(), "outputEdit")
        ->setText(work->filePath(QStringLiteral("flood.mp4")));
    const QString pidFile = work->filePath(QStringLiteral("pid"));
    // The cause comes first and the flood after it, so the message has to keep the beginning of
    // the output and cannot simply show its end.
    const FakeFfmpeg flooding({ QStringLiteral("STDERR=Error while opening encoder\n"),
        QStringLiteral("STDERR_BYTES=50000000"), QStringLiteral("EXIT=1"), "PIDFILE=" + pidFile });
    control<QLineEdit>(window.get(), "ffmpegEdit")->setText(FakeFfmpeg::program());

    QElapsedTimer sinceExit;
    // -1 means that no box has opened yet; the waits below rely on any real time being 0 or more.
    qint64 untilBox = -1;
    SeenBox failed;
    const ModalWatch answer = whenModalOpens([&](QWidget *modal) {
        // The box may open before the test has noticed that ffmpeg is gone and started the timer.
        // An invalid timer has no usable reading, so that case counts as 0.
        untilBox = sinceExit.isValid() ? sinceExit.elapsed() : 0;
        // Too long for a box on the screen: its own dialog, which scrolls.
        auto *dialog = qobject_cast<LongMessageDialog *>(modal);
        // Any other kind of box is closed and leaves the title empty, so the test fails at the
        // comparison below and does not hang.
        if (!dialog) {
            modal->close();
            return;
        }
        failed.title = dialog->windowTitle();
        failed.text = dialog->text();
        dialog->accept();
    });
    createButton()->click();
    // The builder waits for ffmpeg's end, which is when its process is gone; the box follows.
    QTRY_VERIFY_WITH_TIMEOUT(pidFromFile(pidFile) > 0, 10000);
    const qint64 ffmpeg = pidFromFile(pidFile);
    // Also ends when the box is already there, since both can happen between two looks at the
    // process. untilBox is then 0 and starting the timer afterwards does not change it.
    QTRY_VERIFY_WITH_TIMEOUT(!processAlive(ffmpeg) || untilBox >= 0, 60000);
    sinceExit.start();
    QTRY_VERIFY_WITH_TIMEOUT(untilBox >= 0, 60000);
    // Counted from the end of ffmpeg, so the time spent writing the 50 MB does not enter into it.
    QVERIFY2(untilBox < 1000, qPrintable(QString::number(untilBox)));
    QCOMPARE(failed.title, QStringLiteral("Failed"));
    QVERIFY2(
        failed.text.startsWith(QStringLiteral("ffmpeg failed:\nError while opening encoder\n")),
        qPrintable(failed.text.left(200)));
    QVERIFY2(failed.text.count(u'\n') < 40, qPrintable(QString::number(failed.text.count(u'\n'))));
    // The mark for the omitted part is followed by a whole line, so the text after the cut begins
    // at the start of a line and not in the middle of one.
    QVERIFY(failed.text.contains(QStringLiteral("[...]\n[mp4 @ 0x55d0] Non-monotonous DTS")));
    QVERIFY(status()->text().size() <= failed.text.size());
    QVERIFY(createButton()->isEnabled());
}

// Supplies main(), which creates the application object that widgets need and runs the slots. The
// class is declared in a source file, so the moc output with its meta-object code has to be
// included after it.
QTEST_MAIN(TestBuildFlow)
#include "tst_buildflow.moc"
