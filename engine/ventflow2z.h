#pragma once

#include <span>

#include "engine/model_input.h"
#include "engine/model_stop.h"
#include "engine/step_memory.h"
#include "engine/vent_flows.h"
#include "engine/zone_gas.h"

namespace fyrel::engine {

// Mass and enthalpy through every vertical opening in the two-zone model (DMDT2Z). Each opening is
// cut into strips at the interface and the neutral plane; which strips exist and which term group
// (U or L) their flows go to is decided by ten cases that place the opening against the interface
// and the neutral plane. The cases hold while each layer the opening reaches is no heavier than
// the outside air; an opening that reaches into a heavier layer is cut at the interface and at
// each layer's own neutral plane instead, each piece's flows credited to its layer, and takes no
// case. percentOpen holds the percentage open of each opening.
//
// lastCase keeps the number of the case most recently taken, which only the count diagnostic
// shows; a call starts from the kept value and proposes its own last case.
//
// A strip whose flow runs against its case, or an opening that falls in no case or in more than
// one, ends the run: the result is then fatal with its run-log lines, and `flows` is incomplete.
[[nodiscard]] ModelStop DMDT2Z(const ZoneGas& gas, std::span<const Opening> openings,
                               std::span<const double> percentOpen, StepMemory<int>& lastCase, LayerVentFlows& flows);

} // namespace fyrel::engine
