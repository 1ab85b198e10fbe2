// The list kept for the next start: a new window with the same data folder brings the rows back
// in order, also after the program was killed; photos gone meanwhile come back as marked rows;
// a damaged kept file is set aside, never overwritten; restoring writes nothing.
#include "imagelistwidget.h"
#include "keptlist.h"
#include "listfile.h"
#include "mainwindow.h"
#include "thumbnailloader.h"
#include "windowsupport.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <memory>

namespace {

const char keepRole[] = "--keep-window";

QStringList rowPaths(const ImageListWidget *list)
{
    return list->imagePaths();
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString saveFirst = QStringLiteral("--save-before-move=");
const QString saveLast = QStringLiteral("--save-after-move=");

// The second role: a window that keeps its list in the file given, adds the images, moves the
// last to the top, and waits to be killed; it saves the list as the file named by a
// --save-before-move= or --save-after-move= argument before the images, if there is one.
int runKeepWindow(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(2);
    useTestSettings(arguments.at(0));
    KeptList::setFile(arguments.at(1));
    MainWindow window;
    window.show();
    QString saveBefore;
    QString saveAfter;
    QStringList images = arguments.mid(2);
    if (images.value(0).startsWith(saveFirst))
        saveBefore = images.takeFirst().mid(saveFirst.size());
    else if (images.value(0).startsWith(saveLast))
        saveAfter = images.takeFirst().mid(saveLast.size());
    QMetaObject::invokeMethod(&window, "addImages", Q_ARG(QStringList, images));
    auto *list = control<ImageListWidget>(&window, "imageList");
    if (!QTest::qWaitFor([&] { return list->count() == images.size(); }, 60000))
        return 2;
    if (!saveBefore.isEmpty() && !window.saveList(saveBefore))
        return 3;
    list->setCurrentRow(list->count() - 1);
    list->moveSelectedToEnd(true);
    if (!saveAfter.isEmpty() && !window.saveList(saveAfter))
        return 3;
    return app.exec();
}

} // namespace

class TestKeptList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void restart();
    void afterKill();
    void namedList_data();
    void namedList();
    void missingPhotos();
    void damaged_data();
    void damaged();
    void defaultFolder();

private:
    QString image(const QString &name);
    std::unique_ptr<MainWindow> start();
    void waitForRows(MainWindow *window);

    QTemporaryDir settingsDir;
    QTemporaryDir files;
    QString keptFile;
};

void TestKeptList::initTestCase()
{
    QVERIFY(settingsDir.isValid() && files.isValid());
    useTestSettings(settingsDir.path());
    keptFile = files.filePath(QStringLiteral("data/list.json"));
    KeptList::setFile(keptFile);
}

void TestKeptList::init()
{
    QDir(files.filePath(QStringLiteral("data"))).removeRecursively();
}

void TestKeptList::cleanup()
{
    QDir(files.filePath(QStringLiteral("data"))).removeRecursively();
}

QString TestKeptList::image(const QString &name)
{
    const QString path = files.filePath(name);
    QImage picture(16, 12, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    return picture.save(path) ? path : QString();
}

std::unique_ptr<MainWindow> TestKeptList::start()
{
    auto window = std::make_unique<MainWindow>(nullptr);
    waitForRows(window.get());
    return window;
}

void TestKeptList::waitForRows(MainWindow *window)
{
    if (const auto *loader = window->findChild<ThumbnailLoader *>())
        QTRY_VERIFY(loader->isIdle());
}

// Closed and started again: the rows in the order the user left them, and a restore that
// writes nothing.
void TestKeptList::restart()
{
    const QStringList paths = { image("a.png"), image("b.png"), image("c.png") };
    {
        auto window = start();
        QMetaObject::invokeMethod(window.get(), "addImages", Q_ARG(QStringList, paths));
        waitForRows(window.get());
        auto *list = control<ImageListWidget>(window.get(), "imageList");
        list->setCurrentRow(2);
        list->moveSelectedToEnd(true);
        window->close();
    }
    const QStringList expected = { paths.at(2), paths.at(0), paths.at(1) };
    QCOMPARE(loadListFile(keptFile).content.images, expected);
    const QByteArray written = contents(keptFile);
    {
        auto window = start();
        QCOMPARE(rowPaths(control<ImageListWidget>(window.get(), "imageList")), expected);
        // Only restored, so nothing to undo.
        QCOMPARE(window->undoStack()->count(), 0);
        QTest::qWait(KeptList::writeDelayMs * 2);
    }
    QCOMPARE(contents(keptFile), written);
}

// Killed, with no close and no destructor: the file holds the last change.
void TestKeptList::afterKill()
{
    const QStringList paths = { image("k1.png"), image("k2.png"), image("k3.png") };
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(),
        QStringList {
            QString::fromLatin1(keepRole), settingsDir.filePath(QStringLiteral("child")), keptFile }
            + paths);
    QVERIFY(child.waitForStarted());
    const QStringList expected = { paths.at(2), paths.at(0), paths.at(1) };
    // The file is replaced whole, so it holds either order, never a part.
    QTRY_VERIFY_WITH_TIMEOUT(
        loadListFile(keptFile).content.images == expected || child.state() == QProcess::NotRunning,
        60000);
    QCOMPARE(child.state(), QProcess::Running);
    child.kill();
    QVERIFY(child.waitForFinished(10000));

    auto window = start();
    QCOMPARE(rowPaths(control<ImageListWidget>(window.get(), "imageList")), expected);
}

// A saved list open at close, or at a kill, comes back with its rows, its name in the title,
// its file, which Save then writes without asking, and its changed mark as it was.
void TestKeptList::namedList_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("killed");
    QTest::newRow("saved, closed") << false << false;
    QTest::newRow("changed, closed") << true << false;
    QTest::newRow("saved, killed") << false << true;
    QTest::newRow("changed, killed") << true << true;
}

