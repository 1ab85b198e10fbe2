/*
 * Asks Windows for available physical memory, without the page file.
 */
#include "systemmemory.h"

#include <windows.h>

qint64 availableMemoryBytes()
{
    MEMORYSTATUSEX status;
    // The call fails unless the size is set first.
    status.dwLength = sizeof status;
    if (!GlobalMemoryStatusEx(&status))
        return -1;
    return qint64(status.ullAvailPhys);
}
