#pragma once

#include <QString>
#include <QStringList>

// What a folder's listing through QDir cannot tell: whether the folder could be listed at all
// (QDir lists a folder it may not read as empty), and the entries whose names no path can reach.
struct FolderAccess
{
    bool listable = false;
    // On Unix, names whose bytes are not valid in the system's encoding (UTF-8 for Qt): no
    // QString encodes back to them, so QDir leaves them out and no path opens them. As decoded,
    // with replacement characters; hidden ones left out as QDir leaves them.
    QStringList unreachableNames;
};
FolderAccess folderAccess(const QString &folder);
