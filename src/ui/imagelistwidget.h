#pragma once

#include <QDateTime>
#include <QListWidget>
#include <QStringList>
#include <QThreadPool>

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

// The project's image list. Files dropped on it are handed on as paths; dragging rows within
// it reorders them.
class ImageListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit ImageListWidget(QWidget *parent = nullptr);
    ~ImageListWidget() override;

    // The box a thumbnail for this list is made to fit, in the screen's pixels, so that it is
    // sharp on a high-density screen too.
    QSize thumbnailBox() const;
    // A row with the file's name, its thumbnail and its full path.
    void appendImage(const QString &path, const QImage &thumbnail);
    // Decodes the files on worker threads and appends a row for each that is an image, in the
    // order given, after the files of earlier calls.
    void addFiles(const QStringList &paths);
    bool isAdding() const;
    // While files are being added: how many were given, and how many of them are done.
    int filesRequested() const { return requested; }
    int filesHandled() const { return handled; }
    // Removes every row, and forgets the files still being added.
    void clearImages();
    void removeSelected();
    // Moves the selected rows (or the current one) by `step` rows, together, when they can.
    void moveSelected(int step);
    void sortByName();
    // Reads the dates taken on worker threads, and sorts by them once they are all in (see
    // dateSortFinished), so that the window never waits for a file.
    void sortByDateTaken();
    bool isReadingDates() const { return bool(reading); }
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

signals:
    void imagesDropped(const QStringList &paths);
    // Files given to addFiles were handled: rows added, or files passed over.
    void filesHandledChanged();
    // The dates of a sort by date taken are in: `applied`, or dropped because the rows were
    // reordered meanwhile.
    void dateSortFinished(bool applied);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void skip(const QString &path, const QString &reason);
    void sortRows(
        const std::function<bool(const QListWidgetItem *, const QListWidgetItem *)> &less);
    struct DateReading;
    void applyDates(const std::shared_ptr<DateReading> &done);
    // The user's newer order wins over a sort by date still reading.
    void reordered();

    QAction *sortByNameAction = nullptr;
    QAction *sortByDateAction = nullptr;
    int added = 0;
    QStringList skipped;
    // Made on the first addFiles.
    ThumbnailLoader *thumbnailLoader = nullptr;
    int requested = 0;
    int handled = 0;
    DateReader dateReader;
    // The sort by date taken whose dates are being read.
    std::shared_ptr<DateReading> reading;
    QThreadPool datePool;
};
