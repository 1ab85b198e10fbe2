#pragma once

#include "listfile.h"

#include <QStringList>
#include <QWidget>

class BuildPanel;
class ImageListPanel;
class KeptList;
class QCloseEvent;
class QLabel;
class QUndoStack;
class SettingsPanel;

// The window: a menu bar, the list of images with its buttons, the video's settings and the
// build row, top to bottom, each a panel of its own; the window puts them together, holds the
// undo stack of the list's edits, keeps the list for the next start, saves and opens lists, and
// decides about closing.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Files and folders given to the program, such as on its command line, are added to the
    // list as if dropped on it.
    void openFiles(const QStringList &paths);
    // The full paths of the list's images, in row order.
    QStringList imagePaths() const;
    QUndoStack *undoStack() const { return commands; }
    // The saved list the window shows, or empty.
    QString listFile() const { return listPath; }

public slots:
    // Saves to `path`, or asks where when it is empty; false when nothing was saved.
    bool saveList(const QString &path = QString());
    // Opens `path`, or asks which when it is empty. A damaged or newer list is refused with a
    // message and changes nothing.
    bool openList(const QString &path = QString());

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void addImages(const QStringList &paths);
    void updateTitle();
    void updateLength();

private:
    void makeMenus();
    ListFileContent content() const;
    bool isModified() const;

    ImageListPanel *imagePanel = nullptr;
    SettingsPanel *settingsPanel = nullptr;
    BuildPanel *buildPanel = nullptr;
    QLabel *lengthLabel = nullptr;
    QUndoStack *commands = nullptr;
    KeptList *keptList = nullptr;
    QString listPath;
    // What the saved list holds, to tell unsaved changes of the settings.
    ListFileContent saved;
    // Set when the session manager announces a log-out: closing then does not ask. Reset by the
    // user's next key or click, which only come once the log-out is cancelled.
    bool endingSession = false;
    // The share of the build under way shown in the title, -1 while none runs.
    int buildPercent = -1;
};
