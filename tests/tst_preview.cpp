#include "framecomposer.h"
#include "imagelistwidget.h"
#include "imageloader.h"
#include "mainwindow.h"
#include "photowindow.h"
#include "previewpanel.h"
#include "testsupport.h"
#include "windowsupport.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Every pixel differs from its neighbours and none is black, so that a shifted, stretched or
// cropped copy shows, and the frame's black bands can be told from the photo.
QImage patternImage(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb(40 + (x * 7) % 200, 40 + (y * 5) % 200, 60 + ((x + y) * 3) % 190);
    }
    return image;
}

Qt::AspectRatioMode decodeMode(FitMode mode)
{
    return mode == FitMode::Stretch
        ? Qt::IgnoreAspectRatio
        : (mode == FitMode::Letterbox ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding);
}

// The frame the build makes of the photo, scaled to fill `pane` as far as its shape allows.
QImage expectedFrame(const QString &path, const QSize &size, FitMode mode, const QSize &pane)
{
    DecodeLimit limit;
    limit.box = size;
    limit.mode = decodeMode(mode);
    const QImage frame = composeFrame(loadImage(path, {}, limit), size, mode);
    return frame.scaled(
        size.scaled(pane, Qt::KeepAspectRatio), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The largest difference of a colour channel between `shown`, at `origin`, and `expected`.
int largestDifference(const QImage &shown, const QPoint &origin, const QImage &expected)
{
    int largest = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb a = shown.pixel(origin + QPoint(x, y));
            const QRgb b = expected.pixel(x, y);
            largest = qMax(largest,
                qMax(qAbs(qRed(a) - qRed(b)),
                    qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b)))));
        }
    }
    return largest;
}

} // namespace

class TestPreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void composedAsTheFrame_data();
    void composedAsTheFrame();
    void followsTheWindow();
    void namesThePhoto_data();
    void namesThePhoto();
    void opensLarge_data();
    void opensLarge();

private:
    QString photo(const QString &name, const QSize &size);

    QTemporaryDir settingsDir;
    QTemporaryDir files;
};

void TestPreview::initTestCase()
{
    QVERIFY(settingsDir.isValid() && files.isValid());
    useTestSettings(settingsDir.path());
}

QString TestPreview::photo(const QString &name, const QSize &size)
{
    const QString path = files.filePath(name);
    if (!QFile::exists(path) && !patternImage(size).save(path))
        return {};
    return path;
}

// What the pane shows is the build's frame, pixel for pixel once scaled; its black bands are
// black, and the pane around the frame is the window's background.
void TestPreview::composedAsTheFrame_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QSize>("photoSize");
    QTest::newRow("stretch, portrait") << int(FitMode::Stretch) << QSize(300, 500);
    QTest::newRow("letterbox, portrait") << int(FitMode::Letterbox) << QSize(300, 500);
    QTest::newRow("crop, portrait") << int(FitMode::Crop) << QSize(300, 500);
    QTest::newRow("letterbox, wide") << int(FitMode::Letterbox) << QSize(900, 200);
    QTest::newRow("crop, wide") << int(FitMode::Crop) << QSize(900, 200);
}

void TestPreview::composedAsTheFrame()
{
    QFETCH(int, mode);
    QFETCH(QSize, photoSize);
    const QString path = photo(
        QStringLiteral("p%1x%2.png").arg(photoSize.width()).arg(photoSize.height()), photoSize);
    QVERIFY(!path.isEmpty());
    const QSize frameSize(640, 360);

    PreviewPanel panel;
    // Taller than the frame's shape, so that the pane has room around it.
    panel.resize(400, 420);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy shown(&panel, &PreviewPanel::shown);
    panel.setFrame(frameSize, FitMode(mode));
    panel.showImage(path);
    QVERIFY(shown.wait(5000));

    auto *view = panel.findChild<QWidget *>(QStringLiteral("previewFrame"));
    QVERIFY(view);
    const QImage grabbed = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected = expectedFrame(path, frameSize, FitMode(mode), grabbed.size());
    QVERIFY(expected.width() == grabbed.width() || expected.height() == grabbed.height());
    const QPoint origin(
        (grabbed.width() - expected.width()) / 2, (grabbed.height() - expected.height()) / 2);
    QVERIFY2(origin.y() > 10, "the pane leaves no room above the frame");
    QCOMPARE(largestDifference(grabbed, origin, expected), 0);

    // Another fit mode gives another picture, so the comparison above tells them apart.
    for (FitMode other : { FitMode::Stretch, FitMode::Letterbox, FitMode::Crop }) {
        if (int(other) != mode)
            QVERIFY(largestDifference(
                        grabbed, origin, expectedFrame(path, frameSize, other, grabbed.size()))
                > 20);
    }

    const QColor background = view->palette().color(QPalette::Window);
    QCOMPARE(QColor(grabbed.pixel(grabbed.width() / 2, origin.y() / 2)), background);
    QCOMPARE(QColor(grabbed.pixel(grabbed.width() / 2, grabbed.height() - 1 - origin.y() / 2)),
        background);
    if (FitMode(mode) == FitMode::Letterbox) {
        // The band at the side of a portrait photo, or above a wide one, is black.
        const QPoint band = photoSize.width() < photoSize.height()
            ? origin + QPoint(2, expected.height() / 2)
            : origin + QPoint(expected.width() / 2, 2);
        QCOMPARE(QColor(grabbed.pixel(band)), QColor(Qt::black));
    }
}

