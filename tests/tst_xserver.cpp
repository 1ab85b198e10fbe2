// The real executable on a real X server (Xvfb): it opens its window with Lumarin's icon, takes
// photos through the file dialog, reorders rows by dragging them with the mouse, and exits with 0
// when its window is closed. Every wait is for a state (a window shown, a screenshot that shows
// the change), with a deadline.
#include "testsupport.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

const QList<QRgb> rowColours = { qRgb(220, 30, 30), qRgb(30, 200, 40), qRgb(30, 60, 220) };

// Which of the three row colours a pixel shows, or -1.
int colourIndex(QRgb pixel)
{
    for (int i = 0; i < rowColours.size(); ++i) {
        const QRgb c = rowColours.at(i);
        if (qAbs(qRed(pixel) - qRed(c)) < 30 && qAbs(qGreen(pixel) - qGreen(c)) < 30
            && qAbs(qBlue(pixel) - qBlue(c)) < 30)
            return i;
    }
    return -1;
}

struct Row
{
    int colour;
    int top;
    int bottom;
};

// The thumbnails' colours down a column of the screenshot, with where each row starts and ends.
QList<Row> rowsAt(const QImage &shot, int x)
{
    QList<Row> rows;
    for (int y = 0; y < shot.height(); ++y) {
        const int colour = colourIndex(shot.pixel(x, y));
        if (colour < 0)
            continue;
        if (!rows.isEmpty() && rows.constLast().colour == colour
            && rows.constLast().bottom >= y - 3)
            rows.last().bottom = y;
        else
            rows.append({ colour, y, y });
    }
    return rows;
}

// The thumbnails' colours from top to bottom, one entry per row.
QList<int> colourOrder(const QList<Row> &rows)
{
    QList<int> colours;
    for (const Row &row : rows)
        colours.append(row.colour);
    return colours;
}

// More than the handful of colours of an empty frame: the window shows its controls.
int colourCount(const QImage &shot, const QRect &area)
{
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); y += 3)
        for (int x = area.left(); x <= area.right(); x += 3)
            colours.insert(shot.pixel(x, y));
    return int(colours.size());
}

} // namespace

class TestXServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void dragRowsAndClose();

private:
    QString xdotool(const QStringList &arguments);
    QImage screenshot(const QString &name);
    void closeWindow(unsigned long window);
    QList<QSize> iconSizes(unsigned long window);

    QTemporaryDir work;
    QProcess xvfb;
    QString display;
    QString xdotoolPath;
    QString importPath;
};

void TestXServer::initTestCase()
{
    REQUIRE_TOOL(xvfbPath, "Xvfb");
    REQUIRE_TOOL(xdotoolTool, "xdotool");
    REQUIRE_TOOL(importTool, "import");
    xdotoolPath = xdotoolTool;
    importPath = importTool;
    QVERIFY(work.isValid());

    // Xvfb picks a free display itself and names it on its standard output once it accepts
    // connections.
    xvfb.start(xvfbPath, { "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp" });
    QVERIFY(xvfb.waitForStarted());
    QByteArray number;
    while (!number.endsWith('\n') && xvfb.waitForReadyRead(20000))
        number += xvfb.readAllStandardOutput();
    QVERIFY2(!number.trimmed().isEmpty(), "Xvfb did not start");
    display = u':' + QString::fromLatin1(number.trimmed());
}

void TestXServer::cleanupTestCase()
{
    if (xvfb.state() != QProcess::NotRunning) {
        xvfb.terminate();
        xvfb.waitForFinished(5000);
    }
}

