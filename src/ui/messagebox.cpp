/*
 * Builds the program's modal boxes, runs each with exec() and hands the answer back to the caller.
 * showMessage() cuts its text with screenful(), measures it, and picks either a QMessageBox or the
 * scrolling LongMessageDialog. The yes-or-no questions return true only when their affirmative
 * button was clicked, so Escape and the title bar's close button count as no. showVideoCreated()
 * acts on the answer itself, and comes back to showMessage() when the desktop cannot open what was
 * asked for.
 */
#include "messagebox.h"

#include "messagetext.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The context of the boxes' texts for translators.
struct MessageBoxes
{
    Q_DECLARE_TR_FUNCTIONS(MessageBoxes)
};

QStyle::StandardPixmap iconPixmap(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Warning:
        return QStyle::SP_MessageBoxWarning;
    case QMessageBox::Critical:
        return QStyle::SP_MessageBoxCritical;
    case QMessageBox::Question:
        return QStyle::SP_MessageBoxQuestion;
    // Information and NoIcon both end up here, so a LongMessageDialog has an icon in either case.
    default:
        return QStyle::SP_MessageBoxInformation;
    }
}

// The width a message box gives its text, at most: about 600 pixels, less on a small screen.
int textWidthFor(const QRect &screen)
{
    // The limit drops below 600 once the screen is narrower than 1200: a width of 1000 gives 500.
    return qMin(600, screen.width() / 2);
}

// A message that names a web address (where to download ffmpeg) as rich text in which the
// address is a link the user can click; otherwise nothing, and the message stays plain text, so
// that ffmpeg's "<...>" is never taken for markup.
QString withLinks(const QString &text)
{
    // The last character may not be closing punctuation, so the match backs up over it:
    // "page.html)." at the end of a sentence links only "page.html" and leaves ")." as text.
    static const QRegularExpression address(QStringLiteral("https?://[^\\s\"<>]*[^\\s\"<>.,;:)]"));
    if (!text.contains(address))
        return {};
    QString html;
    qsizetype done = 0;
    for (const QRegularExpressionMatch &match : address.globalMatch(text)) {
        // The pieces are escaped one by one, after matching. Escaping the whole text first would
        // turn a quote after an address into "&quot;", which the pattern would take as part of the
        // address.
        html += text.mid(done, match.capturedStart() - done).toHtmlEscaped();
        const QString url = match.captured().toHtmlEscaped();
        // Both places marked %1 are filled by this one arg() call, which does not scan what it
        // inserts, so an address containing "%20" comes through unchanged.
        html += QStringLiteral("<a href=\"%1\">%1</a>").arg(url);
        done = match.capturedEnd();
    }
    html += text.mid(done).toHtmlEscaped();
    // Done after the escaping, which would otherwise turn the "<br>" tags into visible text.
    html.replace(u'\n', QStringLiteral("<br>"));
    return QStringLiteral("<p style=\"white-space: pre-wrap\">%1</p>").arg(html);
}

} // namespace

LongMessageDialog::LongMessageDialog(
    QMessageBox::Icon icon, const QString &title, const QString &text, QWidget *parent)
    : QDialog(parent)
    , messageText(text)
    , messageIcon(icon)
{
    setObjectName(QStringLiteral("longMessageDialog"));
    setWindowTitle(title);

    auto *iconLabel = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    iconLabel->setPixmap(style()->standardIcon(iconPixmap(icon), nullptr, this).pixmap(iconSize));
    iconLabel->setAlignment(Qt::AlignTop);

    // A plain text field shows "<...>" literally, so the text needs no escaping here; an address
    // in it is not made a link.
    auto *textView = new QPlainTextEdit(text, this);
    textView->setObjectName(QStringLiteral("messageText"));
    textView->setReadOnly(true);
    textView->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // As in the boxes of short messages, Enter does not answer for the user.
    buttons->button(QDialogButtonBox::Ok)->setAutoDefault(false);
    // Ok accepts the dialog and Escape rejects it through QDialog. Both merely close it, and
    // showMessage() ignores the result.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *textRow = new QHBoxLayout;
    textRow->addWidget(iconLabel, 0);
    textRow->addWidget(textView, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(textRow, 1);
    layout->addWidget(buttons);

    // Unlike showMessage(), the constructor accepts a null parent and then uses the dialog's own
    // screen.
    const QRect screen = (parent ? parent->screen() : this->screen())->availableGeometry();
    // The extra 80 and 60 pixels leave room around the text. With an available area of 1920 by
    // 1080 and an icon of 32, the dialog is 600 + 32 + 80 = 712 wide and 540 + 60 = 600 high.
    resize(textWidthFor(screen) + iconSize + 80, screen.height() / 2 + 60);
}

void showMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    // Cut before it is measured, because the word wrapping below is itself a layout of the text.
    const QString shown = screenful(text);
    // The parent must not be null: its screen and its font decide the layout.
    const QRect screen = parent->screen()->availableGeometry();
    const int textWidth = textWidthFor(screen);
    // The height of a hundred screens is only a generous bound for the wrapping; the returned
    // rectangle has the height the text really takes at this width.
    const QRect needed
        = QFontMetrics(parent->font())
              .boundingRect(QRect(0, 0, textWidth, screen.height() * 100), Qt::TextWordWrap, shown);
    if (needed.height() > screen.height() / 2) {
        LongMessageDialog dialog(icon, title, shown, parent);
        dialog.exec();
        return;
    }
    // The text stays empty until the format is set below, so that Qt does not guess from its
    // content whether it is markup.
    QMessageBox box(icon, title, QString(), QMessageBox::Ok, parent);
    box.setDefaultButton(QMessageBox::NoButton);
    // An empty result means that no address was found, and the unescaped text is then shown as
    // plain text.
    const QString linked = withLinks(shown);
    box.setTextFormat(linked.isEmpty() ? Qt::PlainText : Qt::RichText);
    box.setText(linked.isEmpty() ? shown : linked);
    box.exec();
}

