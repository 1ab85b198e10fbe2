/*
 * Words what the user reads about a build's photos and video size, keeping no state: the failure
 * reason is found by examining the file again, while the other two texts come from their arguments
 * alone.
 */
#include "buildmessages.h"

#include "addedfiles.h"

#include "memorybudget.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>

namespace {

// The context of this unit's texts for translators.
struct BuildMessages
{
    Q_DECLARE_TR_FUNCTIONS(BuildMessages)
};

} // namespace

// The answer describes the file as it is now, not as it was when loading failed.
QString whyImageFailed(const QString &path)
{
    switch (fileProblem(path)) {
    case FileProblem::Gone:
        return BuildMessages::tr("The file is no longer there: it was moved, renamed or deleted.");
    case FileProblem::Folder:
    case FileProblem::NotRegular:
    case FileProblem::Unreadable:
        return BuildMessages::tr("The file cannot be read.");
    case FileProblem::TooLarge:
        return BuildMessages::tr(
            "Decoded, the image would take more than the %1 of memory a photo may take.")
            .arg(QLocale().formattedDataSize(decodeMemoryBudget));
    case FileProblem::CutShort:
        return BuildMessages::tr("The file is damaged: it ends before its image does.");
    // A file that has become sound since also ends here, because FileProblem has no value for
    // that.
    case FileProblem::Empty:
    case FileProblem::Damaged:
    case FileProblem::NotImage:
        break;
    }
    return BuildMessages::tr("The file is not an image, or it is damaged.");
}

QString oddSizeNote(const QSize &size)
{
    if (size.width() % 2 == 0 && size.height() % 2 == 0)
        return {};
    // Integer division rounds each side up to even: 1081 gives 1082 / 2 * 2 = 1082, while 1920
    // gives 1921 / 2 * 2 = 1920.
    const QSize even((size.width() + 1) / 2 * 2, (size.height() + 1) / 2 * 2);
    return QLatin1Char('\n')
        + BuildMessages::tr(
            "The video is %1 × %2: MP4 video needs an even width and height, so a black edge "
            "was added.")
              .arg(even.width())
              .arg(even.height());
}

QString unusablePhotosText(const QList<ProblemImage> &problems, int total, int shown)
{
    QStringList lines;
    if (problems.size() < total)
        lines.append(
            BuildMessages::tr("%1 of %2 photos cannot be used:").arg(problems.size()).arg(total));
    else if (total == 1)
        lines.append(BuildMessages::tr("The photo cannot be used:"));
    else
        lines.append(BuildMessages::tr("None of the %1 photos can be used:").arg(total));
    // With 12 problems and `shown` 10, ten are named and "and 2 more" follows; with 0, `named`
    // equals the size and that line is left out.
    const qsizetype named = shown > 0 ? qMin<qsizetype>(shown, problems.size()) : problems.size();
    for (qsizetype i = 0; i < named; ++i) {
        const ProblemImage &problem = problems.at(i);
        // One arg() call fills both places at once, so a file name containing "%2" stays intact.
        lines.append(
            QStringLiteral("%1 (%2)").arg(QFileInfo(problem.path).fileName(), problem.reason));
    }
    if (named < problems.size())
        lines.append(BuildMessages::tr("and %n more", nullptr, int(problems.size() - named)));
    return lines.join(u'\n');
}
