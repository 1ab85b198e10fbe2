#include "mainwindow.h"
#include "settingspanel.h"
#include "windowsupport.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#ifdef Q_OS_LINUX
#include <sys/inotify.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_LINUX
// Counts the times the settings file is written: Qt writes a uniquely named temporary file and
// renames it over the old one, so every write moves one such file away. (The renames onto the
// settings file itself cannot be counted: the kernel merges identical events.)
class WriteCounter
{
public:
    explicit WriteCounter(const QString &folder)
    {
        QDir().mkpath(folder);
        fd = inotify_init1(IN_NONBLOCK);
        inotify_add_watch(fd, QFile::encodeName(folder).constData(), IN_MOVED_FROM);
    }
    ~WriteCounter() { close(fd); }
    WriteCounter(const WriteCounter &) = delete;
    WriteCounter &operator=(const WriteCounter &) = delete;

    // Writes of the settings file since the last call.
    int take()
    {
        int writes = 0;
        alignas(inotify_event) char buffer[4096];
        ssize_t length;
        while ((length = read(fd, buffer, sizeof buffer)) > 0) {
            for (char *at = buffer; at < buffer + length;) {
                const auto *event = reinterpret_cast<const inotify_event *>(at);
                if (event->len > 0 && QByteArray(event->name).startsWith("Lumarin.conf."))
                    ++writes;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return writes;
    }

private:
    int fd = -1;
};
#endif

// The names of the checked fit modes: exactly one, the radios being one exclusive set.
QString checkedFitMode(QWidget *window)
{
    QStringList checked;
    for (const char *name : { "stretchRadio", "letterboxRadio", "cropRadio" }) {
        if (control<QRadioButton>(window, name)->isChecked())
            checked.append(QLatin1String(name));
    }
    return checked.join(u',');
}

QVariant storedFitMode()
{
    return QSettings().value(QStringLiteral("fitMode"));
}

} // namespace

class TestPreferences : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void restoreFitMode_data();
    void restoreFitMode();
    void switchingFitMode();
    void writesAtStartUp_data();
    void writesAtStartUp();
    void writesWhenSwitching();
    void ffmpegPath();
    void outputDialog();
    void dialogStartFolders_data();
    void dialogStartFolders();
    void quotedPaths_data();
    void quotedPaths();
    void sizeChoice_data();
    void sizeChoice();
    void sizeChoiceFollowsFields();
    void frameRatePicks();
    void quality_data();
    void quality();

private:
    // Where the default-constructed store keeps its file: a folder named after the organisation.
    QString storeFolder() const { return settingsDir.filePath(QStringLiteral("Lumarin")); }

    QTemporaryDir settingsDir;
    QTemporaryDir files;
};

void TestPreferences::initTestCase()
{
    QVERIFY(settingsDir.isValid() && files.isValid());
    useTestSettings(settingsDir.path());
}

void TestPreferences::init()
{
    QSettings().clear();
}

void TestPreferences::restoreFitMode_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("checked");
    QTest::newRow("empty store stays empty") << QVariant() << "letterboxRadio";
    QTest::newRow("0") << QVariant(0) << "stretchRadio";
    QTest::newRow("1") << QVariant(1) << "letterboxRadio";
    QTest::newRow("2") << QVariant(2) << "cropRadio";
    QTest::newRow("0 as text") << QVariant(QStringLiteral("0")) << "stretchRadio";
    QTest::newRow("2 as text") << QVariant(QStringLiteral("2")) << "cropRadio";
    // Anything else is no fit mode at all: the default, and the value stays as it was.
    QTest::newRow("7") << QVariant(7) << "letterboxRadio";
    QTest::newRow("-1") << QVariant(-1) << "letterboxRadio";
    QTest::newRow("abc") << QVariant(QStringLiteral("abc")) << "letterboxRadio";
    QTest::newRow("2.7") << QVariant(QStringLiteral("2.7")) << "letterboxRadio";
    QTest::newRow("0.5") << QVariant(QStringLiteral("0.5")) << "letterboxRadio";
    QTest::newRow("empty text") << QVariant(QStringLiteral("")) << "letterboxRadio";
    QTest::newRow("2 and junk") << QVariant(QStringLiteral("2x")) << "letterboxRadio";
}

