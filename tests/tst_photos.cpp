#include "addedfiles.h"
#include "buildmessages.h"
#include "buildsupport.h"
#include "imagelistwidget.h"
#include "mainwindow.h"
#include "photodate.h"
#include "testsupport.h"
#include "videobuilder.h"
#include "windowsupport.h"

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/syscall.h>
#endif

namespace {

#ifdef Q_OS_LINUX
// While it lives, this thread is held to the files' permissions, as any user is, root too: root's
// power to read and list past them is set aside (and only in this thread's effective set, from
// which it comes back).
class PermissionsHonoured
{
public:
    PermissionsHonoured()
    {
        syscall(SYS_capget, &header, saved);
        __user_cap_data_struct reduced[2] = { saved[0], saved[1] };
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &header, reduced);
    }
    ~PermissionsHonoured() { syscall(SYS_capset, &header, saved); }
    PermissionsHonoured(const PermissionsHonoured &) = delete;
    PermissionsHonoured &operator=(const PermissionsHonoured &) = delete;

private:
    __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct saved[2] = {};
};
#endif

} // namespace

// Photos as people have them: folders, files given to the program, files that are not added
// and why, sorting by name and by date taken, and dialogs that start where the user was.
class TestPhotos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void naturalOrder_data();
    void naturalOrder();
    void naturalOrderIsStrictWeak();
    void arguments_data();
    void arguments();
    void whyNotAdded_data();
    void whyNotAdded();
    void cutShortJpeg_data();
    void cutShortJpeg();
    void droppedFolder();
    void passedOverWithReason_data();
    void passedOverWithReason();
    void openFilesInOrder();
    void sortByName();
    void sortByDateTaken_data();
    void sortByDateTaken();
    void dateInDaylightSavingGap();
    void addDialogStartsInLastFolder();
    void saveDialogStartsAtTheOutput();

private:
    QString image(const QString &name, QRgb colour = qRgb(200, 40, 40));
    void add(const QStringList &paths);
    ImageListWidget *list() const { return window->findChild<ImageListWidget *>("imageList"); }
    QString status() const { return window->findChild<QLabel *>("statusLabel")->text(); }
    QStringList rowNames() const
    {
        QStringList names;
        for (int i = 0; i < list()->count(); ++i)
            names.append(list()->rowText(i));
        return names;
    }
    bool exiftool(const QStringList &arguments);

    QTemporaryDir settingsDir;
    std::unique_ptr<QTemporaryDir> work;
    std::unique_ptr<MainWindow> window;
};

void TestPhotos::initTestCase()
{
    QVERIFY(settingsDir.isValid());
    useTestSettings(settingsDir.path());
}

void TestPhotos::init()
{
    work = std::make_unique<QTemporaryDir>();
    QVERIFY(work->isValid());
    QSettings().clear();
    window = std::make_unique<MainWindow>(nullptr);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestPhotos::cleanup()
{
    window.reset();
}

QString TestPhotos::image(const QString &name, QRgb colour)
{
    const QString path = work->filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage picture(32, 24, QImage::Format_RGB32);
    picture.fill(colour);
    const QByteArray format = name.endsWith(QLatin1String(".png")) ? "PNG" : "JPEG";
    return picture.save(path, format.constData()) ? path : QString();
}

void TestPhotos::add(const QStringList &paths)
{
    window->openFiles(paths);
    QTRY_VERIFY(!list()->isAdding());
}

bool TestPhotos::exiftool(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral("exiftool"),
               QStringList { QStringLiteral("-q"), QStringLiteral("-overwrite_original") }
                   + arguments)
        == 0;
}

