#pragma once

#include "engine/model_input.h"

// The input fire of the zone model: the pyrolysis rate that the design of the fire prescribes at a
// time, before the law of a fully engulfed fire and the combustion model act on it, and the fuel
// quantities derived from the fire's input.
namespace fyrel::engine {

// The input fire at one time: its pyrolysis rate and, for a fire given by points, its area.
struct InputFireValue {
    double rate = 0.0; // kg/s
    double area = 0.0; // m2; 0 for a design fire, whose area follows from its burning rate
};

InputFireValue InputFireAt(const Fire& fire, double time);

// Largest pyrolysis rate of the design fire that its fuel can sustain, kg/s: the rate of the whole
// fire area at its heat release density, and never less than the design peak.
double FuelControlledRate(const ModelInput& model);

// Largest pyrolysis rate that the fuel allows under the extended-duration combustion model, kg/s.
// A fire given by points has no design peak: its cap is its largest heat release over rDHc.
double FuelCap(const ModelInput& model);

// Energy content of all the fuel that the input fire burns, J.
double FuelEnergy(const ModelInput& model);

// Fire area (m2) of a fire pyrolysing mf (kg/s) at the fire's heat release density.
double FireAreaOfRate(const ModelInput& model, double mf);

// Diameter of the circle of the fire area, m.
double FireDiameter(double area);

} // namespace fyrel::engine
