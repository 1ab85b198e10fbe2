#include "imagelistwidget.h"

#include "addedfiles.h"
#include "listcommands.h"
#include "photodate.h"
#include "thumbnailloader.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDir>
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
#include <QLocale>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QSize>
#include <QStyle>
#include <QUndoStack>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <numeric>
#include <vector>

namespace {

// The side of the square a row's thumbnail fits into, in the list's own units.
constexpr int thumbnailSize = 64;

// A screen reader says where a row stands, "IMG_0042.jpg, 3 of 40": worked out when asked, so
// that moving rows costs nothing more.
class ImageItem : public QListWidgetItem
{
public:
    QVariant data(int role) const override
    {
        const QListWidget *list = listWidget();
        if (role != Qt::AccessibleTextRole || !list)
            return QListWidgetItem::data(role);
        const QLocale locale;
        return ImageListWidget::tr("%1, %2 of %3")
            .arg(text(), locale.toString(list->row(this) + 1), locale.toString(list->count()));
    }
    QListWidgetItem *clone() const override { return new ImageItem(*this); }
};

} // namespace

ImageListWidget::ImageListWidget(QWidget *parent)
    : QListWidget(parent)
    , dateReader(photoDateTaken)
    , undoStack(new QUndoStack(this))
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
    insertRows(count(), { thumbnailRow(path, thumbnail) });
}

ListRow ImageListWidget::thumbnailRow(const QString &path, const QImage &thumbnail) const
{
    const QSize box = thumbnailBox();
    QPixmap square(box);
    square.fill(Qt::transparent);
    QPainter painter(&square);
    painter.drawImage(
        (box.width() - thumbnail.width()) / 2, (box.height() - thumbnail.height()) / 2, thumbnail);
    painter.end();
    square.setDevicePixelRatio(devicePixelRatioF());
    ListRow row;
    row.path = path;
    row.icon = QIcon(square);
    return row;
}

// A marked row is named with its problem, greyed, with a warning for its thumbnail: the user
// sees which photo is gone instead of a list silently shorter.
QListWidgetItem *ImageListWidget::makeItem(const ListRow &row) const
{
    const QString name = QFileInfo(row.path).fileName();
    auto *item = new ImageItem;
    item->setData(Qt::UserRole, row.path);
    if (row.problem.isEmpty()) {
        item->setText(name);
        item->setData(Qt::DecorationRole, row.icon);
    } else {
        item->setText(tr("%1 (%2)").arg(name, row.problem));
        item->setData(problemRole, row.problem);
        item->setData(Qt::DecorationRole,
            row.icon.isNull() ? style()->standardIcon(QStyle::SP_MessageBoxWarning) : row.icon);
        item->setForeground(palette().brush(QPalette::Disabled, QPalette::Text));
        item->setToolTip(tr("%1: %2").arg(QDir::toNativeSeparators(row.path), row.problem));
    }
    return item;
}

ListRows ImageListWidget::rows() const
{
    ListRows rows;
    rows.rows.reserve(count());
    for (int i = 0; i < count(); ++i) {
        const QListWidgetItem *at = item(i);
        ListRow row;
        row.path = at->data(Qt::UserRole).toString();
        row.problem = at->data(problemRole).toString();
        if (row.problem.isEmpty())
            row.icon = at->data(Qt::DecorationRole).value<QIcon>();
        row.selected = at->isSelected();
        rows.rows.append(row);
    }
    rows.current = currentRow();
    return rows;
}

void ImageListWidget::setRows(const ListRows &rows, bool reorders)
{
    if (reorders)
        reordered();
    setUpdatesEnabled(false);
    clear();
    insertRows(0, rows.rows);
    if (rows.current >= 0 && rows.current < count())
        setCurrentRow(rows.current, QItemSelectionModel::NoUpdate);
    for (int i = 0; i < count(); ++i) {
        if (rows.rows.at(i).selected)
            item(i)->setSelected(true);
    }
    if (currentItem())
        scrollToItem(currentItem());
    setUpdatesEnabled(true);
    emit rowsChanged();
}

void ImageListWidget::insertRows(int at, const QList<ListRow> &rows)
{
    for (qsizetype i = 0; i < rows.size(); ++i)
        insertItem(at + int(i), makeItem(rows.at(i)));
    emit rowsChanged();
}

void ImageListWidget::removeRows(int at, int rowCount)
{
    reordered();
    for (int i = at + rowCount - 1; i >= at; --i)
        delete takeItem(i);
    emit rowsChanged();
}

