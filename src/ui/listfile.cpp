/*
 * Turns a list into JSON text and back, and moves that text to and from disk. writeListFile and
 * loadListFile handle the file itself; listFileText and readListFile do the conversion and can be
 * used without one. Paths pass through storedPath on the way out and readPath on the way in, both
 * working from the list file's folder, so the two must stay each other's inverse. A reading fault
 * comes back as a sentence in problem, and content may then be partly filled, so callers must look
 * at problem first.
 */
#include "listfile.h"

#include "preferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

// The context of this unit's texts for translators.
struct ListFile
{
    Q_DECLARE_TR_FUNCTIONS(ListFile)
};

const QString formatName = QStringLiteral("lumarin-list");

// Indexed by FitMode.
const char *const fitNames[] = { "stretch", "letterbox", "crop" };
// The enum value serves as an index when writing, and the index as the enum value when reading, so
// reordering one side alone would swap the modes in files.
static_assert(
    int(FitMode::Stretch) == 0 && int(FitMode::Letterbox) == 1 && int(FitMode::Crop) == 2);

QString storedPath(const QString &path, const QDir &folder, bool relative)
{
    const QString clean = QDir::cleanPath(path);
    if (relative) {
        // With the list in /photos/trip, /photos/trip/a.jpg becomes a.jpg, while /photos/b.jpg
        // gives ../b.jpg and is stored absolute. The slash in the test lets a file named ..a.jpg
        // pass as inside. On Windows a path on another drive comes back absolute, which the last
        // test catches.
        const QString inside = folder.relativeFilePath(clean);
        if (!inside.startsWith(QLatin1String("../")) && inside != QLatin1String("..")
            && QDir::isRelativePath(inside))
            return inside;
    }
    return QDir::fromNativeSeparators(clean);
}

QString readPath(const QString &stored, const QDir &folder)
{
    return QDir::cleanPath(folder.absoluteFilePath(QDir::fromNativeSeparators(stored)));
}

QString damaged()
{
    return ListFile::tr("The file is not a Lumarin list, or it is damaged.");
}

} // namespace

