#pragma once

#include <span>

#include "engine/model_input.h"
#include "engine/model_stop.h"
#include "engine/vent_flows.h"
#include "engine/zone_gas.h"

namespace fyrel::engine {

// Mass and enthalpy through every vertical opening in the one-zone model (MASSE31), for the zone
// temperature gas.TU at time T (s). Each opening is split at the neutral plane and integrated over
// its height with the six-point Gauss rule, each point flowing in or out by its own pressure
// difference. percentOpen holds the percentage open of each opening.
//
// An opening that falls in more than one case (its soffit not above its sill) ends the run: the
// result is then fatal with one problem line naming the routine, the opening and the time.
[[nodiscard]] ModelStop MASSE31(double T, const ZoneGas& gas, std::span<const Opening> openings,
                                std::span<const double> percentOpen, VentFlows& flows);

} // namespace fyrel::engine
