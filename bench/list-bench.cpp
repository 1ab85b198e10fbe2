// Measures what the list's edits cost the GUI thread on a long list: a shown window (offscreen
// unless told otherwise) gets 5 000 small real JPEGs, in a shuffled order and with shuffled
// modification times, and each edit is made through the control a user would use. For each,
// every event the GUI thread handles is timed from the edit until the window is quiet again
// (the list's layout, the repaint, the status line, the kept list's write) and summed; the
// edit's own call is given beside it. Each edit runs in several rounds; medians are printed.
// Last, the window is closed and started again, and the restore of the kept list is timed.
//
//   lumarin-listbench [--rows N] [--rounds N]
#include "imagelistwidget.h"
#include "keptlist.h"
#include "mainwindow.h"
#include "thumbnailloader.h"
#include "timedapplication.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <vector>

namespace {

double milliseconds(qint64 nanoseconds)
{
    return double(nanoseconds) / 1e6;
}

void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        settle(1);
    }
    return true;
}

// Small photos of one colour each, named in order, handed out shuffled; their modification
// times are shuffled too, so that both sorts reorder every row.
QStringList makePhotos(const QString &folder, int count)
{
    QRandomGenerator random(27);
    std::vector<int> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), random);
    std::vector<int> times = order;
    std::shuffle(times.begin(), times.end(), random);
    const QDateTime base(QDate(2024, 6, 1), QTime(12, 0));
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString path
            = folder + QStringLiteral("/photo_%1.jpg").arg(order.at(size_t(i)), 4, 10, QChar('0'));
        QImage photo(48, 32, QImage::Format_RGB32);
        photo.fill(QColor::fromHsv(i % 360, 160, 200));
        if (!photo.save(path, "JPEG", 80))
            return {};
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite)
            || !file.setFileTime(
                base.addSecs(times.at(size_t(i))), QFileDevice::FileModificationTime))
            return {};
        paths.append(path);
    }
    return paths;
}

struct Cost
{
    double call = 0;
    double all = 0;
    double longest = 0;
};

