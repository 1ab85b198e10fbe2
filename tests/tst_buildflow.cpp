#include "imagelistwidget.h"
#include "mainwindow.h"
#include "testsupport.h"
#include "windowsupport.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

class TestBuildFlow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void missingInputs_data();
    void missingInputs();
    void normalisation_data();
    void normalisation();
    void parametersReachBuilder();
    void endToEnd();
    void failedBuild();
    void closeDuringBuild();

private:
    QString image(int index, const QSize &size = QSize(64, 48));
    QStringList fakeArguments() const { return capturedArguments(capture()); }
    QString capture() const { return work->filePath(QStringLiteral("capture")); }
    void dropOnList(const QStringList &paths);
    void clickCreateAndAnswer(SeenBox *box);
    QPushButton *createButton() const
    {
        return buttonWithText<QPushButton>(window.get(), QStringLiteral("Create Video"));
    }
    QLabel *status() const { return window->findChildren<QLabel *>().constLast(); }
    QProgressBar *bar() const { return window->findChild<QProgressBar *>(); }

    QTemporaryDir settingsDir;
    std::unique_ptr<QTemporaryDir> work;
    std::unique_ptr<FakeFfmpeg> capturing;
    QString tempRoot;
    QString outerTemp;
    std::unique_ptr<MainWindow> window;
};

void TestBuildFlow::initTestCase()
{
    QVERIFY(settingsDir.isValid());
    useTestSettings(settingsDir.path());
    outerTemp = temporaryFolder();
}

void TestBuildFlow::init()
{
    setTemporaryFolder(outerTemp);
    work = std::make_unique<QTemporaryDir>();
    QVERIFY(work->isValid());
    QVERIFY(QDir().mkpath(capture()));
    capturing = std::make_unique<FakeFfmpeg>(QStringList { "CAPTURE=" + capture() });
    tempRoot = work->filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(tempRoot));
    setTemporaryFolder(tempRoot);
    QSettings().clear();
    window = std::make_unique<MainWindow>(nullptr);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestBuildFlow::cleanup()
{
    window.reset();
    // Builds leave nothing behind in the temporary folder, and nothing in the preferences.
    const QStringList left = QDir(tempRoot).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    setTemporaryFolder(outerTemp);
    capturing.reset();
    QVERIFY2(left.isEmpty(), qPrintable(left.join(u' ')));
    QVERIFY(QSettings().allKeys().isEmpty());
}

QString TestBuildFlow::image(int index, const QSize &size)
{
    static const QList<QRgb> colours = { qRgb(230, 30, 30), qRgb(30, 200, 40), qRgb(40, 60, 230) };
    const QString path = work->filePath(QStringLiteral("photo %1.jpg").arg(index));
    QImage image(size, QImage::Format_RGB32);
    image.fill(colours.at(index % colours.size()));
    return image.save(path, "JPEG", 95) ? path : QString();
}

void TestBuildFlow::dropOnList(const QStringList &paths)
{
    auto *list = window->findChild<ImageListWidget *>();
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(QUrl::fromLocalFile(path));
    data.setUrls(urls);
    const QPoint pos(20, 20);
    QDragEnterEvent enter(pos, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &enter);
    QDropEvent drop(pos, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &drop);
}

void TestBuildFlow::clickCreateAndAnswer(SeenBox *box)
{
    answerNextMessageBox(box);
    createButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!box->title.isEmpty(), 60000);
    QTRY_VERIFY(window->findChildren<QThread *>().isEmpty());
}

void TestBuildFlow::missingInputs_data()
{
    QTest::addColumn<bool>("withImage");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("no images, no output") << false << ""
                                          << "No Images"
                                          << "Add at least one image first.";
    QTest::newRow("no images") << false << "out.mp4"
                               << "No Images"
                               << "Add at least one image first.";
    QTest::newRow("empty output") << true << ""
                                  << "No Output File"
                                  << "Choose an output .mp4 file.";
    QTest::newRow("blank output") << true << "   \t "
                                  << "No Output File"
                                  << "Choose an output .mp4 file.";
}

void TestBuildFlow::missingInputs()
{
    QFETCH(bool, withImage);
    QFETCH(QString, output);
    QFETCH(QString, title);
    QFETCH(QString, text);
    if (withImage)
        dropOnList({ image(0) });
    outputEdit(window.get())->setText(output);
    const QString statusBefore = status()->text();

    SeenBox box;
    answerNextMessageBox(&box);
    createButton()->click();
    QTRY_VERIFY(!box.title.isEmpty());
    QCOMPARE(box.title, title);
    QCOMPARE(box.text, text);
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.buttonCount, 1);
    QCOMPARE(box.parent, window.get());
    // Nothing started and nothing changed.
    QVERIFY(window->findChildren<QThread *>().isEmpty());
    QCOMPARE(outputEdit(window.get())->text(), output);
    QCOMPARE(status()->text(), statusBefore);
    QVERIFY(createButton()->isEnabled());
}

