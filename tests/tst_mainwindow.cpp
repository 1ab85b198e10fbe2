#include "imagelistwidget.h"
#include "mainwindow.h"
#include "windowsupport.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMetaMethod>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

QWidget *control(QWidget *window, const QString &name)
{
    if (name == QLatin1String("imageList"))
        return window->findChild<ImageListWidget *>();
    if (name == QLatin1String("widthSpin"))
        return spinWithMaximum(window, 7680);
    if (name == QLatin1String("heightSpin"))
        return spinWithMaximum(window, 4320);
    if (name == QLatin1String("fpsSpin"))
        return spinWithMaximum(window, 240);
    if (name == QLatin1String("outputEdit"))
        return outputEdit(window);
    if (name == QLatin1String("ffmpegEdit"))
        return ffmpegEdit(window);
    if (name == QLatin1String("progressBar"))
        return window->findChild<QProgressBar *>();
    if (name == QLatin1String("statusLabel"))
        return window->findChildren<QLabel *>().constLast();
    if (name == QLatin1String("settingsGroup"))
        return window->findChild<QGroupBox *>();
    if (name.startsWith(QLatin1String("radio:")))
        return buttonWithText<QRadioButton>(window, name.mid(6));
    if (name.startsWith(QLatin1String("button:")))
        return buttonWithText<QPushButton>(window, name.mid(7));
    return nullptr;
}

// The widget or the kind of nested layout at each position of a box layout.
QStringList layoutContents(QLayout *layout)
{
    QStringList contents;
    auto *box = qobject_cast<QBoxLayout *>(layout);
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        QString entry;
        if (QWidget *widget = item->widget()) {
            if (auto *button = qobject_cast<QAbstractButton *>(widget))
                entry = button->text();
            else if (auto *label = qobject_cast<QLabel *>(widget))
                entry = label->text();
            else if (auto *group = qobject_cast<QGroupBox *>(widget))
                entry = QStringLiteral("group ") + group->title();
            else
                entry = QString::fromLatin1(widget->metaObject()->className());
        } else if (QLayout *inner = item->layout()) {
            entry = QString::fromLatin1(inner->metaObject()->className());
        } else {
            entry = QStringLiteral("stretch");
        }
        contents.append(entry + QStringLiteral("/%1").arg(box->stretch(i)));
    }
    return contents;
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
    void layoutTree();
    void slotsAndOwnership();
    void spinRanges_data();
    void spinRanges();
    void modalWatchEndsWithItsScope();

private:
    QTemporaryDir settingsDir;
};

void TestMainWindow::initTestCase()
{
    QVERIFY(settingsDir.isValid());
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
    row("imageList", "count", 0);
    row("widthSpin", "minimum", 1);
    row("widthSpin", "value", 1920);
    row("heightSpin", "minimum", 1);
    row("heightSpin", "value", 1080);
    row("fpsSpin", "minimum", 1);
    row("fpsSpin", "value", 1);
    row("fpsSpin", "toolTip",
        QStringLiteral("Each image is shown for exactly one second. With fps = 1 an image is a "
                       "single frame; with fps = 24 an image is repeated 24 times."));
    row("widthSpin", "toolTip", QString());
    row("radio:Stretch to fill", "checked", false);
    row("radio:Fit with letterbox", "checked", true);
    row("radio:Crop to fill", "checked", false);
    row("settingsGroup", "title", QStringLiteral("Video Settings"));
    row("outputEdit", "text", QString());
    row("outputEdit", "placeholderText", QString());
    row("ffmpegEdit", "text", QString());
    row("ffmpegEdit", "placeholderText", QStringLiteral("ffmpeg (uses system PATH if left as-is)"));
    row("button:Create Video", "enabled", true);
    row("button:Add Images...", "enabled", true);
    row("button:Remove", "enabled", true);
    row("button:Move Up", "enabled", true);
    row("button:Move Down", "enabled", true);
    row("button:Clear", "enabled", true);
    row("progressBar", "minimum", 0);
    row("progressBar", "maximum", 100);
    row("progressBar", "value", 0);
    row("statusLabel", "text",
        QStringLiteral("Drag and drop images onto the list, or use Add Images."));
    row("statusLabel", "wordWrap", true);
}

void TestMainWindow::firstStart()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);

    MainWindow window(nullptr);
    QWidget *widget = control(&window, name);
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(widget->property(property.constData()), expected);
}

void TestMainWindow::windowFrame()
{
    MainWindow window(nullptr);
    QCOMPARE(window.windowTitle(), QStringLiteral("Lumarin"));
    QCOMPARE(window.size(), QSize(640, 580));
    QVERIFY(window.isWindow());
    QVERIFY(!window.isVisible());
    // Starting the window stores nothing.
    QVERIFY(QSettings().allKeys().isEmpty());
}

