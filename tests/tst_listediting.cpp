/*
 * Drives the main window's image list as a user would, through its buttons, the Delete key, the
 * add dialog and the window's addImages slot, then reads back the rows, the status text and the
 * thumbnails. init builds a fresh window for every test run, while the image files lie in one
 * folder that outlives them, so a file made by one test can serve the next. Rows appear only after
 * the loader's threads have finished, so waitForRows has to come between adding and checking; add
 * includes it. Thumbnail sizes are compared in device pixels, which is why expected sizes are
 * multiplied by ratio().
 */
#include "imagelistwidget.h"
#include "imageloader.h"
#include "mainwindow.h"
#include "testsupport.h"
#include "thumbnailloader.h"
#include "windowsupport.h"

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

QStringList rowNames(ImageListWidget *list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names.append(list->rowText(i));
    return names;
}

// Checked beside rowNames, so that a row whose text moved or went without its path is noticed.
QStringList rowPaths(ImageListWidget *list)
{
    QStringList paths;
    for (int i = 0; i < list->count(); ++i)
        paths.append(list->rowAt(i).path);
    return paths;
}

} // namespace

// Qt Test runs the private slots as tests, feeds each from the slot of the same name ending in
// _data, and calls init and cleanup around every data row, not just once per function.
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
    void portraitPhotoThumbnail_data();
    void portraitPhotoThumbnail();
    void tidyRows();
    void sharpAtPixelRatio();

private:
    QString image(const QString &name, const QSize &size = QSize(40, 30));
    void add(const QStringList &paths);
    void waitForRows();
    int ratio() const;
    QImage thumbnail(int row, QRect *content) const;
    QLabel *status() const { return control<QLabel>(window.get(), "statusLabel"); }
    void click(const QString &name)
    {
        control<QPushButton>(window.get(), qPrintable(name))->click();
    }

    QTemporaryDir settingsDir;
    // Kept for the whole run: names used here by one test are still present in the next.
    QTemporaryDir files;
    std::unique_ptr<MainWindow> window;
    // Owned by the window and looked up again in init; valid only until cleanup destroys that
    // window.
    ImageListWidget *list = nullptr;
};

void TestListEditing::initTestCase()
{
    QVERIFY(settingsDir.isValid() && files.isValid());
    // Has to come before init creates the first window. If the check above fails, Qt Test runs
    // none of the tests.
    useTestSettings(settingsDir.path());
}

void TestListEditing::init()
{
    window = std::make_unique<MainWindow>(nullptr);
    list = control<ImageListWidget>(window.get(), "imageList");
}

void TestListEditing::cleanup()
{
    window.reset();
}

// Makes a one-colour file, in the format its suffix names, and returns its path, or an empty
// string when it cannot be saved. An existing file is returned as it is, whatever size is asked
// for, so a name must stand for one size throughout the tests.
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
    // The slot is called by name, so the compiler does not check it: a renamed slot or a changed
    // argument type shows only as false here. A failure returns from this helper alone, and the
    // calling test runs on, already marked as failed.
    QVERIFY(QMetaObject::invokeMethod(window.get(), "addImages", Q_ARG(QStringList, paths)));
    waitForRows();
}

// The rows follow once the files are decoded, on other threads.
void TestListEditing::waitForRows()
{
    // QTRY_VERIFY keeps the event loop running while it waits, so results posted from the worker
    // threads can reach the window. A window without a loader is not waited for.
    if (const auto *loader = window->findChild<ThumbnailLoader *>())
        QTRY_VERIFY(loader->isIdle());
}

// "names" are handed over in this order; "rows" are the ones expected to be listed, in the same
// order.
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
#ifdef Q_OS_UNIX
    // Opening a FIFO would wait for a writer forever.
    QTest::newRow("a FIFO is skipped at once")
        << QStringList { "a.png", "pipe.png", "b.jpg" } << QStringList { "a.png", "b.jpg" };
#endif
}

