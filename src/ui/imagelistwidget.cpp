#include "imagelistwidget.h"

#include "addedfiles.h"
#include "photodate.h"
#include "thumbnailloader.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QHash>
#include <QKeySequence>
#include <QMenu>

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QListWidgetItem>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <vector>

namespace {

// The side of the square a row's thumbnail fits into, in the list's own units.
constexpr int thumbnailSize = 64;

} // namespace

ImageListWidget::ImageListWidget(QWidget *parent)
    : QListWidget(parent)
    , dateReader(photoDateTaken)
{
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setIconSize(QSize(thumbnailSize, thumbnailSize));
    // Styles such as Fusion draw the focus of a list only as a faint current row, which an empty
    // list does not have; the frame shows it instead, in the colour a focused text field has.
    // Also on the keyboard, while the list has the focus; the context menu offers them too.
    sortByNameAction = new QAction(tr("Sort by Name"), this);
    sortByNameAction->setObjectName(QStringLiteral("sortByNameAction"));
    sortByNameAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    sortByNameAction->setShortcutContext(Qt::WidgetShortcut);
    connect(sortByNameAction, &QAction::triggered, this, &ImageListWidget::sortByName);
    addAction(sortByNameAction);
    sortByDateAction = new QAction(tr("Sort by Date Taken"), this);
    sortByDateAction->setObjectName(QStringLiteral("sortByDateAction"));
    sortByDateAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
    sortByDateAction->setShortcutContext(Qt::WidgetShortcut);
    connect(sortByDateAction, &QAction::triggered, this, &ImageListWidget::sortByDateTaken);
    addAction(sortByDateAction);
    setStyleSheet(
        QStringLiteral("ImageListWidget { border: 1px solid palette(mid); }"
                       "ImageListWidget:focus { border: 1px solid palette(highlight); }"));
}

// Each path read once; the dates land in their own slots, and the last reader hands them over.
struct ImageListWidget::DateReading
{
    QStringList paths;
    std::vector<QDateTime> dates;
    std::atomic<qsizetype> remaining { 0 };
    std::atomic<bool> stale { false };
};

ImageListWidget::~ImageListWidget()
{
    // The readers post to this object; the dates not begun are not read.
    if (reading)
        reading->stale = true;
    datePool.clear();
    datePool.waitForDone();
}

QSize ImageListWidget::thumbnailBox() const
{
    const int side = qRound(thumbnailSize * devicePixelRatioF());
    return QSize(side, side);
}

// Centred in a transparent square, so that every row has the same height and every name
// starts at the same place, whatever the photo's shape.
void ImageListWidget::appendImage(const QString &path, const QImage &thumbnail)
{
    const QSize box = thumbnailBox();
    QPixmap square(box);
    square.fill(Qt::transparent);
    QPainter painter(&square);
    painter.drawImage(
        (box.width() - thumbnail.width()) / 2, (box.height() - thumbnail.height()) / 2, thumbnail);
    painter.end();
    square.setDevicePixelRatio(devicePixelRatioF());

    auto *item = new QListWidgetItem(QFileInfo(path).fileName());
    item->setData(Qt::DecorationRole, QIcon(square));
    item->setData(Qt::UserRole, path);
    addItem(item);
}

void ImageListWidget::addFiles(const QStringList &paths)
{
    if (!thumbnailLoader) {
        thumbnailLoader = new ThumbnailLoader(this);
        connect(thumbnailLoader, &ThumbnailLoader::loaded, this,
            [this](const QList<ThumbnailLoader::Thumbnail> &thumbnails) {
                for (const ThumbnailLoader::Thumbnail &thumbnail : thumbnails) {
                    if (thumbnail.decoded) {
                        appendImage(thumbnail.path, thumbnail.image);
                        ++added;
                    } else {
                        skip(thumbnail.path, whyNotAdded(thumbnail.path));
                    }
                }
                handled += int(thumbnails.size());
                emit filesHandledChanged();
            });
    }
    if (thumbnailLoader->isIdle()) {
        requested = handled = added = 0;
        skipped.clear();
    }
    const ExpandedPaths expanded = expandFolders(paths);
    for (const SkippedPath &passedOver : expanded.skipped)
        skip(passedOver.path, passedOver.reason);
    requested += int(expanded.files.size());
    thumbnailLoader->load(expanded.files, thumbnailBox());
}

void ImageListWidget::skip(const QString &path, const QString &reason)
{
    skipped.append(QStringLiteral("%1 (%2)").arg(QFileInfo(path).fileName(), reason));
}

bool ImageListWidget::isAdding() const
{
    return thumbnailLoader && !thumbnailLoader->isIdle();
}

void ImageListWidget::clearImages()
{
    reordered();
    if (thumbnailLoader)
        thumbnailLoader->cancel();
    requested = handled = added = 0;
    skipped.clear();
    clear();
}

void ImageListWidget::removeSelected()
{
    const QList<QListWidgetItem *> selected = selectedItems();
    for (QListWidgetItem *selectedItem : selected)
        delete takeItem(row(selectedItem));
}

