#include "engine/openinglaws.h"

#include <cstddef>

#include "engine/ventflows.h"

namespace fyrel::engine {

namespace {

// The laws give their temperatures in degrees Celsius; the engine turns them into kelvin with
// 273, not 273.15, as everywhere else in the model.
constexpr double kCelsiusToKelvin = 273.0;

// The percentage on the line from (T1, p1) to (T2, p2) at TG. A line of no length (both ends at
// one temperature) would divide by zero; the gas is then at or below its start, where the law
// still asks for p1.
double OnLine(double TG, double T1, double p1, double T2, double p2)
{
    if (T2 == T1) return p1;
    return p1 + (p2 - p1) * (TG - T1) / (T2 - T1);
}

// Once a temperature law has left its first branch it never returns to it, and once at its last
// percentage it stays there even when the gas cools again.
LawValue StepwiseLaw(const TemperatureLaw& law, int stage, double TG)
{
    if (stage == 0 && TG <= law.ropT2 + kCelsiusToKelvin) return {law.ropper1, stage};
    if (stage < 2 && TG <= law.ropT3 + kCelsiusToKelvin) return {law.ropper2, 1};
    return {law.ropper3, 2};
}

// The first line starts at the initial temperature, not at a temperature of the input: the
// input's first point gives only its percentage.
LawValue LinearLaw(const TemperatureLaw& law, int stage, double TG, double Tini)
{
    const double T2 = law.ropT2 + kCelsiusToKelvin;
    const double T3 = law.ropT3 + kCelsiusToKelvin;
    if (stage == 0 && TG <= T2) return {OnLine(TG, Tini, law.ropper1, T2, law.ropper2), stage};
    if (stage < 2 && TG <= T3) return {OnLine(TG, T2, law.ropper2, T3, law.ropper3), 1};
    return {law.ropper3, 2};
}

// A percentage only grows: a law that asks for less (or for nothing a number can say) leaves
// it. True when the percentage rose.
bool Raise(double& percent, double asked)
{
    if (!(asked > percent)) return false;
    percent = asked;
    return true;
}

// Every law but the linear one moves a percentage in steps: from one accepted state to the next
// the flow through the vent jumps. The linear law follows the gas temperature in small rises.
bool Jumps(OpeningLaw law, LawSubject subject)
{
    return law != OpeningLaw::LinearByTemperature || subject == LawSubject::ForcedVent;
}

} // namespace

LawValue OpeningLawValue(OpeningLaw law, LawSubject subject, int stage, double TG, double T,
    const OpeningLaws& laws, double Tini)
{
    const bool takesTemperatureLaws = subject != LawSubject::ForcedVent;
    switch (law) {
    case OpeningLaw::StepwiseByTemperature:
        if (takesTemperatureLaws) return StepwiseLaw(laws.stepwise, stage, TG);
        break;
    case OpeningLaw::LinearByTemperature:
        if (takesTemperatureLaws) return LinearLaw(laws.linear, stage, TG, Tini);
        break;
    case OpeningLaw::ByTime:
        return {T >= laws.byTime.roptime2 ? kFullyOpenPercent : laws.byTime.ropper1, stage};
    case OpeningLaw::OpenAboveTemperature:
        return {TG >= laws.ropT0 + kCelsiusToKelvin ? kFullyOpenPercent : 0.0, stage};
    case OpeningLaw::AlwaysOpen: break;
    }
    // Law 0, a code the input kept outside 1 to 4, or a temperature law given to a forced vent.
    return {kFullyOpenPercent, stage};
}

double GasTemperatureAt(const LawGas& gas, double height)
{
    if (gas.nzone != 2) return gas.TU;
    return gas.Zs < height ? gas.TU : gas.TL;
}

OpeningLawState::Values OpeningLawState::Closed(const ModelInput& model)
{
    const std::size_t openings = model.openings.size();
    const std::size_t groups = model.horizontalVentGroups.size();
    return {std::vector<double>(openings, 0.0), std::vector<int>(openings, 0),
        std::vector<double>(model.forcedVents.size(), 0.0), std::vector<double>(groups, 0.0),
        std::vector<int>(groups, 0)};
}

OpeningLawState::OpeningLawState(const ModelInput& model)
    : memory_(Closed(model))
{
}

void OpeningLawState::OPPER(double T, const LawGas& gas, const ModelInput& model)
{
    Values next = memory_.Kept();
    bool jumped = false;
    for (std::size_t i = 0; i < model.openings.size(); ++i) {
        const Opening& opening = model.openings[i];
        const LawValue value =
            OpeningLawValue(opening.iopevol, LawSubject::Opening, next.openingStage[i],
                GasTemperatureAt(gas, opening.rsoffit), T, model.laws, model.Tini);
        jumped |= Raise(next.openingPercent[i], value.percent) && Jumps(opening.iopevol, LawSubject::Opening);
        next.openingStage[i] = value.stage;
    }
    for (std::size_t v = 0; v < model.forcedVents.size(); ++v) {
        const ForcedVent& vent = model.forcedVents[v];
        const LawValue value = OpeningLawValue(vent.iopevolFV, LawSubject::ForcedVent, 0,
            GasTemperatureAt(gas, vent.zFV), T, model.laws, model.Tini);
        jumped |= Raise(next.forcedPercent[v], value.percent) && Jumps(vent.iopevolFV, LawSubject::ForcedVent);
    }
    for (std::size_t g = 0; g < model.horizontalVentGroups.size(); ++g) {
        // A ceiling vent always opens by the upper layer's temperature.
        const OpeningLaw law = model.horizontalVentGroups[g].iopevolHV;
        const LawValue value = OpeningLawValue(
            law, LawSubject::HorizontalGroup, next.groupStage[g], gas.TU, T, model.laws, model.Tini);
        jumped |= Raise(next.groupPercent[g], value.percent) && Jumps(law, LawSubject::HorizontalGroup);
        next.groupStage[g] = value.stage;
    }
    memory_.Propose(next);
    proposedJump_ = jumped;
}

bool OpeningLawState::Commit()
{
    memory_.Commit();
    const bool jumped = proposedJump_;
    proposedJump_ = false;
    return jumped;
}

} // namespace fyrel::engine
