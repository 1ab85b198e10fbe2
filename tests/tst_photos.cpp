#include "addedfiles.h"
#include "buildmessages.h"
#include "imagelistwidget.h"
#include "imageloader.h"
#include "mainwindow.h"
#include "photodate.h"
#include "testsupport.h"
#include "videobuilder.h"
#include "windowsupport.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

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
    void arguments_data();
    void arguments();
    void whyNotAdded_data();
    void whyNotAdded();
    void cutShortJpeg_data();
    void cutShortJpeg();
    void droppedFolder();
    void openFilesInOrder();
    void sortByName();
    void sortByDateTaken_data();
    void sortByDateTaken();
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
            names.append(list()->item(i)->text());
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
}

void TestPhotos::naturalOrder()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, sorted);
    std::sort(names.begin(), names.end(), naturalLess);
    QCOMPARE(names, sorted);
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
    const auto write = [](const QString &target, const QByteArray &content) {
        QFile file(target);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    };
    if (kind == QLatin1String("text")) {
        path += QStringLiteral(".txt");
        QVERIFY(write(path, "notes\n"));
    } else if (kind == QLatin1String("movie")) {
        path += QStringLiteral(".mov");
        QVERIFY(write(path,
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
        QVERIFY(write(path,
            QByteArray("\0\0\0\x18"
                       "ftypheic",
                12)
                + QByteArray(40, '\0')));
    } else if (kind == QLatin1String("empty")) {
        path += QStringLiteral(".jpg");
        QVERIFY(write(path, QByteArray()));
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
    // A 1600 x 1200 photo with detail throughout, about 1 MB as a JPEG, and what may follow its
    // end marker or be missing of it. Qt's reader fills what is missing with grey and reports
    // success.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("cut");
    QTest::newRow("whole") << "whole" << false;
    QTest::newRow("bytes after the end marker") << "trailing" << false;
    QTest::newRow("zeros after the end marker") << "padding" << false;
    QTest::newRow("first 20 KB") << "first 20 KB" << true;
    QTest::newRow("end marker half there") << "last byte missing" << true;
}

void TestPhotos::cutShortJpeg()
{
    QFETCH(QString, kind);
    QFETCH(bool, cut);
    REQUIRE_TOOL(ffmpeg, "ffmpeg");
    QImage picture(1600, 1200, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 7 + y * 3) % 256, (x * y) % 256, (x ^ y) % 256));
    }
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(picture.save(&buffer, "JPEG", 92));
    }
    QVERIFY(jpeg.endsWith("\xff\xd9"));
    if (kind == QLatin1String("trailing")) {
        // As a phone appends a video or a depth map after the photo.
        QByteArray appended(300 * 1024, '\0');
        for (qsizetype i = 0; i < appended.size(); ++i)
            appended[i] = char(i * 131 % 251);
        jpeg += appended;
    } else if (kind == QLatin1String("padding")) {
        jpeg += QByteArray(4096, '\0');
    } else if (kind == QLatin1String("first 20 KB")) {
        jpeg.truncate(20 * 1024);
    } else if (kind == QLatin1String("last byte missing")) {
        jpeg.chop(1);
    }
    const QString path = work->filePath(QStringLiteral("photo.jpg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(jpeg) == jpeg.size());
    file.close();

    ImageProblem problem = ImageProblem::None;
    const QImage image = loadImage(path, {}, DecodeLimit(), &problem);
    QCOMPARE(image.isNull(), cut);
    QCOMPARE(problem, cut ? ImageProblem::CutShort : ImageProblem::None);
    QCOMPARE(imageProblem(path), problem);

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
    VideoBuilder builder;
    builder.setImagePaths({ path });
    builder.setOutputSize(160, 120);
    builder.setOutputPath(output);
    builder.setFfmpegPath(ffmpeg);
    QSignalSpy finished(&builder, &VideoBuilder::finished);
    builder.run();
    QCOMPARE(finished.size(), 1);
    const QString message = finished.constFirst().at(1).toString();
    if (!cut) {
        QCOMPARE(message, QStringLiteral("Video created: ") + output);
        return;
    }
    QCOMPARE(message, QStringLiteral("Image cut short (damaged): ") + path);
    QCOMPARE(failedImage({ path }, message), path);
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
            QDateTime::fromString(dates.at(3), QStringLiteral("yyyy:MM:dd HH:mm:ss")));
        expected[1] = QStringLiteral("IMG_0004.heic");
        // The file itself is new: only the EXIF item gives its place.
        QFile file(heic);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime));
    }
    add(paths);
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(rowNames(), expected);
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
