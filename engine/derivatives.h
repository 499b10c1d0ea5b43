#pragma once

// The derivative function F of the zone model: from the time and the state it calls the routines
// of the vents, the fire, the plume, the radiation and the conduction, sums their flows into the
// balance of each gas layer and returns the time derivative of every state value. It keeps the
// balance terms and the fire values of its last evaluation for the result rows.

#include <span>

#include "engine/balanceterms.h"
#include "engine/boundaries.h"
#include "engine/combustion.h"
#include "engine/modelinput.h"
#include "engine/modelstop.h"
#include "engine/openinglaws.h"
#include "engine/plume.h"
#include "engine/stepmemory.h"
#include "engine/zonegas.h"

namespace fyrel::engine {

// The switches of a run that the routines read: zones in use and the engulfed fire.
struct RunState {
    int zoneCount = 2;      // 2, or 1 from the start or after the switch
    bool engulfed = false;  // the fire has been found fully engulfed
};

// The gas as the vent, radiation and hydrostatic routines see it in the state y.
ZoneGas GasOfState(const ModelInput& input, std::span<const double> y, int zoneCount);

class Derivatives {
public:
    Derivatives(const ModelInput& input, const RunState& run, const OpeningLawState& openings);

    // F: fills yp from t and y. A routine that finds the model cannot go on returns a fatal stop
    // with its run-log lines; yp is then incomplete.
    [[nodiscard]] ModelStop Evaluate(double t, std::span<const double> y, std::span<double> yp);

    // The balance terms and the fire of the last evaluation.
    const BalanceTerms& Terms() const { return terms_; }
    const FireRecord& Fire() const { return fire_; }

    // Makes what the last evaluation would keep (running maxima, decay starts, the last case of a
    // correlation, the fire's regime) the kept values. Called after an accepted step, following an
    // evaluation at the accepted state, so that rejected trial evaluations leave no trace. Returns
    // true when the fire's regime changed: the equations are then others from this state on.
    bool Commit();

    // Values that cross zero where the kept regime of the fire ends (kFireEventCount of them).
    void Events(std::span<const double> y, std::span<double> values) const;

private:
    ModelStop TwoZones(double t, std::span<const double> y, std::span<double> yp);
    ModelStop OneZone(double t, std::span<const double> y, std::span<double> yp);
    // Ceiling, floor and walls: node rates into yp and the heat terms into terms_.
    void Conduct(std::span<const double> y, std::span<double> yp, const BoundaryGas& gas);
    FireResult FireOf(double t, std::span<const double> y, double upperMass, double lowerMass, double inflow,
        double outflow);

    const ModelInput& input_;
    const RunState& run_;
    const OpeningLawState& openings_;
    Boundaries boundaries_;
    StepMemory<FireMemory> fireMemory_;
    StepMemory<McCaffreyPair> plumePair_;
    StepMemory<int> ventCase_;
    StepMemory<int> radiationCase_;
    BalanceTerms terms_;
    FireRecord fire_;
};

} // namespace fyrel::engine
