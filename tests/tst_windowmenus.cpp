// The window's menu bar: every entry by its name, in its menu, with its keys, doing its job by
// those keys; the list's entries and Create Video are the actions its buttons trigger, enabled
// and disabled with them; About and Keyboard Shortcuts say what they should.
#include "imagelistwidget.h"
#include "mainwindow.h"
#include "thumbnailloader.h"
#include "windowsupport.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <memory>

namespace {

// Qt's bindings for a standard key depend on the platform: there may be several, in order of
// preference, or none. With none, actions() finds an empty list and triggers the entry instead of
// pressing keys.
QList<QKeySequence> keys(QKeySequence::StandardKey standard)
{
    return QKeySequence::keyBindings(standard);
}

// Wraps one fixed combination in a list, so that both overloads fit the "shortcuts" column.
// Qt::CTRL | Qt::Key_Home picks this overload because the | yields a QKeyCombination.
QList<QKeySequence> keys(QKeyCombination combination)
{
    return { QKeySequence(combination) };
}

// The rows' letters, then those of the selected rows: "CAB|A".
QString state(const ImageListWidget *list)
{
    // Selected letters are gathered in row order, not in the order of selecting. The bar is added
    // even to an empty list, which gives "|"; actions() relies on it to tell a list state from a
    // dialog title.
    QString rows;
    QString selected;
    for (int i = 0; i < list->count(); ++i) {
        const QString letter = QFileInfo(list->rowAt(i).path).baseName();
        rows += letter;
        if (list->isRowSelected(i))
            selected += letter;
    }
    return rows + QLatin1Char('|') + selected;
}

} // namespace

// Qt Test runs init() and cleanup() around each test function and around each data row of
// actions(), so every row starts from a new window with the same three images. The temporary
// directories last for the whole run, and init() writes the pictures anew each time.
class TestWindowMenus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void actions_data();
    void actions();
    void enabledWithTheirButtons();
    void about();
    void shortcutList();

private:
    QTemporaryDir settingsDir;
    QTemporaryDir files;
    std::unique_ptr<MainWindow> window;
    // Not owned: it points into the window, so it dangles after cleanup() until the next init()
    // sets it again.
    ImageListWidget *list = nullptr;
};

void TestWindowMenus::initTestCase()
{
    QVERIFY(settingsDir.isValid() && files.isValid());
    // Has to come before the first init(), which clears the default QSettings and builds a window.
    useTestSettings(settingsDir.path());
}

// Rows C, A and B, taken in the order B, A, C; A is the current and only selected row.
void TestWindowMenus::init()
{
    // Settings stored by an earlier test would otherwise carry over into this window.
    QSettings().clear();
    window = std::make_unique<MainWindow>(nullptr);
    list = control<ImageListWidget>(window.get(), "imageList");
    window->show();
    // Shortcuts and focus work only in an active window, so the key presses in actions() depend on
    // this wait.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    const QDateTime taken(QDate(2024, 5, 1), QTime(10, 0));
    // Hours after 10:00: B is dated 10:00, A 11:00 and C 12:00. Neither this order nor the
    // alphabetical one matches the rows' order CAB, so each sort visibly changes the list.
    const QHash<QString, int> hourOf = { { "B", 0 }, { "A", 1 }, { "C", 2 } };
    QStringList paths;
    for (const QString letter : { "C", "A", "B" }) {
        const QString path = files.filePath(letter + QStringLiteral(".png"));
        QImage picture(16, 12, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(picture.save(path));
        // The time is set after saving, because writing the picture would reset it to now.
        // setFileTime() needs an open file.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(
            taken.addSecs(3600 * hourOf.value(letter)), QFileDevice::FileModificationTime));
        paths.append(path);
    }
    // Called by name through the meta-object, so the slot's name and its QStringList argument are
    // matched only at run time.
    QMetaObject::invokeMethod(window.get(), "addImages", Q_ARG(QStringList, paths));
    QTRY_COMPARE(list->count(), 3);
    // Thumbnail loading has to be over before a test acts on the list.
    QTRY_VERIFY(window->findChild<ThumbnailLoader *>()->isIdle());
    // Row 1 is A, in the middle, so it can move both up and down.
    list->setCurrentRow(1);
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());
}

