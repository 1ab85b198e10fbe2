#pragma once

#include "imagelistmodel.h"

#include <QDateTime>
#include <QIcon>
#include <QItemSelectionModel>
#include <QList>
#include <QListView>
#include <QStringList>
#include <QThreadPool>

#include <deque>
#include <functional>
#include <memory>

class QAction;
class QContextMenuEvent;
class QDragEnterEvent;
class ThumbnailLoader;
class QImage;
class QSize;
class QDragMoveEvent;
class QDropEvent;
class QMimeData;
class QPoint;
class QUndoCommand;
class QUndoStack;

// The selected rows, in order, and the current row (-1 for none).
struct ListSelection
{
    QList<int> rows;
    int current = -1;
};
// A whole list as values, with its selection.
struct ListRows
{
    QList<ListRow> rows;
    ListSelection selection;
};

// The project's image list. Files dropped on it are handed on as paths; dragging rows within
// it reorders them.
class ImageListWidget : public QListView
{
    Q_OBJECT

public:
    explicit ImageListWidget(QWidget *parent = nullptr);
    // A marked row's problem.
    static constexpr int problemRole = ImageListModel::problemRole;
    ~ImageListWidget() override;

    // The rows as the user sees them.
    int count() const { return rowModel->rowCount(); }
    const ListRow &rowAt(int row) const { return rowModel->row(row); }
    // The row's text: its file's name, and for a marked row why.
    QString rowText(int row) const;
    QRect rowRect(int row) const;
    // The selected rows, in order.
    QList<int> selectedRows() const;
    bool isRowSelected(int row) const;
    void setRowSelected(int row, bool selected);
    // -1 for none.
    int currentRow() const;
    // Makes the row current, selected as `command` says (by default the only one selected).
    void setCurrentRow(
        int row, QItemSelectionModel::SelectionFlags command = QItemSelectionModel::ClearAndSelect);
    // Moves the selected rows together, in their order, to just before `row` (the end for
    // count()): what a drag of rows within the list does.
    void moveSelectedTo(int row);

    // The box a thumbnail for this list is made to fit, in the screen's pixels, so that it is
    // sharp on a high-density screen too.
    QSize thumbnailBox() const;
    // A row with the file's name, its thumbnail and its full path.
    void appendImage(const QString &path, const QImage &thumbnail);
    // Decodes the files on worker threads and appends a row for each that is an image, in the
    // order given, after the files of earlier calls.
    void addFiles(const QStringList &paths, bool withSubfolders = false);
    bool isAdding() const;
    // While files are being added: how many were given, and how many of them are done.
    int filesRequested() const { return requested; }
    int filesHandled() const { return handled; }
    // Loads the files as addFiles does, but a file that is gone or no longer decodes comes in
    // as a row marked with why, in its place, instead of being passed over. `done` runs once
    // they are all in (at once for none).
    void loadKept(const QStringList &paths, const std::function<void()> &done);
    // Replaces the rows by the files, loaded as loadKept() does; `done` gets the rows before
    // and after once they are all in, for the caller's command.
    using OpenDone = std::function<void(const ListRows &before, const ListRows &after)>;
    void openKept(const QStringList &paths, const OpenDone &done);
    // Removes every row, and forgets the files still being added.
    void clearImages();
    // After a removal the row that followed the last removed one is selected, so that Delete
    // can be pressed again.
    void removeSelected();
    // Moves the selected rows (or the current one) by `step` rows, together, when they can.
    void moveSelected(int step);
    // To the top or the bottom of the list, in their order.
    void moveSelectedToEnd(bool top);
    // Sorting keeps the selection.
    void sortByName();
    // Reads the dates taken on worker threads, and sorts by them once they are all in (see
    // dateSortFinished), so that the window never waits for a file.
    void sortByDateTaken();
    bool isReadingDates() const { return bool(reading); }
    // Sort by Name and Sort by Date Taken, which the list's context menu and keys offer.
    QAction *sortByNameAction() const { return nameSort; }
    QAction *sortByDateAction() const { return dateSort; }
    // How a photo's date is read for sorting, on a worker thread: photoDateTaken() unless set.
    using DateReader = std::function<QDateTime(const QString &path)>;
    void setDateReader(const DateReader &reader) { dateReader = reader; }
    // Of the files added since the list last had none to add: the rows added, and the files
    // passed over as "name (reason)".
    int filesAdded() const { return added; }
    QStringList filesSkipped() const { return skipped; }
    // The full paths, in row order.
    QStringList imagePaths() const;

