#include "privatefolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A lock file without its content is that of a build killed as it was made, once it is this old.
constexpr time_t emptyLockAgeSeconds = 10;

class Descriptor
{
public:
    explicit Descriptor(int descriptor = -1)
        : fd(descriptor)
    { }
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(Descriptor &&other) noexcept
        : fd(std::exchange(other.fd, -1))
    { }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    Descriptor &operator=(Descriptor &&) = delete;

    int get() const { return fd; }
    bool isValid() const { return fd >= 0; }

private:
    int fd;
};

QByteArray userFolderName()
{
    return "lumarin-" + QByteArray::number(uint(::geteuid()));
}

bool ownedByUser(const struct stat &status)
{
    return status.st_uid == ::geteuid();
}

// A folder only this user can enter, list and change.
bool isPrivate(const struct stat &status)
{
    return S_ISDIR(status.st_mode) && ownedByUser(status) && (status.st_mode & 07777) == 0700;
}

Descriptor openFolder(int at, const char *name)
{
    return Descriptor(::openat(at, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// The folder `name` in `at`, when it is a private one of the user's and not a link.
Descriptor openPrivate(int at, const char *name)
{
    Descriptor folder = openFolder(at, name);
    struct stat status;
    if (!folder.isValid() || ::fstat(folder.get(), &status) != 0 || !isPrivate(status))
        return Descriptor();
    return folder;
}

// The names in an open folder, without "." and "..".
QList<QByteArray> entries(int folder)
{
    QList<QByteArray> names;
    const int listed = ::dup(folder);
    if (listed < 0)
        return names;
    DIR *dir = ::fdopendir(listed);
    if (!dir) {
        ::close(listed);
        return names;
    }
    ::rewinddir(dir);
    while (const dirent *entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.append(QByteArray(entry->d_name));
    }
    ::closedir(dir);
    return names;
}

// A small regular file of the user's in `at`: opened without following a link and without
// waiting for a FIFO's writer, and checked before anything is read.
Descriptor openSmallFile(int at, const char *name, struct stat *status)
{
    Descriptor file(::openat(at, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file.isValid() || ::fstat(file.get(), status) != 0 || !S_ISREG(status->st_mode)
        || !ownedByUser(*status) || status->st_size > PrivateFolder::recordLimit)
        return Descriptor();
    return file;
}

// At most the record limit; a file that grew past it since it was checked reads as too long.
QByteArray readSmall(int fd)
{
    QByteArray data(PrivateFolder::recordLimit + 1, Qt::Uninitialized);
    qsizetype at = 0;
    while (at < data.size()) {
        const ssize_t got = ::read(fd, data.data() + at, size_t(data.size() - at));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        at += got;
    }
    data.truncate(at);
    return data;
}

// The partial video an abandoned build records, when it is a regular file of the user's.
void removeRecordedOutput(int build)
{
    struct stat status;
    const Descriptor record
        = openSmallFile(build, QFile::encodeName(PrivateFolder::recordName).constData(), &status);
    if (!record.isValid())
        return;
    const QString output = PrivateFolder::recordedOutput(readSmall(record.get()));
    if (output.isEmpty())
        return;
    const QFileInfo info(output);
    const Descriptor folder(
        ::open(QFile::encodeName(info.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const QByteArray name = QFile::encodeName(info.fileName());
    struct stat partial;
    if (folder.isValid()
        && ::fstatat(folder.get(), name.constData(), &partial, AT_SYMLINK_NOFOLLOW) == 0
        && S_ISREG(partial.st_mode) && ownedByUser(partial))
        ::unlinkat(folder.get(), name.constData(), 0);
}

// Removes the files a build makes from its folder, but its lock; with `anyFile`, every file that
// is not a folder, whatever its name (what ffmpeg, run in it, may have left). False when anything
// else is in it, which stays.
bool removeBuildEntries(int build, bool anyFile)
{
    bool onlyOurs = true;
    for (const QByteArray &name : entries(build)) {
        const QString shown = QFile::decodeName(name);
        if (shown == PrivateFolder::lockName)
            continue;
        struct stat status;
        const bool ours
            = anyFile || (PrivateFolder::isBuildEntry(shown) && QFile::encodeName(shown) == name);
        // Unlinking never follows a link, but only a build of this run's own has any.
        if (!ours || ::fstatat(build, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0
            || S_ISDIR(status.st_mode)
            || !(anyFile || S_ISREG(status.st_mode) || S_ISFIFO(status.st_mode))
            || ::unlinkat(build, name.constData(), 0) != 0)
            onlyOurs = false;
    }
    return onlyOurs;
}

// Removes the build folder `name` in the user's folder when its build no longer runs.
bool removeIfAbandoned(int userFolder, const QByteArray &name)
{
    struct stat listed;
    if (::fstatat(userFolder, name.constData(), &listed, AT_SYMLINK_NOFOLLOW) != 0
        || !S_ISDIR(listed.st_mode) || !ownedByUser(listed))
        return false;
    const Descriptor build = openFolder(userFolder, name.constData());
    struct stat opened;
    if (!build.isValid() || ::fstat(build.get(), &opened) != 0 || opened.st_dev != listed.st_dev
        || opened.st_ino != listed.st_ino)
        return false;
    // A folder without a lock is being made (or is not a build's): left alone.
    struct stat lockStatus;
    const QByteArray lockName = QFile::encodeName(PrivateFolder::lockName);
    const Descriptor lock = openSmallFile(build.get(), lockName.constData(), &lockStatus);
    if (!lock.isValid())
        return false;
    // QLockFile holds an flock() for as long as its build runs, from before it writes the
    // content; the kernel drops it when the build is killed.
    if (::flock(lock.get(), LOCK_EX | LOCK_NB) != 0)
        return false;
    if (lockStatus.st_size == 0 && ::time(nullptr) - lockStatus.st_mtime < emptyLockAgeSeconds)
        return false;
    // Its build has ended without cleaning up, and this process holds its lock now.
    removeRecordedOutput(build.get());
    const bool onlyOurs = removeBuildEntries(build.get(), false);
    ::unlinkat(build.get(), lockName.constData(), 0);
    return onlyOurs && ::unlinkat(userFolder, name.constData(), AT_REMOVEDIR) == 0;
}

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

QString PrivateFolder::usualPath(const QString &parent)
{
    return parent + u'/' + QFile::decodeName(userFolderName());
}

QString PrivateFolder::make(const QString &parent, QString *error)
{
    const Descriptor temporary(
        ::open(QFile::encodeName(parent).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!temporary.isValid()) {
        *error = errorText(errno);
        return {};
    }
    const QByteArray name = userFolderName();
    if (::mkdirat(temporary.get(), name.constData(), 0700) != 0 && errno != EEXIST) {
        *error = errorText(errno);
        return {};
    }
    if (openPrivate(temporary.get(), name.constData()).isValid())
        return usualPath(parent);
    // Somebody else's, a link, or open to others: none of it is touched.
    QByteArray fresh = QFile::encodeName(usualPath(parent)) + "-XXXXXX";
    if (!::mkdtemp(fresh.data())) {
        *error = errorText(errno);
        return {};
    }
    return QFile::decodeName(fresh);
}

void PrivateFolder::removeBuild(const QString &path)
{
    const QFileInfo info(path);
    const Descriptor userFolder(
        ::open(QFile::encodeName(info.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!userFolder.isValid())
        return;
    const QByteArray name = QFile::encodeName(info.fileName());
    const Descriptor build = openFolder(userFolder.get(), name.constData());
    if (build.isValid() && removeBuildEntries(build.get(), true))
        ::unlinkat(userFolder.get(), name.constData(), AT_REMOVEDIR);
    // The user's folder goes when it is empty, so that the temporary folder is left as it was.
    // A build of another instance that is making its folder in it just then makes it again.
    const QFileInfo userInfo(info.path());
    const Descriptor temporary(
        ::open(QFile::encodeName(userInfo.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (temporary.isValid())
        ::unlinkat(
            temporary.get(), QFile::encodeName(userInfo.fileName()).constData(), AT_REMOVEDIR);
}

int PrivateFolder::removeAbandoned(const QString &parent, const QDeadlineTimer &deadline)
{
    const Descriptor temporary(
        ::open(QFile::encodeName(parent).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!temporary.isValid())
        return 0;
    const QByteArray own = userFolderName();
    const QByteArray prefix = QFile::encodeName(buildPrefix);
    int removed = 0;
    for (const QByteArray &name : entries(temporary.get())) {
        if (deadline.hasExpired())
            break;
        if (name != own && !name.startsWith(own + '-'))
            continue;
        const Descriptor userFolder = openPrivate(temporary.get(), name.constData());
        if (!userFolder.isValid())
            continue;
        for (const QByteArray &build : entries(userFolder.get())) {
            if (deadline.hasExpired())
                break;
            if (build.startsWith(prefix) && removeIfAbandoned(userFolder.get(), build))
                ++removed;
        }
        // Only an empty folder goes; one with a running build's folder stays.
        ::unlinkat(temporary.get(), name.constData(), AT_REMOVEDIR);
    }
    return removed;
}
