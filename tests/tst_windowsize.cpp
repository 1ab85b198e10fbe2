// The window's first size where the screen has less room than 640 x 580: a 1080p screen at 200 %
// offers 960 x 540 logical pixels, and at 300 % 640 x 360, less than the controls need. CTest
// runs this on both.
#include "mainwindow.h"
#include "windowsupport.h"

#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

class TestWindowSize : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firstSize();

private:
    QTemporaryDir settingsDir;
};

void TestWindowSize::initTestCase()
{
    QVERIFY(settingsDir.isValid());
    useTestSettings(settingsDir.path());
}

void TestWindowSize::firstSize()
{
    MainWindow window(nullptr);
    const QRect available = window.screen()->availableGeometry();
    QVERIFY2(available.height() < 580, "the screen must be lower than the window's usual size");
    const QSize minimum = window.minimumSizeHint();
    const QSize size = window.size();
    QVERIFY(size.width() <= 640 && size.height() <= 580);
    QVERIFY(size.width() >= minimum.width() && size.height() >= minimum.height());

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect frame = window.frameGeometry();
    const QString seen = QStringLiteral("window %1 x %2 at %3, %4 on a %5 x %6 screen")
                             .arg(frame.width())
                             .arg(frame.height())
                             .arg(frame.x())
                             .arg(frame.y())
                             .arg(available.width())
                             .arg(available.height());
    if (minimum.height() < available.height()) {
        // All of it on the screen, title bar included, giving up no more than it must.
        QVERIFY2(available.contains(frame), qPrintable(seen));
        QVERIFY2(frame.height() >= available.height() * 9 / 10, qPrintable(seen));
        QCOMPARE(size.width(), 640);
    } else {
        // Too low a screen for the controls: as low as they allow, and no wider than the screen.
        QCOMPARE(size.height(), minimum.height());
        QVERIFY2(size.width() <= available.width(), qPrintable(seen));
    }
}

QTEST_MAIN(TestWindowSize)
#include "tst_windowsize.moc"
