#pragma once

#include <QStringList>

#include <functional>
#include <vector>

#include "app/document/project_data.h"
#include "app/run/calc/zone_run.h"
#include "app/run/calc/zone_run_view.h"
#include "solver_input_examples.h"

namespace fyrel::run::test {

// The main window as a zone run sees it: it answers as scripted and writes down every call, in
// order, so that a test reads what the user would have seen.
class RecordingView final : public RunView {
public:
    // Scripted answers.
    std::function<bool()> saveFileAs = [] { return false; };
    bool dirty = false;
    int pendingStep = 3;
    std::function<void(const RunProgress&)> onProgress;
    std::function<void()> onPendingEvents;

    // What was done, as "Call" or "Call:argument".
    QStringList calls;
    std::vector<RunProgress> reports;
    QStringList summaries;
    bool zoneResultsReady = true;

    bool SaveFileAs() override
    {
        calls << QStringLiteral("SaveFileAs");
        return saveFileAs();
    }
    bool CheckIsDirty() const override { return dirty; }
    void ClearIsDirty() override
    {
        calls << QStringLiteral("ClearIsDirty");
        dirty = false;
    }
    SolverInputContext InputContext() const override { return Context(); }
    void ProcessPendingEvents() override
    {
        if (onPendingEvents) {
            onPendingEvents();
        }
    }
    void SetBusyPointer(bool busy) override { calls << QStringLiteral("BusyPointer:%1").arg(busy ? "on" : "off"); }
    void SetStatusText(const QString& text) override { calls << QStringLiteral("Status:") + text; }
    void EnterRunLayout() override { calls << QStringLiteral("EnterRunLayout"); }
    void LeaveRunLayout() override { calls << QStringLiteral("LeaveRunLayout"); }
    void StartRunGraph() override { calls << QStringLiteral("StartRunGraph"); }
    void ShowProgress(const RunProgress& progress) override
    {
        reports.push_back(progress);
        if (onProgress) {
            onProgress(progress);
        }
    }
    void ShowRunSummary(const QString& text) override
    {
        calls << QStringLiteral("ShowRunSummary");
        summaries << text;
    }
    void SetZoneResultsReady(bool ready) override
    {
        calls << QStringLiteral("ZoneResultsReady:%1").arg(ready ? "true" : "false");
        zoneResultsReady = ready;
    }
    void ClearSteelResults() override { calls << QStringLiteral("ClearSteelResults"); }
    int PendingStep() const override { return pendingStep; }
    void ShowResultItems() override { calls << QStringLiteral("ShowResultItems"); }
    void ComputeSteelTemperature() override { calls << QStringLiteral("ComputeSteelTemperature"); }
    void EnableSteps() override { calls << QStringLiteral("EnableSteps"); }
};

} // namespace fyrel::run::test