int ImageListWidget::markedCount() const
{
    int marked = 0;
    for (int i = 0; i < count(); ++i) {
        if (!item(i)->data(problemRole).toString().isEmpty())
            ++marked;
    }
    return marked;
}

void ImageListWidget::ensureLoader()
{
    if (thumbnailLoader)
        return;
    thumbnailLoader = new ThumbnailLoader(this);
    connect(thumbnailLoader, &ThumbnailLoader::loaded, this,
        [this](const QList<ThumbnailLoader::Thumbnail> &thumbnails) {
            qsizetype next = 0;
            QList<std::function<void()>> finished;
            while (next < thumbnails.size() && !loadRuns.empty()) {
                LoadRun &run = loadRuns.front();
                const int at = count();
                QList<ListRow> arrived;
                for (; next < thumbnails.size() && run.remaining > 0; ++next, --run.remaining) {
                    const ThumbnailLoader::Thumbnail &thumbnail = thumbnails.at(next);
                    if (thumbnail.decoded) {
                        arrived.append(thumbnailRow(thumbnail.path, thumbnail.image));
                        ++added;
                    } else if (run.keep) {
                        ListRow marked;
                        marked.path = thumbnail.path;
                        marked.problem = whyNotAdded(thumbnail.path);
                        arrived.append(marked);
                    } else {
                        skip(thumbnail.path, whyNotAdded(thumbnail.path));
                    }
                }
                if (!arrived.isEmpty())
                    insertRows(at, arrived);
                if (!run.keep && !arrived.isEmpty())
                    undoStack->push(new AddImagesCommand(this, run.id, at, arrived));
                if (run.remaining == 0) {
                    if (run.done)
                        finished.append(run.done);
                    loadRuns.pop_front();
                }
            }
            handled += int(thumbnails.size());
            emit filesHandledChanged();
            for (const std::function<void()> &done : std::as_const(finished))
                done();
        });
}

void ImageListWidget::addFiles(const QStringList &paths, bool withSubfolders)
{
    ensureLoader();
    if (thumbnailLoader->isIdle()) {
        requested = handled = added = 0;
        skipped.clear();
    }
    const ExpandedPaths expanded = expandFolders(paths, withSubfolders);
    for (const SkippedPath &passedOver : expanded.skipped)
        skip(passedOver.path, passedOver.reason);
    requested += int(expanded.files.size());
    if (expanded.files.isEmpty())
        return;
    loadRuns.push_back({ int(expanded.files.size()), false, nextRunId++, {} });
    thumbnailLoader->load(expanded.files, thumbnailBox());
}

void ImageListWidget::loadKept(const QStringList &paths, const std::function<void()> &done)
{
    ensureLoader();
    if (thumbnailLoader->isIdle()) {
        requested = handled = added = 0;
        skipped.clear();
    }
    if (paths.isEmpty()) {
        if (done)
            done();
        return;
    }
    requested += int(paths.size());
    loadRuns.push_back({ int(paths.size()), true, nextRunId++, done });
    thumbnailLoader->load(paths, thumbnailBox());
}

void ImageListWidget::openKept(
    const QString &name, const QStringList &paths, const std::function<void()> &done)
{
    const ListRows before = rows();
    if (thumbnailLoader)
        thumbnailLoader->cancel();
    std::deque<LoadRun> dropped;
    dropped.swap(loadRuns);
    for (const LoadRun &run : dropped) {
        if (run.done)
            run.done();
    }
    reordered();
    clear();
    emit rowsChanged();
    loadKept(paths, [this, name, before, done] {
        undoStack->push(new OpenListCommand(this, name, before, rows()));
        if (done)
            done();
    });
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
    const ListRows before = rows();
    if (thumbnailLoader)
        thumbnailLoader->cancel();
    requested = handled = added = 0;
    skipped.clear();
    // A list being opened or restored ends with what had come in, before the clear, so that
    // undo goes back through both in order.
    std::deque<LoadRun> dropped;
    dropped.swap(loadRuns);
    for (const LoadRun &run : dropped) {
        if (run.done)
            run.done();
    }
    if (count() == 0)
        return;
    clear();
    undoStack->push(new ClearImagesCommand(this, before));
    emit rowsChanged();
}

