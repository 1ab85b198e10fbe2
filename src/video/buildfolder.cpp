#include "buildfolder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace {

const QString folderPrefix = QStringLiteral("Lumarin-");
const QString lockName = QStringLiteral("lock");
const QString outputRecordName = QStringLiteral("output");
#ifdef Q_OS_UNIX
// A lock file without its content is that of a build killed as it was made, once it is this old.
constexpr qint64 emptyLockAgeMs = 10 * 1000;
#endif

QString tr(const char *text)
{
    return QCoreApplication::translate("VideoBuilder", text);
}

#ifdef Q_OS_UNIX
// Whether nobody holds a lock that QLockFile still takes for a running build: its process id
// now belongs to another process of the same name. QLockFile holds an flock() for as long as it
// is locked, from before it writes its content.
bool lockAbandoned(const QString &lockPath)
{
    const int fd = ::open(QFile::encodeName(lockPath).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    if (!free)
        return false;
    const QFileInfo info(lockPath);
    return info.size() > 0
        || info.lastModified().msecsTo(QDateTime::currentDateTime()) > emptyLockAgeMs;
}
#endif

// The partial output a build recorded, if it looks like one: a hidden ".part" file.
QString recordedOutput(const QString &folder)
{
    QFile record(folder + u'/' + outputRecordName);
    if (!record.open(QIODevice::ReadOnly))
        return {};
    const QString path = QString::fromUtf8(record.readAll());
    const QString name = QFileInfo(path).fileName();
    if (!QFileInfo(path).isAbsolute() || !name.startsWith(u'.') || !name.endsWith(u".part"))
        return {};
    return path;
}

} // namespace

BuildFolder::BuildFolder(const QString &parent)
{
    const QFileInfo parentInfo(parent);
    const QString shown = QDir::toNativeSeparators(parentInfo.absoluteFilePath());
    if (!parentInfo.exists()) {
        error = tr("The temporary folder %1 does not exist.").arg(shown);
        return;
    }
    if (!parentInfo.isDir()) {
        error = tr("The temporary folder %1 is not a folder.").arg(shown);
        return;
    }
    folder = std::make_unique<QTemporaryDir>(
        parentInfo.absoluteFilePath() + u'/' + folderPrefix + QStringLiteral("XXXXXX"));
    if (!folder->isValid()) {
        error = tr("Could not create a folder in the temporary folder %1: %2")
                    .arg(shown, folder->errorString());
        folder.reset();
        return;
    }
    auto held = std::make_unique<QLockFile>(folder->filePath(lockName));
    if (!held->tryLock(0)) {
        error = tr("Could not write in the temporary folder %1.").arg(shown);
        folder.reset();
        return;
    }
    lock = std::move(held);
}

BuildFolder::~BuildFolder() = default;

QString BuildFolder::path() const
{
    return folder ? folder->path() : QString();
}

QString BuildFolder::filePath(const QString &name) const
{
    return folder ? folder->filePath(name) : QString();
}

bool BuildFolder::recordOutput(const QString &partialOutputPath)
{
    QFile record(filePath(outputRecordName));
    const QByteArray path = QFileInfo(partialOutputPath).absoluteFilePath().toUtf8();
    if (!record.open(QIODevice::WriteOnly) || record.write(path) != path.size() || !record.flush())
        return false;
    record.close();
    return record.error() == QFileDevice::NoError;
}

QString BuildFolder::systemTemporaryFolder()
{
#ifdef Q_OS_UNIX
    // QDir::tempPath() is empty for a TMPDIR that does not exist, and a folder made "in" it
    // lands in the root folder.
    const QString named = qEnvironmentVariable("TMPDIR");
    return QDir::cleanPath(
        QFileInfo(named.isEmpty() ? QStringLiteral("/tmp") : named).absoluteFilePath());
#else
    return QDir::tempPath();
#endif
}

int BuildFolder::removeLeftovers(const QString &parent)
{
    int removed = 0;
    const QStringList names = QDir(parent).entryList(
        { folderPrefix + u'*' }, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &name : names) {
        const QString folder = parent + u'/' + name;
        const QString lockPath = folder + u'/' + lockName;
        // A folder without a lock is being made (or is not one of ours): left alone.
        if (!QFileInfo(lockPath).isFile())
            continue;
        QLockFile lock(lockPath);
        // The lock of a build that has run for a long time is as good as a new one.
        lock.setStaleLockTime(0);
#ifdef Q_OS_WIN
        // The file stays open, without sharing its deletion, while its build runs, and Windows
        // closes it when the build is killed: only the lock of a build that has ended can be
        // deleted. QLockFile would open the other process to read its name, after which, under
        // Wine, the exit of this one hung.
        if (!QFile::remove(lockPath) || !lock.tryLock(0))
            continue;
#else
        if (!lock.tryLock(0)) {
            if (lock.error() != QLockFile::LockFailedError || !lockAbandoned(lockPath))
                continue;
            lock.removeStaleLockFile();
            if (!lock.tryLock(0))
                continue;
        }
#endif
        // Its build has ended without cleaning up; nobody else can take the lock now.
        if (const QString output = recordedOutput(folder);
            !output.isEmpty() && QFileInfo(output).isFile())
            QFile::remove(output);
        QDir dir(folder);
        for (const QString &entry :
            dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
            if (entry != lockName)
                QFile::remove(dir.filePath(entry));
        }
        lock.unlock();
        if (dir.removeRecursively())
            ++removed;
    }
    return removed;
}
