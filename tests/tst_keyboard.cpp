#include "imagelistwidget.h"
#include "mainwindow.h"
#include "preferences.h"
#include "testsupport.h"
#include "windowsupport.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {

// Takes the URLs the program asks the desktop to open.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls.append(url); }
};

// The text of a label as a screen reader says it.
QString spoken(QString text)
{
    text.remove(u'&');
    while (text.endsWith(u':') || text.endsWith(u' '))
        text.chop(1);
    return text;
}

// Types `text` key by key as a keyboard does, also letters beyond ASCII (a Windows temporary
// folder's path may have them), which QTest::keyClicks cannot name as keys.
void typeText(QWidget *widget, const QString &text)
{
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void labelsReachTheirFields_data();
    void labelsReachTheirFields();
    void radiosByAltLetter_data();
    void radiosByAltLetter();
    void listAnnouncesRows();
    void keyboardOnlyBuild();
    void stopByKeyboard();

private:
    // Presses the Alt letter of a control's text in the window, as the user does.
    void pressMnemonic(const QString &text);
    QString image(const QString &name, QRgb colour);
    QStringList rowNames() const;

    QTemporaryDir settingsDir;
    std::unique_ptr<QTemporaryDir> files;
    std::unique_ptr<MainWindow> window;
};

void TestKeyboard::initTestCase()
{
    QVERIFY(settingsDir.isValid());
    useTestSettings(settingsDir.path());
}

void TestKeyboard::init()
{
    QSettings().clear();
    files = std::make_unique<QTemporaryDir>();
    QVERIFY(files->isValid());
    window = std::make_unique<MainWindow>(nullptr);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void TestKeyboard::cleanup()
{
    window.reset();
    files.reset();
}

void TestKeyboard::pressMnemonic(const QString &text)
{
    const QKeySequence keys = QKeySequence::mnemonic(text);
    QVERIFY2(!keys.isEmpty(), qPrintable(text));
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
    QTest::keySequence(target, keys);
}

QString TestKeyboard::image(const QString &name, QRgb colour)
{
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(colour);
    const QString path = files->filePath(name);
    return picture.save(path) ? path : QString();
}

QStringList TestKeyboard::rowNames() const
{
    QStringList names;
    const auto *list = control<ImageListWidget>(window.get(), "imageList");
    for (int row = 0; row < list->count(); ++row)
        names.append(list->rowText(row));
    return names;
}

void TestKeyboard::labelsReachTheirFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("name"); // what a screen reader says for it
    QTest::newRow("size") << "sizeCombo"
                          << "Size";
    QTest::newRow("width") << "widthSpin"
                           << "Width";
    QTest::newRow("height") << "heightSpin"
                            << "Height";
    QTest::newRow("fps") << "fpsSpin"
                         << "FPS";
    QTest::newRow("quality") << "qualityCombo"
                             << "Quality";
    QTest::newRow("output") << "outputEdit"
                            << "Output MP4";
    QTest::newRow("ffmpeg") << "ffmpegEdit"
                            << "ffmpeg Path";
}

// Each field has one label, whose Alt letter moves the keyboard to the field, and a screen
// reader names the field by it.
void TestKeyboard::labelsReachTheirFields()
{
    QFETCH(QString, field);
    QFETCH(QString, name);
    QWidget *input = control(window.get(), field.toLatin1().constData());
    QList<QLabel *> labels;
    const QList<QLabel *> allLabels = window->findChildren<QLabel *>();
    for (QLabel *label : allLabels) {
        if (label->buddy() == input)
            labels.append(label);
    }
    QCOMPARE(labels.size(), 1);
    QCOMPARE(spoken(labels.first()->text()), name);
    QCOMPARE(input->accessibleName(), name);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(input);
    QVERIFY(accessible);
    // A screen reader on Linux reads a choice's value as its name, and its label by relation.
    if (!qobject_cast<QComboBox *>(input))
        QCOMPARE(accessible->text(QAccessible::Name), name);
    bool labelled = false;
    const auto labelledBy = accessible->relations(QAccessible::Label);
    for (const auto &relation : labelledBy)
        labelled = labelled || relation.first->object() == labels.first();
    QVERIFY(labelled);

    control(window.get(), "imageList")->setFocus();
    QVERIFY(QApplication::focusWidget() != input);
    pressMnemonic(labels.first()->text());
    QTRY_COMPARE(QApplication::focusWidget(), input);
}

void TestKeyboard::radiosByAltLetter_data()
{
    QTest::addColumn<QString>("radio");
    QTest::newRow("stretch") << "stretchRadio";
    QTest::newRow("crop") << "cropRadio";
    QTest::newRow("letterbox") << "letterboxRadio";
}

// Each fit mode is chosen by its own Alt letter, and a screen reader says when it applies.
void TestKeyboard::radiosByAltLetter()
{
    QFETCH(QString, radio);
    control<QRadioButton>(window.get(), "cropRadio")->setChecked(radio != u"cropRadio");
    control<QRadioButton>(window.get(), "stretchRadio")->setChecked(radio == u"cropRadio");
    auto *button = control<QRadioButton>(window.get(), radio.toLatin1().constData());
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), spoken(button->text()));
    QCOMPARE(accessible->text(QAccessible::Description),
        QStringLiteral("If aspect ratio doesn't match"));
    QVERIFY(!button->isChecked());
    pressMnemonic(button->text());
    QTRY_VERIFY(button->isChecked());
    QCOMPARE(QApplication::focusWidget(), button);
}

