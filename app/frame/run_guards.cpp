#include "app/frame/run_guards.h"

#include "app/document/run_time_error.h"
#include "app/frame/calc/flow_steps.h"
#include "app/pagekit/page.h"
#include "platform/services/message_box.h"

namespace fyrel::frame {
namespace {

namespace msg = platform::msg;

// The pages whose values go into the solver input.
constexpr int kZoneInputPages[] = {page::kCompartment, page::kLayers, page::kFire, page::kStrategy, page::kParameters};

const QString kInputLocked =
    QStringLiteral("A zone run is under way: its input cannot be changed now. Wait for its end, or press Esc on "
                   "the flow chart to stop it, then confirm the page again.");
const QString kStopAndClose =
    QStringLiteral("A zone run is under way. Stop the run and close Fyrel?\r\nThe results computed so far are kept.");

} // namespace

bool MayConfirmDuringRun(const pagekit::Page& page, bool runUnderWay)
{
    if (!runUnderWay) {
        return true;
    }
    const pagekit::Page* top = &page;
    while (top->Info().parent != nullptr) {
        top = top->Info().parent;
    }
    for (const int number : kZoneInputPages) {
        if (top->Info().snapshotSlot == number) {
            platform::ShowMessage(kInputLocked, msg::kInformation, document::kApplicationTitle);
            return false;
        }
    }
    return true;
}

StopAndCloseQuestion::Answer StopAndCloseQuestion::Ask()
{
    asking_ = true;
    ended_ = false;
    const int answer = platform::ShowMessage(kStopAndClose, msg::kQuestion + msg::kYesNo, document::kApplicationTitle);
    asking_ = false;
    if (ended_) {
        return Answer::RunEnded;
    }
    return answer == msg::kResultYes ? Answer::Stop : Answer::Keep;
}

bool StopAndCloseQuestion::RunEnded()
{
    if (!asking_ || ended_) {
        return false;
    }
    ended_ = true;
    platform::WithdrawMessage();
    return true;
}

} // namespace fyrel::frame
