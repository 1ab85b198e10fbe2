#pragma once

#include "listfile.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>

#include <functional>

// The list as the user left it, kept in the application's data folder so that it comes back at
// the next start, also after a kill or a crash. A change is written shortly after it is made
// (changes in a burst, such as rows arriving, are written once), off the GUI thread, and whole
// or not at all (QSaveFile); a pending change is written when the object goes.
class KeptList : public QObject
{
    Q_OBJECT

public:
    // What to keep when a write is due: the rows, and the saved list the window shows.
    using ContentSource = std::function<ListFileContent()>;
    KeptList(const QString &file, const ContentSource &content, QObject *parent = nullptr);
    ~KeptList() override;

    // Where the window keeps its list: `list.json` in QStandardPaths::AppDataLocation, unless
    // set otherwise for this process; an empty file keeps nothing.
    static QString file();
    static void setFile(const QString &file);
    static QString defaultFile();

    struct Restored
    {
        QStringList paths;
        // The saved list the window showed, and whether it had unsaved changes.
        QString document;
        bool documentModified = false;
        // Set when the file was there but could not be read; it was then moved aside to
        // `setAside`, so that the next write does not replace it.
        QString problem;
        QString setAside;
    };
    // Reads the kept list. Writing stays off until restoreFinished().
    Restored restore();
    // The restored rows are all in: changes are written from now on, and one made meanwhile is
    // written now.
    void restoreFinished();

    // The rows or the saved list's state changed: written after a short pause.
    void changed();
    // Writes a pending change now and waits for it.
    void flush();

    // How long after a change it is written.
    static constexpr int writeDelayMs = 300;

private:
    void write();

    QString path;
    ContentSource contentSource;
    QTimer delay;
    bool restoring = false;
    bool changedWhileRestoring = false;
    // One thread, so that writes land in the order they were made.
    QThreadPool writer;
};
