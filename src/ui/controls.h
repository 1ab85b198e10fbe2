#pragma once

#include <QHBoxLayout>
#include <QLabel>
#include <QLatin1String>
#include <QRegularExpression>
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

// A label's text as a screen reader says it: without the mnemonic's mark (also in the "(&X)"
// form of Japanese and Chinese) and without the colon.
inline QString spokenText(QString text)
{
    static const QRegularExpression mark(QStringLiteral("\\(&[^&]\\)|&(?=[^&])"));
    text.remove(mark);
    text.replace(QStringLiteral("&&"), QStringLiteral("&"));
    while (text.endsWith(u':') || text.endsWith(u'\uff1a') || text.endsWith(u' '))
        text.chop(1);
    return text.trimmed();
}

// The label of a field: its Alt letter moves the focus to the field, and its text is the
// field's accessible name.
inline QLabel *labelFor(QWidget *field, const QString &text)
{
    auto *label = new QLabel(text, field->parentWidget());
    label->setBuddy(field);
    field->setAccessibleName(spokenText(text));
    return label;
}
