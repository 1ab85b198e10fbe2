#pragma once

#include "listcommands.h"

#include <QObject>
#include <QString>

class ImageListPanel;
class QUndoStack;
class QWidget;
class SettingsPanel;

// The list as a document the user saves and opens: the list file it was last saved as or opened
// from, whether its rows or the video's settings have changed since, Save, Save As and Open,
// and the question before a changed one is closed. A list never saved has no changes to lose:
// it is kept for the next start by itself.
class ListDocument : public QObject
{
    Q_OBJECT

public:
    ListDocument(
        ImageListPanel *images, SettingsPanel *settings, QUndoStack *commands, QWidget *window);

    // The list file, absolute, or empty for a list never saved.
    QString file() const { return path; }
    // Its name without the extension ("trip"), or empty.
    QString name() const;
    bool isModified() const;
    // A kept list brings the document back as it was: the settings as they are now are the
    // saved ones, unless it had changes, which then stay until it is saved.
    void restore(const QString &file, bool modified);
    // Before the window closes: a saved list with changes asks Save, Discard or Cancel; false
    // when the window is to stay (Cancel, or a save that failed).
    bool askToClose();

public slots:
    // To the list's own file, or where the user says when it has none; false when nothing was
    // saved.
    bool save();
    // To `target`, or where the user says when it is empty.
    bool saveAs(const QString &target = QString());
    // Opens `source`, or the list the user chooses when it is empty. A damaged or newer list is
    // refused with a message and changes nothing; opening can be undone, settings and all.
    bool open(const QString &source = QString());

signals:
    void statusChanged(const QString &text);
    // The file, or whether it has unsaved changes, is no longer what it was.
    void stateChanged();

private:
    bool write(const QString &target);
    void takeSaved(const QString &file);
    void checkState();

    ImageListPanel *imagePanel;
    SettingsPanel *settingsPanel;
    QUndoStack *undoStack;
    QWidget *dialogParent;
    QString path;
    // The settings as the file holds them.
    ListOutput saved;
    // Changes made before the last start, which only a save or an open clears.
    bool modifiedBefore = false;
    // The state last announced.
    QString stateFile;
    bool stateModified = false;
};
