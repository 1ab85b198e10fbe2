/*
 * Scales a photo to the frame by its fit mode and centres it on black; the decode limit takes its
 * mode from the same mapping.
 */
#include "framecomposer.h"

#include <QPainter>
#include <QPointF>
#include <QSize>

Qt::AspectRatioMode aspectRatioMode(FitMode mode)
{
    switch (mode) {
    case FitMode::Stretch:
        return Qt::IgnoreAspectRatio;
    case FitMode::Letterbox:
        return Qt::KeepAspectRatio;
    case FitMode::Crop:
        return Qt::KeepAspectRatioByExpanding;
    }
    Q_UNREACHABLE();
    return Qt::KeepAspectRatio;
}

DecodeLimit frameDecodeLimit(const QSize &frameSize, FitMode mode, qint64 budget)
{
    DecodeLimit limit;
    limit.budget = budget;
    limit.box = frameSize;
    limit.mode = aspectRatioMode(mode);
    return limit;
}

QImage composeFrame(const QImage &source, const QSize &size, FitMode mode)
{
    QImage canvas(size, QImage::Format_RGB32);
    // A new QImage is uninitialised, and Letterbox leaves bars the photo never covers.
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage scaled = source.scaled(size, aspectRatioMode(mode), Qt::SmoothTransformation);
    // Whole-pixel offsets keep the drawing a one-to-one copy; all resampling is done above.
    const int x = (size.width() - scaled.width()) / 2;
    // Negative where Crop overflows: 4000×3000 into 1920×1080 scales to 1920×1440, so y is -180
    // and 180 rows are cut at top and bottom.
    const int y = (size.height() - scaled.height()) / 2;
    painter.drawImage(QPointF(x, y), scaled);
    painter.end();
    return canvas;
}
