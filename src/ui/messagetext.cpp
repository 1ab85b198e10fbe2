/*
 * Shortens a text in two steps, first dropping lines from its middle and then cutting the lines
 * that remain.
 */
#include "messagetext.h"

#include <QStringList>

namespace {

constexpr int screenfulLines = 40;
constexpr int screenfulHeadLines = 12;
constexpr int screenfulLineLength = 300;

} // namespace

QString screenful(const QString &text)
{
    QStringList lines = text.split(u'\n');
    if (lines.size() > screenfulLines) {
        // The marker takes one of the 40 lines, leaving 40 - 12 - 1 = 27 for the end: of 100
        // lines, 1 to 12 and 74 to 100 stay. The tail is copied before `lines` is overwritten.
        const QStringList tail
            = lines.mid(lines.size() - (screenfulLines - screenfulHeadLines - 1));
        lines = lines.mid(0, screenfulHeadLines);
        lines.append(QStringLiteral("[...]"));
        lines += tail;
    }
    for (QString &line : lines) {
        if (line.size() > screenfulLineLength)
            line = line.left(screenfulLineLength) + QStringLiteral("[...]");
    }
    return lines.join(u'\n');
}
