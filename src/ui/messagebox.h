#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QString>

// A message too long for a box on the screen (ffmpeg's error output runs to dozens of lines):
// its text scrolls in a read-only field, with the box's icon, title and single Ok button.
class LongMessageDialog : public QDialog
{
    Q_OBJECT

public:
    LongMessageDialog(
        QMessageBox::Icon icon, const QString &title, const QString &text, QWidget *parent);

    QString text() const { return messageText; }
    QMessageBox::Icon icon() const { return messageIcon; }

private:
    QString messageText;
    QMessageBox::Icon messageIcon;
};

// Shows `text` as QMessageBox::warning() and its siblings would: the window as parent, the
// single button Ok and no default button; at most a screenful of it (see screenful()), and in
// a LongMessageDialog when even that is taller than half the screen.
void showMessage(
    QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text);

// Asks whether the existing file at `path` is to be replaced by the new video; Cancel is the
// default and the answer to Escape.
bool askToReplace(QWidget *parent, const QString &path);

// Some photos of the list failed the check before the build: `text` names them (see
// unusablePhotosText), `details`, when not empty, all of them. Asks whether to build the video
// without them; Cancel is the default and the answer to Escape.
bool askToBuildWithout(QWidget *parent, const QString &text, const QString &details);

// The box of a finished build, which offers to open the video or its folder beside Ok.
void showVideoCreated(QWidget *parent, const QString &text, const QString &videoPath);

// Asked when the window is closed during a build; Keep Working is the default.
bool askToStopAndClose(QWidget *parent);

// The saved list `name` has unsaved changes: Save, Discard or Cancel.
QMessageBox::StandardButton askToSaveList(QWidget *parent, const QString &name);
