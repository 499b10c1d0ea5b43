#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/modelinput.h"
#include "engine/stepmemory.h"

namespace fyrel::engine {

// What a law gives for one evaluation: the percentage it asks for (%) and the stage it has reached
// (0, 1 once the first temperature step is passed, 2 once the second is).
struct LawValue {
    double percent = 0.0;
    int stage = 0;
};

// Kinds of subject differ only in which laws they know: a forced vent takes no temperature law.
enum class LawSubject { Opening, ForcedVent, HorizontalGroup };

// The value of law `law` for a subject at the gas temperature TG (K) and the time T (s), from the
// stage the subject has reached. Tini (K) is where the first line of the linear law starts.
LawValue OpeningLawValue(OpeningLaw law, LawSubject subject, int stage, double TG, double T,
    const OpeningLaws& laws, double Tini);

// The gas as the laws see it: the state values and the zone count.
struct LawGas {
    double TU = 0.0; // K, upper layer (with one zone: the zone)
    double TL = 0.0; // K, lower layer
    double Zs = 0.0; // m, interface height
    int nzone = 2;
};

// Gas temperature that drives a law at an opening whose reference height (soffit of an opening,
// elevation of a forced vent) is `height`: the upper layer while the interface lies below it.
double GasTemperatureAt(const LawGas& gas, double height);

// The percentages open and the stages of every vertical opening, forced vent and horizontal vent
// group of a run (OPPER). They start at 0 and only ever grow. OPPER works from the values kept at
// the last accepted step and proposes new ones; the run driver commits them after an accepted
// step, and the flow routines read the kept values.
class OpeningLawState {
public:
    explicit OpeningLawState(const ModelInput& model);

    void OPPER(double T, const LawGas& gas, const ModelInput& model);
    // Makes the proposed percentages and stages the kept ones. True when a law other than the
    // linear one raised a percentage: the flow through that vent then jumps, a break in the
    // equations that the integrator must start afresh from.
    bool Commit();

    // Kept percentages open (%) and stages, in the order of the input.
    std::span<const double> OpeningPercent() const { return memory_.Kept().openingPercent; }
    std::span<const int> OpeningStage() const { return memory_.Kept().openingStage; }
    std::span<const double> ForcedVentPercent() const { return memory_.Kept().forcedPercent; }
    std::span<const double> GroupPercent() const { return memory_.Kept().groupPercent; }
    std::span<const int> GroupStage() const { return memory_.Kept().groupStage; }

private:
    struct Values {
        std::vector<double> openingPercent;
        std::vector<int> openingStage;
        std::vector<double> forcedPercent;
        std::vector<double> groupPercent;
        std::vector<int> groupStage;
    };
    static Values Closed(const ModelInput& model);

    StepMemory<Values> memory_;
    bool proposedJump_ = false;  // the proposal raises a percentage in a step
};

} // namespace fyrel::engine
