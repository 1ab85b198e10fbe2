#pragma once

#include "memorybudget.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <deque>
#include <memory>

// Makes the thumbnails of files being added to the list, on worker threads, and hands them back
// on its own thread in the order the files were given, so that the window never waits for a
// decode.
class ThumbnailLoader : public QObject
{
    Q_OBJECT

public:
    struct Thumbnail
    {
        QString path;
        QImage image;
        bool decoded = false; // false for a file that is not an image
    };

    // The images being decoded at once hold no more than `memoryBudget` together, which builds
    // share.
    explicit ThumbnailLoader(QObject *parent = nullptr,
        std::shared_ptr<MemoryBudget> memoryBudget = MemoryBudget::shared());
    // Drops the files not yet begun and waits for those being decoded.
    ~ThumbnailLoader() override;

    // Each file is decoded into a thumbnail that fits `box` (see loadThumbnail), and reported
    // after the files of earlier calls. The images being decoded at once hold no more than the
    // budget together, as their headers tell; one larger than the budget is decoded alone, at a
    // reduced size within the budget, or not at all (see loadThumbnail).
    void load(const QStringList &paths, const QSize &box);
    // Forgets every file not yet reported.
    void cancel();
    bool isIdle() const { return queue.empty(); }

signals:
    // The next files in order, as many as are done.
    void loaded(const QList<ThumbnailLoader::Thumbnail> &thumbnails);

private:
    struct Entry;
    void deliver();

    const std::shared_ptr<MemoryBudget> budget;
    // Declared after the budget, which its jobs use until they are done.
    QThreadPool pool;
    std::deque<std::shared_ptr<Entry>> queue;
};