void TestPreferences::restoreFitMode()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, checked);
    if (stored.isValid())
        QSettings().setValue(QStringLiteral("fitMode"), stored);

    MainWindow window(nullptr);
    QCOMPARE(checkedFitMode(&window), checked);
    QCOMPARE(storedFitMode().isValid(), stored.isValid());
    if (stored.isValid())
        QCOMPARE(storedFitMode().toString(), stored.toString());
    else
        QVERIFY(QSettings().allKeys().isEmpty());
    QCOMPARE(control<QLineEdit>(&window, "ffmpegEdit")->text(), QString());
}

void TestPreferences::switchingFitMode()
{
    MainWindow window(nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *crop = control<QRadioButton>(&window, "cropRadio");
    auto *letterbox = control<QRadioButton>(&window, "letterboxRadio");
    auto *stretch = control<QRadioButton>(&window, "stretchRadio");

    // Clicking the button that is already on stores nothing.
    QTest::mouseClick(letterbox, Qt::LeftButton);
    QVERIFY(!storedFitMode().isValid());

    // Each switch is stored at once.
    QTest::mouseClick(crop, Qt::LeftButton);
    QCOMPARE(storedFitMode().toInt(), 2);
    QTest::mouseClick(letterbox, Qt::LeftButton);
    QCOMPARE(storedFitMode().toInt(), 1);
    QTest::mouseClick(stretch, Qt::LeftButton);
    QCOMPARE(storedFitMode().toInt(), 0);

    // Removed behind the window's back, it comes back only with the next real switch.
    QSettings().remove(QStringLiteral("fitMode"));
    QTest::mouseClick(stretch, Qt::LeftButton);
    QVERIFY(!storedFitMode().isValid());
    QTest::mouseClick(crop, Qt::LeftButton);
    QCOMPARE(storedFitMode().toInt(), 2);

    MainWindow next(nullptr);
    QCOMPARE(checkedFitMode(&next), QStringLiteral("cropRadio"));
}

void TestPreferences::writesAtStartUp_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("writes"); // a restored 0 or 2 is written back, nothing else is
    QTest::newRow("empty store") << QVariant() << 0;
    QTest::newRow("0") << QVariant(0) << 1;
    QTest::newRow("1") << QVariant(1) << 0;
    QTest::newRow("2") << QVariant(2) << 1;
    QTest::newRow("7") << QVariant(7) << 0;
    QTest::newRow("abc") << QVariant(QStringLiteral("abc")) << 0;
    QTest::newRow("2.7") << QVariant(QStringLiteral("2.7")) << 0;
}

void TestPreferences::writesAtStartUp()
{
#ifndef Q_OS_LINUX
    QSKIP("counting settings writes needs inotify (Linux)");
#else
    QFETCH(QVariant, stored);
    QFETCH(int, writes);
    if (stored.isValid())
        QSettings().setValue(QStringLiteral("fitMode"), stored);

    WriteCounter counter(storeFolder());
    MainWindow window(nullptr);
    QCOMPARE(counter.take(), writes);
#endif
}

