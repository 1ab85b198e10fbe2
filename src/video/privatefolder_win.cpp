#include "privatefolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <windows.h>

namespace {

// Whether `path` is there and is no reparse point (a symbolic link, a junction, a mount point),
// which would lead a removal somewhere else.
bool isPlain(const QString &path)
{
    const DWORD attributes
        = GetFileAttributesW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(path).utf16()));
    return attributes != INVALID_FILE_ATTRIBUTES
        && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
}

bool isPlainFile(const QString &path)
{
    return isPlain(path) && QFileInfo(path).isFile();
}

// Removes the files a build makes from its folder, but its lock; with `anyFile`, every file,
// whatever its name (what ffmpeg, run in it, may have left). False when anything else is in it,
// which stays.
bool removeBuildEntries(const QString &build, bool anyFile)
{
    bool onlyOurs = true;
    const QStringList names = QDir(build).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QString &name : names) {
        if (name == PrivateFolder::lockName)
            continue;
        const QString path = build + u'/' + name;
        if ((!anyFile && !PrivateFolder::isBuildEntry(name)) || !isPlainFile(path)
            || !QFile::remove(path))
            onlyOurs = false;
    }
    return onlyOurs;
}

void removeRecordedOutput(const QString &build)
{
    const QString recordPath = build + u'/' + PrivateFolder::recordName;
    QFile record(recordPath);
    if (!isPlainFile(recordPath) || record.size() > PrivateFolder::recordLimit
        || !record.open(QIODevice::ReadOnly))
        return;
    const QString output
        = PrivateFolder::recordedOutput(record.read(PrivateFolder::recordLimit + 1));
    if (!output.isEmpty() && isPlain(QFileInfo(output).path()) && isPlainFile(output))
        QFile::remove(output);
}

bool removeIfAbandoned(const QString &build)
{
    const QString lockPath = build + u'/' + PrivateFolder::lockName;
    if (!isPlain(build) || !isPlainFile(lockPath)
        || QFileInfo(lockPath).size() > PrivateFolder::recordLimit)
        return false;
    // The file stays open, without sharing its deletion, while its build runs, and Windows
    // closes it when the build is killed: only the lock of a build that has ended can be
    // deleted. QLockFile would open the other process to read its name, after which, under
    // Wine, the exit of this one hung.
    if (!QFile::remove(lockPath))
        return false;
    QLockFile lock(lockPath);
    if (!lock.tryLock(0))
        return false;
    removeRecordedOutput(build);
    const bool onlyOurs = removeBuildEntries(build, false);
    lock.unlock();
    return onlyOurs && QDir().rmdir(build);
}

} // namespace

QString PrivateFolder::usualPath(const QString &parent)
{
    return parent;
}

QString PrivateFolder::make(const QString &parent, QString *)
{
    return parent;
}

void PrivateFolder::removeBuild(const QString &path)
{
    if (isPlain(path) && removeBuildEntries(path, true))
        QDir().rmdir(path);
}

int PrivateFolder::removeAbandoned(const QString &parent, const QDeadlineTimer &deadline)
{
    int removed = 0;
    QDirIterator builds(parent, { buildPrefix + u'*' }, QDir::Dirs | QDir::Hidden | QDir::System);
    while (builds.hasNext() && !deadline.hasExpired()) {
        if (removeIfAbandoned(builds.next()))
            ++removed;
    }
    return removed;
}
