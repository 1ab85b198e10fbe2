/*
 * Sets the image list beside a column of buttons and turns each user request into a call on the
 * list. An action, triggered from a button, a menu or a key, runs one of the slots here, which
 * passes the work to the list widget and, where the result matters to the user, emits a status
 * line. Files from the dialogs and from drops end in the list's `addFiles`, whose progress comes
 * back through `showAddingState`. Changes of selection, current row or model all meet in
 * `checkSelectedImage`, which reports only a changed path.
 */
#include "imagelistpanel.h"

#include "addedfiles.h"
#include "controls.h"
#include "filedialogs.h"
#include "imagelistwidget.h"
#include "preferences.h"

#include <QAction>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

// The order matters: the list comes first because its sort actions are borrowed below, and the
// actions come before the buttons that are built from them.
ImageListPanel::ImageListPanel(QWidget *parent)
    : QWidget(parent)
{
    imageList = named(new ImageListWidget(this), "imageList");
    imageList->setAccessibleName(tr("Images"));
    connect(imageList, &ImageListWidget::imagesDropped, this, &ImageListPanel::addImages);
    connect(
        imageList, &ImageListWidget::filesHandledChanged, this, &ImageListPanel::showAddingState);
    connect(imageList, &ImageListWidget::selectedRowsChanged, this,
        &ImageListPanel::checkSelectedImage);
    // Clearing the list resets its model without a word about the selection.
    connect(imageList->model(), &QAbstractItemModel::modelReset, this,
        &ImageListPanel::checkSelectedImage);
    // The selection model reacts before rows leave the model, so the path is looked up again once
    // they are gone.
    connect(imageList->model(), &QAbstractItemModel::rowsRemoved, this,
        &ImageListPanel::checkSelectedImage);

    actions.addImages
        = makeAction(tr("Add &Images..."), "addImagesAction", &ImageListPanel::browseForImages);
    actions.addFolder
        = makeAction(tr("Add &Folder..."), "addFolderAction", &ImageListPanel::browseForFolder);
    actions.addFolderTree = makeAction(tr("Add Folder with &Subfolders..."), "addFolderTreeAction",
        &ImageListPanel::browseForFolderTree);
    // The keys of the list's own actions work while the list has the focus, so that they never
    // take Delete, Ctrl+A or Ctrl+Home from a text field or a button.
    actions.remove = makeAction(
        tr("&Remove"), "removeAction", &ImageListPanel::removeSelectedImages, QKeySequence::Delete);
    actions.clear = makeAction(tr("&Clear"), "clearAction", &ImageListPanel::clearImages);
    actions.selectAll = makeAction(tr("Select &All"), "selectAllAction",
        &ImageListPanel::selectAllImages, QKeySequence::SelectAll);
    actions.moveUp = makeAction(tr("Move &Up"), "moveUpAction", &ImageListPanel::moveSelectedUp);
    actions.moveDown
        = makeAction(tr("Move &Down"), "moveDownAction", &ImageListPanel::moveSelectedDown);
    actions.moveToTop = makeAction(tr("Move to &Top"), "moveToTopAction",
        &ImageListPanel::moveSelectedToTop, QKeySequence(Qt::CTRL | Qt::Key_Home));
    actions.moveToBottom = makeAction(tr("Move to &Bottom"), "moveToBottomAction",
        &ImageListPanel::moveSelectedToBottom, QKeySequence(Qt::CTRL | Qt::Key_End));
    // The sorts belong to the list, which has already added them to itself; that is why one can
    // mark the place to insert before.
    actions.sortByName = imageList->sortByNameAction();
    actions.sortByDate = imageList->sortByDateAction();
    for (QAction *action :
        { actions.remove, actions.selectAll, actions.moveToTop, actions.moveToBottom })
        action->setShortcutContext(Qt::WidgetShortcut);
    // The list's context menu offers its own actions: these, then the sorts.
    auto *separator = new QAction(this);
    separator->setSeparator(true);
    // Adding an action to the list is also what makes its widget shortcut work while the list has
    // the focus. With the lines below, the menu reads: the four moves, a separator, the two sorts,
    // a separator, Select All, Remove.
    imageList->insertActions(actions.sortByName,
        { actions.moveToTop, actions.moveUp, actions.moveDown, actions.moveToBottom, separator });
    auto *lastSeparator = new QAction(this);
    lastSeparator->setSeparator(true);
    imageList->addActions({ lastSeparator, actions.selectAll, actions.remove });

    auto *buttonColumn = new QVBoxLayout;
    const auto addButton
        = [this, buttonColumn](const QString &text, const char *name, QAction *action) {
              buttonColumn->addWidget(named(buttonFor(action, text, this), name));
          };
    // The buttons added since the window first had its keyboard walk are left out of it, which
    // keeps the walk that users and the Windows whole-build script know; the menu and the
    // list's keys reach what they do.
    const auto offTheWalk = [this](const char *name) {
        // The button is found by its object name, so this may only be called after `addButton` has
        // made it.
        findChild<QPushButton *>(QLatin1String(name))->setFocusPolicy(Qt::NoFocus);
    };
    addButton(tr("A&dd Images..."), "addButton", actions.addImages);
    addButton(tr("Add Folder..."), "addFolderButton", actions.addFolder);
    offTheWalk("addFolderButton");
    addButton(tr("&Remove"), "removeButton", actions.remove);
    addButton(tr("Move to Top"), "moveTopButton", actions.moveToTop);
    offTheWalk("moveTopButton");
    addButton(tr("Move &Up"), "upButton", actions.moveUp);
    addButton(tr("Move Dow&n"), "downButton", actions.moveDown);
    addButton(tr("Move to Bottom"), "moveBottomButton", actions.moveToBottom);
    offTheWalk("moveBottomButton");
    addButton(tr("C&lear"), "clearButton", actions.clear);
    buttonColumn->addStretch(0);

    auto *listRow = new QHBoxLayout(this);
    listRow->setContentsMargins(0, 0, 0, 0);
    listRow->addWidget(imageList, 1);
    listRow->addLayout(buttonColumn, 0);
}

