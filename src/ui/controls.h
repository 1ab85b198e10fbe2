#pragma once

#include <QAction>
#include <QHBoxLayout>
#include <QLatin1String>
#include <QPushButton>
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

// A button that triggers `action`, and is enabled while the action is.
inline QPushButton *buttonFor(QAction *action, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setEnabled(action->isEnabled());
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::enabledChanged, button, &QPushButton::setEnabled);
    return button;
}
