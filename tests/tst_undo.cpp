// Every edit of the list undone and redone, by the Edit menu's keys; Save List and Open List
// through the window, with the title, unsaved changes and refused files.
#include "imagelistwidget.h"
#include "listfile.h"
#include "mainwindow.h"
#include "outputpath.h"
#include "preferences.h"
#include "testsupport.h"
#include "thumbnailloader.h"
#include "windowsupport.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <memory>

namespace {

// The video's settings as the window shows them: "640x480 12 fps stretch before.mp4".
QString settingsOf(const QWidget *window)
{
    // Letterbox is the fallback: it is reported whenever neither of the other two buttons is
    // checked, without looking at its own button.
    const char *fit = control<QRadioButton>(window, "stretchRadio")->isChecked() ? "stretch"
        : control<QRadioButton>(window, "cropRadio")->isChecked()                ? "crop"
                                                                                 : "letterbox";
    // The file name fills the last marker, so a percent sign in it cannot be taken for a later
    // one. Only the name is kept, not its folder, which is a temporary one and differs on each
    // run.
    return QStringLiteral("%1x%2 %3 fps %4 %5")
        .arg(control<QSpinBox>(window, "widthSpin")->value())
        .arg(control<QSpinBox>(window, "heightSpin")->value())
        .arg(control<QSpinBox>(window, "fpsSpin")->value())
        .arg(QLatin1String(fit))
        .arg(QFileInfo(control<QLineEdit>(window, "outputEdit")->text()).fileName());
}

// The rows as one string, in row order: A.png, B.png gives "AB". With one-letter image names a
// single comparison checks order, missing rows and extra rows together.
QString letters(const ImageListWidget *list)
{
    QString names;
    for (const QString &path : list->imagePaths())
        names += QFileInfo(path).baseName();
    return names;
}

} // namespace

// Qt Test runs initTestCase once, then init and cleanup around each test function and around each
// of its data rows, so every row gets a new window. A function ending in _data fills the table for
// the test of the same name.
class TestUndo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void undoRedo_data();
    void undoRedo();
    void sortKeepsSelection();
    void saveAndOpen();
    void undoOpenKeepsItsFile();
    void refusedOpen_data();
    void refusedOpen();
    void closeAsks_data();
    void closeAsks();
    void dialogFolders();

private:
    // Path of a test image in the shared folder, drawn on first request; empty if it cannot be
    // written.
    QString image(const QString &name);
    void add(const QStringList &paths);
    void waitForRows();
    void press(const QKeySequence &keys);

    QTemporaryDir settingsDir;
    // Shared by all the tests, so a file written by one is still there for the next. Tests that
    // depend on a file being absent or having certain content remove or rewrite it first.
    QTemporaryDir files;
    std::unique_ptr<MainWindow> window;
    // Owned by the window and looked up again by init(); it dangles from the moment the window is
    // reset until init() has run.
    ImageListWidget *list = nullptr;
};

void TestUndo::initTestCase()
{
    QVERIFY(settingsDir.isValid() && files.isValid());
    useTestSettings(settingsDir.path());
}

