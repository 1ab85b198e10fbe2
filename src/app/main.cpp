#include "buildfolder.h"
#include "desktopidentity.h"
#include "imageloader.h"
#include "mainwindow.h"
#include "terminationsignals.h"

#include <QApplication>
#include <QCoreApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Lumarin"));
    QCoreApplication::setApplicationName(QStringLiteral("Lumarin"));
    setDesktopIdentity();
    allowLargeImages();
    loadImagePlugins();
    quitOnTerminationSignals();
    // The frames and partial video of a run that was killed or crashed.
    BuildFolder::removeLeftovers();

    MainWindow window(nullptr);
    window.show();
    return app.exec();
}
