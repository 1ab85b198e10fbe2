#include "imagelistwidget.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUndoStack>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QMimeData *urlData(const QStringList &urls)
{
    auto *data = new QMimeData;
    QList<QUrl> list;
    for (const QString &url : urls)
        list.append(QUrl(url));
    data->setUrls(list);
    return data;
}

// Qt derives a drag's proposed action from the keyboard: Shift proposes a move.
Qt::KeyboardModifiers modifiersProposing(Qt::DropAction action)
{
    return action == Qt::MoveAction ? Qt::ShiftModifier : Qt::NoModifier;
}

// Rows named a.jpg to d.jpg, taken in the opposite order, and the names of the list's rows.
const QHash<QString, QDateTime> takenAt = {
    { "/p/a.jpg", QDateTime(QDate(2024, 7, 14), QTime(12, 0), Qt::UTC) },
    { "/p/b.jpg", QDateTime(QDate(2024, 7, 14), QTime(11, 0), Qt::UTC) },
    { "/p/c.jpg", QDateTime(QDate(2024, 7, 14), QTime(10, 0), Qt::UTC) },
    { "/p/d.jpg", QDateTime(QDate(2024, 7, 14), QTime(9, 0), Qt::UTC) },
    { "/p/e.jpg", QDateTime(QDate(2024, 7, 14), QTime(8, 0), Qt::UTC) },
};

void appendRows(ImageListWidget *list, const QStringList &names)
{
    for (const QString &name : names)
        list->appendImage(QStringLiteral("/p/") + name, QImage(8, 8, QImage::Format_RGB32));
}

QStringList rowNames(const ImageListWidget &list)
{
    QStringList names;
    for (int i = 0; i < list.count(); ++i)
        names.append(list.rowText(i));
    return names;
}

} // namespace

class TestImageListWidget : public QObject
{
    Q_OBJECT

private slots:
    void dragsRowsAsMoves();
    void selectsSeveralRows();
    void dragOver_data();
    void dragOver();
    void dropsRowsWithin_data();
    void dropsRowsWithin();
    void dropsRowsOfAnotherList();
    void drop_data();
    void drop();
    void showsFocus();
    void sortByDateKeepsTheWindowResponsive();
    void sortByDateWhileTheListChanges_data();
    void sortByDateWhileTheListChanges();
};

// A row dragged with the mouse leaves as a move, so that dropped back into the list it changes
// the order instead of adding the image a second time.
void TestImageListWidget::dragsRowsAsMoves()
{
    ImageListWidget list;
    appendRows(&list, { "a.jpg", "b.jpg", "c.jpg" });
    list.resize(200, 300);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));

    const QPoint start = list.rowRect(1).center();
    QTest::mousePress(list.viewport(), Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(list.viewport(), start + QPoint(0, 2 * QApplication::startDragDistance()));
    QTest::mouseMove(list.viewport(), start + QPoint(0, 4 * QApplication::startDragDistance()));
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, Qt::NoModifier, start);
    // The drag is the list's child until the event loop next deletes it.
    const QDrag *drag = list.findChild<QDrag *>();
    QVERIFY(drag);
    QCOMPARE(drag->defaultAction(), Qt::MoveAction);
    QVERIFY(drag->supportedActions() & Qt::MoveAction);
    QVERIFY(
        drag->mimeData()->hasFormat(QStringLiteral("application/x-qabstractitemmodeldatalist")));
}

// Ctrl+click adds a row to the selection, so that several go at once with Remove.
void TestImageListWidget::selectsSeveralRows()
{
    ImageListWidget list;
    for (const char *name : { "/p/a.png", "/p/b.png", "/p/c.png" })
        list.appendImage(QLatin1String(name), QImage(8, 8, QImage::Format_RGB32));
    list.resize(200, 300);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const auto centre = [&list](int row) { return list.rowRect(row).center(); };
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, centre(0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, centre(2));
    QCOMPARE(list.selectedRows(), QList<int>({ 0, 2 }));
}

