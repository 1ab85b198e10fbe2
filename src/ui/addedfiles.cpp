#include "addedfiles.h"

#include "folderaccess.h"
#include "imageloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QUrl>

#include <algorithm>

namespace {

// The status line names this many skipped files, then says how many more.
constexpr int namedSkips = 3;

// The context of this unit's texts for translators.
struct AddedFiles
{
    Q_DECLARE_TR_FUNCTIONS(AddedFiles)
};

} // namespace

QStringList pathsFromArguments(const QStringList &arguments, const QString &workingFolder)
{
    QStringList paths;
    const QDir folder(workingFolder);
    for (const QString &argument : arguments) {
        if (argument.isEmpty())
            continue;
        const QUrl url(argument);
        const QString path = url.isLocalFile() ? url.toLocalFile() : argument;
        paths.append(QDir::cleanPath(folder.absoluteFilePath(path)));
    }
    return paths;
}

// Runs of digits compare by their value, everything else without regard to case; done here
// rather than by QCollator, whose numeric mode depends on the platform's collation library and
// is missing in the C locale. Every digit of any script counts by its value, and a number sorts
// against other characters as '0' does: ASCII names keep their order, and no mix of scripts can
// make a cycle, which std::sort may not be given.
bool naturalLess(const QString &a, const QString &b)
{
    // ASCII folds and counts by hand: sorting a long list compares names tens of thousands of
    // times.
    const auto value = [](QChar c) {
        const char16_t code = c.unicode();
        return code >= u'0' && code <= u'9' ? int(code - u'0') : c.digitValue();
    };
    const auto folded = [](QChar c) {
        const char16_t code = c.unicode();
        if (code >= 0x80)
            return c.toCaseFolded();
        return QChar(code >= u'A' && code <= u'Z' ? char16_t(code + (u'a' - u'A')) : code);
    };
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        // The same character, not a digit, is the same folded: names of one camera share most
        // of theirs.
        if (a.at(i) == b.at(j) && !a.at(i).isDigit()) {
            ++i;
            ++j;
            continue;
        }
        const bool aDigit = a.at(i).isDigit();
        const bool bDigit = b.at(j).isDigit();
        if (aDigit && bDigit) {
            const auto number = [&value](const QString &text, qsizetype *at) {
                // Without leading zeros, the longer number is the larger.
                while (
                    *at + 1 < text.size() && value(text.at(*at)) == 0 && text.at(*at + 1).isDigit())
                    ++*at;
                const qsizetype start = *at;
                while (*at < text.size() && text.at(*at).isDigit())
                    ++*at;
                return QStringView(text).mid(start, *at - start);
            };
            const QStringView aNumber = number(a, &i);
            const QStringView bNumber = number(b, &j);
            if (aNumber.size() != bNumber.size())
                return aNumber.size() < bNumber.size();
            for (qsizetype k = 0; k < aNumber.size(); ++k) {
                const int aValue = value(aNumber.at(k));
                const int bValue = value(bNumber.at(k));
                if (aValue != bValue)
                    return aValue < bValue;
            }
            continue;
        }
        const QChar first = aDigit ? QChar(u'0') : folded(a.at(i));
        const QChar second = bDigit ? QChar(u'0') : folded(b.at(j));
        if (first != second)
            return first < second;
        ++i;
        ++j;
    }
    if (a.size() - i != b.size() - j)
        return a.size() - i < b.size() - j;
    // Names that differ only in case, leading zeros or the digits' script still get one fixed
    // order.
    return a < b;
}

namespace {

QString unreachableName()
{
    return AddedFiles::tr("name cannot be read in this system's encoding");
}

// A path that does not exist, given with a replacement character where its folder holds a name
// that decodes to the same: a name as the program's arguments or a drop decoded it, whose bytes
// are lost.
bool isUnreachable(const QString &path)
{
    const QFileInfo info(path);
    if (!path.contains(QChar::ReplacementCharacter) || info.exists() || info.isSymLink())
        return false;
    return folderAccess(info.absolutePath()).unreachableNames.contains(info.fileName());
}

} // namespace