// The window's preview shows the selected row with the settings' size and fit mode, and follows
// each change; of a quick run of selections only the last one stays.
void TestPreview::followsTheWindow()
{
    const QString portrait = photo(QStringLiteral("portrait.png"), QSize(300, 500));
    const QString wide = photo(QStringLiteral("wide.png"), QSize(900, 200));
    const QString square = photo(QStringLiteral("square.png"), QSize(400, 400));
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.openFiles({ portrait, wide, square });
    auto *list = control<ImageListWidget>(&window, "imageList");
    QTRY_COMPARE_WITH_TIMEOUT(list->count(), 3, 10000);
    auto *preview = control<PreviewPanel>(&window, "preview");
    auto *view = control(&window, "previewFrame");

    const auto showsFrame = [&](const QString &path, const QSize &size, FitMode mode) {
        const QImage grabbed = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage expected = expectedFrame(path, size, mode, grabbed.size());
        const QPoint origin(
            (grabbed.width() - expected.width()) / 2, (grabbed.height() - expected.height()) / 2);
        return preview->imagePath() == path && largestDifference(grabbed, origin, expected) == 0;
    };

    QVERIFY(preview->shownFrame().isNull());
    list->setCurrentRow(1);
    QTRY_VERIFY_WITH_TIMEOUT(showsFrame(wide, QSize(1920, 1080), FitMode::Letterbox), 5000);

    control<QRadioButton>(&window, "cropRadio")->click();
    QTRY_VERIFY_WITH_TIMEOUT(showsFrame(wide, QSize(1920, 1080), FitMode::Crop), 5000);
    control<QSpinBox>(&window, "widthSpin")->setValue(800);
    control<QSpinBox>(&window, "heightSpin")->setValue(800);
    QTRY_VERIFY_WITH_TIMEOUT(showsFrame(wide, QSize(800, 800), FitMode::Crop), 5000);

    QSignalSpy shown(preview, &PreviewPanel::shown);
    for (int row : { 0, 2, 1, 0, 2 })
        list->setCurrentRow(row);
    QTRY_VERIFY_WITH_TIMEOUT(showsFrame(square, QSize(800, 800), FitMode::Crop), 5000);
    QTest::qWait(200);
    // The stale selections were given up, not shown one after the other.
    QCOMPARE(shown.count(), 1);

    list->clearImages();
    QTRY_VERIFY_WITH_TIMEOUT(preview->shownFrame().isNull(), 5000);
}

void TestPreview::namesThePhoto_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("cameraDate");
    QTest::addColumn<QString>("said");
    const QDateTime camera(QDate(2019, 5, 1), QTime(10, 0), Qt::UTC);
    const QDateTime written(QDate(2021, 7, 14), QTime(9, 41));
    QTest::newRow("camera's date") << "camera.jpg" << QByteArray("2019:05:01 10:00:00")
                                   << "Taken " + QLocale().toString(camera, QLocale::ShortFormat);
    QTest::newRow("file's date only")
        << "named.png" << QByteArray()
        << "Modified " + QLocale().toString(written, QLocale::ShortFormat);
}

// Its name, its size and its date; "Taken" only for the date a camera wrote, not for the file's.
void TestPreview::namesThePhoto()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, cameraDate);
    QFETCH(QString, said);
    const QString path = photo(name, QSize(321, 123));
    if (!cameraDate.isEmpty())
        QVERIFY(addExif(path, cameraDate));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(
        QDateTime(QDate(2021, 7, 14), QTime(9, 41)), QFileDevice::FileModificationTime));
    file.close();

    PreviewPanel panel;
    panel.resize(400, 400);
    panel.show();
    QSignalSpy shown(&panel, &PreviewPanel::shown);
    panel.showImage(path);
    QVERIFY(shown.wait(5000));
    const QString info = panel.findChild<QLabel *>(QStringLiteral("previewInfo"))->text();
    QVERIFY2(info.contains(name), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("321 × 123 pixels")), qPrintable(info));
    QVERIFY2(info.endsWith(said), qPrintable(info));
}

void TestPreview::opensLarge_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("double-click") << false;
    QTest::newRow("space") << true;
}

void TestPreview::opensLarge()
{
    QFETCH(bool, byKey);
    const QString path = photo(QStringLiteral("large.png"), QSize(600, 400));
    auto panel = std::make_unique<PreviewPanel>();
    panel->resize(400, 400);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    QSignalSpy shown(panel.get(), &PreviewPanel::shown);
    panel->showImage(path);
    QVERIFY(shown.wait(5000));
    auto *view = panel->findChild<QWidget *>(QStringLiteral("previewFrame"));
    if (byKey) {
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Space);
    } else {
        QTest::mouseDClick(view, Qt::LeftButton);
    }
    PhotoWindow *large = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((large = panel->findChild<PhotoWindow *>()) != nullptr, 5000);
    QVERIFY(large->isWindow());
    QCOMPARE(large->imagePath(), path);
    QTRY_VERIFY_WITH_TIMEOUT(large->isLoaded(), 5000);
    // The photo fills the window as far as its shape allows: larger than the preview shows it.
    QTRY_VERIFY_WITH_TIMEOUT(
        large->grab().toImage().pixel(large->width() / 2, large->height() / 2) != qRgb(0, 0, 0),
        5000);
    QVERIFY(large->width() > view->width());
    large->close();
    QTRY_VERIFY_WITH_TIMEOUT(!panel->findChild<PhotoWindow *>(), 5000);
}

QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
