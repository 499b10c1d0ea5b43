#pragma once

#include <QString>

// The services of other subsystems that the main window dispatches its commands and flow-chart
// steps to. Each subsystem that exists hands its service to the window (MainWindow::Set...); a
// command whose service is not there does nothing, and a flow-chart page that no page module has
// registered has no page to open.

namespace fyrel::frame {

// The result charts: chart identifiers 1 to 12.
class ChartService {
public:
    virtual ~ChartService() = default;
    // Draws a chart; unless silent, on the chart page shown over the current view.
    virtual void ShowChart(int chart, bool silent) = 0;
    // ChartLoad: the fire data (1 rate of heat release, 2 pyrolysis rate) drawn into the chart
    // page without showing it (the fire page's OK).
    virtual void ChartLoad(int chart, bool addSerie, bool silent) = 0;
    // Closes the chart page (every refresh of the result items does).
    virtual void HideChartPage() = 0;
    // File "&Page Setup": the modal page setup of chart printing.
    virtual void PageSetup() = 0;
};

// The report of the whole analysis.
class ReportService {
public:
    virtual ~ReportService() = default;
    // Builds the report, saves it beside the project and shows the report window, modeless, also
    // after a build that failed (which it has reported).
    virtual void Report() = 0;
    // The analysis or its results may have changed (another project, a run, new steel results):
    // an open report window of an earlier state is closed.
    virtual void AnalysisChanged() {}
};

// The zone run: solver input, the engine host and its end.
class ZoneRunService {
public:
    virtual ~ZoneRunService() = default;
    // Starts a zone run and returns at once (it may ask to save an untitled project first).
    virtual void ComputeZoneTemperature() = 0;
    // A run is in progress.
    virtual bool Running() const = 0;
    // The stop has been asked for and the run's end not yet handled.
    virtual bool Stopping() const = 0;
    // Asks the engine host to stop, within a bound after which it is ended by force; the run
    // then ends as usual. A second request joins the stop under way.
    virtual void Kill() = 0;
    // The window closes during a run: stops it as Kill does (or lets the stop under way go on);
    // its end is recorded but not shown, and the window's RunEnded follows.
    virtual void StopForClose() = 0;
    // Closes the run summary window, if shown.
    virtual void CloseRunWindows() = 0;
    // Empties the run graph of the flow chart (a new analysis, an opened project).
    virtual void ClearRunGraph() = 0;
};

// The steel steps of the flow chart.
class SteelService {
public:
    virtual ~SteelService() = default;
    // "&Steel Temperature" (also at the end of a zone run started for it): the gas and steel
    // temperatures of the member computed and written beside the project. True when they belong
    // to the current data. Shows its own questions and failures.
    virtual bool ComputeSteelTemperature() = 0;
    // "Fire &Resistance": the critical temperature, the fire resistance time and the result
    // window; the results are handed to MainWindow::StoreSteelResults.
    virtual void FireResistance() = 0;
    // Ctrl+Shift+F1: shows the profile-source choice of the steel profile page.
    virtual void RevealProfileSource() {}
};

// The material database editor on the wall-material table (1) or the insulation table (2).
class MaterialEditorService {
public:
    virtual ~MaterialEditorService() = default;
    virtual void OpenMaterials(int table) = 0;
};

} // namespace fyrel::frame