ExpandedPaths expandFolders(const QStringList &paths, bool withSubfolders)
{
    ExpandedPaths expanded;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (!info.isDir()) {
            if (isUnreachable(path))
                expanded.skipped.append({ path, unreachableName() });
            else
                expanded.files.append(path);
            continue;
        }
        // QDir lists a folder it cannot read as empty.
        FolderAccess access = folderAccess(path);
        if (!access.listable) {
            expanded.skipped.append({ path, AddedFiles::tr("cannot be read") });
            continue;
        }
        const QDir folder(path);
        QStringList files = folder.entryList(QDir::Files | QDir::System, QDir::NoSort);
        std::sort(files.begin(), files.end(), naturalLess);
        for (const QString &name : std::as_const(files))
            expanded.files.append(folder.filePath(name));
        QStringList folders = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
        std::sort(folders.begin(), folders.end(), naturalLess);
        for (const QString &name : std::as_const(folders)) {
            const QString inside = folder.filePath(name);
            if (withSubfolders) {
                if (QFileInfo(inside).isSymLink())
                    continue;
                const ExpandedPaths below = expandFolders({ inside }, true);
                expanded.files += below.files;
                expanded.skipped += below.skipped;
                continue;
            }
            expanded.skipped.append({ inside, whyNotAdded(inside) });
        }
        std::sort(access.unreachableNames.begin(), access.unreachableNames.end(), naturalLess);
        for (const QString &name : std::as_const(access.unreachableNames))
            expanded.skipped.append({ folder.filePath(name), unreachableName() });
    }
    return expanded;
}

FileProblem fileProblem(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return FileProblem::Gone;
    if (info.isDir())
        return FileProblem::Folder;
    if (!info.isFile())
        return FileProblem::NotRegular;
    if (info.size() == 0)
        return FileProblem::Empty;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileProblem::Unreadable;
    switch (imageProblem(path)) {
    case ImageProblem::TooLarge:
        return FileProblem::TooLarge;
    case ImageProblem::CutShort:
        return FileProblem::CutShort;
    case ImageProblem::None:
        break;
    }
    // A file that says it is an image, by its content or its name, and still did not decode.
    QImageReader reader(&file);
    if (!reader.format().isEmpty() || imageFileSuffixes().contains(info.suffix().toLower()))
        return FileProblem::Damaged;
    return FileProblem::NotImage;
}

QString whyNotAdded(const QString &path)
{
    switch (fileProblem(path)) {
    case FileProblem::Gone:
        return AddedFiles::tr("no longer there");
    case FileProblem::Folder:
        return AddedFiles::tr("a folder");
    case FileProblem::NotRegular:
        return AddedFiles::tr("not a regular file");
    case FileProblem::Empty:
        return AddedFiles::tr("empty");
    case FileProblem::Unreadable:
        return AddedFiles::tr("cannot be read");
    case FileProblem::TooLarge:
        return AddedFiles::tr("too large");
    case FileProblem::CutShort:
        return AddedFiles::tr("damaged (cut short)");
    case FileProblem::Damaged:
        return AddedFiles::tr("damaged");
    case FileProblem::NotImage:
        break;
    }
    return AddedFiles::tr("not an image");
}

QString addedSummary(int added, const QStringList &skipped, int inList)
{
    if (skipped.isEmpty())
        return AddedFiles::tr("%n image(s) in the project.", nullptr, inList);
    QStringList named = skipped.mid(0, namedSkips);
    if (skipped.size() > namedSkips)
        named.append(AddedFiles::tr("and %n more", nullptr, int(skipped.size()) - namedSkips));
    // Untranslated, the source text is shown with the number put in, so English says its
    // singular apart; a translation gives its language's forms of the %n text.
    const QString addedText = added == 1 ? AddedFiles::tr("Added 1 image.")
                                         : AddedFiles::tr("Added %n images.", nullptr, added);
    const QString skippedText = skipped.size() == 1
        ? AddedFiles::tr("Skipped 1 file: %1.")
        : AddedFiles::tr("Skipped %n files: %1.", nullptr, int(skipped.size()));
    return addedText + QLatin1Char(' ') + skippedText.arg(named.join(QStringLiteral(", ")));
}
