#include "temporaryoutput.h"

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

TemporaryOutput::TemporaryOutput(const QString &chosenPath)
    : finalPath(chosenPath)
{
    const QFileInfo info(finalPath);
    // A hidden name that does not look like a finished video, short enough for any file system.
    const QString stem = QStringLiteral(".") + info.fileName().left(100);
    do {
        temporaryPath = info.dir().filePath(
            QStringLiteral("%1.%2.part")
                .arg(stem)
                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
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
            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return qt_error_string(int(GetLastError()));
#else
    if (std::rename(
            QFile::encodeName(temporaryPath).constData(), QFile::encodeName(finalPath).constData())
        != 0)
        return qt_error_string(errno);
#endif
    committed = true;
    return {};
}
