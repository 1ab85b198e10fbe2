#include "mainwindow.h"

#include "imagelistwidget.h"
#include "thumbnailloader.h"
#include "videobuilder.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QSpinBox>
#include <QStyle>
#include <QTemporaryFile>
#include <QThread>
#include <QVBoxLayout>

namespace {

const QString fitModeKey = QStringLiteral("fitMode");
const QString ffmpegPathKey = QStringLiteral("ffmpegPath");

// The status line shows at most this many lines of a long message, such as ffmpeg's error
// output, so that the window keeps its size; the message box shows all of it.
constexpr int statusLineCount = 4;

// A message box shows at most this many lines of a text, each at most this long: laying out
// megabytes of ffmpeg's warnings would freeze the window for minutes. The first lines hold the
// cause, the last ones ffmpeg's final error.
constexpr int screenfulLines = 40;
constexpr int screenfulHeadLines = 12;
constexpr int screenfulLineLength = 300;

QString screenful(const QString &text)
{
    QStringList lines = text.split(u'\n');
    if (lines.size() > screenfulLines) {
        const QStringList tail
            = lines.mid(lines.size() - (screenfulLines - screenfulHeadLines - 1));
        lines = lines.mid(0, screenfulHeadLines);
        lines.append(QStringLiteral("[...]"));
        lines += tail;
    }
    for (QString &line : lines) {
        if (line.size() > screenfulLineLength)
            line = line.left(screenfulLineLength) + QStringLiteral("[...]");
    }
    return lines.join(u'\n');
}

// The box a row's thumbnail fits into, in the list's own units.
constexpr int thumbnailSize = 64;

QSize thumbnailBox(qreal pixelRatio)
{
    const int side = qRound(thumbnailSize * pixelRatio);
    return QSize(side, side);
}

// Centred in a transparent square, so that every row has the same height and every name
// starts at the same place, whatever the photo's shape.
QPixmap squareThumbnail(const QImage &thumbnail, qreal pixelRatio)
{
    const QSize box = thumbnailBox(pixelRatio);
    QPixmap square(box);
    square.fill(Qt::transparent);
    QPainter painter(&square);
    painter.drawImage(
        (box.width() - thumbnail.width()) / 2, (box.height() - thumbnail.height()) / 2, thumbnail);
    painter.end();
    square.setDevicePixelRatio(pixelRatio);
    return square;
}

// A box as QMessageBox::warning() and its siblings show it: the window as parent, the single
// button Ok and no default button. A text taller than half the screen (ffmpeg's error output
// runs to dozens of lines) would push the box and its Ok button off the screen, so such a text
// scrolls inside the box instead.
void showMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    QMessageBox box(icon, title, screenful(text), QMessageBox::Ok, parent);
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

bool endsWithSeparator(const QString &path)
{
#ifdef Q_OS_WIN
    if (path.endsWith(u'\\'))
        return true;
#endif
    return path.endsWith(u'/');
}

// A program started from a desktop menu often runs in / or somewhere arbitrary, so a relative
// name is taken from the home folder, where the user expects it, never the working directory.
QString absoluteOutputPath(const QString &path)
{
    return QDir::cleanPath(QDir::home().absoluteFilePath(QDir::fromNativeSeparators(path)));
}

// Permission bits say little (root writes anyway, Windows folders ignore them, a read-only
// mount keeps them), so the folder is tried for real.
bool canWriteInto(const QString &folder)
{
    QTemporaryFile probe(folder + QStringLiteral("/.lumarin-XXXXXX"));
    return probe.open();
}

// 640 x 580 where the screen has room for it; on a smaller one (a 1080p screen at 200 % offers
// 960 x 540) as much of it as fits, title bar included, but never less than the controls need.
QSize firstWindowSize(const QWidget *window)
{
    const QSize preferred(640, 580);
    const QScreen *screen = window->screen();
    if (!screen)
        return preferred;
    // The window manager's frame is known only once the window is shown; the style's title bar
    // and frame stand in for it.
    const QStyle *style = window->style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
    const int titleBar = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    const QSize room
        = screen->availableGeometry().size() - QSize(2 * border, titleBar + 2 * border);
    return preferred.boundedTo(room).expandedTo(window->minimumSizeHint());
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
    imageList = new ImageListWidget(this);
    imageList->setObjectName(QStringLiteral("imageList"));
    connect(imageList, &ImageListWidget::imagesDropped, this, &MainWindow::addImages);

    auto *addButton = new QPushButton(tr("Add Images..."), this);
    addButton->setObjectName(QStringLiteral("addButton"));
    auto *removeButton = new QPushButton(tr("Remove"), this);
    removeButton->setObjectName(QStringLiteral("removeButton"));
    auto *upButton = new QPushButton(tr("Move Up"), this);
    upButton->setObjectName(QStringLiteral("upButton"));
    auto *downButton = new QPushButton(tr("Move Down"), this);
    downButton->setObjectName(QStringLiteral("downButton"));
    auto *clearButton = new QPushButton(tr("Clear"), this);
    clearButton->setObjectName(QStringLiteral("clearButton"));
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

    widthSpin = new QSpinBox(this);
    widthSpin->setObjectName(QStringLiteral("widthSpin"));
    widthSpin->setRange(1, 7680);
    widthSpin->setValue(1920);
    heightSpin = new QSpinBox(this);
    heightSpin->setObjectName(QStringLiteral("heightSpin"));
    heightSpin->setRange(1, 4320);
    heightSpin->setValue(1080);
    fpsSpin = new QSpinBox(this);
    fpsSpin->setObjectName(QStringLiteral("fpsSpin"));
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
    stretchRadio->setObjectName(QStringLiteral("stretchRadio"));
    letterboxRadio = new QRadioButton(tr("Fit with letterbox"), this);
    letterboxRadio->setObjectName(QStringLiteral("letterboxRadio"));
    cropRadio = new QRadioButton(tr("Crop to fill"), this);
    cropRadio->setObjectName(QStringLiteral("cropRadio"));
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
    settingsGroup->setObjectName(QStringLiteral("settingsGroup"));
    settingsGroup->setLayout(groupLayout);

    outputEdit = new QLineEdit(this);
    outputEdit->setObjectName(QStringLiteral("outputEdit"));
    auto *outputBrowseButton = new QPushButton(tr("Browse..."), this);
    outputBrowseButton->setObjectName(QStringLiteral("outputBrowseButton"));
    connect(outputBrowseButton, &QPushButton::clicked, this, &MainWindow::browseOutputFile);

    auto *outputRow = new QHBoxLayout;
    outputRow->addWidget(new QLabel(tr("Output MP4:"), this));
    outputRow->addWidget(outputEdit, 1);
    outputRow->addWidget(outputBrowseButton);

    ffmpegEdit = new QLineEdit(this);
    ffmpegEdit->setObjectName(QStringLiteral("ffmpegEdit"));
    ffmpegEdit->setPlaceholderText(tr("ffmpeg (uses system PATH if left as-is)"));
    auto *ffmpegBrowseButton = new QPushButton(tr("Browse..."), this);
    ffmpegBrowseButton->setObjectName(QStringLiteral("ffmpegBrowseButton"));
    connect(ffmpegBrowseButton, &QPushButton::clicked, this, &MainWindow::browseFfmpeg);

    auto *ffmpegRow = new QHBoxLayout;
    ffmpegRow->addWidget(new QLabel(tr("ffmpeg Path:"), this));
    ffmpegRow->addWidget(ffmpegEdit, 1);
    ffmpegRow->addWidget(ffmpegBrowseButton);

    createButton = new QPushButton(tr("Create Video"), this);
    createButton->setObjectName(QStringLiteral("createButton"));
    connect(createButton, &QPushButton::clicked, this, &MainWindow::startEncode);

    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setRange(0, 100);
    progressBar->setValue(0);

    statusLabel = new QLabel(tr("Drag and drop images onto the list, or use Add Images."), this);
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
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
                const qreal pixelRatio = imageList->devicePixelRatioF();
                for (const ThumbnailLoader::Thumbnail &thumbnail : thumbnails) {
                    if (!thumbnail.decoded)
                        continue;
                    auto *item = new QListWidgetItem(QFileInfo(thumbnail.path).fileName());
                    item->setData(
                        Qt::DecorationRole, QIcon(squareThumbnail(thumbnail.image, pixelRatio)));
                    item->setData(Qt::UserRole, thumbnail.path);
                    imageList->insertItem(imageList->count(), item);
                }
                statusLabel->setText(tr("%1 image(s) in the project.").arg(imageList->count()));
            });
    }
    if (paths.isEmpty())
        statusLabel->setText(tr("%1 image(s) in the project.").arg(imageList->count()));
    thumbnailLoader->load(paths, thumbnailBox(imageList->devicePixelRatioF()));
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
    QSettings settings;
    // Read as text, so that a damaged value ("abc", "2.7") falls back to the default instead of
    // converting to 0, which is Stretch.
    bool valid = false;
    const int fitMode = settings.value(fitModeKey).toString().toInt(&valid);
    if (valid && fitMode == VideoBuilder::Stretch)
        stretchRadio->setChecked(true);
    else if (valid && fitMode == VideoBuilder::Crop)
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
    // Checked before the extension is added, which would turn "videos/" into a hidden file.
    if (endsWithSeparator(outputPath)) {
        QString folder = absoluteOutputPath(outputPath);
        if (!folder.endsWith(u'/'))
            folder += u'/';
        showMessage(this, QMessageBox::Warning, tr("Invalid Output File"),
            tr("%1 is a folder. Choose a file name for the video.")
                .arg(QDir::toNativeSeparators(folder)));
        return;
    }
    const QString typedPath = outputPath;
    if (!outputPath.endsWith(QLatin1String(".mp4"), Qt::CaseInsensitive))
        outputPath += QLatin1String(".mp4");
    outputPath = absoluteOutputPath(outputPath);

    const QString problem = outputPathProblem(outputPath);
    if (!problem.isEmpty()) {
        showMessage(this, QMessageBox::Warning, tr("Invalid Output File"), problem);
        return;
    }
    if (QFileInfo::exists(outputPath) && outputPath != confirmedOutputPath
        && !confirmReplace(outputPath))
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

// Why the video cannot be written at `path` (absolute and clean), or an empty string. Found
// here, before any frame is prepared, instead of by ffmpeg at the end.
QString MainWindow::outputPathProblem(const QString &path) const
{
    const QFileInfo info(path);
    if (info.isDir())
        return tr("%1 is a folder. Choose a file name for the video.")
            .arg(QDir::toNativeSeparators(path));
    const QString folder = info.absolutePath();
    if (!QFileInfo(folder).isDir())
        return tr("The folder %1 does not exist.").arg(QDir::toNativeSeparators(folder));
    if (!canWriteInto(folder))
        return tr("The folder %1 cannot be written to.").arg(QDir::toNativeSeparators(folder));
    return {};
}

bool MainWindow::confirmReplace(const QString &path)
{
    QMessageBox box(QMessageBox::Question, tr("Replace File?"),
        tr("%1 already exists. Do you want to replace it?").arg(QDir::toNativeSeparators(path)),
        QMessageBox::NoButton, this);
    QPushButton *replaceButton = box.addButton(tr("Replace"), QMessageBox::AcceptRole);
    QPushButton *cancelButton = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(cancelButton);
    box.setEscapeButton(cancelButton);
    box.exec();
    return box.clickedButton() == replaceButton;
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
