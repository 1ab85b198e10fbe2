#include "buildpanel.h"
#include "imagelistwidget.h"
#include "mainwindow.h"
#include "windowsupport.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QListView>
#include <QMap>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <iterator>

namespace {

// Where a control lies in the window's own coordinates.
QRect placeOf(const QWidget *window, const QWidget *widget)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// The label a user reads just left of `field`, in the same row.
QString labelBefore(const QWidget *window, const QWidget *field)
{
    const QRect at = placeOf(window, field);
    const QLabel *nearest = nullptr;
    int nearestGap = 0;
    const QList<QLabel *> labels = window->findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        const QRect place = placeOf(window, label);
        const int gap = at.left() - place.right();
        if (gap > 0 && place.top() < at.bottom() && place.bottom() > at.top()
            && (!nearest || gap < nearestGap)) {
            nearest = label;
            nearestGap = gap;
        }
    }
    return nearest ? nearest->text() : QString();
}

QStringList rowTexts(const ImageListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->rowText(i));
    return texts;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firstStart_data();
    void firstStart();
    void windowFrame();
    void visualOrder();
    void tabOrder();
    void buttonsAct_data();
    void buttonsAct();
    void longStatusKeepsTheSize_data();
    void longStatusKeepsTheSize();
    void statusKeepsTheControlsInPlace_data();
    void statusKeepsTheControlsInPlace();
    void messageLinks_data();
    void messageLinks();
    void spinRanges_data();
    void spinRanges();
    void modalWatchEndsWithItsScope();

private:
    QTemporaryDir settingsDir;
    QTemporaryDir files;
};

void TestMainWindow::initTestCase()
{
    QVERIFY(settingsDir.isValid() && files.isValid());
    useTestSettings(settingsDir.path());
}

void TestMainWindow::firstStart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");

    const auto row = [](const char *name, const char *property, const QVariant &expected) {
        QTest::newRow(
            qPrintable(QStringLiteral("%1.%2").arg(QLatin1String(name), QLatin1String(property))))
            << QString::fromUtf8(name) << QByteArray(property) << expected;
    };
    row("widthSpin", "value", 1920);
    row("heightSpin", "value", 1080);
    row("fpsSpin", "value", 1);
    row("stretchRadio", "checked", false);
    row("letterboxRadio", "checked", true);
    row("cropRadio", "checked", false);
    row("outputEdit", "text", QString());
    row("ffmpegEdit", "text", QString());
    row("createButton", "enabled", true);
    row("stopButton", "enabled", false);
    row("progressBar", "text", QStringLiteral("0%"));
    row("statusLabel", "text",
        QStringLiteral("Drag and drop images onto the list, or use Add Images."));
}

void TestMainWindow::firstStart()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);

    MainWindow window(nullptr);
    QWidget *widget = control(&window, name.toLatin1().constData());
    QCOMPARE(widget->property(property.constData()), expected);
}

void TestMainWindow::windowFrame()
{
    MainWindow window(nullptr);
    QCOMPARE(window.windowTitle(), QStringLiteral("Lumarin"));
    QCOMPARE(window.size(), QSize(640, 580));
    // Starting the window stores nothing.
    QVERIFY(QSettings().allKeys().isEmpty());
}

