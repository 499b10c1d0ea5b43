#pragma once

// Volumes of the two layers of the compartment and the time derivatives of the gas state that
// follow from the layer balances.

#include "engine/model_input.h"

namespace fyrel::engine {

struct ZoneVolumes {
    double total = 0.0; // m3
    double upper = 0.0; // above the interface, m3
    double lower = 0.0; // below the interface, m3
};

// The gas values at the head of the state vector.
struct GasState {
    double pressureRise = 0.0; // over the initial pressure, at the floor, Pa
    double TU = 0.0;           // upper layer, with one zone the zone, K
    double TL = 0.0;           // lower layer, K
    double Zs = 0.0;           // interface height above the floor, m
};

// Mass (kg/s) and energy (W) balances of the layers; with one zone the upper ones are the zone's.
struct LayerBalances {
    double massUpper = 0.0;
    double massLower = 0.0;
    double energyUpper = 0.0;
    double energyLower = 0.0;
};

// Time derivatives of the gas values, in the units of GasState per second.
struct GasDerivatives {
    double pressureRise = 0.0;
    double TU = 0.0;
    double TL = 0.0;
    double Zs = 0.0;
};

// Total volume and the volumes above and below the interface height Zs (m). The roof of a pitched
// type is a prism of the length of wall 2 over a triangle of the length of wall 1 and the roof
// rise; a pitched type whose roof has no rise is the flat compartment it then is.
ZoneVolumes VOLUME(const ModelInput& input, double Zs);

// Horizontal section of the compartment at height z (m), m2: the floor area up to the eaves of a
// pitched roof, the roof's narrowing section above them.
double SectionArea(const ModelInput& input, double z);

// Two zones: derivatives from the balances of both layers.
GasDerivatives DERIVPT(const ModelInput& input, const GasState& gas, const LayerBalances& balances);

// One zone: derivatives of the pressure rise and the zone temperature from the zone's balances;
// TL and Zs stay as they were when the layers merged.
GasDerivatives DERIVPT1(const ModelInput& input, const GasState& gas, const LayerBalances& balances);

} // namespace fyrel::engine
