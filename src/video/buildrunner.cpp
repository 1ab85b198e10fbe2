#include "buildrunner.h"

#include "videobuilder.h"

BuildRunner::BuildRunner(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<BuildOutcome>();
}

// The build leaves its frame loop or ends ffmpeg, removes its temporary files and keeps
// whatever file the output path held. Its outcome, queued to this object, goes with it.
BuildRunner::~BuildRunner()
{
    thread.requestInterruption();
    thread.quit();
    thread.wait();
}

bool BuildRunner::start(const BuildSettings &settings)
{
    if (running)
        return false;
    // The last build's thread ends right after its outcome was sent.
    thread.wait();
    builder = std::make_unique<VideoBuilder>(settings);
    builder->moveToThread(&thread);
    // Queued to this object's thread, and passed on from there.
    VideoBuilder *built = builder.get();
    connect(built, &VideoBuilder::ffmpegFound, this, &BuildRunner::ffmpegFound);
    connect(built, &VideoBuilder::encodingPlanned, this, &BuildRunner::encodingPlanned);
    connect(built, &VideoBuilder::framesPrepared, this, &BuildRunner::framesPrepared);
    connect(built, &VideoBuilder::encodingStarted, this, &BuildRunner::encodingStarted);
    connect(built, &VideoBuilder::videoWritten, this, &BuildRunner::videoWritten);
    connect(built, &VideoBuilder::finished, this, &BuildRunner::ended);
    connect(built, &VideoBuilder::finished, &thread, &QThread::quit, Qt::DirectConnection);
    connect(&thread, &QThread::started, built, &VideoBuilder::run);
    running = true;
    thread.start();
    return true;
}

void BuildRunner::stop()
{
    if (running)
        thread.requestInterruption();
}

FrameTransport BuildRunner::transport() const
{
    return builder ? builder->transport() : BuildSettings().transport;
}

void BuildRunner::ended(const BuildOutcome &outcome)
{
    running = false;
    emit finished(outcome);
}
