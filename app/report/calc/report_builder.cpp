#include "app/report/calc/report_builder.h"

#include "app/run/calc/zone_run_end.h"

#include "app/report/calc/report_sections.h"
#include "app/report/calc/rtf_writer.h"
#include "app/report/calc/tab_sets.h"

#include <QFile>

#include <cerrno>
#include <cstring>

namespace fyrel::report {
namespace {

const QString kFailurePlace = QStringLiteral("Error Create Report ");

std::optional<document::RunTimeError> SaveDocument(const ReportDocument& document, const QString& path,
                                                   const PrintMargins& margins)
{
    const int error = SaveRtf(QFile::encodeName(path).toStdString(), document, margins);
    if (error == 0) {
        return std::nullopt;
    }
    const QString cause = QString::fromLocal8Bit(std::strerror(error));
    // A disk that fills or refuses the write is a device failure; anything else a failure of the
    // path or of the access to it.
    if (error == ENOSPC || error == EFBIG || error == EIO || error == EDQUOT) {
        return document::runtime::DeviceIo(cause);
    }
    return document::runtime::PathFileAccess(cause);
}

} // namespace

QString ReportBasePath(const document::ProjectData& project)
{
    if (project.ProjectFolder.isEmpty() || project.ProjectName.isEmpty()) {
        return {};
    }
    return project.ProjectFolder + project.ProjectName;
}

void WriteTitleBlock(ReportText& out, const ReportInput& input)
{
    const ProgramVersion& v = input.version;
    const document::ProjectData& project = input.project;
    out.Title(QStringLiteral("Fyrel V %1.%2.%3 Report").arg(v.major).arg(v.minor).arg(v.revision) + CRLF);
    out.Text(TAB + "Analysis Name:" + TAB);
    out.Bold(project.txtName + CRLF);
    out.Text(TAB + "File Name:" + TAB + ReportBasePath(project) + ".fyr" + CRLF);
    out.Text(TAB + "Created: " + TAB + input.createdDate + " at " + input.createdTime + CRLF + CRLF);
}

ReportOutcome CreateReport(ReportDocument& document, const ReportInput& input, const FigureProvider& figures)
{
    ReportOutcome outcome;
    outcome.gPeak = input.gPeak;
    outcome.gAt = input.gAt;
    const auto fail = [&](const document::RunTimeError& error) {
        outcome.error = error;
        outcome.message = document::FailureText(kFailurePlace, error);
        return outcome;
    };

    const document::ProjectData& project = input.project;
    const QString basePath = ReportBasePath(project);
    ReportText out(document);
    document.ResetFormat();
    out.Tabs(TabsGeneral);
    WriteTitleBlock(out, input);
    WriteStrategySection(out, project.strategy);
    // A zone run that ended early is named beside the end of calculation it did not reach, and
    // beside the results read from it.
    const QString earlyEnd = run::EarlyEndText(run::ReadZoneRunEnd(project));
    WriteParametersSection(out, project.parameters, earlyEnd);
    WriteCompartmentSection(out, project.compartment);
    WriteBoundariesSection(out, project.compartment, project.stores);
    WriteFireSection(out, input);
    // An untitled analysis has no run log and no place for the document: a name relative to
    // wherever the program was started from, or a nameless hidden file in the folder of the
    // project before New, would read or scatter files there. The report then stays in its
    // window, where Save As can keep it.
    const bool located = !basePath.isEmpty();
    if (const auto error = located ? WriteResultsSection(out, basePath, earlyEnd) : std::nullopt) {
        return fail(*error);
    }
    if (const auto error = WriteFigures(out, input.figures, figures, outcome.gPeak, outcome.gAt)) {
        return fail(*error);
    }
    WriteSteelProfileSection(out, input);
    WriteHeatingSection(out, project.heating);
    WriteResistanceSection(out, input);

    if (!located) {
        return outcome;
    }
    const QString path = basePath + ".rtf";
    if (const auto error = SaveDocument(document, path, input.margins)) {
        return fail(*error);
    }
    outcome.savedPath = path;
    return outcome;
}

} // namespace fyrel::report
