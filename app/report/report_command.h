#pragma once

#include "app/report/calc/print_margins.h"
#include "app/report/calc/report_builder.h"
#include "app/report/calc/report_input.h"
#include "app/report/chart_pictures.h"
#include "app/report/report_seams.h"

#include <QPointer>

class QWidget;

// The main window's report command, View "R&eport" and the toolbar's report button: it builds the
// report into the report window (made on first use, still hidden), shows a failure in the
// program's message box, and then shows the window modeless over the main window, also after a
// failed build. It also keeps the print margins for the whole run of the program.
//
// The caller commits pending edits of the fire grids first and hands in the analysis as it
// stands, with the chart layer's drawing for the figures.

namespace fyrel::report {

class ReportWindow;

class ReportCommand {
public:
    explicit ReportCommand(QWidget* owner, ReportSeams seams = SystemReportSeams());

    // Returns what the build did (the peak texts the figures left, for the chart layer to keep).
    // A report asked for while one is being built (its figures let other commands run) is
    // refused: nothing is built and the outcome is empty.
    ReportOutcome ShowReport(const ReportInput& input, const ChartPictureSource& charts);

    // The open report window; nullptr when it has been closed.
    ReportWindow* Window() const;
    // Closes the open report window with its text, so that the next report starts afresh; not
    // while a report is being built into it.
    void CloseWindow();
    PrintMargins& Margins() { return margins_; }

private:
    QWidget* owner_;
    ReportSeams seams_;
    PrintMargins margins_;
    QPointer<ReportWindow> window_;
    bool building_ = false;
};

} // namespace fyrel::report
