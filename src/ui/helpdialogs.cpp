/*
 * Builds the two help windows: a message box run to its end inside one call, and a dialog whose
 * table is filled once, in its constructor, from the actions it is given. The dialog keeps no
 * pointer to those actions, so keys changed later show only in a newly made one.
 */
#include "helpdialogs.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QMessageBox>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The context of the About box's texts for translators.
struct AboutLumarin
{
    Q_DECLARE_TR_FUNCTIONS(AboutLumarin)
};

} // namespace

void showAbout(QWidget *parent)
{
    // Both values go in through one arg call, so a "%2" inside the first would not be replaced.
    // qVersion() names the Qt loaded at run time, which can be newer than the one built against.
    const QString text = AboutLumarin::tr("<h3>Lumarin %1</h3>"
                                          "<p>Lumarin turns an ordered list of photos into an MP4 "
                                          "video in which every photo stays on screen for one "
                                          "second.</p>"
                                          "<p>Lumarin is free software under the MIT License.</p>"
                                          "<p>It uses Qt %2, under the GNU Lesser General Public "
                                          "License (LGPL) version 3. The videos are encoded by "
                                          "ffmpeg, a program of its own under its own licence.</p>")
                             .arg(QStringLiteral(LUMARIN_VERSION), QString::fromLatin1(qVersion()));
    QMessageBox box(
        QMessageBox::Information, AboutLumarin::tr("About Lumarin"), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("aboutBox"));
    box.setTextFormat(Qt::RichText);
    // Without a window icon the box keeps the Information picture it was made with.
    if (!QApplication::windowIcon().isNull())
        box.setIconPixmap(QApplication::windowIcon().pixmap(64));
    box.exec();
}

ShortcutsDialog::ShortcutsDialog(const QList<QAction *> &actions, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("shortcutsDialog"));
    setWindowTitle(tr("Keyboard Shortcuts"));
    auto *table = new QTableWidget(this);
    table->setObjectName(QStringLiteral("shortcutTable"));
    table->setColumnCount(2);
    table->setHorizontalHeaderLabels({ tr("Action"), tr("Keys") });
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    for (const QAction *action : actions) {
        // An action without keys gets no row, so row numbers do not match positions in the list.
        if (action->shortcuts().isEmpty())
            continue;
        QStringList keys;
        for (const QKeySequence &sequence : action->shortcuts())
            keys.append(sequence.toString(QKeySequence::NativeText));
        // The count before the insertion is the new last row's index, which keeps the order of the
        // actions.
        const int row = table->rowCount();
        table->insertRow(row);
        // The text without its Alt letter and dots, or the short name an action that changes its
        // text (Undo, Redo) was given.
        table->setItem(row, 0, new QTableWidgetItem(action->iconText()));
        table->setItem(row, 1, new QTableWidgetItem(keys.join(tr(", "))));
    }
    // The columns can be measured only once the rows are in; the last one then takes the width
    // left over.
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so the button box reports it as rejected, never as accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addWidget(buttons);
    // Wide enough for every row, tall enough for most.
    resize(table->horizontalHeader()->length() + 4 * table->frameWidth() + 48,
        qMin(table->verticalHeader()->length(), 480) + table->horizontalHeader()->height() + 96);
}
