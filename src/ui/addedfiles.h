#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The rules of adding files to the list, with no widgets: which files a folder brings, in
// which order, and what the user is told of files that are not added.

// The paths with each folder replaced by the files directly inside it, in natural name order
// ("IMG_2" before "IMG_10"), hidden files left out. What cannot be added comes back in
// `skipped`, to be named as passed over: the folders inside a folder (not entered), a folder
// that cannot be read, and names that this system's encoding cannot reach (see FolderAccess).
struct SkippedPath
{
    QString path;
    QString reason; // as whyNotAdded() gives it
};
struct ExpandedPaths
{
    QStringList files;
    QList<SkippedPath> skipped;
};
// With `withSubfolders`, the folders inside a folder are entered too (after its own files, in
// natural order), except those reached through a link, which could lead back up the tree.
ExpandedPaths expandFolders(const QStringList &paths, bool withSubfolders = false);

// The files and folders named by the program's arguments (after Qt has taken its own), made
// absolute against `workingFolder`, in the order given. A file:// URL, as some desktops pass,
// counts as its local path.
QStringList pathsFromArguments(const QStringList &arguments, const QString &workingFolder);

// Natural order of file names: digits compare as numbers, case is ignored.
bool naturalLess(const QString &a, const QString &b);

// What is wrong with a file that did not decode as an image. TooLarge: decoded whole it would
// take more than the decoding budget, and its format cannot be decoded smaller; CutShort: a JPEG
// that ends before its image does.
enum class FileProblem {
    Gone,
    Folder,
    NotRegular,
    Empty,
    Unreadable,
    TooLarge,
    CutShort,
    Damaged,
    NotImage
};
FileProblem fileProblem(const QString &path);

// Why a file that did not decode was not added, in a few plain words: "not an image",
// "damaged", "damaged (cut short)", "too large", "empty", "cannot be read", "no longer there",
// "a folder", "not a regular file".
QString whyNotAdded(const QString &path);

// The status line after files were added: the count in the list, or, when some were passed
// over, "Added 8 images. Skipped 3 files: notes.txt (not an image), ..." with the first few
// `skipped` entries ("name (reason)").
QString addedSummary(int added, const QStringList &skipped, int inList);
