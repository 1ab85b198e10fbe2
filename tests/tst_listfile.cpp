// The saved list's format, without widgets: what is written, what is read back, and what is
// refused.
#include "listfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

// Checks that a list turned into JSON text reads back with the same paths and settings, that
// malformed text yields a problem and no images, and that a list on disk still finds its images
// once its folder is renamed. Qt Test runs a slot once per row of the slot with the same name plus
// _data, and the columns are fetched by name, so names and types must agree between the two. The
// round trip and the refusals work on text in memory, under a list path at which no file is
// created; only movedFolder writes to disk.
class TestListFile : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void refused_data();
    void refused();
    void movedFolder();
};

// Paths below the list's folder are stored relative to it, any other absolute.
void TestListFile::roundTrip_data()
{
    QTest::addColumn<QStringList>("images");
    QTest::addColumn<QStringList>("stored");
    // The list lies in @/trip, so "@/trip/day 2/b.jpg" loses that folder and is stored as "day
    // 2/b.jpg".
    QTest::newRow("beside and below") << QStringList { "@/trip/a.jpg", "@/trip/day 2/b.jpg" }
                                      << QStringList { "a.jpg", "day 2/b.jpg" };
    QTest::newRow("elsewhere") << QStringList { "@/other/c.jpg", "@/trip/a.jpg" }
                               << QStringList { "@/other/c.jpg", "a.jpg" };
    // "@/trip2" begins with the characters of "@/trip" without being inside it, so comparing bare
    // prefixes would wrongly make this path relative.
    QTest::newRow("a folder of a similar name")
        << QStringList { "@/trip2/a.jpg" } << QStringList { "@/trip2/a.jpg" };
    // Spaces, quotes, "#" and accented letters must come through unchanged, with no
    // percent-encoding.
    QTest::newRow("non-ASCII") << QStringList { "@/trip/été 'ñ' #1.heic" }
                               << QStringList { "été 'ñ' #1.heic" };
    QTest::newRow("none") << QStringList() << QStringList();
}

void TestListFile::roundTrip()
{
    QFETCH(QStringList, images);
    QFETCH(QStringList, stored);
    // "/p" as the system makes it absolute: on Windows on the current drive.
    const QString top = QFileInfo(QStringLiteral("/p")).absoluteFilePath();
    // Replaces the placeholder in place: with top "C:/p", "@/trip/a.jpg" becomes
    // "C:/p/trip/a.jpg", while relative entries such as "a.jpg" hold no "@" and stay as they are.
    images.replaceInStrings(QStringLiteral("@"), top);
    stored.replaceInStrings(QStringLiteral("@"), top);
    const QString listPath = top + QStringLiteral("/trip/trip.lumarin");
    ListFileContent content;
    content.images = images;
    content.hasOutput = true;
    content.outputSize = QSize(1280, 720);
    content.fps = 24;
    content.fitMode = FitMode::Crop;
    content.outputPath = top + QStringLiteral("/trip/trip.mp4");
    // As the kept list names the saved list it showed: absolute, also below the file's folder.
    content.documentPath = top + QStringLiteral("/trip/saved.lumarin");
    content.documentModified = true;
    const QByteArray text = listFileText(content, listPath);

    // The text is examined before it is read back, since a writer and a reader sharing the same
    // mistake would still pass a round trip. Text that does not parse gives an empty object here,
    // which fails at the format check.
    const QJsonObject root = QJsonDocument::fromJson(text).object();
    QCOMPARE(root.value(QStringLiteral("format")).toString(), QStringLiteral("lumarin-list"));
    QCOMPARE(root.value(QStringLiteral("version")).toInt(), 1);
    QStringList written;
    for (const QJsonValue &value : root.value(QStringLiteral("images")).toArray())
        written.append(value.toString());
    QCOMPARE(written, stored);
    const QJsonObject output = root.value(QStringLiteral("output")).toObject();
    QCOMPARE(output.value(QStringLiteral("fit")).toString(), QStringLiteral("crop"));
    QCOMPARE(output.value(QStringLiteral("path")).toString(), QStringLiteral("trip.mp4"));
    QCOMPARE(
        root.value(QStringLiteral("document")).toObject().value(QStringLiteral("path")).toString(),
        QDir::fromNativeSeparators(top) + QStringLiteral("/trip/saved.lumarin"));

    // Reading needs the same list path as writing, because relative entries are resolved against
    // its folder.
    const ListFileRead read = readListFile(text, listPath);
    QCOMPARE(read.problem, QString());
    QCOMPARE(read.content.images, images);
    QVERIFY(read.content.hasOutput);
    QCOMPARE(read.content.outputSize, QSize(1280, 720));
    QCOMPARE(read.content.fps, 24);
    QCOMPARE(read.content.fitMode, FitMode::Crop);
    QCOMPARE(read.content.outputPath, top + QStringLiteral("/trip/trip.mp4"));
    QCOMPARE(read.content.documentPath, top + QStringLiteral("/trip/saved.lumarin"));
    QVERIFY(read.content.documentModified);
}