void TestBuildFlow::normalisation_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("passed");
    QTest::addColumn<QString>("ffmpegTyped");
    QTest::addColumn<QString>("program");
    QTest::newRow("blanks, no extension") << "  my video  "
                                          << "my video.mp4"
                                          << "my video.mp4"
                                          << "FAKE"
                                          << "FAKE";
    QTest::newRow("capital extension") << "CLIP.MP4"
                                       << "CLIP.MP4"
                                       << "CLIP.MP4"
                                       << "FAKE"
                                       << "FAKE";
    QTest::newRow("mixed case") << "a/b.Mp4"
                                << "a/b.Mp4"
                                << "a/b.Mp4"
                                << "FAKE"
                                << "FAKE";
    QTest::newRow("blanks around .mp4 stay in the field") << "  x.mp4 "
                                                          << "  x.mp4 "
                                                          << "x.mp4"
                                                          << "FAKE"
                                                          << "FAKE";
    QTest::newRow("further extension") << "x.mp4.bak"
                                       << "x.mp4.bak.mp4"
                                       << "x.mp4.bak.mp4"
                                       << "FAKE"
                                       << "FAKE";
    QTest::newRow("empty ffmpeg field uses PATH") << "v.mp4"
                                                  << "v.mp4"
                                                  << "v.mp4"
                                                  << ""
                                                  << "PATH";
    QTest::newRow("blank ffmpeg field uses PATH") << "v.mp4"
                                                  << "v.mp4"
                                                  << "v.mp4"
                                                  << "   "
                                                  << "PATH";
    QTest::newRow("ffmpeg path between blanks") << "v.mp4"
                                                << "v.mp4"
                                                << "v.mp4"
                                                << "  FAKE  "
                                                << "FAKE";
}

void TestBuildFlow::normalisation()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, passed);
    QFETCH(QString, ffmpegTyped);
    QFETCH(QString, program);

    const FakeFfmpeg noVideo({ QStringLiteral("OUTPUT=none") });
    const QString fake = FakeFfmpeg::copyTo(work->path(), QStringLiteral("fake ffmpeg"));
    // A bare "ffmpeg" is looked up on PATH, where this test puts a fake of its own.
    const QString pathDir = work->filePath(QStringLiteral("bin"));
    const QString onPath = FakeFfmpeg::copyTo(pathDir, QStringLiteral("ffmpeg"));
    QVERIFY(!fake.isEmpty() && !onPath.isEmpty());
    auto searchPath = std::make_unique<PathPrefix>(pathDir);

    dropOnList({ image(0) });
    outputEdit(window.get())->setText(typed);
    ffmpegTyped.replace(QStringLiteral("FAKE"), fake);
    ffmpegEdit(window.get())->setText(ffmpegTyped);

    SeenBox box;
    clickCreateAndAnswer(&box);
    searchPath.reset();

    QCOMPARE(box.title, QStringLiteral("Done"));
    QCOMPARE(box.text, "Video created: " + passed);
    QCOMPARE(outputEdit(window.get())->text(), shown);
    QCOMPARE(ffmpegEdit(window.get())->text(), ffmpegTyped);
    const QStringList arguments = fakeArguments();
    QCOMPARE(arguments.constLast(), passed);
    QCOMPARE(QFileInfo(arguments.constFirst()).canonicalFilePath(),
        QFileInfo(program == QLatin1String("PATH") ? onPath : fake).canonicalFilePath());
}

void TestBuildFlow::parametersReachBuilder()
{
    // Size, rate and fit mode come from the controls; changes after the start reach only the
    // next build.
    dropOnList({ image(0, QSize(100, 100)), image(1, QSize(100, 100)) });
    outputEdit(window.get())->setText(work->filePath(QStringLiteral("v.mp4")));
    ffmpegEdit(window.get())->setText(FakeFfmpeg::program());
    spinWithMaximum(window.get(), 7680)->setValue(320);
    spinWithMaximum(window.get(), 4320)->setValue(200);
    spinWithMaximum(window.get(), 240)->setValue(12);
    buttonWithText<QRadioButton>(window.get(), "Stretch to fill")->setChecked(true);

    SeenBox box;
    answerNextMessageBox(&box);
    createButton()->click();
    QVERIFY(!createButton()->isEnabled());
    buttonWithText<QPushButton>(window.get(), QStringLiteral("Clear"))->click();
    spinWithMaximum(window.get(), 240)->setValue(1);
    QTRY_VERIFY_WITH_TIMEOUT(!box.title.isEmpty(), 30000);
    QSettings().clear(); // the radio switch above was a preference write of its own

    QCOMPARE(box.title, QStringLiteral("Done"));
    const QStringList arguments = fakeArguments();
    QCOMPARE(arguments.mid(8, 7),
        QStringList({ "-vf", "fps=12,pad=ceil(iw/2)*2:ceil(ih/2)*2", "-pix_fmt", "yuv420p", "-r",
            "12", "-t" }));
    QCOMPARE(arguments.at(15), QStringLiteral("2"));
    const QImage frame(capture() + QStringLiteral("/frames/frame_00000.png"));
    QCOMPARE(frame.size(), QSize(320, 200));
    QCOMPARE(frame.pixel(2, 100), frame.pixel(160, 100)); // stretched: no black band
}

