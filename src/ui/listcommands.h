#pragma once

#include "imagelistwidget.h"

#include <QUndoCommand>

// The list's edits as commands of the window's undo stack. Each is pushed once it is done, so
// its first redo() does nothing; later ones bring its rows back, undo() the rows before it.

// An edit kept as the rows before and after it: remove, clear, moves, sorts, drags, opening a
// list. The rows share their names and thumbnails with the list, so a copy is small.
class ListEditCommand : public QUndoCommand
{
public:
    ListEditCommand(
        ImageListWidget *list, const QString &text, const ListRows &before, const ListRows &after);
    void undo() override;
    void redo() override;

private:
    ImageListWidget *target;
    ListRows rowsBefore;
    ListRows rowsAfter;
    bool done = true;
};

class RemoveImagesCommand : public ListEditCommand
{
public:
    RemoveImagesCommand(ImageListWidget *list, const ListRows &before, const ListRows &after);
};

class ClearImagesCommand : public ListEditCommand
{
public:
    ClearImagesCommand(ImageListWidget *list, const ListRows &before);
};

class MoveImagesCommand : public ListEditCommand
{
public:
    MoveImagesCommand(ImageListWidget *list, const ListRows &before, const ListRows &after);
};

class SortImagesCommand : public ListEditCommand
{
public:
    enum class By { Name, DateTaken };
    SortImagesCommand(ImageListWidget *list, By by, const ListRows &before, const ListRows &after);
};

class OpenListCommand : public ListEditCommand
{
public:
    OpenListCommand(
        ImageListWidget *list, const QString &name, const ListRows &before, const ListRows &after);
};

// Rows appended at the end of the list as they arrive: the batches of one add become one
// command as long as nothing came between them.
class AddImagesCommand : public QUndoCommand
{
public:
    AddImagesCommand(ImageListWidget *list, int addId, int at, const QList<ListRow> &rows);
    void undo() override;
    void redo() override;
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand *other) override;

private:
    void setName();

    ImageListWidget *target;
    int run;
    int firstRow;
    QList<ListRow> added;
    bool done = true;
};
