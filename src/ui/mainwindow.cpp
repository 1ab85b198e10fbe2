#include "mainwindow.h"

#include "addedfiles.h"
#include "buildmessages.h"
#include "buildrunner.h"
#include "filedialogs.h"
#include "imagelistwidget.h"
#include "messagebox.h"
#include "messagetext.h"
#include "outputpath.h"
#include "preferences.h"
#include "windowsize.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

#include <utility>

namespace {

// The status line shows at most this many lines of a long message, such as ffmpeg's error
// output, so that the window keeps its size; the message box shows all of it.
constexpr int statusLineCount = 4;

// Every control has its member's name, by which tests and tools find it.
template <typename Widget> Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QHBoxLayout *rowOf(std::initializer_list<QWidget *> widgets)
{
    auto *row = new QHBoxLayout;
    for (QWidget *widget : widgets)
        row->addWidget(widget);
    return row;
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(tr("Lumarin"));
    // The session manager asks before it closes the window at log-out.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] {
        endingSession = true;
        qApp->installEventFilter(this);
    });
    runner = new BuildRunner(this);
    runner->setObjectName(QStringLiteral("buildRunner"));
    connect(runner, &BuildRunner::framesPrepared, this, &MainWindow::onFramesPrepared);
    connect(runner, &BuildRunner::ffmpegFound, this, &MainWindow::onFfmpegFound);
    connect(runner, &BuildRunner::encodingStarted, this, &MainWindow::onEncodingStarted);
    connect(runner, &BuildRunner::encodingProgress, this, &MainWindow::onEncodingProgress);
    connect(runner, &BuildRunner::finished, this, &MainWindow::onEncodeFinished);
    buildUi();
    restoreSettings();
    resize(firstWindowSize(this));
}

// A build still running when the window goes away stops, within a moment, before the window's
// parts go.
MainWindow::~MainWindow()
{
    delete runner;
}

// Closing is the user's way to stop a build: it stops at once, before the application quits,
// and no box follows for it.
void MainWindow::closeEvent(QCloseEvent *event)
{
    // Logging out and termination signals never ask.
    if (build && !endingSession) {
        askingToClose = true;
        const bool stop = askToStopAndClose(this);
        askingToClose = false;
        // A build that ended while the question was open took the question away and showed its
        // outcome; the window stays with it.
        if (!stop) {
            event->ignore();
            return;
        }
    }
    closing = true;
    runner->stop();
    QWidget::closeEvent(event);
}

