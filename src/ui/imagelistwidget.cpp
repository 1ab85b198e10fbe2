#include "imagelistwidget.h"

#include "addedfiles.h"
#include "listcommands.h"
#include "photodate.h"
#include "thumbnailloader.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDataStream>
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
#include <QMap>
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

// For each row now, its place in `order`.
QList<int> placesIn(const QList<int> &order)
{
    QList<int> places(order.size());
    for (int i = 0; i < int(order.size()); ++i)
        places[order.at(i)] = i;
    return places;
}

bool isIdentity(const QList<int> &order)
{
    for (int i = 0; i < int(order.size()); ++i) {
        if (order.at(i) != i)
            return false;
    }
    return true;
}

// The order that puts the `moving` rows (ascending), together and in their order, just before
// row `before` of `count` (at the end for `count`), the others keeping theirs.
QList<int> movedBefore(const QList<int> &moving, int before, int count)
{
    QList<bool> isMoving(count, false);
    for (int row : moving)
        isMoving[row] = true;
    QList<int> order;
    order.reserve(count);
    for (int i = 0; i < std::min(before, count); ++i) {
        if (!isMoving.at(i))
            order.append(i);
    }
    order += moving;
    for (int i = std::max(before, 0); i < count; ++i) {
        if (!isMoving.at(i))
            order.append(i);
    }
    return order;
}

// The selection that follows its rows into `order`.
ListSelection followOrder(const ListSelection &selection, const QList<int> &order)
{
    const QList<int> places = placesIn(order);
    ListSelection moved;
    for (int row : selection.rows)
        moved.rows.append(places.at(row));
    std::sort(moved.rows.begin(), moved.rows.end());
    moved.current = selection.current >= 0 ? places.at(selection.current) : -1;
    return moved;
}

} // namespace

ImageListWidget::ImageListWidget(QWidget *parent)
    : QListView(parent)
    , rowModel(new ImageListModel(this))
    , dateReader(photoDateTaken)
    , undoStack(new QUndoStack(this))
{
    QListView::setModel(rowModel);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &ImageListWidget::selectedRowsChanged);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
        &ImageListWidget::selectedRowsChanged);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setIconSize(QSize(thumbnailSize, thumbnailSize));
    // Every row is a thumbnail's square beside one line of text, so the list lays out its rows
    // from the size of one instead of measuring each name again after every change (what made
    // an edit of a long list slow). A name longer than the list is wide is cut short with an
    // ellipsis.
    setUniformItemSizes(true);
    // The sorts, on the keyboard while the list has the focus, in its context menu and in the
    // window's Arrange menu.
    nameSort = new QAction(tr("Sort by &Name"), this);
    nameSort->setObjectName(QStringLiteral("sortByNameAction"));
    nameSort->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    nameSort->setShortcutContext(Qt::WidgetShortcut);
    connect(nameSort, &QAction::triggered, this, &ImageListWidget::sortByName);
    addAction(nameSort);
    dateSort = new QAction(tr("Sort by &Date Taken"), this);
    dateSort->setObjectName(QStringLiteral("sortByDateAction"));
    dateSort->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
    dateSort->setShortcutContext(Qt::WidgetShortcut);
    connect(dateSort, &QAction::triggered, this, &ImageListWidget::sortByDateTaken);
    addAction(dateSort);
    // Styles such as Fusion draw the focus of a list only as a faint current row, which an empty
    // list does not have; the frame shows it instead, in the colour a focused text field has.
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

void ImageListWidget::appendImage(const QString &path, const QImage &thumbnail)
{
    insertRows(count(), { thumbnailRow(path, thumbnail) });
}

ListRow ImageListWidget::thumbnailRow(const QString &path, const QImage &thumbnail) const
{
    ListRow row;
    row.path = path;
    row.icon = squareIcon(thumbnail);
    return row;
}

QIcon ImageListWidget::squareIcon(const QImage &image) const
{
    const QSize box = thumbnailBox();
    QPixmap square(box);
    square.fill(Qt::transparent);
    QPainter painter(&square);
    painter.drawImage(
        (box.width() - image.width()) / 2, (box.height() - image.height()) / 2, image);
    painter.end();
    square.setDevicePixelRatio(devicePixelRatioF());
    return QIcon(square);
}

// In a square of a thumbnail's size, as every row's picture is.
QIcon ImageListWidget::warningIcon()
{
    const QIcon warning = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    return squareIcon(
        warning.pixmap(QSize(thumbnailSize / 2, thumbnailSize / 2), devicePixelRatioF()).toImage());
}