void TestImageListWidget::dragOver_data()
{
    QTest::addColumn<bool>("withUrls");
    QTest::addColumn<Qt::DropAction>("proposed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("urls, copy") << true << Qt::CopyAction << true;
    QTest::newRow("urls, move") << true << Qt::MoveAction << true;
    // Plain text is left to the base class, which has no use for it.
    QTest::newRow("plain text") << false << Qt::CopyAction << false;
}

void TestImageListWidget::dragOver()
{
    QFETCH(bool, withUrls);
    QFETCH(Qt::DropAction, proposed);
    QFETCH(bool, accepted);

    ImageListWidget list;
    list.resize(200, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));

    std::unique_ptr<QMimeData> data(
        withUrls ? urlData({ "https://example.org/a.png" }) : new QMimeData);
    if (!withUrls)
        data->setText(QStringLiteral("hello"));
    const QPoint pos(50, 50);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;

    const Qt::KeyboardModifiers modifiers = modifiersProposing(proposed);

    QDragEnterEvent enter(pos, actions, data.get(), Qt::LeftButton, modifiers);
    QCOMPARE(enter.proposedAction(), proposed);
    QCoreApplication::sendEvent(list.viewport(), &enter);
    QCOMPARE(enter.isAccepted(), accepted);
    if (!accepted)
        return; // Qt delivers moves only to a widget that accepted the enter.
    QCOMPARE(enter.dropAction(), proposed);

    QDragMoveEvent move(pos, actions, data.get(), Qt::LeftButton, modifiers);
    move.setDropAction(Qt::IgnoreAction);
    move.ignore();
    QCoreApplication::sendEvent(list.viewport(), &move);
    QVERIFY(move.isAccepted());
    QCOMPARE(move.dropAction(), proposed);

    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(list.viewport(), &leave);
}

void TestImageListWidget::drop_data()
{
    QTest::addColumn<QStringList>("urls");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::DropAction>("proposed");
    QTest::addColumn<QStringList>("emitted");

    QTest::newRow("local files in drag order")
        << QStringList { "file:///p/c.png", "file:///p/a.jpg", "file:///p/b.bmp" } << QString()
        << Qt::CopyAction << QStringList { "/p/c.png", "/p/a.jpg", "/p/b.bmp" };
    QTest::newRow("mixed local and web") << QStringList {
        "https://example.org/x.png", "file:///p/a.png", "ftp://h/y.png", "file:///p/b.png"
    } << QString() << Qt::CopyAction << QStringList { "/p/a.png", "/p/b.png" };
    QTest::newRow("a folder and a repeat")
        << QStringList { "file:///p/dir", "file:///p/a.png", "file:///p/a.png" } << QString()
        << Qt::CopyAction << QStringList { "/p/dir", "/p/a.png", "/p/a.png" };
    QTest::newRow("web links only")
        << QStringList { "https://example.org/x.png", "http://example.org/y.jpg" } << QString()
        << Qt::CopyAction << QStringList();
    QTest::newRow("no urls") << QStringList() << QStringLiteral("plain text") << Qt::CopyAction
                             << QStringList();
    QTest::newRow("proposed move ends as copy") << QStringList { "file:///p/a.png" } << QString()
                                                << Qt::MoveAction << QStringList { "/p/a.png" };
}

