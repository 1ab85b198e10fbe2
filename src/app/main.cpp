#include "desktopidentity.h"
#include "imageloader.h"
#include "mainwindow.h"
#include "terminationsignals.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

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
    // "Open with", files dropped on the program, Windows' "Send to": the paths come as
    // arguments, in the order given, relative to where the program was started.
    QStringList files;
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    for (const QString &argument : arguments)
        files.append(QFileInfo(argument).absoluteFilePath());
    if (!files.isEmpty())
        window.openFiles(files);
    return app.exec();
}
