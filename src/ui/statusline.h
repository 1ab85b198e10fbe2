#pragma once

#include <QLabel>
#include <QString>

// The status line under the build row: always as tall as its three lines, whatever it says, so
// that the controls above never move under the pointer when a message grows or shrinks. What
// does not fit is cut off there and shown whole in its tooltip.
class StatusLine : public QLabel
{
    Q_OBJECT

public:
    static constexpr int lineCount = 3;

    explicit StatusLine(QWidget *parent = nullptr);

    // Hides QLabel::setText, so that the build row's messages set the tooltip too.
    void setText(const QString &text);

protected:
    void changeEvent(QEvent *event) override;

private:
    void fixHeight();
};
