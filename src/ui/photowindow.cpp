/*
 * Loads one photo on a single worker thread and paints it centred once it has arrived; until then
 * the window is plain black. The worker never touches `photo` itself but queues the finished image
 * to the window's thread, where painting also happens. `closing` is the one flag both threads
 * share: the destructor sets it, and the loader polls it.
 */
#include "photowindow.h"

#include "imageloader.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

PhotoWindow::PhotoWindow(const QString &photoPath, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , path(photoPath)
{
    setObjectName(QStringLiteral("photoWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QFileInfo(photoPath).fileName());
    QPalette dark = palette();
    dark.setColor(QPalette::Window, Qt::black);
    setPalette(dark);
    setAutoFillBackground(true);

    const QRect screenArea = (parent ? parent->screen() : screen())->availableGeometry();
    // In device pixels, so that a scaled display gets its full resolution: 1500 by 1000 at a ratio
    // of 2 asks for 3000 by 2000.
    const QSize box = (QSizeF(screenArea.size()) * devicePixelRatioF()).toSize();
    resize(screenArea.size() * 0.8);

    // Decoded for the screen: a photo over the budget is read at a size that still fills it.
    DecodeLimit limit;
    limit.box = box;
    limit.mode = Qt::KeepAspectRatio;
    worker.setMaxThreadCount(1);
    worker.start([this, limit] {
        QImage image = loadImage(
            this->path, [this] { return bool(closing); }, limit);
        if (closing)
            return;
        QMetaObject::invokeMethod(
            this,
            [this, image = std::move(image)] {
                photo = image;
                update();
                emit loaded();
            },
            Qt::QueuedConnection);
    });
}

PhotoWindow::~PhotoWindow()
{
    closing = true;
    // The worker uses `this`, so the members must outlive it. The flag has to be set first, or
    // this would wait for the whole decode.
    worker.waitForDone();
}

void PhotoWindow::paintEvent(QPaintEvent *)
{
    if (photo.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Also enlarges a small photo. In a window of 1000 by 800, one of 2000 by 1000 is drawn as
    // 1000 by 500, with 150 pixels free above and below.
    const QSize shown = photo.size().scaled(size(), Qt::KeepAspectRatio);
    painter.drawImage(
        QRect(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown),
        photo);
}

void PhotoWindow::keyPressEvent(QKeyEvent *event)
{
    // Space closes it again, as it opened it.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Space) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
