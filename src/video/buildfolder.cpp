#include "buildfolder.h"

#include "privatefolder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>

namespace {

// Its messages are the build's.
class Texts
{
    Q_DECLARE_TR_FUNCTIONS(VideoBuilder)
};

} // namespace

BuildFolder::BuildFolder(const QString &parent)
{
    const QFileInfo parentInfo(parent);
    const QString shown = QDir::toNativeSeparators(parentInfo.absoluteFilePath());
    if (!parentInfo.exists()) {
        error = Texts::tr("The temporary folder %1 does not exist.").arg(shown);
        return;
    }
    if (!parentInfo.isDir()) {
        error = Texts::tr("The temporary folder %1 is not a folder.").arg(shown);
        return;
    }
    QString why;
    // Another instance removes the user's folder when it has emptied it, which may happen
    // between making it and making a folder in it: then it is made again.
    for (int attempt = 0; attempt < 3 && folder.isEmpty(); ++attempt) {
        const QString own = PrivateFolder::make(parentInfo.absoluteFilePath(), &why);
        if (own.isEmpty())
            break;
        QTemporaryDir made(own + u'/' + PrivateFolder::buildPrefix + QStringLiteral("XXXXXX"));
        if (made.isValid()) {
            made.setAutoRemove(false);
            folder = made.path();
        } else {
            why = made.errorString();
        }
    }
    if (folder.isEmpty()) {
        error
            = Texts::tr("Could not create a folder in the temporary folder %1: %2").arg(shown, why);
        return;
    }
    auto held = std::make_unique<QLockFile>(filePath(PrivateFolder::lockName));
    if (!held->tryLock(0)) {
        error = Texts::tr("Could not write in the temporary folder %1.").arg(shown);
        PrivateFolder::removeBuild(folder);
        folder.clear();
        return;
    }
    lock = std::move(held);
}

BuildFolder::~BuildFolder()
{
    if (!lock)
        return;
    // Unlocked first: the lock file goes with it, and Windows cannot remove an open file.
    lock.reset();
    PrivateFolder::removeBuild(folder);
}

QString BuildFolder::path() const
{
    return folder;
}

QString BuildFolder::filePath(const QString &name) const
{
    return folder.isEmpty() ? QString() : folder + u'/' + name;
}

bool BuildFolder::recordOutput(const QString &partialOutputPath)
{
    QFile record(filePath(PrivateFolder::recordName));
    // UTF-8 on every system: Windows' 8-bit code page cannot hold every name.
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

int BuildFolder::removeLeftovers(const QString &parent, int budgetMs)
{
    return PrivateFolder::removeAbandoned(parent, QDeadlineTimer(budgetMs));
}
