#include "previewpanel.h"

#include "controls.h"
#include "framecomposer.h"
#include "imageloader.h"
#include "photodate.h"
#include "photowindow.h"
#include "previewview.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLocale>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Short enough that the preview follows a change well within a fifth of a second, long enough
// to gather the steps of a held arrow key.
constexpr int debounceMs = 40;

// The photo's own size, upright as it is shown: its header's, turned by its orientation; the
// decoded image's where Qt's reader cannot tell (HEIF, AVIF).
QSize photoSize(const QString &path, const QImage &decoded)
{
    QImageReader reader(path);
    QSize size = reader.size();
    if (!size.isValid())
        return decoded.size();
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        size.transpose();
    return size;
}

} // namespace

struct PreviewPanel::Result
{
    int generation = 0;
    QImage frame;
    QString info;
};

PreviewPanel::PreviewPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("preview"));
    view = named(new PreviewView(this), "previewFrame");
    infoLabel = named(new QLabel(this), "previewInfo");
    infoLabel->setWordWrap(true);
    infoLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    infoLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    connect(view, &PreviewView::openRequested, this, &PreviewPanel::openLarge);
    connect(view, &PreviewView::resized, this, &PreviewPanel::schedule);

    debounce = new QTimer(this);
    debounce->setSingleShot(true);
    debounce->setInterval(debounceMs);
    connect(debounce, &QTimer::timeout, this, &PreviewPanel::compose);
    pool.setMaxThreadCount(1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view, 1);
    layout->addWidget(infoLabel, 0);
}

PreviewPanel::~PreviewPanel()
{
    ++*generation;
    pool.clear();
    pool.waitForDone();
}

QImage PreviewPanel::shownFrame() const
{
    return view->image();
}

QRect PreviewPanel::shownFrameRect() const
{
    const QRect inView = view->imageRect();
    return inView.isNull() ? inView : inView.translated(view->pos());
}

void PreviewPanel::showImage(const QString &imagePath)
{
    if (imagePath == path)
        return;
    path = imagePath;
    schedule();
}

void PreviewPanel::setFrame(const QSize &size, FitMode mode)
{
    if (size == frameSize && mode == fitMode)
        return;
    frameSize = size;
    fitMode = mode;
    schedule();
}

void PreviewPanel::schedule()
{
    // What is under way is stale from now on and gives up at its next step.
    ++*generation;
    debounce->start();
}

void PreviewPanel::compose()
{
    const int current = ++*generation;
    if (path.isEmpty()) {
        present({ current, {}, {} });
        return;
    }
    const DecodeLimit limit = frameDecodeLimit(frameSize, fitMode);
    const QSize shownSize = view->fittedSize(frameSize);
    const qreal ratio = view->devicePixelRatioF();
    const QString imagePath = path;
    const QSize size = frameSize;
    const FitMode mode = fitMode;
    const auto latest = generation;
    pool.clear();
    pool.start([this, current, latest, limit, shownSize, ratio, imagePath, size, mode] {
        const auto stale = [current, latest] { return *latest != current; };
        ImageProblem problem = ImageProblem::None;
        // The build's own loader and limit, so that a photo over the budget is reduced here
        // exactly as it will be for its frame.
        const QImage source = loadImage(imagePath, stale, limit, &problem);
        if (stale())
            return;
        Result result { current, {}, QFileInfo(imagePath).fileName() };
        if (source.isNull()) {
            result.info += QLatin1Char('\n')
                + (problem == ImageProblem::TooLarge
                        ? tr("Too large to decode")
                        : (problem == ImageProblem::CutShort ? tr("Damaged (cut short)")
                                                             : tr("Cannot be read")));
        } else {
            result.frame = composeFrame(source, size, mode)
                               .scaled(shownSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            result.frame.setDevicePixelRatio(ratio);
            const QSize pixels = photoSize(imagePath, source);
            result.info += QLatin1Char('\n')
                + tr("%1 × %2 pixels").arg(pixels.width()).arg(pixels.height());
            // "Taken" only where the camera says so; a file's date is only when it was written.
            const QLocale locale;
            if (const QDateTime taken = cameraDateTaken(imagePath); taken.isValid()) {
                result.info += QLatin1Char('\n')
                    + tr("Taken %1").arg(locale.toString(taken, QLocale::ShortFormat));
            } else if (const QDateTime modified = QFileInfo(imagePath).lastModified();
                       modified.isValid()) {
                result.info += QLatin1Char('\n')
                    + tr("Modified %1").arg(locale.toString(modified, QLocale::ShortFormat));
            }
        }
        if (stale())
            return;
        QMetaObject::invokeMethod(
            this, [this, result] { present(result); }, Qt::QueuedConnection);
    });
}

void PreviewPanel::present(const Result &result)
{
    if (result.generation != *generation)
        return;
    view->setImage(result.frame);
    infoLabel->setText(result.info);
    emit shown();
}

void PreviewPanel::openLarge()
{
    if (path.isEmpty())
        return;
    auto *photo = new PhotoWindow(path, window());
    photo->show();
}
