#pragma once

#include "app/frame/frame_services.h"
#include "app/steel/pages/steelstepview.h"

// The flow chart's steel steps as the main window holds them: the steps (app/steel/pages) decide
// what happens, and this shows it in the window: the save commands and flags, the pointer, status
// panel 1 and the progress bar, the steel chart items, the result flags and results, and the
// result window.

namespace fyrel::frame {
class MainWindow;
}

namespace fyrel {

class WindowSteelSteps final : public frame::SteelService, public steel::SteelStepView {
public:
    explicit WindowSteelSteps(frame::MainWindow& window) : window_(window) {}

    // --- frame::SteelService
    bool ComputeSteelTemperature() override;
    void FireResistance() override;

    // --- steel::SteelStepView
    bool SaveFileAs() override;
    bool CheckIsDirty() const override;
    void ClearIsDirty() override;
    void ProcessPendingEvents() override;
    bool SteelInputDirty() const override;
    QString ProgramFolder() const override;
    void SetBusyPointer(bool busy) override;
    void SetStatusText(const QString& text) override;
    void SetProgress(int percent) override;
    void EnableSteelCharts(bool gasTemperature, bool steelTemperature) override;
    void SetSteelResultsReady(bool ready) override;
    void StoreSteelResults(const steel::SteelCheckResults& results) override;
    void EnableSteps() override;
    void ShowResult(const steel::ResultWindowTexts& texts) override;

private:
    frame::MainWindow& window_;
};

} // namespace fyrel
