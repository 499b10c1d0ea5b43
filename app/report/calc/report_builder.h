#pragma once

#include "app/document/run_time_error.h"
#include "app/report/calc/report_document.h"
#include "app/report/calc/report_input.h"

#include <QString>

#include <optional>

// The report of the whole analysis: the title block and every section in order, appended at the
// end of the document (a report made while an earlier one is still open follows it), then the
// document saved beside the project as ProjectFolder & ProjectName & ".rtf".

namespace fyrel::report {

struct ReportOutcome {
    // The failure that ended the build; what was written before it stays in the document, and
    // nothing is saved.
    std::optional<document::RunTimeError> error;
    // "Error Create Report " & number & ": " & description, to be shown with the critical icon and
    // the application title; empty after a build that ran to its end.
    QString message;
    // The document saved; empty when there was nothing to save it beside (no project folder yet).
    QString savedPath;
    // gPeak and gAt as the figures left them.
    QString gPeak;
    QString gAt;

    bool Succeeded() const { return !error.has_value(); }
};

// ProjectFolder & ProjectName, beside which the report reads the run log and saves its document;
// empty for an untitled analysis, at program start or after New, which has no files of its own
// (after New the folder of the previous project stays, for Save As to propose).
QString ReportBasePath(const document::ProjectData& project);

ReportOutcome CreateReport(ReportDocument& document, const ReportInput& input, const FigureProvider& figures);

} // namespace fyrel::report
