#pragma once

#include <span>

#include "engine/model_input.h"
#include "engine/vent_flows.h"
#include "engine/zone_gas.h"

namespace fyrel::engine {

// Share of the upper layer in the intake band of a forced vent (0 to 1): the band is 3 d high and
// centred on the vent, or, when it would reach above the ceiling, d high and from 2 d to d below
// the vent.
double UpperShare(const ForcedVent& vent, double Zs, double H);

// Mass and enthalpy of the forced vents in the two-zone model (FORCEDVENT2Z): an extractor draws
// from, and an injector blows into, each layer in proportion to that layer's share of its intake
// band. percentOpen holds the percentage open of each vent.
LayerVentFlows FORCEDVENT2Z(const ZoneGas& gas, std::span<const ForcedVent> vents, std::span<const double> percentOpen);

// The same in the one-zone model (FORCEDVENT1Z, zone temperature gas.TU); elevation and diameter
// play no part.
VentFlows FORCEDVENT1Z(const ZoneGas& gas, std::span<const ForcedVent> vents, std::span<const double> percentOpen);

} // namespace fyrel::engine
