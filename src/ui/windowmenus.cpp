/*
 * Assembles the window's menu bar from actions of several origins: the image list's own, the build
 * panel's, undo and redo from the command stack, and those made here for the list document,
 * quitting and help. Shared actions are placed in the menus, not copied, so their state and keys
 * are the same wherever they appear. Actions made here belong to the window and call back through
 * captured pointers. Finally the actions whose keys must work throughout the window are added to
 * the window itself.
 */
#include "windowmenus.h"

#include "buildpanel.h"
#include "helpdialogs.h"
#include "imagelistpanel.h"
#include "listdocument.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

#include <functional>

namespace {

// The context of the menus' texts for translators.
struct WindowMenus
{
    // Gives the struct a static tr(), so that free functions can translate under one context.
    Q_DECLARE_TR_FUNCTIONS(WindowMenus)
};

// The window owns the action and is also the connection's context, so the slot is not called once
// the window is gone. An empty key list makes an action without a shortcut.
QAction *makeAction(QWidget *window, const QString &text, const char *name,
    const QList<QKeySequence> &keys, const std::function<void()> &slot)
{
    auto *action = new QAction(text, window);
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(keys);
    QObject::connect(action, &QAction::triggered, window, slot);
    return action;
}

} // namespace

// The menu bar is a child of the window, but placing it is left to the caller. The actions keep
// plain pointers to the document, which must therefore live as long as they can be triggered.
QMenuBar *makeMenuBar(QWidget *window, ImageListPanel *images, BuildPanel *build,
    ListDocument *document, QUndoStack *commands)
{
    const ImageListActions &list = images->listActions();
    auto *menuBar = new QMenuBar(window);
    menuBar->setObjectName(QStringLiteral("menuBar"));

    QMenu *fileMenu = menuBar->addMenu(WindowMenus::tr("&File"));
    fileMenu->setObjectName(QStringLiteral("fileMenu"));
    fileMenu->addActions({ list.addImages, list.addFolder, list.addFolderTree });
    fileMenu->addSeparator();
    // keyBindings() gives all the platform's keys for the command, and an empty list where it has
    // none.
    QAction *open = makeAction(window, WindowMenus::tr("&Open List..."), "openListAction",
        QKeySequence::keyBindings(QKeySequence::Open), [document] { document->open(); });
    QAction *save = makeAction(window, WindowMenus::tr("&Save List..."), "saveListAction",
        QKeySequence::keyBindings(QKeySequence::Save), [document] { document->save(); });
    QAction *saveAs = makeAction(window, WindowMenus::tr("Save List &As..."), "saveListAsAction",
        QKeySequence::keyBindings(QKeySequence::SaveAs), [document] { document->saveAs(); });
    fileMenu->addActions({ open, save, saveAs });
    fileMenu->addSeparator();
    fileMenu->addAction(build->createAction());
    fileMenu->addSeparator();
    // Goes through close(), so the window's close handling runs and may refuse, as with its close
    // button.
    QAction *quit = makeAction(window, WindowMenus::tr("&Quit"), "quitAction",
        QKeySequence::keyBindings(QKeySequence::Quit), [window] { window->close(); });
    // On macOS this role moves the entry to the application menu.
    quit->setMenuRole(QAction::QuitRole);
    fileMenu->addAction(quit);

    QMenu *editMenu = menuBar->addMenu(WindowMenus::tr("&Edit"));
    editMenu->setObjectName(QStringLiteral("editMenu"));
    // The stack enables the action and adds the current command's name to its text. It also
    // connects its own undo first, so showListState(), connected below, runs when the list has
    // already changed.
    QAction *undo = commands->createUndoAction(window, WindowMenus::tr("&Undo"));
    undo->setObjectName(QStringLiteral("undoAction"));
    undo->setShortcuts(QKeySequence::Undo);
    // Stays a plain word while the stack rewrites the action's text for each command.
    undo->setIconText(WindowMenus::tr("Undo"));
    QAction *redo = commands->createRedoAction(window, WindowMenus::tr("&Redo"));
    redo->setObjectName(QStringLiteral("redoAction"));
    redo->setIconText(WindowMenus::tr("Redo"));
    // Ctrl+Shift+Z and Ctrl+Y on every system, whichever the platform names first.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence &keys :
        { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y) }) {
        // Only missing keys are appended, so none is listed twice and the platform's first key
        // stays the one the menu shows. From Ctrl+Y alone the list becomes Ctrl+Y, Ctrl+Shift+Z.
        if (!redoKeys.contains(keys))
            redoKeys.append(keys);
    }
    redo->setShortcuts(redoKeys);
    // The status line says what the list holds after either.
    for (QAction *action : { undo, redo })
        QObject::connect(action, &QAction::triggered, images, &ImageListPanel::showListState);
    editMenu->addActions({ undo, redo });
    editMenu->addSeparator();
    editMenu->addActions({ list.remove, list.clear });
    editMenu->addSeparator();
    editMenu->addAction(list.selectAll);

    QMenu *arrangeMenu = menuBar->addMenu(WindowMenus::tr("&Arrange"));
    arrangeMenu->setObjectName(QStringLiteral("arrangeMenu"));
    arrangeMenu->addActions({ list.moveUp, list.moveDown, list.moveToTop, list.moveToBottom });
    arrangeMenu->addSeparator();
    arrangeMenu->addActions({ list.sortByName, list.sortByDate });

    QMenu *helpMenu = menuBar->addMenu(WindowMenus::tr("&Help"));
    helpMenu->setObjectName(QStringLiteral("helpMenu"));
    // The actions are gathered when the dialog is opened, not when the menu is built, so the Help
    // menu's own entries are among them. The walk goes one level deep: separators are passed on
    // too, but the entries of a submenu would not be.
    QAction *shortcuts = makeAction(
        window, WindowMenus::tr("&Keyboard Shortcuts"), "shortcutsAction", {}, [window, menuBar] {
            QList<QAction *> all;
            for (const QAction *menu : menuBar->actions()) {
                if (menu->menu())
                    all += menu->menu()->actions();
            }
            ShortcutsDialog dialog(all, window);
            dialog.exec();
        });
    QAction *about = makeAction(window, WindowMenus::tr("&About Lumarin"), "aboutAction", {},
        [window] { showAbout(window); });
    // Like the quit role, this moves the entry to the application menu on macOS.
    about->setMenuRole(QAction::AboutRole);
    helpMenu->addActions({ shortcuts, about });

    // The keys that reach across the window work from any of its controls, also where the menu
    // bar is not shown; the list's own ones work while the list has the focus.
    window->addActions({ open, save, saveAs, build->createAction(), quit, undo, redo });
    return menuBar;
}
