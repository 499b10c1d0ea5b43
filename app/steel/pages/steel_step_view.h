#pragma once

#include <QString>

#include "app/document/save_before_computing.h"
#include "app/steel/calc/result_texts.h"
#include "app/steel/calc/steel_step.h"

// What the two steel steps need of the main window. The steps (steel_steps.h) decide what happens
// and in which order; the window shows it and keeps its own state: the document commands and
// flags (SaveCommands), the pointer, status panel 1 and the progress bar, the chart items, the
// result flags and the modal result window.

namespace fyrel::steel {

class SteelStepView : public document::SaveCommands {
public:
    // SteelDirty or HeatingDirty: the steel profile or heating page has confirmed changes that are
    // not saved.
    virtual bool SteelInputDirty() const = 0;
    // The folder of the program, where the profile catalogue "Profiles.sys" lies.
    virtual QString ProgramFolder() const = 0;

    virtual void SetBusyPointer(bool busy) = 0;
    // Status panel 1.
    virtual void SetStatusText(const QString& text) = 0;
    // The progress bar pbMain, 0 to 100.
    virtual void SetProgress(int percent) = 0;
    // The result charts of the View menu and of the toolbar, from the result files beside the
    // project by the one rule that opening a project follows.
    virtual void ShowResultItems() = 0;

    // SteelResultsReady: ".stt" (and ".nat" where the heating has one) belong to the current data.
    virtual void SetSteelResultsReady(bool ready) = 0;
    // A fire-resistance check has run (ResistanceDone) with these results, kept for the report.
    virtual void StoreSteelResults(const SteelCheckResults& results) = 0;
    // Re-evaluates the flow chart's computation steps.
    virtual void EnableSteps() = 0;
    // The modal result window over the main window (ShowResultWindow); returns when it is closed.
    virtual void ShowResult(const ResultWindowTexts& texts) = 0;
};

} // namespace fyrel::steel
