#pragma once

#include <QtGlobal>

// The bytes of memory the system can still give without swapping (systemmemory_unix.cpp,
// systemmemory_win.cpp); -1 where it does not say.
qint64 availableMemoryBytes();
