#include "buildsettings.h"

#include "framepipe.h"

FrameTransport defaultFrameTransport()
{
    return FramePipe::supported()
            && qEnvironmentVariable("LUMARIN_FRAMES") != QLatin1String("files")
        ? FrameTransport::Pipes
        : FrameTransport::Files;
}
