#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "engine/model_input.h"
#include "engine/step_memory.h"

// The fire of the zone model (ENTHA): from the input fire at a time it applies the law of a fully
// engulfed fire and the combustion model, and gives the pyrolysis rate that enters the gas, the
// rate of heat release, the oxygen balance and the fire area.
namespace fyrel::engine {

// icomb: the combustion models. Any other value burns as "no combustion model".
inline constexpr int kNoCombustionModel = 0;
inline constexpr int kExternalFlaming = 1;  // unburnt pyrolysis gas burns outside
inline constexpr int kExtendedDuration = 2; // the fire keeps its peak until its fuel runs out

// Where a linear burnout starts: the rate (kg/s) and the time (s) from which it falls to zero.
struct DecayStart {
    double rate = 0.0;
    double time = 0.0;
};

// Share of its fuel energy that a fire has pyrolysed, as its burnout law sees it.
enum class FuelStage {
    Burning, // up to 70 %: the fire burns at its full rate
    Decay,   // past 70 %: the linear burnout of the rest
    BurntOut // past all of it
};

// The branches of the fire's laws that hold between two accepted steps. Each is decided at an
// accepted state and kept until the next one, so that the integrator never steps across a jump of
// the heat release within a step; when one changes the driver restarts the integrator there.
struct FireRegime {
    // The compartment's oxygen is used up: no more burns inside than the oxygen coming in.
    bool oxygenOut = false;
    // Extended fire duration: the oxygen has once run out; never reset.
    bool oxygenExhausted = false;
    // Extended fire duration: no more than 0.1 kg of oxygen is left.
    bool oxygenLow = false;
    FuelStage stage = FuelStage::Burning;
    // The linear burnout has burnt the last of the fuel: its rate stays zero from here on. The rate
    // bends there, and a fresh start of the integrator follows the gas's quick change that comes
    // after; stepping across the bend with the burnout's history missed it by over half a kelvin.
    bool decayOver = false;

    bool operator==(const FireRegime&) const = default;
};

// What the fire keeps from one accepted step to the next.
struct FireMemory {
    double maxRate = 0.0;     // running maximum of the pyrolysis rate, kg/s
    DecayStart engulfedDecay; // fully engulfed fire: start of its burnout
    DecayStart extendedDecay; // extended fire duration: start of its burnout
    FireRegime regime;
};

// Number of the fire's event values.
inline constexpr std::size_t kFireEventCount = 4;

// State of the compartment that the fire sees at one evaluation.
struct FireConditions {
    double time = 0.0;         // s
    double oxygenMass = 0.0;   // oxygen in the compartment, kg
    double fuelEnergy = 0.0;   // energy content of the fuel pyrolysed so far, J
    double upperGasMass = 0.0; // kg; with one zone the zone's mass
    double lowerGasMass = 0.0; // kg; 0 with one zone
    double inflow = 0.0;       // sum of all vent inflows, kg/s (>= 0)
    double outflow = 0.0;      // sum of all vent outflows, kg/s (<= 0)
    bool engulfed = false;     // the switch criteria have found the fire fully engulfed
};

struct FireResult {
    double inputRate = 0.0;         // pyrolysis rate of the input fire at t (mfdata), kg/s
    double engulfedRate = 0.0;      // after the engulfed-fire law, kg/s
    double oxygenLimitedRate = 0.0; // burning rate the incoming oxygen supports, kg/s
    double mf = 0.0;                // pyrolysis rate entering the gas, kg/s
    double burningRate = 0.0;       // fuel burnt inside the compartment, kg/s
    double mOxin = 0.0;             // oxygen inflow, kg/s
    double mOxout = 0.0;            // oxygen outflow (<= 0), kg/s
    double fireArea = 0.0;          // m2
    double fireDiameter = 0.0;      // m
    double maxRate = 0.0;           // running maximum of the pyrolysis rate, kg/s
    double RHR = 0.0;               // rate of heat release in the compartment, W
    double upperFraction = 0.0;     // mass fraction of the gas in the upper layer
    double lowerFraction = 0.0;     // mass fraction of the gas in the lower layer
    double oxygenRate = 0.0;        // time derivative of the oxygen mass, kg/s
    double fuelEnergyRate = 0.0;    // time derivative of the pyrolysed fuel energy, W
};

// Evaluates the fire. Reads the memory kept at the last accepted step and proposes the memory of
// this evaluation; the driver commits it after an accepted step.
FireResult ENTHA(const ModelInput& model, const FireConditions& state, StepMemory<FireMemory>& memory);

// The fire area (m2) at time t of a fire not found engulfed, from the memory kept at the last
// accepted step, where the time alone decides it; none once the oxygen has run out in an extended
// fire duration, whose rate the incoming oxygen then sets.
std::optional<double> FireAreaAt(const ModelInput& model, const FireMemory& kept, double t);

// Values that cross zero where the fire's regime kept in `kept` ends: the oxygen running out or
// building up again, the oxygen reserve of the extended fire duration, the fuel energy at which the
// burnout starts, the time t at which the burnout has burnt the last of the fuel. A value that
// cannot cross in this regime is 1. t in s, oxygenMass in kg, fuelEnergy in J.
void FireEvents(const ModelInput& model, const FireMemory& kept, double t, double oxygenMass, double fuelEnergy,
                std::span<double> values);

} // namespace fyrel::engine
