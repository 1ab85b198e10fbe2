/*
 * Carries the image list over from one run to the next through one JSON file. Each reported change
 * restarts a single-shot timer, and its timeout asks the content source for a snapshot that a
 * one-thread pool writes. restore() blocks this path until restoreFinished(), so a half-loaded
 * list cannot overwrite the file it comes from. An empty path turns writing off.
 */
#include "keptlist.h"

#include "listfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Set up on first use, and the default folder depends on the application's name, so that name has
// to be set before the first call.
QString &fileSetting()
{
    static QString file = KeptList::defaultFile();
    return file;
}

} // namespace

KeptList::KeptList(const QString &file, const ContentSource &content, QObject *parent)
    : QObject(parent)
    , path(file)
    , contentSource(content)
{
    delay.setSingleShot(true);
    delay.setInterval(writeDelayMs);
    connect(&delay, &QTimer::timeout, this, &KeptList::write);
    writer.setMaxThreadCount(1);
}

KeptList::~KeptList()
{
    // A pending write still calls the content source here, so what it refers to must be alive.
    flush();
}

QString KeptList::file()
{
    return fileSetting();
}

void KeptList::setFile(const QString &file)
{
    fileSetting() = file;
}

QString KeptList::defaultFile()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/list.json");
}

KeptList::Restored KeptList::restore()
{
    restoring = true;
    Restored restored;
    if (path.isEmpty() || !QFileInfo::exists(path))
        return restored;
    const ListFileRead read = loadListFile(path);
    if (read.problem.isEmpty()) {
        restored.paths = read.content.images;
        restored.document = read.content.documentPath;
        restored.documentModified = read.content.documentModified;
        return restored;
    }
    // The user's work is never replaced by an empty list: the file goes aside, under a name no
    // earlier damaged file has.
    restored.problem = read.problem;
    QString aside = path + QStringLiteral(".damaged");
    // With .damaged and .damaged-2 present, n reaches 3 and .damaged-3 is used.
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".damaged-%1").arg(n);
    if (QFile::rename(path, aside)) {
        restored.setAside = aside;
    } else {
        // Nothing may be written over it then.
        path.clear();
    }
    return restored;
}

void KeptList::restoreFinished()
{
    // Cleared first, or changed() would only set the flag again.
    restoring = false;
    if (std::exchange(changedWhileRestoring, false))
        changed();
}

void KeptList::changed()
{
    if (restoring) {
        changedWhileRestoring = true;
        return;
    }
    if (!path.isEmpty())
        delay.start();
}

void KeptList::flush()
{
    if (delay.isActive()) {
        delay.stop();
        write();
    }
    // Also waits for a write that the timer had already queued.
    writer.waitForDone();
}

// Only the paths are collected on the GUI thread; the text is made and written on the writer's.
void KeptList::write()
{
    if (path.isEmpty() || restoring)
        return;
    const ListFileContent content = contentSource();
    writer.start([file = path, content] {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QString error;
        if (!writeListFile(file, content, &error))
            qWarning("The list could not be kept in %s: %s", qPrintable(file), qPrintable(error));
    });
}
