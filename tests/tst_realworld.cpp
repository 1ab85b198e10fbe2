// Real-world files and faults, through the window with the real ffmpeg: for every case the rows
// added, the build's outcome and message, nothing left in the temporary folder, and the source
// files untouched.
#include "imagelistwidget.h"
#include "imageloader.h"
#include "mainwindow.h"
#include "testsupport.h"
#include "thumbnailloader.h"
#include "windowsupport.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>

namespace {

// The video is set to this size in cases(), and firstFramePixel() uses the width as its row
// length, so the two must agree. Every probe point in cases_data() lies inside 160 x 90.
const QSize videoSize(160, 90);
// The same colour is written as rgb(40,200,60) in the arguments of makeInputs(); change both
// together or the probes compare against the wrong value.
const QRgb green = qRgb(40, 200, 60);

struct Probe
{
    QPoint point; // in the first frame
    QRgb colour;
};

// Maps each file's full path to its SHA-256, so comparing two maps shows a changed, added, renamed
// or deleted file. Subfolders are included because one case keeps its photo two folders down.
// Empty folders leave no entry.
QMap<QString, QByteArray> checksums(const QString &folder)
{
    QMap<QString, QByteArray> sums;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // A file that cannot be read gets no entry, so one that becomes unreadable during the test
        // also makes the maps differ.
        if (file.open(QIODevice::ReadOnly))
            sums.insert(path, QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256));
    }
    return sums;
}

} // namespace

// Each row of cases_data() runs cases() once, between its own init() and cleanup(). makeInputs()
// turns the row's kind into files and paths, cases() drives the window with them, and
// firstFramePixel() looks into the finished video.
class TestRealWorld : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cases_data();
    void cases();

private:
    QString run(const QString &tool, const QStringList &arguments);
    QString makeInputs(
        const QString &kind, QStringList *paths, QString *outputPath, QString *ffmpegPath);
    QRgb firstFramePixel(const QString &video, const QPoint &point);

    QTemporaryDir settingsDir;
    // Replaced for each row, which deletes the former row's folder with everything in it.
    std::unique_ptr<QTemporaryDir> work;
    QString sources; // every file a case makes for the list lies below this folder
    // Where the build of a row may put its temporary files. It is only a path until cases()
    // creates it, so makeInputs() can still choose another name.
    QString tempRoot;
    // The temporary folder as it was before the first row changed it.
    QString outerTemp;
    // Set only by the cases that need a fake program with given behaviour; null in the others.
    std::unique_ptr<FakeFfmpeg> fake;
    QString convert;
    QString exiftool;
    // Used here to decode the result. The program the window runs is chosen separately, through
    // the ffmpegPath of makeInputs().
    QString ffmpeg;
};

void TestRealWorld::initTestCase()
{
    QVERIFY(settingsDir.isValid());
    useTestSettings(settingsDir.path());
    // The largest case has 12000 x 8400 pixels, about 403 MB at four bytes each, which is above
    // the 256 MB default limit of Qt's image reader.
    allowLargeImages(); // as at start-up
    outerTemp = temporaryFolder();
    REQUIRE_TOOL(convertTool, "convert");
    REQUIRE_TOOL(exiftoolTool, "exiftool");
    REQUIRE_TOOL(ffmpegTool, "ffmpeg");
    convert = convertTool;
    exiftool = exiftoolTool;
    ffmpeg = ffmpegTool;
}

// Gives each row an empty work folder. The outer temporary folder comes back first, because
// QTemporaryDir creates its folder in the current one; otherwise the new folder could lie inside
// the old one and be deleted with it.
void TestRealWorld::init()
{
    setTemporaryFolder(outerTemp);
    work = std::make_unique<QTemporaryDir>();
    QVERIFY(work->isValid());
    sources = work->filePath(QStringLiteral("photos"));
    QVERIFY(QDir().mkpath(sources));
    tempRoot = work->filePath(QStringLiteral("tmp"));
}

// Qt Test calls this after a failed row too, so neither the row's temporary folder nor its fake
// program reaches the next row.
void TestRealWorld::cleanup()
{
    setTemporaryFolder(outerTemp);
    fake.reset();
}

