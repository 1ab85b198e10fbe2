/*
 * Each path gets an entry at the back of the queue and a pool job that shares it. The job only
 * decodes and posts its result back; the entry is filled in on the loader's own thread, so the
 * queue needs no lock. deliver() then takes finished entries from the front.
 */
#include "thumbnailloader.h"

#include "imageloader.h"

struct ThumbnailLoader::Entry
{
    Thumbnail thumbnail;
    bool done = false;
};

ThumbnailLoader::ThumbnailLoader(QObject *parent, std::shared_ptr<MemoryBudget> memoryBudget)
    : QObject(parent)
    , budget(std::move(memoryBudget))
{ }

ThumbnailLoader::~ThumbnailLoader()
{
    // Before QObject's destructor, which then drops the results still queued to this object.
    pool.clear();
    pool.waitForDone();
}

void ThumbnailLoader::load(const QStringList &paths, const QSize &box)
{
    for (const QString &path : paths) {
        auto entry = std::make_shared<Entry>();
        entry->thumbnail.path = path;
        queue.push_back(entry);
        pool.start([this, entry, path, box] {
            bool decoded = false;
            // A photo larger than the budget is decoded within it, alone.
            const qint64 held = qMin(decodedBytes(path), budget->limit());
            budget->acquire(held);
            QImage image = loadThumbnail(path, box, &decoded, budget->limit());
            budget->release(held);
            QMetaObject::invokeMethod(
                this,
                [this, entry, image = std::move(image), decoded] {
                    entry->thumbnail.image = image;
                    entry->thumbnail.decoded = decoded;
                    entry->done = true;
                    deliver();
                },
                Qt::QueuedConnection);
        });
    }
}

void ThumbnailLoader::cancel()
{
    pool.clear();
    // A job already decoding still posts its result, but into an entry no longer queued, so it is
    // never reported.
    queue.clear();
}

void ThumbnailLoader::deliver()
{
    QList<Thumbnail> ready;
    // Stops at the first unfinished entry: if the second file is done before the first, it waits,
    // and then both go in one signal.
    while (!queue.empty() && queue.front()->done) {
        ready.append(queue.front()->thumbnail);
        queue.pop_front();
    }
    if (!ready.isEmpty())
        emit loaded(ready);
}
