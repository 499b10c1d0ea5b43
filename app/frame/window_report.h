#pragma once

#include "app/frame/frame_services.h"
#include "app/report/report_command.h"

// The report command as the main window holds it: the analysis as it stands, the names the
// catalogues give its choices, the state of the View items and the chart page's figures go into
// one report input; the report window then shows what was built.

namespace fyrel::frame {

class MainWindow;
class WindowCharts;

class WindowReport final : public ReportService {
public:
    WindowReport(MainWindow& window, WindowCharts& charts);

    void Report() override;

    // The input of a report asked for now.
    report::ReportInput Input() const;
    report::ReportCommand& Command() { return command_; }

private:
    MainWindow& window_;
    WindowCharts& charts_;
    report::ReportCommand command_;
};

} // namespace fyrel::frame
