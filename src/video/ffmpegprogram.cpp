#include "ffmpegprogram.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("VideoBuilder", text);
}

// Windows comes without ffmpeg, and its users are told where it comes from.
QString whereToGetFfmpeg()
{
#ifdef Q_OS_WIN
    return QLatin1Char('\n')
        + tr("ffmpeg for Windows is free: download a build linked from "
             "https://ffmpeg.org/download.html (for example the \"essentials\" build from "
             "gyan.dev), unpack it, and choose its bin\\ffmpeg.exe with Browse…");
#else
    return {};
#endif
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

FfmpegProgram findFfmpeg(
    const QString &command, int timeoutMs, const std::function<bool()> &stopRequested)
{
    FfmpegProgram found;
    const QString name = command.trimmed().isEmpty() ? QStringLiteral("ffmpeg") : command.trimmed();
    const bool bareName = !name.contains(u'/') && !name.contains(QDir::separator());
    if (bareName) {
        found.path = QStandardPaths::findExecutable(name);
        if (found.path.isEmpty()) {
            found.problem = (name == QLatin1String("ffmpeg")
                                    ? tr("No ffmpeg was found on the PATH.")
                                    : tr("No program %1 was found on the PATH.").arg(name))
                + QLatin1Char(' ') + tr("Install ffmpeg, or choose the program with Browse…")
                + whereToGetFfmpeg();
            return found;
        }
    } else {
        const QFileInfo info(name);
        if (!info.exists()) {
            found.problem
                = tr("%1 does not exist. Choose the ffmpeg program with Browse…").arg(shown(name))
                + whereToGetFfmpeg();
            return found;
        }
        if (!info.isFile() || !info.isExecutable()) {
            found.problem
                = tr("%1 is not a program. Choose the ffmpeg program with Browse…").arg(shown(name))
                + whereToGetFfmpeg();
            return found;
        }
        found.path = info.absoluteFilePath();
    }

    QProcess process;
    process.setProgram(found.path);
    process.setArguments({ QStringLiteral("-version") });
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QIODevice::ReadOnly);
    QElapsedTimer clock;
    clock.start();
    while (!process.waitForFinished(50) && process.state() != QProcess::NotRunning) {
        if (stopRequested() || clock.elapsed() > timeoutMs) {
            process.kill();
            process.waitForFinished(-1);
            break;
        }
    }
    // The first line of every ffmpeg's answer: "ffmpeg version 5.1.6-0+deb12u1 Copyright ...".
    const QByteArray answer = process.readAll().left(4096);
    const QByteArray firstLine = answer.left(answer.indexOf('\n')).trimmed();
    const QByteArray prefix("ffmpeg version ");
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0
        && firstLine.startsWith(prefix)) {
        found.version = QString::fromUtf8(firstLine.mid(prefix.size()).split(' ').value(0));
        return found;
    }
    // Windows takes any file named .exe for a program until it fails to start it.
    if (process.error() == QProcess::FailedToStart)
        found.problem = tr("%1 is not a program. Choose the ffmpeg program with Browse…")
                            .arg(shown(found.path));
    else
        found.problem = tr("%1 is not an ffmpeg program. Choose the ffmpeg program with Browse…")
                            .arg(shown(found.path));
    found.problem += whereToGetFfmpeg();
    found.path.clear();
    return found;
}
