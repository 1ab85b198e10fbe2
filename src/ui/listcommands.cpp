/*
 * Makes edits of the image list undoable by replaying them through the list's own methods. A
 * command holds values (places, rows, orders, selections) and a plain pointer to the list, which
 * it does not own, so the list must exist whenever the command is undone or redone. Places and row
 * numbers fit only the list state the command was made in, which the undo stack restores by
 * running commands strictly in order. Opening a list builds on the replace command and adds the
 * settings and the document switch.
 */
#include "listcommands.h"

#include "settingspanel.h"

#include <QCoreApplication>

#include <utility>

namespace {

// The context of this unit's texts for translators.
struct ListCommands
{
    Q_DECLARE_TR_FUNCTIONS(ListCommands)
};

} // namespace

RemoveImagesCommand::RemoveImagesCommand(ImageListWidget *list, const QList<int> &places,
    const QList<ListRow> &rows, const ListSelection &before, const ListSelection &after)
    : QUndoCommand(ListCommands::tr("Remove %n Image(s)", nullptr, int(rows.size())))
    , target(list)
    , rowPlaces(places)
    , removed(rows)
    , selectionBefore(before)
    , selectionAfter(after)
{ }

void RemoveImagesCommand::undo()
{
    // The same places serve both ways: where the rows go now, and where redo finds them again.
    target->insertRowsAt(rowPlaces, removed, selectionBefore);
}

void RemoveImagesCommand::redo()
{
    // The exchange clears the flag as it reads it, so just the call made by the push is skipped.
    if (std::exchange(done, false))
        return;
    target->removeRowsAt(rowPlaces, selectionAfter);
}

ReorderImagesCommand::ReorderImagesCommand(ImageListWidget *list, const QString &text,
    const QList<int> &order, const ListSelection &before, const ListSelection &after)
    : QUndoCommand(text)
    , target(list)
    , orderAfter(order)
    , orderBefore(order.size())
    , selectionBefore(before)
    , selectionAfter(after)
{
    // The row at each place now goes back to the place it came from.
    for (int i = 0; i < int(order.size()); ++i)
        orderBefore[order.at(i)] = i;
}

void ReorderImagesCommand::undo()
{
    target->reorderRows(orderBefore, selectionBefore);
}

void ReorderImagesCommand::redo()
{
    if (std::exchange(done, false))
        return;
    target->reorderRows(orderAfter, selectionAfter);
}

MoveImagesCommand::MoveImagesCommand(ImageListWidget *list, const QList<int> &order,
    const ListSelection &before, const ListSelection &after)
    : ReorderImagesCommand(list, ListCommands::tr("Move"), order, before, after)
{ }

SortImagesCommand::SortImagesCommand(ImageListWidget *list, By by, const QList<int> &order,
    const ListSelection &before, const ListSelection &after)
    : ReorderImagesCommand(list,
        by == By::Name ? ListCommands::tr("Sort by Name") : ListCommands::tr("Sort by Date Taken"),
        order, before, after)
{ }

ReplaceImagesCommand::ReplaceImagesCommand(
    ImageListWidget *list, const QString &text, const ListRows &before, const ListRows &after)
    : QUndoCommand(text)
    , target(list)
    , rowsBefore(before)
    , rowsAfter(after)
{ }

void ReplaceImagesCommand::undo()
{
    target->replaceRows(rowsBefore);
}

void ReplaceImagesCommand::redo()
{
    if (std::exchange(done, false))
        return;
    target->replaceRows(rowsAfter);
}

// The state after is an empty ListRows with no current row, so redo leaves nothing selected.
ClearImagesCommand::ClearImagesCommand(ImageListWidget *list, const ListRows &before)
    : ReplaceImagesCommand(list, ListCommands::tr("Clear"), before, ListRows())
{ }

ListOutput ListOutput::of(const SettingsPanel *settings)
{
    // The values follow the order in which ListOutput declares its members.
    return { settings->outputSize(), settings->fps(), settings->fitMode(), settings->outputText() };
}

void ListOutput::applyTo(SettingsPanel *settings) const
{
    settings->setOutput(size, fps, fitMode, path);
}

OpenListCommand::OpenListCommand(ImageListWidget *list, SettingsPanel *settings,
    const QString &name, const ListRows &before, const ListRows &after,
    const ListOutput &outputBefore, const ListOutput &outputAfter,
    std::function<void(bool opened)> switchDocument)
    : ReplaceImagesCommand(list, ListCommands::tr("Open %1").arg(name), before, after)
    , settingsPanel(settings)
    , replacedOutput(outputBefore)
    , openedOutput(outputAfter)
    , switchTo(std::move(switchDocument))
{ }

void OpenListCommand::undo()
{
    ReplaceImagesCommand::undo();
    replacedOutput.applyTo(settingsPanel);
    // Called without a check, so the function given must not be empty.
    switchTo(false);
}

void OpenListCommand::redo()
{
    // Runs before the check below because the base class has its own private flag: the first call
    // has to use up both, or the next redo would bring back the settings without the rows.
    ReplaceImagesCommand::redo();
    if (std::exchange(done, false))
        return;
    openedOutput.applyTo(settingsPanel);
    switchTo(true);
}

AddImagesCommand::AddImagesCommand(
    ImageListWidget *list, int addId, int at, const QList<ListRow> &rows)
    : target(list)
    , run(addId)
    , firstRow(at)
    , added(rows)
{
    setName();
}

void AddImagesCommand::setName()
{
    // The count is part of the text, so this runs again after each merge.
    setText(ListCommands::tr("Add %n Image(s)", nullptr, int(added.size())));
}

void AddImagesCommand::undo()
{
    target->removeRows(firstRow, int(added.size()));
}

void AddImagesCommand::redo()
{
    if (std::exchange(done, false))
        return;
    target->insertRows(firstRow, added);
}

bool AddImagesCommand::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const AddImagesCommand *>(other);
    // A batch joins when it has the same run number and starts right behind these rows: with
    // firstRow 5 and three rows added, the next must start at 8. The cast above relies on the undo
    // stack offering only commands with an equal id().
    if (next->run != run || next->firstRow != firstRow + added.size())
        return false;
    // Undo then removes the rows of both batches in one step, as one unbroken range from firstRow.
    added += next->added;
    setName();
    return true;
}