// The session manager holds back the user's input during a log-out (Qt on X11, Windows' end of
// session screen): a key or a click means the log-out was cancelled, and closing asks again.
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::TouchBegin:
        endingSession = false;
        qApp->removeEventFilter(this);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::buildUi()
{
    imageList = named(new ImageListWidget(this), "imageList");
    connect(imageList, &ImageListWidget::imagesDropped, this, &MainWindow::addImages);
    connect(imageList, &ImageListWidget::filesHandledChanged, this, &MainWindow::showAddingState);

    auto *buttonColumn = new QVBoxLayout;
    const auto addButton
        = [this, buttonColumn](const QString &text, const char *name, void (MainWindow::*slot)()) {
              auto *button = named(new QPushButton(text, this), name);
              connect(button, &QPushButton::clicked, this, slot);
              buttonColumn->addWidget(button);
          };
    addButton(tr("Add Images..."), "addButton", &MainWindow::browseForImages);
    addButton(tr("Remove"), "removeButton", &MainWindow::removeSelectedImages);
    addButton(tr("Move Up"), "upButton", &MainWindow::moveSelectedUp);
    addButton(tr("Move Down"), "downButton", &MainWindow::moveSelectedDown);
    addButton(tr("Clear"), "clearButton", &MainWindow::clearImages);
    buttonColumn->addStretch(0);
    // Delete on the list does what "Remove" does; only while the list has the focus, so that it
    // never takes the key from a text field.
    new QShortcut(QKeySequence::Delete, imageList, this, &MainWindow::removeSelectedImages,
        Qt::WidgetShortcut);

    auto *listRow = new QHBoxLayout;
    listRow->addWidget(imageList, 1);
    listRow->addLayout(buttonColumn, 0);

    widthSpin = named(new QSpinBox(this), "widthSpin");
    widthSpin->setRange(1, Preferences::maxOutputWidth);
    widthSpin->setValue(Preferences::defaultOutputWidth);
    heightSpin = named(new QSpinBox(this), "heightSpin");
    heightSpin->setRange(1, Preferences::maxOutputHeight);
    heightSpin->setValue(Preferences::defaultOutputHeight);
    fpsSpin = named(new QSpinBox(this), "fpsSpin");
    fpsSpin->setRange(1, Preferences::maxOutputFps);
    fpsSpin->setValue(Preferences::defaultOutputFps);
    fpsSpin->setToolTip(tr("Each image is shown for exactly one second. With fps = 1 an image is "
                           "a single frame; with fps = 24 an image is repeated 24 times."));

    // Remembered as they change, as the fit mode is.
    connect(widthSpin, &QSpinBox::valueChanged, this, &Preferences::setOutputWidth);
    connect(heightSpin, &QSpinBox::valueChanged, this, &Preferences::setOutputHeight);
    connect(fpsSpin, &QSpinBox::valueChanged, this, &Preferences::setOutputFps);

    auto *sizeRow = rowOf({ new QLabel(tr("Width:"), this), widthSpin,
        new QLabel(tr("Height:"), this), heightSpin, new QLabel(tr("FPS:"), this), fpsSpin });
    sizeRow->addStretch();

    stretchRadio = named(new QRadioButton(tr("Stretch to fill"), this), "stretchRadio");
    letterboxRadio = named(new QRadioButton(tr("Fit with letterbox"), this), "letterboxRadio");
    cropRadio = named(new QRadioButton(tr("Crop to fill"), this), "cropRadio");
    // Checked before the handler is connected, so that the default stores nothing.
    letterboxRadio->setChecked(true);

    const auto fitModeHandler = [this](bool checked) {
        if (checked)
            saveFitMode();
    };
    connect(stretchRadio, &QRadioButton::toggled, this, fitModeHandler);
    connect(letterboxRadio, &QRadioButton::toggled, this, fitModeHandler);
    connect(cropRadio, &QRadioButton::toggled, this, fitModeHandler);

    auto *fitRow = rowOf({ new QLabel(tr("If aspect ratio doesn't match:"), this), stretchRadio,
        letterboxRadio, cropRadio });
    fitRow->addStretch();

    auto *groupLayout = new QVBoxLayout;
    groupLayout->addLayout(sizeRow);
    groupLayout->addLayout(fitRow);

    auto *settingsGroup = named(new QGroupBox(tr("Video Settings"), this), "settingsGroup");
    settingsGroup->setLayout(groupLayout);

    outputEdit = named(new QLineEdit(this), "outputEdit");
    auto *outputBrowseButton = named(new QPushButton(tr("Browse..."), this), "outputBrowseButton");
    connect(outputBrowseButton, &QPushButton::clicked, this, &MainWindow::browseOutputFile);

    auto *outputRow
        = rowOf({ new QLabel(tr("Output MP4:"), this), outputEdit, outputBrowseButton });
    outputRow->setStretchFactor(outputEdit, 1);

    ffmpegEdit = named(new QLineEdit(this), "ffmpegEdit");
    ffmpegEdit->setPlaceholderText(tr("ffmpeg (uses system PATH if left as-is)"));
    auto *ffmpegBrowseButton = named(new QPushButton(tr("Browse..."), this), "ffmpegBrowseButton");
    connect(ffmpegBrowseButton, &QPushButton::clicked, this, &MainWindow::browseFfmpeg);

    auto *ffmpegRow
        = rowOf({ new QLabel(tr("ffmpeg Path:"), this), ffmpegEdit, ffmpegBrowseButton });
    ffmpegRow->setStretchFactor(ffmpegEdit, 1);

    createButton = named(new QPushButton(tr("Create Video"), this), "createButton");
    connect(createButton, &QPushButton::clicked, this, &MainWindow::startEncode);
    stopButton = named(new QPushButton(tr("Stop"), this), "stopButton");
    stopButton->setEnabled(false);
    connect(stopButton, &QPushButton::clicked, this, &MainWindow::stopEncode);
    auto *buildRow = rowOf({ createButton, stopButton });
    buildRow->setStretchFactor(createButton, 1);

    progressBar = named(new QProgressBar(this), "progressBar");
    progressBar->setRange(0, 100);
    progressBar->setValue(0);

    statusLabel
        = named(new QLabel(tr("Drag and drop images onto the list, or use Add Images."), this),
            "statusLabel");
    statusLabel->setWordWrap(true);
    statusLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    statusLabel->setMaximumHeight(statusLabel->fontMetrics().lineSpacing() * statusLineCount);

    auto *windowLayout = new QVBoxLayout(this);
    windowLayout->addLayout(listRow, 1);
    windowLayout->addWidget(settingsGroup);
    windowLayout->addLayout(outputRow);
    windowLayout->addLayout(ffmpegRow);
    windowLayout->addLayout(buildRow);
    windowLayout->addWidget(progressBar);
    windowLayout->addWidget(statusLabel);
}

