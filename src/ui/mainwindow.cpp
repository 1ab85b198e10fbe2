/*
 * Builds the window from its panels and connects them, so that changes in the rows or settings
 * reach the title, the length label and the preview. The window remembers the open list's path and
 * the content it was last saved with; saveList and openList renew both and mark the undo stack
 * clean, and isModified compares against them. A list without a path never counts as modified.
 * Where there is a file for it, KeptList follows the rows and gives them back at the next start.
 * Closing settles its questions first, then stops the build and flushes the kept list.
 */
#include "mainwindow.h"

#include "buildpanel.h"
#include "filedialogs.h"
#include "imagelistpanel.h"
#include "imagelistwidget.h"
#include "keptlist.h"
#include "messagebox.h"
#include "outputpath.h"
#include "preferences.h"
#include "previewpanel.h"
#include "settingspanel.h"
#include "windowsize.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QUndoStack>
#include <QVBoxLayout>

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent)
{
    // The session manager asks before it closes the window at log-out.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] {
        // While this is set, closeEvent asks nothing. The filter sits on the application, so input
        // to any of its windows reaches eventFilter, which ends the state again; a repeated
        // request does not install it twice.
        endingSession = true;
        qApp->installEventFilter(this);
    });

    // Made in the order of the keyboard's walk through the window, which is the order in which
    // Qt chains the controls: the list and its buttons, the settings, the build row.
    imagePanel = new ImageListPanel(this);
    commands = new QUndoStack(this);
    imagePanel->list()->setUndoStack(commands);
    settingsPanel = new SettingsPanel(this);
    lengthLabel = new QLabel(this);
    lengthLabel->setObjectName(QStringLiteral("lengthLabel"));
    lengthLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    buildPanel = new BuildPanel(imagePanel, settingsPanel, this);
    buildPanel->showStatus(ImageListPanel::emptyListText());
    connect(imagePanel, &ImageListPanel::statusChanged, buildPanel, &BuildPanel::showStatus);
    connect(imagePanel, &ImageListPanel::addingDone, buildPanel, &BuildPanel::startWaitingBuild);
    connect(commands, &QUndoStack::cleanChanged, this, &MainWindow::updateTitle);
    connect(buildPanel, &BuildPanel::progressChanged, this, [this](int percent) {
        if (percent != buildPercent) {
            buildPercent = percent;
            updateTitle();
        }
    });
    connect(settingsPanel, &SettingsPanel::changed, this, &MainWindow::updateTitle);
    connect(settingsPanel, &SettingsPanel::changed, this, &MainWindow::updateLength);
    connect(imagePanel->list(), &ImageListWidget::rowsChanged, this, &MainWindow::updateLength);

    auto *preview = new PreviewPanel(this);
    const auto followSettings = [this, preview] {
        preview->setFrame(settingsPanel->outputSize(), settingsPanel->fitMode());
    };
    // frameChanged reports only later changes, so the preview gets its first frame from this call.
    followSettings();
    connect(settingsPanel, &SettingsPanel::frameChanged, preview, followSettings);
    connect(imagePanel, &ImageListPanel::selectedImageChanged, preview, &PreviewPanel::showImage);

    auto *listRow = new QHBoxLayout;
    listRow->addWidget(imagePanel, 3);
    listRow->addWidget(preview, 2);
    auto *windowLayout = new QVBoxLayout(this);
    // makeMenus puts the menu bar into layout(), which is null until the window's layout has been
    // made above.
    makeMenus();
    windowLayout->addLayout(listRow, 1);
    windowLayout->addWidget(settingsPanel);
    // The video's length, just above Create Video.
    windowLayout->addWidget(lengthLabel);
    windowLayout->addWidget(buildPanel);

    resize(firstWindowSize(this));
    updateTitle();
    updateLength();

    // With no file to keep the list in, the constructor ends here without a KeptList, which is why
    // the destructor and closeEvent test the pointer.
    const QString keptFile = KeptList::file();
    if (keptFile.isEmpty())
        return;
    keptList = new KeptList(
        keptFile, [this] { return imagePaths(); }, this);
    connect(imagePanel->list(), &ImageListWidget::rowsChanged, keptList, &KeptList::changed);
    const KeptList::Restored restored = keptList->restore();
    // The panel is handed restoreFinished to call, so nothing here relies on the images being in
    // when restoreImages returns.
    imagePanel->restoreImages(restored.paths, [this] { keptList->restoreFinished(); });
    if (!restored.problem.isEmpty()) {
        buildPanel->showStatus(restored.setAside.isEmpty()
                ? tr("The list of the last session could not be restored: %1").arg(restored.problem)
                : tr("The list of the last session could not be restored: %1 It was kept as %2.")
                      .arg(restored.problem, QDir::toNativeSeparators(restored.setAside)));
    }
}

MainWindow::~MainWindow()
{
    // Before the panels go, so that the build ends while the list it was made from is there.
    buildPanel->stopBuilds();
    // The paths are still readable here: the child panels are deleted only in the base class
    // destructor, after this body.
    if (keptList)
        keptList->flush();
    // The stack outlives the panels and says it is clean as it goes.
    commands->disconnect(this);
}

