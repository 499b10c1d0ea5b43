#include "app/frame/window_steel_steps.h"

#include "app/frame/main_window.h"
#include "app/frame/status_panels.h"
#include "app/steel/pages/result_window.h"
#include "app/steel/pages/steel_profile_page.h"
#include "app/steel/pages/steel_steps.h"

#include <QApplication>
#include <QProgressBar>

namespace fyrel::frame {

bool WindowSteelSteps::ComputeSteelTemperature()
{
    return steel::RunSteelTemperatureStep(window_.Document(), *this);
}

void WindowSteelSteps::FireResistance()
{
    steel::RunFireResistanceStep(window_.Document(), *this);
}

bool WindowSteelSteps::SaveFileAs()
{
    return window_.Commands().SaveFileAs();
}

bool WindowSteelSteps::CheckIsDirty() const
{
    return window_.Flags().CheckIsDirty();
}

void WindowSteelSteps::ClearIsDirty()
{
    window_.ClearSaved();
}

void WindowSteelSteps::ProcessPendingEvents()
{
    QApplication::processEvents();
}

bool WindowSteelSteps::SteelInputDirty() const
{
    return window_.Flags().Steel.Dirty || window_.Flags().Heating.Dirty;
}

QString WindowSteelSteps::ProgramFolder() const
{
    return window_.StartOptions().programFolder;
}

void WindowSteelSteps::SetBusyPointer(bool busy)
{
    window_.SetBusyPointer(busy);
}

void WindowSteelSteps::SetStatusText(const QString& text)
{
    window_.StatusBar().SetText(panel::kFile, text);
}

void WindowSteelSteps::SetProgress(int percent)
{
    window_.StatusBar().Progress().setValue(percent);
}

void WindowSteelSteps::ShowResultItems()
{
    window_.Steps().ShowResultItems();
}

void WindowSteelSteps::SetSteelResultsReady(bool ready)
{
    window_.Results().SteelResultsReady = ready;
}

void WindowSteelSteps::StoreSteelResults(const steel::SteelCheckResults& results)
{
    window_.StoreSteelResults(results);
}

void WindowSteelSteps::EnableSteps()
{
    window_.EnableSteps();
}

void WindowSteelSteps::RevealProfileSource()
{
    if (profilePage_ != nullptr) {
        profilePage_->RevealProfileSource();
    }
}

void WindowSteelSteps::ShowResult(const steel::ResultWindowTexts& texts)
{
    steel::ShowResultWindow(texts, &window_);
}

} // namespace fyrel::frame
