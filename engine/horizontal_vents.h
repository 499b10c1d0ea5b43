#pragma once

#include <span>

#include "engine/model_input.h"
#include "engine/vent_flows.h"
#include "engine/zone_gas.h"

namespace fyrel::engine {

// Mass and enthalpy exchanged through the ceiling vents between the outside above the ceiling and
// the gas under it, summed over the groups: the upper layer in the two-zone model
// (HORIZONTALVENT2Z), the zone in the one-zone model (HORIZONTALVENT1Z, zone temperature gas.TU).
// percentOpen holds the percentage open of each group. The run keeps mIn and mOut of the result as
// the horizontal-vent flow sums of its result rows.
VentFlows HORIZONTALVENT2Z(const ZoneGas& gas, std::span<const HorizontalVentGroup> groups,
                           std::span<const double> percentOpen);
VentFlows HORIZONTALVENT1Z(const ZoneGas& gas, std::span<const HorizontalVentGroup> groups,
                           std::span<const double> percentOpen);

} // namespace fyrel::engine
