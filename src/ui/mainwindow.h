#pragma once

#include "buildoutcome.h"
#include "buildsettings.h"
#include "buildstatus.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class BuildRunner;
class ImageListWidget;
class QCloseEvent;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;

class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Files and folders given to the program, such as on its command line, are added to the
    // list as if dropped on it.
    void openFiles(const QStringList &paths);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void browseForImages();
    void addImages(const QStringList &paths);
    void removeSelectedImages();
    void moveSelectedUp();
    void moveSelectedDown();
    void clearImages();
    void browseOutputFile();
    void browseFfmpeg();
    void startEncode();
    void onFramesPrepared(int prepared, int total);
    void onFfmpegFound(const QString &version);
    void onEncodingStarted();
    void onEncodingProgress(qint64 framesWritten, qint64 totalFrames);
    void stopEncode();
    void onEncodeFinished(const BuildOutcome &outcome);

private:
    void buildUi();
    void showAddingState();
    void launchBuild(const QString &outputPath);
    void showProgress();
    QString showFailedImage(const QStringList &paths, int index);
    void restoreSettings();
    void saveFitMode();
    QStringList imagePaths() const;
    FitMode currentFitMode() const;

    ImageListWidget *imageList = nullptr;
    QSpinBox *widthSpin = nullptr;
    QSpinBox *heightSpin = nullptr;
    QSpinBox *fpsSpin = nullptr;
    QRadioButton *stretchRadio = nullptr;
    QRadioButton *letterboxRadio = nullptr;
    QRadioButton *cropRadio = nullptr;
    QLineEdit *outputEdit = nullptr;
    QLineEdit *ffmpegEdit = nullptr;
    QProgressBar *progressBar = nullptr;
    QLabel *statusLabel = nullptr;
    QPushButton *createButton = nullptr;
    QPushButton *stopButton = nullptr;
    // The output just chosen in the Save dialog, which has asked about replacing it itself; the
    // next build does not ask again.
    QString confirmedOutputPath;
    // Set once the window closes: a build that ends after that shows no box.
    bool closing = false;
    // Set when the session manager announces a log-out: closing then does not ask. Reset by the
    // user's next key or click, which only come once the log-out is cancelled.
    bool endingSession = false;
    // While the window asks whether to stop the build and close.
    bool askingToClose = false;
    // The output of a build that waits for files still being added.
    QString waitingOutputPath;

    BuildRunner *runner = nullptr;
    // What the window knows of the build running; the build itself is only reached through
    // the runner.
    struct BuildState
    {
        BuildStatus status;
        QStringList imagePaths;
        QSize size;
        QString outputPath;
        bool stopped = false;
    };
    std::unique_ptr<BuildState> build;
};