void TestBuildFlow::endToEnd()
{
    REQUIRE_TOOL(ffmpeg, "ffmpeg");
    REQUIRE_TOOL(ffprobe, "ffprobe");
    dropOnList({ image(0), image(1), image(2) });
    QCOMPARE(status()->text(), QStringLiteral("3 image(s) in the project."));
    const QString typed = work->filePath(QStringLiteral("holiday"));
    outputEdit(window.get())->setText(QStringLiteral("  ") + typed + QStringLiteral(" "));
    spinWithMaximum(window.get(), 7680)->setValue(320);
    spinWithMaximum(window.get(), 4320)->setValue(180);
    spinWithMaximum(window.get(), 240)->setValue(24);
    // ffmpeg waits a moment first, so the test sees the window while it encodes.
    const FakeFfmpeg slow({ QStringLiteral("DELAY_MS=1000"), "EXEC=" + ffmpeg });
    ffmpegEdit(window.get())->setText(FakeFfmpeg::program());

    QList<QPair<int, int>> values; // value and maximum of the bar, as it changes
    connect(bar(), &QProgressBar::valueChanged, this, [&](int value) {
        values.append({ value, bar()->maximum() });
    });
    bool sawBusy = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        if (bar()->minimum() == 0 && bar()->maximum() == 0
            && status()->text() == QLatin1String("Encoding with ffmpeg...")
            && !createButton()->isEnabled())
            sawBusy = true;
    });
    poll.start(10);

    SeenBox box;
    clickCreateAndAnswer(&box);
    poll.stop();

    const QString output = typed + QStringLiteral(".mp4");
    QCOMPARE(box.title, QStringLiteral("Done"));
    QCOMPARE(box.text, "Video created: " + output);
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.buttonCount, 1);
    QCOMPARE(box.parent, window.get());
    QVERIFY(sawBusy);
    // The preparing steps in order, then the busy bar (no value), then the end.
    QCOMPARE(values.mid(0, 3), (QList<QPair<int, int>> { { 16, 100 }, { 33, 100 }, { 50, 100 } }));
    QCOMPARE(values.at(3).second, 0);
    QCOMPARE(bar()->maximum(), 100);
    QCOMPARE(bar()->value(), 100);
    QCOMPARE(status()->text(), "Video created: " + output);
    QCOMPARE(outputEdit(window.get())->text(), output);
    QVERIFY(createButton()->isEnabled());

    QCOMPARE(probeStream(ffprobe, output, QStringLiteral("nb_read_frames,width,height")),
        QStringLiteral("320,180,72"));
}

void TestBuildFlow::failedBuild()
{
    REQUIRE_TOOL(ffmpeg, "ffmpeg");
    dropOnList({ image(0), image(1) });
    // ffmpeg cannot write into a folder that does not exist.
    const QString output = work->filePath(QStringLiteral("no such folder/v.mp4"));
    outputEdit(window.get())->setText(output);

    SeenBox box;
    clickCreateAndAnswer(&box);
    QCOMPARE(box.title, QStringLiteral("Failed"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttonCount, 1);
    QVERIFY2(box.text.startsWith(QStringLiteral("ffmpeg failed:\n")), qPrintable(box.text));
    QVERIFY2(box.text.contains(QStringLiteral("no such folder")), qPrintable(box.text));
    QCOMPARE(status()->text(), box.text);
    QCOMPARE(bar()->maximum(), 100);
    QCOMPARE(bar()->value(), 0);
    QVERIFY(createButton()->isEnabled());

    // A second build after the first one gets its own thread and succeeds.
    outputEdit(window.get())->setText(work->filePath(QStringLiteral("v.mp4")));
    SeenBox second;
    clickCreateAndAnswer(&second);
    QCOMPARE(second.title, QStringLiteral("Done"));
}

void TestBuildFlow::closeDuringBuild()
{
    // Closing the window while ffmpeg runs: the window goes at once, the build runs to its end
    // and cleans up, and the event loop ends with 0, as in main().
    dropOnList({ image(0), image(1) });
    const QString output = work->filePath(QStringLiteral("closed.mp4"));
    outputEdit(window.get())->setText(output);
    const FakeFfmpeg slow({ QStringLiteral("DELAY_MS=2000") });
    ffmpegEdit(window.get())->setText(FakeFfmpeg::program());
    createButton()->click();
    QTRY_COMPARE(status()->text(), QStringLiteral("Encoding with ffmpeg..."));

    QElapsedTimer timer;
    timer.start();
    QTimer::singleShot(0, window.get(), &QWidget::close);
    const int exitCode = QApplication::exec();
    QCOMPARE(exitCode, 0);
    QVERIFY(!window->isVisible());
    QVERIFY(timer.elapsed() < 1500);
    QVERIFY(!QFile::exists(output));

    window.reset(); // waits for the build
    QVERIFY(QFile::exists(output));
    QVERIFY(timer.elapsed() < 10000);
    QCOMPARE(QDir(tempRoot).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

QTEST_MAIN(TestBuildFlow)
#include "tst_buildflow.moc"