void TestImageListWidget::drop()
{
    QFETCH(QStringList, urls);
    QFETCH(QString, text);
    QFETCH(Qt::DropAction, proposed);
    QFETCH(QStringList, emitted);

    ImageListWidget list;
    list.resize(200, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy spy(&list, &ImageListWidget::imagesDropped);

    std::unique_ptr<QMimeData> data(urls.isEmpty() ? new QMimeData : urlData(urls));
    if (!text.isEmpty())
        data->setText(text);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    const Qt::KeyboardModifiers modifiers = modifiersProposing(proposed);
    // Qt sends a drop to the widget that accepted the drag's enter.
    QDragEnterEvent enter(QPoint(50, 50), actions, data.get(), Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(list.viewport(), &enter);
    // Links, even to the web, are taken up to the drop; plain text is not taken at all, and
    // had it come anyway (Qt would not send it) it would change nothing.
    QCOMPARE(enter.isAccepted(), !urls.isEmpty());

    QDropEvent event(QPointF(50, 50), actions, data.get(), Qt::LeftButton, modifiers);
    QCOMPARE(event.proposedAction(), proposed);
    QCoreApplication::sendEvent(list.viewport(), &event);

    if (emitted.isEmpty()) {
        QCOMPARE(spy.count(), 0);
    } else {
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toStringList(), emitted);
        QVERIFY(event.isAccepted());
        // Never a move: the source must not delete the files it handed over.
        QCOMPARE(event.dropAction(), Qt::CopyAction);
    }
    // What is not a local file is left to Qt's view, which takes none of it.
    QCOMPARE(event.isAccepted(), !emitted.isEmpty());
    QCOMPARE(list.count(), 0);
}

void TestImageListWidget::dropsRowsWithin_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("before");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QList<int>>("selectedAfter");
    QTest::newRow("one row down") << QList<int> { 0 } << 3
                                  << QStringList { "b.jpg", "c.jpg", "a.jpg", "d.jpg", "e.jpg" }
                                  << QList<int> { 2 };
    QTest::newRow("one row to the top")
        << QList<int> { 3 } << 0 << QStringList { "d.jpg", "a.jpg", "b.jpg", "c.jpg", "e.jpg" }
        << QList<int> { 0 };
    QTest::newRow("rows apart, together at the end")
        << QList<int> { 0, 2 } << 5 << QStringList { "b.jpg", "d.jpg", "e.jpg", "a.jpg", "c.jpg" }
        << QList<int> { 3, 4 };
    QTest::newRow("rows apart, around one of them")
        << QList<int> { 0, 4 } << 2 << QStringList { "b.jpg", "a.jpg", "e.jpg", "c.jpg", "d.jpg" }
        << QList<int> { 1, 2 };
}

// Rows dragged within the list go, together and in their order, to where they are let go; the
// move is one step of undo.
void TestImageListWidget::dropsRowsWithin()
{
    QFETCH(QList<int>, selected);
    QFETCH(int, before);
    QFETCH(QStringList, rows);
    QFETCH(QList<int>, selectedAfter);

    ImageListWidget list;
    const QStringList names = { "a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg" };
    appendRows(&list, names);
    list.setCurrentRow(selected.constFirst());
    for (int row : std::as_const(selected))
        list.setRowSelected(row, true);
    list.moveSelectedTo(before);
    QCOMPARE(rowNames(list), rows);
    QCOMPARE(list.selectedRows(), selectedAfter);
    list.commands()->undo();
    QCOMPARE(rowNames(list), names);
    QCOMPARE(list.selectedRows(), selected);
    list.commands()->redo();
    QCOMPARE(rowNames(list), rows);
}

// Rows dragged from another window of Lumarin come in as their files would, in their order.
void TestImageListWidget::dropsRowsOfAnotherList()
{
    ImageListWidget other;
    appendRows(&other, { "a.jpg", "b.jpg", "c.jpg" });
    std::unique_ptr<QMimeData> data(
        other.model()->mimeData({ other.model()->index(2, 0), other.model()->index(0, 0) }));
    QVERIFY(data);

    ImageListWidget list;
    list.resize(200, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy spy(&list, &ImageListWidget::imagesDropped);
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction | Qt::MoveAction, data.get(),
        Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent event(QPointF(50, 50), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton,
        Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &event);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toStringList(), QStringList({ "/p/a.jpg", "/p/c.jpg" }));
    QCOMPARE(event.dropAction(), Qt::CopyAction);
    QCOMPARE(list.count(), 0);
}

// Empty, so that only the frame can show where the focus is: in the highlight colour while the
// list has it, not while a text field beside it has.
void TestImageListWidget::showsFocus()
{
    QWidget window;
    auto *list = new ImageListWidget(&window);
    auto *field = new QLineEdit(&window);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(list);
    layout->addWidget(field);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QColor highlight = list->palette().color(QPalette::Highlight);
    const auto frameColour = [list] {
        const QImage image = list->grab().toImage();
        return QColor(image.pixel(0, image.height() / 2));
    };

    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    QVERIFY(frameColour() != highlight);
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());
    QCOMPARE(frameColour(), highlight);
}