// What the user sees: the list with its buttons beside it, the settings, the two path rows, the
// button, the bar and the status line, top to bottom; each field after its label. Keyboard
// users meet the controls in that order too, since Qt's tab order is the order of creation.
void TestMainWindow::visualOrder()
{
    MainWindow window(nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto place
        = [&window](const char *name) { return placeOf(&window, control(&window, name)); };
    const auto above = [&](const char *upper, const char *lower) {
        return place(upper).bottom() < place(lower).top();
    };
    const auto leftOf = [&](const char *first, const char *second) {
        const QRect a = place(first), b = place(second);
        return a.right() < b.left() && a.top() < b.bottom() && b.top() < a.bottom();
    };
    const char *column[] = { "settingsGroup", "outputEdit", "ffmpegEdit", "createButton",
        "progressBar", "statusLabel" };
    QVERIFY(above("imageList", column[0]));
    for (size_t i = 1; i < std::size(column); ++i)
        QVERIFY2(above(column[i - 1], column[i]), column[i]);
    const char *buttons[]
        = { "addButton", "removeButton", "upButton", "downButton", "clearButton" };
    for (const char *button : buttons)
        QVERIFY2(leftOf("imageList", button), button);
    for (size_t i = 1; i < std::size(buttons); ++i)
        QVERIFY2(above(buttons[i - 1], buttons[i]), buttons[i]);
    QVERIFY(leftOf("widthSpin", "heightSpin") && leftOf("heightSpin", "fpsSpin"));
    QVERIFY(above("fpsSpin", "stretchRadio"));
    QVERIFY(leftOf("stretchRadio", "letterboxRadio") && leftOf("letterboxRadio", "cropRadio"));
    QVERIFY(
        leftOf("outputEdit", "outputBrowseButton") && leftOf("ffmpegEdit", "ffmpegBrowseButton"));
    // The settings are inside their group, so the three fit modes are one exclusive set.
    for (const char *name : { "widthSpin", "fpsSpin", "stretchRadio", "cropRadio" })
        QVERIFY2(place("settingsGroup").contains(place(name)), name);
    QCOMPARE(labelBefore(&window, control(&window, "widthSpin")), QStringLiteral("&Width:"));
    QCOMPARE(labelBefore(&window, control(&window, "heightSpin")), QStringLiteral("He&ight:"));
    QCOMPARE(labelBefore(&window, control(&window, "fpsSpin")), QStringLiteral("F&PS:"));
    QCOMPARE(labelBefore(&window, control(&window, "stretchRadio")),
        QStringLiteral("If aspect ratio doesn't match:"));
    QCOMPARE(labelBefore(&window, control(&window, "outputEdit")), QStringLiteral("Output &MP4:"));
    QCOMPARE(labelBefore(&window, control(&window, "ffmpegEdit")), QStringLiteral("ffmpe&g Path:"));
    // The list takes the room the window has to spare.
    QVERIFY(place("imageList").height() > place("settingsGroup").height());
}

// The keyboard walks the controls in the order they are seen, top to bottom and left to right,
// from the list onwards; the fit modes, one exclusive set, are one stop, where the arrow keys
// choose among them. The Windows whole-build script drives the real exe by this order.
void TestMainWindow::tabOrder()
{
    MainWindow window(nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::focusWidget(), control(&window, "imageList"));
    QStringList order { QStringLiteral("imageList") };
    for (int i = 0; i < 18; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(order,
        QStringList({ "imageList", "addButton", "removeButton", "upButton", "downButton",
            "clearButton", "sizeCombo", "widthSpin", "heightSpin", "fpsSpin", "fpsPresets",
            "qualityCombo", "stretchRadio", "outputEdit", "outputBrowseButton", "ffmpegEdit",
            "ffmpegBrowseButton", "createButton", "imageList" }));
}

// Every button does its own job when clicked: a dialog or box of its own, or a change of the
// list (rows A, B, C with B current and selected).
void TestMainWindow::buttonsAct_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("modal"); // the title of what opens
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("text"); // what the user reads on it
    const QStringList abc { "A.png", "B.png", "C.png" };
    QTest::newRow("add") << "addButton"
                         << "Select Images" << abc << "A&dd Images...";
    QTest::newRow("remove") << "removeButton"
                            << "" << QStringList { "A.png", "C.png" } << "&Remove";
    QTest::newRow("up") << "upButton"
                        << "" << QStringList { "B.png", "A.png", "C.png" } << "Move &Up";
    QTest::newRow("down") << "downButton"
                          << "" << QStringList { "A.png", "C.png", "B.png" } << "Move Dow&n";
    QTest::newRow("clear") << "clearButton"
                           << "" << QStringList() << "C&lear";
    QTest::newRow("output browse") << "outputBrowseButton"
                                   << "Output Video" << abc << "&Browse...";
    QTest::newRow("ffmpeg browse") << "ffmpegBrowseButton"
                                   << "Locate ffmpeg" << abc << "Br&owse...";
    QTest::newRow("create") << "createButton"
                            << "No Output File" << abc << "Create &Video";
}

void TestMainWindow::buttonsAct()
{
    QFETCH(QString, button);
    QFETCH(QString, modal);
    QFETCH(QStringList, rows);
    QFETCH(QString, text);
    MainWindow window(nullptr);
    QStringList paths;
    for (const char *name : { "A.png", "B.png", "C.png" }) {
        const QString path = files.filePath(QLatin1String(name));
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(path));
        paths.append(path);
    }
    QVERIFY(QMetaObject::invokeMethod(&window, "addImages", Q_ARG(QStringList, paths)));
    auto *list = control<ImageListWidget>(&window, "imageList");
    QTRY_COMPARE(list->count(), 3);
    list->setCurrentRow(1);

    auto *pushButton = control<QPushButton>(&window, button.toLatin1().constData());
    QCOMPARE(pushButton->text(), text);
    QString opened;
    const ModalWatch watch = whenModalOpens([&opened](QWidget *dialog) {
        opened = dialog->windowTitle();
        dialog->close();
    });
    pushButton->click();
    // A dialog opens within the click, and is closed within it too.
    QCOMPARE(opened, modal);
    QCOMPARE(rowTexts(list), rows);
}

