#pragma once

#include "engine/model_input.h"
#include "engine/step_memory.h"

// The fire plume (PLUME): the mass flow that the plume carries from the lower into the upper layer
// of a two-zone calculation, by one of six air-entrainment correlations (iairent): 1 McCaffrey,
// 2 Heskestad, 3 Thomas, 4 Zukoski, 5 Zukoski with the coefficient of the input, 6 Zukoski with
// the smaller coefficient 0.153.
namespace fyrel::engine {

struct PlumeConditions
{
    double heatRelease = 0.0;      // rate of heat release of the fire, W
    double interfaceHeight = 0.0;  // m
    double lowerTemperature = 0.0; // K
    double pressure = 0.0;         // absolute pressure at the floor, Pa
    double fireDiameter = 0.0;     // m
};

// Coefficient pair of McCaffrey's correlation for the region of the plume that the interface cuts.
struct McCaffreyPair
{
    double k = 0.0;
    double n = 0.0;
};

struct PlumeResult
{
    double dmentdt = 0.0;     // plume mass flow from the lower to the upper layer, kg/s
    double zVirtOrig = 0.0;   // virtual origin of the plume (Heskestad only), m
    double Lflame = 0.0;      // flame height (Heskestad only), m
};

// Evaluates the plume. McCaffrey's correlation keeps its region's coefficient pair between
// accepted steps, for an interface exactly at a region boundary.
PlumeResult PLUME(const ModelInput& model, const PlumeConditions& state,
                  StepMemory<McCaffreyPair>& pair);

} // namespace fyrel::engine
