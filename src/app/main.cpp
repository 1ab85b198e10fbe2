#include "desktopidentity.h"
#include "imageloader.h"
#include "mainwindow.h"
#include "terminationsignals.h"

#include <QApplication>
#include <QCoreApplication>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

int main(int argc, char **argv)
{
    int exitCode = 0;
    {
        QApplication app(argc, argv);
        QCoreApplication::setOrganizationName(QStringLiteral("Lumarin"));
        QCoreApplication::setApplicationName(QStringLiteral("Lumarin"));
        setDesktopIdentity();
        allowLargeImages();
        quitOnTerminationSignals();

        MainWindow window(nullptr);
        window.show();
        exitCode = app.exec();
    }
#ifdef Q_OS_WIN
    // The window, the application and the settings are gone at this point. The system's own
    // end of the process, which unloads the DLLs, was seen to wait there forever now and then
    // (under Wine, in one exit of three after photos were added, with only a system RPC thread
    // left besides the main one). Nothing of Lumarin's is left to do, so the process ends here.
    TerminateProcess(GetCurrentProcess(), UINT(exitCode));
#endif
    return exitCode;
}
