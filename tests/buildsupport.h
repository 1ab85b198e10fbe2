#pragma once

#include "buildoutcome.h"
#include "buildsettings.h"

#include <QtGlobal>

class BuildRunner;
class QSignalSpy;

// The helpers of the tests that run builds, on the video library.

// Settings for a build of `images` into frames of `size`, written to `output` by the tests'
// stand-in ffmpeg.
BuildSettings standInSettings(const QStringList &images, const QSize &size, const QString &output);

// How a build ended, from a spy on its finished() that has fired.
BuildOutcome outcomeOf(const QSignalSpy &finished);

// Stops the build that `runner` runs and checks that it ends once, as stopped, within `withinMs`
// of the request; returns how long that took. A failed check fails the test function, which
// sees it in QTest::currentTestFailed().
qint64 verifyStop(BuildRunner &runner, QSignalSpy &finished, qint64 withinMs);