void MainWindow::makeMenus()
{
    auto *menuBar = new QMenuBar(this);
    layout()->setMenuBar(menuBar);
    QMenu *fileMenu = menuBar->addMenu(tr("&File"));
    const auto add = [this](QMenu *menu, const QString &text, const char *name,
                         const QKeySequence &keys, const std::function<void()> &slot) {
        QAction *action = menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    // Called by name through the meta-object system: a renamed or non-invokable method still
    // compiles here and fails only when the entry is chosen.
    add(fileMenu, tr("Add &Images..."), "addImagesAction", {},
        [this] { QMetaObject::invokeMethod(imagePanel, "browseForImages"); });
    add(fileMenu, tr("Add &Folder..."), "addFolderAction", {},
        [this] { QMetaObject::invokeMethod(imagePanel, "browseForFolder"); });
    add(fileMenu, tr("Add Folder with &Subfolders..."), "addFolderTreeAction", {},
        [this] { QMetaObject::invokeMethod(imagePanel, "browseForFolderTree"); });
    fileMenu->addSeparator();
    add(fileMenu, tr("&Open List..."), "openListAction", QKeySequence::Open,
        [this] { openList(); });
    add(fileMenu, tr("&Save List..."), "saveListAction", QKeySequence::Save,
        [this] { saveList(); });
    fileMenu->addSeparator();
    add(fileMenu, tr("&Quit"), "quitAction", QKeySequence::Quit, [this] { close(); });

    QMenu *editMenu = menuBar->addMenu(tr("&Edit"));
    QAction *undo = commands->createUndoAction(this, tr("&Undo"));
    undo->setObjectName(QStringLiteral("undoAction"));
    undo->setShortcut(QKeySequence::Undo);
    QAction *redo = commands->createRedoAction(this, tr("&Redo"));
    redo->setObjectName(QStringLiteral("redoAction"));
    // Ctrl+Shift+Z and Ctrl+Y on every system, whichever the platform names first.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence &keys :
        { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y) }) {
        if (!redoKeys.contains(keys))
            redoKeys.append(keys);
    }
    redo->setShortcuts(redoKeys);
    editMenu->addAction(undo);
    editMenu->addAction(redo);
    // The status line says what the list holds after either.
    for (QAction *action : { undo, redo }) {
        // Slots run in the order they were connected, and the stack connected its own when it made
        // the action, so the count here is the one after the undo or redo. While images are being
        // added the status line is left alone.
        connect(action, &QAction::triggered, this, [this] {
            if (!imagePanel->list()->isAdding())
                buildPanel->showStatus(
                    tr("%n image(s) in the project.", nullptr, imagePanel->list()->count())
                    + imagePanel->markedSummary());
        });
    }
    // The menu bar's actions work while it is hidden too (as on the offscreen platform).
    addActions({ undo, redo });
    for (QAction *action : fileMenu->actions())
        addAction(action);
}

void MainWindow::openFiles(const QStringList &paths)
{
    addImages(paths);
}

void MainWindow::addImages(const QStringList &paths)
{
    imagePanel->addImages(paths);
}

QStringList MainWindow::imagePaths() const
{
    return imagePanel->imagePaths();
}

ListFileContent MainWindow::content() const
{
    // Both the file's content and the reference that isModified compares with come from here, so a
    // setting left out would be neither saved nor noticed. The document fields stay empty, so a
    // list the user saves has no document part.
    ListFileContent list;
    list.images = imagePaths();
    list.hasOutput = true;
    list.outputSize = settingsPanel->outputSize();
    list.fps = settingsPanel->fps();
    list.fitMode = settingsPanel->fitMode();
    const QString output = settingsPanel->outputText();
    list.outputPath = output.isEmpty() ? QString() : absoluteOutputPath(output);
    return list;
}

bool MainWindow::isModified() const
{
    if (listPath.isEmpty())
        return false;
    const ListFileContent now = content();
    // Rows are judged by the undo stack, settings by value. The output path is absolute on both
    // sides, so a bare name and its full path compare as equal.
    return !commands->isClean() || now.outputSize != saved.outputSize || now.fps != saved.fps
        || now.fitMode != saved.fitMode || now.outputPath != saved.outputPath;
}

void MainWindow::updateTitle()
{
    // For trip.lumarin with a build at 42, the title starts with 42 % and goes on with trip. A
    // negative buildPercent means there is no progress to show. The progress step fills both
    // strings in one arg call, so a % in the list's name is not taken for a placeholder.
    QString title = listPath.isEmpty()
        ? tr("Lumarin")
        : tr("%1[*] - Lumarin").arg(QFileInfo(listPath).completeBaseName());
    // A build's progress first, where the taskbar shows it.
    if (buildPercent >= 0)
        title = tr("%1 % \u2014 %2").arg(QString::number(buildPercent), title);
    setWindowTitle(title);
    // The modified mark appears where the title has [*], so the title holding it is set first.
    setWindowModified(!listPath.isEmpty() && isModified());
}

