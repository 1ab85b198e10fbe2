#include "mainwindow.h"

#include "imagelistwidget.h"
#include "messagebox.h"
#include "messagetext.h"
#include "outputpath.h"
#include "preferences.h"
#include "thumbnailloader.h"
#include "videobuilder.h"
#include "windowsize.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QThread>
#include <QVBoxLayout>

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

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(tr("Lumarin"));
    buildUi();
    restoreSettings();
    resize(firstWindowSize(this));
}

MainWindow::~MainWindow()
{
    stopBuilds();
}

// Closing is the user's way to stop a build: it stops at once, before the application quits,
// and no box follows for it.
void MainWindow::closeEvent(QCloseEvent *event)
{
    closing = true;
    const QList<QThread *> threads = findChildren<QThread *>(Qt::FindDirectChildrenOnly);
    for (QThread *thread : threads)
        thread->requestInterruption();
    QWidget::closeEvent(event);
}

// A build still running when the window goes away is asked to stop: it leaves the frame loop or
// ends ffmpeg, removes its temporary files and keeps whatever file the output path held, within
// a moment. The builder's request to quit is queued to an event loop that has already ended, so
// the thread is told to quit here; it ends as soon as the build returns.
void MainWindow::stopBuilds()
{
    const QList<QThread *> threads = findChildren<QThread *>(Qt::FindDirectChildrenOnly);
    for (QThread *thread : threads) {
        thread->requestInterruption();
        thread->quit();
        thread->wait();
    }
}

void MainWindow::buildUi()
{
    imageList = named(new ImageListWidget(this), "imageList");
    connect(imageList, &ImageListWidget::imagesDropped, this, &MainWindow::addImages);

    auto *addButton = named(new QPushButton(tr("Add Images..."), this), "addButton");
    auto *removeButton = named(new QPushButton(tr("Remove"), this), "removeButton");
    auto *upButton = named(new QPushButton(tr("Move Up"), this), "upButton");
    auto *downButton = named(new QPushButton(tr("Move Down"), this), "downButton");
    auto *clearButton = named(new QPushButton(tr("Clear"), this), "clearButton");
    connect(addButton, &QPushButton::clicked, this, &MainWindow::browseForImages);
    connect(removeButton, &QPushButton::clicked, this, &MainWindow::removeSelectedImages);
    connect(upButton, &QPushButton::clicked, this, &MainWindow::moveSelectedUp);
    connect(downButton, &QPushButton::clicked, this, &MainWindow::moveSelectedDown);
    connect(clearButton, &QPushButton::clicked, this, &MainWindow::clearImages);
    // Delete on the list does what "Remove" does; only while the list has the focus, so that it
    // never takes the key from a text field.
    new QShortcut(QKeySequence::Delete, imageList, this, &MainWindow::removeSelectedImages,
        Qt::WidgetShortcut);

    auto *buttonColumn = new QVBoxLayout;
    buttonColumn->addWidget(addButton);
    buttonColumn->addWidget(removeButton);
    buttonColumn->addWidget(upButton);
    buttonColumn->addWidget(downButton);
    buttonColumn->addWidget(clearButton);
    buttonColumn->addStretch(0);

    auto *listRow = new QHBoxLayout;
    listRow->addWidget(imageList, 1);
    listRow->addLayout(buttonColumn, 0);

    widthSpin = named(new QSpinBox(this), "widthSpin");
    widthSpin->setRange(1, 7680);
    widthSpin->setValue(1920);
    heightSpin = named(new QSpinBox(this), "heightSpin");
    heightSpin->setRange(1, 4320);
    heightSpin->setValue(1080);
    fpsSpin = named(new QSpinBox(this), "fpsSpin");
    fpsSpin->setRange(1, 240);
    fpsSpin->setValue(1);
    fpsSpin->setToolTip(tr("Each image is shown for exactly one second. With fps = 1 an image is "
                           "a single frame; with fps = 24 an image is repeated 24 times."));

    auto *sizeRow = new QHBoxLayout;
    sizeRow->addWidget(new QLabel(tr("Width:"), this));
    sizeRow->addWidget(widthSpin);
    sizeRow->addWidget(new QLabel(tr("Height:"), this));
    sizeRow->addWidget(heightSpin);
    sizeRow->addWidget(new QLabel(tr("FPS:"), this));
    sizeRow->addWidget(fpsSpin);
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

    auto *fitRow = new QHBoxLayout;
    fitRow->addWidget(new QLabel(tr("If aspect ratio doesn't match:"), this));
    fitRow->addWidget(stretchRadio);
    fitRow->addWidget(letterboxRadio);
    fitRow->addWidget(cropRadio);
    fitRow->addStretch();

    auto *groupLayout = new QVBoxLayout;
    groupLayout->addLayout(sizeRow);
    groupLayout->addLayout(fitRow);

    auto *settingsGroup = named(new QGroupBox(tr("Video Settings"), this), "settingsGroup");
    settingsGroup->setLayout(groupLayout);

    outputEdit = named(new QLineEdit(this), "outputEdit");
    auto *outputBrowseButton = named(new QPushButton(tr("Browse..."), this), "outputBrowseButton");
    connect(outputBrowseButton, &QPushButton::clicked, this, &MainWindow::browseOutputFile);

    auto *outputRow = new QHBoxLayout;
    outputRow->addWidget(new QLabel(tr("Output MP4:"), this));
    outputRow->addWidget(outputEdit, 1);
    outputRow->addWidget(outputBrowseButton);

    ffmpegEdit = named(new QLineEdit(this), "ffmpegEdit");
    ffmpegEdit->setPlaceholderText(tr("ffmpeg (uses system PATH if left as-is)"));
    auto *ffmpegBrowseButton = named(new QPushButton(tr("Browse..."), this), "ffmpegBrowseButton");
    connect(ffmpegBrowseButton, &QPushButton::clicked, this, &MainWindow::browseFfmpeg);

    auto *ffmpegRow = new QHBoxLayout;
    ffmpegRow->addWidget(new QLabel(tr("ffmpeg Path:"), this));
    ffmpegRow->addWidget(ffmpegEdit, 1);
    ffmpegRow->addWidget(ffmpegBrowseButton);

    createButton = named(new QPushButton(tr("Create Video"), this), "createButton");
    connect(createButton, &QPushButton::clicked, this, &MainWindow::startEncode);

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
    windowLayout->addWidget(createButton);
    windowLayout->addWidget(progressBar);
    windowLayout->addWidget(statusLabel);
}

