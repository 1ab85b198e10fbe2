#include "previewview.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

PreviewView::PreviewView(QWidget *parent)
    : QWidget(parent)
{
    // Space opens the photo, as it does in a file manager's preview. Focus by a click only: the
    // Tab order of the window's controls stays as it was (the Windows whole-build script walks it).
    setFocusPolicy(Qt::ClickFocus);
    setMinimumSize(160, 90);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PreviewView::setImage(const QImage &image)
{
    shownImage = image;
    update();
}

QSize PreviewView::fittedSize(const QSize &size) const
{
    const QSize pane = (QSizeF(this->size()) * devicePixelRatioF()).toSize();
    return size.scaled(pane, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QRect PreviewView::imageRect() const
{
    if (shownImage.isNull())
        return {};
    const QSize logical = (QSizeF(shownImage.size()) / shownImage.devicePixelRatio()).toSize();
    return QRect(
        QPoint((width() - logical.width()) / 2, (height() - logical.height()) / 2), logical);
}

QSize PreviewView::sizeHint() const
{
    return { 320, 180 };
}

void PreviewView::paintEvent(QPaintEvent *)
{
    if (shownImage.isNull())
        return;
    // The image was scaled to fit already: drawn at a whole-pixel offset it is copied as it is,
    // so the frame's black bands stay black and its pixels are the composition's.
    QPainter painter(this);
    painter.drawImage(imageRect().topLeft(), shownImage);
}

void PreviewView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    emit resized();
}

void PreviewView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        emit openRequested();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void PreviewView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        emit openRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}
