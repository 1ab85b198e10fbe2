#include "ffmpegchild.h"

#include <QProcess>

#include <windows.h>

namespace {

// A job object that ends every process in it when its last handle closes: when Lumarin closes it,
// or when Lumarin is killed and the system closes it.
class KillOnCloseJob
{
public:
    KillOnCloseJob()
        : job(CreateJobObjectW(nullptr, nullptr))
    {
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        if (job
            && !SetInformationJobObject(
                job, JobObjectExtendedLimitInformation, &limits, sizeof(limits))) {
            CloseHandle(job);
            job = nullptr;
        }
    }
    ~KillOnCloseJob()
    {
        if (job)
            CloseHandle(job);
    }
    KillOnCloseJob(const KillOnCloseJob &) = delete;
    KillOnCloseJob &operator=(const KillOnCloseJob &) = delete;

    void assign(HANDLE process) const
    {
        if (job)
            AssignProcessToJobObject(job, process);
    }

private:
    HANDLE job;
};

} // namespace

struct ChildTie::Data
{
    KillOnCloseJob job;
    PROCESS_INFORMATION *started = nullptr;
};

// ffmpeg starts suspended and runs only once it is in the job: put there after a normal start,
// it would outlive a kill of Lumarin in between.
ChildTie::ChildTie(QProcess &process)
    : data(std::make_unique<Data>())
{
    Data *held = data.get();
    process.setCreateProcessArgumentsModifier([held](QProcess::CreateProcessArguments *creation) {
        creation->flags |= CREATE_SUSPENDED;
        held->started = creation->processInformation;
    });
}

ChildTie::~ChildTie() = default;

void ChildTie::started()
{
    if (data->started && data->started->hProcess) {
        data->job.assign(data->started->hProcess);
        ResumeThread(data->started->hThread);
    }
}

// Such as 0xC0000005 for an access violation.
QString crashDescription(const QProcess &process)
{
    return QStringLiteral("exit code 0x")
        + QString::number(quint32(process.exitCode()), 16).toUpper();
}

// A console program on Windows gets no such request.
QString terminationRequest(const QProcess &process)
{
    Q_UNUSED(process);
    return {};
}
