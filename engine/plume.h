#pragma once

#include "engine/model_input.h"

// The fire plume (PLUME): the mass flow that the plume carries from the lower into the upper layer
// of a two-zone calculation, by one of six air-entrainment correlations (iairent): 1 McCaffrey,
// 2 Heskestad, 3 Thomas, 4 Zukoski, 5 Zukoski with the coefficient of the input, 6 Zukoski with
// the smaller coefficient 0.153.
namespace fyrel::engine {

struct PlumeConditions {
    double heatRelease = 0.0;      // rate of heat release of the fire, W
    double interfaceHeight = 0.0;  // m
    double lowerTemperature = 0.0; // K
    double pressure = 0.0;         // absolute pressure at the floor, Pa
    double fireDiameter = 0.0;     // m
};

// Coefficient pair of McCaffrey's correlation for one region of the plume.
struct McCaffreyPair {
    double k = 0.0;
    double n = 0.0;
};

struct PlumeResult {
    double dmentdt = 0.0;   // plume mass flow from the lower to the upper layer, kg/s
    double zVirtOrig = 0.0; // virtual origin of the plume (Heskestad only), m
    double Lflame = 0.0;    // flame height (Heskestad only), m
};

// Evaluates the plume. Every correlation is continuous in the interface height and in the fire:
// where a correlation changes its formula (McCaffrey's regions, Heskestad's flame tip) the two
// formulas pass into each other within 5 % of the limit on either side.
PlumeResult PLUME(const ModelInput& model, const PlumeConditions& state);

} // namespace fyrel::engine
