#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The window's file dialogs. Each returns what the user chose, or nothing when the dialog was
// cancelled. None starts in the working directory, which is wherever the program was started
// from: a folder the caller gives is used when it is absolute, else the user's own.

// Images of every format Lumarin decodes, starting in `folder`.
QStringList askForImages(QWidget *parent, const QString &folder);

// A folder of images, starting in `folder`.
QString askForFolder(QWidget *parent, const QString &title, const QString &folder);

// A saved list (*.lumarin): one to open, or where to save one (the dialog asks before an
// existing file is replaced), starting at `start`, a folder or a file.
QString askForListFile(QWidget *parent, bool save, const QString &start);

// Where the video goes: the dialog starts at `typed` (the output field's text, which may be
// relative or empty), else in `lastFolder`. The dialog itself asks before an existing file is
// chosen.
QString askForOutputFile(QWidget *parent, const QString &typed, const QString &lastFolder);

// The ffmpeg program, starting in `folder`; on Windows the dialog offers programs first.
QString askForFfmpeg(QWidget *parent, const QString &folder);
