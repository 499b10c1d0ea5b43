#pragma once

#include <QString>

#include "app/document/save_before_computing.h"
#include "app/run/calc/solver_input.h"

namespace fyrel::run {

// What one progress report of the engine shows while a zone run goes on.
struct RunProgress {
    int percent = 0;         // the progress bar: the report's time as a share of the end of calculation
    QString timeText;        // status panel 3: "Time = " and the time in minutes
    QString temperatureText; // status panel 4: "Temp = " and the upper-layer temperature in °C
    int barX = 0;            // run graph: the bar's column, pixels from the left edge (36 s a pixel)
    int barHeight = 0;       // run graph: pixels up from the bottom edge (15 K a pixel)
};

// What a zone run needs of the main window. The run itself (ZoneRun) decides what happens and in
// which order; the window only shows it and keeps its own state: the status bar and its progress
// bar, the flow-chart steps, the pointer, the run graph, the run summary window, the dirty flags,
// the result flags and the steel step. The document commands (Save As, the flags of unsaved changes)
// and the repaint come from SaveCommands.
class RunView : public document::SaveCommands {
public:
    // What the solver input needs beyond the document (the definition data's partial factors).
    virtual SolverInputContext InputContext() const = 0;

    virtual void SetBusyPointer(bool busy) = 0;
    // Status panel 1.
    virtual void SetStatusText(const QString& text) = 0;

    // The run layout: widens status panels 3 and 4, takes panels 5 to 7 away (they keep their texts
    // and step marks), greys the steps "&Zone Temperature", "&Steel Temperature" and "Fire
    // &Resistance", and makes the result charts and the report unavailable until the run's end.
    virtual void EnterRunLayout() = 0;
    // Back from the run layout: the progress bar at 0 and over panel 2 again, panels 5 to 7 back
    // with their texts and marks, panels 3 and 4 showing their own texts, and "&Zone Temperature"
    // enabled.
    virtual void LeaveRunLayout() = 0;

    // Clears the run graph and shows its axis labels.
    virtual void StartRunGraph() = 0;
    // One report: the progress bar's value, the two texts written into the display of status
    // panels 3 and 4 (not into the panels' own texts, which come back at the end of the run), and
    // one bar of the run graph. The window may show reports at its own pace, but shows every
    // report's bar, and the last report's numbers before it leaves the run layout.
    virtual void ShowProgress(const RunProgress& progress) = 0;
    // The run summary window, shown without waiting.
    virtual void ShowRunSummary(const QString& text) = 0;

    // The steel results heated in an earlier run's gas have been deleted: none is ready, none offered.
    virtual void ClearSteelResults() = 0;
    // Whether the zone results of the current data exist; the step check reads it.
    virtual void SetZoneResultsReady(bool ready) = 0;
    // The flow-chart step that started the run: 3 "&Zone Temperature" or 5 "&Steel Temperature".
    virtual int PendingStep() const = 0;
    // The result charts of the View menu and of the toolbar's chart button, from the result files
    // beside the project by the one rule that opening a project follows.
    virtual void ShowResultItems() = 0;
    // The steel step that follows a run started by "&Steel Temperature": the steel results are
    // ready when it succeeds.
    virtual void ComputeSteelTemperature() = 0;
    // The enabling of the flow-chart's computation steps by their checks.
    virtual void EnableSteps() = 0;
};

} // namespace fyrel::run
