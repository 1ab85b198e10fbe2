#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTest>

// A test that needs an external tool skips without it on a developer's machine, but fails under
// CI, so that CI can never pass by skipping.
#define REQUIRE_TOOL(variable, name)                                                               \
    const QString variable = QStandardPaths::findExecutable(QStringLiteral(name));                 \
    do {                                                                                           \
        if (variable.isEmpty()) {                                                                  \
            if (qEnvironmentVariableIsSet("CI"))                                                   \
                QFAIL(name " is not installed");                                                   \
            QSKIP(name " is not installed");                                                       \
        }                                                                                          \
    } while (false)

inline bool writeExecutable(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(content);
    file.close();
    return file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

// What ffprobe reports of a video's stream, as "a,b,c" in the order ffprobe prints the entries
// (frames are counted by decoding them all).
inline QString probeStream(const QString &ffprobe, const QString &video, const QString &entries)
{
    QProcess probe;
    probe.start(ffprobe,
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
            QStringLiteral("-show_entries"), QStringLiteral("stream=") + entries,
            QStringLiteral("-of"), QStringLiteral("csv=p=0"), video });
    if (!probe.waitForFinished(60000))
        return QStringLiteral("ffprobe did not finish");
    return QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
}
