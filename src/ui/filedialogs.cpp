#include "filedialogs.h"

#include "imageloader.h"
#include "outputpath.h"
#include "preferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// The context of this unit's texts for translators.
struct FileDialogs
{
    Q_DECLARE_TR_FUNCTIONS(FileDialogs)
};

// An empty or relative folder would make the dialog open in the working directory.
QString absoluteOr(const QString &folder, const QString &fallback)
{
    return QDir::isAbsolutePath(folder) ? folder : fallback;
}

} // namespace

QStringList askForImages(QWidget *parent, const QString &folder)
{
    QStringList patterns;
    // Both cases: a phone names its photos IMG_1234.HEIC, and file dialogs on Linux match
    // names case by case.
    for (const QString &suffix : imageFileSuffixes())
        patterns << QStringLiteral("*.") + suffix << QStringLiteral("*.") + suffix.toUpper();
    return QFileDialog::getOpenFileNames(parent, FileDialogs::tr("Select Images"),
        absoluteOr(folder, Preferences::imageStartFolder()),
        FileDialogs::tr("Images (%1)").arg(patterns.join(u' ')));
}

QString askForFolder(QWidget *parent, const QString &title, const QString &folder)
{
    return QFileDialog::getExistingDirectory(
        parent, title, absoluteOr(folder, Preferences::imageStartFolder()));
}

QString askForListFile(QWidget *parent, bool save, const QString &start)
{
    QFileDialog dialog(parent, save ? FileDialogs::tr("Save List") : FileDialogs::tr("Open List"),
        QString(), FileDialogs::tr("Lumarin List (*.lumarin)"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("lumarin"));
    const QFileInfo info(absoluteOr(start, Preferences::imageStartFolder()));
    if (info.isDir()) {
        dialog.setDirectory(info.absoluteFilePath());
    } else {
        dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString askForOutputFile(QWidget *parent, const QString &typed, const QString &lastFolder)
{
    // With the default suffix the dialog's own replace prompt sees the name the video gets:
    // "holiday" is checked as "holiday.mp4".
    QFileDialog dialog(
        parent, FileDialogs::tr("Output Video"), QString(), FileDialogs::tr("MP4 Video (*.mp4)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("mp4"));
    // Where the field says the video goes, so that a name typed there stays in that folder.
    if (!typed.isEmpty()) {
        const QFileInfo start(absoluteOutputPath(typed));
        dialog.setDirectory(start.absolutePath());
        dialog.selectFile(start.fileName());
    } else {
        dialog.setDirectory(absoluteOr(lastFolder, Preferences::outputStartFolder()));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString askForFfmpeg(QWidget *parent, const QString &folder)
{
#ifdef Q_OS_WIN
    const QString filters = FileDialogs::tr("ffmpeg (ffmpeg.exe);;Programs (*.exe);;All Files (*)");
#else
    const QString filters;
#endif
    return QFileDialog::getOpenFileName(
        parent, FileDialogs::tr("Locate ffmpeg"), absoluteOr(folder, QDir::homePath()), filters);
}
