#pragma once

#include <QListWidget>
#include <QStringList>

class QDragEnterEvent;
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

signals:
    void imagesDropped(const QStringList &paths);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};
