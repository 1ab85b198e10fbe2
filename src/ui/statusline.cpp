#include "statusline.h"

#include <QEvent>

StatusLine::StatusLine(QWidget *parent)
    : QLabel(parent)
{
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A wrapped label asks for a height for its width, which the layout would follow.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    fixHeight();
}

void StatusLine::setText(const QString &text)
{
    QLabel::setText(text);
    setToolTip(text);
}

void StatusLine::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fixHeight();
}

void StatusLine::fixHeight()
{
    const QMargins margins = contentsMargins();
    setFixedHeight(
        fontMetrics().lineSpacing() * lineCount + margins.top() + margins.bottom() + 2 * margin());
}