// The selected rows move together, gaps between them kept, and stay selected; at the top or
// the bottom of the list they do not move.
void ImageListWidget::moveSelected(int step)
{
    QList<int> rows;
    const QList<QListWidgetItem *> selected = selectedItems();
    for (QListWidgetItem *selectedItem : selected)
        rows.append(row(selectedItem));
    if (rows.isEmpty() && currentRow() >= 0)
        rows.append(currentRow());
    if (rows.isEmpty())
        return;
    std::sort(rows.begin(), rows.end());
    if ((step < 0 && rows.constFirst() + step < 0)
        || (step > 0 && rows.constLast() + step >= count()))
        return;
    reordered();
    QListWidgetItem *current = currentItem();
    QList<QListWidgetItem *> moved;
    if (step > 0)
        std::reverse(rows.begin(), rows.end());
    for (int from : std::as_const(rows)) {
        QListWidgetItem *taken = takeItem(from);
        insertItem(from + step, taken);
        moved.append(taken);
    }
    clearSelection();
    for (QListWidgetItem *movedItem : std::as_const(moved))
        movedItem->setSelected(true);
    if (current)
        setCurrentItem(current, QItemSelectionModel::NoUpdate);
}

void ImageListWidget::sortByName()
{
    reordered();
    sortRows([](const QListWidgetItem *a, const QListWidgetItem *b) {
        return naturalLess(a->text(), b->text());
    });
}

// Photos from two cameras, or a phone and a camera, come in the order they were taken. Reading a
// date may take long (a large HEIF file, a slow disk), so it is done on worker threads.
void ImageListWidget::sortByDateTaken()
{
    reordered();
    QStringList paths = imagePaths();
    paths.removeDuplicates();
    if (paths.isEmpty())
        return;
    auto started = std::make_shared<DateReading>();
    started->paths = paths;
    started->dates.resize(size_t(paths.size()));
    started->remaining = paths.size();
    reading = started;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        datePool.start([this, started, i, reader = dateReader] {
            if (!started->stale)
                started->dates[size_t(i)] = reader(started->paths.at(i));
            if (started->remaining.fetch_sub(1) == 1)
                QMetaObject::invokeMethod(
                    this, [this, started] { applyDates(started); }, Qt::QueuedConnection);
        });
    }
}

// The dates apply to the rows there are now: rows removed meanwhile are simply gone, and rows
// added meanwhile, whose dates were not read, keep their order after the sorted ones. A reorder
// meanwhile (another sort, a move, a drag, Clear) is the user's newer word: the dates are dropped.
void ImageListWidget::applyDates(const std::shared_ptr<DateReading> &done)
{
    if (done->stale || done != reading) {
        emit dateSortFinished(false);
        return;
    }
    reading.reset();
    QHash<QString, QDateTime> taken;
    for (qsizetype i = 0; i < done->paths.size(); ++i)
        taken.insert(done->paths.at(i), done->dates.at(size_t(i)));
    sortRows([&taken](const QListWidgetItem *a, const QListWidgetItem *b) {
        const auto first = taken.constFind(a->data(Qt::UserRole).toString());
        const auto second = taken.constFind(b->data(Qt::UserRole).toString());
        if (first == taken.cend() || second == taken.cend())
            return first != taken.cend() && second == taken.cend();
        if (*first != *second)
            return *first < *second;
        return naturalLess(a->text(), b->text());
    });
    emit dateSortFinished(true);
}

void ImageListWidget::reordered()
{
    if (reading) {
        reading->stale = true;
        reading.reset();
    }
}

void ImageListWidget::sortRows(
    const std::function<bool(const QListWidgetItem *, const QListWidgetItem *)> &less)
{
    QList<QListWidgetItem *> rows;
    while (count() > 0)
        rows.append(takeItem(0));
    std::stable_sort(rows.begin(), rows.end(), less);
    for (QListWidgetItem *sorted : std::as_const(rows))
        addItem(sorted);
}

void ImageListWidget::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    menu.addAction(sortByNameAction);
    menu.addAction(sortByDateAction);
    menu.exec(event->globalPos());
}

QStringList ImageListWidget::imagePaths() const
{
    QStringList paths;
    for (int i = 0; i < count(); ++i)
        paths.append(item(i)->data(Qt::UserRole).toString());
    return paths;
}

void ImageListWidget::selectImage(const QString &path)
{
    for (int row = 0; row < count(); ++row) {
        QListWidgetItem *found = item(row);
        if (found->data(Qt::UserRole).toString() != path)
            continue;
        clearSelection();
        setCurrentItem(found);
        found->setSelected(true);
        scrollToItem(found);
        return;
    }
}

void ImageListWidget::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
        return;
    }
    QAbstractItemView::dragEnterEvent(event);
}

void ImageListWidget::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
        return;
    }
    QListView::dragMoveEvent(event);
}

void ImageListWidget::dropEvent(QDropEvent *event)
{
    const QMimeData *mimeData = event->mimeData();
    if (mimeData->hasUrls()) {
        QStringList paths;
        const QList<QUrl> urls = mimeData->urls();
        for (const QUrl &url : urls) {
            if (url.isLocalFile())
                paths.append(url.toLocalFile());
        }
        if (!paths.isEmpty()) {
            emit imagesDropped(paths);
            // Always a copy: the files are only read, and a source told they were moved (a
            // Shift-drop from a file manager) would delete the originals.
            event->setDropAction(Qt::CopyAction);
            event->accept();
            return;
        }
    }
    // Rows dragged within the list.
    reordered();
    QListWidget::dropEvent(event);
}
