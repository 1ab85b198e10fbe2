#include "folderaccess.h"

#include <QDir>

#include <windows.h>

// Windows' names are UTF-16, as QString is: every name is reachable.
FolderAccess folderAccess(const QString &folder)
{
    FolderAccess access;
    QString pattern = QDir::toNativeSeparators(QDir(folder).absolutePath());
    if (!pattern.endsWith(u'\\'))
        pattern += u'\\';
    pattern += u'*';
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileExW(reinterpret_cast<const wchar_t *>(pattern.utf16()),
        FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
    if (search != INVALID_HANDLE_VALUE) {
        FindClose(search);
        access.listable = true;
    } else {
        // A drive's root with nothing in it has not even "." to find.
        access.listable = GetLastError() == ERROR_FILE_NOT_FOUND;
    }
    return access;
}
