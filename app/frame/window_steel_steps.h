#pragma once

#include "app/frame/calc/frame_services.h"
#include "app/steel/pages/steel_step_view.h"

// The flow chart's steel steps as the main window holds them: the steps (app/steel/pages) decide
// what happens, and this shows it in the window: the save commands and flags, the pointer, status
// panel 1 and the progress bar, the steel chart items, the result flags and results, and the
// result window.

namespace fyrel::steel {
class SteelProfilePage;
}

namespace fyrel::frame {

class MainWindow;

class WindowSteelSteps final : public SteelService, public steel::SteelStepView {
public:
    explicit WindowSteelSteps(MainWindow& window) : window_(window) {}

    // --- SteelService
    bool ComputeSteelTemperature() override;
    void FireResistance() override;
    void RevealProfileSource() override;

    // The steel profile page whose profile source Ctrl+Shift+F1 reveals.
    void SetProfilePage(steel::SteelProfilePage& page) { profilePage_ = &page; }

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
    void ShowResultItems() override;
    void SetSteelResultsReady(bool ready) override;
    void StoreSteelResults(const steel::SteelCheckResults& results) override;
    void EnableSteps() override;
    void ShowResult(const steel::ResultWindowTexts& texts) override;

private:
    MainWindow& window_;
    steel::SteelProfilePage* profilePage_ = nullptr;
};

} // namespace fyrel::frame