// The edit, then everything the GUI thread does until the window is quiet: the kept list is
// written a moment after the last change, so the quiet is waited for past that.
Cost measure(TimedApplication &app, const std::function<void()> &edit,
    const std::function<bool()> &done = {})
{
    settle(KeptList::writeDelayMs + 200);
    app.startTiming();
    QElapsedTimer clock;
    clock.start();
    edit();
    const qint64 call = clock.nsecsElapsed();
    app.record(call);
    if (done && !waitUntil(done, 600'000))
        std::fprintf(stderr, "An edit did not finish.\n");
    settle(KeptList::writeDelayMs + 200);
    app.timing = false;
    return { milliseconds(call), milliseconds(app.busyNs), milliseconds(app.longestNs) };
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values.at(values.size() / 2);
}

template <typename T = QWidget> T *control(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("The window has no %s", name);
    return found;
}

void select(ImageListWidget *list, const std::vector<int> &rows)
{
    list->clearSelection();
    if (rows.empty())
        return;
    list->setCurrentRow(rows.front(), QItemSelectionModel::NoUpdate);
    for (int row : rows)
        list->setRowSelected(row, true);
}

// Every 50th row from the 25th: 100 rows of 5 000, spread over the list.
std::vector<int> spread(int rows, int count)
{
    std::vector<int> picked;
    const int step = std::max(1, rows / count);
    for (int row = step / 2; row < rows && int(picked.size()) < count; row += step)
        picked.push_back(row);
    return picked;
}

bool rowsAreIn(MainWindow *window, int rows)
{
    const auto *loader = window->findChild<ThumbnailLoader *>();
    return control<ImageListWidget>(window, "imageList")->count() == rows && loader
        && loader->isIdle();
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TimedApplication app(argc, argv);
    int rowCount = 5000;
    int rounds = 5;
    const QStringList arguments = QCoreApplication::arguments();
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--rows"))
            rowCount = arguments.at(i + 1).toInt();
        else if (arguments.at(i) == QLatin1String("--rounds"))
            rounds = arguments.at(i + 1).toInt();
    }
    QTemporaryDir work;
    if (!work.isValid())
        return 1;
    QCoreApplication::setOrganizationName(QStringLiteral("Lumarin"));
    QCoreApplication::setApplicationName(QStringLiteral("lumarin-listbench"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, work.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, work.path());
    KeptList::setFile(work.filePath(QStringLiteral("data/list.json")));
    const QString folder = work.filePath(QStringLiteral("photos"));
    QDir().mkpath(folder);
    const QStringList photos = makePhotos(folder, rowCount);
    if (photos.size() != rowCount)
        return 1;

    std::map<std::string, std::vector<Cost>> costs;
    std::vector<std::string> order;
    const auto keep = [&costs, &order](const std::string &name, const Cost &cost) {
        if (!costs.count(name))
            order.push_back(name);
        costs[name].push_back(cost);
    };

    auto window = std::make_unique<MainWindow>();
    window->resize(1000, 800);
    window->show();
    settle(200);
    auto *list = control<ImageListWidget>(window.get(), "imageList");
    QElapsedTimer wall;
    wall.start();
    const Cost added = measure(
        app,
        [&] { QMetaObject::invokeMethod(window.get(), "addImages", Q_ARG(QStringList, photos)); },
        [&] { return rowsAreIn(window.get(), rowCount); });
    const double addWall = double(wall.elapsed()) / 1000.0;
    keep("add", added);

    auto *undo = control<QAction>(window.get(), "undoAction");
    auto *redo = control<QAction>(window.get(), "redoAction");
    const auto click = [&](const char *button) {
        return [&, button] { control<QPushButton>(window.get(), button)->click(); };
    };
    bool sorted = false;
    QObject::connect(list, &ImageListWidget::dateSortFinished, [&sorted] { sorted = true; });
    for (int round = 0; round < rounds; ++round) {
        select(list, { rowCount / 2 });
        keep("remove one row", measure(app, click("removeButton")));
        keep("undo (of removing one row)", measure(app, [&] { undo->trigger(); }));
        keep("redo (of removing one row)", measure(app, [&] { redo->trigger(); }));
        undo->trigger();

        select(list, spread(list->count(), 100));
        keep("remove 100 rows", measure(app, click("removeButton")));
        keep("undo (of removing 100 rows)", measure(app, [&] { undo->trigger(); }));

        select(list, { rowCount * 4 / 5 });
        keep("move to top, one row", measure(app, click("moveTopButton")));
        select(list, { rowCount / 5 });
        keep("move to bottom, one row", measure(app, click("moveBottomButton")));
        select(list, spread(list->count(), 100));
        keep("move to top, 100 rows", measure(app, click("moveTopButton")));
        select(list, spread(list->count(), 100));
        keep("move to bottom, 100 rows", measure(app, click("moveBottomButton")));
        select(list, { rowCount / 2 });
        keep("move up, one row", measure(app, click("upButton")));

        keep("sort by name", measure(app, [&] { list->sortByName(); }));
        undo->trigger();
        sorted = false;
        keep("sort by date",
            measure(
                app, [&] { list->sortByDateTaken(); }, [&] { return sorted; }));
        keep("undo (of a sort)", measure(app, [&] { undo->trigger(); }));
        keep("redo (of a sort)", measure(app, [&] { redo->trigger(); }));
        undo->trigger();

        // Clear and its undo replace the whole list.
        keep("clear", measure(app, click("clearButton")));
        keep("undo (of clear)", measure(app, [&] { undo->trigger(); }));
    }

    // Closed and started again with the same kept list.
    for (int round = 0; round < rounds; ++round) {
        window.reset();
        settle(200);
        double shown = 0;
        const Cost restored = measure(
            app,
            [&] {
                QElapsedTimer clock;
                clock.start();
                window = std::make_unique<MainWindow>();
                window->resize(1000, 800);
                window->show();
                shown = milliseconds(clock.nsecsElapsed());
            },
            [&] { return rowsAreIn(window.get(), rowCount); });
        keep("restore at start", restored);
        keep("restore at start: until the window is shown", { shown, shown, shown });
    }

    std::printf("%d rows of %d x %d JPEGs, window %d x %d, %s platform; medians of %d rounds.\n",
        rowCount, 48, 32, 1000, 800, qPrintable(QGuiApplication::platformName()), rounds);
    std::printf("Adding them took %.2f s until every row was in.\n\n", addWall);
    std::printf("| edit | the call (ms) | GUI thread in all (ms) | longest stretch (ms) |\n");
    std::printf("|---|---:|---:|---:|\n");
    for (const std::string &name : order) {
        std::vector<double> call, all, longest;
        for (const Cost &cost : costs.at(name)) {
            call.push_back(cost.call);
            all.push_back(cost.all);
            longest.push_back(cost.longest);
        }
        std::printf("| %s | %.1f | %.1f | %.1f |\n", name.c_str(), median(call), median(all),
            median(longest));
    }
    return 0;
}
