#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QSettings>
#include <QSpinBox>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

// Gives the tests the application identity the real program has, and a settings store of their
// own, so that the user's real preferences are never read or written.
inline void useTestSettings(const QString &folder)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Lumarin"));
    QCoreApplication::setApplicationName(QStringLiteral("Lumarin"));
#ifdef Q_OS_WIN
    // The native store on Windows is the registry, which setPath() cannot move.
    QSettings::setDefaultFormat(QSettings::IniFormat);
#endif
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    QSettings().clear();
}

template <typename T> T *buttonWithText(QWidget *window, const QString &text, int occurrence = 0)
{
    const QList<T *> buttons = window->findChildren<T *>();
    for (T *button : buttons) {
        if (button->text() == text && occurrence-- == 0)
            return button;
    }
    return nullptr;
}

// The three number fields, told apart by their ranges.
inline QSpinBox *spinWithMaximum(QWidget *window, int maximum)
{
    const QList<QSpinBox *> spins = window->findChildren<QSpinBox *>();
    for (QSpinBox *spin : spins) {
        if (spin->maximum() == maximum)
            return spin;
    }
    return nullptr;
}

// The two path fields are the window's own line edits (the spin boxes hold others); only the
// ffmpeg field has a placeholder.
inline QLineEdit *pathEdit(QWidget *window, bool withPlaceholder)
{
    const QList<QLineEdit *> edits
        = window->findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
    for (QLineEdit *edit : edits) {
        if (edit->placeholderText().isEmpty() != withPlaceholder)
            return edit;
    }
    return nullptr;
}

inline QLineEdit *outputEdit(QWidget *window)
{
    return pathEdit(window, false);
}

inline QLineEdit *ffmpegEdit(QWidget *window)
{
    return pathEdit(window, true);
}

// Runs `handle` on the next modal dialog as soon as it is open: dialogs and message boxes block
// in their own event loop, so the test reaches them from a timer.
inline void whenModalOpens(const std::function<void(QWidget *)> &handle)
{
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, handle] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        timer->stop();
        timer->deleteLater();
        handle(modal);
    });
    timer->start();
}

struct SeenBox
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttonCount = 0;
    QWidget *parent = nullptr;
};

// Reads the next message box and presses its Ok button.
inline void answerNextMessageBox(SeenBox *seen)
{
    whenModalOpens([seen](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return;
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        seen->buttonCount = int(box->buttons().size());
        seen->parent = box->parentWidget();
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    });
}

// Chooses files in the next file dialog (or cancels it when `names` is empty) and reports its
// caption and filters.
struct SeenDialog
{
    QString title;
    QStringList nameFilters;
    bool opened = false;
};

inline void answerNextFileDialog(const QString &folder, const QStringList &names, SeenDialog *seen)
{
    whenModalOpens([folder, names, seen](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog)
            return;
        seen->opened = true;
        seen->title = dialog->windowTitle();
        seen->nameFilters = dialog->nameFilters();
        if (names.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->setDirectory(folder);
        QStringList quoted;
        for (const QString &name : names)
            quoted.append(u'"' + name + u'"');
        auto *nameEdit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        nameEdit->setText(names.size() == 1 ? names.first() : quoted.join(u' '));
        QMetaObject::invokeMethod(dialog, "accept");
    });
}
