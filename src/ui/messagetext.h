#pragma once

#include <QString>

// At most a screenful of `text`: 40 lines, each at most 300 characters. Laying out megabytes of
// ffmpeg's warnings would freeze the window for minutes; the first lines hold the cause, the
// last ones ffmpeg's final error, and "[...]" marks what was left out.
QString screenful(const QString &text);
