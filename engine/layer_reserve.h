#pragma once

// How thin the two layers may get, and what a vent or a fan takes from a layer that is nearly
// empty: the rest of its draw then comes from the layer beyond, so that the model never drains a
// layer through a vent in a way the real room would not.

#include "engine/vent_flows.h"
#include "engine/zone_gas.h"

namespace fyrel::engine {

// Thinnest layers that two zones may have, m: a thinner one ends the run.
inline constexpr double kThinnestLowerLayer = 0.1;
inline constexpr double kThinnestUpperLayer = 0.02;

// Share (0 to 1) of what is asked of a layer that the layer gives, by its thickness (m) against
// its thinnest allowed thickness (m): all of it down to twice that thickness, nothing from one and
// a half times it on, and a smooth step in between.
double LayerGives(double thickness, double thinnest);

// The outflows of a vent kind (the gas drawn from each layer, as the vent's place alone would
// share it) with what a nearly empty layer cannot give taken from the layer beyond: the same
// volume of that layer's gas, at its density and with its enthalpy. Inflows stay where they are.
// gas gives both layers' temperatures and thicknesses (two zones).
LayerVentFlows DrawFromLayers(const LayerVentFlows& flows, const ZoneGas& gas);

} // namespace fyrel::engine