// Runs a tool to its end and returns an empty string on success. The exit status is checked before
// the exit code, since the code means nothing after a crash. A program that cannot start fails in
// waitForFinished().
QString TestRealWorld::run(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // The added " (failed)" keeps the result from being empty when a tool fails without writing
    // anything, which callers would take for success.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return QString::fromLocal8Bit(process.readAllStandardError()) + QStringLiteral(" (failed)");
    return {};
}

// Makes the files of one case. The case's own file comes first in the list, a plain photo
// last. Returns an error text, or nothing.
QString TestRealWorld::makeInputs(
    const QString &kind, QStringList *paths, QString *outputPath, QString *ffmpegPath)
{
    // Everything named through this lambda lies below the sources folder and is therefore covered
    // by the checksums.
    const auto path = [this](const QString &name) { return sources + u'/' + name; };
    const auto magick = [&](const QStringList &arguments) { return run(convert, arguments); };
    QString error;
    QString first;

    if (kind == QLatin1String("truncated jpeg")) {
        first = path("truncated.jpg");
        error = magick({ "-size", "400x300", "gradient:green-blue", "-quality", "95", first });
        QFile file(first);
        // Keeping the first third leaves the start of a real JPEG whose picture data ends early:
        // 30,000 bytes would become 10,000. The file must not get a row in the list.
        const qint64 size = file.size();
        if (!file.resize(size / 3))
            error += QStringLiteral("cannot truncate");
    } else if (kind == QLatin1String("zero bytes")) {
        // Opening for writing already creates the file with no bytes in it, so nothing is written.
        first = path("empty.jpg");
        QFile file(first);
        file.open(QIODevice::WriteOnly);
    } else if (kind == QLatin1String("text named png")) {
        // Here the name and the content disagree, so a check of the extension alone would let the
        // file through.
        first = path("notes.png");
        QFile file(first);
        file.open(QIODevice::WriteOnly);
        file.write("This is not a picture.\n");
    } else if (kind == QLatin1String("16-bit png")) {
        first = path("deep.png");
        // The PNG48 prefix makes ImageMagick store 16 bits per channel. The gradient runs over a
        // single step, from 200 to 201 in green, so its values in between need more than eight
        // bits while the centre still looks like the plain green.
        error = magick({ "-size", "400x300", "gradient:rgb(40,200,60)-rgb(40,201,61)", "-depth",
            "16", "PNG48:" + first });
    } else if (kind == QLatin1String("indexed png")) {
        first = path("indexed.png");
        // The PNG8 prefix forces a palette, so the pixels are stored as indexes and not as
        // colours.
        error = magick({ "-size", "400x300", "xc:rgb(40,200,60)", "PNG8:" + first });
    } else if (kind == QLatin1String("1-bit png")) {
        // A two-colour picture stored with one bit per pixel: blue left half, green right.
        first = path("two colours.png");
        QImage mono(400, 300, QImage::Format_Mono);
        // Pixel values in a mono image are indexes into this table: 0 is blue and 1 is green.
        // Stretched to 160 pixels, the border at x = 200 of 400 falls at x = 80, so the probe at x
        // = 140 reads source column 350, well inside the green.
        mono.setColorTable({ qRgb(30, 60, 220), green });
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x)
                mono.setPixel(x, y, x < 200 ? 0 : 1);
        if (!mono.save(first))
            error = QStringLiteral("cannot write a 1-bit PNG");
    } else if (kind == QLatin1String("greyscale jpeg")) {
        first = path("grey.jpg");
        error = magick({ "-size", "400x300", "xc:rgb(128,128,128)", "-colorspace", "Gray", first });
    } else if (kind == QLatin1String("cmyk jpeg")) {
        first = path("cmyk.jpg");
        // A JPEG with four ink channels must come back as the same green, within the tolerance of
        // similar().
        error = magick({ "-size", "400x300", "xc:rgb(40,200,60)", "-colorspace", "CMYK", first });
    } else if (kind == QLatin1String("progressive jpeg")) {
        first = path("progressive.jpg");
        // ImageMagick writes a progressive JPEG when the interlace is Plane.
        error = magick({ "-size", "400x300", "xc:rgb(40,200,60)", "-interlace", "Plane", first });
    } else if (kind == QLatin1String("transparent png")) {
        first = path("transparent.png");
        // Two tiles of 200 x 300 are joined side by side: the left half is fully transparent, the
        // right half is opaque green. The probes at x = 20 and x = 140 read source columns 50 and
        // 350, one in each half.
        error = magick({ "-size", "200x300", "xc:none", "-size", "200x300", "xc:rgb(40,200,60)",
            "+append", first });
    } else if (kind == QLatin1String("animated gif")) {
        first = path("animated.gif");
        // The second frame is blue, so a green centre in the video proves that the first one was
        // taken.
        error
            = magick({ "-delay", "50", "-size", "400x300", "xc:rgb(40,200,60)", "xc:blue", first });
    } else if (kind == QLatin1String("tiff")) {
        first = path("scan.tif");
        error = magick({ "-size", "400x300", "xc:rgb(40,200,60)", first });
    } else if (kind == QLatin1String("webp")) {
        first = path("web.webp");
        error = magick({ "-size", "400x300", "xc:rgb(40,200,60)", first });
    } else if (kind.startsWith(QLatin1String("orientation "))) {
        // Green with a red block in the corner that is top-left once the photo is upright:
        // stored as the camera would, and tagged with how to turn it.
        first = path("oriented.jpg");
        // The prefix "orientation " is 12 characters long, so "orientation 6" gives 6.
        const int orientation = kind.mid(12).toInt();
        // Indexed by the EXIF value 1 to 8; entry 0 is only a filler. Each entry is the inverse of
        // the turn that the tag asks for. Value 6 asks for 90 degrees clockwise, so the photo is
        // stored turned by 270, which moves the red corner to the bottom left until a viewer turns
        // it back.
        static const char *const undo[] = { "", "", "-flop", "-rotate 180", "-flip", "-transpose",
            "-rotate 270", "-transverse", "-rotate 90" };
        // The block takes a quarter of each side, 100 x 75 of 400 x 300, which becomes 40 x 22.5
        // pixels in the video. The probe at (4, 4) therefore hits red and the one at (150, 80)
        // hits green.
        QStringList arguments = { "-size", "400x300", "xc:rgb(40,200,60)", "-fill", "red", "-draw",
            "rectangle 0,0 99,74" };
        // QProcess passes each list entry as one argument, so "-rotate 180" has to become two.
        // Skipping empty parts makes the empty entries add no argument at all.
        arguments += QString::fromLatin1(undo[orientation]).split(u' ', Qt::SkipEmptyParts);
        error = magick(arguments + QStringList { first });
        // The tag is written last, on the finished file. The "#" makes exiftool take the bare
        // number, and -overwrite_original stops it from leaving a backup copy among the sources.
        if (error.isEmpty())
            error = run(exiftool,
                { "-q", "-overwrite_original", QStringLiteral("-Orientation#=%1").arg(orientation),
                    first });
    } else if (kind == QLatin1String("100 megapixels")) {
        first = path("huge.jpg");
        error = magick({ "-size", "12000x8400", "xc:rgb(40,200,60)", "-quality", "70", first });
    } else if (kind == QLatin1String("odd image paths")) {
        // The folders must exist first, because convert does not create them for its output.
        QDir().mkpath(path("Ferien 2024/it's Zürich"));
        first = path("Ferien 2024/it's Zürich/Café 'am See'.jpg");
        error = magick({ "-size", "400x300", "xc:rgb(40,200,60)", first });
    } else if (kind == QLatin1String("odd output path")) {
        first = path("a.jpg");
        error = magick({ "-size", "400x300", "xc:rgb(40,200,60)", first });
        // This folder lies beside the sources, not below them, so the new video does not alter the
        // checksums.
        QDir().mkpath(work->filePath("Vidéos d'été"));
        *outputPath = work->filePath("Vidéos d'été/unser Urlaub 'final'.mp4");
    } else if (kind == QLatin1String("odd temporary folder")) {
        first = path("a.jpg");
        error = magick({ "-size", "400x300", "xc:rgb(40,200,60)", first });
        // cases() creates this folder and switches to it after makeInputs() returns, so changing
        // the path here is enough.
        tempRoot = work->filePath("tmp dir/it's tëmp");
    } else if (kind == QLatin1String("dropped folder")) {
        // The folder stays empty and is passed in the list like a photo.
        first = path("a folder");
        QDir().mkpath(first);
    } else if (kind == QLatin1String("missing output folder")) {
        first = path("a.jpg");
        error = magick({ "-size", "400x300", "xc:rgb(40,200,60)", first });
        *outputPath = work->filePath("not there/video.mp4");
    } else if (kind.startsWith(QLatin1String("ffmpeg "))) {
        // In all these cases the photo is ordinary and the fault lies in the program.
        first = path("a.jpg");
        error = magick({ "-size", "400x300", "xc:rgb(40,200,60)", first });
        QString program = FakeFfmpeg::program();
        if (kind == QLatin1String("ffmpeg killed")) {
            // The progress line must turn up again in the expected message, and cases() reads the
            // process id from the file to know what to kill. The delay of 30 seconds leaves ample
            // time for that.
            fake = std::make_unique<FakeFfmpeg>(
                QStringList { "STDERR=frame=    1 fps=0.0 q=0.0 size=  0kB\r",
                    "PIDFILE=" + work->filePath("pid"), "DELAY_MS=30000" });
        } else if (kind == QLatin1String("ffmpeg is a directory")) {
            // The path exists, so a test for existence alone would accept it.
            program = work->filePath("fake ffmpeg");
            QDir().mkpath(program);
        } else if (kind == QLatin1String("ffmpeg not executable")) {
            // A file newly created by QFile has no execute permission on Unix. The name goes
            // through executableName() here and in cases_data(), so that the message matches.
            program = work->filePath(executableName("fake ffmpeg"));
            QFile file(program);
            file.open(QIODevice::WriteOnly);
            file.write("ffmpeg\n");
        } else if (kind == QLatin1String("ffmpeg long error")) {
            // As long as a real failure: about twenty lines, one of 1,400 characters.
            QString text = QStringLiteral("ffmpeg version 9.0 Copyright\n  configuration:");
            // Each turn adds 19 characters, with the number padded to six by x as in "xxxxx7", so
            // 70 turns add 1,330 characters to a single line.
            for (int i = 0; i < 70; ++i)
                text
                    += QStringLiteral(" --enable-lib") + QString::number(i).rightJustified(6, u'x');
            text += u'\n';
            for (int i = 0; i < 18; ++i)
                text += QStringLiteral("  libav%1     61. 19.100 / 61. 19.100\n").arg(i);
            text += QStringLiteral("Error opening output file: Invalid argument\n");
            fake = std::make_unique<FakeFfmpeg>(QStringList { "STDERR=" + text, "EXIT=1" });
        }
        *ffmpegPath = program;
    }
    if (!error.isEmpty())
        return error;
    // A readable photo is always made as well, so a build can still succeed when the case's own
    // file is rejected. Its red tells its frame from the green ones.
    const QString plain = path("plain.jpg");
    error = magick({ "-size", "400x300", "xc:rgb(230,40,40)", plain });
    *paths = { first, plain };
    return error;
}

