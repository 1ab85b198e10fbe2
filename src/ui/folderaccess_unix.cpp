/*
 * Reads a folder's entries as raw bytes and keeps each name that changes when decoded to a QString
 * and encoded back.
 */
#include "folderaccess.h"

#include <QByteArray>
#include <QFile>

#include <dirent.h>

FolderAccess folderAccess(const QString &folder)
{
    FolderAccess access;
    DIR *listing = opendir(QFile::encodeName(folder).constData());
    if (!listing)
        return access;
    access.listable = true;
    while (const dirent *entry = readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name.startsWith('.'))
            continue;
        const QString decoded = QFile::decodeName(name);
        // A lone byte 0xE9 decodes to U+FFFD, which encodes as three other bytes.
        if (QFile::encodeName(decoded) != name)
            access.unreachableNames.append(decoded);
    }
    closedir(listing);
    return access;
}