QString TestXServer::xdotool(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    process.setProcessEnvironment(environment);
    process.start(xdotoolPath, arguments);
    process.waitForFinished(20000);
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

QImage TestXServer::screenshot(const QString &name)
{
    const QString path = work.filePath(name);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    process.setProcessEnvironment(environment);
    process.start(importPath, { "-window", "root", path });
    process.waitForFinished(20000);
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// What a window manager does when the user closes a window: WM_DELETE_WINDOW.
void TestXServer::closeWindow(unsigned long window)
{
    Display *x = XOpenDisplay(display.toLatin1().constData());
    QVERIFY(x);
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(x, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(x, window, False, NoEventMask, &event);
    XFlush(x);
    XCloseDisplay(x);
}

// The sizes of the icons a window offers the window manager (_NET_WM_ICON: width, height and
// the pixels of each in turn).
QList<QSize> TestXServer::iconSizes(unsigned long window)
{
    QList<QSize> sizes;
    Display *x = XOpenDisplay(display.toLatin1().constData());
    if (!x)
        return sizes;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(x, window, XInternAtom(x, "_NET_WM_ICON", False), 0, 1 << 20, False,
            XA_CARDINAL, &type, &format, &count, &remaining, &data)
            == Success
        && data && format == 32) {
        // Xlib hands 32-bit items over as longs.
        const auto *values = reinterpret_cast<const unsigned long *>(data);
        for (unsigned long i = 0; i + 2 <= count;) {
            const QSize size(int(values[i]), int(values[i + 1]));
            sizes.append(size);
            i += 2
                + static_cast<unsigned long>(size.width())
                    * static_cast<unsigned long>(size.height());
        }
    }
    if (data)
        XFree(data);
    XCloseDisplay(x);
    return sizes;
}

void TestXServer::dragRowsAndClose()
{
    const QString images = work.filePath(QStringLiteral("photos"));
    QVERIFY(QDir().mkpath(images));
    const QStringList names = { "A.png", "B.png", "C.png" };
    for (int i = 0; i < 3; ++i) {
        QImage image(320, 240, QImage::Format_RGB32);
        image.fill(rowColours.at(i));
        QVERIFY(image.save(images + u'/' + names.at(i)));
    }

    QProcess app;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), work.filePath(QStringLiteral("config")));
    // The list it keeps for its next start goes with this run, not to the next one.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), work.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("TMPDIR"), work.path());
    app.setProcessEnvironment(environment);
    app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    app.start(QStringLiteral(LUMARIN_EXECUTABLE), {});
    QVERIFY(app.waitForStarted());

    QString window;
    QTRY_VERIFY_WITH_TIMEOUT(
        !(window = xdotool({ "search", "--onlyvisible", "--name", "^Lumarin$" })).isEmpty(), 20000);
    window = window.split(u'\n').constFirst();
    const QRect windowArea(0, 0, 640, 580);
    QTRY_VERIFY_WITH_TIMEOUT(
        colourCount(screenshot(QStringLiteral("start.png")), windowArea) > 20, 10000);
    // Lumarin's icon, for the title bar and the task switcher, in the sizes they pick from.
    const QList<QSize> icons = iconSizes(window.toULong());
    QVERIFY2(icons.contains(QSize(32, 32)) && icons.contains(QSize(64, 64)),
        qPrintable(QStringLiteral("%1 icons").arg(icons.size())));

    // "Add Images..." comes after the list in the focus chain; the dialog takes the three
    // paths at once.
    xdotool({ "windowfocus", "--sync", window });
    xdotool({ "key", "--window", window, "Tab", "space" });
    QString dialog;
    QTRY_VERIFY_WITH_TIMEOUT(
        !(dialog = xdotool({ "search", "--onlyvisible", "--name", "^Select Images$" })).isEmpty(),
        10000);
    // Typing goes where the keyboard focus is: into the dialog once it has it.
    dialog = dialog.split(u'\n').constFirst();
    QTRY_COMPARE_WITH_TIMEOUT(xdotool({ "getwindowfocus", "-f" }), dialog, 10000);
    QStringList quoted;
    for (const QString &name : names)
        quoted.append(u'"' + images + u'/' + name + u'"');
    xdotool({ "type", "--delay", "10", quoted.join(u' ') });
    xdotool({ "key", "Return" });
    QTRY_VERIFY_WITH_TIMEOUT(
        xdotool({ "search", "--onlyvisible", "--name", "^Select Images$" }).isEmpty(), 10000);

    const int column = 30; // through the thumbnails, left in each row
    QList<Row> rows;
    QTRY_COMPARE_WITH_TIMEOUT(
        colourOrder(rows = rowsAt(screenshot(QStringLiteral("added.png")), column)),
        QList<int>({ 0, 1, 2 }), 10000);

    // Drag C by its thumbnail to the upper part of A, in small steps as a hand does.
    const int fromY = (rows.at(2).top + rows.at(2).bottom) / 2;
    const int toY = rows.at(0).top + 3;
    xdotool({ "mousemove", QString::number(column), QString::number(fromY) });
    xdotool({ "mousedown", "1" });
    for (int step = 1; step <= 20; ++step) {
        const int y = fromY + (toY - fromY) * step / 20;
        xdotool({ "mousemove", QString::number(column + step % 2), QString::number(y) });
        QTest::qWait(30);
    }
    QTest::qWait(200); // a hand's rest over the target before letting go
    xdotool({ "mouseup", "1" });

    QTRY_COMPARE_WITH_TIMEOUT(
        colourOrder(rowsAt(screenshot(QStringLiteral("dragged.png")), column)),
        QList<int>({ 2, 0, 1 }), 10000);

    closeWindow(window.toULong());
    QVERIFY(app.waitForFinished(10000));
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestXServer)
#include "tst_xserver.moc"