// Decodes the first frame to raw RGB on standard output, where the rows follow each other without
// padding. Error text goes to standard error and does not mix with the pixels.
QRgb TestRealWorld::firstFramePixel(const QString &video, const QPoint &point)
{
    QProcess decode;
    decode.start(ffmpeg,
        { "-v", "error", "-i", video, "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "rgb24",
            "-" });
    decode.waitForFinished(60000);
    const QByteArray raw = decode.readAllStandardOutput();
    // Three bytes per pixel, row by row: the point (80, 45) starts at (45 * 160 + 80) * 3 = 21840.
    const qsizetype at = (qsizetype(point.y()) * videoSize.width() + point.x()) * 3;
    // If decoding failed or stopped early, the result is 0 and nothing is read past the end.
    if (raw.size() < at + 3)
        return 0;
    // Char may be signed, so without the cast a green of 200 would be read as -56.
    return qRgb(quint8(raw.at(at)), quint8(raw.at(at + 1)), quint8(raw.at(at + 2)));
}

// An empty probe means that no pixel is checked. The expected rows are in list order, and a file
// that cannot be used is simply missing from them.
void TestRealWorld::cases_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("title"); // of the box that ends the build
    QTest::addColumn<QString>("message"); // its text starts so; "@" stands for the output path
    QTest::addColumn<QVariantList>("probe"); // point and colour in the first frame, if any

    const QString done = QStringLiteral("Done");
    const QString failed = QStringLiteral("Failed");
    const QString created = QStringLiteral("Video created: @");
    // The colour is a plain unsigned number to QVariant, and cases() reads it back as a QRgb.
    const auto probe = [](int x, int y, QRgb colour) {
        return QVariantList { QPoint(x, y), QVariant::fromValue(colour) };
    };
    const QVariantList centreGreen = probe(80, 45, green);

    QTest::newRow("truncated jpeg")
        << "truncated jpeg" << QStringList { "plain.jpg" } << done << created << QVariantList();
    QTest::newRow("zero bytes") << "zero bytes" << QStringList { "plain.jpg" } << done << created
                                << QVariantList();
    QTest::newRow("text named png")
        << "text named png" << QStringList { "plain.jpg" } << done << created << QVariantList();
    QTest::newRow("16-bit png") << "16-bit png" << QStringList { "deep.png", "plain.jpg" } << done
                                << created << centreGreen;
    QTest::newRow("indexed png") << "indexed png" << QStringList { "indexed.png", "plain.jpg" }
                                 << done << created << centreGreen;
    QTest::newRow("1-bit png") << "1-bit png" << QStringList { "two colours.png", "plain.jpg" }
                               << done << created << probe(140, 45, green);
    QTest::newRow("greyscale jpeg") << "greyscale jpeg" << QStringList { "grey.jpg", "plain.jpg" }
                                    << done << created << probe(80, 45, qRgb(128, 128, 128));
    QTest::newRow("cmyk jpeg") << "cmyk jpeg" << QStringList { "cmyk.jpg", "plain.jpg" } << done
                               << created << centreGreen;
    QTest::newRow("progressive jpeg")
        << "progressive jpeg" << QStringList { "progressive.jpg", "plain.jpg" } << done << created
        << centreGreen;
    QTest::newRow("transparent png: black where transparent")
        << "transparent png" << QStringList { "transparent.png", "plain.jpg" } << done << created
        << probe(20, 45, qRgb(0, 0, 0));
    QTest::newRow("transparent png: opaque half shows")
        << "transparent png" << QStringList { "transparent.png", "plain.jpg" } << done << created
        << probe(140, 45, green);
    QTest::newRow("animated gif: first frame")
        << "animated gif" << QStringList { "animated.gif", "plain.jpg" } << done << created
        << centreGreen;
    QTest::newRow("tiff") << "tiff" << QStringList { "scan.tif", "plain.jpg" } << done << created
                          << centreGreen;
    QTest::newRow("webp") << "webp" << QStringList { "web.webp", "plain.jpg" } << done << created
                          << centreGreen;
    // Each orientation needs two points: red in the top-left corner shows that the photo was
    // turned upright, green near the opposite corner shows that the red is confined to its block.
    for (int orientation = 1; orientation <= 8; ++orientation) {
        QTest::addRow("exif orientation %d, upright", orientation)
            << QStringLiteral("orientation %1").arg(orientation)
            << QStringList { "oriented.jpg", "plain.jpg" } << done << created
            << probe(4, 4, qRgb(255, 0, 0));
        QTest::addRow("exif orientation %d, rest", orientation)
            << QStringLiteral("orientation %1").arg(orientation)
            << QStringList { "oriented.jpg", "plain.jpg" } << done << created
            << probe(150, 80, green);
    }
    QTest::newRow("100 megapixels") << "100 megapixels" << QStringList { "huge.jpg", "plain.jpg" }
                                    << done << created << centreGreen;
    QTest::newRow("quotes, blanks, umlauts in image paths")
        << "odd image paths" << QStringList { "Café 'am See'.jpg", "plain.jpg" } << done << created
        << centreGreen;
    QTest::newRow("quotes, blanks, accents in the output path")
        << "odd output path" << QStringList { "a.jpg", "plain.jpg" } << done << created
        << centreGreen;
    QTest::newRow("quotes, blanks, umlauts in the temporary folder")
        << "odd temporary folder" << QStringList { "a.jpg", "plain.jpg" } << done << created
        << centreGreen;
    // The centre has the red of plain.jpg, so the folder contributed no frame of its own before
    // it.
    QTest::newRow("dropped folder") << "dropped folder" << QStringList { "plain.jpg" } << done
                                    << created << probe(80, 45, qRgb(230, 40, 40));
    // Found before a single frame is prepared.
    QTest::newRow("output folder missing")
        << "missing output folder" << QStringList { "a.jpg", "plain.jpg" } << "Invalid Output File"
        << "The folder " << QVariantList();
    // Signal 9 is SIGKILL. The text after it is the start of what the fake wrote, so the message
    // has to carry the program's own output along.
    QTest::newRow("ffmpeg killed while encoding")
        << "ffmpeg killed" << QStringList { "a.jpg", "plain.jpg" } << failed
        << "ffmpeg stopped unexpectedly (signal 9, Killed).\nframe=    1" << QVariantList();
    // The work folder does not exist yet when the data is built, because init() runs later for
    // each row. WORK therefore marks its place until cases() fills it in.
    const QString notAProgram = QStringLiteral("WORK/%1 is not a program.");
    QTest::newRow("ffmpeg is a directory")
        << "ffmpeg is a directory" << QStringList { "a.jpg", "plain.jpg" } << failed
        << notAProgram.arg(QStringLiteral("fake ffmpeg")) << QVariantList();
    QTest::newRow("ffmpeg not executable")
        << "ffmpeg not executable" << QStringList { "a.jpg", "plain.jpg" } << failed
        << notAProgram.arg(executableName(QStringLiteral("fake ffmpeg"))) << QVariantList();
    QTest::newRow("ffmpeg long error")
        << "ffmpeg long error" << QStringList { "a.jpg", "plain.jpg" } << failed
        << "ffmpeg failed:\nffmpeg version 9.0" << QVariantList();
}

