/*
 * Makes the names of a build's files and recognises them again, which decides what may be unlinked
 * from an abandoned build's folder, so a name's format and its pattern must change together.
 */
#include "privatefolder.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

QString PrivateFolder::frameName(int index)
{
    return QStringLiteral("frame_%1.png").arg(index, 5, 10, QLatin1Char('0'));
}

QString PrivateFolder::segmentListName(int segment)
{
    return QStringLiteral("segment_%1.txt").arg(segment, 3, 10, QLatin1Char('0'));
}

QString PrivateFolder::segmentLastFrameName(int segment)
{
    return QStringLiteral("segment_%1_last.png").arg(segment, 3, 10, QLatin1Char('0'));
}

QString PrivateFolder::segmentVideoName(int segment)
{
    return QStringLiteral("segment_%1.mp4").arg(segment, 3, 10, QLatin1Char('0'));
}

bool PrivateFolder::isBuildEntry(const QString &name)
{
    // Five digits are the least, not a fixed width: index 42 gives frame_00042.png, 100000 gives
    // frame_100000.png.
    static const QRegularExpression frame(QStringLiteral("^frame_[0-9]{5,}\\.png$"));
    static const QRegularExpression segment(
        QStringLiteral("^segment_[0-9]{3}(\\.txt|_last\\.png|\\.mp4)$"));
    return name == lockName || name == recordName || name == listName || name == lastFrameName
        || name == joinListName || frame.match(name).hasMatch() || segment.match(name).hasMatch();
}

QString PrivateFolder::recordedOutput(const QByteArray &record)
{
    static const QRegularExpression partial(QStringLiteral("^\\..+\\.[0-9a-f]{8}\\.part$"));
    // The caller reads up to one byte past the limit, so an overlong record is refused here and
    // not taken for a shortened path.
    if (record.size() > recordLimit || record.contains('\0'))
        return {};
    const QString path = QString::fromUtf8(record);
    // A doubled slash, as in /a//b, is refused too, since cleanPath would change it.
    if (!QFileInfo(path).isAbsolute() || QDir::cleanPath(path) != path)
        return {};
    return partial.match(QFileInfo(path).fileName()).hasMatch() ? path : QString();
}
