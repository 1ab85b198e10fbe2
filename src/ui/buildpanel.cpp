#include "buildpanel.h"

#include "buildmessages.h"
#include "buildrunner.h"
#include "controls.h"
#include "framecomposer.h"
#include "imagelistpanel.h"
#include "imagelistwidget.h"
#include "messagebox.h"
#include "messagetext.h"
#include "photocheck.h"
#include "settingspanel.h"
#include "statusline.h"

#include <QAction>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace {

// How often the time left is counted down while nothing is reported.
constexpr int statusClockMs = 500;

} // namespace

struct BuildPanel::CheckState
{
    BuildSettings job;
    QString outputPath;
    // Shown again when the user builds nothing after all.
    QString statusBefore;
};

BuildPanel::BuildPanel(ImageListPanel *imagePanel, SettingsPanel *settingsPanel, QWidget *parent)
    : QWidget(parent)
    , images(imagePanel)
    , settings(settingsPanel)
{
    createVideo = named(new QAction(tr("&Create Video"), this), "createVideoAction");
    createVideo->setShortcuts(
        { QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter) });
    connect(createVideo, &QAction::triggered, this, &BuildPanel::startEncode);
    createButton = named(buttonFor(createVideo, tr("Create &Video"), this), "createButton");
    stopButton = named(new QPushButton(tr("&Stop"), this), "stopButton");
    stopButton->setEnabled(false);
    connect(stopButton, &QPushButton::clicked, this, &BuildPanel::stopEncode);
    auto *buildRow = rowOf({ createButton, stopButton });
    buildRow->setStretchFactor(createButton, 1);

    progressBar = named(new QProgressBar(this), "progressBar");
    progressBar->setRange(0, 100);
    progressBar->setValue(0);

    statusLabel = named(new StatusLine(this), "statusLabel");

    runner = new BuildRunner(this);
    runner->setObjectName(QStringLiteral("buildRunner"));
    connect(runner, &BuildRunner::encodingPlanned, this, &BuildPanel::onEncodingPlanned);
    connect(runner, &BuildRunner::framesPrepared, this, &BuildPanel::onFramesPrepared);
    connect(runner, &BuildRunner::ffmpegFound, this, &BuildPanel::onFfmpegFound);
    connect(runner, &BuildRunner::videoWritten, this, &BuildPanel::onVideoWritten);
    connect(runner, &BuildRunner::finished, this, &BuildPanel::onEncodeFinished);
    photoCheck = new PhotoCheck(this);
    connect(photoCheck, &PhotoCheck::finished, this, &BuildPanel::onPhotosChecked);

    statusClock = new QTimer(this);
    statusClock->setInterval(statusClockMs);
    connect(statusClock, &QTimer::timeout, this, [this] {
        if (build && !build->stopped)
            statusLabel->setText(build->status.text());
    });

    auto *panelLayout = new QVBoxLayout(this);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addLayout(buildRow);
    panelLayout->addWidget(progressBar);
    panelLayout->addWidget(statusLabel);
}

BuildPanel::~BuildPanel()
{
    stopBuilds();
}

bool BuildPanel::askToClose()
{
    askingToClose = true;
    const bool stop = askToStopAndClose(window());
    askingToClose = false;
    return stop;
}

void BuildPanel::stopForClose()
{
    closing = true;
    photoCheck->cancel();
    checking.reset();
    runner->stop();
}

// The build leaves the frame loop or ends ffmpeg, removes its temporary files and keeps
// whatever file the output path held, within a moment; the runner waits for it.
void BuildPanel::stopBuilds()
{
    delete runner;
    runner = nullptr;
}

void BuildPanel::showStatus(const QString &text)
{
    statusLabel->setText(text);
}

// While files are still being added, a build waits for them: a video never lacks an image
// that was added.
void BuildPanel::startWaitingBuild()
{
    if (waitingOutputPath.isEmpty())
        return;
    const QString outputPath = std::exchange(waitingOutputPath, QString());
    if (images->list()->count() == 0) {
        createVideo->setEnabled(true);
        stopButton->setEnabled(false);
        showMessage(
            window(), QMessageBox::Warning, tr("No Images"), tr("Add at least one image first."));
        return;
    }
    launchBuild(outputPath);
}

void BuildPanel::startEncode()
{
    const bool adding = images->list()->isAdding();
    if (images->list()->count() == 0 && !adding) {
        showMessage(
            window(), QMessageBox::Warning, tr("No Images"), tr("Add at least one image first."));
        return;
    }
    const QString outputPath = settings->outputPathForBuild();
    if (outputPath.isEmpty())
        return;

    createVideo->setEnabled(false);
    stopButton->setEnabled(true);
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    if (adding) {
        waitingOutputPath = outputPath;
        images->showAddingState();
        return;
    }
    launchBuild(outputPath);
}

void BuildPanel::launchBuild(const QString &outputPath)
{
    // The build's messages name its paths as the platform writes them.
    QStringList paths = images->imagePaths();
    for (QString &path : paths)
        path = QDir::toNativeSeparators(path);
    BuildSettings job;
    job.images = paths;
    job.size = settings->outputSize();
    job.fps = settings->fps();
    job.fitMode = settings->fitMode();
    job.quality = settings->quality();
    job.output = QDir::toNativeSeparators(outputPath);
    job.ffmpeg = settings->ffmpegPath();

    // Every photo is looked at before the first frame: one that is gone or damaged is said now,
    // not when its turn comes, minutes into the build. The settings are the ones of this moment.
    checking = std::make_unique<CheckState>(CheckState { job, outputPath, statusLabel->text() });
    photoCheck->start(
        job.images, frameDecodeLimit(job.size, job.fitMode, job.memoryBudget->limit()));
    statusLabel->setText(job.images.size() == 1
            ? tr("Checking the photo...")
            : tr("Checking %n photos...", nullptr, int(job.images.size())));
}