// Dates slow to read (a large HEIF file, a slow disk) are read away from the event loop, which
// keeps turning, and the rows come in the order they were taken.
void TestImageListWidget::sortByDateKeepsTheWindowResponsive()
{
    ImageListWidget list;
    appendRows(&list, { "a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg" });
    list.setDateReader([](const QString &path) {
        QThread::msleep(400);
        return takenAt.value(path);
    });
    QSignalSpy finished(&list, &ImageListWidget::dateSortFinished);
    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 longestGap = 0;
    int tickCount = 0;
    QTimer ticks;
    connect(&ticks, &QTimer::timeout, this, [&] {
        const qint64 now = clock.elapsed();
        longestGap = qMax(longestGap, now - lastTick);
        lastTick = now;
        ++tickCount;
    });
    clock.start();
    ticks.start(10);
    // As a key press would, from the event loop.
    QTimer::singleShot(
        50, list.findChild<QAction *>(QStringLiteral("sortByDateAction")), &QAction::trigger);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
    // A tick after the sort, so that a stall at its very end is measured too.
    const int ticksAtEnd = tickCount;
    QTRY_VERIFY(tickCount > ticksAtEnd);
    ticks.stop();
    QCOMPARE(finished.constFirst().constFirst().toBool(), true);
    QCOMPARE(rowNames(list), QStringList({ "e.jpg", "d.jpg", "c.jpg", "b.jpg", "a.jpg" }));
    QVERIFY2(longestGap < 100, qPrintable(QStringLiteral("%1 ms").arg(longestGap)));
}

void TestImageListWidget::sortByDateWhileTheListChanges_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QList<bool>>("applied");
    QTest::addColumn<QStringList>("rows");
    // The dates apply to the rows still there; e.jpg, added meanwhile, was not read.
    QTest::newRow("rows added and removed") << "add and remove" << QList<bool> { true }
                                            << QStringList { "d.jpg", "c.jpg", "a.jpg", "e.jpg" };
    // The user's newer order wins.
    QTest::newRow("sorted by name")
        << "name" << QList<bool> { false } << QStringList { "a.jpg", "b.jpg", "c.jpg", "d.jpg" };
    QTest::newRow("a row moved") << "move" << QList<bool> { false }
                                 << QStringList { "b.jpg", "a.jpg", "c.jpg", "d.jpg" };
    QTest::newRow("cleared") << "clear" << QList<bool> { false } << QStringList { "e.jpg" };
    QTest::newRow("sorted by date again") << "date" << QList<bool> { false, true }
                                          << QStringList { "d.jpg", "c.jpg", "b.jpg", "a.jpg" };
}

void TestImageListWidget::sortByDateWhileTheListChanges()
{
    QFETCH(QString, meanwhile);
    QFETCH(QList<bool>, applied);
    QFETCH(QStringList, rows);

    ImageListWidget list;
    appendRows(&list, { "a.jpg", "b.jpg", "c.jpg", "d.jpg" });
    // The dates come only once the list has changed.
    QSemaphore gate;
    const auto open = qScopeGuard([&gate] { gate.release(); });
    list.setDateReader([&gate](const QString &path) {
        gate.acquire();
        gate.release();
        return takenAt.value(path);
    });
    QSignalSpy finished(&list, &ImageListWidget::dateSortFinished);
    list.sortByDateTaken();
    QVERIFY(list.isReadingDates());
    if (meanwhile == QLatin1String("add and remove")) {
        appendRows(&list, { "e.jpg" });
        list.setRowSelected(1, true);
        list.removeSelected();
    } else if (meanwhile == QLatin1String("name")) {
        list.sortByName();
    } else if (meanwhile == QLatin1String("move")) {
        list.setCurrentRow(0);
        list.moveSelected(1);
    } else if (meanwhile == QLatin1String("clear")) {
        list.clearImages();
        appendRows(&list, { "e.jpg" });
    } else if (meanwhile == QLatin1String("date")) {
        list.sortByDateTaken();
    }
    gate.release();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), applied.size(), 10000);
    QList<bool> seen;
    for (const QList<QVariant> &arguments : std::as_const(finished))
        seen.append(arguments.constFirst().toBool());
    // Two readings finish on worker threads in either order; which of them applied is what
    // counts.
    std::sort(seen.begin(), seen.end());
    std::sort(applied.begin(), applied.end());
    QCOMPARE(seen, applied);
    QVERIFY(!list.isReadingDates());
    QCOMPARE(rowNames(list), rows);
}

QTEST_MAIN(TestImageListWidget)
#include "tst_imagelistwidget.moc"