void TestMainWindow::layoutTree()
{
    MainWindow window(nullptr);
    QLayout *windowLayout = window.layout();
    QVERIFY(qobject_cast<QVBoxLayout *>(windowLayout));
    QCOMPARE(layoutContents(windowLayout),
        QStringList({ "QHBoxLayout/1", "group Video Settings/0", "QHBoxLayout/0", "QHBoxLayout/0",
            "Create Video/0", "QProgressBar/0",
            "Drag and drop images onto the list, or use Add Images./0" }));

    QLayout *listRow = windowLayout->itemAt(0)->layout();
    QCOMPARE(layoutContents(listRow), QStringList({ "ImageListWidget/1", "QVBoxLayout/0" }));
    QCOMPARE(layoutContents(listRow->itemAt(1)->layout()),
        QStringList(
            { "Add Images.../0", "Remove/0", "Move Up/0", "Move Down/0", "Clear/0", "stretch/0" }));

    auto *group = qobject_cast<QGroupBox *>(windowLayout->itemAt(1)->widget());
    QVERIFY(qobject_cast<QVBoxLayout *>(group->layout()));
    QCOMPARE(layoutContents(group->layout()), QStringList({ "QHBoxLayout/0", "QHBoxLayout/0" }));
    QCOMPARE(layoutContents(group->layout()->itemAt(0)->layout()),
        QStringList({ "Width:/0", "QSpinBox/0", "Height:/0", "QSpinBox/0", "FPS:/0", "QSpinBox/0",
            "stretch/0" }));
    QCOMPARE(layoutContents(group->layout()->itemAt(1)->layout()),
        QStringList({ "If aspect ratio doesn't match:/0", "Stretch to fill/0",
            "Fit with letterbox/0", "Crop to fill/0", "stretch/0" }));
    QCOMPARE(layoutContents(windowLayout->itemAt(2)->layout()),
        QStringList({ "Output MP4:/0", "QLineEdit/1", "Browse.../0" }));
    QCOMPARE(layoutContents(windowLayout->itemAt(3)->layout()),
        QStringList({ "ffmpeg Path:/0", "QLineEdit/1", "Browse.../0" }));
    // The output field is the one in the output row, the ffmpeg field the other.
    QCOMPARE(windowLayout->itemAt(2)->layout()->itemAt(1)->widget(), outputEdit(&window));
    QCOMPARE(windowLayout->itemAt(3)->layout()->itemAt(1)->widget(), ffmpegEdit(&window));
    // The size and fit rows belong to the group box, so the radios are one exclusive set.
    QCOMPARE(spinWithMaximum(&window, 240)->parentWidget(), group);
    QCOMPARE(buttonWithText<QRadioButton>(&window, "Crop to fill")->parentWidget(), group);
}

void TestMainWindow::slotsAndOwnership()
{
    const QMetaObject *meta = &MainWindow::staticMetaObject;
    QStringList methods;
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        QCOMPARE(method.access(), QMetaMethod::Private);
        QCOMPARE(method.methodType(), QMetaMethod::Slot);
        methods.append(QString::fromLatin1(method.methodSignature()));
    }
    QCOMPARE(methods,
        QStringList({ "browseForImages()", "addImages(QStringList)", "removeSelectedImages()",
            "moveSelectedUp()", "moveSelectedDown()", "clearImages()", "browseOutputFile()",
            "browseFfmpeg()", "startEncode()", "onProgressChanged(int,QString)",
            "onEncodingStarted()", "onEncodeFinished(bool,QString)" }));
    QCOMPARE(meta->propertyCount(), meta->propertyOffset());

    QPointer<QWidget> list;
    {
        MainWindow window(nullptr);
        list = window.findChild<ImageListWidget *>();
        QCOMPARE(list->parentWidget(), &window);
        QCOMPARE(window.findChildren<QPushButton *>().size(), 8);
        QCOMPARE(window.findChildren<QLabel *>().size(), 7);
    }
    QVERIFY(list.isNull());
}

void TestMainWindow::spinRanges_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("shown");
    QTest::newRow("width above") << 7680 << 9000 << 7680;
    QTest::newRow("width zero") << 7680 << 0 << 1;
    QTest::newRow("height above") << 4320 << 5000 << 4320;
    QTest::newRow("fps above") << 240 << 300 << 240;
    QTest::newRow("fps negative") << 240 << -5 << 1;
}

void TestMainWindow::spinRanges()
{
    QFETCH(int, maximum);
    QFETCH(int, typed);
    QFETCH(int, shown);
    MainWindow window(nullptr);
    QSpinBox *spin = spinWithMaximum(&window, maximum);
    spin->setValue(typed);
    QCOMPARE(spin->value(), shown);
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
