#include "app/frame/calc/previous_instance.h"

#include "app/document/run_time_error.h"
#include "app/frame/calc/instance_channel.h"
#include "platform/services/message_box.h"

namespace fyrel::frame {

InstanceDecision CheckPreviousInstance(InstanceChannel& channel, const QString& commandLine)
{
    if (!channel.AnotherCopyRuns()) {
        return InstanceDecision::Run;
    }
    using namespace platform::msg;
    const int answer = platform::ShowMessage(QStringLiteral("A previous instance of Fyrel v2.2 is running.\r\n"
                                                            "Do you want to switch to the previous instance?"),
                                             kQuestion + kYesNoCancel, document::kProgramCaption);
    if (answer == kResultNo) {
        return InstanceDecision::RunSecond;
    }
    if (answer == kResultYes) {
        // The running copy comes to the front and opens the path; a copy that cannot be reached
        // gets nothing, and this one ends all the same.
        channel.HandOver(commandLine);
    }
    return InstanceDecision::End;
}

} // namespace fyrel::frame
