#include "app/frame/window_report.h"

#include "app/charts/chartpage.h"
#include "app/frame/main_window.h"
#include "app/frame/program_version.h"
#include "app/frame/window_charts.h"
#include "app/steel/calc/profilecatalogue.h"
#include "app/steel/calc/yieldstrength.h"

#include <QDateTime>
#include <QFile>

namespace fyrel::frame {
namespace {

// The text of entry index of a list, or "" when the list has no such entry.
template <typename List>
QString Entry(const List& list, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= static_cast<std::size_t>(list.size())) {
        return {};
    }
    return QString::fromStdString(list[static_cast<std::size_t>(index)]);
}

} // namespace

WindowReport::WindowReport(MainWindow& window, WindowCharts& charts)
    : window_(window), charts_(charts), command_(&window)
{
}

report::ReportInput WindowReport::Input() const
{
    const document::ProjectData& project = window_.Document();
    report::ReportInput input;
    input.project = project;

    // The chosen profile and insulation by the names their catalogues give them.
    const auto catalogue =
        steel::ProfileCataloguePath(QFile::encodeName(window_.StartOptions().programFolder).toStdString());
    const std::vector<std::string> types = steel::ReadProfileTypes(catalogue);
    if (project.steel.cboType >= 0 && static_cast<std::size_t>(project.steel.cboType) < types.size()) {
        input.cboProfile = Entry(steel::ReadProfileNames(catalogue, types[static_cast<std::size_t>(project.steel.cboType)]),
                                 project.steel.cboProfile);
    }
    const QStringList& insulations = window_.SystemData().InsulationMaterialNames;
    input.cboMaterial = project.steel.cboMaterial >= 0 ? insulations.value(project.steel.cboMaterial) : QString();
    input.DeltaFactors = window_.SystemData().DeltaFactors;

    const std::vector<std::string_view> grades = steel::SteelGrades();
    if (project.element.cboSteel >= 0 && static_cast<std::size_t>(project.element.cboSteel) < grades.size()) {
        input.cboSteel = QString::fromUtf8(grades[static_cast<std::size_t>(project.element.cboSteel)]);
    }
    input.ResistanceDone = window_.ResistanceDone();
    const steel::SteelCheckResults& results = window_.SteelResults();
    input.steel = {results.SteelCriticalTemperature, results.SteelFireResistance, results.SteelClass};
    input.figures = {window_.ChartItemEnabled(6), window_.ChartItemEnabled(5), window_.ChartItemEnabled(1),
                     window_.ChartItemEnabled(4), window_.ChartItemEnabled(11), window_.ChartItemEnabled(7)};
    input.gPeak = charts_.Page().Peak();
    input.gAt = charts_.Page().PeakTime();
    input.version = {kVersionMajor, kVersionMinor, kVersionRevision};
    report::StampCreated(input, QDateTime::currentDateTime());
    return input;
}

void WindowReport::Report()
{
    charts::ChartPage& page = charts_.Page();
    const report::ChartPictureSource pictures = [&page](const report::FigureRequest& request) {
        page.SetPeak(request.peak, request.at);
        report::ChartPicture picture;
        picture.draw = page.DrawReportFigure(request.chart, request.overlay);
        picture.peak = page.Peak();
        picture.at = page.PeakTime();
        return picture;
    };
    const report::ReportOutcome outcome = command_.ShowReport(Input(), pictures);
    // The chart layer keeps the peaks the figures left.
    if (!outcome.gPeak.isEmpty() || !outcome.gAt.isEmpty()) {
        page.SetPeak(outcome.gPeak, outcome.gAt);
    }
}

} // namespace fyrel::frame
