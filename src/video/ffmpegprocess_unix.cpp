#include "ffmpegchild.h"

#include <QProcess>

#include <csignal>
#include <cstring>
#include <unistd.h>

#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

struct ChildTie::Data
{
};

ChildTie::ChildTie(QProcess &process)
{
#ifdef Q_OS_LINUX
    // The signal comes when the thread that started ffmpeg ends, which it does only after ffmpeg
    // has ended.
    const pid_t parent = getpid();
    process.setChildProcessModifier([parent] {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(127);
    });
#else
    Q_UNUSED(process);
#endif
}

ChildTie::~ChildTie() = default;

void ChildTie::started() { }

// Qt reports the signal that ended a crashed process as its exit code.
QString crashDescription(const QProcess &process)
{
    const int signal = process.exitCode();
    const char *name = signal > 0 ? strsignal(signal) : nullptr;
    return name ? QStringLiteral("signal %1, %2").arg(signal).arg(QString::fromLocal8Bit(name))
                : QStringLiteral("signal %1").arg(signal);
}

QString terminationRequest(const QProcess &process)
{
    const int signal = process.exitCode();
    if (signal != SIGTERM && signal != SIGINT && signal != SIGHUP)
        return {};
    return QStringLiteral("signal %1 (%2)")
        .arg(signal)
        .arg(QString::fromLocal8Bit(strsignal(signal)));
}
