#include "app/report/report_command.h"

#include "app/document/run_time_error.h"
#include "app/report/report_window.h"
#include "platform/services/message_box.h"

namespace fyrel::report {

ReportCommand::ReportCommand(QWidget* owner, ReportSeams seams) : owner_(owner), seams_(std::move(seams)) {}

ReportWindow* ReportCommand::Window() const
{
    return window_.data();
}

void ReportCommand::CloseWindow()
{
    if (window_.isNull() || building_) {
        return;
    }
    // Forgotten at once: the window goes with its text when the event loop deletes it, and no
    // report may be appended to it meanwhile.
    ReportWindow* window = window_.data();
    window_.clear();
    window->close();
}

ReportOutcome ReportCommand::ShowReport(const ReportInput& input, const ChartPictureSource& charts)
{
    if (building_) {
        return {};
    }
    building_ = true;
    if (window_.isNull()) {
        window_ = new ReportWindow(owner_, margins_, seams_);
    }
    window_->SetBuilding(true);
    ReportInput withMargins = input;
    withMargins.margins = margins_;
    ReportOutcome outcome = CreateReport(window_->Document(), withMargins, MetafileFigures(charts));
    window_->SetBuilding(false);
    building_ = false;
    window_->SetProposedName(input.project.ProjectFolder, ReportBasePath(input.project));
    window_->Refresh();
    if (!outcome.Succeeded()) {
        platform::ShowMessage(outcome.message, platform::msg::kCritical + platform::msg::kOk,
                              document::kApplicationTitle);
    }
    window_->show();
    window_->raise();
    return outcome;
}

} // namespace fyrel::report
