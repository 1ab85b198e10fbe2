#include "imagelistwidget.h"
#include "mainwindow.h"
#include "testsupport.h"
#include "windowsupport.h"

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

QStringList rowNames(ImageListWidget *list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names.append(list->item(i)->text());
    return names;
}

QStringList rowPaths(ImageListWidget *list)
{
    QStringList paths;
    for (int i = 0; i < list->count(); ++i)
        paths.append(list->item(i)->data(Qt::UserRole).toString());
    return paths;
}

} // namespace

class TestListEditing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void addImages_data();
    void addImages();
    void moves_data();
    void moves();
    void removeAndClear_data();
    void removeAndClear();
    void addDialog();
    void twoColourThumbnail();
    void portraitPhotoThumbnail();

private:
    QString image(const QString &name, const QSize &size = QSize(40, 30));
    void add(const QStringList &paths);
    QLabel *status() const { return window->findChildren<QLabel *>().constLast(); }
    void click(const QString &text) { buttonWithText<QPushButton>(window.get(), text)->click(); }

    QTemporaryDir settingsDir;
    QTemporaryDir files;
    std::unique_ptr<MainWindow> window;
    ImageListWidget *list = nullptr;
};

void TestListEditing::initTestCase()
{
    QVERIFY(settingsDir.isValid() && files.isValid());
    useTestSettings(settingsDir.path());
}

void TestListEditing::init()
{
    window = std::make_unique<MainWindow>(nullptr);
    list = window->findChild<ImageListWidget *>();
}

void TestListEditing::cleanup()
{
    window.reset();
}

QString TestListEditing::image(const QString &name, const QSize &size)
{
    const QString path = files.filePath(name);
    if (!QFile::exists(path)) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        if (!image.save(path))
            return {};
    }
    return path;
}

void TestListEditing::add(const QStringList &paths)
{
    QVERIFY(QMetaObject::invokeMethod(window.get(), "addImages", Q_ARG(QStringList, paths)));
}

void TestListEditing::addImages_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("a non-image is skipped")
        << QStringList { "a.png", "notes.txt", "b.jpg" } << QStringList { "a.png", "b.jpg" };
    QTest::newRow("a missing file is skipped")
        << QStringList { "missing.png", "a.png" } << QStringList { "a.png" };
    QTest::newRow("a repeat gets its own row")
        << QStringList { "a.png", "a.png" } << QStringList { "a.png", "a.png" };
    QTest::newRow("a folder is skipped")
        << QStringList { "folder", "b.jpg" } << QStringList { "b.jpg" };
    QTest::newRow("nothing") << QStringList() << QStringList();
}

void TestListEditing::addImages()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, rows);
    QStringList paths;
    for (const QString &name : names) {
        if (name == QLatin1String("notes.txt")) {
            QFile text(files.filePath(name));
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("hello\n");
        } else if (name == QLatin1String("folder")) {
            QDir(files.path()).mkpath(name);
        } else if (name != QLatin1String("missing.png")) {
            image(name);
        }
        paths.append(files.filePath(name));
    }
    add(paths);
    QCOMPARE(rowNames(list), rows);
    QStringList expectedPaths;
    for (const QString &row : rows)
        expectedPaths.append(files.filePath(row));
    QCOMPARE(rowPaths(list), expectedPaths);
    QCOMPARE(status()->text(), QStringLiteral("%1 image(s) in the project.").arg(rows.size()));
    for (int i = 0; i < list->count(); ++i) {
        QCOMPARE(list->item(i)->toolTip(), QString());
        QVERIFY(!list->item(i)->icon().isNull());
    }
}

void TestListEditing::moves_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("order");
    QTest::addColumn<int>("currentAfter");
    QTest::newRow("B up") << 1 << QList<int> { 1 } << "Move Up" << 1 << "BAC" << 0;
    QTest::newRow("B up twice stays first")
        << 1 << QList<int> { 1 } << "Move Up" << 2 << "BAC" << 0;
    QTest::newRow("A up does nothing") << 0 << QList<int> { 0 } << "Move Up" << 1 << "ABC" << 0;
    QTest::newRow("only the current row moves")
        << 2 << QList<int> { 0, 2 } << "Move Up" << 1 << "ACB" << 1;
    QTest::newRow("A down") << 0 << QList<int> { 0 } << "Move Down" << 1 << "BAC" << 1;
    QTest::newRow("A down twice") << 0 << QList<int> { 0 } << "Move Down" << 2 << "BCA" << 2;
    QTest::newRow("C down does nothing") << 2 << QList<int> { 2 } << "Move Down" << 1 << "ABC" << 2;
    QTest::newRow("up without current row") << -1 << QList<int> {} << "Move Up" << 1 << "ABC" << -1;
    QTest::newRow("down without current row")
        << -1 << QList<int> {} << "Move Down" << 1 << "ABC" << -1;
}

void TestListEditing::moves()
{
    QFETCH(int, current);
    QFETCH(QList<int>, selected);
    QFETCH(QString, button);
    QFETCH(int, presses);
    QFETCH(QString, order);
    QFETCH(int, currentAfter);

    add({ image("A.png"), image("B.png"), image("C.png") });
    list->setCurrentRow(current, QItemSelectionModel::NoUpdate);
    list->clearSelection();
    for (int row : selected)
        list->item(row)->setSelected(true);
    const QString statusBefore = status()->text();
    for (int i = 0; i < presses; ++i)
        click(button);

    QString names;
    for (const QString &name : rowNames(list))
        names += name.at(0);
    QCOMPARE(names, order);
    QCOMPARE(list->currentRow(), currentAfter);
    QCOMPARE(rowPaths(list).value(0), files.filePath(order.at(0) + QStringLiteral(".png")));
    QCOMPARE(status()->text(), statusBefore);
}

