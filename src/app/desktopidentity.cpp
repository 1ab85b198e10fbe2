#include "desktopidentity.h"

#include <QGuiApplication>
#include <QIcon>
#include <QString>

void setDesktopIdentity()
{
#ifndef Q_OS_WIN
    // Wayland takes the app id from this name, and task bars find the entry and its icon by it;
    // without it they go by the executable's name, which matches no desktop entry.
    const QString id = QStringLiteral("org.lumarin.Lumarin");
    QGuiApplication::setDesktopFileName(id);
    // The theme's icon where the program is installed (a theme may also restyle it); run from
    // its build folder, the copy compiled into the program.
    QGuiApplication::setWindowIcon(
        QIcon::fromTheme(id, QIcon(QStringLiteral(":/icons/lumarin.svg"))));
#endif
    // On Windows Qt takes the executable's icon resource IDI_ICON1 for every window.
}
