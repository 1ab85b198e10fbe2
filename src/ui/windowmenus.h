#pragma once

class BuildPanel;
class ImageListPanel;
class ListDocument;
class QMenuBar;
class QUndoStack;
class QWidget;

// The window's menu bar: File, Edit, Arrange and Help, each entry with its standard keys where
// the system has them, shown in the menu. The list's entries and Create Video are the panels'
// own actions, which their buttons and the list's context menu trigger too. The actions that
// reach across the window also work while the menu bar is not shown.
QMenuBar *makeMenuBar(QWidget *window, ImageListPanel *images, BuildPanel *build,
    ListDocument *document, QUndoStack *commands);