void TestPhotos::naturalOrder_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("sorted");
    QTest::newRow("numbers as numbers") << QStringList { "IMG_10.jpg", "IMG_2.jpg", "IMG_1.jpg" }
                                        << QStringList { "IMG_1.jpg", "IMG_2.jpg", "IMG_10.jpg" };
    QTest::newRow("case ignored") << QStringList { "b.jpg", "A.jpg", "c.jpg" }
                                  << QStringList { "A.jpg", "b.jpg", "c.jpg" };
    QTest::newRow("two cameras") << QStringList { "IMG_0100.JPG", "DSC09.jpg", "IMG_0099.JPG" }
                                 << QStringList { "DSC09.jpg", "IMG_0099.JPG", "IMG_0100.JPG" };
    QTest::newRow("numbers inside names") << QStringList { "day 12 b.jpg", "day 3 a.jpg" }
                                          << QStringList { "day 3 a.jpg", "day 12 b.jpg" };
    // Fullwidth and Arabic-Indic digits count by their value, as ASCII ones do.
    QTest::newRow("digits of other scripts")
        << QStringList { QStringLiteral("IMG_10.jpg"), QStringLiteral("IMG_\uff12.jpg"),
               QStringLiteral("IMG_\u0663.jpg") }
        << QStringList { QStringLiteral("IMG_\uff12.jpg"), QStringLiteral("IMG_\u0663.jpg"),
               QStringLiteral("IMG_10.jpg") };
}

void TestPhotos::naturalOrder()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, sorted);
    std::sort(names.begin(), names.end(), naturalLess);
    QCOMPARE(names, sorted);
}

// std::sort needs a strict weak ordering, or its behaviour is undefined: checked over every
// pair and triple of random names mixing digits of several scripts with letters and marks.
void TestPhotos::naturalOrderIsStrictWeak()
{
    const QString alphabet = QStringLiteral("0129abzA.-_ \u00e9\u00c9\u00df\u03a9\u03c9"
                                            "\u00b2\uff10\uff12\u0660\u0663\u0967");
    QRandomGenerator random(20240331);
    // The cycle once seen: "10" < "a" < fullwidth two < "10".
    QStringList names = { "10", "a", QStringLiteral("\uff12"), QString() };
    while (names.size() < 160) {
        QString name;
        const int length = random.bounded(1, 6);
        for (int k = 0; k < length; ++k)
            name.append(alphabet.at(random.bounded(int(alphabet.size()))));
        names.append(name);
    }
    const qsizetype n = names.size();
    std::vector<char> less(size_t(n * n));
    for (qsizetype x = 0; x < n; ++x) {
        for (qsizetype y = 0; y < n; ++y)
            less[size_t(x * n + y)] = naturalLess(names.at(x), names.at(y));
    }
    const auto lt = [&](qsizetype x, qsizetype y) { return bool(less[size_t(x * n + y)]); };
    const auto incomparable = [&](qsizetype x, qsizetype y) { return !lt(x, y) && !lt(y, x); };
    const auto named = [&](std::initializer_list<qsizetype> indices) {
        QStringList shown;
        for (qsizetype index : indices)
            shown.append(u'"' + names.at(index) + u'"');
        return shown.join(QStringLiteral(", ")).toUtf8();
    };
    for (qsizetype x = 0; x < n; ++x) {
        QVERIFY2(!lt(x, x), named({ x }).constData());
        for (qsizetype y = 0; y < n; ++y) {
            QVERIFY2(!(lt(x, y) && lt(y, x)), named({ x, y }).constData());
            for (qsizetype z = 0; z < n; ++z) {
                if (lt(x, y) && lt(y, z))
                    QVERIFY2(lt(x, z), named({ x, y, z }).constData());
                if (incomparable(x, y) && incomparable(y, z))
                    QVERIFY2(incomparable(x, z), named({ x, y, z }).constData());
            }
        }
    }
}

void TestPhotos::arguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("relative, in order") << QStringList { "b.jpg", "a.heic",
        "folder/" } << QStringList { "WORK/b.jpg", "WORK/a.heic", "WORK/folder" };
    QTest::newRow("absolute") << QStringList { "WORK/x/../y.jpg" } << QStringList { "WORK/y.jpg" };
    QTest::newRow("a file URL") << QStringList { "URL/a%20b.jpg" }
                                << QStringList { "WORK/a b.jpg" };
    QTest::newRow("none") << QStringList {} << QStringList {};
}

