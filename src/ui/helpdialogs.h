#pragma once

#include <QDialog>
#include <QList>

class QAction;
class QWidget;

// Help > About Lumarin: the version, what Lumarin does, and the licences of Lumarin and of Qt.
void showAbout(QWidget *parent);

// Help > Keyboard Shortcuts: every action of the menus that has keys, with its keys as the
// system writes them, in the order of the menus.
class ShortcutsDialog : public QDialog
{
    Q_OBJECT

public:
    ShortcutsDialog(const QList<QAction *> &actions, QWidget *parent);
};