void TestWindowMenus::cleanup()
{
    window.reset();
}

// The entry, its menu, its keys (none for an entry without), and what the list holds after
// them ("rows|selected"), or the title of the dialog or box they open, or "closed".
void TestWindowMenus::actions_data()
{
    // Each row must stream its values in this column order, and actions() fetches them by these
    // names and types.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QList<QKeySequence>>("shortcuts");
    QTest::addColumn<QString>("outcome");
    const QList<QKeySequence> none;
    QTest::newRow("Add Images") << "addImagesAction"
                                << "fileMenu" << none << "Select Images";
    QTest::newRow("Add Folder") << "addFolderAction"
                                << "fileMenu" << none << "Add Folder";
    QTest::newRow("Add Folder with Subfolders")
        << "addFolderTreeAction"
        << "fileMenu" << none << "Add Folder with Subfolders";
    QTest::newRow("Open List") << "openListAction"
                               << "fileMenu" << keys(QKeySequence::Open) << "Open List";
    QTest::newRow("Save List") << "saveListAction"
                               << "fileMenu" << keys(QKeySequence::Save) << "Save List";
    QTest::newRow("Save List As") << "saveListAsAction"
                                  << "fileMenu" << keys(QKeySequence::SaveAs) << "Save List";
    // Both key sequences are checked, in this order, but only the first is pressed. No output file
    // has been chosen in the new window, so a box opens instead of a video being made.
    QTest::newRow("Create Video") << "createVideoAction"
                                  << "fileMenu"
                                  << QList<QKeySequence> { QKeySequence(Qt::CTRL | Qt::Key_Return),
                                         QKeySequence(Qt::CTRL | Qt::Key_Enter) }
                                  << "No Output File";
    QTest::newRow("Quit") << "quitAction"
                          << "fileMenu" << keys(QKeySequence::Quit) << "closed";
    // Adding the three images is a single undo step, so one undo empties the list.
    QTest::newRow("Undo") << "undoAction"
                          << "editMenu" << keys(QKeySequence::Undo) << "|";
    // actions() first undoes the adding, so that there is something to redo. The rows come back
    // without their selection.
    QTest::newRow("Redo") << "redoAction"
                          << "editMenu" << keys(QKeySequence::Redo) << "CAB|";
    // With A gone from row 1, B moves up into its place and becomes the selected row.
    QTest::newRow("Remove") << "removeAction"
                            << "editMenu" << keys(QKeySequence::Delete) << "CB|B";
    QTest::newRow("Clear") << "clearAction"
                           << "editMenu" << none << "|";
    QTest::newRow("Select All") << "selectAllAction"
                                << "editMenu" << keys(QKeySequence::SelectAll) << "CAB|CAB";
    // From the middle of three rows, one step up and a move to the top end alike, in ACB; likewise
    // both downward moves end in CBA.
    QTest::newRow("Move Up") << "moveUpAction"
                             << "arrangeMenu" << none << "ACB|A";
    QTest::newRow("Move Down") << "moveDownAction"
                               << "arrangeMenu" << none << "CBA|A";
    QTest::newRow("Move to Top") << "moveToTopAction"
                                 << "arrangeMenu" << keys(Qt::CTRL | Qt::Key_Home) << "ACB|A";
    QTest::newRow("Move to Bottom") << "moveToBottomAction"
                                    << "arrangeMenu" << keys(Qt::CTRL | Qt::Key_End) << "CBA|A";
    QTest::newRow("Sort by Name") << "sortByNameAction"
                                  << "arrangeMenu" << keys(Qt::CTRL | Qt::SHIFT | Qt::Key_N)
                                  << "ABC|A";
    QTest::newRow("Sort by Date Taken")
        << "sortByDateAction"
        << "arrangeMenu" << keys(Qt::CTRL | Qt::SHIFT | Qt::Key_D) << "BAC|A";
    QTest::newRow("Keyboard Shortcuts") << "shortcutsAction"
                                        << "helpMenu" << none << "Keyboard Shortcuts";
    QTest::newRow("About") << "aboutAction"
                           << "helpMenu" << none << "About Lumarin";
}

