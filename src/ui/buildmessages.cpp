#include "buildmessages.h"

#include "addedfiles.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

} // namespace

QString whyImageFailed(const QString &path)
{
    switch (fileProblem(path)) {
    case FileProblem::Gone:
        return tr("The file is no longer there: it was moved, renamed or deleted.");
    case FileProblem::Folder:
    case FileProblem::NotRegular:
    case FileProblem::Unreadable:
        return tr("The file cannot be read.");
    case FileProblem::Empty:
    case FileProblem::Damaged:
    case FileProblem::NotImage:
        break;
    }
    return tr("The file is not an image, or it is damaged.");
}

QString oddSizeNote(const QSize &size)
{
    if (size.width() % 2 == 0 && size.height() % 2 == 0)
        return {};
    const QSize even((size.width() + 1) / 2 * 2, (size.height() + 1) / 2 * 2);
    return QLatin1Char('\n')
        + tr("The video is %1 × %2: MP4 video needs an even width and height, so a black edge "
             "was added.")
              .arg(even.width())
              .arg(even.height());
}
