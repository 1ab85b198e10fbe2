// The list's thumbnails, made on worker threads: handed back in the order given, and decoded
// within the budget they share with builds.
#include "imageloader.h"
#include "memorybudget.h"
#include "testsupport.h"
#include "thumbnailloader.h"

#include <QImage>
#include <QTemporaryDir>

namespace {

QString makePhoto(const QString &path, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(200, 120, 40));
    return image.save(path) ? path : QString();
}

} // namespace

class TestThumbnailLoader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void inOrder();
    void waitsForSharedBudget();

private:
    QTemporaryDir work;
};

void TestThumbnailLoader::initTestCase()
{
    QVERIFY(work.isValid());
    loadImagePlugins();
}

void TestThumbnailLoader::inOrder()
{
    // The larger first photos finish last, yet come first; a file that is not an image still
    // takes its place, undecoded.
    QStringList paths;
    for (int i = 0; i < 3; ++i)
        paths.append(
            makePhoto(work.filePath(QStringLiteral("large %1.png").arg(i)), QSize(2000, 1500)));
    paths.append(work.filePath(QStringLiteral("notes.png")));
    QVERIFY(writeFile(paths.constLast(), "not an image"));
    for (int i = 0; i < 8; ++i)
        paths.append(
            makePhoto(work.filePath(QStringLiteral("small %1.png").arg(i)), QSize(40, 20)));
    QVERIFY(!paths.contains(QString()));

    ThumbnailLoader loader;
    QList<ThumbnailLoader::Thumbnail> thumbnails;
    connect(&loader, &ThumbnailLoader::loaded, this,
        [&](const QList<ThumbnailLoader::Thumbnail> &some) { thumbnails += some; });
    loader.load(paths, QSize(64, 64));
    QTRY_COMPARE_WITH_TIMEOUT(thumbnails.size(), paths.size(), 20000);
    QVERIFY(loader.isIdle());
    for (int i = 0; i < paths.size(); ++i) {
        QCOMPARE(thumbnails.at(i).path, paths.at(i));
        QCOMPARE(thumbnails.at(i).decoded, i != 3);
        QCOMPARE(thumbnails.at(i).image.size(),
            i == 3      ? QImage().size()
                : i < 3 ? QSize(64, 48)
                        : QSize(64, 32));
    }
}

void TestThumbnailLoader::waitsForSharedBudget()
{
    // While a build's decode holds the whole budget, no thumbnail is decoded beside it, however
    // small; a loader with a budget of its own would not wait.
    const auto budget = std::make_shared<MemoryBudget>(1024 * 1024);
    const QString path = makePhoto(work.filePath(QStringLiteral("photo.png")), QSize(40, 20));
    QVERIFY(!path.isEmpty());
    budget->acquire(budget->limit());
    ThumbnailLoader loader(nullptr, budget);
    QList<ThumbnailLoader::Thumbnail> thumbnails;
    connect(&loader, &ThumbnailLoader::loaded, this,
        [&](const QList<ThumbnailLoader::Thumbnail> &some) { thumbnails += some; });
    loader.load({ path }, QSize(64, 64));
    QTest::qWait(300);
    QVERIFY(thumbnails.isEmpty());
    budget->release(budget->limit());
    QTRY_COMPARE_WITH_TIMEOUT(thumbnails.size(), 1, 10000);
    QVERIFY(thumbnails.constFirst().decoded);
}

QTEST_GUILESS_MAIN(TestThumbnailLoader)
#include "tst_thumbnailloader.moc"
