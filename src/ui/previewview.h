#pragma once

#include <QImage>
#include <QWidget>

// Draws an image already scaled to fit it, centred, one pixel to one pixel, on the window's
// background; double-click or Space asks for it to be opened large.
class PreviewView : public QWidget
{
    Q_OBJECT

public:
    explicit PreviewView(QWidget *parent = nullptr);

    void setImage(const QImage &image);
    QImage image() const { return shownImage; }
    // Where the image is drawn.
    QRect imageRect() const;
    // The size in device pixels that an image of `size` fills, fitted into the view.
    QSize fittedSize(const QSize &size) const;

    QSize sizeHint() const override;

signals:
    void openRequested();
    void resized();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QImage shownImage;
};
