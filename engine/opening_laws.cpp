#include "engine/opening_laws.h"

#include <cstddef>

#include "engine/strict_threshold.h"
#include "engine/vent_flows.h"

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
    if (T2 == T1)
        return p1;
    return p1 + (p2 - p1) * (TG - T1) / (T2 - T1);
}

// Once a temperature law has left its first branch it never returns to it, and once at its last
// percentage it stays there even when the gas cools again.
LawValue StepwiseLaw(const TemperatureLaw& law, int stage, double TG)
{
    if (stage == 0 && TG <= law.ropT2 + kCelsiusToKelvin)
        return {law.ropper1, stage};
    if (stage < 2 && TG <= law.ropT3 + kCelsiusToKelvin)
        return {law.ropper2, 1};
    return {law.ropper3, 2};
}

// The first line starts at the initial temperature, not at a temperature of the input: the
// input's first point gives only its percentage.
LawValue LinearLaw(const TemperatureLaw& law, int stage, double TG, double Tini)
{
    const double T2 = law.ropT2 + kCelsiusToKelvin;
    const double T3 = law.ropT3 + kCelsiusToKelvin;
    if (stage == 0 && TG <= T2)
        return {OnLine(TG, Tini, law.ropper1, T2, law.ropper2), stage};
    if (stage < 2 && TG <= T3)
        return {OnLine(TG, T2, law.ropper2, T3, law.ropper3), 1};
    return {law.ropper3, 2};
}

// A percentage only grows: a law that asks for less (or for nothing a number can say) leaves
// it. True when the percentage rose.
bool Raise(double& percent, double asked)
{
    if (!(asked > percent))
        return false;
    percent = asked;
    return true;
}

// The linear law follows the gas temperature without a break; every other law moves a percentage
// in steps, and a forced vent knows no temperature law.
bool FollowsGas(OpeningLaw law, LawSubject subject)
{
    return law == OpeningLaw::LinearByTemperature && subject != LawSubject::ForcedVent;
}

bool UpperLayerAt(const LawGas& gas, double height)
{
    return gas.nzone != 2 || gas.Zs < height;
}

} // namespace

LawValue OpeningLawValue(OpeningLaw law, LawSubject subject, int stage, double TG, double T, const OpeningLaws& laws,
                         double Tini)
{
    const bool takesTemperatureLaws = subject != LawSubject::ForcedVent;
    switch (law) {
    case OpeningLaw::StepwiseByTemperature:
        if (takesTemperatureLaws)
            return StepwiseLaw(laws.stepwise, stage, TG);
        break;
    case OpeningLaw::LinearByTemperature:
        if (takesTemperatureLaws)
            return LinearLaw(laws.linear, stage, TG, Tini);
        break;
    case OpeningLaw::ByTime: return {T >= laws.byTime.roptime2 ? kFullyOpenPercent : laws.byTime.ropper1, stage};
    case OpeningLaw::OpenAboveTemperature:
        return {TG >= laws.ropT0 + kCelsiusToKelvin ? kFullyOpenPercent : 0.0, stage};
    case OpeningLaw::AlwaysOpen: break;
    }
    // Law 0, a code the input kept outside 1 to 4, or a temperature law given to a forced vent.
    return {kFullyOpenPercent, stage};
}

double GasTemperatureAt(const LawGas& gas, double height)
{
    return UpperLayerAt(gas, height) ? gas.TU : gas.TL;
}

OpeningLawState::Values OpeningLawState::Closed(const ModelInput& model)
{
    const std::size_t openings = model.openings.size();
    const std::size_t groups = model.horizontalVentGroups.size();
    return {std::vector<double>(openings, 0.0), std::vector<int>(openings, 0),
            std::vector<bool>(openings, false), std::vector<double>(model.forcedVents.size(), 0.0),
            std::vector<double>(groups, 0.0),   std::vector<int>(groups, 0)};
}

OpeningLawState::OpeningLawState(const ModelInput& model) : memory_(Closed(model))
{
    // Law 0 and codes outside 1 to 4 open fully at the start and never change again; a forced
    // vent's temperature law does the same.
    const auto changes = [](OpeningLaw law, LawSubject subject) {
        switch (law) {
        case OpeningLaw::StepwiseByTemperature:
        case OpeningLaw::LinearByTemperature: return subject != LawSubject::ForcedVent;
        case OpeningLaw::ByTime:
        case OpeningLaw::OpenAboveTemperature: return true;
        case OpeningLaw::AlwaysOpen: break;
        }
        return false;
    };
    for (std::size_t i = 0; i < model.openings.size(); ++i) {
        if (changes(model.openings[i].iopevol, LawSubject::Opening))
            watched_.push_back({LawSubject::Opening, i});
    }
    for (std::size_t v = 0; v < model.forcedVents.size(); ++v) {
        if (changes(model.forcedVents[v].iopevolFV, LawSubject::ForcedVent)) {
            watched_.push_back({LawSubject::ForcedVent, v});
        }
    }
    for (std::size_t g = 0; g < model.horizontalVentGroups.size(); ++g) {
        // A ceiling vent's linear law reads the upper layer only: it never jumps.
        const OpeningLaw law = model.horizontalVentGroups[g].iopevolHV;
        if (changes(law, LawSubject::HorizontalGroup) && !FollowsGas(law, LawSubject::HorizontalGroup)) {
            watched_.push_back({LawSubject::HorizontalGroup, g});
        }
    }
}

double OpeningLawState::KeptGasTemperature(std::size_t i, const LawGas& gas) const
{
    return gas.nzone != 2 || memory_.Kept().openingUpper[i] ? gas.TU : gas.TL;
}

