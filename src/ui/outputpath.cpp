#include "outputpath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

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

QString absoluteOutputPath(const QString &path)
{
    return QDir::cleanPath(QDir::home().absoluteFilePath(QDir::fromNativeSeparators(path)));
}

OutputPathCheck checkOutputPath(const QString &typed)
{
    // Checked before the extension is added, which would turn "videos/" into a hidden file.
    if (endsWithSeparator(typed)) {
        QString folder = absoluteOutputPath(typed);
        if (!folder.endsWith(u'/'))
            folder += u'/';
        return { QString(),
            tr("%1 is a folder. Choose a file name for the video.")
                .arg(QDir::toNativeSeparators(folder)) };
    }
    QString path = typed;
    if (!path.endsWith(QLatin1String(".mp4"), Qt::CaseInsensitive))
        path += QLatin1String(".mp4");
    path = absoluteOutputPath(path);

    const QFileInfo info(path);
    if (info.isDir())
        return { path,
            tr("%1 is a folder. Choose a file name for the video.")
                .arg(QDir::toNativeSeparators(path)) };
    const QString folder = info.absolutePath();
    if (!QFileInfo(folder).isDir())
        return { path, tr("The folder %1 does not exist.").arg(QDir::toNativeSeparators(folder)) };
    if (!canWriteInto(folder))
        return { path,
            tr("The folder %1 cannot be written to.").arg(QDir::toNativeSeparators(folder)) };
    return { path, QString() };
}