void TestPreferences::writesWhenSwitching()
{
#ifndef Q_OS_LINUX
    QSKIP("counting settings writes needs inotify (Linux)");
#else
    MainWindow window(nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *crop = control<QRadioButton>(&window, "cropRadio");
    auto *letterbox = control<QRadioButton>(&window, "letterboxRadio");
    auto *stretch = control<QRadioButton>(&window, "stretchRadio");

    WriteCounter counter(storeFolder());
    // The button that is already on writes nothing; each switch writes once, at once.
    QTest::mouseClick(letterbox, Qt::LeftButton);
    QCOMPARE(counter.take(), 0);
    QTest::mouseClick(crop, Qt::LeftButton);
    QCOMPARE(counter.take(), 1);
    QTest::mouseClick(letterbox, Qt::LeftButton);
    QCOMPARE(counter.take(), 1);
    QTest::mouseClick(stretch, Qt::LeftButton);
    QCOMPARE(counter.take(), 1);
    QTest::mouseClick(stretch, Qt::LeftButton);
    QCOMPARE(counter.take(), 0);
#endif
}

void TestPreferences::ffmpegPath()
{
    const QString chosen = files.filePath(QStringLiteral("my ffmpeg"));
    QFile file(chosen);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    {
        MainWindow window(nullptr);
        auto *browse = control<QPushButton>(&window, "ffmpegBrowseButton");

        SeenDialog cancelled;
        const ModalWatch cancel = answerNextFileDialog(files.path(), {}, &cancelled);
        browse->click();
        QVERIFY(cancelled.opened);
        QCOMPARE(control<QLineEdit>(&window, "ffmpegEdit")->text(), QString());
        QVERIFY(QSettings().allKeys().isEmpty());

        SeenDialog seen;
        const ModalWatch choose = answerNextFileDialog(files.path(), { "my ffmpeg" }, &seen);
        browse->click();
        QCOMPARE(seen.title, QStringLiteral("Locate ffmpeg"));
        // As the platform writes paths.
        QCOMPARE(
            control<QLineEdit>(&window, "ffmpegEdit")->text(), QDir::toNativeSeparators(chosen));
        // Stored at once, before the window goes.
        QCOMPARE(QSettings().value(QStringLiteral("ffmpegPath")).toString(),
            QDir::toNativeSeparators(chosen));
        QVERIFY(control<QLineEdit>(&window, "outputEdit")->text().isEmpty());

        control<QLineEdit>(&window, "ffmpegEdit")->setText(QStringLiteral("/typed/by/hand/ffmpeg"));
    }
    // Remembered as typed, and an emptied field is the PATH's again, also after Browse.
    {
        MainWindow next(nullptr);
        QCOMPARE(control<QLineEdit>(&next, "ffmpegEdit")->text(),
            QStringLiteral("/typed/by/hand/ffmpeg"));
        QCOMPARE(QSettings().allKeys(), QStringList { "ffmpegPath" });
        control<QLineEdit>(&next, "ffmpegEdit")->clear();
    }
    MainWindow last(nullptr);
    QCOMPARE(control<QLineEdit>(&last, "ffmpegEdit")->text(), QString());
    QCOMPARE(QSettings().value(QStringLiteral("ffmpegPath")).toString(), QString());
}

void TestPreferences::outputDialog()
{
    MainWindow window(nullptr);
    auto *browse = control<QPushButton>(&window, "outputBrowseButton");
    control<QLineEdit>(&window, "outputEdit")->setText(QStringLiteral("kept.mp4"));

    SeenDialog cancelled;
    const ModalWatch cancel = answerNextFileDialog(files.path(), {}, &cancelled);
    browse->click();
    QVERIFY(cancelled.opened);
    QCOMPARE(control<QLineEdit>(&window, "outputEdit")->text(), QStringLiteral("kept.mp4"));

    SeenDialog seen;
    const ModalWatch choose = answerNextFileDialog(files.path(), { "holiday" }, &seen);
    browse->click();
    QCOMPARE(seen.title, QStringLiteral("Output Video"));
    QCOMPARE(seen.nameFilters, QStringList { "MP4 Video (*.mp4)" });
    QCOMPARE(seen.acceptMode, QFileDialog::AcceptSave);
    QCOMPARE(seen.defaultSuffix, QStringLiteral("mp4"));
    QCOMPARE(seen.parent, &window);
    // A name without the extension gets it in the dialog already.
    QCOMPARE(control<QLineEdit>(&window, "outputEdit")->text(),
        QDir::toNativeSeparators(files.filePath(QStringLiteral("holiday.mp4"))));
    QCOMPARE(control<QLineEdit>(&window, "ffmpegEdit")->text(), QString());
    // The output field is remembered as it changes.
    QCOMPARE(QSettings().allKeys(), QStringList { "outputPath" });
    MainWindow next(nullptr);
    QCOMPARE(control<QLineEdit>(&next, "outputEdit")->text(),
        QDir::toNativeSeparators(files.filePath(QStringLiteral("holiday.mp4"))));
}

// Every dialog opens in a folder of the user's, never in the working directory, which is
// wherever the program was started from (on Windows, by its shortcut, often its own folder).
// PROGRAM stands for that folder, FILES for one of the user's, and the standard folders for
// themselves (or home where the system has none).
void TestPreferences::dialogStartFolders_data()
{
    QTest::addColumn<QByteArray>("trigger");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("folder");
    QTest::newRow("Add Images, first") << QByteArray("addButton") << ""
                                       << ""
                                       << "Pictures";
    QTest::newRow("Add Images, remembered") << QByteArray("addButton") << "lastImageFolder"
                                            << "FILES"
                                            << "FILES";
    QTest::newRow("Add Images, remembered relative") << QByteArray("addButton") << "lastImageFolder"
                                                     << "."
                                                     << "Pictures";
    QTest::newRow("Open List, first") << QByteArray("openListAction") << ""
                                      << ""
                                      << "Pictures";
    QTest::newRow("Save video, first") << QByteArray("outputBrowseButton") << ""
                                       << ""
                                       << "Videos";
    QTest::newRow("Save video, remembered relative")
        << QByteArray("outputBrowseButton") << "lastOutputFolder"
        << "."
        << "Videos";
    QTest::newRow("Locate ffmpeg, empty field") << QByteArray("ffmpegBrowseButton") << ""
                                                << ""
                                                << "Downloads";
    QTest::newRow("Locate ffmpeg, bare name") << QByteArray("ffmpegBrowseButton") << "ffmpegPath"
                                              << "ffmpeg"
                                              << "Downloads";
    QTest::newRow("Locate ffmpeg, the field's folder")
        << QByteArray("ffmpegBrowseButton") << "ffmpegPath"
        << "FILES/bin/ffmpeg.exe"
        << "FILES/bin";
    QTest::newRow("Locate ffmpeg, relative field")
        << QByteArray("ffmpegBrowseButton") << "ffmpegPath"
        << "bin/ffmpeg.exe"
        << "Downloads";
}

void TestPreferences::dialogStartFolders()
{
    QFETCH(QByteArray, trigger);
    QFETCH(QString, setting);
    QFETCH(QString, value);
    QFETCH(QString, folder);
    // The program's folder as the working directory, with folders a relative name would find.
    QTemporaryDir program;
    QVERIFY(program.isValid());
    QVERIFY(QDir(program.path()).mkpath(QStringLiteral("bin")));
    QVERIFY(QDir(files.path()).mkpath(QStringLiteral("bin")));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(program.path()));
    const auto standard = [](QStandardPaths::StandardLocation location) {
        const QString path = QStandardPaths::writableLocation(location);
        return QFileInfo(path).isDir() ? QDir(path).absolutePath() : QDir::homePath();
    };
    const QMap<QString, QString> folders { { "Pictures",
                                               standard(QStandardPaths::PicturesLocation) },
        { "Videos", standard(QStandardPaths::MoviesLocation) },
        { "Downloads", standard(QStandardPaths::DownloadLocation) } };
    QString expected = folders.value(folder, folder);
    expected.replace(QStringLiteral("FILES"), files.path());
    value.replace(QStringLiteral("FILES"), files.path());
    if (!setting.isEmpty())
        QSettings().setValue(setting, QDir::toNativeSeparators(value));

    SeenDialog seen;
    {
        MainWindow window(nullptr);
        const ModalWatch cancel = answerNextFileDialog(files.path(), {}, &seen);
        if (auto *button = window.findChild<QPushButton *>(QLatin1String(trigger)))
            button->click();
        else
            control<QAction>(&window, trigger.constData())->trigger();
    }
    QDir::setCurrent(before);
    QVERIFY(seen.opened);
    QCOMPARE(seen.directory, QDir(expected).absolutePath());
    QVERIFY(seen.directory != QDir(program.path()).absolutePath());
}