void MainWindow::browseForImages()
{
    const QStringList paths = askForImages(this, Preferences::lastImageFolder());
    if (!paths.isEmpty())
        addImages(paths);
}

void MainWindow::openFiles(const QStringList &paths)
{
    addImages(paths);
}

// The files are decoded on worker threads; the rows follow in the order given, after those of
// earlier calls, and the window stays responsive meanwhile.
void MainWindow::addImages(const QStringList &paths)
{
    if (!paths.isEmpty()) {
        const QFileInfo last(paths.constLast());
        Preferences::setLastImageFolder(
            last.isDir() ? last.absoluteFilePath() : last.absolutePath());
    }
    imageList->addFiles(paths);
    showAddingState();
}

// While files are still being added, a build waits for them: a video never lacks an image
// that was added.
void MainWindow::showAddingState()
{
    if (imageList->isAdding()) {
        statusLabel->setText(tr("Adding images... %1 of %2")
                                 .arg(imageList->filesHandled())
                                 .arg(imageList->filesRequested()));
        return;
    }
    statusLabel->setText(
        addedSummary(imageList->filesAdded(), imageList->filesSkipped(), imageList->count()));
    if (!waitingOutputPath.isEmpty()) {
        const QString outputPath = std::exchange(waitingOutputPath, QString());
        if (imageList->count() == 0) {
            createButton->setEnabled(true);
            stopButton->setEnabled(false);
            showMessage(
                this, QMessageBox::Warning, tr("No Images"), tr("Add at least one image first."));
            return;
        }
        launchBuild(outputPath);
    }
}

void MainWindow::removeSelectedImages()
{
    imageList->removeSelected();
    statusLabel->setText(tr("%1 image(s) in the project.").arg(imageList->count()));
}

void MainWindow::moveSelectedUp()
{
    imageList->moveSelected(-1);
}

void MainWindow::moveSelectedDown()
{
    imageList->moveSelected(1);
}

void MainWindow::clearImages()
{
    imageList->clearImages();
    statusLabel->setText(tr("Drag and drop images onto the list, or use Add Images."));
}

QStringList MainWindow::imagePaths() const
{
    return imageList->imagePaths();
}

void MainWindow::restoreSettings()
{
    const int fitMode = Preferences::fitMode();
    if (fitMode == int(FitMode::Stretch))
        stretchRadio->setChecked(true);
    else if (fitMode == int(FitMode::Crop))
        cropRadio->setChecked(true);
    else
        letterboxRadio->setChecked(true);
    ffmpegEdit->setText(Preferences::ffmpegPath());
    widthSpin->setValue(Preferences::outputWidth());
    heightSpin->setValue(Preferences::outputHeight());
    fpsSpin->setValue(Preferences::outputFps());
}

void MainWindow::saveFitMode()
{
    Preferences::setFitMode(int(currentFitMode()));
}

void MainWindow::browseOutputFile()
{
    const QString fileName
        = askForOutputFile(this, outputEdit->text().trimmed(), Preferences::lastOutputFolder());
    if (fileName.isEmpty())
        return;
    outputEdit->setText(QDir::toNativeSeparators(fileName));
    // The dialog has asked about replacing it; the build does not ask again.
    confirmedOutputPath = fileName;
}

void MainWindow::browseFfmpeg()
{
    const QString fileName = askForFfmpeg(this);
    if (fileName.isEmpty())
        return;
    const QString shown = QDir::toNativeSeparators(fileName);
    ffmpegEdit->setText(shown);
    Preferences::setFfmpegPath(shown);
}

FitMode MainWindow::currentFitMode() const
{
    if (stretchRadio->isChecked())
        return FitMode::Stretch;
    if (cropRadio->isChecked())
        return FitMode::Crop;
    return FitMode::Letterbox;
}

