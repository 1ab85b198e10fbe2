// The real executable on a real X server (Xvfb): it opens its window, takes photos through the
// file dialog, reorders rows by dragging them with the mouse, and exits with 0 when its window
// is closed.
#include "testsupport.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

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
    environment.insert(QStringLiteral("TMPDIR"), work.path());
    app.setProcessEnvironment(environment);
    app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    app.start(QStringLiteral(LUMARIN_EXECUTABLE), {});
    QVERIFY(app.waitForStarted());

    QString window;
    QTRY_VERIFY_WITH_TIMEOUT(
        !(window = xdotool({ "search", "--onlyvisible", "--name", "^Lumarin$" })).isEmpty(), 20000);
    window = window.split(u'\n').constFirst();
    QTest::qWait(500);
    const QImage first = screenshot(QStringLiteral("start.png"));
    QVERIFY(!first.isNull());
    // Not blank: the window shows its controls, more than a handful of colours.
    QSet<QRgb> colours;
    for (int y = 0; y < 580; y += 3)
        for (int x = 0; x < 640; x += 3)
            colours.insert(first.pixel(x, y));
    QVERIFY2(colours.size() > 20, qPrintable(QString::number(colours.size())));

    // "Add Images..." comes after the list in the focus chain; the dialog takes the three
    // paths at once.
    xdotool({ "windowfocus", "--sync", window });
    xdotool({ "key", "--window", window, "Tab", "space" });
    QString dialog;
    QTRY_VERIFY_WITH_TIMEOUT(
        !(dialog = xdotool({ "search", "--onlyvisible", "--name", "^Select Images$" })).isEmpty(),
        10000);
    QTest::qWait(500);
    QStringList quoted;
    for (const QString &name : names)
        quoted.append(u'"' + images + u'/' + name + u'"');
    xdotool({ "type", "--delay", "10", quoted.join(u' ') });
    xdotool({ "key", "Return" });
    QTRY_VERIFY_WITH_TIMEOUT(
        xdotool({ "search", "--onlyvisible", "--name", "^Select Images$" }).isEmpty(), 10000);
    QTest::qWait(500);

    const int column = 30; // through the thumbnails, left in each row
    QList<Row> rows = rowsAt(screenshot(QStringLiteral("added.png")), column);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(QList<int>({ rows.at(0).colour, rows.at(1).colour, rows.at(2).colour }),
        QList<int>({ 0, 1, 2 }));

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
    QTest::qWait(200);
    xdotool({ "mouseup", "1" });
    QTest::qWait(500);

    rows = rowsAt(screenshot(QStringLiteral("dragged.png")), column);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(QList<int>({ rows.at(0).colour, rows.at(1).colour, rows.at(2).colour }),
        QList<int>({ 2, 0, 1 }));

    closeWindow(window.toULong());
    QVERIFY(app.waitForFinished(10000));
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestXServer)
#include "tst_xserver.moc"