// A path pasted from Explorer's "Copy as path", dropped as text or typed with its quotes is
// shown, remembered and used without them.
void TestPreferences::quotedPaths_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("pasted");
    QTest::newRow("output, pasted") << QByteArray("outputEdit") << "outputPath" << true;
    QTest::newRow("output, set") << QByteArray("outputEdit") << "outputPath" << false;
    QTest::newRow("ffmpeg, pasted") << QByteArray("ffmpegEdit") << "ffmpegPath" << true;
    QTest::newRow("ffmpeg, set") << QByteArray("ffmpegEdit") << "ffmpegPath" << false;
}

void TestPreferences::quotedPaths()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, key);
    QFETCH(bool, pasted);
    const QString path = QDir::toNativeSeparators(files.filePath(QStringLiteral("my trip.mp4")));
    MainWindow window(nullptr);
    auto *edit = control<QLineEdit>(&window, field.constData());
    // What a paste and a drop of text do: insert at the cursor, here into the emptied field.
    if (pasted) {
        edit->selectAll();
        edit->insert(u'"' + path + u'"');
    } else {
        edit->setText(QStringLiteral(" \"") + path + QStringLiteral("\" "));
    }
    QCOMPARE(edit->text(), path);
    QCOMPARE(QSettings().value(key).toString(), path);
    auto *panel = window.findChild<SettingsPanel *>();
    QVERIFY(panel);
    QCOMPARE(field == "outputEdit" ? panel->outputText() : panel->ffmpegPath(), path);
}

