/*
 * Makes the three kinds of outcome, each with an empty problems list; only a failure can name an
 * image.
 */
#include "buildoutcome.h"

#include <QCoreApplication>

namespace {

class Texts
{
    // Puts the text in VideoBuilder's translation context.
    Q_DECLARE_TR_FUNCTIONS(VideoBuilder)

public:
    static QString stopped() { return tr("The build was stopped."); }
};

} // namespace

BuildOutcome BuildOutcome::done(const QString &message)
{
    return { Result::Done, message, -1, {} };
}

BuildOutcome BuildOutcome::stopped()
{
    return { Result::Stopped, Texts::stopped(), -1, {} };
}

BuildOutcome BuildOutcome::failed(const QString &message, int failedImage)
{
    return { Result::Failed, message, failedImage, {} };
}
