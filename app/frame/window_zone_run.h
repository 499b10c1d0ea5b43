#pragma once

#include "app/frame/calc/frame_services.h"
#include "app/run/calc/progress_pacer.h"
#include "app/run/calc/zone_run_view.h"

#include <QString>

#include <memory>
#include <vector>

// The zone run as the main window holds it: the run itself decides what happens (app/run/calc), and
// this shows it in the window: the status bar during the run, the progress bar, the run graph on
// the flow chart (all three at a screen's pace, however fast the engine reports), the run summary
// window, the result flags and items, and the steel step that follows a run started for it.

namespace fyrel::run {
class RunGraph;
class RunSummaryWindow;
class ZoneRun;
} // namespace fyrel::run

namespace fyrel::frame {

class MainWindow;

class WindowZoneRun final : public ZoneRunService, public run::RunView {
public:
    // serverProgram: the engine host beside the program.
    WindowZoneRun(MainWindow& window, const QString& serverProgram);
    ~WindowZoneRun() override;

    // --- ZoneRunService
    void ComputeZoneTemperature() override;
    bool Running() const override;
    bool Stopping() const override;
    void Kill() override;
    void StopForClose() override;
    void CloseRunWindows() override;
    void ClearRunGraph() override;

    // --- run::RunView
    bool SaveFileAs() override;
    bool CheckIsDirty() const override;
    void ClearIsDirty() override;
    run::SolverInputContext InputContext() const override;
    void ProcessPendingEvents() override;
    void SetBusyPointer(bool busy) override;
    void SetStatusText(const QString& text) override;
    void EnterRunLayout() override;
    void LeaveRunLayout() override;
    void StartRunGraph() override;
    void ShowProgress(const run::RunProgress& progress) override;
    void ShowRunSummary(const QString& text) override;
    void SetZoneResultsReady(bool ready) override;
    void ClearSteelResults() override;
    int PendingStep() const override;
    void ShowResultItems() override;
    void ComputeSteelTemperature() override;
    void EnableSteps() override;

private:
    // The reports since the window last showed some: every bar, and the last one's numbers.
    void ShowReports(const std::vector<run::RunProgress>& reports);

    MainWindow& window_;
    run::RunGraph* graph_ = nullptr;
    run::RunSummaryWindow* summary_ = nullptr;
    run::ProgressPacer pacer_;
    std::unique_ptr<run::ZoneRun> run_;
};

} // namespace fyrel::frame
