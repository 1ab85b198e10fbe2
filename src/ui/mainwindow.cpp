#include "mainwindow.h"

#include "buildpanel.h"
#include "imagelistpanel.h"
#include "imagelistwidget.h"
#include "keptlist.h"
#include "listdocument.h"
#include "previewpanel.h"
#include "settingspanel.h"
#include "windowmenus.h"
#include "windowsize.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QUndoStack>
#include <QVBoxLayout>

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent)
{
    // The session manager asks before it closes the window at log-out.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] {
        endingSession = true;
        qApp->installEventFilter(this);
    });

    // Made in the order of the keyboard's walk through the window, which is the order in which
    // Qt chains the controls: the list and its buttons, the settings, the build row.
    imagePanel = new ImageListPanel(this);
    commands = new QUndoStack(this);
    imagePanel->list()->setUndoStack(commands);
    settingsPanel = new SettingsPanel(this);
    lengthLabel = new QLabel(this);
    lengthLabel->setObjectName(QStringLiteral("lengthLabel"));
    lengthLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    buildPanel = new BuildPanel(imagePanel, settingsPanel, this);
    buildPanel->showStatus(ImageListPanel::emptyListText());
    document = new ListDocument(imagePanel, settingsPanel, commands, this);
    connect(imagePanel, &ImageListPanel::statusChanged, buildPanel, &BuildPanel::showStatus);
    connect(imagePanel, &ImageListPanel::addingDone, buildPanel, &BuildPanel::startWaitingBuild);
    connect(document, &ListDocument::statusChanged, buildPanel, &BuildPanel::showStatus);
    connect(document, &ListDocument::stateChanged, this, &MainWindow::updateTitle);
    connect(buildPanel, &BuildPanel::progressChanged, this, [this](int percent) {
        if (percent != buildPercent) {
            buildPercent = percent;
            updateTitle();
        }
    });
    connect(settingsPanel, &SettingsPanel::changed, this, &MainWindow::updateLength);
    connect(imagePanel->list(), &ImageListWidget::rowsChanged, this, &MainWindow::updateLength);

    auto *preview = new PreviewPanel(this);
    const auto followSettings = [this, preview] {
        preview->setFrame(settingsPanel->outputSize(), settingsPanel->fitMode());
    };
    followSettings();
    connect(settingsPanel, &SettingsPanel::frameChanged, preview, followSettings);
    connect(imagePanel, &ImageListPanel::selectedImageChanged, preview, &PreviewPanel::showImage);

    auto *listRow = new QHBoxLayout;
    listRow->addWidget(imagePanel, 3);
    listRow->addWidget(preview, 2);
    auto *windowLayout = new QVBoxLayout(this);
    windowLayout->setMenuBar(makeMenuBar(this, imagePanel, buildPanel, document, commands));
    windowLayout->addLayout(listRow, 1);
    windowLayout->addWidget(settingsPanel);
    // The video's length, just above Create Video.
    windowLayout->addWidget(lengthLabel);
    windowLayout->addWidget(buildPanel);

    resize(firstWindowSize(this));
    updateTitle();
    updateLength();
    restoreKeptList();
}

MainWindow::~MainWindow()
{
    // Before the panels go, so that the build ends while the list it was made from is there.
    buildPanel->stopBuilds();
    if (keptList)
        keptList->flush();
    // The stack outlives the panels and says it is clean as it goes.
    commands->disconnect(this);
    commands->disconnect(document);
}

// The rows, and the saved list they were, as the last session left them. A change is kept a
// moment after it is made, the saved list's name and its changed mark with the rows.
void MainWindow::restoreKeptList()
{
    const QString keptFile = KeptList::file();
    if (keptFile.isEmpty())
        return;
    keptList = new KeptList(
        keptFile,
        [this] {
            ListFileContent content;
            content.images = imagePaths();
            content.documentPath = document->file();
            content.documentModified = document->isModified();
            return content;
        },
        this);
    connect(imagePanel->list(), &ImageListWidget::rowsChanged, keptList, &KeptList::changed);
    connect(document, &ListDocument::stateChanged, keptList, &KeptList::changed);
    const KeptList::Restored restored = keptList->restore();
    if (!restored.document.isEmpty())
        document->restore(restored.document, restored.documentModified);
    imagePanel->restoreImages(restored.paths, [this] { keptList->restoreFinished(); });
    if (!restored.problem.isEmpty()) {
        buildPanel->showStatus(restored.setAside.isEmpty()
                ? tr("The list of the last session could not be restored: %1").arg(restored.problem)
                : tr("The list of the last session could not be restored: %1 It was kept as %2.")
                      .arg(restored.problem, QDir::toNativeSeparators(restored.setAside)));
    }
}

void MainWindow::openFiles(const QStringList &paths)
{
    addImages(paths);
}

void MainWindow::addImages(const QStringList &paths)
{
    imagePanel->addImages(paths);
}

QStringList MainWindow::imagePaths() const
{
    return imagePanel->imagePaths();
}

QString MainWindow::listFile() const
{
    return document->file();
}

bool MainWindow::saveList(const QString &path)
{
    return document->saveAs(path);
}

bool MainWindow::openList(const QString &path)
{
    return document->open(path);
}

void MainWindow::updateTitle()
{
    const QString name = document->name();
    QString title = name.isEmpty() ? tr("Lumarin") : tr("%1[*] - Lumarin").arg(name);
    // A build's progress first, where the taskbar shows it.
    if (buildPercent >= 0)
        title = tr("%1 % \u2014 %2").arg(QString::number(buildPercent), title);
    setWindowTitle(title);
    setWindowModified(document->isModified());
}

void MainWindow::updateLength()
{
    const int images = imagePanel->list()->count();
    const int fps = settingsPanel->fps();
    const qint64 frames = qint64(images) * fps;
    const QString length
        = QStringLiteral("%1:%2").arg(images / 60).arg(images % 60, 2, 10, QLatin1Char('0'));
    lengthLabel->setText(images == 1
            ? tr("1 image · %1 at %L2 fps, %L3 frames").arg(length).arg(fps).arg(frames)
            : tr("%Ln images · %1 at %L2 fps, %L3 frames", nullptr, images)
                  .arg(length)
                  .arg(fps)
                  .arg(frames));
}

// Closing is the user's way to stop a build: it stops at once, before the application quits,
// and no box follows for it.
void MainWindow::closeEvent(QCloseEvent *event)
{
    // Logging out and termination signals never ask. A build that ended while the question was
    // open took the question away and showed its outcome; the window stays with it.
    if (buildPanel->isBuilding() && !endingSession && !buildPanel->askToClose()) {
        event->ignore();
        return;
    }
    // An unnamed list comes back by itself; a saved one with changes asks.
    if (!endingSession && !document->askToClose()) {
        event->ignore();
        return;
    }
    buildPanel->stopForClose();
    if (keptList)
        keptList->flush();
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
