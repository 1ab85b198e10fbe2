#pragma once

#include "buildsettings.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

// A saved list (`.lumarin`): UTF-8 JSON, widget-free.
//
//   {
//     "format": "lumarin-list",
//     "version": 1,
//     "images": [ "trip/IMG_2.jpg", "/home/ana/other/IMG_10.jpg" ],
//     "output": { "width": 1920, "height": 1080, "fps": 24, "fit": "letterbox",
//                 "path": "trip.mp4" }
//   }
//
// The list the window keeps for its next start (see KeptList) may also name the saved list it
// showed, always absolute, and whether that had unsaved changes:
//
//     "document": { "path": "/home/ana/trip/trip.lumarin", "modified": true }
//
// Paths use '/' on every system. An image or output below the list file's folder is stored
// relative to it, so that a folder of photos moved with its list still opens; any other is
// absolute. "fit" is "stretch", "letterbox" or "crop". A reader takes a file of its own version
// or older, and refuses a newer one rather than guess at what it cannot read.
struct ListFileContent
{
    QStringList images; // absolute paths, in row order
    bool hasOutput = false;
    QSize outputSize;
    int fps = 0;
    FitMode fitMode = FitMode::Stretch;
    QString outputPath; // absolute, or empty when none was named
    QString documentPath; // absolute, or empty for none
    bool documentModified = false;
};

// The version this build writes and the newest it reads.
constexpr int listFileVersion = 1;

// The file's text for a list saved at `listPath` (absolute). An empty `listPath` keeps every
// path absolute.
QByteArray listFileText(const ListFileContent &content, const QString &listPath);

struct ListFileRead
{
    ListFileContent content;
    // Why the file cannot be opened, for the user; empty when it can.
    QString problem;
};
// Reads the text of a list file that lies at `listPath`: relative paths are taken from its
// folder.
ListFileRead readListFile(const QByteArray &text, const QString &listPath);

// Whole or not at all, through QSaveFile; `error` says why not.
bool writeListFile(const QString &listPath, const ListFileContent &content, QString *error);
// At most this many bytes are read: a list of 100 000 long paths fits easily.
constexpr qint64 maxListFileSize = 64 * 1024 * 1024;
ListFileRead loadListFile(const QString &listPath);