// Made once, when the first marked row comes in: greyed, with a warning for its thumbnail.
void ImageListWidget::prepareMarked(const QList<ListRow> &rows)
{
    if (rowModel->hasMarkedLook())
        return;
    const bool anyMarked = std::any_of(
        rows.cbegin(), rows.cend(), [](const ListRow &row) { return !row.problem.isEmpty(); });
    if (anyMarked)
        rowModel->setMarkedLook(warningIcon(), palette().brush(QPalette::Disabled, QPalette::Text));
}

QString ImageListWidget::rowText(int row) const
{
    return rowModel->data(rowModel->index(row), Qt::DisplayRole).toString();
}

QRect ImageListWidget::rowRect(int row) const
{
    return visualRect(rowModel->index(row));
}

QList<int> ImageListWidget::selectedRows() const
{
    return selection().rows;
}

bool ImageListWidget::isRowSelected(int row) const
{
    return selectionModel()->isRowSelected(row, {});
}

void ImageListWidget::setRowSelected(int row, bool selected)
{
    selectionModel()->select(rowModel->index(row),
        selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

int ImageListWidget::currentRow() const
{
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

void ImageListWidget::setCurrentRow(int row, QItemSelectionModel::SelectionFlags command)
{
    selectionModel()->setCurrentIndex(rowModel->index(row), command);
}

ListSelection ImageListWidget::selection() const
{
    ListSelection selection;
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    selection.rows.reserve(selected.size());
    for (const QModelIndex &index : selected)
        selection.rows.append(index.row());
    std::sort(selection.rows.begin(), selection.rows.end());
    selection.current = currentRow();
    return selection;
}

// One range for each run of rows, given to the selection model at once.
void ImageListWidget::select(const ListSelection &selection)
{
    QItemSelection ranges;
    const QList<int> &rows = selection.rows;
    for (qsizetype first = 0; first < rows.size();) {
        qsizetype last = first;
        while (last + 1 < rows.size() && rows.at(last + 1) == rows.at(last) + 1)
            ++last;
        if (rows.at(first) >= 0 && rows.at(last) < count())
            ranges.select(rowModel->index(rows.at(first)), rowModel->index(rows.at(last)));
        first = last + 1;
    }
    if (selection.current >= 0 && selection.current < count())
        selectionModel()->setCurrentIndex(
            rowModel->index(selection.current), QItemSelectionModel::NoUpdate);
    selectionModel()->select(ranges, QItemSelectionModel::ClearAndSelect);
    if (currentIndex().isValid())
        scrollTo(currentIndex());
}

ListRows ImageListWidget::allRows() const
{
    return { rowModel->rows(), selection() };
}

void ImageListWidget::replaceRows(const ListRows &rows)
{
    reordered();
    prepareMarked(rows.rows);
    rowModel->replace(rows.rows);
    select(rows.selection);
    emit rowsChanged();
}

QList<ListRow> ImageListWidget::rowsAt(const QList<int> &places) const
{
    QList<ListRow> rows;
    rows.reserve(places.size());
    for (int place : places)
        rows.append(rowModel->row(place));
    return rows;
}

void ImageListWidget::insertRowsAt(
    const QList<int> &places, const QList<ListRow> &rows, const ListSelection &selection)
{
    reordered();
    putRows(places, rows);
    select(selection);
    emit rowsChanged();
}

void ImageListWidget::removeRowsAt(const QList<int> &places, const ListSelection &selection)
{
    reordered();
    takeRows(places);
    select(selection);
    emit rowsChanged();
}

void ImageListWidget::reorderRows(const QList<int> &order, const ListSelection &selection)
{
    reordered();
    applyOrder(order);
    select(selection);
    emit rowsChanged();
}

void ImageListWidget::insertRows(int at, const QList<ListRow> &rows)
{
    QList<int> places(rows.size());
    std::iota(places.begin(), places.end(), at);
    putRows(places, rows);
    emit rowsChanged();
}

void ImageListWidget::removeRows(int at, int rowCount)
{
    reordered();
    QList<int> places(rowCount);
    std::iota(places.begin(), places.end(), at);
    takeRows(places);
    emit rowsChanged();
}

void ImageListWidget::putRows(const QList<int> &places, const QList<ListRow> &rows)
{
    prepareMarked(rows);
    rowModel->insertAt(places, rows);
}

void ImageListWidget::takeRows(const QList<int> &places)
{
    rowModel->removeAt(places);
}

void ImageListWidget::applyOrder(const QList<int> &order)
{
    rowModel->reorder(order);
}

int ImageListWidget::markedCount() const
{
    const QList<ListRow> &rows = rowModel->rows();
    return int(std::count_if(
        rows.cbegin(), rows.cend(), [](const ListRow &row) { return !row.problem.isEmpty(); }));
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

void ImageListWidget::openKept(const QStringList &paths, const OpenDone &done)
{
    const ListRows before = allRows();
    if (thumbnailLoader)
        thumbnailLoader->cancel();
    std::deque<LoadRun> dropped;
    dropped.swap(loadRuns);
    for (const LoadRun &run : dropped) {
        if (run.done)
            run.done();
    }
    reordered();
    rowModel->replace({});
    emit rowsChanged();
    loadKept(paths, [this, before, done] {
        if (done)
            done(before, allRows());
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
    const ListRows before = allRows();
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
    rowModel->replace({});
    undoStack->push(new ClearImagesCommand(this, before));
    emit rowsChanged();
}

void ImageListWidget::removeSelected()
{
    const ListSelection before = selection();
    if (before.rows.isEmpty())
        return;
    const QList<ListRow> removed = rowsAt(before.rows);
    // The row that followed the last one removed, at its place after the removal.
    const int remaining = count() - int(before.rows.size());
    const int next = std::min(before.rows.constLast() + 1 - int(before.rows.size()), remaining - 1);
    ListSelection after;
    if (next >= 0)
        after = { { next }, next };
    takeRows(before.rows);
    select(after);
    emit rowsChanged();
    undoStack->push(new RemoveImagesCommand(this, before.rows, removed, before, after));
}

void ImageListWidget::moveRows(const QList<int> &order, const ListSelection &selection)
{
    const ListSelection before = this->selection();
    applyOrder(order);
    select(selection);
    emit rowsChanged();
    undoStack->push(new MoveImagesCommand(this, order, before, selection));
}

// The selected rows move together, gaps between them kept, and stay selected; at the top or
// the bottom of the list they do not move.
void ImageListWidget::moveSelected(int step)
{
    QList<int> rows = selection().rows;
    if (rows.isEmpty() && currentRow() >= 0)
        rows.append(currentRow());
    if (rows.isEmpty() || step == 0)
        return;
    if ((step < 0 && rows.constFirst() + step < 0)
        || (step > 0 && rows.constLast() + step >= count()))
        return;
    reordered();
    // Each moving row changes places with its neighbour, one step at a time, the nearest to
    // the end it moves to first.
    QList<int> order(count());
    std::iota(order.begin(), order.end(), 0);
    QList<int> places = rows;
    for (int done = 0; done < std::abs(step); ++done) {
        if (step < 0) {
            for (int &place : places) {
                std::swap(order[place - 1], order[place]);
                --place;
            }
        } else {
            for (auto place = places.rbegin(); place != places.rend(); ++place) {
                std::swap(order[*place], order[*place + 1]);
                ++*place;
            }
        }
    }
    ListSelection after = { places, -1 };
    if (currentRow() >= 0)
        after.current = placesIn(order).at(currentRow());
    moveRows(order, after);
}

void ImageListWidget::moveSelectedToEnd(bool top)
{
    const ListSelection before = selection();
    QList<int> moving = before.rows;
    if (moving.isEmpty() && before.current >= 0)
        moving.append(before.current);
    if (moving.isEmpty())
        return;
    const QList<int> order = movedBefore(moving, top ? 0 : count(), count());
    if (isIdentity(order))
        return;
    reordered();
    // The rows moved are the ones selected afterwards, also a current row that was not.
    moveRows(order, followOrder({ moving, before.current }, order));
}

void ImageListWidget::sortByName()
{
    reordered();
    QStringList names;
    names.reserve(count());
    for (const ListRow &row : rowModel->rows())
        names.append(ImageListModel::fileNameOf(row.path));
    sortRows(false, [&names](int a, int b) { return naturalLess(names.at(a), names.at(b)); });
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
    // A few runs of paths for each thread, rather than a task for each: starting thousands of
    // tasks would hold up the event loop by itself.
    const qsizetype runLength
        = std::max<qsizetype>(1, paths.size() / (std::max(1, datePool.maxThreadCount()) * 4));
    const qsizetype runs = (paths.size() + runLength - 1) / runLength;
    started->remaining = runs;
    reading = started;
    for (qsizetype run = 0; run < runs; ++run) {
        datePool.start([this, started, run, runLength, reader = dateReader] {
            const qsizetype end = std::min(started->paths.size(), (run + 1) * runLength);
            for (qsizetype i = run * runLength; i < end && !started->stale; ++i)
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
    QHash<QString, qsizetype> read;
    read.reserve(done->paths.size());
    for (qsizetype i = 0; i < done->paths.size(); ++i)
        read.insert(done->paths.at(i), i);
    // Looked up once for each row, not at each comparison: whether it was read, and its date
    // as a number, a photo without one (unreadable) before those with one.
    struct Taken
    {
        bool read = false;
        bool valid = false;
        qint64 msecs = 0;
    };
    std::vector<Taken> dates;
    QStringList names;
    dates.reserve(size_t(count()));
    names.reserve(count());
    for (const ListRow &row : rowModel->rows()) {
        const QString &path = row.path;
        const auto found = read.constFind(path);
        Taken taken;
        if (found != read.cend()) {
            const QDateTime &date = done->dates.at(size_t(*found));
            taken = { true, date.isValid(), date.isValid() ? date.toMSecsSinceEpoch() : 0 };
        }
        dates.push_back(taken);
        names.append(ImageListModel::fileNameOf(path));
    }
    sortRows(true, [&dates, &names](int a, int b) {
        const Taken &first = dates.at(size_t(a));
        const Taken &second = dates.at(size_t(b));
        if (!first.read || !second.read)
            return first.read && !second.read;
        if (first.valid != second.valid)
            return second.valid;
        if (first.msecs != second.msecs)
            return first.msecs < second.msecs;
        return naturalLess(names.at(a), names.at(b));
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
void ImageListWidget::sortRows(bool byDate, const std::function<bool(int, int)> &less)
{
    QList<int> order(count());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), less);
    if (isIdentity(order))
        return;
    const ListSelection before = selection();
    const ListSelection after = followOrder(before, order);
    applyOrder(order);
    select(after);
    emit rowsChanged();
    undoStack->push(new SortImagesCommand(this,
        byDate ? SortImagesCommand::By::DateTaken : SortImagesCommand::By::Name, order, before,
        after));
}

// The list's own actions, those of the panel around it among them.
void ImageListWidget::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    menu.addActions(actions());
    menu.exec(event->globalPos());
}

QStringList ImageListWidget::imagePaths() const
{
    QStringList paths;
    paths.reserve(count());
    for (const ListRow &row : rowModel->rows())
        paths.append(row.path);
    return paths;
}

void ImageListWidget::selectImage(const QString &path)
{
    const QList<ListRow> &rows = rowModel->rows();
    for (int row = 0; row < count(); ++row) {
        if (rows.at(row).path != path)
            continue;
        select({ { row }, row });
        return;
    }
}

void ImageListWidget::selectImages(const QStringList &paths)
{
    const QSet<QString> wanted(paths.cbegin(), paths.cend());
    const QList<ListRow> &rows = rowModel->rows();
    ListSelection found;
    for (int row = 0; row < count(); ++row) {
        if (wanted.contains(rows.at(row).path))
            found.rows.append(row);
    }
    found.current = found.rows.isEmpty() ? -1 : found.rows.constFirst();
    if (found.rows.isEmpty())
        clearSelection();
    else
        select(found);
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
    // Rows dragged within the list move to where they are dropped; rows dragged from another
    // window of Lumarin come in as their files would.
    if (event->source() == this) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        moveSelectedTo(dropRow(event->position().toPoint()));
        return;
    }
    const QStringList paths = droppedPaths(mimeData);
    if (paths.isEmpty()) {
        QListView::dropEvent(event);
        return;
    }
    emit imagesDropped(paths);
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

// Before the row under the point, or after it from its middle on; after the last row below it.
int ImageListWidget::dropRow(const QPoint &position) const
{
    const QModelIndex under = indexAt(position);
    if (!under.isValid())
        return count();
    const QRect rect = visualRect(under);
    return position.y() < rect.center().y() ? under.row() : under.row() + 1;
}

// The files of rows of another list of Lumarin, as Qt's views hand rows over: each with its
// roles, the path among them.
QStringList ImageListWidget::droppedPaths(const QMimeData *data)
{
    const QString format = QStringLiteral("application/x-qabstractitemmodeldatalist");
    if (!data->hasFormat(format))
        return {};
    QByteArray encoded = data->data(format);
    QDataStream stream(&encoded, QIODevice::ReadOnly);
    QMap<int, QString> paths;
    while (!stream.atEnd()) {
        int row = 0;
        int column = 0;
        QMap<int, QVariant> roles;
        stream >> row >> column >> roles;
        if (stream.status() != QDataStream::Ok)
            return {};
        const QString path = roles.value(Qt::UserRole).toString();
        if (!path.isEmpty())
            paths.insert(row, path);
    }
    return paths.values();
}

void ImageListWidget::moveSelectedTo(int row)
{
    const ListSelection before = selection();
    if (before.rows.isEmpty())
        return;
    reordered();
    const QList<int> order = movedBefore(before.rows, row, count());
    if (isIdentity(order))
        return;
    moveRows(order, followOrder(before, order));
}
