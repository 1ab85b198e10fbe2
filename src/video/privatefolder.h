#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

// The folder of the user's own that builds make their folders in, and the removal of those
// folders. The shared temporary folder is written by every user of the machine, so nothing in
// it is trusted: a folder is used only when it is a real one of this user's that nobody else
// can enter, and a build's folder is emptied by the names a build gives its files, through
// descriptors, never following a link, never walking down a tree, never changing a permission.
// A folder that holds anything else keeps it and stays.
namespace PrivateFolder {

// The user's folder in the temporary folder `parent`, made when missing. On Unix it is
// "lumarin-<user id>", with mode 0700; when that name is taken by anything but such a folder,
// it is left as it is and a fresh folder of the user's is made beside it. On Windows it is
// `parent` itself: the temporary folder is the user's own there. Empty when none can be made,
// with `error` saying why.
QString make(const QString &parent, QString *error);

// Where the user's folder in `parent` is when nothing has taken its name.
QString usualPath(const QString &parent);

// Removes the files of this run's own build that has ended from its folder `path` (every file:
// ffmpeg runs in it), then the folder, and then the user's folder if nothing else is left in
// it. The build's lock must be released first.
void removeBuild(const QString &path);

// Removes the folders, and the partial videos they record, that builds which no longer run left
// in the user's folders in `parent`, until `deadline`: what is left then waits for the next
// start. Returns how many were removed.
int removeAbandoned(const QString &parent, const QDeadlineTimer &deadline);

// Whether `name` is that of a file a build makes in its folder: its frames, its list, its last
// frame, its segments' lists, last frames and videos and the list that joins them, its record of
// the partial video, its lock.
bool isBuildEntry(const QString &name);

// The partial video a record (in UTF-8) names, when the record is no larger than `recordLimit` and
// the name has exactly the shape a build gives it (".<name>.<8 hex digits>.part", absolute, with no
// "." or ".." in the path); empty otherwise.
QString recordedOutput(const QByteArray &record);
constexpr qint64 recordLimit = 4096;

// The names a build gives the files in its folder.
inline const QString lockName = QStringLiteral("lock");
inline const QString recordName = QStringLiteral("output");
inline const QString listName = QStringLiteral("frames.txt");
// With pipes, the file of the list's repeated last entry.
inline const QString lastFrameName = QStringLiteral("last_frame.png");
QString frameName(int index);
// A video encoded in segments: each one's list, last frame and video, and the list that joins
// the videos.
QString segmentListName(int segment);
QString segmentLastFrameName(int segment);
QString segmentVideoName(int segment);
inline const QString joinListName = QStringLiteral("segments.txt");

// The prefix of a build's folder's name.
inline const QString buildPrefix = QStringLiteral("Lumarin-");

} // namespace PrivateFolder