void TestListFile::refused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("problem"); // the start of what the user reads
    const QString damaged = QStringLiteral("The file is not a Lumarin list, or it is damaged.");
    QTest::newRow("empty") << QByteArray() << damaged;
    // The text ends inside a string, so it is not valid JSON at all; the rows below parse and are
    // refused for their content.
    QTest::newRow("cut short") << QByteArray(R"({"format":"lumarin-list","version":1,"images":["a)")
                               << damaged;
    QTest::newRow("another format")
        << QByteArray(R"({"format":"x","version":1,"images":[]})") << damaged;
    QTest::newRow("no version") << QByteArray(R"({"format":"lumarin-list","images":[]})")
                                << damaged;
    QTest::newRow("images not a list")
        << QByteArray(R"({"format":"lumarin-list","version":1,"images":"a.jpg"})") << damaged;
    QTest::newRow("an image not a name")
        << QByteArray(R"({"format":"lumarin-list","version":1,"images":[3]})") << damaged;
    // Width, height and fit are acceptable here, so the refusal hangs on the frame rate of 0
    // alone.
    QTest::newRow("fps out of range")
        << QByteArray(R"({"format":"lumarin-list","version":1,"images":[],)"
                      R"("output":{"width":10,"height":10,"fps":0,"fit":"crop"}})")
        << damaged;
    QTest::newRow("unknown fit") << QByteArray(
        R"({"format":"lumarin-list","version":1,"images":[],)"
        R"("output":{"width":10,"height":10,"fps":1,"fit":"zoom"}})")
                                 << damaged;
    QTest::newRow("a document without its path") << QByteArray(
        R"({"format":"lumarin-list","version":1,"images":[],)"
        R"("document":{"modified":false}})") << damaged;
    // Unlike an image's path, a document's path may not be relative.
    QTest::newRow("a document's relative path")
        << QByteArray(R"({"format":"lumarin-list","version":1,"images":[],)"
                      R"("document":{"path":"trip.lumarin","modified":false}})")
        << damaged;
    // The number 1 does not pass for true.
    QTest::newRow("a document's mark not true or false")
        << QByteArray(R"({"format":"lumarin-list","version":1,"images":[],)"
                      R"("document":{"path":"/p/trip.lumarin","modified":1}})")
        << damaged;
    // The text is otherwise well formed, and gets its own message instead of the one for damage.
    QTest::newRow("a newer version")
        << QByteArray(R"({"format":"lumarin-list","version":2,"images":["a.jpg"]})")
        << QStringLiteral("The list was saved by a newer Lumarin (format version 2)");
}

void TestListFile::refused()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, problem);
    const ListFileRead read = readListFile(text, QStringLiteral("/p/list.lumarin"));
    // Only the start is compared, so the message may go on after it.
    QVERIFY2(read.problem.startsWith(problem), qPrintable(read.problem));
    // A refused list hands over nothing, even where the text names an image, as in the row for the
    // newer version.
    QVERIFY(read.content.images.isEmpty());
}

// A folder of photos with its list, moved elsewhere, opens with the photos where they are now.
void TestListFile::movedFolder()
{
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString before = work.filePath(QStringLiteral("before"));
    QVERIFY(QDir().mkpath(before + QStringLiteral("/sub")));
    ListFileContent content;
    // The image files are never created, so this also shows that loading keeps paths at which no
    // file exists.
    content.images = { before + QStringLiteral("/sub/a.jpg"), before + QStringLiteral("/b.jpg") };
    QString error;
    QVERIFY2(writeListFile(before + QStringLiteral("/trip.lumarin"), content, &error),
        qPrintable(error));
    const QString after = work.filePath(QStringLiteral("after"));
    // The rename must follow the writing: an absolute path stored in the file would still point
    // into "before" and fail the comparison below.
    QVERIFY(QDir().rename(before, after));
    const ListFileRead read = loadListFile(after + QStringLiteral("/trip.lumarin"));
    QCOMPARE(read.problem, QString());
    QCOMPARE(read.content.images,
        QStringList({ after + QStringLiteral("/sub/a.jpg"), after + QStringLiteral("/b.jpg") }));
    // No output settings were marked as present when writing, so none may appear on reading.
    QVERIFY(!read.content.hasOutput);
}

// Supplies main(); the .moc include below is needed because the Q_OBJECT class is defined in a
// source file, not a header.
QTEST_MAIN(TestListFile)
#include "tst_listfile.moc"
