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
#include <QSignalBlocker>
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

// A row's path is absolute and clean, with '/' between its parts: its name is what follows the
// last, without the cost of a QFileInfo for each of thousands of rows.
QString fileNameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

// The side of the square a row's thumbnail fits into, in the list's own units.
constexpr int thumbnailSize = 64;

constexpr int itemType = QListWidgetItem::UserType + 1;

// A row that can be given its place in a new order, so that a reorder of the whole list is one
// sort of the list's items (one change of the model's layout) instead of a removal and an
// insertion per row. The items themselves, with their thumbnails, stay as they are.
class ImageListItem : public QListWidgetItem
{
public:
    ImageListItem()
        : QListWidgetItem(nullptr, itemType)
    { }
    // A screen reader says where a row stands, "IMG_0042.jpg, 3 of 40": worked out when asked,
    // so that moving rows costs nothing more.
    QVariant data(int role) const override
    {
        const QListWidget *list = listWidget();
        if (role != Qt::AccessibleTextRole || !list)
            return QListWidgetItem::data(role);
        const QLocale locale;
        return ImageListWidget::tr("%1, %2 of %3")
            .arg(text(), locale.toString(list->row(this) + 1), locale.toString(list->count()));
    }
    QListWidgetItem *clone() const override { return new ImageListItem(*this); }
    bool operator<(const QListWidgetItem &other) const override
    {
        if (other.type() != itemType)
            return QListWidgetItem::operator<(other);
        return place < static_cast<const ImageListItem &>(other).place;
    }

    int place = 0;
    // The row's path, kept beside its data (sharing its text) for what reads every row after
    // each change, such as the kept list: through data() thousands of rows cost milliseconds.
    QString path;
};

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
    : QListWidget(parent)
    , dateReader(photoDateTaken)
    , undoStack(new QUndoStack(this))
{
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
QIcon ImageListWidget::warningIcon() const
{
    if (missingIcon.isNull()) {
        const QIcon warning = style()->standardIcon(QStyle::SP_MessageBoxWarning);
        missingIcon = squareIcon(
            warning.pixmap(QSize(thumbnailSize / 2, thumbnailSize / 2), devicePixelRatioF())
                .toImage());
    }
    return missingIcon;
}

// A marked row is named with its problem, greyed, with a warning for its thumbnail: the user
// sees which photo is gone instead of a list silently shorter.
QListWidgetItem *ImageListWidget::makeItem(const ListRow &row) const
{
    const QString name = fileNameOf(row.path);
    auto *item = new ImageListItem;
    item->path = row.path;
    item->setData(Qt::UserRole, row.path);
    if (row.problem.isEmpty()) {
        item->setText(name);
        item->setData(Qt::DecorationRole, row.icon);
    } else {
        item->setText(tr("%1 (%2)").arg(name, row.problem));
        item->setData(problemRole, row.problem);
        item->setData(Qt::DecorationRole, row.icon.isNull() ? warningIcon() : row.icon);
        item->setForeground(palette().brush(QPalette::Disabled, QPalette::Text));
        item->setToolTip(tr("%1: %2").arg(QDir::toNativeSeparators(row.path), row.problem));
    }
    return item;
}

QString ImageListWidget::pathOf(const QListWidgetItem *item)
{
    return item->type() == itemType ? static_cast<const ImageListItem *>(item)->path
                                    : item->data(Qt::UserRole).toString();
}

ListRow ImageListWidget::rowOf(const QListWidgetItem *item) const
{
    ListRow row;
    row.path = pathOf(item);
    row.problem = item->data(problemRole).toString();
    if (row.problem.isEmpty())
        row.icon = item->data(Qt::DecorationRole).value<QIcon>();
    return row;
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
            ranges.select(model()->index(rows.at(first), 0), model()->index(rows.at(last), 0));
        first = last + 1;
    }
    if (selection.current >= 0 && selection.current < count())
        selectionModel()->setCurrentIndex(
            model()->index(selection.current, 0), QItemSelectionModel::NoUpdate);
    selectionModel()->select(ranges, QItemSelectionModel::ClearAndSelect);
    if (currentItem())
        scrollToItem(currentItem());
}

ListRows ImageListWidget::allRows() const
{
    ListRows rows;
    rows.rows.reserve(count());
    for (int i = 0; i < count(); ++i)
        rows.rows.append(rowOf(item(i)));
    rows.selection = selection();
    return rows;
}