// A long status line (ffmpeg's error output, a list of skipped files) wraps within the window
// and is cut to a few lines there: the window keeps its size.
void TestMainWindow::longStatusKeepsTheSize_data()
{
    QTest::addColumn<QString>("text");
    QStringList words(400, QStringLiteral("ffmpeg-warning"));
    QTest::newRow("one long line") << words.join(u' ');
    QStringList lines;
    for (int i = 1; i <= 200; ++i)
        lines.append(QStringLiteral("[mp4 @ 0x55d0] warning %1").arg(i));
    QTest::newRow("many lines") << lines.join(u'\n');
}

void TestMainWindow::longStatusKeepsTheSize()
{
    QFETCH(QString, text);
    MainWindow window(nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QSize size = window.size();
    const QSize listSize = control(&window, "imageList")->size();
    auto *status = control<QLabel>(&window, "statusLabel");
    status->setText(text);
    // Wrapped, the text fills the few lines the status line has.
    QTRY_VERIFY(status->height() >= 3 * status->fontMetrics().lineSpacing());
    QCOMPARE(window.size(), size);
    // The list keeps its room too.
    QVERIFY(control(&window, "imageList")->height() * 2 > listSize.height());
}

// The status line is three lines tall whatever it says, so that no control moves under the
// pointer when a message grows from one line to three or more; the tooltip has all of it.
void TestMainWindow::statusKeepsTheControlsInPlace_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("two lines") << QStringLiteral("Added 8 images.\nSkipped 3 files.");
    QStringList skipped;
    for (int i = 1; i <= 60; ++i)
        skipped.append(QStringLiteral("IMG_%1.jpg (damaged)").arg(i));
    QTest::newRow("wrapped to many") << QStringLiteral("Skipped 60 files: ") + skipped.join(", ");
}

void TestMainWindow::statusKeepsTheControlsInPlace()
{
    QFETCH(QString, text);
    MainWindow window(nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *panel = window.findChild<BuildPanel *>();
    QVERIFY(panel);
    auto *status = control<QLabel>(&window, "statusLabel");
    const auto places = [&window] {
        QMap<QString, QRect> found;
        for (const QWidget *widget : window.findChildren<QWidget *>()) {
            if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_")
                && widget->isVisible())
                found.insert(widget->objectName(), placeOf(&window, widget));
        }
        return found;
    };
    panel->showStatus(QStringLiteral("Ready."));
    QApplication::processEvents();
    const QMap<QString, QRect> before = places();
    QVERIFY(before.contains("createButton") && before.contains("outputEdit"));

    panel->showStatus(text);
    // Layouts settle in posted events; give them every chance to move something.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    QCOMPARE(places(), before);
    QCOMPARE(status->height(), 3 * status->fontMetrics().lineSpacing());
    QCOMPARE(status->toolTip(), text);
}

