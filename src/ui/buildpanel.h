#pragma once

#include "buildoutcome.h"
#include "buildstatus.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class BuildRunner;
class ImageListPanel;
class PhotoCheck;
class QAction;
class QProgressBar;
class QPushButton;
class QTimer;
class SettingsPanel;
struct BuildSettings;
class StatusLine;

// The build row: Create Video and Stop, the bar and the status line. It starts a build of the
// list's images with the settings, shows how far it is, and its outcome; it is the only part of
// the window that talks to the builder.
class BuildPanel : public QWidget
{
    Q_OBJECT

public:
    BuildPanel(ImageListPanel *imagePanel, SettingsPanel *settingsPanel, QWidget *parent = nullptr);
    ~BuildPanel() override;

    bool isBuilding() const { return bool(build); }
    // Create Video, which the button and the window's menu trigger; disabled while a build runs.
    QAction *createAction() const { return createVideo; }
    // Asks whether to stop the build under way and close the window.
    bool askToClose();
    // The window closes: a build stops at once, and no box follows for it.
    void stopForClose();
    // A build still running when the window goes away is asked to stop, and waited for.
    void stopBuilds();

signals:
    // The build's share done, in percent, while one runs; -1 once it has ended.
    void progressChanged(int percent);

public slots:
    void showStatus(const QString &text);
    // Starts the build that waits for files still being added, now that they are in.
    void startWaitingBuild();

private slots:
    void startEncode();
    void onPhotosChecked(const QList<ProblemImage> &problems);
    void onEncodingPlanned(int segments, int x264Threads);
    void onFramesPrepared(int prepared, int total);
    void onFfmpegFound();
    void onVideoWritten(qint64 writtenMs, qint64 totalMs);
    void stopEncode();
    void onEncodeFinished(const BuildOutcome &outcome);

private:
    void launchBuild(const QString &outputPath);
    void startBuild(const BuildSettings &job, const QString &outputPath);
    // By value: the status may be the check's own, which ends here.
    void endCheck(QString status);
    void showProgress();
    QString showFailedImage(const QStringList &paths, int index);

    ImageListPanel *images;
    SettingsPanel *settings;
    QAction *createVideo = nullptr;
    QPushButton *createButton = nullptr;
    QPushButton *stopButton = nullptr;
    QProgressBar *progressBar = nullptr;
    StatusLine *statusLabel = nullptr;
    BuildRunner *runner = nullptr;
    // While a build runs: the time left counts down between its reports.
    QTimer *statusClock = nullptr;
    PhotoCheck *photoCheck = nullptr;
    // Set once the window closes: a build that ends after that shows no box.
    bool closing = false;
    // While the window asks whether to stop the build and close.
    bool askingToClose = false;
    // The output of a build that waits for files still being added.
    QString waitingOutputPath;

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
    // The build whose photos are being checked, or whose user is asked about those that failed.
    struct CheckState;
    std::unique_ptr<CheckState> checking;
};
