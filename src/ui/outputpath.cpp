#include "outputpath.h"

#include "preferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// The context of this unit's texts for translators.
struct OutputPath
{
    Q_DECLARE_TR_FUNCTIONS(OutputPath)
};

bool endsWithSeparator(const QString &path)
{
#ifdef Q_OS_WIN
    if (path.endsWith(u'\\'))
        return true;
#endif
    return path.endsWith(u'/');
}

// Permission bits say little (root writes anyway, Windows folders ignore them, a read-only
// mount keeps them), so the folder is tried for real.
bool canWriteInto(const QString &folder)
{
    QTemporaryFile probe(folder + QStringLiteral("/.lumarin-XXXXXX"));
    return probe.open();
}

} // namespace

// Windows refuses to replace a file that a player or an editor holds open; found before any
// work instead of at the end. Elsewhere a file open in another program can be replaced.
bool isOpenElsewhere(const QString &path)
{
#ifdef Q_OS_WIN
    const QString native = QDir::toNativeSeparators(path);
    HANDLE file = CreateFileW(reinterpret_cast<const wchar_t *>(native.utf16()), GENERIC_WRITE, 0,
        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
    }
    CloseHandle(file);
#else
    Q_UNUSED(path)
#endif
    return false;
}

QString openElsewhereMessage(const QString &path)
{
    return OutputPath::tr("%1 is open in another program. Close it there, or choose another name.")
        .arg(QDir::toNativeSeparators(path));
}

QString unquotedPath(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.size() >= 2 && trimmed.startsWith(u'"') && trimmed.endsWith(u'"'))
        return trimmed.mid(1, trimmed.size() - 2).trimmed();
    return trimmed;
}

QString absoluteOutputPath(const QString &path)
{
    return QDir::cleanPath(
        QDir(Preferences::outputStartFolder()).absoluteFilePath(QDir::fromNativeSeparators(path)));
}

OutputPathCheck checkOutputPath(const QString &typed)
{
    // Checked before the extension is added, which would turn "videos/" into a hidden file.
    if (endsWithSeparator(typed)) {
        QString folder = absoluteOutputPath(typed);
        if (!folder.endsWith(u'/'))
            folder += u'/';
        return { QString(),
            OutputPath::tr("%1 is a folder. Choose a file name for the video.")
                .arg(QDir::toNativeSeparators(folder)) };
    }
    QString path = typed;
    if (!path.endsWith(QLatin1String(".mp4"), Qt::CaseInsensitive))
        path += QLatin1String(".mp4");
    path = absoluteOutputPath(path);

    const QFileInfo info(path);
    if (info.isDir())
        return { path,
            OutputPath::tr("%1 is a folder. Choose a file name for the video.")
                .arg(QDir::toNativeSeparators(path)) };
    const QString folder = info.absolutePath();
    if (!QFileInfo(folder).isDir())
        return { path,
            OutputPath::tr("The folder %1 does not exist.").arg(QDir::toNativeSeparators(folder)) };
    if (!canWriteInto(folder))
        return { path,
            OutputPath::tr("The folder %1 cannot be written to.")
                .arg(QDir::toNativeSeparators(folder)) };
    if (info.exists() && isOpenElsewhere(path))
        return { path, openElsewhereMessage(path) };
    return { path, QString() };
}