QByteArray listFileText(const ListFileContent &content, const QString &listPath)
{
    const bool relative = !listPath.isEmpty();
    const QDir folder = relative ? QFileInfo(listPath).absoluteDir() : QDir();
    QJsonArray images;
    for (const QString &image : content.images)
        images.append(storedPath(image, folder, relative));
    QJsonObject root { { QStringLiteral("format"), formatName },
        { QStringLiteral("version"), listFileVersion }, { QStringLiteral("images"), images } };
    if (content.hasOutput) {
        QJsonObject output { { QStringLiteral("width"), content.outputSize.width() },
            { QStringLiteral("height"), content.outputSize.height() },
            { QStringLiteral("fps"), content.fps },
            { QStringLiteral("fit"), QLatin1String(fitNames[int(content.fitMode)]) } };
        // The key is left out when no output is named; the reader treats a missing path as empty.
        if (!content.outputPath.isEmpty())
            output.insert(QStringLiteral("path"), storedPath(content.outputPath, folder, relative));
        root.insert(QStringLiteral("output"), output);
    }
    // Not shortened through storedPath, since the reader refuses a relative document path.
    if (!content.documentPath.isEmpty()) {
        root.insert(QStringLiteral("document"),
            QJsonObject {
                { QStringLiteral("path"), QDir::fromNativeSeparators(content.documentPath) },
                { QStringLiteral("modified"), content.documentModified } });
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

ListFileRead readListFile(const QByteArray &text, const QString &listPath)
{
    ListFileRead read;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    // object() on anything but an object gives an empty one, so root can be made before the
    // checks.
    const QJsonObject root = document.object();
    if (error.error != QJsonParseError::NoError || !document.isObject()
        || root.value(QStringLiteral("format")).toString() != formatName) {
        read.problem = damaged();
        return read;
    }
    const QJsonValue version = root.value(QStringLiteral("version"));
    // toInt gives 0 for a number that is not whole, so 1.5 fails the comparison and counts as
    // damage; 2 passes here and is refused below as too new.
    if (!version.isDouble() || version.toDouble() < 1
        || version.toDouble() != double(version.toInt())) {
        read.problem = damaged();
        return read;
    }
    if (version.toInt() > listFileVersion) {
        read.problem = ListFile::tr("The list was saved by a newer Lumarin (format version "
                                    "%1); this one reads up to version %2.")
                           .arg(version.toInt())
                           .arg(listFileVersion);
        return read;
    }
    const QDir folder = listPath.isEmpty() ? QDir() : QFileInfo(listPath).absoluteDir();
    const QJsonValue images = root.value(QStringLiteral("images"));
    if (!images.isArray()) {
        read.problem = damaged();
        return read;
    }
    for (const QJsonValue &image : images.toArray()) {
        // An empty string would resolve to the list's own folder, so it counts as damage. One bad
        // entry refuses the whole file.
        if (!image.isString() || image.toString().isEmpty()) {
            read.problem = damaged();
            return read;
        }
        read.content.images.append(readPath(image.toString(), folder));
    }
    const QJsonValue documentValue = root.value(QStringLiteral("document"));
    // Only a missing key is undefined: a null here is damage, not the absence of a document.
    if (!documentValue.isUndefined()) {
        const QJsonValue path = documentValue.toObject().value(QStringLiteral("path"));
        const QJsonValue modified = documentValue.toObject().value(QStringLiteral("modified"));
        if (!documentValue.isObject() || !path.isString() || path.toString().isEmpty()
            || !QDir::isAbsolutePath(path.toString()) || !modified.isBool()) {
            read.problem = damaged();
            return read;
        }
        read.content.documentPath = QDir::cleanPath(path.toString());
        read.content.documentModified = modified.toBool();
    }
    const QJsonValue outputValue = root.value(QStringLiteral("output"));
    if (outputValue.isUndefined())
        return read;
    const QJsonObject output = outputValue.toObject();
    // Gives -1 for a missing key, text, a fraction or a value outside 1 to maximum: 24 stays 24,
    // while 0 and 24.5 fail. The range is tested before the cast because converting an
    // out-of-range double to int is undefined.
    const auto number = [&output](const char *key, int maximum) {
        const QJsonValue value = output.value(QLatin1String(key));
        const double stored = value.toDouble(-1);
        return value.isDouble() && stored >= 1 && stored <= maximum && stored == int(stored)
            ? int(stored)
            : -1;
    };
    const int width = number("width", Preferences::maxOutputWidth);
    const int height = number("height", Preferences::maxOutputHeight);
    const int fps = number("fps", Preferences::maxOutputFps);
    const QString fit = output.value(QStringLiteral("fit")).toString();
    int fitMode = -1;
    for (int i = 0; i < 3; ++i) {
        if (fit == QLatin1String(fitNames[i]))
            fitMode = i;
    }
    const QJsonValue path = output.value(QStringLiteral("path"));
    if (!outputValue.isObject() || width < 0 || height < 0 || fps < 0 || fitMode < 0
        || !(path.isUndefined() || path.isString())) {
        read.problem = damaged();
        return read;
    }
    read.content.hasOutput = true;
    read.content.outputSize = QSize(width, height);
    read.content.fps = fps;
    read.content.fitMode = FitMode(fitMode);
    if (!path.toString().isEmpty())
        read.content.outputPath = readPath(path.toString(), folder);
    return read;
}

bool writeListFile(const QString &listPath, const ListFileContent &content, QString *error)
{
    QSaveFile file(listPath);
    const QByteArray text = listFileText(content, listPath);
    // The steps run in order and stop at the first failure. Without commit, QSaveFile drops its
    // temporary file and leaves an existing list untouched.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

ListFileRead loadListFile(const QString &listPath)
{
    QFile file(listPath);
    if (!file.open(QIODevice::ReadOnly)) {
        ListFileRead read;
        read.problem = ListFile::tr("The list cannot be read: %1").arg(file.errorString());
        return read;
    }
    if (file.size() > maxListFileSize) {
        ListFileRead read;
        read.problem = damaged();
        return read;
    }
    // The size was checked above, but the read is capped too in case the file grows in between.
    return readListFile(file.read(maxListFileSize), QFileInfo(listPath).absoluteFilePath());
}
