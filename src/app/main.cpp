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

    MainWindow window(nullptr);
    window.show();
    return app.exec();
}
