#include "ffmpegprogram.h"

#include "buildsettings.h"
#include "ffmpegprocess.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Its messages are the build's.
class Texts
{
    Q_DECLARE_TR_FUNCTIONS(VideoBuilder)
};

// A copy of Lumarin for Windows without its own ffmpeg (a folder a user trimmed) leaves its
// users to fetch one, and they are told where it comes from; the message box makes the address
// a link.
QString whereToGetFfmpeg()
{
#ifdef Q_OS_WIN
    return QLatin1Char('\n')
        + Texts::tr("ffmpeg for Windows is free: download a build linked from "
                    "https://ffmpeg.org/download.html (for example the \"essentials\" build from "
                    "gyan.dev), unpack it, and choose its bin\\ffmpeg.exe with the Browse… "
                    "button beside the ffmpeg field.");
#else
    return {};
#endif
}

// The ffmpeg that comes with Lumarin, if this copy has one.
QString bundledFfmpeg(const QString &folder)
{
    const QString name = QString::fromLatin1(defaultFfmpegCommand)
#ifdef Q_OS_WIN
        + QStringLiteral(".exe")
#endif
        ;
    const QFileInfo program(
        QDir(folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder).filePath(name));
    return program.isFile() && program.isExecutable() ? program.absoluteFilePath() : QString();
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

FfmpegProgram findFfmpeg(const QString &command, int timeoutMs,
    const std::function<bool()> &stopRequested, const QString &bundledFolder)
{
    FfmpegProgram found;
    const QString name = command.trimmed().isEmpty() ? QString::fromLatin1(defaultFfmpegCommand)
                                                     : command.trimmed();
    const bool bareName = !name.contains(u'/') && !name.contains(QDir::separator());
    if (bareName) {
        found.path = QStandardPaths::findExecutable(name);
        if (found.path.isEmpty() && name == QLatin1String(defaultFfmpegCommand)) {
            found.path = bundledFfmpeg(bundledFolder);
            found.bundled = !found.path.isEmpty();
        }
        if (found.path.isEmpty()) {
            found.problem = (name == QLatin1String(defaultFfmpegCommand)
                                    ? Texts::tr("No ffmpeg was found on the PATH.")
                                    : Texts::tr("No program %1 was found on the PATH.").arg(name))
                + QLatin1Char(' ')
                + Texts::tr("Install ffmpeg, or choose the program with the Browse… button "
                            "beside the ffmpeg field.")
                + whereToGetFfmpeg();
            return found;
        }
    } else {
        const QFileInfo info(name);
        if (!info.exists()) {
            found.problem = Texts::tr("%1 does not exist. Choose the ffmpeg program with the "
                                      "Browse… button beside the ffmpeg field.")
                                .arg(shown(name))
                + whereToGetFfmpeg();
            return found;
        }
        if (!info.isFile() || !info.isExecutable()) {
            found.problem = Texts::tr("%1 is not a program. Choose the ffmpeg program with the "
                                      "Browse… button beside the ffmpeg field.")
                                .arg(shown(name))
                + whereToGetFfmpeg();
            return found;
        }
        found.path = info.absoluteFilePath();
    }

    // Read as a build's ffmpeg is: a program that answers without end is cut off, not held.
    QElapsedTimer clock;
    clock.start();
    bool timedOut = false;
    const FfmpegResult answered
        = runFfmpeg(found.path, { QStringLiteral("-version") }, timeoutMs, [&] {
              timedOut = timedOut || clock.elapsed() >= timeoutMs;
              return timedOut || stopRequested();
          });
    if (stopRequested())
        return found;
    // The first line of every ffmpeg's answer: "ffmpeg version 5.1.6-0+deb12u1 Copyright ...".
    const QByteArray answer = answered.outputStart.isEmpty()
        ? answered.errorText.left(4096).toUtf8()
        : answered.outputStart;
    const QByteArray firstLine = answer.left(answer.indexOf('\n')).trimmed();
    const QByteArray prefix("ffmpeg version ");
    if (answered.succeeded && firstLine.startsWith(prefix)) {
        found.version = QString::fromUtf8(firstLine.mid(prefix.size()).split(' ').value(0));
        return found;
    }
    // A first start can be held up for seconds, by an antivirus scan for one: such a program
    // may well be ffmpeg.
    if (timedOut)
        found.problem
            = Texts::tr("%1 did not answer in time. Try again, or choose the ffmpeg program "
                        "with the Browse… button beside the ffmpeg field.")
                  .arg(shown(found.path));
    // Windows takes any file named .exe for a program until it fails to start it.
    else if (!answered.started)
        found.problem = Texts::tr("%1 is not a program. Choose the ffmpeg program with the Browse… "
                                  "button beside the ffmpeg field.")
                            .arg(shown(found.path));
    else
        found.problem = Texts::tr("%1 is not an ffmpeg program. Choose the ffmpeg program with the "
                                  "Browse… button beside the ffmpeg field.")
                            .arg(shown(found.path));
    found.problem += whereToGetFfmpeg();
    found.path.clear();
    found.bundled = false;
    return found;
}
