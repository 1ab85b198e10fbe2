/*
 * Tracks which list file the rows and settings belong to and whether they have changed since it
 * was last written or read. Saving ends in write, which gathers the content from the two panels;
 * open goes the other way and puts the change on the undo stack. Both finish with takeSaved, which
 * makes the present settings the saved ones, and checkState, which announces a new file or
 * modified state. Row changes count only when they go through the undo stack given here.
 */
#include "listdocument.h"

#include "filedialogs.h"
#include "imagelistpanel.h"
#include "imagelistwidget.h"
#include "listfile.h"
#include "messagebox.h"
#include "outputpath.h"
#include "preferences.h"
#include "settingspanel.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QUndoStack>

namespace {

// A bare output name and its absolute path are the same output.
bool sameOutput(const ListOutput &a, const ListOutput &b)
{
    // An empty path stays empty instead of being made absolute, so an output with no name is not
    // taken for a file in some folder.
    const auto absolute
        = [](const QString &path) { return path.isEmpty() ? path : absoluteOutputPath(path); };
    return a.size == b.size && a.fps == b.fps && a.fitMode == b.fitMode
        && absolute(a.path) == absolute(b.path);
}

} // namespace

ListDocument::ListDocument(
    ImageListPanel *images, SettingsPanel *settings, QUndoStack *commands, QWidget *window)
    : QObject(window)
    , imagePanel(images)
    , settingsPanel(settings)
    , undoStack(commands)
    , dialogParent(window)
{
    connect(undoStack, &QUndoStack::cleanChanged, this, &ListDocument::checkState);
    connect(settingsPanel, &SettingsPanel::changed, this, &ListDocument::checkState);
}

QString ListDocument::name() const
{
    return path.isEmpty() ? QString() : QFileInfo(path).completeBaseName();
}

bool ListDocument::isModified() const
{
    if (path.isEmpty())
        return false;
    // Three separate sources: changes carried over from an earlier session, commands since the
    // stack's clean mark, and settings compared by value. By that last test, fps set from 24 to 30
    // and back to 24 is no change.
    return modifiedBefore || !undoStack->isClean()
        || !sameOutput(ListOutput::of(settingsPanel), saved);
}

void ListDocument::restore(const QString &file, bool modified)
{
    // takeSaved clears modifiedBefore, so the flag has to be set after it.
    takeSaved(file);
    modifiedBefore = modified;
    checkState();
}

bool ListDocument::askToClose()
{
    if (!isModified())
        return true;
    switch (askToSaveList(dialogParent, QFileInfo(path).fileName())) {
    case QMessageBox::Save:
        return save();
    case QMessageBox::Cancel:
        return false;
    default:
        return true;
    }
}

bool ListDocument::save()
{
    return path.isEmpty() ? saveAs() : write(path);
}

bool ListDocument::saveAs(const QString &target)
{
    QString chosen = target;
    if (chosen.isEmpty()) {
        chosen = askForListFile(
            dialogParent, true, path.isEmpty() ? Preferences::imageStartFolder() : path);
        if (chosen.isEmpty())
            return false;
    }
    return write(chosen);
}

bool ListDocument::write(const QString &target)
{
    ListFileContent list;
    list.images = imagePanel->imagePaths();
    list.hasOutput = true;
    list.outputSize = settingsPanel->outputSize();
    list.fps = settingsPanel->fps();
    list.fitMode = settingsPanel->fitMode();
    const QString output = settingsPanel->outputText();
    list.outputPath = output.isEmpty() ? QString() : absoluteOutputPath(output);
    QString error;
    if (!writeListFile(target, list, &error)) {
        showMessage(dialogParent, QMessageBox::Warning, tr("List Not Saved"),
            tr("The list could not be saved as %1: %2")
                .arg(QDir::toNativeSeparators(target), error));
        return false;
    }
    // Reached only once the file is written, so a failed save leaves the path, the saved settings
    // and the clean mark as they were.
    takeSaved(target);
    checkState();
    emit statusChanged(tr("Saved the list as %1.").arg(QDir::toNativeSeparators(path)));
    return true;
}

bool ListDocument::open(const QString &source)
{
    QString chosen = source;
    if (chosen.isEmpty()) {
        chosen = askForListFile(
            dialogParent, false, path.isEmpty() ? Preferences::imageStartFolder() : path);
        if (chosen.isEmpty())
            return false;
    }
    const ListFileRead read = loadListFile(chosen);
    if (!read.problem.isEmpty()) {
        showMessage(dialogParent, QMessageBox::Warning, tr("List Not Opened"),
            tr("%1 cannot be opened. %2").arg(QDir::toNativeSeparators(chosen), read.problem));
        return false;
    }
    const QString opened = QFileInfo(chosen).absoluteFilePath();
    const ListOutput outputBefore = ListOutput::of(settingsPanel);
    if (read.content.hasOutput)
        settingsPanel->setOutput(read.content.outputSize, read.content.fps, read.content.fitMode,
            read.content.outputPath);
    const ListOutput outputAfter = ListOutput::of(settingsPanel);
    const QString pathBefore = path;
    const ListOutput savedBefore = saved;
    // Undone, the rows and settings are the earlier list's again, and so is the file a save
    // writes to; they differ from what that file holds as far as the window knows.
    const auto switchDocument = [this, pathBefore, savedBefore, opened](bool toOpened) {
        path = toOpened ? opened : pathBefore;
        saved = toOpened ? ListOutput::of(settingsPanel) : savedBefore;
        // Going back to a named list counts as modified even if it was not before; going back to
        // an unnamed one does not, as it has no file to differ from.
        modifiedBefore = !toOpened && !pathBefore.isEmpty();
        checkState();
    };
    ImageListWidget *list = imagePanel->list();
    list->openKept(read.content.images,
        [this, list, opened, outputBefore, outputAfter, switchDocument](
            const ListRows &before, const ListRows &after) {
            const QString fileName = QFileInfo(opened).fileName();
            undoStack->push(new OpenListCommand(list, settingsPanel, fileName, before, after,
                outputBefore, outputAfter, switchDocument));
            // The push moves the stack off its clean mark, so the mark is set on this command
            // afterwards; the other way round the list would show as modified the moment it
            // opened.
            takeSaved(opened);
            checkState();
            emit statusChanged(tr("Opened %1: %n image(s).", nullptr, list->count()).arg(fileName)
                + imagePanel->markedSummary());
        });
    return true;
}

// What the file now holds is what the window shows.
void ListDocument::takeSaved(const QString &file)
{
    path = file.isEmpty() ? QString() : QFileInfo(file).absoluteFilePath();
    saved = ListOutput::of(settingsPanel);
    modifiedBefore = false;
    // setClean may emit cleanChanged and run checkState at once, so the path, settings and flag
    // above must already be in place.
    undoStack->setClean();
}

void ListDocument::checkState()
{
    const bool modified = isModified();
    if (path == stateFile && modified == stateModified)
        return;
    // Recorded before the signal, so a slot that leads back here finds nothing new and
    // stateChanged is not sent twice.
    stateFile = path;
    stateModified = modified;
    emit stateChanged();
}