void TestListEditing::addImages()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, rows);
    QStringList paths;
    for (const QString &name : names) {
        // The name decides what is put on disk: a text file, a folder, a FIFO, nothing at all for
        // missing.png, and a real image for the rest. The path is handed over in every case.
        if (name == QLatin1String("notes.txt")) {
            QFile text(files.filePath(name));
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("hello\n");
        } else if (name == QLatin1String("folder")) {
            QDir(files.path()).mkpath(name);
#ifdef Q_OS_UNIX
        } else if (name == QLatin1String("pipe.png")) {
            // mkfifo fails when the path already exists.
            QFile::remove(files.filePath(name));
            QVERIFY(mkfifo(QFile::encodeName(files.filePath(name)).constData(), 0600) == 0);
#endif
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
    // Files passed over are named, with the reason.
    QStringList skipped;
    for (const QString &name : names) {
        // The folder is not expected in the message: with "folder" and "b.jpg" the status is the
        // plain "1 image(s) in the project.", as if only b.jpg had been given.
        if (!rows.contains(name) && name != QLatin1String("folder"))
            skipped.append(name);
    }
    if (skipped.isEmpty()) {
        // Also holds for an empty list of names: the count, here 0, replaces the hint a new window
        // shows.
        QCOMPARE(status()->text(), QStringLiteral("%1 image(s) in the project.").arg(rows.size()));
    } else {
        // Stops before the plural, so it fits "image" and "images" alike. Below, the bracket after
        // the name is where the reason begins; its wording is left open.
        QVERIFY2(status()->text().startsWith(QStringLiteral("Added %1 image").arg(rows.size())),
            qPrintable(status()->text()));
        for (const QString &name : std::as_const(skipped))
            QVERIFY2(status()->text().contains(name + QStringLiteral(" (")),
                qPrintable(status()->text()));
    }
    for (int i = 0; i < list->count(); ++i) {
        QCOMPARE(list->model()->index(i, 0).data(Qt::ToolTipRole).toString(), QString());
        QVERIFY(!list->model()->index(i, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
    }
}

// The current row and the selection are set apart from each other, and -1 means no current row.
// "order" holds the first letters of the rows from top to bottom.
void TestListEditing::moves_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("order");
    QTest::addColumn<int>("currentAfter");
    QTest::newRow("B up") << 1 << QList<int> { 1 } << "upButton" << 1 << "BAC" << 0;
    QTest::newRow("B up twice stays first")
        << 1 << QList<int> { 1 } << "upButton" << 2 << "BAC" << 0;
    QTest::newRow("A up does nothing") << 0 << QList<int> { 0 } << "upButton" << 1 << "ABC" << 0;
    // B and C each pass A, giving BCA, and the current row C goes from 2 to 1.
    QTest::newRow("selected rows move up together")
        << 2 << QList<int> { 1, 2 } << "upButton" << 1 << "BCA" << 1;
    QTest::newRow("selected rows move down together")
        << 0 << QList<int> { 0, 1 } << "downButton" << 1 << "CAB" << 1;
    // A cannot go higher, and that holds C back too, although B is above it: the selection moves
    // as a whole or not at all.
    QTest::newRow("a selection at the top stays")
        << 2 << QList<int> { 0, 2 } << "upButton" << 1 << "ABC" << 2;
    QTest::newRow("A down") << 0 << QList<int> { 0 } << "downButton" << 1 << "BAC" << 1;
    QTest::newRow("A down twice") << 0 << QList<int> { 0 } << "downButton" << 2 << "BCA" << 2;
    QTest::newRow("C down does nothing")
        << 2 << QList<int> { 2 } << "downButton" << 1 << "ABC" << 2;
    QTest::newRow("up without current row")
        << -1 << QList<int> {} << "upButton" << 1 << "ABC" << -1;
    QTest::newRow("down without current row")
        << -1 << QList<int> {} << "downButton" << 1 << "ABC" << -1;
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
    // NoUpdate moves the current row without selecting it. The selection is then emptied and built
    // from the data, so that nothing selected by adding the files takes part in the move.
    list->setCurrentRow(current, QItemSelectionModel::NoUpdate);
    list->clearSelection();
    for (int row : selected)
        list->setRowSelected(row, true);
    const QString statusBefore = status()->text();
    QStringList selectedBefore;
    // Kept as names, since the row numbers change with the move; sorted, so that only which rows
    // are selected counts, not their order.
    for (int row : list->selectedRows())
        selectedBefore.append(list->rowText(row));
    selectedBefore.sort();
    for (int i = 0; i < presses; ++i)
        click(button);
    // The moved rows stay selected.
    QStringList selectedAfter;
    for (int row : list->selectedRows())
        selectedAfter.append(list->rowText(row));
    selectedAfter.sort();
    QCOMPARE(selectedAfter, selectedBefore);

    QString names;
    for (const QString &name : rowNames(list))
        names += name.at(0);
    QCOMPARE(names, order);
    QCOMPARE(list->currentRow(), currentAfter);
    // The path has to travel with the text, or the list would show one photo and use another.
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
    // Rows 0 and 2 are A and C, which leaves BDE. Removing row 0 first and then the new row 2
    // would take D instead of C and leave BCE.
    QTest::newRow("rows 0 and 2 of five") << 5 << QList<int> { 2, 0 } << "removeButton"
                                          << "BDE"
                                          << "3 image(s) in the project.";
    QTest::newRow("nothing selected") << 3 << QList<int> {} << "removeButton"
                                      << "ABC"
                                      << "3 image(s) in the project.";
    QTest::newRow("the last row") << 1 << QList<int> { 0 } << "removeButton"
                                  << ""
                                  << "0 image(s) in the project.";
    QTest::newRow("Delete on the list") << 5 << QList<int> { 2, 0 } << "Delete"
                                        << "BDE"
                                        << "3 image(s) in the project.";
    // The key belongs to the list: pressed while a button has the focus, it removes nothing, even
    // with rows selected.
    QTest::newRow("Delete on a button") << 5 << QList<int> { 2, 0 } << "Delete on Move Up"
                                        << "ABCDE"
                                        << "5 image(s) in the project.";
    // Takes all five rows, not just the selected one, and the message offers the undo.
    QTest::newRow("clear") << 5 << QList<int> { 1 } << "clearButton"
                           << ""
                           << "Cleared 5 images. Undo with Ctrl+Z.";
}

void TestListEditing::removeAndClear()
{
    QFETCH(int, rowCount);
    QFETCH(QList<int>, selected);
    QFETCH(QString, button);
    QFETCH(QString, order);
    // This local hides the member function of the same name, hence this->status() below.
    QFETCH(QString, status);

    QStringList paths;
    for (int i = 0; i < rowCount; ++i)
        paths.append(image(QString(QChar(u'A' + i)) + QStringLiteral(".png")));
    add(paths);
    QCOMPARE(this->status()->text(), QStringLiteral("%1 image(s) in the project.").arg(rowCount));
    list->clearSelection();
    for (int row : selected)
        list->setRowSelected(row, true);
    if (button.startsWith(QLatin1String("Delete"))) {
        // The key goes to whatever has the focus, as a user's would.
        QWidget *focus = button == QLatin1String("Delete")
            ? static_cast<QWidget *>(list)
            : control<QPushButton>(window.get(), "upButton");
        // A widget gets the keyboard focus only in an active window, so these cases must show it;
        // the button cases work on a hidden one.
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
    // One letter stands for one row, so the length of "order" is also the expected row count, 0
    // for an empty string.
    QCOMPARE(rowPaths(list).size(), order.size());
    QCOMPARE(this->status()->text(), status);
}

void TestListEditing::addDialog()
{
    image("one.png", QSize(1920, 1080));
    image("two.bmp", QSize(32, 16));

    SeenDialog cancelled;
    // Set up before the click, because the click does not return until the modal dialog has been
    // closed.
    const ModalWatch cancel = answerNextFileDialog(files.path(), {}, &cancelled);
    click(QStringLiteral("addButton"));
    QVERIFY(cancelled.opened);
    // A cancelled dialog adds nothing and leaves the opening hint in place.
    QCOMPARE(list->count(), 0);
    QCOMPARE(
        status()->text(), QStringLiteral("Drag and drop images onto the list, or use Add Images."));

    SeenDialog chosen;
    const ModalWatch choose = answerNextFileDialog(files.path(), { "one.png", "two.bmp" }, &chosen);
    click(QStringLiteral("addButton"));
    waitForRows();
    QCOMPARE(chosen.title, QStringLiteral("Select Images"));
    QCOMPARE(chosen.nameFilters,
        QStringList { "Images (*.png *.PNG *.jpg *.JPG *.jpeg *.JPEG *.bmp *.BMP *.gif *.GIF "
                      "*.tif *.TIF *.tiff *.TIFF *.webp *.WEBP *.heic *.HEIC *.heif *.HEIF *.avif "
                      "*.AVIF)" });
    QCOMPARE(rowNames(list), QStringList({ "one.png", "two.bmp" }));
    QCOMPARE(status()->text(), QStringLiteral("2 image(s) in the project."));

    // Thumbnails fit a 64 x 64 box, enlarged as well as reduced.
    QRect big, small;
    thumbnail(0, &big);
    thumbnail(1, &small);
    // 1920 x 1080 is divided by 30 to give 64 x 36; 32 x 16 is doubled to 64 x 32.
    QCOMPARE(big.size(), QSize(64, 36) * ratio());
    QCOMPARE(small.size(), QSize(64, 32) * ratio());
}

void TestListEditing::twoColourThumbnail()
{
    // One bit per pixel, red and blue: the thumbnail keeps both colours.
    QImage mono(400, 300, QImage::Format_Mono);
    mono.setColorTable({ qRgb(220, 30, 30), qRgb(30, 60, 220) });
    // In a one-bit image setPixel takes an index into the colour table, so 0 is red on the left
    // half and 1 is blue on the right.
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            mono.setPixel(x, y, x < 200 ? 0 : 1);
    const QString path = files.filePath(QStringLiteral("two colours.png"));
    QVERIFY(mono.save(path));
    add({ path });
    QRect content;
    const QImage square = thumbnail(0, &content);
    QCOMPARE(content.size(), QSize(64, 48) * ratio());
    const QPoint at = content.topLeft();
    // The colours meet at x = 32 of 64. Points at 10 and 54 lie far enough from there for smooth
    // scaling not to mix them, so the exact colours can be asked for.
    QCOMPARE(square.pixel(at + QPoint(10, 24) * ratio()), qRgb(220, 30, 30));
    QCOMPARE(square.pixel(at + QPoint(54, 24) * ratio()), qRgb(30, 60, 220));
}

void TestListEditing::portraitPhotoThumbnail_data()
{
    // The orientation is the EXIF number. The corner is given as 0 or 1 per axis, for left or
    // right and top or bottom, not in pixels: turned clockwise, the stored top left becomes the
    // top right, (1, 0).
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QPoint>("redCorner"); // where the stored top-left corner ends up
    // Stored landscape, to be shown rotated a quarter turn, as a phone in portrait writes it.
    QTest::newRow("400 x 300, rotated 90 cw") << QSize(400, 300) << 6 << QPoint(1, 0);
    // Large enough to be decoded at an eighth of its size.
    QTest::newRow("4000 x 3000, rotated 90 cw") << QSize(4000, 3000) << 6 << QPoint(1, 0);
    QTest::newRow("4000 x 3000, rotated 90 ccw") << QSize(4000, 3000) << 8 << QPoint(0, 1);
    QTest::newRow("4000 x 3000, rotated 180") << QSize(4000, 3000) << 3 << QPoint(1, 1);
    QTest::newRow("4000 x 3000, normal") << QSize(4000, 3000) << 1 << QPoint(0, 0);
    // Sizes whose reduced decode does not keep the aspect ratio exactly.
    QTest::newRow("2999 x 1001, transposed") << QSize(2999, 1001) << 5 << QPoint(0, 0);
    QTest::newRow("1921 x 1079, normal") << QSize(1921, 1079) << 1 << QPoint(0, 0);
}

void TestListEditing::portraitPhotoThumbnail()
{
    // Upright, and the size that scaling the whole decoded photo gives.
    QFETCH(QSize, stored);
    QFETCH(int, orientation);
    QFETCH(QPoint, redCorner);
    const QString path = files.filePath(QStringLiteral("portrait.jpg"));
    QImage image(stored, QImage::Format_RGB32);
    image.fill(Qt::gray);
    // The red block must still cover the sampled point once reduced. In the flattest photo, 2999 x
    // 1001, it is 250 pixels wide, about 5 in a thumbnail 64 pixels long, and the sample is taken
    // 2 pixels in.
    const int block = stored.height() / 4;
    for (int y = 0; y < block; ++y)
        for (int x = 0; x < block; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    QVERIFY(image.save(path, "JPEG"));
    QVERIFY(setExifOrientation(path, orientation));
    const QSize expected
        = loadImage(path)
              .scaled(QSize(64, 64) * ratio(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
              .size();
    // The expected size comes from loadImage, so a turn missed by both it and the thumbnail would
    // go unseen. This case pins it to fixed numbers: 300 x 400 upright becomes 48 x 64.
    if (stored == QSize(400, 300))
        QCOMPARE(expected, QSize(48, 64) * ratio());

    add({ path });
    QRect content;
    const QImage square = thumbnail(0, &content);
    QCOMPARE(content.size(), expected);
    // QRect's right() and bottom() are the last pixels inside, so both branches take the third
    // pixel from the edge.
    const int x = redCorner.x() ? content.right() - 2 : content.left() + 2;
    const int y = redCorner.y() ? content.bottom() - 2 : content.top() + 2;
    // Limits rather than an exact colour, since JPEG and scaling both alter it. The grey around
    // the block has far too much green to pass.
    QVERIFY2(qRed(square.pixel(x, y)) > 200 && qGreen(square.pixel(x, y)) < 60,
        qPrintable(QStringLiteral("no red at (%1, %2)").arg(x).arg(y)));
}

void TestListEditing::tidyRows()
{
    // A portrait, a landscape and a panorama: rows of one height, names starting at one x.
    add({ image("portrait.png", QSize(300, 400)), image("landscape.png", QSize(400, 300)),
        image("panorama.png", QSize(1200, 200)) });
    QCOMPARE(list->count(), 3);
    // Tall enough for the three rows, also where the window opens smaller to fit the screen.
    window->resize(640, 580);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QImage shown = list->viewport()->grab().toImage();
    QList<int> heights, nameStarts;
    for (int row = 0; row < 3; ++row) {
        // In the list's units, whereas the grabbed image is in device pixels, so the coordinates
        // below are multiplied by the ratio.
        const QRect rect = list->rowRect(row);
        heights.append(rect.height());
        // The first pixel of the name's text: grey to black, unlike the cyan picture and the
        // white ground.
        int start = -1;
        // Goes column by column from the left, so the first hit is the leftmost text pixel. The
        // break leaves only the inner loop; start < 0 ends this one. If no text is found, start
        // stays -1 and the check below fails.
        for (int x = rect.left() * ratio(); start < 0 && x <= rect.right() * ratio(); ++x) {
            for (int y = rect.top() * ratio(); y <= rect.bottom() * ratio(); ++y) {
                const QRgb p = shown.pixel(x, y);
                // Text has nearly equal red, green and blue. Dark cyan, with red 0 and green 128,
                // fails the second test, and white fails the first.
                if (qRed(p) < 160 && qAbs(qRed(p) - qGreen(p)) < 20
                    && qAbs(qGreen(p) - qBlue(p)) < 20) {
                    start = x;
                    break;
                }
            }
        }
        // Beyond the 64-unit thumbnail, whatever the photo's shape.
        QVERIFY2(start > 64 * ratio(),
            qPrintable(QStringLiteral("row %1: the name starts at %2").arg(row).arg(start)));
        nameStarts.append(start);
    }
    QCOMPARE(heights, QList<int>({ heights.at(0), heights.at(0), heights.at(0) }));
    QVERIFY(heights.at(0) >= 64);
    // Within a pixel, which the text's anti-aliasing moves (a thumbnail of another width moves
    // the name by tens of pixels).
    for (int row = 1; row < 3; ++row)
        QVERIFY2(qAbs(nameStarts.at(row) - nameStarts.at(0)) <= 1,
            qPrintable(QStringLiteral("row %1 starts at %2, row 0 at %3")
                           .arg(row)
                           .arg(nameStarts.at(row))
                           .arg(nameStarts.at(0))));
    // Every thumbnail is a 64 x 64 square in the list's units.
    for (int row = 0; row < 3; ++row) {
        QRect content;
        QCOMPARE(thumbnail(row, &content).size(), QSize(64, 64) * ratio());
    }
}

void TestListEditing::sharpAtPixelRatio()
{
    if (ratio() == 1)
        QSKIP("At a device pixel ratio of 1; tst_listediting_hidpi runs this at 2");
    add({ image("one.png", QSize(1920, 1080)) });
    // Taken as a pixmap here, because its own device pixel ratio is checked as well. QIcon does
    // not enlarge what it holds, so an icon with only 64 x 64 pixels would come back too small at
    // a ratio of 2.
    const QPixmap pixmap = list->model()
                               ->index(0, 0)
                               .data(Qt::DecorationRole)
                               .value<QIcon>()
                               .pixmap(list->iconSize(), ratio());
    QCOMPARE(pixmap.devicePixelRatio(), qreal(ratio()));
    QCOMPARE(pixmap.size(), QSize(64, 64) * ratio());
    QRect content;
    thumbnail(0, &content);
    QCOMPARE(content.size(), QSize(64, 36) * ratio());
}

int TestListEditing::ratio() const
{
    // Rounded to a whole number, as the tests multiply sizes and positions by it.
    return qRound(list->devicePixelRatioF());
}

// The thumbnail of a row at the list's device pixel ratio, and where its picture lies in it.
QImage TestListEditing::thumbnail(int row, QRect *content) const
{
    const QImage square = list->model()
                              ->index(row, 0)
                              .data(Qt::DecorationRole)
                              .value<QIcon>()
                              .pixmap(list->iconSize(), ratio())
                              .toImage();
    *content = QRect();
    // Grows the rectangle around each pixel that is not fully transparent, which finds the picture
    // inside its clear margins. A wholly transparent square leaves it null.
    for (int y = 0; y < square.height(); ++y)
        for (int x = 0; x < square.width(); ++x)
            if (qAlpha(square.pixel(x, y)) > 0)
                *content |= QRect(x, y, 1, 1);
    return square;
}

// Creates the application object before the test object, as widgets need one. The moc output is
// included after it because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(TestListEditing)
#include "tst_listediting.moc"
