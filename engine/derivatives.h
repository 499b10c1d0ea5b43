#pragma once

// The derivative function F of the zone model: from the time and the state it calls the routines
// of the vents, the fire, the plume, the radiation and the conduction, sums their flows into the
// balance of each gas layer and returns the time derivative of every state value. It keeps the
// balance terms and the fire values of its last evaluation for the result rows.

#include <optional>
#include <span>

#include "engine/balance_terms.h"
#include "engine/boundaries.h"
#include "engine/combustion.h"
#include "engine/model_input.h"
#include "engine/model_stop.h"
#include "engine/opening_laws.h"
#include "engine/plume.h"
#include "engine/step_memory.h"
#include "engine/zone_gas.h"
#include "engine/zone_geometry.h"

namespace fyrel::engine {

// The switches of a run that the routines read: zones in use and the engulfed fire.
struct RunState {
    int zoneCount = 2;     // 2, or 1 from the start or after the switch
    bool engulfed = false; // the fire has been found fully engulfed
};

// The gas as the vent, radiation and hydrostatic routines see it in the state y.
ZoneGas GasOfState(const ModelInput& input, std::span<const double> y, int zoneCount);

// The mass of the gas in the state y, kg.
double GasMassOfState(const ModelInput& input, std::span<const double> y, int zoneCount);

// The gas as the opening laws see it in the state y.
LawGas LawGasOfState(std::span<const double> y, int zoneCount);

class Derivatives {
public:
    // interfaceTolerance (m): how close to the base of the fire the interface counts as at it.
    Derivatives(const ModelInput& input, const RunState& run, const OpeningLawState& openings,
                double interfaceTolerance = 0.0);

    // F: fills yp from t and y. A routine that finds the model cannot go on returns a fatal stop
    // with its run-log lines; yp is then incomplete.
    [[nodiscard]] ModelStop Evaluate(double t, std::span<const double> y, std::span<double> yp);

    // The balance terms and the fire of the last evaluation.
    const BalanceTerms& Terms() const { return terms_; }
    const FireRecord& Fire() const { return fire_; }

    // Makes what the last evaluation would keep (running maxima, decay starts, the last case of a
    // vent and of the radiation, the fire's regime, an interface held at the fire's base) the kept
    // values.
    // Called after an accepted step, following an evaluation at the accepted state, so that
    // rejected trial evaluations leave no trace. Returns true when a regime changed: the equations
    // are then others from this state on.
    bool Commit();

    // Values that cross zero where a kept regime ends (kEventCount of them) in state y at time t
    // (s): the fire's, then the interface coming down to the base of the fire.
    static constexpr std::size_t kEventCount = kFireEventCount + 1;
    void Events(double t, std::span<const double> y, std::span<double> values) const;

    // The fire area (m2) at time t within a step, where the time alone decides it (FireAreaAt).
    std::optional<double> FireAreaAt(double t) const;

private:
    ModelStop TwoZones(double t, std::span<const double> y, std::span<double> yp);
    ModelStop OneZone(double t, std::span<const double> y, std::span<double> yp);
    // Ceiling, floor and walls: node rates into yp and the heat terms into terms_.
    void Conduct(std::span<const double> y, std::span<double> yp, const BoundaryGas& gas);
    // The plume flow and the layer derivatives that follow with it.
    GasDerivatives Entrainment(const ZoneGas& gas, double Q, double fireDiameter, LayerBalances balances);
    FireResult FireOf(double t, std::span<const double> y, double upperMass, double lowerMass, double inflow,
                      double outflow);

    const ModelInput& input_;
    const RunState& run_;
    const OpeningLawState& openings_;
    double interfaceTolerance_ = 0.0;
    Boundaries boundaries_;
    StepMemory<FireMemory> fireMemory_;
    StepMemory<int> ventCase_;
    StepMemory<int> radiationCase_;
    // The interface is held at the base of the fire: see Entrainment.
    StepMemory<bool> interfaceHeld_;
    // The percentages open at the state of the evaluation.
    OpenPercents percents_;
    BalanceTerms terms_;
    FireRecord fire_;
};

} // namespace fyrel::engine