void MainWindow::startEncode()
{
    const bool adding = imageList->isAdding();
    if (imageList->count() == 0 && !adding) {
        showMessage(
            this, QMessageBox::Warning, tr("No Images"), tr("Add at least one image first."));
        return;
    }

    QString outputPath = outputEdit->text().trimmed();
    if (outputPath.isEmpty()) {
        showMessage(
            this, QMessageBox::Warning, tr("No Output File"), tr("Choose an output .mp4 file."));
        return;
    }
    const OutputPathCheck check = checkOutputPath(outputPath);
    if (!check.problem.isEmpty()) {
        showMessage(this, QMessageBox::Warning, tr("Invalid Output File"), check.problem);
        return;
    }
    const QString typedPath = outputPath;
    outputPath = check.path;
    if (QFileInfo::exists(outputPath) && outputPath != confirmedOutputPath
        && !askToReplace(this, outputPath))
        return;
    Preferences::setLastOutputFolder(QFileInfo(outputPath).absolutePath());
    // The field shows where the video really goes, as the Done box will.
    if (QDir::toNativeSeparators(outputPath) != typedPath)
        outputEdit->setText(QDir::toNativeSeparators(outputPath));
    confirmedOutputPath.clear();

    createButton->setEnabled(false);
    stopButton->setEnabled(true);
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    if (adding) {
        waitingOutputPath = outputPath;
        showAddingState();
        return;
    }
    launchBuild(outputPath);
}

void MainWindow::launchBuild(const QString &outputPath)
{
    // The build's messages name its paths as the platform writes them.
    QStringList paths = imagePaths();
    for (QString &path : paths)
        path = QDir::toNativeSeparators(path);
    BuildSettings settings;
    settings.images = paths;
    settings.size = QSize(widthSpin->value(), heightSpin->value());
    settings.fps = fpsSpin->value();
    settings.fitMode = currentFitMode();
    settings.output = QDir::toNativeSeparators(outputPath);
    settings.ffmpeg = ffmpegEdit->text().trimmed();
    runner->start(settings);

    const bool overlapping = runner->transport() == FrameTransport::Pipes;
    build = std::make_unique<BuildState>(BuildState {
        BuildStatus(settings.fps, overlapping), paths, settings.size, outputPath, false });
    statusLabel->setText(build->status.text());
}

// Stops the build as closing does, and keeps the window: the file at the output path stays as
// it was.
void MainWindow::stopEncode()
{
    stopButton->setEnabled(false);
    if (!waitingOutputPath.isEmpty()) {
        waitingOutputPath.clear();
        createButton->setEnabled(true);
        statusLabel->setText(tr("The build was stopped."));
        return;
    }
    if (!build)
        return;
    build->stopped = true;
    statusLabel->setText(tr("Stopping..."));
    runner->stop();
}

void MainWindow::onFramesPrepared(int prepared, int total)
{
    if (build && !build->stopped) {
        build->status.framesPrepared(prepared, total);
        showProgress();
    }
}

void MainWindow::onFfmpegFound(const QString &version)
{
    if (build)
        build->status.ffmpegFound(version);
}

void MainWindow::onEncodingStarted()
{
    if (build && !build->stopped) {
        build->status.encodingStarted();
        showProgress();
    }
}

void MainWindow::onEncodingProgress(qint64 framesWritten, qint64 totalFrames)
{
    if (build && !build->stopped) {
        build->status.framesEncoded(framesWritten, totalFrames);
        showProgress();
    }
}

void MainWindow::showProgress()
{
    if (build->status.busy()) {
        progressBar->setRange(0, 0);
    } else {
        progressBar->setRange(0, 100);
        progressBar->setValue(build->status.percent());
    }
    statusLabel->setText(build->status.text());
}

void MainWindow::onEncodeFinished(const BuildOutcome &outcome)
{
    const bool success = outcome.result == BuildOutcome::Result::Done;
    // The question whether to stop the build has no subject any more: it goes, and the outcome
    // shows as after any build. It is the window's only message box while it is open.
    if (askingToClose) {
        const QList<QMessageBox *> boxes = findChildren<QMessageBox *>(Qt::FindDirectChildrenOnly);
        for (QMessageBox *box : boxes)
            box->reject();
    }
    const std::unique_ptr<BuildState> ended = std::move(build);
    progressBar->setRange(0, 100);
    progressBar->setValue(success ? 100 : 0);
    createButton->setEnabled(true);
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
        showVideoCreated(this, text, ended->outputPath);
    else
        showMessage(this, QMessageBox::Critical, tr("Failed"), text);
}

// The row of an image that failed to load is selected and shown; what is returned says why it
// failed.
QString MainWindow::showFailedImage(const QStringList &paths, int index)
{
    if (index < 0 || index >= paths.size())
        return {};
    const QString &path = paths.at(index);
    imageList->selectImage(QDir::fromNativeSeparators(path));
    return QLatin1Char('\n') + whyImageFailed(path);
}
