#include "imagelistwidget.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QSize>
#include <QUrl>

ImageListWidget::ImageListWidget(QWidget *parent)
    : QListWidget(parent)
{
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setIconSize(QSize(64, 64));
    // Styles such as Fusion draw the focus of a list only as a faint current row, which an empty
    // list does not have; the frame shows it instead, in the colour a focused text field has.
    setStyleSheet(
        QStringLiteral("ImageListWidget { border: 1px solid palette(mid); }"
                       "ImageListWidget:focus { border: 1px solid palette(highlight); }"));
}

ImageListWidget::~ImageListWidget() = default;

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