// Runs once per data row: checks the entry's menu and keys, sets it off, then reads the outcome by
// its form: "closed", a title without a bar, or a list state with one.
void TestWindowMenus::actions()
{
    QFETCH(QString, action);
    QFETCH(QString, menu);
    QFETCH(QList<QKeySequence>, shortcuts);
    QFETCH(QString, outcome);
    auto *entry = control<QAction>(window.get(), qPrintable(action));
    QVERIFY(control<QMenu>(window.get(), qPrintable(menu))->actions().contains(entry));
    QVERIFY(!entry->text().isEmpty());
    // Its keys come first, so that the menu shows them.
    QCOMPARE(entry->shortcuts().mid(0, shortcuts.size()), shortcuts);

    QString opened;
    // Set up before the entry is set off, since a modal dialog can block inside that call until it
    // is closed. The callback notes the title and closes the dialog; it writes to a local, so that
    // is declared first.
    const ModalWatch watch = whenModalOpens([&opened](QWidget *modal) {
        opened = modal->windowTitle();
        modal->close();
    });
    QSignalSpy dated(list, &ImageListWidget::dateSortFinished);
    if (action == QLatin1String("redoAction"))
        window->undoStack()->undo();
    // As a user would: by the keys, else from the menu.
    if (shortcuts.isEmpty())
        entry->trigger();
    else
        QTest::keySequence(window.get(), shortcuts.constFirst());
    // wait() counts only a signal that arrives while it runs, so this relies on the sort finishing
    // after the trigger has returned.
    if (action == QLatin1String("sortByDateAction"))
        QVERIFY(dated.wait(10000));
    if (outcome == QLatin1String("closed")) {
        QVERIFY(!window->isVisible());
    } else if (!outcome.contains(QLatin1Char('|'))) {
        QTRY_COMPARE(opened, outcome);
    } else {
        // An entry that only changes the list must not have opened a dialog either.
        QCOMPARE(opened, QString());
        QCOMPARE(state(list), outcome);
    }
}

// The list's buttons and Create Video trigger the menus' actions, and are enabled exactly while
// they are; the undo entries follow the stack.
void TestWindowMenus::enabledWithTheirButtons()
{
    // Relies on the state init() leaves: with rows present and A selected in the middle, all nine
    // actions start out enabled.
    const QList<std::pair<const char *, const char *>> pairs = { { "addButton", "addImagesAction" },
        { "addFolderButton", "addFolderAction" }, { "removeButton", "removeAction" },
        { "moveTopButton", "moveToTopAction" }, { "upButton", "moveUpAction" },
        { "downButton", "moveDownAction" }, { "moveBottomButton", "moveToBottomAction" },
        { "clearButton", "clearAction" }, { "createButton", "createVideoAction" } };
    for (const auto &[buttonName, actionName] : pairs) {
        auto *button = control<QPushButton>(window.get(), buttonName);
        auto *action = control<QAction>(window.get(), actionName);
        QVERIFY2(button->isEnabled() && action->isEnabled(), buttonName);
        // Only the action is switched, so a button that changes must be following it. It is
        // enabled again for the next check and for the click below.
        action->setEnabled(false);
        QVERIFY2(!button->isEnabled(), buttonName);
        action->setEnabled(true);
        QVERIFY2(button->isEnabled(), buttonName);
    }
    // A click is the action's trigger.
    QSignalSpy triggered(control<QAction>(window.get(), "moveDownAction"), &QAction::triggered);
    control<QPushButton>(window.get(), "downButton")->click();
    QCOMPARE(triggered.size(), 1);
    QCOMPARE(state(list), QStringLiteral("CBA|A"));

    auto *undo = control<QAction>(window.get(), "undoAction");
    auto *redo = control<QAction>(window.get(), "redoAction");
    // The stack now holds two steps, the adding and the move down, and nothing to redo.
    QVERIFY(undo->isEnabled() && !redo->isEnabled());
    // The first undo takes back the move and the second the adding, which brings the stack to its
    // start.
    undo->trigger();
    undo->trigger();
    QVERIFY(!undo->isEnabled() && redo->isEnabled());
}