// A screen reader says each row's name and where it stands, and says it anew when it moves.
void TestKeyboard::listAnnouncesRows()
{
    QStringList paths;
    for (const char *name : { "a.png", "b.png", "c.png", "d.png", "e.png" })
        paths.append(image(QLatin1String(name), qRgb(200, 40, 40)));
    QVERIFY(QMetaObject::invokeMethod(window.get(), "addImages", Q_ARG(QStringList, paths)));
    auto *list = control<ImageListWidget>(window.get(), "imageList");
    QTRY_COMPARE(list->count(), 5);

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(list);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Images"));
    QAccessibleTableInterface *table = accessible->tableInterface();
    QVERIFY(table);
    const auto rowText = [table](int row) {
        QAccessibleInterface *cell = table->cellAt(row, 0);
        return cell ? cell->text(QAccessible::Name) : QString();
    };
    QCOMPARE(rowText(0), QStringLiteral("a.png, 1 of 5"));
    QCOMPARE(rowText(2), QStringLiteral("c.png, 3 of 5"));
    QCOMPARE(rowText(4), QStringLiteral("e.png, 5 of 5"));

    // What the reader asks for a row when it comes to it, after the rows have moved (without a
    // reader the accessible cells are not told of the move, so the rows' data is asked here).
    const auto rowData = [list](int row) {
        return list->model()->index(row, 0).data(Qt::AccessibleTextRole).toString();
    };
    list->setFocus();
    list->setCurrentRow(2);
    pressMnemonic(control<QPushButton>(window.get(), "upButton")->text());
    QTRY_COMPARE(rowData(1), QStringLiteral("c.png, 2 of 5"));
    QCOMPARE(rowData(2), QStringLiteral("b.png, 3 of 5"));
    QTest::keyClick(list, Qt::Key_Delete);
    QTRY_COMPARE(list->count(), 4);
    QCOMPARE(rowData(3), QStringLiteral("e.png, 4 of 4"));
}

