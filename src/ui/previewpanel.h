#pragma once

#include "buildsettings.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QThreadPool>
#include <QWidget>

#include <atomic>
#include <memory>

class QLabel;
class QTimer;
class PreviewView;

// The selected photo as its frame will be: composed by the build's own code at the video's size
// and fit mode, on a worker thread, then scaled to the pane. Under it the photo's name, its size
// in pixels and the date it was taken. Double-click or Space opens the photo in a window of its
// own.
class PreviewPanel : public QWidget
{
    Q_OBJECT

public:
    explicit PreviewPanel(QWidget *parent = nullptr);
    // Drops the composition under way and waits for it.
    ~PreviewPanel() override;

    QString imagePath() const { return path; }
    // The frame as shown, at the pane's pixel size; null while no photo is shown.
    QImage shownFrame() const;
    // Where the frame is drawn in the pane, in the pane's own coordinates.
    QRect shownFrameRect() const;
    // Opens the photo shown in a window of its own.
    void openLarge();

public slots:
    // An empty path clears the preview.
    void showImage(const QString &path);
    void setFrame(const QSize &size, FitMode mode);

signals:
    // The preview now shows what was last asked of it.
    void shown();

private:
    struct Result;
    void schedule();
    void compose();
    void present(const Result &result);

    QString path;
    QSize frameSize = defaultVideoSize;
    FitMode fitMode = FitMode::Letterbox;
    PreviewView *view = nullptr;
    QLabel *infoLabel = nullptr;
    // Gathers a burst of changes (a spin box held down, keys walking the list) into one
    // composition.
    QTimer *debounce = nullptr;
    // Raised by every new request, so that the composition of an older one gives up.
    std::shared_ptr<std::atomic<int>> generation = std::make_shared<std::atomic<int>>(0);
    // One composition at a time: the decode it holds stays within the budget alone.
    QThreadPool pool;
};