void ImageListWidget::replaceRows(const ListRows &rows)
{
    reordered();
    setUpdatesEnabled(false);
    clear();
    // Inserted one by one, each row is announced to the view and the selection; into an empty
    // list they go in unannounced, and the view starts over once, as after a reset of the model.
    {
        const QSignalBlocker quiet(model());
        for (const ListRow &row : rows.rows)
            addItem(makeItem(row));
    }
    reset();
    select(rows.selection);
    setUpdatesEnabled(true);
    emit rowsChanged();
}

QList<ListRow> ImageListWidget::rowsAt(const QList<int> &places) const
{
    QList<ListRow> rows;
    rows.reserve(places.size());
    for (int place : places)
        rows.append(rowOf(item(place)));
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

// In ascending order, each row goes where it ends up: the rows before it are in by then.
void ImageListWidget::putRows(const QList<int> &places, const QList<ListRow> &rows)
{
    for (qsizetype i = 0; i < rows.size(); ++i)
        insertItem(places.at(i), makeItem(rows.at(i)));
}

// From the last run of rows to the first, each run at once.
void ImageListWidget::takeRows(const QList<int> &places)
{
    if (places.size() == count()) {
        clear();
        return;
    }
    for (qsizetype last = places.size() - 1; last >= 0;) {
        qsizetype first = last;
        while (first > 0 && places.at(first - 1) == places.at(first) - 1)
            --first;
        model()->removeRows(places.at(first), int(last - first + 1));
        last = first - 1;
    }
}

void ImageListWidget::applyOrder(const QList<int> &order)
{
    bool ownItems = order.size() == count();
    for (int i = 0; ownItems && i < int(order.size()); ++i) {
        QListWidgetItem *moving = item(order.at(i));
        ownItems = moving->type() == itemType;
        if (ownItems)
            static_cast<ImageListItem *>(moving)->place = i;
    }
    if (ownItems) {
        sortItems(Qt::AscendingOrder);
        return;
    }
    // Rows that some other code made: made again, as rows of this list.
    QList<ListRow> rows;
    for (int from : order)
        rows.append(rowOf(item(from)));
    clear();
    QList<int> places(rows.size());
    std::iota(places.begin(), places.end(), 0);
    putRows(places, rows);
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
    clear();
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
    clear();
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
    QList<bool> isMoving(count(), false);
    for (int row : std::as_const(moving))
        isMoving[row] = true;
    QList<int> rest;
    rest.reserve(count() - moving.size());
    for (int i = 0; i < count(); ++i) {
        if (!isMoving.at(i))
            rest.append(i);
    }
    const QList<int> order = top ? moving + rest : rest + moving;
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
    for (int i = 0; i < count(); ++i)
        names.append(fileNameOf(pathOf(item(i))));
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
    for (int i = 0; i < count(); ++i) {
        const QString path = pathOf(item(i));
        const auto found = read.constFind(path);
        Taken taken;
        if (found != read.cend()) {
            const QDateTime &date = done->dates.at(size_t(*found));
            taken = { true, date.isValid(), date.isValid() ? date.toMSecsSinceEpoch() : 0 };
        }
        dates.push_back(taken);
        names.append(fileNameOf(path));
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
    for (int i = 0; i < count(); ++i)
        paths.append(pathOf(item(i)));
    return paths;
}

void ImageListWidget::selectImage(const QString &path)
{
    for (int row = 0; row < count(); ++row) {
        QListWidgetItem *found = item(row);
        if (pathOf(found) != path)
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
        if (!wanted.contains(pathOf(found)))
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
    // Rows dragged within the list: Qt moves the items themselves, so the new order is found
    // by them. Rows dragged from another window of Lumarin come as new rows.
    reordered();
    const ListSelection before = selection();
    const bool within = event->source() == this;
    const ListRows rowsBefore = within ? ListRows() : allRows();
    QHash<const QListWidgetItem *, int> placeBefore;
    if (within) {
        placeBefore.reserve(count());
        for (int i = 0; i < count(); ++i)
            placeBefore.insert(item(i), i);
    }
    QListWidget::dropEvent(event);
    if (!within) {
        const ListRows rowsAfter = allRows();
        if (rowsAfter.rows.size() == rowsBefore.rows.size())
            return;
        // Made again as rows of this list.
        replaceRows(rowsAfter);
        undoStack->push(new DropImagesCommand(this, rowsBefore, rowsAfter));
        return;
    }
    QList<int> order;
    order.reserve(count());
    for (int i = 0; i < count(); ++i)
        order.append(placeBefore.value(item(i), -1));
    if (order.size() != placeBefore.size() || order.contains(-1) || isIdentity(order))
        return;
    const ListSelection after = selection();
    emit rowsChanged();
    undoStack->push(new MoveImagesCommand(this, order, before, after));
}
