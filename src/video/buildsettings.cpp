/*
 * Chooses two build defaults from the environment and platform.
 */
#include "buildsettings.h"

#include "framepipe.h"

FrameTransport defaultFrameTransport()
{
    return FramePipe::supported()
            && qEnvironmentVariable("LUMARIN_FRAMES") != QLatin1String("files")
        ? FrameTransport::Pipes
        : FrameTransport::Files;
}

int defaultSegments()
{
    // Unset, non-numeric or negative values, such as -2, give 0.
    return qMax(0, qEnvironmentVariableIntValue("LUMARIN_SEGMENTS"));
}
