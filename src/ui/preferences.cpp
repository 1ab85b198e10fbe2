#include "preferences.h"

#include "videobuilder.h"

#include <QSettings>
#include <QVariant>

namespace {

const QString fitModeKey = QStringLiteral("fitMode");
const QString ffmpegPathKey = QStringLiteral("ffmpegPath");

} // namespace

namespace Preferences {

int fitMode()
{
    // Read as text, so that a damaged value ("abc", "2.7") falls back to the default instead of
    // converting to 0, which is Stretch.
    bool valid = false;
    const int stored = QSettings().value(fitModeKey).toString().toInt(&valid);
    if (valid && (stored == VideoBuilder::Stretch || stored == VideoBuilder::Crop))
        return stored;
    return VideoBuilder::Letterbox;
}

void setFitMode(int fitMode)
{
    QSettings().setValue(fitModeKey, fitMode);
}

QString ffmpegPath()
{
    return QSettings().value(ffmpegPathKey).toString();
}

void setFfmpegPath(const QString &path)
{
    QSettings().setValue(ffmpegPathKey, path);
}

} // namespace Preferences