    // Makes the first row of this file the only one selected, and scrolls to it.
    void selectImage(const QString &path);
    // Selects every row of these files, and only those; the first of them becomes the current
    // row and is scrolled to.
    void selectImages(const QStringList &paths);

    // Every edit is pushed to this stack as a command, done already; by default one of the
    // list's own.
    void setUndoStack(QUndoStack *stack) { undoStack = stack; }
    QUndoStack *commands() const { return undoStack; }

    // What the commands of undo keep and bring back. Each change is made in place, to the rows
    // it concerns, so that an edit of a long list costs about as much as one of a short list;
    // each drops a sort by date still reading (the user's newer order) and ends with the
    // selection given.
    ListSelection selection() const;
    void select(const ListSelection &selection);
    // The whole list, for edits that replace it (clear, open).
    ListRows allRows() const;
    void replaceRows(const ListRows &rows);
    // `places` in ascending order: the rows there now, or where the rows go.
    QList<ListRow> rowsAt(const QList<int> &places) const;
    void insertRowsAt(
        const QList<int> &places, const QList<ListRow> &rows, const ListSelection &selection);
    void removeRowsAt(const QList<int> &places, const ListSelection &selection);
    // `order` names, for each place from the first, the row now that goes there.
    void reorderRows(const QList<int> &order, const ListSelection &selection);
    // Rows added at `at` as they arrive, and the same rows taken out again.
    void insertRows(int at, const QList<ListRow> &rows);
    void removeRows(int at, int count);
    // Rows that are marked, as "name (no longer there)".
    int markedCount() const;

    // Not a list the caller may set: the rows are the list's own model.
    void setModel(QAbstractItemModel *) override { }

signals:
    void imagesDropped(const QStringList &paths);
    // The current row, or the selected rows, changed.
    void selectedRowsChanged();
    // Files given to addFiles were handled: rows added, or files passed over.
    void filesHandledChanged();
    // The dates of a sort by date taken are in: `applied`, or dropped because the rows were
    // reordered meanwhile.
    void dateSortFinished(bool applied);
    // The rows or their order changed.
    void rowsChanged();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // Gives the model the look of a marked row once the first of `rows` is marked.
    void prepareMarked(const QList<ListRow> &rows);
    ListRow thumbnailRow(const QString &path, const QImage &thumbnail) const;
    // The image centred in a transparent square of the thumbnail box, so that every row has the
    // same height and every name starts at the same place, whatever the photo's shape.
    QIcon squareIcon(const QImage &image) const;
    QIcon warningIcon();
    void ensureLoader();
    int dropRow(const QPoint &position) const;
    static QStringList droppedPaths(const QMimeData *data);
    void skip(const QString &path, const QString &reason);
    // The changes themselves, which keep a sort by date that is reading.
    void putRows(const QList<int> &places, const QList<ListRow> &rows);
    void takeRows(const QList<int> &places);
    void applyOrder(const QList<int> &order);
    // A move of the user's: the rows put in `order`, as one command, ending with `selection`.
    void moveRows(const QList<int> &order, const ListSelection &selection);
    void sortRows(bool byDate, const std::function<bool(int, int)> &less);
    struct DateReading;
    void applyDates(const std::shared_ptr<DateReading> &done);
    // The user's newer order wins over a sort by date still reading.
    void reordered();

    ImageListModel *rowModel = nullptr;
    QAction *nameSort = nullptr;
    QAction *dateSort = nullptr;
    int added = 0;
    QStringList skipped;
    // Made on the first addFiles.
    ThumbnailLoader *thumbnailLoader = nullptr;
    int requested = 0;
    int handled = 0;
    DateReader dateReader;
    // The files being loaded, in order, in runs of one kind: added (failures passed over, each
    // run one undoable add) or kept (failures come in as marked rows).
    struct LoadRun
    {
        int remaining = 0;
        bool keep = false;
        int id = 0;
        std::function<void()> done;
    };
    std::deque<LoadRun> loadRuns;
    int nextRunId = 1;
    QUndoStack *undoStack = nullptr;
    // The sort by date taken whose dates are being read.
    std::shared_ptr<DateReading> reading;
    QThreadPool datePool;
};
