#include "imagelistwidget.h"

#include "thumbnailloader.h"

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

namespace {

// The side of the square a row's thumbnail fits into, in the list's own units.
constexpr int thumbnailSize = 64;

} // namespace

ImageListWidget::ImageListWidget(QWidget *parent)
    : QListWidget(parent)
{
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setIconSize(QSize(thumbnailSize, thumbnailSize));
    // Styles such as Fusion draw the focus of a list only as a faint current row, which an empty
    // list does not have; the frame shows it instead, in the colour a focused text field has.
    setStyleSheet(
        QStringLiteral("ImageListWidget { border: 1px solid palette(mid); }"
                       "ImageListWidget:focus { border: 1px solid palette(highlight); }"));
}

ImageListWidget::~ImageListWidget() = default;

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
                    if (thumbnail.decoded)
                        appendImage(thumbnail.path, thumbnail.image);
                }
                handled += int(thumbnails.size());
                emit filesHandledChanged();
            });
    }
    if (thumbnailLoader->isIdle())
        requested = handled = 0;
    requested += int(paths.size());
    thumbnailLoader->load(paths, thumbnailBox());
}

bool ImageListWidget::isAdding() const
{
    return thumbnailLoader && !thumbnailLoader->isIdle();
}

void ImageListWidget::clearImages()
{
    if (thumbnailLoader)
        thumbnailLoader->cancel();
    requested = handled = 0;
    clear();
}

void ImageListWidget::removeSelected()
{
    const QList<QListWidgetItem *> selected = selectedItems();
    for (QListWidgetItem *selectedItem : selected)
        delete takeItem(row(selectedItem));
}

void ImageListWidget::moveSelected(int step)
{
    const int from = currentRow();
    const int to = from + step;
    if (from < 0 || to < 0 || to >= count())
        return;
    insertItem(to, takeItem(from));
    setCurrentRow(to);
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
    QListWidget::dropEvent(event);
}