void TestPhotos::arguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, paths);
    const QString url = QUrl::fromLocalFile(work->path()).toString();
    for (QString &argument : arguments)
        argument.replace(QStringLiteral("WORK"), work->path()).replace(QStringLiteral("URL"), url);
    for (QString &path : paths)
        path.replace(QStringLiteral("WORK"), work->path());
    QCOMPARE(pathsFromArguments(arguments, work->path()), paths);
}

void TestPhotos::whyNotAdded_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("text") << "text"
                          << "not an image";
    QTest::newRow("a movie") << "movie"
                             << "not an image";
    QTest::newRow("damaged jpeg") << "damaged"
                                  << "damaged";
    QTest::newRow("damaged heic") << "damaged heic"
                                  << "damaged";
    QTest::newRow("zero bytes") << "empty"
                                << "empty";
    QTest::newRow("gone") << "gone"
                          << "no longer there";
    QTest::newRow("folder") << "folder"
                            << "a folder";
#ifdef Q_OS_UNIX
    QTest::newRow("fifo") << "fifo"
                          << "not a regular file";
    // Root reads any file.
    if (geteuid() != 0)
        QTest::newRow("unreadable") << "unreadable"
                                    << "cannot be read";
#endif
}

void TestPhotos::whyNotAdded()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QString path = work->filePath(QStringLiteral("file"));
    if (kind == QLatin1String("text")) {
        path += QStringLiteral(".txt");
        QVERIFY(writeFile(path, "notes\n"));
    } else if (kind == QLatin1String("movie")) {
        path += QStringLiteral(".mov");
        QVERIFY(writeFile(path,
            QByteArray("\0\0\0\x14"
                       "ftypqt  ",
                12)
                + QByteArray(64, 'x')));
    } else if (kind == QLatin1String("damaged")) {
        path = image(QStringLiteral("cut.jpg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        file.resize(20);
    } else if (kind == QLatin1String("damaged heic")) {
        path += QStringLiteral(".heic");
        QVERIFY(writeFile(path,
            QByteArray("\0\0\0\x18"
                       "ftypheic",
                12)
                + QByteArray(40, '\0')));
    } else if (kind == QLatin1String("empty")) {
        path += QStringLiteral(".jpg");
        QVERIFY(writeFile(path, QByteArray()));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
#ifdef Q_OS_UNIX
    } else if (kind == QLatin1String("fifo")) {
        QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    } else if (kind == QLatin1String("unreadable")) {
        path = image(QStringLiteral("locked.jpg"));
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
#endif
    }
    QCOMPARE(::whyNotAdded(path), reason);
}

void TestPhotos::cutShortJpeg_data()
{
    addJpegEndRows();
}

void TestPhotos::cutShortJpeg()
{
    QFETCH(QString, kind);
    QFETCH(bool, cut);
    REQUIRE_TOOL(ffmpeg, "ffmpeg");
    const QByteArray jpeg = detailedJpeg(kind);
    QVERIFY(!jpeg.isEmpty());
    const QString path = work->filePath(QStringLiteral("photo.jpg"));
    QVERIFY(writeFile(path, jpeg));

    // Added, or passed over by name with the reason.
    add({ path });
    if (cut) {
        QCOMPARE(rowNames(), QStringList());
        QVERIFY2(status().contains(QStringLiteral("photo.jpg (damaged (cut short))")),
            qPrintable(status()));
    } else {
        QCOMPARE(rowNames(), QStringList { QStringLiteral("photo.jpg") });
    }

    // A listed photo cut short later fails the build, which names it.
    const QString output = work->filePath(QStringLiteral("out.mp4"));
    BuildSettings settings;
    settings.images = QStringList { path };
    settings.size = QSize(160, 120);
    settings.output = output;
    settings.ffmpeg = ffmpeg;
    VideoBuilder builder(settings);
    QSignalSpy finished(&builder, &VideoBuilder::finished);
    builder.run();
    QCOMPARE(finished.size(), 1);
    const BuildOutcome outcome = outcomeOf(finished);
    const QString message = outcome.message;
    if (!cut) {
        QCOMPARE(message, QStringLiteral("Video created: ") + output);
        return;
    }
    QCOMPARE(message, QStringLiteral("Image cut short (damaged): ") + path);
    QCOMPARE(outcome.failedImage, 0);
    QCOMPARE(whyImageFailed(path),
        QStringLiteral("The file is damaged: it ends before its image does."));
}

void TestPhotos::droppedFolder()
{
    // 50 files of all kinds: the images come in natural order; the rest are named and counted.
    QStringList expected;
    for (int i = 1; i <= 40; ++i) {
        const QString name = QStringLiteral("IMG_%1.%2").arg(i).arg(i % 2 ? "jpg" : "png");
        QVERIFY(!image(QStringLiteral("trip/") + name).isEmpty());
        expected.append(name);
    }
    for (int i = 0; i < 8; ++i) {
        QFile text(work->filePath(QStringLiteral("trip/notes %1.txt").arg(i)));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("a note\n");
    }
    QFile(work->filePath(QStringLiteral("trip/empty.jpg"))).open(QIODevice::WriteOnly);
    QVERIFY(QDir().mkpath(work->filePath(QStringLiteral("trip/raw"))));
    QVERIFY(!image(QStringLiteral("trip/raw/inside.jpg")).isEmpty());
    QFile hidden(work->filePath(QStringLiteral("trip/.thumbnails.db")));
    QVERIFY(hidden.open(QIODevice::WriteOnly));
    hidden.close();

    add({ work->filePath(QStringLiteral("trip")) });
    QCOMPARE(rowNames(), expected);
    QCOMPARE(status(),
        QStringLiteral("Added 40 images. Skipped 10 files: raw (a folder), empty.jpg (empty), "
                       "notes 0.txt (not an image), and 7 more."));
    // The images keep their folder's order.
    QCOMPARE(list()->imagePaths().value(1), work->filePath(QStringLiteral("trip/IMG_2.png")));
}

void TestPhotos::passedOverWithReason_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("skipped");
#ifdef Q_OS_LINUX
    // Latin-1 bytes in a UTF-8 system: QDir's listings leave such a name out, and a path decoded
    // from an argument no longer opens it.
    const QString latin1Name = QStringLiteral("caf\ufffd.jpg (name cannot be read in this "
                                              "system's encoding)");
    QTest::newRow("a name in another encoding, in a folder") << "encoding in folder" << latin1Name;
    QTest::newRow("a name in another encoding, as an argument")
        << "encoding as argument" << latin1Name;
    // QDir lists a folder it may not read as empty.
    QTest::newRow("a folder that cannot be read") << "unreadable folder"
                                                  << "locked (cannot be read)";
#else
    QSKIP("Names in another encoding and folders of mode 000 are made on Linux");
#endif
}

