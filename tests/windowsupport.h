#pragma once

#include "buildrunner.h"
#include "imageloader.h"
#include "keptlist.h"
#include "messagebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QString>
#include <QStringList>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

// Whether a build of the window's runs: from Create until its outcome has reached the window.
inline bool buildRuns(const QWidget *window)
{
    const auto *runner = window->findChild<BuildRunner *>(QStringLiteral("buildRunner"));
    Q_ASSERT(runner);
    return runner->isRunning();
}

// Gives the tests the application identity and start-up the real program has, and a settings
// store of their own, so that the user's real preferences are never read or written.
inline void useTestSettings(const QString &folder)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Lumarin"));
    QCoreApplication::setApplicationName(QStringLiteral("Lumarin"));
    loadImagePlugins();
#ifdef Q_OS_WIN
    // The native store on Windows is the registry, which setPath() cannot move.
    QSettings::setDefaultFormat(QSettings::IniFormat);
#endif
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    QSettings().clear();
    // Each window of a test starts with an empty list; the tests of the kept list name a file
    // of their own.
    KeptList::setFile(QString());
}

// The window's control of that object name (each has its member's name). A missing one fails
// the test loudly instead of crashing it on a null pointer.
template <typename T = QWidget> T *control(const QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("The window has no %s named %s", T::staticMetaObject.className(), name);
    return found;
}

// Waits for the next modal dialog for as long as the object lives; whenModalOpens() hands one out.
// Tied to the test's scope, the wait ends with it: a dialog that never opens, because the test
// failed first, leaves no timer behind to run in a later test against objects that are gone.
class ModalWatch
{
public:
    ModalWatch() = default;
    explicit ModalWatch(QTimer *watching)
        : timer(watching)
    { }
    ModalWatch(ModalWatch &&other) noexcept
        : timer(other.timer)
    {
        other.timer = nullptr;
    }
    ModalWatch &operator=(ModalWatch &&other) noexcept
    {
        std::swap(timer, other.timer);
        return *this;
    }
    ModalWatch(const ModalWatch &) = delete;
    ModalWatch &operator=(const ModalWatch &) = delete;
    ~ModalWatch() { delete timer; }

private:
    QPointer<QTimer> timer; // gone once the dialog has been handled
};

// Runs `handle` on the next modal dialog as soon as it is open: dialogs and message boxes block
// in their own event loop, so the test reaches them from a timer.
[[nodiscard]] inline ModalWatch whenModalOpens(const std::function<void(QWidget *)> &handle)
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
    return ModalWatch(timer);
}

struct SeenBox
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttonCount = 0;
    QWidget *parent = nullptr;
    QStringList buttons;
    QList<QMessageBox::ButtonRole> roles;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;
    // The text as rich text, where the box shows it so (with its links); `text` is its plain
    // text then.
    QString richText;
};

// Reads the next message box and presses its first button with `role` (Ok for a box that only
// informs), or closes it when it has none.
[[nodiscard]] inline ModalWatch answerNextMessageBox(
    SeenBox *seen, QMessageBox::ButtonRole role = QMessageBox::AcceptRole)
{
    return whenModalOpens([seen, role](QWidget *modal) {
        // A text too long for a box comes in a dialog of its own, with the same parts.
        if (auto *dialog = qobject_cast<LongMessageDialog *>(modal)) {
            seen->title = dialog->windowTitle();
            seen->text = dialog->text();
            seen->icon = dialog->icon();
            seen->parent = dialog->parentWidget();
            auto *buttonBox = dialog->findChild<QDialogButtonBox *>();
            const QList<QAbstractButton *> buttons
                = buttonBox ? buttonBox->buttons() : QList<QAbstractButton *>();
            seen->buttonCount = int(buttons.size());
            for (QAbstractButton *button : buttons) {
                seen->buttons.append(button->text());
                seen->roles.append(QMessageBox::ButtonRole(buttonBox->buttonRole(button)));
            }
            if (!buttons.isEmpty())
                buttons.first()->click();
            else
                dialog->reject();
            return;
        }
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return;
        seen->title = box->windowTitle();
        seen->text = box->text();
        if (box->textFormat() == Qt::RichText) {
            seen->richText = box->text();
            seen->text = QTextDocumentFragment::fromHtml(box->text()).toPlainText();
        }
        seen->icon = box->icon();
        seen->buttonCount = int(box->buttons().size());
        seen->parent = box->parentWidget();
        QAbstractButton *answer = nullptr;
        const QList<QAbstractButton *> buttons = box->buttons();
        for (QAbstractButton *button : buttons) {
            seen->buttons.append(button->text());
            seen->roles.append(box->buttonRole(button));
            if (!answer && box->buttonRole(button) == role)
                answer = button;
        }
        seen->defaultButton = box->standardButton(box->defaultButton());
        seen->escapeButton = box->standardButton(box->escapeButton());
        if (answer)
            answer->click();
        else
            box->reject();
    });
}

// Chooses files in the next file dialog (or cancels it when `names` is empty) and reports how it
// was set up. When a `replacePrompt` is given, the dialog's own question about replacing an
// existing file is read into it and answered with `replaceAnswer`; a dialog still open after a
// "No" is cancelled.
struct SeenDialog
{
    QString title;
    QStringList nameFilters;
    QString defaultSuffix;
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    QWidget *parent = nullptr;
    // The folder it opened in.
    QString directory;
    bool opened = false;
};

[[nodiscard]] inline ModalWatch answerNextFileDialog(const QString &folder,
    const QStringList &names, SeenDialog *seen, SeenBox *replacePrompt = nullptr,
    QMessageBox::ButtonRole replaceAnswer = QMessageBox::YesRole)
{
    return whenModalOpens([folder, names, seen, replacePrompt, replaceAnswer](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog)
            return;
        seen->opened = true;
        seen->title = dialog->windowTitle();
        seen->nameFilters = dialog->nameFilters();
        seen->defaultSuffix = dialog->defaultSuffix();
        seen->acceptMode = dialog->acceptMode();
        seen->parent = dialog->parentWidget();
        seen->directory = dialog->directory().absolutePath();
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
        // The prompt opens, and is answered, within accept().
        ModalWatch prompt;
        if (replacePrompt)
            prompt = answerNextMessageBox(replacePrompt, replaceAnswer);
        QMetaObject::invokeMethod(dialog, "accept");
        if (dialog->isVisible())
            dialog->reject();
    });
}
