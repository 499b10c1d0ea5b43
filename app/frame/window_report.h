#pragma once

#include "app/frame/calc/flow_steps.h"
#include "app/frame/calc/frame_services.h"
#include "app/report/report_command.h"

#include <QDateTime>

#include <array>

// The report command as the main window holds it: the analysis as it stands, the names the
// catalogues give its choices, the state of the View items and the chart page's figures go into
// one report input; the report window then shows what was built.

namespace fyrel::frame {

class MainWindow;
class WindowCharts;

class WindowReport final : public ReportService {
public:
    WindowReport(MainWindow& window, WindowCharts& charts);

    // A report built while the window holds one of the same state follows it there (the saved
    // document then holds both); a report of another project or of other results starts afresh.
    void Report() override;
    // Closes a report window that shows another project or other results than those now.
    void AnalysisChanged() override;

    // The input of a report asked for now.
    report::ReportInput Input() const;
    report::ReportCommand& Command() { return command_; }

    // What a report shows besides the page inputs: the project, the result charts it can draw,
    // the result files they come from, and the fire-resistance results.
    struct Basis {
        QString project;
        ResultItems items{};
        bool zoneResults = false;
        bool steelResults = false;
        bool resistanceDone = false;
        float criticalTemperature = 0;
        float fireResistance = 0;
        int steelClass = 0;
        std::array<QDateTime, 4> files; // last changes of the run log and the result files
        bool operator==(const Basis&) const = default;
    };
    Basis CurrentBasis() const;

private:
    MainWindow& window_;
    WindowCharts& charts_;
    report::ReportCommand command_;
    // What the report in the open window was built from.
    Basis shown_;
};

} // namespace fyrel::frame
