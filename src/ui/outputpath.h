#pragma once

#include <QString>

// Where the video goes for what the user typed in the output field, and why it cannot go
// there. No widgets: the rules are the same whoever asks.

struct OutputPathCheck
{
    // Absolute and clean, with the .mp4 suffix; empty when `problem` is set before it is known.
    QString path;
    // Why no video can be written at `path`, for the user; empty when it can.
    QString problem;
};

// A path as pasted into a field or dropped on it: without the spaces around it and without the
// double quotes that Explorer's "Copy as path" puts around every path, also one without spaces.
// Anything else is left as it is, to be named in a message if it is wrong.
QString unquotedPath(const QString &text);

// `typed` is the field's text, trimmed and not empty. Found before any frame is prepared,
// instead of by ffmpeg at the end.
OutputPathCheck checkOutputPath(const QString &typed);

// A program started from a desktop menu often runs in / or somewhere arbitrary, so a relative
// name is taken from the last output folder (else Videos, else home), where the user expects
// it, never the working directory.
QString absoluteOutputPath(const QString &path);

// Whether another program holds the file open so that it cannot be replaced (on Windows, where
// a player's open file cannot be); and what the user is told then.
bool isOpenElsewhere(const QString &path);
QString openElsewhereMessage(const QString &path);