// Each common size, picked from the keyboard, fills width and height and is remembered through
// them; the choice shows it at the next start.
void TestPreferences::sizeChoice_data()
{
    QTest::addColumn<int>("steps"); // presses of the down arrow from the default
    QTest::addColumn<QSize>("size");
    QTest::newRow("4K") << 1 << QSize(3840, 2160);
    QTest::newRow("720p") << 2 << QSize(1280, 720);
    QTest::newRow("vertical") << 3 << QSize(1080, 1920);
    QTest::newRow("square") << 4 << QSize(1080, 1080);
    QTest::newRow("back up to the default") << 0 << QSize(1920, 1080);
}

void TestPreferences::sizeChoice()
{
    QFETCH(int, steps);
    QFETCH(QSize, size);
    const QString shown = QStringLiteral("%1 \u00d7 %2").arg(size.width()).arg(size.height());
    {
        MainWindow window(nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *sizes = control<QComboBox>(&window, "sizeCombo");
        QCOMPARE(sizes->currentIndex(), 0);
        QVERIFY(sizes->currentText().startsWith(QStringLiteral("1920 \u00d7 1080")));
        QCOMPARE(sizes->count(), 6);
        QCOMPARE(sizes->itemText(5), QStringLiteral("Custom"));
        sizes->setFocus();
        // To the last preset and back, so that every row also leaves another preset.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(sizes, Qt::Key_Down);
        for (int i = 4; i > steps; --i)
            QTest::keyClick(sizes, Qt::Key_Up);
        QVERIFY2(sizes->currentText().startsWith(shown), qPrintable(sizes->currentText()));
        QCOMPARE(control<QSpinBox>(&window, "widthSpin")->value(), size.width());
        QCOMPARE(control<QSpinBox>(&window, "heightSpin")->value(), size.height());
    }
    MainWindow next(nullptr);
    QCOMPARE(control<QSpinBox>(&next, "widthSpin")->value(), size.width());
    QCOMPARE(control<QSpinBox>(&next, "heightSpin")->value(), size.height());
    QVERIFY2(control<QComboBox>(&next, "sizeCombo")->currentText().startsWith(shown),
        qPrintable(control<QComboBox>(&next, "sizeCombo")->currentText()));
}

// Typed sizes move the choice: to Custom when they are no common size, to the common size they
// make otherwise; choosing Custom keeps the fields.
void TestPreferences::sizeChoiceFollowsFields()
{
    MainWindow window(nullptr);
    auto *sizes = control<QComboBox>(&window, "sizeCombo");
    auto *width = control<QSpinBox>(&window, "widthSpin");
    auto *height = control<QSpinBox>(&window, "heightSpin");
    width->setValue(1000);
    QCOMPARE(sizes->currentText(), QStringLiteral("Custom"));
    height->setValue(1920);
    width->setValue(1080);
    QVERIFY2(sizes->currentText().startsWith(QStringLiteral("1080 \u00d7 1920")),
        qPrintable(sizes->currentText()));
    height->setValue(1080);
    QVERIFY2(sizes->currentText().startsWith(QStringLiteral("1080 \u00d7 1080")),
        qPrintable(sizes->currentText()));
    sizes->setFocus();
    QTest::keyClick(sizes, Qt::Key_End);
    QCOMPARE(sizes->currentText(), QStringLiteral("Custom"));
    QCOMPARE(width->value(), 1080);
    QCOMPARE(height->value(), 1080);
    // A custom size is restored as Custom.
    width->setValue(333);
    MainWindow next(nullptr);
    QCOMPARE(control<QSpinBox>(&next, "widthSpin")->value(), 333);
    QCOMPARE(control<QComboBox>(&next, "sizeCombo")->currentText(), QStringLiteral("Custom"));
}

// The quick picks set the field, which takes any other rate as before.
void TestPreferences::frameRatePicks()
{
    MainWindow window(nullptr);
    auto *fps = control<QSpinBox>(&window, "fpsSpin");
    QMenu *picks = control<QToolButton>(&window, "fpsPresets")->menu();
    QVERIFY(picks);
    // Off the default, so that every pick changes the value.
    fps->setValue(2);
    QStringList offered;
    for (QAction *action : picks->actions()) {
        offered.append(action->text());
        action->trigger();
        QCOMPARE(QString::number(fps->value()), action->text());
        QCOMPARE(QSettings().value(QStringLiteral("outputFps")).toString(), action->text());
    }
    QCOMPARE(offered, QStringList({ "1", "24", "25", "30", "60" }));
    fps->setValue(7);
    MainWindow next(nullptr);
    QCOMPARE(control<QSpinBox>(&next, "fpsSpin")->value(), 7);
}

void TestPreferences::quality_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("nothing stored") << QVariant() << "Standard";
    QTest::newRow("0") << QVariant(0) << "Standard";
    QTest::newRow("1") << QVariant(1) << "High";
    QTest::newRow("2 as text") << QVariant(QStringLiteral("2")) << "Smaller";
    QTest::newRow("7") << QVariant(7) << "Standard";
    QTest::newRow("abc") << QVariant(QStringLiteral("abc")) << "Standard";
}

// Restored without a write, damaged values as Standard; a choice is stored at once.
void TestPreferences::quality()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, shown);
    if (stored.isValid())
        QSettings().setValue(QStringLiteral("quality"), stored);
    {
        MainWindow window(nullptr);
        auto *quality = control<QComboBox>(&window, "qualityCombo");
        QCOMPARE(quality->currentText(), shown);
        QCOMPARE(QSettings().value(QStringLiteral("quality")), stored);
        QCOMPARE(quality->count(), 3);
        const int other = (quality->currentIndex() + 1) % quality->count();
        quality->setFocus();
        QTest::keyClick(quality, other == 0 ? Qt::Key_Home : Qt::Key_Down);
        QCOMPARE(quality->currentIndex(), other);
        QCOMPARE(QSettings().value(QStringLiteral("quality")).toInt(), other);
    }
    MainWindow next(nullptr);
    QCOMPARE(control<QComboBox>(&next, "qualityCombo")->currentIndex(),
        (control<QComboBox>(&next, "qualityCombo")->findText(shown) + 1) % 3);
}

QTEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