void OpeningLawState::OPPER(double T, const LawGas& gas, const ModelInput& model)
{
    Values next = memory_.Kept();
    bool jumped = false;
    for (std::size_t i = 0; i < model.openings.size(); ++i) {
        const Opening& opening = model.openings[i];
        const auto value = [&](double TG) {
            return OpeningLawValue(opening.iopevol, LawSubject::Opening, next.openingStage[i], TG, T, model.laws,
                                   model.Tini);
        };
        if (FollowsGas(opening.iopevol, LawSubject::Opening)) {
            // What the law followed within the step, from its kept layer; only what the layer at
            // this state asks beyond it is a jump.
            const LawValue followed = value(KeptGasTemperature(i, gas));
            Raise(next.openingPercent[i], followed.percent);
            next.openingStage[i] = followed.stage;
            next.openingUpper[i] = UpperLayerAt(gas, opening.rsoffit);
        }
        const LawValue reached = value(GasTemperatureAt(gas, opening.rsoffit));
        jumped |= Raise(next.openingPercent[i], reached.percent);
        next.openingStage[i] = reached.stage;
    }
    for (std::size_t v = 0; v < model.forcedVents.size(); ++v) {
        const ForcedVent& vent = model.forcedVents[v];
        const LawValue value = OpeningLawValue(vent.iopevolFV, LawSubject::ForcedVent, 0,
                                               GasTemperatureAt(gas, vent.zFV), T, model.laws, model.Tini);
        jumped |= Raise(next.forcedPercent[v], value.percent);
    }
    for (std::size_t g = 0; g < model.horizontalVentGroups.size(); ++g) {
        // A ceiling vent always opens by the upper layer's temperature, so its linear law never
        // changes layer: what it reaches here, it followed within the step.
        const OpeningLaw law = model.horizontalVentGroups[g].iopevolHV;
        const LawValue value =
            OpeningLawValue(law, LawSubject::HorizontalGroup, next.groupStage[g], gas.TU, T, model.laws, model.Tini);
        jumped |= Raise(next.groupPercent[g], value.percent) && !FollowsGas(law, LawSubject::HorizontalGroup);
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

void OpeningLawState::AtState(const LawGas& gas, const ModelInput& model, OpenPercents& percents) const
{
    const Values& kept = memory_.Kept();
    const auto follow = [&](double& percent, OpeningLaw law, LawSubject subject, int stage, double TG) {
        if (!FollowsGas(law, subject))
            return;
        // The linear law knows no time.
        Raise(percent, OpeningLawValue(law, subject, stage, TG, 0.0, model.laws, model.Tini).percent);
    };
    percents.opening.assign(kept.openingPercent.begin(), kept.openingPercent.end());
    percents.group.assign(kept.groupPercent.begin(), kept.groupPercent.end());
    for (std::size_t i = 0; i < model.openings.size(); ++i) {
        follow(percents.opening[i], model.openings[i].iopevol, LawSubject::Opening, kept.openingStage[i],
               KeptGasTemperature(i, gas));
    }
    for (std::size_t g = 0; g < model.horizontalVentGroups.size(); ++g) {
        follow(percents.group[g], model.horizontalVentGroups[g].iopevolHV, LawSubject::HorizontalGroup,
               kept.groupStage[g], gas.TU);
    }
}

void OpeningLawState::Events(double t, const LawGas& gas, const ModelInput& model, std::span<double> values) const
{
    const Values& kept = memory_.Kept();
    const OpeningLaws& laws = model.laws;
    for (std::size_t k = 0; k < watched_.size(); ++k) {
        const auto [subject, i] = watched_[k];
        OpeningLaw law = OpeningLaw::AlwaysOpen;
        double percent = kFullyOpenPercent;
        int stage = 0;
        double height = 0.0; // m, where the gas that drives the law is taken
        switch (subject) {
        case LawSubject::Opening:
            law = model.openings[i].iopevol;
            percent = kept.openingPercent[i];
            stage = kept.openingStage[i];
            height = model.openings[i].rsoffit;
            break;
        case LawSubject::ForcedVent:
            law = model.forcedVents[i].iopevolFV;
            percent = kept.forcedPercent[i];
            height = model.forcedVents[i].zFV;
            break;
        case LawSubject::HorizontalGroup:
            law = model.horizontalVentGroups[i].iopevolHV;
            percent = kept.groupPercent[i];
            stage = kept.groupStage[i];
            break;
        }
        const double TG = subject == LawSubject::HorizontalGroup ? gas.TU : GasTemperatureAt(gas, height);
        // Each value crosses zero where its law's test changes its answer; a strict test (the
        // stepwise law leaves a branch above its temperature, the interface lies below a soffit)
        // just past its threshold.
        double value = 1.0;
        switch (law) {
        case OpeningLaw::StepwiseByTemperature:
            if (stage < 2) {
                value = TG - JustAbove((stage == 0 ? laws.stepwise.ropT2 : laws.stepwise.ropT3) + kCelsiusToKelvin);
            }
            break;
        case OpeningLaw::LinearByTemperature:
            // The layer it reads changes where the interface passes the soffit, up or down.
            if (gas.nzone == 2)
                value = gas.Zs - (kept.openingUpper[i] ? height : JustBelow(height));
            break;
        case OpeningLaw::ByTime:
            if (percent < kFullyOpenPercent)
                value = t - laws.byTime.roptime2;
            break;
        case OpeningLaw::OpenAboveTemperature:
            if (percent < kFullyOpenPercent)
                value = TG - (laws.ropT0 + kCelsiusToKelvin);
            break;
        case OpeningLaw::AlwaysOpen: break;
        }
        values[k] = value;
    }
}

} // namespace fyrel::engine
