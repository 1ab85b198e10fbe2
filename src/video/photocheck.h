#pragma once

#include "buildoutcome.h"
#include "imageloader.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

class QThread;

// Why a listed photo would fail a build, told from the file and its header without decoding the
// picture: "no longer there", "a folder", "not a regular file", "cannot be read", "empty", "not an
// image", "damaged", "damaged (cut short)" or "too large" (for `limit`, the build's own, so that
// a photo its format lets the build decode at a reduced size is fine). Empty for a photo that
// looks fine. A JPEG or PNG that does not end as its format does is decoded to tell whether it
// is cut short; `stopRequested` ends such a decode.
QString photoProblem(const QString &path, const DecodeLimit &limit = DecodeLimit(),
    const std::function<bool()> &stopRequested = {});

// The photos of `paths` that photoProblem finds fault with, in list order, each with its index
// in `paths`. They are checked on threads of their own, several per core, since a check mostly
// waits for the disk. Once `stopRequested` turns true the check ends soon, with what it found.
QList<ProblemImage> checkPhotos(const QStringList &paths, const DecodeLimit &limit = DecodeLimit(),
    const std::function<bool()> &stopRequested = {});

// checkPhotos on a thread of its own, for the window, which stays responsive meanwhile: the
// problems come back as finished(), on this object's thread. One check at a time; going away
// cancels the check and waits for its threads.
class PhotoCheck : public QObject
{
    Q_OBJECT

public:
    explicit PhotoCheck(QObject *parent = nullptr);
    ~PhotoCheck() override;

    // Cancels a check still running, then checks `paths`.
    void start(const QStringList &paths, const DecodeLimit &limit = DecodeLimit());
    // The check ends within moments, and finished() does not follow.
    void cancel();
    bool isRunning() const { return bool(thread); }

signals:
    void finished(const QList<ProblemImage> &problems);

private:
    std::unique_ptr<QThread> thread;
    std::shared_ptr<std::atomic_bool> cancelled;
};
