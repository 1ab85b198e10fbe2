#include "mainwindow.h"

#include "buildpanel.h"
#include "imagelistpanel.h"
#include "previewpanel.h"
#include "settingspanel.h"
#include "windowsize.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(tr("Lumarin"));
    // The session manager asks before it closes the window at log-out.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] {
        endingSession = true;
        qApp->installEventFilter(this);
    });

    // Made in the order of the keyboard's walk through the window, which is the order in which
    // Qt chains the controls: the list and its buttons, the settings, the build row.
    imagePanel = new ImageListPanel(this);
    settingsPanel = new SettingsPanel(this);
    buildPanel = new BuildPanel(imagePanel, settingsPanel, this);
    buildPanel->showStatus(ImageListPanel::emptyListText());
    connect(imagePanel, &ImageListPanel::statusChanged, buildPanel, &BuildPanel::showStatus);
    connect(imagePanel, &ImageListPanel::addingDone, buildPanel, &BuildPanel::startWaitingBuild);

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
    // A menu bar goes above the panels with QLayout::setMenuBar.
    auto *windowLayout = new QVBoxLayout(this);
    windowLayout->addLayout(listRow, 1);
    windowLayout->addWidget(settingsPanel);
    windowLayout->addWidget(buildPanel);

    resize(firstWindowSize(this));
}

MainWindow::~MainWindow()
{
    // Before the panels go, so that the build ends while the list it was made from is there.
    buildPanel->stopBuilds();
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
    buildPanel->stopForClose();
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