// The list, deleted after this panel's members, clears its model on the way: the selection it
// leaves is nobody's concern by then.
ImageListPanel::~ImageListPanel()
{
    // Child widgets are deleted after `selectedImage` is gone, and a late signal would have
    // `checkSelectedImage` compare with a destroyed string. The model is a sender of its own, so
    // it needs its own disconnect.
    disconnect(imageList->model(), nullptr, this, nullptr);
    disconnect(imageList, nullptr, this, nullptr);
}

QAction *ImageListPanel::makeAction(
    const QString &text, const char *name, void (ImageListPanel::*slot)(), const QKeySequence &keys)
{
    auto *action = new QAction(text, this);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(keys);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

QStringList ImageListPanel::imagePaths() const
{
    return imageList->imagePaths();
}

QString ImageListPanel::selectedImagePath() const
{
    // With rows 2, 5 and 7 selected and 5 current, the answer is row 5. If a Ctrl+click then
    // deselects row 5, it stays current but no longer counts, and the answer is row 2, since the
    // selected rows come sorted.
    const int current = imageList->currentRow();
    if (current >= 0 && imageList->isRowSelected(current))
        return imageList->rowAt(current).path;
    const QList<int> selected = imageList->selectedRows();
    return selected.isEmpty() ? QString() : imageList->rowAt(selected.constFirst()).path;
}

void ImageListPanel::checkSelectedImage()
{
    const QString path = selectedImagePath();
    // One edit can raise several of the connected signals. Comparing paths instead of row numbers
    // also keeps a mere move or sort of the same image silent.
    if (path == selectedImage)
        return;
    // Stored before the signal goes out, so that a receiver that changes the selection again is
    // compared with the new path.
    selectedImage = path;
    emit selectedImageChanged(path);
}

// In natural order, as a dropped folder's files come; a folder among them is expanded as a
// drop's is.
void ImageListPanel::browseForImages()
{
    QStringList paths = askForImages(window(), Preferences::imageStartFolder());
    std::sort(paths.begin(), paths.end(), naturalLess);
    if (!paths.isEmpty())
        addImages(paths);
}

void ImageListPanel::browseForFolder()
{
    addFolder(false);
}

void ImageListPanel::browseForFolderTree()
{
    addFolder(true);
}

void ImageListPanel::addFolder(bool withSubfolders)
{
    const QString folder = askForFolder(window(),
        withSubfolders ? tr("Add Folder with Subfolders") : tr("Add Folder"),
        Preferences::imageStartFolder());
    if (folder.isEmpty())
        return;
    Preferences::setLastImageFolder(folder);
    imageList->addFiles({ folder }, withSubfolders);
    // Called directly because the list reports progress only as thumbnails arrive: a folder
    // without images would otherwise never get its summary or `addingDone`.
    showAddingState();
}

void ImageListPanel::restoreImages(const QStringList &paths, const std::function<void()> &done)
{
    // With no paths, `done` runs inside this call, before the status line is updated.
    imageList->loadKept(paths, done);
    showAddingState();
}

QString ImageListPanel::markedSummary() const
{
    QStringList names;
    for (int row = 0; row < imageList->count(); ++row) {
        if (!imageList->rowAt(row).problem.isEmpty())
            names.append(QFileInfo(imageList->rowAt(row).path).fileName());
    }
    if (names.isEmpty())
        return {};
    // Counted before the names are cut to three. Five marked rows give " 5 images are missing:
    // a.jpg, b.jpg, c.jpg, and 2 more."
    const int count = int(names.size());
    if (names.size() > 3)
        names = names.mid(0, 3) << tr("and %n more", nullptr, count - 3);
    const QString text = count == 1 ? tr("1 image is missing: %1.")
                                    : tr("%n images are missing: %1.", nullptr, count);
    return QLatin1Char(' ') + text.arg(names.join(QStringLiteral(", ")));
}

void ImageListPanel::addImages(const QStringList &paths)
{
    if (!paths.isEmpty()) {
        // The last path decides where the next dialog starts: a folder is remembered itself, a
        // file by the folder it is in.
        const QFileInfo last(paths.constLast());
        Preferences::setLastImageFolder(
            last.isDir() ? last.absoluteFilePath() : last.absolutePath());
    }
    imageList->addFiles(paths);
    showAddingState();
}

void ImageListPanel::showAddingState()
{
    if (imageList->isAdding()) {
        emit statusChanged(tr("Adding images... %L1 of %L2")
                               .arg(imageList->filesHandled())
                               .arg(imageList->filesRequested()));
        return;
    }
    // Reached on every call while nothing is loading, even if no file was added, so receivers of
    // `addingDone` must accept it more than once.
    emit statusChanged(
        addedSummary(imageList->filesAdded(), imageList->filesSkipped(), imageList->count())
        + markedSummary());
    emit addingDone();
}

void ImageListPanel::removeSelectedImages()
{
    // Without a selection nothing is removed, and the line below just repeats the present count.
    imageList->removeSelected();
    emit statusChanged(
        tr("%n image(s) in the project.", nullptr, imageList->count()) + markedSummary());
}

void ImageListPanel::showListState()
{
    if (!imageList->isAdding())
        emit statusChanged(
            tr("%n image(s) in the project.", nullptr, imageList->count()) + markedSummary());
}

void ImageListPanel::selectAllImages()
{
    imageList->selectAll();
}

void ImageListPanel::moveSelectedUp()
{
    // The selected rows move as one block or not at all: with rows 0 and 3 selected, neither moves
    // up. Without a selection the current row moves.
    imageList->moveSelected(-1);
}

void ImageListPanel::moveSelectedDown()
{
    imageList->moveSelected(1);
}

void ImageListPanel::moveSelectedToTop()
{
    // Gaps between the selected rows close here, unlike in a single step: rows 1 and 3 of five
    // give the order 1, 3, 0, 2, 4.
    imageList->moveSelectedToEnd(true);
}

void ImageListPanel::moveSelectedToBottom()
{
    imageList->moveSelectedToEnd(false);
}

// Clear asks nothing: it can be undone, and the status line says how.
void ImageListPanel::clearImages()
{
    // Taken before the clear, which leaves nothing to count.
    const int cleared = imageList->count();
    // Called for an empty list too, because it also cancels files still loading. In that case
    // there is no undo step, so the message offers none.
    imageList->clearImages();
    if (cleared == 0) {
        emit statusChanged(emptyListText());
        return;
    }
    emit statusChanged(cleared == 1 ? tr("Cleared 1 image. Undo with Ctrl+Z.")
                                    : tr("Cleared %n images. Undo with Ctrl+Z.", nullptr, cleared));
}

QString ImageListPanel::emptyListText()
{
    return tr("Drag and drop images onto the list, or use Add Images.");
}
