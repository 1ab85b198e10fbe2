#pragma once

#include "buildsettings.h"
#include "imagelistwidget.h"

#include <QSize>
#include <QUndoCommand>

#include <functional>

class SettingsPanel;

// The list's edits as commands of the window's undo stack. Each is pushed once it is done, so
// its first redo() does nothing; later ones make its change again, undo() takes it back. Each
// keeps only what its change concerns (the rows removed, the new order), and changes the list
// in place, so that undo and redo of a long list cost what the edit did.

// Rows taken out, with the places they had: Remove.
class RemoveImagesCommand : public QUndoCommand
{
public:
    RemoveImagesCommand(ImageListWidget *list, const QList<int> &places, const QList<ListRow> &rows,
        const ListSelection &before, const ListSelection &after);
    void undo() override;
    void redo() override;

private:
    ImageListWidget *target;
    QList<int> rowPlaces;
    QList<ListRow> removed;
    ListSelection selectionBefore;
    ListSelection selectionAfter;
    bool done = true;
};

// The same rows in another order: moves (buttons, keys, drags) and sorts. `order` names, for
// each place, the row before the edit that went there.
class ReorderImagesCommand : public QUndoCommand
{
public:
    ReorderImagesCommand(ImageListWidget *list, const QString &text, const QList<int> &order,
        const ListSelection &before, const ListSelection &after);
    void undo() override;
    void redo() override;

private:
    ImageListWidget *target;
    QList<int> orderAfter;
    // The order that takes the rows back.
    QList<int> orderBefore;
    ListSelection selectionBefore;
    ListSelection selectionAfter;
    bool done = true;
};

class MoveImagesCommand : public ReorderImagesCommand
{
public:
    MoveImagesCommand(ImageListWidget *list, const QList<int> &order, const ListSelection &before,
        const ListSelection &after);
};

class SortImagesCommand : public ReorderImagesCommand
{
public:
    enum class By { Name, DateTaken };
    SortImagesCommand(ImageListWidget *list, By by, const QList<int> &order,
        const ListSelection &before, const ListSelection &after);
};

// The whole list replaced, kept as the rows before and after: Clear, rows dropped from another
// window, and opening a list. The rows share their names and thumbnails with the list, so a
// copy is small.
class ReplaceImagesCommand : public QUndoCommand
{
public:
    ReplaceImagesCommand(
        ImageListWidget *list, const QString &text, const ListRows &before, const ListRows &after);
    void undo() override;
    void redo() override;

private:
    ImageListWidget *target;
    ListRows rowsBefore;
    ListRows rowsAfter;
    bool done = true;
};

class ClearImagesCommand : public ReplaceImagesCommand
{
public:
    ClearImagesCommand(ImageListWidget *list, const ListRows &before);
};

// The video's settings that a saved list holds.
struct ListOutput
{
    QSize size;
    int fps = 0;
    FitMode fitMode = FitMode::Letterbox;
    // As the output field shows it.
    QString path;

    static ListOutput of(const SettingsPanel *settings);
    void applyTo(SettingsPanel *settings) const;
};

// Opening a list replaces the rows and the settings; undo brings back both, and
// `switchDocument(false)` the list file they belong to, so that a save then writes to that file
// and not to the one opened; redo switches to the opened file again.
class OpenListCommand : public ReplaceImagesCommand
{
public:
    OpenListCommand(ImageListWidget *list, SettingsPanel *settings, const QString &name,
        const ListRows &before, const ListRows &after, const ListOutput &outputBefore,
        const ListOutput &outputAfter, std::function<void(bool opened)> switchDocument);
    void undo() override;
    void redo() override;

private:
    SettingsPanel *settingsPanel;
    ListOutput replacedOutput;
    ListOutput openedOutput;
    std::function<void(bool opened)> switchTo;
    bool done = true;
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
