#include "listcommands.h"

#include <QCoreApplication>

namespace {

// The context of this unit's texts for translators.
struct ListCommands
{
    Q_DECLARE_TR_FUNCTIONS(ListCommands)
};

} // namespace

ListEditCommand::ListEditCommand(
    ImageListWidget *list, const QString &text, const ListRows &before, const ListRows &after)
    : QUndoCommand(text)
    , target(list)
    , rowsBefore(before)
    , rowsAfter(after)
{ }

void ListEditCommand::undo()
{
    target->setRows(rowsBefore);
}

void ListEditCommand::redo()
{
    if (std::exchange(done, false))
        return;
    target->setRows(rowsAfter);
}

RemoveImagesCommand::RemoveImagesCommand(
    ImageListWidget *list, const ListRows &before, const ListRows &after)
    : ListEditCommand(list,
        ListCommands::tr(
            "Remove %n Image(s)", nullptr, int(before.rows.size() - after.rows.size())),
        before, after)
{ }

ClearImagesCommand::ClearImagesCommand(ImageListWidget *list, const ListRows &before)
    : ListEditCommand(list, ListCommands::tr("Clear"), before, ListRows())
{ }

MoveImagesCommand::MoveImagesCommand(
    ImageListWidget *list, const ListRows &before, const ListRows &after)
    : ListEditCommand(list, ListCommands::tr("Move"), before, after)
{ }

SortImagesCommand::SortImagesCommand(
    ImageListWidget *list, By by, const ListRows &before, const ListRows &after)
    : ListEditCommand(list,
        by == By::Name ? ListCommands::tr("Sort by Name") : ListCommands::tr("Sort by Date Taken"),
        before, after)
{ }

OpenListCommand::OpenListCommand(
    ImageListWidget *list, const QString &name, const ListRows &before, const ListRows &after)
    : ListEditCommand(list, ListCommands::tr("Open %1").arg(name), before, after)
{ }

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
    if (next->run != run || next->firstRow != firstRow + added.size())
        return false;
    added += next->added;
    setName();
    return true;
}
