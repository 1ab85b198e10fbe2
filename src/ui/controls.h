#pragma once

#include <QHBoxLayout>
#include <QLatin1String>
#include <QWidget>

#include <initializer_list>

// Every control has the name of the member it was made for, by which tests and tools (the
// Windows whole-build script among them) find it.
template <typename Widget> Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

inline QHBoxLayout *rowOf(std::initializer_list<QWidget *> widgets)
{
    auto *row = new QHBoxLayout;
    for (QWidget *widget : widgets)
        row->addWidget(widget);
    return row;
}
