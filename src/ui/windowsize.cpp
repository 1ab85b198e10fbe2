#include "windowsize.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>

QSize firstWindowSize(const QWidget *window)
{
    const QSize preferred(640, 580);
    const QScreen *screen = window->screen();
    if (!screen)
        return preferred;
    // The window manager's frame is known only once the window is shown; the style's title bar
    // and frame stand in for it.
    const QStyle *style = window->style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
    const int titleBar = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    const QSize room
        = screen->availableGeometry().size() - QSize(2 * border, titleBar + 2 * border);
    return preferred.boundedTo(room).expandedTo(window->minimumSizeHint());
}