void TestUndo::init()
{
    // Each window starts with the default settings, whatever an earlier test chose.
    QSettings().clear();
    // Built only after the settings are cleared; this also drops anything the previous window may
    // have stored while it was being destroyed.
    window = std::make_unique<MainWindow>(nullptr);
    list = control<ImageListWidget>(window.get(), "imageList");
    window->show();
    // Key shortcuts of a window work only while it is active, so no test begins before that.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void TestUndo::cleanup()
{
    window.reset();
}

QString TestUndo::image(const QString &name)
{
    // The name may hold a subfolder, as in "trip/day 2/a.png", but that folder must exist already:
    // saving an image does not create it. The suffix of the name selects the image format.
    const QString path = files.filePath(name);
    if (!QFile::exists(path)) {
        QImage picture(16, 12, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        if (!picture.save(path))
            return {};
    }
    return path;
}

void TestUndo::add(const QStringList &paths)
{
    // Called by name through the meta-object, so the slot's access does not matter; the call fails
    // if no invokable method takes a QStringList.
    QVERIFY(QMetaObject::invokeMethod(window.get(), "addImages", Q_ARG(QStringList, paths)));
    waitForRows();
}

void TestUndo::waitForRows()
{
    // Thumbnails load in the background; the macro keeps events running until the loader has
    // nothing left to do, or fails at its timeout. A window without a loader has nothing to wait
    // for.
    if (const auto *loader = window->findChild<ThumbnailLoader *>())
        QTRY_VERIFY(loader->isIdle());
}

// As a user's keys: to the active window, the list having the focus.
void TestUndo::press(const QKeySequence &keys)
{
    // Activated on every call, because a dialog or another window may have taken the activation
    // since the last keys.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    list->setFocus();
    QTest::keySequence(window.get(), keys);
}

// Rows A to E, B and D selected (D current), settings of the user's own, then the edit: its
// rows and settings, the rows and settings after undo (those before it), and after redo (its
// own again). A list opened brings its settings when it has them.
void TestUndo::undoRedo_data()
{
    // One of the words "add", "sort", "open" and "Ctrl+End", which undoRedo() handles itself, or
    // else the object name of the button to click.
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("after");
    // Text spliced into the list file after its images; empty for a file without settings, and for
    // edits that open nothing.
    QTest::addColumn<QByteArray>("opened");
    QTest::addColumn<QString>("settingsAfter");
    const QString userSettings = QStringLiteral("640x480 12 fps stretch before.mp4");
    QTest::newRow("add") << "add"
                         << "ABCDEF" << QByteArray() << userSettings;
    QTest::newRow("remove") << "removeButton"
                            << "ACE" << QByteArray() << userSettings;
    QTest::newRow("clear") << "clearButton"
                           << "" << QByteArray() << userSettings;
    // Each selected row passes the one above it: B goes over A and D over C.
    QTest::newRow("move up") << "upButton"
                             << "BADCE" << QByteArray() << userSettings;
    QTest::newRow("move down") << "downButton"
                               << "ACBED" << QByteArray() << userSettings;
    // The selected rows move as a group and keep their order: B, D, then the rest A, C, E.
    QTest::newRow("move to top") << "moveTopButton"
                                 << "BDACE" << QByteArray() << userSettings;
    QTest::newRow("move to bottom") << "moveBottomButton"
                                    << "ACEBD" << QByteArray() << userSettings;
    QTest::newRow("Ctrl+End") << "Ctrl+End"
                              << "ACEBD" << QByteArray() << userSettings;
    QTest::newRow("sort by name") << "sort"
                                  << "ABCDE" << QByteArray() << userSettings;
    // The file holds no settings, so the user's own remain although the rows are replaced.
    QTest::newRow("open") << "open"
                          << "FA" << QByteArray() << userSettings;
    QTest::newRow("open with settings")
        << "open"
        << "FA"
        << QByteArray(R"(,"output":{"width":1280,"height":720,"fps":30,"fit":"crop",)"
                      R"("path":"opened.mp4"})")
        << "1280x720 30 fps crop opened.mp4";
}

void TestUndo::undoRedo()
{
    QFETCH(QString, edit);
    QFETCH(QString, after);
    QFETCH(QByteArray, opened);
    QFETCH(QString, settingsAfter);
    // Sorting needs rows that are out of order, or it would change nothing and there would be no
    // edit to undo.
    const QString start
        = edit == QLatin1String("sort") ? QStringLiteral("EDCBA") : QStringLiteral("ABCDE");
    QStringList paths;
    for (QChar letter : start)
        paths.append(image(letter + QStringLiteral(".png")));
    add(paths);
    control<QSpinBox>(window.get(), "widthSpin")->setValue(640);
    control<QSpinBox>(window.get(), "heightSpin")->setValue(480);
    control<QSpinBox>(window.get(), "fpsSpin")->setValue(12);
    control<QRadioButton>(window.get(), "stretchRadio")->setChecked(true);
    control<QLineEdit>(window.get(), "outputEdit")->setText(files.filePath("before.mp4"));
    const QString settingsBefore = settingsOf(window.get());
    // Counted after the settings are made, so the difference checked below belongs to the edit
    // alone.
    const int commandsBefore = window->undoStack()->count();
    list->clearSelection();
    // NoUpdate makes row 3 current without touching the selection; the two calls below then select
    // rows 1 and 3.
    list->setCurrentRow(3, QItemSelectionModel::NoUpdate);
    list->setRowSelected(1, true);
    list->setRowSelected(3, true);

    if (edit == QLatin1String("add")) {
        add({ image("F.png") });
    } else if (edit == QLatin1String("sort")) {
        list->sortByName();
    } else if (edit == QLatin1String("Ctrl+End")) {
        press(QKeySequence(Qt::CTRL | Qt::Key_End));
    } else if (edit == QLatin1String("open")) {
        const QString listPath = files.filePath(QStringLiteral("fa.lumarin"));
        QFile file(listPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // With nothing to splice in, the text closes at once as
        // {"format":...,"images":["F.png","A.png"]}. The names are relative and stand for files
        // beside the list.
        file.write(
            R"({"format":"lumarin-list","version":1,"images":["F.png","A.png"])" + opened + "}");
        // Closed before opening the list, so that the buffered text is on disk when the window
        // reads it.
        file.close();
        // Called for its side effect: F.png must exist, as A.png already does, or the list would
        // open with a missing image.
        image("F.png");
        QVERIFY(window->openList(listPath));
        waitForRows();
    } else {
        control<QPushButton>(window.get(), qPrintable(edit))->click();
    }
    QCOMPARE(letters(list), after);
    QCOMPARE(settingsOf(window.get()), settingsAfter);
    // Exactly one new command, even when two rows moved or when both rows and settings were
    // replaced; otherwise one Undo could not bring everything back.
    QCOMPARE(window->undoStack()->count(), commandsBefore + 1);

    press(QKeySequence::Undo);
    QCOMPARE(letters(list), start);
    QCOMPARE(settingsOf(window.get()), settingsBefore);
    // Redo is tried with both of its keys, Ctrl+Shift+Z here and Ctrl+Y after another undo.
    press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    QCOMPARE(letters(list), after);
    QCOMPARE(settingsOf(window.get()), settingsAfter);
    press(QKeySequence::Undo);
    press(QKeySequence(Qt::CTRL | Qt::Key_Y));
    QCOMPARE(letters(list), after);
    QCOMPARE(settingsOf(window.get()), settingsAfter);
    // The adds of A to E are one command, undone at once.
    press(QKeySequence::Undo);
    // The previous undo took back the edit, this one the add. The list ends empty only if changing
    // the settings pushed no commands in between.
    press(QKeySequence::Undo);
    QCOMPARE(letters(list), QString());
}

// The rows selected before a sort and after Remove: Delete can be pressed again.
void TestUndo::sortKeepsSelection()
{
    add({ image("C.png"), image("A.png"), image("B.png"), image("D.png") });
    list->clearSelection();
    list->setRowSelected(0, true); // C
    list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    list->sortByName();
    QCOMPARE(letters(list), QStringLiteral("ABCD"));
    QCOMPARE(list->selectedRows().size(), 1);
    QCOMPARE(list->rowText(list->selectedRows().constFirst()), QStringLiteral("C.png"));
    // C went from row 0 to row 2, and the current row followed the image rather than the row
    // number.
    QCOMPARE(list->currentRow(), 2);

    list->setFocus();
    // Removing C at row 2 selects D, which moves up into that row. Removing D, then the last row,
    // leaves nothing below, so B above it is selected.
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(letters(list), QStringLiteral("ABD"));
    QCOMPARE(list->selectedRows().size(), 1);
    QCOMPARE(list->rowText(list->selectedRows().constFirst()), QStringLiteral("D.png"));
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(letters(list), QStringLiteral("AB"));
    QCOMPARE(list->rowText(list->selectedRows().constFirst()), QStringLiteral("B.png"));
}

// Saved, moved with its photos, opened again: the rows and the settings; the title names the
// list and marks unsaved changes.
void TestUndo::saveAndOpen()
{
    const QString folder = files.filePath(QStringLiteral("trip"));
    // Creates both trip and its subfolder, which must exist before the images are drawn into them.
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/day 2")));
    const QStringList names = { "b.png", "day 2/a.png", "c.png" };
    QStringList paths;
    for (const QString &name : names)
        paths.append(image(QStringLiteral("trip/") + name));
    add(paths);
    control<QSpinBox>(window.get(), "fpsSpin")->setValue(24);
    QCOMPARE(window->windowTitle(), QStringLiteral("Lumarin"));

    SeenDialog seen;
    // Set up before saveList(), which does not return until its dialog is answered. The typed name
    // is only "trip"; the default suffix makes it trip.lumarin.
    const ModalWatch save = answerNextFileDialog(folder, { "trip" }, &seen);
    QVERIFY(window->saveList());
    QCOMPARE(seen.title, QStringLiteral("Save List"));
    QCOMPARE(seen.defaultSuffix, QStringLiteral("lumarin"));
    QCOMPARE(window->listFile(), folder + QStringLiteral("/trip.lumarin"));
    // windowTitle() returns the [*] marker as it stands; Qt shows an asterisk there while the
    // window is marked modified.
    QCOMPARE(window->windowTitle(), QStringLiteral("trip[*] - Lumarin"));
    QVERIFY(!window->isWindowModified());
    list->setCurrentRow(0);
    control<QPushButton>(window.get(), "downButton")->click();
    QVERIFY(window->isWindowModified());
    press(QKeySequence::Undo);
    QVERIFY(!window->isWindowModified());
    // Settings count as unsaved changes too, although they are not undone like the rows. The saved
    // value is put back afterwards.
    control<QSpinBox>(window.get(), "fpsSpin")->setValue(5);
    QVERIFY(window->isWindowModified());
    control<QSpinBox>(window.get(), "fpsSpin")->setValue(24);
    // Destroying the window sends no close event, so no question about saving can come up here.
    window.reset();

    const QString moved = files.filePath(QStringLiteral("moved trip"));
    // The list file moves along with its photos, so they are found again only if their paths were
    // stored relative to the list.
    QVERIFY(QDir().rename(folder, moved));
    QFile::remove(moved + QStringLiteral("/c.png"));
    // Run by hand for a second window; it clears the settings as well, so the 24 fps checked below
    // can come only from the list file.
    init();
    QVERIFY(window->openList(moved + QStringLiteral("/trip.lumarin")));
    waitForRows();
    QCOMPARE(list->imagePaths(),
        QStringList({ moved + QStringLiteral("/b.png"), moved + QStringLiteral("/day 2/a.png"),
            moved + QStringLiteral("/c.png") }));
    // A missing image keeps its row and its place, and does not count as an unsaved change.
    QCOMPARE(list->rowText(2), QStringLiteral("c.png (no longer there)"));
    QCOMPARE(control<QSpinBox>(window.get(), "fpsSpin")->value(), 24);
    QCOMPARE(window->windowTitle(), QStringLiteral("trip[*] - Lumarin"));
    QVERIFY(!window->isWindowModified());
    const QString status = control<QLabel>(window.get(), "statusLabel")->text();
    QVERIFY2(status.contains(QStringLiteral("1 image is missing: c.png.")), qPrintable(status));
}

// Undoing an Open brings back the list that was open, file and all: a save then writes the
// earlier list's rows to the earlier list's file and leaves the opened one as it was.
void TestUndo::undoOpenKeepsItsFile()
{
    add({ image(QStringLiteral("a.png")), image(QStringLiteral("b.png")) });
    const QString first = files.filePath(QStringLiteral("first.lumarin"));
    QVERIFY(window->saveList(first));
    const QString second = files.filePath(QStringLiteral("second.lumarin"));
    const QByteArray secondContent = R"({"format":"lumarin-list","version":1,"images":["b.png"]})";
    QVERIFY(writeFile(second, secondContent));
    QVERIFY(window->openList(second));
    QTRY_COMPARE(list->count(), 1);
    QCOMPARE(window->listFile(), second);

    press(QKeySequence::Undo);
    QCOMPARE(list->count(), 2);
    QCOMPARE(window->listFile(), first);
    QCOMPARE(window->windowTitle(), QStringLiteral("first[*] - Lumarin"));
    // Marked as changed after the undo, although these two rows are the ones saved in
    // first.lumarin.
    QVERIFY(window->isWindowModified());
    press(QKeySequence::Save);
    QCOMPARE(readFile(second), secondContent);
    QVERIFY(!window->isWindowModified());

    // Saving in between does not discard the redo: the opened list returns along with its file
    // name.
    press(QKeySequence::Redo);
    QCOMPARE(list->count(), 1);
    QCOMPARE(window->listFile(), second);
    QCOMPARE(window->windowTitle(), QStringLiteral("second[*] - Lumarin"));
}

void TestUndo::refusedOpen_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("reason");
    // Cut off in the middle of a key, so it is not valid JSON; the next row is well formed and is
    // refused for its version alone.
    QTest::newRow("damaged") << QByteArray("{\"format\":\"lumarin-list\",\"vers")
                             << "not a Lumarin list, or it is damaged";
    QTest::newRow("newer") << QByteArray(R"({"format":"lumarin-list","version":2,"images":[]})")
                           << "saved by a newer Lumarin";
}

// Refused with a message; the list, the settings and the undo stack stay as they were.
void TestUndo::refusedOpen()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, reason);
    add({ image("A.png"), image("B.png") });
    const QString path = files.filePath(QStringLiteral("bad.lumarin"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();
    const int commands = window->undoStack()->count();
    SeenBox box;
    // Must be waiting before openList(), which shows the message and blocks until it is answered.
    const ModalWatch answer = answerNextMessageBox(&box);
    QVERIFY(!window->openList(path));
    QCOMPARE(box.title, QStringLiteral("List Not Opened"));
    QVERIFY2(box.text.contains(reason), qPrintable(box.text));
    QCOMPARE(letters(list), QStringLiteral("AB"));
    QCOMPARE(window->undoStack()->count(), commands);
    QCOMPARE(window->listFile(), QString());
}

// Closing a saved list with changes asks Save / Discard / Cancel; an unnamed one asks nothing.
void TestUndo::closeAsks_data()
{
    QTest::addColumn<bool>("named");
    QTest::addColumn<int>("answer"); // QMessageBox::StandardButton, or 0 for no question
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QString>("savedLetters");
    // No file is written for the unnamed list, so its last column is not compared.
    QTest::newRow("unnamed") << false << 0 << true << "";
    QTest::newRow("save") << true << int(QMessageBox::Save) << true << "BA";
    QTest::newRow("discard") << true << int(QMessageBox::Discard) << true << "AB";
    QTest::newRow("cancel") << true << int(QMessageBox::Cancel) << false << "AB";
}

void TestUndo::closeAsks()
{
    QFETCH(bool, named);
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(QString, savedLetters);
    add({ image("A.png"), image("B.png") });
    const QString path = files.filePath(QStringLiteral("close.lumarin"));
    // Each data row uses the same path, so the file left by the row before is removed.
    QFile::remove(path);
    if (named)
        QVERIFY(window->saveList(path));
    list->setCurrentRow(1);
    // Done after the save: the file holds AB while the window shows BA, which tells a saved close
    // from a discarded or cancelled one.
    control<QPushButton>(window.get(), "upButton")->click();

    bool asked = false;
    const ModalWatch watch = whenModalOpens([&asked, answer](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return;
        // Stays false if no box appears or if it has another title. The click ends the box and
        // lets close() return.
        asked = box->windowTitle() == QLatin1String("Save List?");
        box->button(QMessageBox::StandardButton(answer))->click();
    });
    // close() returns false when the window refuses, as after Cancel.
    QCOMPARE(window->close(), closed);
    QCOMPARE(asked, answer != 0);
    if (named) {
        QString saved;
        for (const QString &image : loadListFile(path).content.images)
            saved += QFileInfo(image).baseName();
        QCOMPARE(saved, savedLetters);
    }
}

// The first Add dialog opens in Pictures, the first Save dialog in Videos; later ones where the
// last images and video were.
void TestUndo::dialogFolders()
{
#ifdef Q_OS_UNIX
    const QString pictures = files.filePath(QStringLiteral("My Pictures"));
    const QString videos = files.filePath(QStringLiteral("My Videos"));
    QVERIFY(QDir().mkpath(pictures) && QDir().mkpath(videos));
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QVERIFY(QDir().mkpath(config));
    const QString dirs = config + QStringLiteral("/user-dirs.dirs");
    QFile file(dirs);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QStringLiteral("XDG_PICTURES_DIR=\"%1\"\nXDG_VIDEOS_DIR=\"%2\"\n")
                   .arg(pictures, videos)
                   .toUtf8());
    file.close();
    // Removes the file however the function ends, including the early return of a failed check, so
    // that later lookups of these folders are not affected.
    const auto cleanup = qScopeGuard([&dirs] { QFile::remove(dirs); });
    QSettings().clear();
    // Confirms that Qt has picked up the file just written; the checks below mean nothing without
    // it.
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation), pictures);

    QString opened;
    // Notes the folder, then closes whatever opened, file dialog or not, so that the click that
    // opened it can return.
    const auto folderOf = [&opened](QWidget *modal) {
        if (auto *dialog = qobject_cast<QFileDialog *>(modal))
            opened = dialog->directory().absolutePath();
        modal->close();
    };
    {
        // The braces end this watch before the next one is set up for the second dialog.
        const ModalWatch watch = whenModalOpens(folderOf);
        control<QPushButton>(window.get(), "addButton")->click();
        QCOMPARE(opened, pictures);
    }
    {
        const ModalWatch watch = whenModalOpens(folderOf);
        control<QPushButton>(window.get(), "outputBrowseButton")->click();
        QCOMPARE(opened, videos);
    }
    // A bare name goes to the last output folder, else Videos.
    QCOMPARE(absoluteOutputPath(QStringLiteral("clip.mp4")), videos + QStringLiteral("/clip.mp4"));
    const QString last = files.filePath(QStringLiteral("last"));
    QVERIFY(QDir().mkpath(last));
    // Takes effect on the next call, with no new window: the same bare name now resolves to this
    // folder instead of Videos.
    Preferences::setLastOutputFolder(last);
    QCOMPARE(absoluteOutputPath(QStringLiteral("clip.mp4")), last + QStringLiteral("/clip.mp4"));
#else
    QSKIP("The Pictures and Videos folders of Windows cannot be moved for a test");
#endif
}

// Supplies main() with a QApplication, which the widgets need. The include after it brings in the
// meta-object code for the Q_OBJECT class defined in this source file.
QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
