#include "systemmemory.h"

#include <QByteArray>
#include <QFile>

#include <unistd.h>

qint64 availableMemoryBytes()
{
    // Linux counts the caches it can drop as available; free pages alone are far fewer.
    QFile info(QStringLiteral("/proc/meminfo"));
    if (info.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QList<QByteArray> lines = info.readAll().split('\n');
        for (const QByteArray &line : lines) {
            if (line.startsWith("MemAvailable:"))
                return line.mid(13).trimmed().split(' ').constFirst().toLongLong() * 1024;
        }
    }
#ifdef _SC_AVPHYS_PAGES
    const long pages = ::sysconf(_SC_AVPHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0)
        return qint64(pages) * pageSize;
#endif
    return -1;
}
