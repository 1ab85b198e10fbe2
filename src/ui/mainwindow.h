#pragma once

#include <QStringList>
#include <QWidget>

class BuildPanel;
class ImageListPanel;
class QCloseEvent;
class SettingsPanel;

// The window: the list of images with its buttons, the video's settings and the build row, top
// to bottom, each a panel of its own; the window puts them together and decides about closing.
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

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void addImages(const QStringList &paths);

private:
    ImageListPanel *imagePanel = nullptr;
    SettingsPanel *settingsPanel = nullptr;
    BuildPanel *buildPanel = nullptr;
    // Set when the session manager announces a log-out: closing then does not ask. Reset by the
    // user's next key or click, which only come once the log-out is cancelled.
    bool endingSession = false;
};