void TestListEditing::removeAndClear_data()
{
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("status");
    QTest::newRow("rows 0 and 2 of five") << 5 << QList<int> { 2, 0 } << "Remove"
                                          << "BDE"
                                          << "3 image(s) in the project.";
    QTest::newRow("nothing selected") << 3 << QList<int> {} << "Remove"
                                      << "ABC"
                                      << "3 image(s) in the project.";
    QTest::newRow("the last row") << 1 << QList<int> { 0 } << "Remove"
                                  << ""
                                  << "0 image(s) in the project.";
    QTest::newRow("Delete on the list") << 5 << QList<int> { 2, 0 } << "Delete"
                                        << "BDE"
                                        << "3 image(s) in the project.";
    QTest::newRow("Delete on a button") << 5 << QList<int> { 2, 0 } << "Delete on Move Up"
                                        << "ABCDE"
                                        << "5 image(s) in the project.";
    QTest::newRow("clear") << 5 << QList<int> { 1 } << "Clear"
                           << ""
                           << "Drag and drop images onto the list, or use Add Images.";
}

void TestListEditing::removeAndClear()
{
    QFETCH(int, rowCount);
    QFETCH(QList<int>, selected);
    QFETCH(QString, button);
    QFETCH(QString, order);
    QFETCH(QString, status);

    QStringList paths;
    for (int i = 0; i < rowCount; ++i)
        paths.append(image(QString(QChar(u'A' + i)) + QStringLiteral(".png")));
    add(paths);
    QCOMPARE(this->status()->text(), QStringLiteral("%1 image(s) in the project.").arg(rowCount));
    list->clearSelection();
    for (int row : selected)
        list->item(row)->setSelected(true);
    if (button.startsWith(QLatin1String("Delete"))) {
        // The key goes to whatever has the focus, as a user's would.
        QWidget *focus = button == QLatin1String("Delete")
            ? static_cast<QWidget *>(list)
            : buttonWithText<QPushButton>(window.get(), QStringLiteral("Move Up"));
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        focus->setFocus();
        QTRY_VERIFY(focus->hasFocus());
        QTest::keyClick(focus, Qt::Key_Delete);
    } else {
        click(button);
    }

    QString names;
    for (const QString &name : rowNames(list))
        names += name.at(0);
    QCOMPARE(names, order);
    QCOMPARE(rowPaths(list).size(), order.size());
    QCOMPARE(this->status()->text(), status);
}

void TestListEditing::addDialog()
{
    image("one.png", QSize(1920, 1080));
    image("two.bmp", QSize(32, 16));

    SeenDialog cancelled;
    const ModalWatch cancel = answerNextFileDialog(files.path(), {}, &cancelled);
    click(QStringLiteral("Add Images..."));
    QVERIFY(cancelled.opened);
    QCOMPARE(list->count(), 0);
    QCOMPARE(
        status()->text(), QStringLiteral("Drag and drop images onto the list, or use Add Images."));

    SeenDialog chosen;
    const ModalWatch choose = answerNextFileDialog(files.path(), { "one.png", "two.bmp" }, &chosen);
    click(QStringLiteral("Add Images..."));
    QCOMPARE(chosen.title, QStringLiteral("Select Images"));
    QCOMPARE(chosen.nameFilters,
        QStringList { "Images (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp)" });
    QCOMPARE(rowNames(list), QStringList({ "one.png", "two.bmp" }));
    QCOMPARE(status()->text(), QStringLiteral("2 image(s) in the project."));

    // Thumbnails fit a 64 x 64 box, enlarged as well as reduced.
    const QIcon big = list->item(0)->icon();
    const QIcon small = list->item(1)->icon();
    QCOMPARE(big.availableSizes(), QList<QSize> { QSize(64, 36) });
    QCOMPARE(small.availableSizes(), QList<QSize> { QSize(64, 32) });
}

void TestListEditing::twoColourThumbnail()
{
    // One bit per pixel, red and blue: the thumbnail keeps both colours.
    QImage mono(400, 300, QImage::Format_Mono);
    mono.setColorTable({ qRgb(220, 30, 30), qRgb(30, 60, 220) });
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            mono.setPixel(x, y, x < 200 ? 0 : 1);
    const QString path = files.filePath(QStringLiteral("two colours.png"));
    QVERIFY(mono.save(path));
    add({ path });
    const QImage thumbnail = list->item(0)->icon().pixmap(QSize(64, 48)).toImage();
    QCOMPARE(thumbnail.size(), QSize(64, 48));
    QCOMPARE(thumbnail.pixel(10, 24), qRgb(220, 30, 30));
    QCOMPARE(thumbnail.pixel(54, 24), qRgb(30, 60, 220));
}

void TestListEditing::portraitPhotoThumbnail()
{
    // Stored landscape, to be shown rotated a quarter turn, as a phone in portrait writes it.
    const QString path = files.filePath(QStringLiteral("portrait.jpg"));
    QImage stored(400, 300, QImage::Format_RGB32);
    stored.fill(Qt::gray);
    QVERIFY(stored.save(path, "JPEG"));
    QVERIFY(setExifOrientation(path, 6));
    add({ path });
    QCOMPARE(list->item(0)->icon().availableSizes(), QList<QSize> { QSize(48, 64) });
}

QTEST_MAIN(TestListEditing)
#include "tst_listediting.moc"