void TestWindowMenus::about()
{
    SeenBox box;
    // Installed before the trigger, because the message box may block there until it is answered;
    // what it showed ends up in box.
    const ModalWatch answer = answerNextMessageBox(&box);
    control<QAction>(window.get(), "aboutAction")->trigger();
    QCOMPARE(box.title, QStringLiteral("About Lumarin"));
    // LUMARIN_VERSION has to be a string literal, as it is joined to the text at compile time.
    // qVersion() gives the Qt version in use at run time, not the one built against.
    for (const QString &part :
        { QStringLiteral("Lumarin " LUMARIN_VERSION), QStringLiteral("MIT License"),
            QStringLiteral("Qt ") + QString::fromLatin1(qVersion()), QStringLiteral("LGPL") })
        QVERIFY2(box.text.contains(part), qPrintable(box.text));
}

// Every menu entry with keys, by its name without Alt letter or dots, with all its keys.
void TestWindowMenus::shortcutList()
{
    // Maps the name in column 0 to the keys in column 1. Two rows with the same name would
    // overwrite each other, and the count at the end would then fall short.
    QHash<QString, QString> listed;
    const ModalWatch watch = whenModalOpens([&listed](QWidget *modal) {
        // A dialog without this table leaves the map empty, so the wait after the trigger fails.
        // The dialog is closed in either case, to let the trigger return.
        if (const auto *table = modal->findChild<QTableWidget *>(QStringLiteral("shortcutTable"))) {
            for (int row = 0; row < table->rowCount(); ++row)
                listed.insert(table->item(row, 0)->text(), table->item(row, 1)->text());
        }
        modal->close();
    });
    control<QAction>(window.get(), "shortcutsAction")->trigger();
    QTRY_VERIFY(!listed.isEmpty());
    int withKeys = 0;
    // Every action on the bar must carry a menu, as menu() is used unchecked. Only direct entries
    // are visited, not those of submenus.
    for (const QAction *menu : control<QMenuBar>(window.get(), "menuBar")->actions()) {
        for (const QAction *entry : menu->menu()->actions()) {
            // Separators have no keys either and are passed over here.
            if (entry->shortcuts().isEmpty())
                continue;
            ++withKeys;
            QStringList keys;
            for (const QKeySequence &sequence : entry->shortcuts())
                keys.append(sequence.toString(QKeySequence::NativeText));
            // iconText() by default is the entry's text without its & and trailing dots, so "&Open
            // List..." is looked up as "Open List". A name missing from the table yields an empty
            // string and fails the comparison.
            QCOMPARE(listed.value(entry->iconText()), keys.join(QStringLiteral(", ")));
        }
    }
    // The loop finds entries missing from the table; equal counts also rule out table rows that
    // match no entry.
    QCOMPARE(listed.size(), withKeys);
    QVERIFY(listed.contains(QStringLiteral("Undo")));
    QVERIFY(listed.contains(QStringLiteral("Open List")));
    QVERIFY(listed.contains(QStringLiteral("Move to Top")));
}

// Supplies main() with a QApplication, which widgets need. The moc file is included because the
// Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestWindowMenus)
#include "tst_windowmenus.moc"
