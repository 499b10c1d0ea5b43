#pragma once

#include "app/document/project_data.h"

// The flow chart's two steel steps with their prompts, pointer, status texts and messages. The
// computations themselves are steel_step.h's; the window is reached through SteelStepView.

namespace fyrel::steel {

class SteelStepView;

// "&Steel Temperature" from the save question on: the project is saved, the gas temperature at the
// member and the steel temperature are computed and written beside it. The result is stored as
// SteelResultsReady and returned; true means ".stt" (and, except for hot-zone heating, ".nat")
// belong to the current data. The caller then re-evaluates the steps. Whether a zone run must come
// first is the caller's decision: the end of that run calls this.
//
// `project` is the window's document, which Save As may name.
bool RunSteelTemperatureStep(const document::ProjectData& project, SteelStepView& view);

// "Fire &Resistance": with a nominal heating curve whose steel or heating page changed, the steel
// temperatures first; then the critical temperature of the element page's analysis, the fire
// resistance time and the result window. A failed steel computation ends the step.
void RunFireResistanceStep(const document::ProjectData& project, SteelStepView& view);

} // namespace fyrel::steel