void MainWindow::browseForImages()
{
    const QStringList paths = QFileDialog::getOpenFileNames(this, tr("Select Images"), QString(),
        tr("Images (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp)"));
    if (!paths.isEmpty())
        addImages(paths);
}

void MainWindow::addImages(const QStringList &paths)
{
    // The files are decoded on worker threads; the rows follow in the order given, after those
    // of earlier calls, and the window stays responsive meanwhile. Thumbnails are made at the
    // screen's pixel density, so that they are sharp on a high-density screen too.
    if (!thumbnailLoader) {
        thumbnailLoader = new ThumbnailLoader(this);
        connect(thumbnailLoader, &ThumbnailLoader::loaded, this,
            [this](const QList<ThumbnailLoader::Thumbnail> &thumbnails) {
                for (const ThumbnailLoader::Thumbnail &thumbnail : thumbnails) {
                    if (thumbnail.decoded)
                        imageList->appendImage(thumbnail.path, thumbnail.image);
                }
                statusLabel->setText(tr("%1 image(s) in the project.").arg(imageList->count()));
            });
    }
    if (paths.isEmpty())
        statusLabel->setText(tr("%1 image(s) in the project.").arg(imageList->count()));
    thumbnailLoader->load(paths, imageList->thumbnailBox());
}

void MainWindow::removeSelectedImages()
{
    const QList<QListWidgetItem *> selected = imageList->selectedItems();
    for (QListWidgetItem *item : selected)
        delete imageList->takeItem(imageList->row(item));
    statusLabel->setText(tr("%1 image(s) in the project.").arg(imageList->count()));
}

void MainWindow::moveSelectedUp()
{
    const int row = imageList->currentRow();
    if (row > 0) {
        QListWidgetItem *item = imageList->takeItem(row);
        imageList->insertItem(row - 1, item);
        imageList->setCurrentRow(row - 1);
    }
}

void MainWindow::moveSelectedDown()
{
    const int row = imageList->currentRow();
    if (row >= 0 && row < imageList->count() - 1) {
        QListWidgetItem *item = imageList->takeItem(row);
        imageList->insertItem(row + 1, item);
        imageList->setCurrentRow(row + 1);
    }
}

