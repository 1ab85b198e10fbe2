#include "mainwindow.h"

#include "imagelistwidget.h"
#include "imageloader.h"
#include "videobuilder.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QMessageBox>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QThread>
#include <QVBoxLayout>

namespace {

const QString fitModeKey = QStringLiteral("fitMode");
const QString ffmpegPathKey = QStringLiteral("ffmpegPath");

// The status line shows at most this many lines of a long message, such as ffmpeg's error
// output, so that the window keeps its size; the message box shows all of it.
constexpr int statusLineCount = 4;

// A box as QMessageBox::warning() and its siblings show it: the window as parent, the single
// button Ok and no default button. A text taller than half the screen (ffmpeg's error output
// runs to dozens of lines) would push the box and its Ok button off the screen, so such a text
// scrolls inside the box instead.
void showMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setDefaultButton(QMessageBox::NoButton);

    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    const QRect screen = parent->screen()->availableGeometry();
    const int textWidth = qMin(600, screen.width() / 2);
    if (label && grid) {
        label->setWordWrap(true);
        if (label->heightForWidth(textWidth) > screen.height() / 2) {
            int row, column, rowSpan, columnSpan;
            grid->getItemPosition(grid->indexOf(label), &row, &column, &rowSpan, &columnSpan);
            grid->removeWidget(label);
            auto *scrollArea = new QScrollArea(&box);
            scrollArea->setFrameShape(QFrame::NoFrame);
            scrollArea->setWidgetResizable(true);
            scrollArea->setWidget(label);
            scrollArea->setMinimumSize(
                textWidth + scrollArea->verticalScrollBar()->sizeHint().width(),
                screen.height() / 2);
            grid->addWidget(scrollArea, row, column, rowSpan, columnSpan);
        }
    }
    box.exec();
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(tr("Lumarin"));
    buildUi();
    restoreSettings();
    resize(640, 580);
}

MainWindow::~MainWindow()
{
    // A build still running when the window goes away runs on to its end, so the video is
    // finished and its temporary folder removed. The builder's request to quit is queued to an
    // event loop that has already ended, so the thread is told to quit here; it stops as soon as
    // the build returns.
    const QList<QThread *> threads = findChildren<QThread *>(Qt::FindDirectChildrenOnly);
    for (QThread *thread : threads) {
        thread->quit();
        thread->wait();
    }
}

void MainWindow::buildUi()
{
    imageList = new ImageListWidget(this);
    connect(imageList, &ImageListWidget::imagesDropped, this, &MainWindow::addImages);

    auto *addButton = new QPushButton(tr("Add Images..."), this);
    auto *removeButton = new QPushButton(tr("Remove"), this);
    auto *upButton = new QPushButton(tr("Move Up"), this);
    auto *downButton = new QPushButton(tr("Move Down"), this);
    auto *clearButton = new QPushButton(tr("Clear"), this);
    connect(addButton, &QPushButton::clicked, this, &MainWindow::browseForImages);
    connect(removeButton, &QPushButton::clicked, this, &MainWindow::removeSelectedImages);
    connect(upButton, &QPushButton::clicked, this, &MainWindow::moveSelectedUp);
    connect(downButton, &QPushButton::clicked, this, &MainWindow::moveSelectedDown);
    connect(clearButton, &QPushButton::clicked, this, &MainWindow::clearImages);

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

    widthSpin = new QSpinBox(this);
    widthSpin->setRange(1, 7680);
    widthSpin->setValue(1920);
    heightSpin = new QSpinBox(this);
    heightSpin->setRange(1, 4320);
    heightSpin->setValue(1080);
    fpsSpin = new QSpinBox(this);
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

    stretchRadio = new QRadioButton(tr("Stretch to fill"), this);
    letterboxRadio = new QRadioButton(tr("Fit with letterbox"), this);
    cropRadio = new QRadioButton(tr("Crop to fill"), this);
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

    auto *settingsGroup = new QGroupBox(tr("Video Settings"), this);
    settingsGroup->setLayout(groupLayout);

    outputEdit = new QLineEdit(this);
    auto *outputBrowseButton = new QPushButton(tr("Browse..."), this);
    connect(outputBrowseButton, &QPushButton::clicked, this, &MainWindow::browseOutputFile);

    auto *outputRow = new QHBoxLayout;
    outputRow->addWidget(new QLabel(tr("Output MP4:"), this));
    outputRow->addWidget(outputEdit, 1);
    outputRow->addWidget(outputBrowseButton);

    ffmpegEdit = new QLineEdit(this);
    ffmpegEdit->setPlaceholderText(tr("ffmpeg (uses system PATH if left as-is)"));
    auto *ffmpegBrowseButton = new QPushButton(tr("Browse..."), this);
    connect(ffmpegBrowseButton, &QPushButton::clicked, this, &MainWindow::browseFfmpeg);

    auto *ffmpegRow = new QHBoxLayout;
    ffmpegRow->addWidget(new QLabel(tr("ffmpeg Path:"), this));
    ffmpegRow->addWidget(ffmpegEdit, 1);
    ffmpegRow->addWidget(ffmpegBrowseButton);

    createButton = new QPushButton(tr("Create Video"), this);
    connect(createButton, &QPushButton::clicked, this, &MainWindow::startEncode);

    progressBar = new QProgressBar(this);
    progressBar->setRange(0, 100);
    progressBar->setValue(0);

    statusLabel = new QLabel(tr("Drag and drop images onto the list, or use Add Images."), this);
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
    for (const QString &path : paths) {
        const QImage image = loadImage(path);
        if (image.isNull())
            continue;
        auto *item = new QListWidgetItem(QFileInfo(path).fileName());
        item->setData(Qt::DecorationRole,
            QIcon(QPixmap::fromImage(
                image.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation))));
        item->setData(Qt::UserRole, path);
        imageList->insertItem(imageList->count(), item);
    }
    statusLabel->setText(tr("%1 image(s) in the project.").arg(imageList->count()));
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
    QSettings settings;
    const int fitMode = settings.value(fitModeKey, int(VideoBuilder::Letterbox)).toInt();
    if (fitMode == VideoBuilder::Stretch)
        stretchRadio->setChecked(true);
    else if (fitMode == VideoBuilder::Crop)
        cropRadio->setChecked(true);
    else
        letterboxRadio->setChecked(true);
    ffmpegEdit->setText(settings.value(ffmpegPathKey).toString());
}

void MainWindow::saveFitMode()
{
    QSettings settings;
    settings.setValue(fitModeKey, currentFitMode());
}

void MainWindow::browseOutputFile()
{
    const QString fileName = QFileDialog::getSaveFileName(
        this, tr("Output Video"), QString(), tr("MP4 Video (*.mp4)"));
    if (!fileName.isEmpty())
        outputEdit->setText(fileName);
}

void MainWindow::browseFfmpeg()
{
    const QString fileName = QFileDialog::getOpenFileName(this, tr("Locate ffmpeg"));
    if (fileName.isEmpty())
        return;
    ffmpegEdit->setText(fileName);
    QSettings settings;
    settings.setValue(ffmpegPathKey, fileName);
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
    if (!outputPath.endsWith(QLatin1String(".mp4"), Qt::CaseInsensitive)) {
        outputPath += QLatin1String(".mp4");
        outputEdit->setText(outputPath);
    }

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
    statusLabel->setText(message);
    if (success)
        showMessage(this, QMessageBox::Information, tr("Done"), message);
    else
        showMessage(this, QMessageBox::Critical, tr("Failed"), message);
}