bool askToReplace(QWidget *parent, const QString &path)
{
    QMessageBox box(QMessageBox::Question, MessageBoxes::tr("Replace File?"),
        MessageBoxes::tr("%1 already exists. Do you want to replace it?")
            .arg(QDir::toNativeSeparators(path)),
        QMessageBox::NoButton, parent);
    // A button added by its text has no StandardButton value, so exec() cannot name it; the
    // pointer is kept for the comparison with clickedButton().
    QPushButton *replaceButton
        = box.addButton(MessageBoxes::tr("Replace"), QMessageBox::AcceptRole);
    QPushButton *cancelButton = box.addButton(QMessageBox::Cancel);
    // Enter must not overwrite a file by accident, so the default is the harmless button.
    box.setDefaultButton(cancelButton);
    box.setEscapeButton(cancelButton);
    box.exec();
    return box.clickedButton() == replaceButton;
}

bool askToBuildWithout(QWidget *parent, const QString &text, const QString &details)
{
    QMessageBox box(QMessageBox::Warning, MessageBoxes::tr("Some Photos Cannot Be Used"), text,
        QMessageBox::NoButton, parent);
    box.setInformativeText(MessageBoxes::tr("Build the video without them?"));
    // The whole list, which scrolls there, when the box names only the first ones.
    if (!details.isEmpty())
        box.setDetailedText(details);
    // Added with a label that says what will happen, so the answer is again read from the button's
    // pointer instead of exec()'s result.
    QPushButton *buildButton
        = box.addButton(MessageBoxes::tr("Build Without Them"), QMessageBox::AcceptRole);
    buildButton->setObjectName(QStringLiteral("buildWithoutButton"));
    QPushButton *cancelButton = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(cancelButton);
    box.setEscapeButton(cancelButton);
    box.exec();
    return box.clickedButton() == buildButton;
}

void showVideoCreated(QWidget *parent, const QString &text, const QString &videoPath)
{
    QMessageBox box(QMessageBox::Information, MessageBoxes::tr("Done"), screenful(text),
        QMessageBox::NoButton, parent);
    // An ActionRole button closes a QMessageBox as any other does, so the video or folder is
    // opened after exec() has returned.
    QPushButton *openButton
        = box.addButton(MessageBoxes::tr("Open Video"), QMessageBox::ActionRole);
    QPushButton *folderButton
        = box.addButton(MessageBoxes::tr("Show in Folder"), QMessageBox::ActionRole);
    QPushButton *okButton = box.addButton(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::NoButton);
    // Qt finds no escape button by itself among one Ok and two action buttons; without this line
    // Escape and the title bar's close button would do nothing.
    box.setEscapeButton(okButton);
    box.exec();
    // Without a program for the file, or a file manager, the desktop opens nothing; the user is
    // told rather than left waiting.
    if (box.clickedButton() == openButton) {
        // fromLocalFile() keeps a "#" or "%" in the file name from being read as URL syntax. A
        // true result means only that the desktop accepted the request, not that the video plays.
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(videoPath)))
            showMessage(parent, QMessageBox::Warning, MessageBoxes::tr("Could Not Open the Video"),
                MessageBoxes::tr("No program could open %1.")
                        .arg(QDir::toNativeSeparators(videoPath))
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
                    + QLatin1Char('\n')
                    + MessageBoxes::tr("No program is set to open MP4 files: choose one in your "
                                       "desktop's settings, or with xdg-mime.")
#endif
            );
    } else if (box.clickedButton() == folderButton) {
        // Used for the message only; the calls below build their own argument from videoPath.
        const QString folder = QDir::toNativeSeparators(QFileInfo(videoPath).absolutePath());
#ifdef Q_OS_WIN
        // Explorer opens the folder with the video selected.
        const bool shown = QProcess::startDetached(QStringLiteral("explorer.exe"),
            { QStringLiteral("/select,") + QDir::toNativeSeparators(videoPath) });
#else
        // Opens the folder without selecting the video in it.
        const bool shown
            = QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(videoPath).absolutePath()));
#endif
        if (!shown)
            showMessage(parent, QMessageBox::Warning, MessageBoxes::tr("Could Not Show the Folder"),
                MessageBoxes::tr("No file manager could show the folder %1.").arg(folder));
    }
}

// Only asks: stopping the build is left to the caller, on a result of true.
bool askToStopAndClose(QWidget *parent)
{
    QMessageBox box(QMessageBox::Question, MessageBoxes::tr("Stop the Video?"),
        MessageBoxes::tr("A video is being made. Stop it and close Lumarin?"),
        QMessageBox::NoButton, parent);
    QPushButton *closeButton
        = box.addButton(MessageBoxes::tr("Stop and Close"), QMessageBox::DestructiveRole);
    QPushButton *keepButton
        = box.addButton(MessageBoxes::tr("Keep Working"), QMessageBox::RejectRole);
    box.setDefaultButton(keepButton);
    box.setEscapeButton(keepButton);
    box.exec();
    return box.clickedButton() == closeButton;
}

QMessageBox::StandardButton askToSaveList(QWidget *parent, const QString &name)
{
    QMessageBox box(QMessageBox::Warning, MessageBoxes::tr("Save List?"),
        MessageBoxes::tr("The list %1 has changes that are not saved.").arg(name),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setInformativeText(MessageBoxes::tr("Save them before closing?"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    // The box has standard buttons only, so exec() returns the clicked button's own value and no
    // pointers need comparing. Escape comes back as Cancel.
    return QMessageBox::StandardButton(box.exec());
}