// Named as passed over, with the true reason, beside the photo that is added.
void TestPhotos::passedOverWithReason()
{
#ifdef Q_OS_LINUX
    QFETCH(QString, kind);
    QFETCH(QString, skipped);
    const QString photo = image(QStringLiteral("ok.jpg"));
    QString given = work->filePath(QStringLiteral("trip"));
    QVERIFY(QDir().mkpath(given));
    const QByteArray latin1Path = QFile::encodeName(given) + "/caf\xe9.jpg";
    const QString locked = work->filePath(QStringLiteral("locked"));
    // QTemporaryDir cannot remove what QDir does not list, nor enter a folder of mode 000.
    const auto restore = qScopeGuard([&] {
        ::unlink(latin1Path.constData());
        QFile::setPermissions(
            locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    if (kind.startsWith(QLatin1String("encoding"))) {
        const int fd = ::open(latin1Path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0);
        QFile source(photo);
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray jpeg = source.readAll();
        QCOMPARE(::write(fd, jpeg.constData(), size_t(jpeg.size())), ssize_t(jpeg.size()));
        ::close(fd);
        // As QCoreApplication::arguments() decodes the program's argv.
        if (kind == QLatin1String("encoding as argument"))
            given = QFile::decodeName(latin1Path);
    } else {
        QVERIFY(QDir().mkpath(locked));
        QVERIFY(!image(QStringLiteral("locked/inside.jpg")).isEmpty());
        QVERIFY(QFile::setPermissions(locked, QFileDevice::Permissions()));
        given = locked;
    }
    const PermissionsHonoured asAnyUser;
    if (kind == QLatin1String("unreadable folder")) {
        DIR *listing = opendir(QFile::encodeName(locked).constData());
        if (listing) {
            closedir(listing);
            QSKIP("A folder of mode 000 can still be listed here");
        }
    }
    add(pathsFromArguments({ given, photo }, work->path()));
    QCOMPARE(rowNames(), QStringList({ "ok.jpg" }));
    QCOMPARE(status(), QStringLiteral("Added 1 image. Skipped 1 file: %1.").arg(skipped));
#endif
}

void TestPhotos::openFilesInOrder()
{
    const QString b = image(QStringLiteral("b.jpg"));
    const QString a = image(QStringLiteral("a.jpg"));
    image(QStringLiteral("folder/IMG_10.jpg"));
    image(QStringLiteral("folder/IMG_9.jpg"));
    add({ b, a, work->filePath(QStringLiteral("folder")) });
    QCOMPARE(rowNames(), QStringList({ "b.jpg", "a.jpg", "IMG_9.jpg", "IMG_10.jpg" }));
    QCOMPARE(status(), QStringLiteral("4 image(s) in the project."));
}

void TestPhotos::sortByName()
{
    add({ image(QStringLiteral("IMG_10.jpg")), image(QStringLiteral("b.jpg")),
        image(QStringLiteral("IMG_9.jpg")), image(QStringLiteral("A.jpg")) });
    // By the keyboard, while the list has the focus.
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(rowNames(), QStringList({ "A.jpg", "b.jpg", "IMG_9.jpg", "IMG_10.jpg" }));
    QCOMPARE(list()->imagePaths().value(3), work->filePath(QStringLiteral("IMG_10.jpg")));
}

void TestPhotos::sortByDateTaken_data()
{
    QTest::addColumn<QString>("how");
#ifndef Q_OS_WIN
    // Their fixtures come from exiftool and heif-enc, Linux programs that a Windows test under
    // Wine cannot run.
    QTest::newRow("EXIF of two cameras") << "exif";
    QTest::newRow("HEIF's EXIF beside JPEGs") << "heif";
#endif
    QTest::newRow("modification time without EXIF") << "mtime";
}

void TestPhotos::sortByDateTaken()
{
    QFETCH(QString, how);
    // Named against their order in time, as two cameras' numbers are.
    const QStringList names = { "DSC_0001.jpg", "IMG_0002.jpg", "DSC_0003.jpg", "IMG_0004.jpg" };
    const QStringList dates = { "2024:07:14 12:00:00", "2024:07:14 09:30:00", "2024:07:15 08:00:00",
        "2024:07:14 10:00:00" };
    const QStringList inTime = { "IMG_0002.jpg", "IMG_0004.jpg", "DSC_0001.jpg", "DSC_0003.jpg" };
    QStringList paths;
    for (int i = 0; i < names.size(); ++i) {
        const QString path = image(names.at(i));
        if (how == QLatin1String("mtime")) {
            const QDateTime when = QDateTime::fromString(dates.at(i), "yyyy:MM:dd HH:mm:ss");
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
        } else {
            REQUIRE_TOOL(tool, "exiftool");
            QVERIFY(exiftool({ "-DateTimeOriginal=" + dates.at(i), path }));
        }
        paths.append(path);
    }
    QStringList expected = inTime;
    if (how == QLatin1String("heif")) {
        // The phone's photo: its date is in the HEIF file's own EXIF item.
        REQUIRE_TOOL(heifEnc, "heif-enc");
        const QString heic = work->filePath(QStringLiteral("IMG_0004.heic"));
        QCOMPARE(QProcess::execute(heifEnc, { "-q", "50", paths.at(3), "-o", heic }), 0);
        QFile::remove(paths.at(3));
        paths[3] = heic;
        QCOMPARE(photoDateTaken(heic),
            QDateTime(QDate::fromString(dates.at(3).left(10), QStringLiteral("yyyy:MM:dd")),
                QTime::fromString(dates.at(3).mid(11), QStringLiteral("HH:mm:ss")), Qt::UTC));
        expected[1] = QStringLiteral("IMG_0004.heic");
        // The file itself is new: only the EXIF item gives its place.
        QFile file(heic);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime));
    }
    add(paths);
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(rowNames(), expected);
}

// A camera's clock reads local time with no zone: 02:30 on the night clocks go forward is a time
// the local zone skips, and still sorts between 01:30 and 03:30, not by the file's time.
void TestPhotos::dateInDaylightSavingGap()
{
    const QDate changeover(2024, 3, 31);
    const QDateTime local(changeover, QTime(2, 30));
    if (local.isValid() && local.time() == QTime(2, 30))
        QSKIP("The local zone has no daylight-saving gap at 2024-03-31 02:30 (TZ=Europe/Berlin "
              "has one)");
    const QByteArray gap = "2024:03:31 02:30:00";
    QCOMPARE(exifDateTaken(exifBlock(gap)), QDateTime(changeover, QTime(2, 30), Qt::UTC));

    // Named against their order in time; the file in the gap is the newest on disk.
    const QList<std::pair<QString, QByteArray>> photos = { { "a.jpg", "2024:03:31 03:30:00" },
        { "b.jpg", "2024:03:31 01:30:00" }, { "c.jpg", gap } };
    QStringList paths;
    for (const auto &[name, date] : photos) {
        const QString path = image(name);
        QVERIFY(addExif(path, date));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(name == QLatin1String("c.jpg")
                ? QDateTime::currentDateTime()
                : QDateTime(QDate(2020, 1, 1), QTime(12, 0)),
            QFileDevice::FileModificationTime));
        paths.append(path);
    }
    add(paths);
    QCOMPARE(list()->count(), 3);
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(rowNames(), QStringList({ "b.jpg", "c.jpg", "a.jpg" }));
}

