#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/model_input.h"
#include "engine/step_memory.h"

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
LawValue OpeningLawValue(OpeningLaw law, LawSubject subject, int stage, double TG, double T, const OpeningLaws& laws,
                         double Tini);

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

// Percentages open (%) of the vertical openings and the horizontal vent groups at one evaluation
// of the derivatives, in the order of the input.
struct OpenPercents {
    std::vector<double> opening;
    std::vector<double> group;
};

// The percentages open and the stages of every vertical opening, forced vent and horizontal vent
// group of a run (OPPER). They start at 0 and only ever grow. OPPER works from the values kept at
// the last accepted step and proposes new ones; the run driver commits them after an accepted
// step.
//
// A law that opens in steps (by temperature steps, by time, at a threshold) holds its kept
// percentage through a step: the flow routines read it, the event values end the step where the
// law's time or temperature is reached, and the driver starts the integrator afresh where the
// percentage rises, so that a vent opens at its instant and not at the end of whatever step
// passed it. The linear law follows the gas without a break, so it follows it within a step too
// (AtState): held at its kept value from one accepted step to the next, it would make the flow
// jump a little at every step, which a stiff pressure cannot follow at tight tolerances. The layer
// whose temperature drives a vertical opening's law is the upper one while the interface lies
// below its soffit; where the interface passes it, the linear law reads the other layer and its
// percentage jumps, so it keeps its layer until an accepted step, which an event ends there.
class OpeningLawState {
public:
    explicit OpeningLawState(const ModelInput& model);

    void OPPER(double T, const LawGas& gas, const ModelInput& model);
    // Makes the proposed percentages and stages the kept ones. True when a percentage rose by
    // more than its law followed the gas within the step: a law that opens in steps raised it, or
    // a linear law reads another layer. The flow through that vent then jumps, a break in the
    // equations that the integrator must start afresh from.
    bool Commit();

    // The percentages at the state `gas` within a step: the kept ones, each linear law raised to
    // what it asks at this state from its kept stage and layer.
    void AtState(const LawGas& gas, const ModelInput& model, OpenPercents& percents) const;

    // Values that cross zero at time t and state `gas` where a law can change a percentage or a
    // stage: its time or temperature reached, or the interface passing the soffit of an opening
    // with the linear law. One for each subject whose law can still change after the start, in
    // the order openings, forced vents, groups; 1 where nothing can change any more.
    std::size_t EventCount() const { return watched_.size(); }
    void Events(double t, const LawGas& gas, const ModelInput& model, std::span<double> values) const;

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
        // The opening's law reads the upper layer (the interface lies below its soffit).
        std::vector<bool> openingUpper;
        std::vector<double> forcedPercent;
        std::vector<double> groupPercent;
        std::vector<int> groupStage;
    };
    static Values Closed(const ModelInput& model);
    // The gas temperature that drives opening i's law within a step: that of its kept layer.
    double KeptGasTemperature(std::size_t i, const LawGas& gas) const;

    StepMemory<Values> memory_;
    struct Watched {
        LawSubject subject;
        std::size_t index;
    };
    std::vector<Watched> watched_; // subjects whose law can change after the start
    bool proposedJump_ = false;    // the proposal raises a percentage in a step
};

} // namespace fyrel::engine
