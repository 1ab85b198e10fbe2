#pragma once

#include <QByteArray>
#include <QFile>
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