void ImageListWidget::removeSelected()
{
    const ListRows before = rows();
    ListRows after;
    int lastRemoved = -1;
    for (int i = 0; i < int(before.rows.size()); ++i) {
        if (before.rows.at(i).selected) {
            lastRemoved = i;
            continue;
        }
        ListRow kept = before.rows.at(i);
        kept.selected = false;
        after.rows.append(kept);
    }
    if (lastRemoved < 0)
        return;
    // The row that followed the last one removed is now at the place of the first kept row
    // after it.
    int next = 0;
    for (int i = 0; i <= lastRemoved; ++i) {
        if (!before.rows.at(i).selected)
            ++next;
    }
    if (next >= after.rows.size())
        next = int(after.rows.size()) - 1;
    if (next >= 0) {
        after.rows[next].selected = true;
        after.current = next;
    }
    setRows(after, false);
    undoStack->push(new RemoveImagesCommand(this, before, after));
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
    const ListRows before = this->rows();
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
    undoStack->push(new MoveImagesCommand(this, before, this->rows()));
    emit rowsChanged();
}

void ImageListWidget::moveSelectedToEnd(bool top)
{
    const ListRows before = rows();
    QList<int> moving;
    for (int i = 0; i < int(before.rows.size()); ++i) {
        if (before.rows.at(i).selected)
            moving.append(i);
    }
    if (moving.isEmpty() && before.current >= 0)
        moving.append(before.current);
    if (moving.isEmpty())
        return;
    QList<int> order;
    QList<int> rest;
    for (int i = 0; i < int(before.rows.size()); ++i) {
        if (!moving.contains(i))
            rest.append(i);
    }
    order = top ? moving + rest : rest + moving;
    ListRows after;
    for (int from : std::as_const(order))
        after.rows.append(before.rows.at(from));
    if (moving.size() == 1 && !after.rows.isEmpty())
        after.rows[order.indexOf(moving.constFirst())].selected = true;
    after.current = int(order.indexOf(before.current));
    if (after.rows.size() == before.rows.size()) {
        bool same = true;
        for (int i = 0; same && i < int(order.size()); ++i)
            same = order.at(i) == i;
        if (same)
            return;
    }
    setRows(after);
    undoStack->push(new MoveImagesCommand(this, before, after));
}

void ImageListWidget::sortByName()
{
    reordered();
    sortRows(false, [](const ListRow &a, const ListRow &b) {
        return naturalLess(QFileInfo(a.path).fileName(), QFileInfo(b.path).fileName());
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
    sortRows(true, [&taken](const ListRow &a, const ListRow &b) {
        const auto first = taken.constFind(a.path);
        const auto second = taken.constFind(b.path);
        if (first == taken.cend() || second == taken.cend())
            return first != taken.cend() && second == taken.cend();
        if (*first != *second)
            return *first < *second;
        return naturalLess(QFileInfo(a.path).fileName(), QFileInfo(b.path).fileName());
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

// The rows keep their selection and the current row, which travel with them.
void ImageListWidget::sortRows(
    bool byDate, const std::function<bool(const ListRow &, const ListRow &)> &less)
{
    const ListRows before = rows();
    QList<int> order(before.rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
        [&before, &less](int a, int b) { return less(before.rows.at(a), before.rows.at(b)); });
    ListRows after;
    for (int from : std::as_const(order))
        after.rows.append(before.rows.at(from));
    after.current = int(order.indexOf(before.current));
    bool same = true;
    for (int i = 0; same && i < int(order.size()); ++i)
        same = order.at(i) == i;
    if (same)
        return;
    setRows(after);
    undoStack->push(new SortImagesCommand(this,
        byDate ? SortImagesCommand::By::DateTaken : SortImagesCommand::By::Name, before, after));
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

void ImageListWidget::selectImages(const QStringList &paths)
{
    const QSet<QString> wanted(paths.cbegin(), paths.cend());
    clearSelection();
    QListWidgetItem *first = nullptr;
    for (int row = 0; row < count(); ++row) {
        QListWidgetItem *found = item(row);
        if (!wanted.contains(found->data(Qt::UserRole).toString()))
            continue;
        if (!first) {
            first = found;
            setCurrentItem(found, QItemSelectionModel::NoUpdate);
        }
        found->setSelected(true);
    }
    if (first)
        scrollToItem(first);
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
    const ListRows before = rows();
    QListWidget::dropEvent(event);
    const ListRows after = rows();
    bool moved = false;
    for (qsizetype i = 0; !moved && i < after.rows.size(); ++i)
        moved = i >= before.rows.size() || after.rows.at(i).path != before.rows.at(i).path;
    if (moved) {
        undoStack->push(new MoveImagesCommand(this, before, after));
        emit rowsChanged();
    }
}