void TestKeptList::namedList()
{
    QFETCH(bool, changed);
    QFETCH(bool, killed);
    const QStringList paths = { image("n1.png"), image("n2.png"), image("n3.png") };
    const QString listPath = files.filePath(QStringLiteral("trip.lumarin"));
    QFile::remove(listPath);
    // The last row moved to the top after the list was saved, or before.
    const QStringList expected = { paths.at(2), paths.at(0), paths.at(1) };
    if (killed) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(),
            QStringList { QString::fromLatin1(keepRole),
                settingsDir.filePath(QStringLiteral("child")), keptFile,
                (changed ? saveFirst : saveLast) + listPath }
                + paths);
        QVERIFY(child.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const ListFileContent kept = loadListFile(keptFile).content;
                return (kept.images == expected && kept.documentPath == listPath
                           && kept.documentModified == changed)
                    || child.state() == QProcess::NotRunning;
            }(),
            60000);
        QCOMPARE(child.state(), QProcess::Running);
        child.kill();
        QVERIFY(child.waitForFinished(10000));
    } else {
        auto window = start();
        QMetaObject::invokeMethod(window.get(), "addImages", Q_ARG(QStringList, paths));
        waitForRows(window.get());
        auto *list = control<ImageListWidget>(window.get(), "imageList");
        if (changed)
            QVERIFY(window->saveList(listPath));
        list->setCurrentRow(2);
        list->moveSelectedToEnd(true);
        if (!changed)
            QVERIFY(window->saveList(listPath));
        QCOMPARE(window->isWindowModified(), changed);
        // The changes are kept for the next start, not saved into the list.
        const ModalWatch discard = whenModalOpens([](QWidget *modal) {
            if (auto *box = qobject_cast<QMessageBox *>(modal))
                box->button(QMessageBox::Discard)->click();
        });
        QVERIFY(window->close());
    }

    auto window = start();
    QCOMPARE(rowPaths(control<ImageListWidget>(window.get(), "imageList")), expected);
    QCOMPARE(window->listFile(), listPath);
    QCOMPARE(window->windowTitle(), QStringLiteral("trip[*] - Lumarin"));
    QCOMPARE(window->isWindowModified(), changed);
    QString asked;
    const ModalWatch watch = whenModalOpens([&asked](QWidget *modal) {
        asked = modal->windowTitle();
        modal->close();
    });
    control<QAction>(window.get(), "saveListAction")->trigger();
    QCOMPARE(asked, QString());
    QCOMPARE(loadListFile(listPath).content.images, expected);
    QVERIFY(!window->isWindowModified());
}

// A photo gone since is a row of its own, marked, named in the status line; a build of the
// list fails on it as on any missing file.
void TestKeptList::missingPhotos()
{
    const QString kept = image("here.png");
    const QString gone = files.filePath(QStringLiteral("gone.png"));
    ListFileContent content;
    content.images = { gone, kept };
    QVERIFY(QDir().mkpath(QFileInfo(keptFile).absolutePath()));
    QVERIFY(writeListFile(keptFile, content, nullptr));

    auto window = start();
    auto *list = control<ImageListWidget>(window.get(), "imageList");
    QCOMPARE(rowPaths(list), QStringList({ gone, kept }));
    QCOMPARE(list->rowText(0), QStringLiteral("gone.png (no longer there)"));
    QVERIFY(list->model()
                ->index(0, 0)
                .data(Qt::ToolTipRole)
                .toString()
                .contains(QStringLiteral("no longer there")));
    QVERIFY(!list->model()->index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
    QCOMPARE(list->rowText(1), QStringLiteral("here.png"));
    QCOMPARE(list->markedCount(), 1);
    const QString status = control<QLabel>(window.get(), "statusLabel")->text();
    QVERIFY2(status.contains(QStringLiteral("1 image is missing: gone.png.")), qPrintable(status));
}

void TestKeptList::damaged_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("not JSON") << QByteArray("\x89PNG garbage");
    QTest::newRow("cut short") << QByteArray(
        R"({"format":"lumarin-list","version":1,"images":["/a)");
    QTest::newRow("a newer version")
        << QByteArray(R"({"format":"lumarin-list","version":9,"images":[]})");
}

// Set aside as it is, said in the status line, and a new list kept beside it.
void TestKeptList::damaged()
{
    QFETCH(QByteArray, text);
    QVERIFY(QDir().mkpath(QFileInfo(keptFile).absolutePath()));
    {
        QFile file(keptFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    const QString aside = keptFile + QStringLiteral(".damaged");
    {
        auto window = start();
        QCOMPARE(control<ImageListWidget>(window.get(), "imageList")->count(), 0);
        const QString status = control<QLabel>(window.get(), "statusLabel")->text();
        QVERIFY2(status.startsWith(QStringLiteral("The list of the last session could not be "
                                                  "restored")),
            qPrintable(status));
        QVERIFY2(status.contains(QDir::toNativeSeparators(aside)), qPrintable(status));
        QCOMPARE(contents(aside), text);
        QVERIFY(!QFile::exists(keptFile));
        QMetaObject::invokeMethod(
            window.get(), "addImages", Q_ARG(QStringList, { image("new.png") }));
        waitForRows(window.get());
    }
    QCOMPARE(contents(aside), text);
    QCOMPARE(loadListFile(keptFile).content.images, QStringList { files.filePath("new.png") });
}

void TestKeptList::defaultFolder()
{
    QCOMPARE(QFileInfo(KeptList::defaultFile()).absolutePath(),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], keepRole) == 0)
        return runKeepWindow(argc, argv);
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    TestKeptList test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keptlist.moc"