// The whole job by keys alone, from the Add dialog to the video opened from the Done box: the
// dialog takes the names typed into it, the list is ordered with the arrow keys and Move Up, the
// settings are reached by their Alt letters, and the video ffmpeg makes holds the photos in that
// order.
void TestKeyboard::keyboardOnlyBuild()
{
    REQUIRE_TOOL(ffmpeg, "ffmpeg");
    REQUIRE_TOOL(ffprobe, "ffprobe");
    QVERIFY(!image(QStringLiteral("A.png"), qRgb(220, 30, 30)).isEmpty());
    QVERIFY(!image(QStringLiteral("B.png"), qRgb(30, 200, 30)).isEmpty());
    QVERIFY(!image(QStringLiteral("C.png"), qRgb(30, 30, 220)).isEmpty());
    // The Add dialog starts where the photos are, as it does after an earlier add.
    Preferences::setLastImageFolder(files->path());

    // One photo a time, each by its name typed where the dialog puts the keyboard when it opens.
    for (const char *name : { "A.png", "B.png", "C.png" }) {
        QString typedInto;
        const ModalWatch addDialog = whenModalOpens([&typedInto, name](QWidget *modal) {
            const bool focused
                = QTest::qWaitFor([modal] { return modal->focusWidget() != nullptr; }, 5000);
            QWidget *focus = focused ? modal->focusWidget() : nullptr;
            if (!qobject_cast<QFileDialog *>(modal) || !focus) {
                modal->close();
                return;
            }
            typedInto = focus->objectName();
            QTest::keyClicks(focus, QLatin1String(name));
            QTest::keyClick(focus, Qt::Key_Return);
        });
        // A button pressed by its letter clicks a moment later, as it shows itself pressed.
        pressMnemonic(control<QPushButton>(window.get(), "addButton")->text());
        QTRY_COMPARE(typedInto, QStringLiteral("fileNameEdit"));
        QTRY_VERIFY(rowNames().contains(QLatin1String(name)));
    }
    QTRY_COMPARE(rowNames(), QStringList({ "A.png", "B.png", "C.png" }));

    // To the list, to its last row, and that row up one.
    // (Where the keyboard is when the dialog has gone depends on the window manager.)
    // The window has the keyboard back only a moment after the dialog has gone.
    for (int i = 0; i < 20 && QApplication::focusWidget() != control(window.get(), "imageList");
         ++i) {
        QTRY_VERIFY(QApplication::focusWidget() != nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    }
    QCOMPARE(QApplication::focusWidget(), control(window.get(), "imageList"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    pressMnemonic(control<QPushButton>(window.get(), "upButton")->text());
    QTRY_COMPARE(rowNames(), QStringList({ "A.png", "C.png", "B.png" }));

    const auto typeInto = [this](const char *field, const QString &text) {
        QWidget *input = control(window.get(), field);
        for (QLabel *label : window->findChildren<QLabel *>()) {
            if (label->buddy() == input)
                pressMnemonic(label->text());
        }
        QTRY_COMPARE(QApplication::focusWidget(), input);
        QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
        typeText(input, text);
    };
    typeInto("widthSpin", QStringLiteral("320"));
    typeInto("heightSpin", QStringLiteral("240"));
    typeInto("fpsSpin", QStringLiteral("2"));
    const QString output = files->filePath(QStringLiteral("keys.mp4"));
    typeInto("outputEdit", QDir::toNativeSeparators(output));
    pressMnemonic(control<QRadioButton>(window.get(), "stretchRadio")->text());
    QCOMPARE(control<QSpinBox>(window.get(), "widthSpin")->value(), 320);
    QCOMPARE(control<QSpinBox>(window.get(), "heightSpin")->value(), 240);
    QCOMPARE(control<QSpinBox>(window.get(), "fpsSpin")->value(), 2);
    QTRY_VERIFY(control<QRadioButton>(window.get(), "stretchRadio")->isChecked());

    // The Done box: Tab to Open Video and press it with the space bar.
    UrlCatcher opened;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
    const auto noHandler
        = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); });
    QString doneTitle;
    QStringList doneButtons;
    const ModalWatch doneBox = whenModalOpens([&doneTitle, &doneButtons](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box) {
            modal->close();
            return;
        }
        doneTitle = box->windowTitle();
        for (QAbstractButton *button : box->buttons())
            doneButtons.append(button->text());
        for (int i = 0; i < 6; ++i) {
            const auto *focused = qobject_cast<QAbstractButton *>(box->focusWidget());
            if (focused && focused->text() == u"Open Video")
                break;
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Tab);
        }
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Space);
        if (box->isVisible())
            box->reject();
    });
    pressMnemonic(control<QPushButton>(window.get(), "createButton")->text());
    QTRY_VERIFY_WITH_TIMEOUT(!doneTitle.isEmpty(), 60000);
    QCOMPARE(doneTitle, QStringLiteral("Done"));
    doneButtons.sort();
    QCOMPARE(doneButtons, QStringList({ "OK", "Open Video", "Show in Folder" }));
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QTRY_COMPARE(opened.urls, QList<QUrl>({ QUrl::fromLocalFile(output) }));

    QCOMPARE(probeStream(ffprobe, output, QStringLiteral("nb_read_frames,width,height")),
        QStringLiteral("320,240,6"));
    // Each second's colour, in the order the keys gave the list.
    QProcess decode;
    decode.start(ffmpeg,
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), output,
            QStringLiteral("-f"), QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"),
            QStringLiteral("rgb24"), QStringLiteral("-") });
    QVERIFY(decode.waitForFinished(30000));
    const QByteArray frames = decode.readAllStandardOutput();
    const qsizetype frameBytes = 320 * 240 * 3;
    QCOMPARE(frames.size(), 6 * frameBytes);
    const auto centre = [&frames, frameBytes](int frame) {
        const qsizetype at = frame * frameBytes + (120 * 320 + 160) * 3;
        return qRgb(quint8(frames.at(at)), quint8(frames.at(at + 1)), quint8(frames.at(at + 2)));
    };
    QVERIFY(similar(centre(0), qRgb(220, 30, 30)));
    QVERIFY(similar(centre(2), qRgb(30, 30, 220)));
    QVERIFY(similar(centre(4), qRgb(30, 200, 30)));
}

// Stop's Alt letter ends a build that runs, as its click does.
void TestKeyboard::stopByKeyboard()
{
    QStringList paths { image(QStringLiteral("A.png"), qRgb(200, 40, 40)),
        image(QStringLiteral("B.png"), qRgb(40, 200, 40)) };
    QVERIFY(QMetaObject::invokeMethod(window.get(), "addImages", Q_ARG(QStringList, paths)));
    QTRY_COMPARE(rowNames().size(), 2);
    // An ffmpeg that waits for a file nobody writes.
    const FakeFfmpeg waiting({ "WAIT_FOR=" + files->filePath(QStringLiteral("never")) });
    control<QLineEdit>(window.get(), "ffmpegEdit")->setText(FakeFfmpeg::program());
    control<QLineEdit>(window.get(), "outputEdit")
        ->setText(files->filePath(QStringLiteral("stopped.mp4")));
    auto *stop = control<QPushButton>(window.get(), "stopButton");
    pressMnemonic(control<QPushButton>(window.get(), "createButton")->text());
    QTRY_VERIFY_WITH_TIMEOUT(buildRuns(window.get()) && stop->isEnabled(), 20000);
    pressMnemonic(stop->text());
    QTRY_VERIFY_WITH_TIMEOUT(!buildRuns(window.get()), 20000);
    QCOMPARE(control<QLabel>(window.get(), "statusLabel")->text(),
        QStringLiteral("The build was stopped."));
    QVERIFY(!QFile::exists(files->filePath(QStringLiteral("stopped.mp4"))));
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
