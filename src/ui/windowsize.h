#pragma once

#include <QSize>

class QWidget;

// 640 x 580 where the screen has room for it; on a smaller one (a 1080p screen at 200 % offers
// 960 x 540) as much of it as fits, title bar included, but never less than the controls need.
QSize firstWindowSize(const QWidget *window);