// Photos that failed the check are selected in the list and named; the user builds the video
// without them, or nothing.
void BuildPanel::onPhotosChecked(const QList<ProblemImage> &problems)
{
    if (!checking)
        return;
    BuildSettings job = checking->job;
    if (!problems.isEmpty()) {
        QStringList failed;
        for (const ProblemImage &problem : problems)
            failed.append(QDir::fromNativeSeparators(problem.path));
        images->list()->selectImages(failed);
        const int total = int(job.images.size());
        if (problems.size() == total) {
            showMessage(window(), QMessageBox::Warning, tr("No Photos to Build"),
                unusablePhotosText(problems, total) + u'\n' + tr("Nothing was built."));
            endCheck(tr("Nothing was built: none of the photos can be used."));
            return;
        }
        const QString text = unusablePhotosText(problems, total);
        const QString all = unusablePhotosText(problems, total, 0);
        const bool buildWithout = askToBuildWithout(window(), text, all == text ? QString() : all);
        // The window may have closed meanwhile.
        if (!checking)
            return;
        if (!buildWithout) {
            endCheck(checking->statusBefore);
            return;
        }
        // Their seconds go with them; the outcome names them.
        for (auto problem = problems.crbegin(); problem != problems.crend(); ++problem)
            job.images.removeAt(problem->index);
        job.leftOut = problems;
    }
    const QString outputPath = checking->outputPath;
    checking.reset();
    startBuild(job, outputPath);
}

// The window is idle again, and nothing was built.
void BuildPanel::endCheck(QString status)
{
    checking.reset();
    createVideo->setEnabled(true);
    stopButton->setEnabled(false);
    statusLabel->setText(status);
}

void BuildPanel::startBuild(const BuildSettings &job, const QString &outputPath)
{
    runner->start(job);

    const bool overlapping = runner->transport() == FrameTransport::Pipes;
    build = std::make_unique<BuildState>(
        BuildState { BuildStatus(int(job.images.size()), job.fps, overlapping), job.images,
            job.size, outputPath, false });
    statusClock->start();
    showProgress();
}

// Stops the build as closing does, and keeps the window: the file at the output path stays as
// it was.
void BuildPanel::stopEncode()
{
    stopButton->setEnabled(false);
    if (!waitingOutputPath.isEmpty()) {
        waitingOutputPath.clear();
        createVideo->setEnabled(true);
        statusLabel->setText(tr("The build was stopped."));
        return;
    }
    if (checking) {
        photoCheck->cancel();
        endCheck(tr("The build was stopped."));
        return;
    }
    if (!build)
        return;
    build->stopped = true;
    statusLabel->setText(tr("Stopping..."));
    runner->stop();
}

void BuildPanel::onEncodingPlanned(int segments, int x264Threads)
{
    if (build && !build->stopped)
        build->status.encodingPlanned(segments, x264Threads);
}

void BuildPanel::onFramesPrepared(int prepared, int total)
{
    if (build && !build->stopped) {
        build->status.framesPrepared(prepared, total);
        showProgress();
    }
}

void BuildPanel::onFfmpegFound()
{
    if (build && !build->stopped) {
        build->status.ffmpegFound();
        showProgress();
    }
}

void BuildPanel::onVideoWritten(qint64 writtenMs, qint64 totalMs)
{
    if (build && !build->stopped) {
        build->status.videoWritten(writtenMs, totalMs);
        showProgress();
    }
}

void BuildPanel::showProgress()
{
    progressBar->setValue(build->status.percent());
    statusLabel->setText(build->status.text());
    emit progressChanged(build->status.percent());
}

void BuildPanel::onEncodeFinished(const BuildOutcome &outcome)
{
    const bool success = outcome.result == BuildOutcome::Result::Done;
    // The question whether to stop the build has no subject any more: it goes, and the outcome
    // shows as after any build. It is the window's only message box while it is open.
    if (askingToClose) {
        const QList<QMessageBox *> boxes
            = window()->findChildren<QMessageBox *>(Qt::FindDirectChildrenOnly);
        for (QMessageBox *box : boxes)
            box->reject();
    }
    const std::unique_ptr<BuildState> ended = std::move(build);
    statusClock->stop();
    progressBar->setValue(success ? 100 : 0);
    emit progressChanged(-1);
    createVideo->setEnabled(true);
    stopButton->setEnabled(false);
    if (!success && ended && ended->stopped) {
        statusLabel->setText(tr("The build was stopped."));
        return;
    }
    QString text = outcome.message;
    if (success && ended)
        text += oddSizeNote(ended->size);
    if (!success && ended)
        text += showFailedImage(ended->imagePaths, outcome.failedImage);
    statusLabel->setText(screenful(text));
    if (closing)
        return;
    if (success && ended)
        showVideoCreated(window(), text, ended->outputPath);
    else
        showMessage(window(), QMessageBox::Critical, tr("Failed"), text);
}

// The row of an image that failed to load is selected and shown; what is returned says why it
// failed.
QString BuildPanel::showFailedImage(const QStringList &paths, int index)
{
    if (index < 0 || index >= paths.size())
        return {};
    const QString &path = paths.at(index);
    images->list()->selectImage(QDir::fromNativeSeparators(path));
    return QLatin1Char('\n') + whyImageFailed(path);
}
