#include "app/frame/window_report.h"

#include "app/charts/chart_page.h"
#include "app/frame/main_window.h"
#include "app/frame/calc/program_version.h"
#include "app/frame/window_charts.h"
#include "app/steel/calc/profile_catalogue.h"
#include "app/steel/calc/yield_strength.h"

#include "platform/files/file_name.h"
#include "platform/files/run_files.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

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
        input.cboProfile =
            Entry(steel::ReadProfileNames(catalogue, types[static_cast<std::size_t>(project.steel.cboType)]),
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
    input.figures = {window_.ChartItemEnabled(6), window_.ChartItemEnabled(5),  window_.ChartItemEnabled(1),
                     window_.ChartItemEnabled(4), window_.ChartItemEnabled(11), window_.ChartItemEnabled(7)};
    input.gPeak = charts_.Page().Peak();
    input.gAt = charts_.Page().PeakTime();
    input.version = {kVersionMajor, kVersionMinor, kVersionRevision};
    report::StampCreated(input, QDateTime::currentDateTime());
    return input;
}

WindowReport::Basis WindowReport::CurrentBasis() const
{
    const document::ProjectData& project = window_.Document();
    Basis basis;
    basis.project = project.ProjectFolder + project.ProjectName;
    basis.items = window_.Steps().Items();
    basis.zoneResults = window_.Results().ZoneResultsReady;
    basis.steelResults = window_.Results().SteelResultsReady;
    basis.resistanceDone = window_.ResistanceDone();
    const steel::SteelCheckResults& steel = window_.SteelResults();
    basis.criticalTemperature = steel.SteelCriticalTemperature;
    basis.fireResistance = steel.SteelFireResistance;
    basis.steelClass = steel.SteelClass;
    if (!project.ProjectName.isEmpty()) {
        const std::array<const char*, 4> extensions{platform::result_file::kRunLog, platform::result_file::kZone,
                                                    platform::result_file::kGasTemperature,
                                                    platform::result_file::kSteelTemperature};
        for (std::size_t i = 0; i < extensions.size(); ++i) {
            const std::filesystem::path file = platform::ResolveFileName(
                QFile::encodeName(basis.project + QLatin1String(extensions[i])).toStdString());
            basis.files[i] = QFileInfo(QFile::decodeName(file.c_str())).lastModified();
        }
    }
    return basis;
}

void WindowReport::AnalysisChanged()
{
    if (command_.Window() != nullptr && CurrentBasis() != shown_) {
        command_.CloseWindow();
    }
}

void WindowReport::Report()
{
    // A report of another project or of other results never follows the one on screen.
    AnalysisChanged();
    shown_ = CurrentBasis();
    charts::ChartPage& page = charts_.Page();
    const report::ChartPictureSource pictures = [&page](const report::FigureRequest& request) {
        const charts::ChartPage::ReportFigure figure =
            page.DrawReportFigure(request.chart, request.overlay, request.peak, request.at);
        return report::ChartPicture{figure.draw, figure.peak, figure.at, std::nullopt};
    };
    // The chart page keeps its own legend and peak: the report's figures are drawn apart from it.
    command_.ShowReport(Input(), pictures);
}

} // namespace fyrel::frame
