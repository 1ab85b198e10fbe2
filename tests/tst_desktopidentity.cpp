// The desktop identity of the windows: on Linux and the other Unix systems the desktop entry's
// name and the icon, the installed theme's before the one compiled into the program; on Windows
// neither, as Qt takes the executable's icon resource there.
#include "desktopidentity.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

namespace {

#ifndef Q_OS_WIN
QImage pixels(const QIcon &icon)
{
    return icon.pixmap(64).toImage().convertToFormat(QImage::Format_ARGB32);
}
#endif

} // namespace

class TestDesktopIdentity : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void identity_data();
    void identity();

private:
    QTemporaryDir themes;
};

void TestDesktopIdentity::initTestCase()
{
    QVERIFY(themes.isValid());
    QVERIFY(QGuiApplication::windowIcon().isNull());
    QVERIFY(QGuiApplication::desktopFileName().isEmpty());
    // The hicolor theme in two icon folders, as an installation lays it out: one holds the icon,
    // in plain red so that it is told apart from the program's own, the other does not.
    const QByteArray index = "[Icon Theme]\nName=Hicolor\nDirectories=scalable/apps\n\n"
                             "[scalable/apps]\nSize=64\nMinSize=8\nMaxSize=512\nType=Scalable\n";
    // The offscreen platform names no icon theme; a desktop names its own, which falls back to
    // hicolor, where an installation puts the program's icon.
    QIcon::setThemeName(QStringLiteral("hicolor"));
    QVERIFY(writeFile(themes.filePath(QStringLiteral("installed/hicolor/index.theme")), index));
    QVERIFY(writeFile(themes.filePath(QStringLiteral("empty/hicolor/index.theme")), index));
    QVERIFY(writeFile(
        themes.filePath(QStringLiteral("installed/hicolor/scalable/apps/org.lumarin.Lumarin.svg")),
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\">"
        "<rect width=\"64\" height=\"64\" fill=\"#ff0000\"/></svg>"));
}

void TestDesktopIdentity::identity_data()
{
    QTest::addColumn<QString>("iconFolder");
    QTest::addColumn<bool>("fromTheme");
    QTest::newRow("installed") << "installed" << true;
    QTest::newRow("run from the build folder") << "empty" << false;
}

void TestDesktopIdentity::identity()
{
    QFETCH(QString, iconFolder);
    QFETCH(bool, fromTheme);
    QIcon::setThemeSearchPaths({ themes.filePath(iconFolder) });
    setDesktopIdentity();
    const QIcon icon = QGuiApplication::windowIcon();
#ifdef Q_OS_WIN
    Q_UNUSED(fromTheme);
    QVERIFY(QGuiApplication::desktopFileName().isEmpty());
    QVERIFY(icon.isNull());
#else
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.lumarin.Lumarin"));
    QVERIFY(!icon.isNull());
    const QImage shown = pixels(icon);
    QCOMPARE(shown.size(), QSize(64, 64));
    const QRgb red = qRgb(255, 0, 0);
    if (fromTheme) {
        QCOMPARE(shown.pixel(0, 0), red);
        QCOMPARE(shown.pixel(32, 32), red);
    } else {
        QVERIFY(shown.pixel(32, 32) != red);
        QCOMPARE(shown, pixels(QIcon(QStringLiteral(":/icons/lumarin.svg"))));
        // The artwork: a rounded square, so a transparent corner, around an opaque middle.
        QCOMPARE(qAlpha(shown.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(shown.pixel(32, 32)), 255);
    }
#endif
}

QTEST_MAIN(TestDesktopIdentity)
#include "tst_desktopidentity.moc"
