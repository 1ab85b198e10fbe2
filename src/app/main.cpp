#include "addedfiles.h"
#include "buildfolder.h"
#include "desktopidentity.h"
#include "imageloader.h"
#include "mainwindow.h"
#include "terminationsignals.h"
#include "translations.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QStringList>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

int main(int argc, char **argv)
{
#ifdef Q_OS_WIN
    // Held until the process ends, however it ends: the installer and the uninstaller look for
    // it, so that they never replace or delete the files of a running Lumarin.
    CreateMutexW(nullptr, FALSE, LUMARIN_RUNNING_MUTEX);
#endif
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Lumarin"));
    QCoreApplication::setApplicationName(QStringLiteral("Lumarin"));
    // Before any window, so that every text is made in the user's language.
    installTranslations(QLocale::system());
    setDesktopIdentity();
    allowLargeImages();
    loadImagePlugins();
    quitOnTerminationSignals();
    // The frames and partial video of a run that was killed or crashed.
    BuildFolder::removeLeftovers();

    MainWindow window(nullptr);
    window.show();
    // "Open with", files dropped on the program, Windows' "Send to": the paths come as
    // arguments, in the order given, relative to where the program was started.
    const QStringList files
        = pathsFromArguments(QCoreApplication::arguments().mid(1), QDir::currentPath());
    if (!files.isEmpty())
        window.openFiles(files);
    return app.exec();
}
