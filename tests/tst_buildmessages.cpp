/*
 * Checks the wording of three free functions that turn a failed image, an odd video size or a list
 * of unusable photos into text for the user. Each check is a pair of slots: Qt Test runs the one
 * ending in _data first to fill a table, then calls its partner once for each row. The image rows
 * make real files in a temporary directory shared by the whole run, while the other two checks
 * create none.
 */
#include "buildmessages.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// What the window adds to a build's message: why a listed image failed, and the size a video of
// an odd width or height really has. Which image failed comes with the build's outcome.
class TestBuildMessages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void whyImageFailed_data();
    void whyImageFailed();
    void oddSizeNote_data();
    void oddSizeNote();
    void unusablePhotosText_data();
    void unusablePhotosText();

private:
    // Made with the test object and removed with its contents when that object is destroyed.
    QTemporaryDir files;
};

void TestBuildMessages::initTestCase()
{
    // A failure here stops the run before any row tries to write into a directory that does not
    // exist.
    QVERIFY(files.isValid());
}

// The kind is both a recipe and a file name: whyImageFailed() builds the file from it, so a new
// kind needs a branch there unless an empty file will do.
void TestBuildMessages::whyImageFailed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    const QString gone = QStringLiteral("The file is no longer there: it was moved, renamed or "
                                        "deleted.");
    const QString unreadable = QStringLiteral("The file cannot be read.");
    const QString notImage = QStringLiteral("The file is not an image, or it is damaged.");
    QTest::newRow("gone") << "gone" << gone;
    QTest::newRow("a folder now") << "folder" << unreadable;
    QTest::newRow("unreadable") << "unreadable" << unreadable;
#ifdef Q_OS_UNIX
    QTest::newRow("a FIFO") << "fifo" << unreadable;
#endif
    QTest::newRow("empty") << "empty" << notImage;
    QTest::newRow("damaged") << "damaged" << notImage;
    QTest::newRow("not an image") << "text" << notImage;
}

void TestBuildMessages::whyImageFailed()
{
    QFETCH(QString, kind);
    // With the kind in its name each row has a path of its own, so "gone" cannot meet a file left
    // by another row.
    const QString path = files.filePath(kind + QStringLiteral(".png"));
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("fifo")) {
#ifdef Q_OS_UNIX
        // Opening a FIFO to read normally waits for a writer, and none ever comes here, so a plain
        // open in the tested function would hang this row.
        QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
#endif
    } else if (kind != QLatin1String("gone")) {
        // "empty" matches neither branch below and stays at zero bytes.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (kind == QLatin1String("damaged")) {
            QImage image(32, 32, QImage::Format_RGB32);
            image.fill(Qt::red);
            QVERIFY(image.save(&file, "PNG"));
            // Half the bytes leave a file that starts as a PNG but breaks off.
            QVERIFY(file.resize(file.size() / 2));
        } else if (kind == QLatin1String("text") || kind == QLatin1String("unreadable")) {
            // "unreadable" gets the same text as "text", so only its permissions can account for
            // the different reason.
            QVERIFY(file.write("holiday notes\n") > 0);
        }
        file.close();
        if (kind == QLatin1String("unreadable")) {
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
            // Some users, such as root, can read the file regardless. The skip ends this row
            // alone.
            if (QFile(path).open(QIODevice::ReadOnly))
                QSKIP("This user reads files whatever their permissions");
        }
    }
    // The leading :: reaches the free function; without it the slot of the same name, which takes
    // no arguments, would be found.
    QTEST(::whyImageFailed(path), "reason");
}

void TestBuildMessages::oddSizeNote_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("note");
    // Takes the size after rounding up: 321 × 240 is expected as 322 × 240.
    const auto note = [](int width, int height) {
        return QStringLiteral("\nThe video is %1 × %2: MP4 video needs an even width and height, "
                              "so a black edge was added.")
            .arg(width)
            .arg(height);
    };
    // An even size needs no edge, so the note is empty.
    QTest::newRow("even") << QSize(1920, 1080) << QString();
    QTest::newRow("odd width") << QSize(321, 240) << note(322, 240);
    QTest::newRow("odd height") << QSize(320, 241) << note(320, 242);
    QTest::newRow("both odd") << QSize(1919, 1079) << note(1920, 1080);
    QTest::newRow("smallest") << QSize(1, 1) << note(2, 2);
}

void TestBuildMessages::oddSizeNote()
{
    QFETCH(QSize, size);
    QTEST(::oddSizeNote(size), "note");
}

// The heading depends on failing and total, with a lone photo worded apart from "None of the". The
// limit in shown cuts the list: 5 failing with 3 shown ends in "and 2 more", 3 with 3 adds no such
// line, and 0 lists them all.
void TestBuildMessages::unusablePhotosText_data()
{
    QTest::addColumn<int>("failing");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("text");
    // Photo i is "photo i.jpg", gone when i is even and damaged when it is odd.
    QTest::newRow("one of several")
        << 1 << 4 << 10 << "1 of 4 photos cannot be used:\nphoto 0.jpg (no longer there)";
    QTest::newRow("two of four") << 2 << 4 << 10
                                 << "2 of 4 photos cannot be used:\nphoto 0.jpg (no longer "
                                    "there)\nphoto 1.jpg (damaged)";
    QTest::newRow("the only one") << 1 << 1 << 10
                                  << "The photo cannot be used:\nphoto 0.jpg (no longer there)";
    QTest::newRow("all of them") << 2 << 2 << 10
                                 << "None of the 2 photos can be used:\nphoto 0.jpg (no longer "
                                    "there)\nphoto 1.jpg (damaged)";
    QTest::newRow("as many as are shown") << 3 << 9 << 3
                                          << "3 of 9 photos cannot be used:\nphoto 0.jpg (no "
                                             "longer there)\nphoto 1.jpg (damaged)\nphoto 2.jpg "
                                             "(no longer there)";
    QTest::newRow("more than are shown") << 5 << 9 << 3
                                         << "5 of 9 photos cannot be used:\nphoto 0.jpg (no "
                                            "longer there)\nphoto 1.jpg (damaged)\nphoto 2.jpg "
                                            "(no longer there)\nand 2 more";
    QTest::newRow("every one, however many") << 5 << 9 << 0
                                             << "5 of 9 photos cannot be used:\nphoto 0.jpg (no "
                                                "longer there)\nphoto 1.jpg (damaged)\nphoto "
                                                "2.jpg (no longer there)\nphoto 3.jpg "
                                                "(damaged)\nphoto 4.jpg (no longer there)";
}

void TestBuildMessages::unusablePhotosText()
{
    QFETCH(int, failing);
    QFETCH(int, total);
    QFETCH(int, shown);
    QList<ProblemImage> problems;
    // Full paths go in, yet the rows expect bare file names. No such files exist, so "damaged" can
    // only come from the entry itself.
    for (int i = 0; i < failing; ++i)
        problems.append({ i, files.filePath(QStringLiteral("photo %1.jpg").arg(i)),
            i % 2 ? QStringLiteral("damaged") : QStringLiteral("no longer there") });
    QTEST(::unusablePhotosText(problems, total, shown), "text");
}

// Slots are found through the meta-object, which the .moc include below supplies because the class
// is declared in a .cpp file.
QTEST_MAIN(TestBuildMessages)
#include "tst_buildmessages.moc"