void TestRealWorld::cases()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, rows);
    QFETCH(QString, title);
    QFETCH(QString, message);
    QFETCH(QVariantList, probe);

    QStringList paths;
    // Used unless makeInputs() sets a path of its own.
    QString output = work->filePath(QStringLiteral("video.mp4"));
    QString ffmpegPath;
    const QString error = makeInputs(kind, &paths, &output, &ffmpegPath);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(QDir().mkpath(tempRoot));
    // Switched only after the inputs are made, so whatever lies in the folder at the end came from
    // a later step.
    setTemporaryFolder(tempRoot);
    const QMap<QString, QByteArray> before = checksums(sources);

    MainWindow window(nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The method is looked up by name at run time, so a renamed method or a changed parameter type
    // fails here and not in the compiler.
    QVERIFY(QMetaObject::invokeMethod(&window, "addImages", Q_ARG(QStringList, paths)));
    // The rows follow once the files are decoded, on other threads.
    QTRY_VERIFY(window.findChild<ThumbnailLoader *>()->isIdle());
    auto *list = control<ImageListWidget>(&window, "imageList");
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names.append(list->rowText(i));
    QCOMPARE(names, rows);

    control<QLineEdit>(&window, "outputEdit")->setText(output);
    // Empty except in the cases whose kind starts with "ffmpeg ".
    control<QLineEdit>(&window, "ffmpegEdit")->setText(ffmpegPath);
    // Stretching leaves no bands and cuts nothing off, so a video point maps to the photo by scale
    // alone: (140, 45) is (350, 150) in a photo of 400 x 300.
    control<QRadioButton>(&window, "stretchRadio")->setChecked(true);
    control<QSpinBox>(&window, "widthSpin")->setValue(videoSize.width());
    control<QSpinBox>(&window, "heightSpin")->setValue(videoSize.height());

    // Kills the fake ffmpeg as soon as it has said where it is.
    QTimer killer;
    connect(&killer, &QTimer::timeout, this, [&] {
        QFile pidFile(work->filePath(QStringLiteral("pid")));
        if (pidFile.open(QIODevice::ReadOnly)) {
            // An empty or half-written file may give 0, and the timer then tries again. The test
            // for a positive number also matters because on Unix a kill with id 0 goes to the
            // caller's own process group. The timer stops only once the kill has succeeded.
            const int pid = pidFile.readAll().trimmed().toInt();
            if (pid > 0 && killProcess(pid))
                killer.stop();
        }
    });
    if (kind == QLatin1String("ffmpeg killed"))
        killer.start(20);

    // The box of the outcome: read it, check it fits the screen, press Ok.
    QString seenTitle, seenText;
    // Taken while the box is open, since it can no longer be measured after the click.
    QRect boxGeometry, okGeometry;
    // A message too long for a box comes in a dialog of its own, with the same Ok button.
    const ModalWatch answer = whenModalOpens([&](QWidget *modal) {
        QAbstractButton *ok = nullptr;
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            seenText = box->text();
            ok = box->button(QMessageBox::Ok);
        } else if (auto *dialog = qobject_cast<LongMessageDialog *>(modal)) {
            seenText = dialog->text();
            if (auto *buttons = dialog->findChild<QDialogButtonBox *>())
                ok = buttons->button(QDialogButtonBox::Ok);
        } else {
            // Any other modal window is left alone, and the title stays empty so that the wait
            // below goes on.
            return;
        }
        seenTitle = modal->windowTitle();
        boxGeometry = modal->frameGeometry();
        // Without an Ok button the window is closed so that the test does not hang. The button's
        // rectangle then stays null, and the later check that the screen contains it fails.
        if (!ok) {
            modal->close();
            return;
        }
        okGeometry = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
        ok->click();
    });
    control<QPushButton>(&window, "createButton")->click();
    // The title doubles as the sign that the box has appeared. The long limit allows for the large
    // photo and for real encoding.
    QTRY_VERIFY_WITH_TIMEOUT(!seenTitle.isEmpty(), 120000);
    // The box can appear before the build has wound down, so the checks on files have to wait for
    // its end.
    QTRY_VERIFY(!buildRuns(&window));

    QCOMPARE(seenTitle, title);
    // The placeholders are filled in here because both paths differ from row to row.
    message.replace(u'@', output);
    message.replace(QStringLiteral("WORK"), QDir::toNativeSeparators(work->path()));
    // Only the start is compared, as the rest may hold program output that varies. The failure
    // text is cut to 300 characters for the same reason as it may be very long.
    QVERIFY2(seenText.startsWith(message), qPrintable(seenText.left(300)));
    if (title == QLatin1String("Done"))
        QVERIFY(QFile::exists(output));

    // On a 1366 x 768 laptop screen, less a task bar and the title bars, the window keeps its
    // size whatever the message, and the box stays well within the screen with its Ok button.
    const QRect screen = window.screen()->availableGeometry();
    // With 700 pixels of available height, for example, the box may be at most 525 high.
    QVERIFY2(boxGeometry.height() <= screen.height() * 3 / 4,
        qPrintable(QStringLiteral("box is %1 px high").arg(boxGeometry.height())));
    QVERIFY(screen.contains(okGeometry));
    QCOMPARE(window.size(), QSize(640, 580));
    QVERIFY(list->height() >= 200);

    if (!probe.isEmpty()) {
        const QPoint point = probe.at(0).toPoint();
        const QRgb expected = probe.at(1).value<QRgb>();
        const QRgb seen = firstFramePixel(output, point);
        // Video compression shifts colours slightly, so the pixel is compared with a tolerance and
        // not for equality.
        QVERIFY2(similar(seen, expected),
            qPrintable(QStringLiteral("#%1 at (%2, %3), expected #%4")
                           .arg(seen, 8, 16, QLatin1Char('0'))
                           .arg(point.x())
                           .arg(point.y())
                           .arg(expected, 8, 16, QLatin1Char('0'))));
    }

    // Checked for failed builds as well as successful ones.
    QCOMPARE(checksums(sources), before);
    // Hidden entries are listed too, so a leftover whose name starts with a dot also fails the
    // row.
    QCOMPARE(QDir(tempRoot).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList());
}

QTEST_MAIN(TestRealWorld)
#include "tst_realworld.moc"