// A box that names a web address (where ffmpeg for Windows comes from) makes it a link to
// click, and keeps every other character of the message as it was; a box without one shows
// its text as plain text, whatever markup-like text ffmpeg wrote.
void TestMainWindow::messageLinks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("links");
    QTest::newRow("download page") << QStringLiteral(
        "No ffmpeg was found on the PATH.\nffmpeg for Windows is free: download a build linked "
        "from https://ffmpeg.org/download.html (for example the \"essentials\" build from "
        "gyan.dev), unpack it, and choose its bin\\ffmpeg.exe with Browse…")
                                   << QStringList { "https://ffmpeg.org/download.html" };
    QTest::newRow("two, and markup-like text")
        << QStringLiteral(
               "<b>not bold</b> & see https://example.org/a?b=1&c=2, or http://example.net/x.")
        << QStringList { "https://example.org/a?b=1&amp;c=2", "http://example.net/x" };
    QTest::newRow("none") << QStringLiteral("[mp4 @ 0x55d0] <b>Invalid</b> argument\nline two")
                          << QStringList();
}

void TestMainWindow::messageLinks()
{
    QFETCH(QString, text);
    QFETCH(QStringList, links);
    QWidget parent;
    SeenBox seen;
    const ModalWatch watch = answerNextMessageBox(&seen);
    showMessage(&parent, QMessageBox::Critical, QStringLiteral("Failed"), text);
    QCOMPARE(seen.title, QStringLiteral("Failed"));
    QCOMPARE(seen.text, text);
    if (links.isEmpty()) {
        QCOMPARE(seen.richText, QString());
        return;
    }
    for (const QString &link : links)
        QVERIFY2(seen.richText.contains(QStringLiteral("<a href=\"%1\">").arg(link)),
            qPrintable(seen.richText));
}

// Every width, height and frame rate the fields take is one the next start shows again, down
// to the smallest and up to the largest.
void TestMainWindow::spinRanges_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("largest");
    QTest::newRow("smallest width") << QByteArray("widthSpin") << false;
    QTest::newRow("largest width") << QByteArray("widthSpin") << true;
    QTest::newRow("smallest height") << QByteArray("heightSpin") << false;
    QTest::newRow("largest height") << QByteArray("heightSpin") << true;
    // The smallest frame rate is the one a first start shows.
    QTest::newRow("largest frame rate") << QByteArray("fpsSpin") << true;
}

void TestMainWindow::spinRanges()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, largest);
    QSettings().clear();
    int value = 0;
    {
        MainWindow window(nullptr);
        QSpinBox *spin = control<QSpinBox>(&window, name.constData());
        value = largest ? spin->maximum() : spin->minimum();
        QVERIFY(value != spin->value());
        spin->setValue(value);
        QCOMPARE(spin->value(), value);
    }
    MainWindow window(nullptr);
    QCOMPARE(control<QSpinBox>(&window, name.constData())->value(), value);
    QSettings().clear();
}

// The tests' own fixture: a box that a test waited for in vain (it failed before the box opened)
// is not answered by it later, in another test whose objects the handler does not know.
void TestMainWindow::modalWatchEndsWithItsScope()
{
    bool handled = false;
    {
        const ModalWatch watch = whenModalOpens([&handled](QWidget *) { handled = true; });
    }
    QMessageBox box(QMessageBox::Information, QStringLiteral("Later"), QString(), QMessageBox::Ok);
    QTimer::singleShot(200, &box, &QMessageBox::accept);
    box.exec();
    QVERIFY(!handled);

    // While it lives, it answers.
    const ModalWatch watch = whenModalOpens([&handled](QWidget *modal) {
        handled = true;
        qobject_cast<QDialog *>(modal)->accept();
    });
    QCOMPARE(box.exec(), int(QDialog::Accepted));
    QVERIFY(handled);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