void MainWindow::clearImages()
{
    if (thumbnailLoader)
        thumbnailLoader->cancel();
    imageList->clear();
    statusLabel->setText(tr("Drag and drop images onto the list, or use Add Images."));
}

QStringList MainWindow::imagePaths() const
{
    QStringList paths;
    for (int i = 0; i < imageList->count(); ++i)
        paths.append(imageList->item(i)->data(Qt::UserRole).toString());
    return paths;
}

void MainWindow::restoreSettings()
{
    const int fitMode = Preferences::fitMode();
    if (fitMode == VideoBuilder::Stretch)
        stretchRadio->setChecked(true);
    else if (fitMode == VideoBuilder::Crop)
        cropRadio->setChecked(true);
    else
        letterboxRadio->setChecked(true);
    ffmpegEdit->setText(Preferences::ffmpegPath());
}

void MainWindow::saveFitMode()
{
    Preferences::setFitMode(currentFitMode());
}

void MainWindow::browseOutputFile()
{
    // With the default suffix the dialog's own replace prompt sees the name the video gets:
    // "holiday" is checked as "holiday.mp4".
    QFileDialog dialog(this, tr("Output Video"), QString(), tr("MP4 Video (*.mp4)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("mp4"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString fileName = dialog.selectedFiles().constFirst();
    outputEdit->setText(fileName);
    confirmedOutputPath = fileName;
}

void MainWindow::browseFfmpeg()
{
    const QString fileName = QFileDialog::getOpenFileName(this, tr("Locate ffmpeg"));
    if (fileName.isEmpty())
        return;
    ffmpegEdit->setText(fileName);
    Preferences::setFfmpegPath(fileName);
}

int MainWindow::currentFitMode() const
{
    if (stretchRadio->isChecked())
        return VideoBuilder::Stretch;
    if (cropRadio->isChecked())
        return VideoBuilder::Crop;
    return VideoBuilder::Letterbox;
}

void MainWindow::startEncode()
{
    if (imageList->count() == 0) {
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
    // The field shows where the video really goes, as the Done box will.
    if (outputPath != typedPath)
        outputEdit->setText(outputPath);
    confirmedOutputPath.clear();

    QString ffmpegCommand = ffmpegEdit->text().trimmed();
    if (ffmpegCommand.isEmpty())
        ffmpegCommand = QStringLiteral("ffmpeg");

    auto *builder = new VideoBuilder;
    builder->setImagePaths(imagePaths());
    builder->setOutputSize(widthSpin->value(), heightSpin->value());
    builder->setFps(fpsSpin->value());
    builder->setFitMode(currentFitMode());
    builder->setOutputPath(outputPath);
    builder->setFfmpegPath(ffmpegCommand);

    auto *thread = new QThread(this);
    builder->moveToThread(thread);

    connect(thread, &QThread::started, builder, &VideoBuilder::run);
    connect(builder, &VideoBuilder::progressChanged, this, &MainWindow::onProgressChanged);
    connect(builder, &VideoBuilder::encodingStarted, this, &MainWindow::onEncodingStarted);
    connect(builder, &VideoBuilder::finished, this, &MainWindow::onEncodeFinished);
    connect(builder, &VideoBuilder::finished, thread, &QThread::quit);
    connect(builder, &VideoBuilder::finished, builder, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);

    createButton->setEnabled(false);
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    statusLabel->setText(tr("Preparing frames..."));

    thread->start(QThread::InheritPriority);
}

void MainWindow::onProgressChanged(int percent, const QString &message)
{
    progressBar->setValue(percent);
    statusLabel->setText(message);
}

void MainWindow::onEncodingStarted()
{
    progressBar->setRange(0, 0);
    statusLabel->setText(tr("Encoding with ffmpeg..."));
}

void MainWindow::onEncodeFinished(bool success, const QString &message)
{
    progressBar->setRange(0, 100);
    progressBar->setValue(success ? 100 : 0);
    createButton->setEnabled(true);
    statusLabel->setText(screenful(message));
    if (closing)
        return;
    if (success)
        showMessage(this, QMessageBox::Information, tr("Done"), message);
    else
        showMessage(this, QMessageBox::Critical, tr("Failed"), message);
}