void TestPhotos::addDialogStartsInLastFolder()
{
    const QString photo = image(QStringLiteral("holiday/beach.jpg"));
    add({ photo });
    // Also after a restart.
    window = std::make_unique<MainWindow>(nullptr);
    window->show();
    QString startedIn;
    const ModalWatch answer = whenModalOpens([&](QWidget *modal) {
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            startedIn = dialog->directory().absolutePath();
            dialog->reject();
        }
    });
    window->findChild<QPushButton *>("addButton")->click();
    QTRY_VERIFY(!startedIn.isEmpty());
    QCOMPARE(startedIn, work->filePath(QStringLiteral("holiday")));
}

void TestPhotos::saveDialogStartsAtTheOutput()
{
    QVERIFY(QDir().mkpath(work->filePath(QStringLiteral("videos"))));
    QVERIFY(QDir().mkpath(work->filePath(QStringLiteral("elsewhere"))));
    auto *output = window->findChild<QLineEdit *>("outputEdit");
    const auto open = [&](QString *folder, QString *name) {
        const ModalWatch answer = whenModalOpens([&](QWidget *modal) {
            if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
                *folder = dialog->directory().absolutePath();
                *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
                dialog->reject();
            }
        });
        window->findChild<QPushButton *>("outputBrowseButton")->click();
        QTRY_VERIFY(!folder->isEmpty());
    };
    // The field's folder and name, whatever folder the photos came from.
    add({ image(QStringLiteral("elsewhere/photo.jpg")) });
    output->setText(work->filePath(QStringLiteral("videos/summer.mp4")));
    QString folder, name;
    open(&folder, &name);
    QCOMPARE(folder, work->filePath(QStringLiteral("videos")));
    QCOMPARE(name, QStringLiteral("summer.mp4"));

    // An empty field: the folder of the last video made.
    QSettings().setValue(
        QStringLiteral("lastOutputFolder"), work->filePath(QStringLiteral("videos")));
    output->clear();
    folder.clear();
    open(&folder, &name);
    QCOMPARE(folder, work->filePath(QStringLiteral("videos")));
}

QTEST_MAIN(TestPhotos)
#include "tst_photos.moc"