void MainWindow::updateLength()
{
    const int images = imagePanel->list()->count();
    const int fps = settingsPanel->fps();
    // Each image counts for one second: 90 images at 24 fps give 2160 frames and 1:30. The product
    // is taken in 64 bits so that a long list cannot overflow int. Minutes are not split into
    // hours, so 3700 images read 61:40.
    const qint64 frames = qint64(images) * fps;
    const QString length
        = QStringLiteral("%1:%2").arg(images / 60).arg(images % 60, 2, 10, QLatin1Char('0'));
    // Without a loaded translation %Ln only inserts the number and picks no singular, so one image
    // has a text of its own.
    lengthLabel->setText(images == 1
            ? tr("1 image · %1 at %L2 fps, %L3 frames").arg(length).arg(fps).arg(frames)
            : tr("%Ln images · %1 at %L2 fps, %L3 frames", nullptr, images)
                  .arg(length)
                  .arg(fps)
                  .arg(frames));
}

bool MainWindow::saveList(const QString &path)
{
    QString target = path;
    if (target.isEmpty()) {
        target = askForListFile(
            this, true, listPath.isEmpty() ? Preferences::imageStartFolder() : listPath);
        if (target.isEmpty())
            return false;
    }
    const ListFileContent list = content();
    QString error;
    if (!writeListFile(target, list, &error)) {
        showMessage(this, QMessageBox::Warning, tr("List Not Saved"),
            tr("The list could not be saved as %1: %2")
                .arg(QDir::toNativeSeparators(target), error));
        return false;
    }
    // The path and content come before setClean, which can emit cleanChanged and so update the
    // title at once. The call to updateTitle is still needed: saving an unchanged list under a new
    // name leaves the stack clean and sends no signal.
    listPath = QFileInfo(target).absoluteFilePath();
    saved = list;
    commands->setClean();
    updateTitle();
    buildPanel->showStatus(tr("Saved the list as %1.").arg(QDir::toNativeSeparators(listPath)));
    return true;
}

bool MainWindow::openList(const QString &path)
{
    QString source = path;
    if (source.isEmpty()) {
        source = askForListFile(
            this, false, listPath.isEmpty() ? Preferences::imageStartFolder() : listPath);
        if (source.isEmpty())
            return false;
    }
    const ListFileRead read = loadListFile(source);
    if (!read.problem.isEmpty()) {
        showMessage(this, QMessageBox::Warning, tr("List Not Opened"),
            tr("%1 cannot be opened. %2").arg(QDir::toNativeSeparators(source), read.problem));
        return false;
    }
    const QString opened = QFileInfo(source).absoluteFilePath();
    if (read.content.hasOutput)
        settingsPanel->setOutput(read.content.outputSize, read.content.fps, read.content.fitMode,
            read.content.outputPath);
    // The path, the reference content and the clean mark change only when the list widget reports
    // back, so a result of true says that the file was read, not that its rows are in yet.
    imagePanel->list()->openKept(QFileInfo(opened).fileName(), read.content.images, [this, opened] {
        listPath = opened;
        saved = content();
        commands->setClean();
        updateTitle();
        buildPanel->showStatus(tr("Opened %1: %n image(s).", nullptr, imagePanel->list()->count())
                                   .arg(QFileInfo(opened).fileName())
            + imagePanel->markedSummary());
    });
    return true;
}

// Closing is the user's way to stop a build: it stops at once, before the application quits,
// and no box follows for it.
void MainWindow::closeEvent(QCloseEvent *event)
{
    // Logging out and termination signals never ask. A build that ended while the question was
    // open took the question away and showed its outcome; the window stays with it.
    if (buildPanel->isBuilding() && !endingSession && !buildPanel->askToClose()) {
        event->ignore();
        return;
    }
    // An unnamed list comes back by itself; a saved one with changes asks.
    if (!endingSession && isModified()) {
        // isModified is true only with a path, so Save writes to that file without asking for a
        // place. A failed save falls through to Cancel and the window stays, with the changes
        // still in it.
        switch (askToSaveList(this, QFileInfo(listPath).fileName())) {
        case QMessageBox::Save:
            if (saveList(listPath))
                break;
            [[fallthrough]];
        case QMessageBox::Cancel:
            event->ignore();
            return;
        default:
            break;
        }
    }
    // Comes after both questions: a Cancel at the second one returns before this call.
    buildPanel->stopForClose();
    if (keptList)
        keptList->flush();
    QWidget::closeEvent(event);
}

// The session manager holds back the user's input during a log-out (Qt on X11, Windows' end of
// session screen): a key or a click means the log-out was cancelled, and closing asks again.
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::TouchBegin:
        // One such event is enough: the filter takes itself off the application, and the event
        // still goes on to its receiver.
        endingSession = false;
        qApp->removeEventFilter(this);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
