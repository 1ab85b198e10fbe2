#include "temporaryoutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#endif

namespace {

// What file systems allow for one name: 255 bytes on Linux (ext4, tmpfs, Btrfs), 255 UTF-16
// units on Windows. Both are asked for everywhere: under Wine a Windows name is kept in UTF-8.
constexpr qsizetype maxNameBytes = 255;
constexpr int maxStemCharacters = 100;

bool nameFits(const QString &name)
{
    return name.size() <= maxNameBytes && name.toUtf8().size() <= maxNameBytes
        && QFile::encodeName(name).size() <= maxNameBytes;
}

QString partName(const QString &stem, quint32 random)
{
    return QStringLiteral(".%1.%2.part").arg(stem).arg(random, 8, 16, QLatin1Char('0'));
}

} // namespace

TemporaryOutput::TemporaryOutput(const QString &chosenPath)
    : finalPath(chosenPath)
{
    const QFileInfo info(finalPath);
    // A hidden name that does not look like a finished video, that fits the file system
    // whatever the characters of the chosen name: its start, cut between whole characters.
    QString stem = info.fileName().left(maxStemCharacters);
    if (!stem.isEmpty() && stem.back().isHighSurrogate())
        stem.chop(1);
    while (!stem.isEmpty() && !nameFits(partName(stem, 0)))
        stem.chop(stem.size() >= 2 && stem.back().isLowSurrogate() ? 2 : 1);
    do {
        temporaryPath = info.dir().filePath(partName(stem, QRandomGenerator::global()->generate()));
    } while (QFileInfo::exists(temporaryPath));
}

TemporaryOutput::~TemporaryOutput()
{
    if (!committed)
        QFile::remove(temporaryPath);
}

QString TemporaryOutput::commit()
{
    // The new video keeps the access rights of the file it replaces.
    if (QFileInfo::exists(finalPath))
        QFile::setPermissions(temporaryPath, QFile::permissions(finalPath));
#ifdef Q_OS_WIN
    // MoveFileEx replaces an existing file in one step, which a plain rename does not on Windows.
    const QString from = QDir::toNativeSeparators(temporaryPath);
    const QString to = QDir::toNativeSeparators(finalPath);
    if (!MoveFileExW(reinterpret_cast<const wchar_t *>(from.utf16()),
            reinterpret_cast<const wchar_t *>(to.utf16()),
            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = GetLastError();
        // A player or an editor holds the old video open: say so, and what to do.
        if (QFileInfo::exists(finalPath)
            && (error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED
                || error == ERROR_LOCK_VIOLATION))
            return QCoreApplication::translate("VideoBuilder",
                "it is open in another program. Close it there, or choose another name.");
        return qt_error_string(int(error));
    }
#else
    if (std::rename(
            QFile::encodeName(temporaryPath).constData(), QFile::encodeName(finalPath).constData())
        != 0)
        return qt_error_string(errno);
#endif
    committed = true;
    return {};
}
