#include "engine/combustion.h"

#include "engine/fire.h"
#include "engine/gas_properties.h"

#include <algorithm>
#include <optional>

namespace fyrel::engine {

namespace {

// A fire burns at full rate until this share of its fuel energy has been pyrolysed, then decays.
constexpr double kBurnoutShare = 0.7;
// A linear decay from rate r to zero over 0.6 m / r seconds burns the remaining 30 % of the fuel
// mass m (area of the triangle: r * 0.6 m / r / 2 = 0.3 m).
constexpr double kDecayMassFactor = 0.6;
// Oxygen mass (kg) below which an exhausted fire burns only what the incoming oxygen supports.
constexpr double kOxygenReserve = 0.1;
// Oxygen mass (kg) that must have built up again before a fire whose oxygen ran out burns its full
// rate. Burning no more than the incoming oxygen supports cools the gas, which draws in more air:
// at the edge of exhaustion the rate the oxygen supports swings across the fire's rate within
// milliseconds, and a regime that came back with the first gram would flip at every step. Ten
// grams (about 0.14 MJ of heat) make the regime change rare without moving the heat released.
constexpr double kOxygenBack = 0.01;

// Length (s) of a linear burnout that started at `start` at a positive rate.
double DecayDuration(const DecayStart& start, double fuelMass)
{
    return kDecayMassFactor * fuelMass / start.rate;
}

// Rate of a linear burnout that started at `start`. A burnout that starts from no burning at all
// stays at zero (the limit of the law as its start rate goes to zero) instead of dividing by zero.
double DecayRate(const DecayStart& start, double fuelMass, double time)
{
    if (start.rate <= 0.0) {
        return 0.0;
    }
    const double duration = DecayDuration(start, fuelMass);
    if (time > start.time + duration) {
        return 0.0;
    }
    return start.rate * (start.time + duration - time) / duration;
}

// The fires whose rate follows a burnout law once 70 % of their fuel energy is pyrolysed.
bool HasBurnout(const ModelInput& in)
{
    const bool engulfedLaw = in.fire.irmf == FireKind::DesignFire && in.iStrategy == Strategy::TwoZonesToOneZone;
    return engulfedLaw || in.icomb == kExtendedDuration;
}

// The linear burnout whose end the fire's law follows in its decay stage: the extended fire
// duration's (it also sets the rate of an engulfed design fire), else the engulfed design fire's;
// none where the burnout started from no burning at all, whose rate stays zero throughout.
const DecayStart* FollowedDecay(const ModelInput& in, const FireMemory& kept)
{
    if (!HasBurnout(in))
        return nullptr;
    const DecayStart& decay = in.icomb == kExtendedDuration ? kept.extendedDecay : kept.engulfedDecay;
    return decay.rate > 0.0 ? &decay : nullptr;
}

// Time (s) at which the burnout `decay` has burnt the last of the fuel.
double DecayEnd(const ModelInput& in, const DecayStart& decay)
{
    return decay.time + DecayDuration(decay, in.fire.fuelMass);
}

// Stage of the fuel at an accepted state. The burnout starts where the fuel energy reaches 70 %:
// the integrator stops there (an event), and at that state the rate of either stage is the same.
// A burnout, once started, stays: its linear decay burns exactly the remaining 30 % as its rate
// reaches zero, so only the integrator's error could take the pyrolysed energy past all of it, and
// that must not light the fire again.
FuelStage StageAt(const ModelInput& in, FuelStage kept, double fuelEnergy)
{
    const double energy = FuelEnergy(in);
    if (fuelEnergy < kBurnoutShare * energy) {
        return FuelStage::Burning;
    }
    return kept == FuelStage::Decay || fuelEnergy <= energy ? FuelStage::Decay : FuelStage::BurntOut;
}

// Law of the fully engulfed design fire: the fuel-controlled rate until 70 % of the fuel energy
// is pyrolysed, then the linear burnout of the rest.
double EngulfedRate(const ModelInput& in, const FireConditions& s, const FireMemory& kept, FireMemory& next,
                    double inputRate)
{
    switch (kept.regime.stage) {
    case FuelStage::Burning: {
        const double rate = FuelControlledRate(in);
        next.engulfedDecay = {rate, s.time};
        return rate;
    }
    case FuelStage::Decay:
        // No burnout start was recorded when the fire became engulfed only after 70 % of its fuel
        // had burnt: it then keeps following its design curve.
        if (kept.engulfedDecay.rate <= 0.0) {
            return inputRate;
        }
        return DecayRate(kept.engulfedDecay, in.fire.fuelMass, s.time);
    case FuelStage::BurntOut: break;
    }
    return inputRate;
}

// Extended fire duration: the fire keeps the largest rate it reached as long as oxygen allows,
// then burns out linearly once 70 % of its fuel energy is pyrolysed.
double ExtendedDurationRate(const ModelInput& in, const FireConditions& s, const FireMemory& kept, FireMemory& next,
                            double maxRate, double oxygenLimitedRate)
{
    const FireRegime& regime = kept.regime;
    double mf = 0.0;
    if (regime.oxygenOut) {
        mf = oxygenLimitedRate;
    } else if (!regime.oxygenExhausted) {
        mf = maxRate;
    } else if (!regime.oxygenLow) {
        mf = std::min(maxRate, oxygenLimitedRate);
    } else {
        mf = oxygenLimitedRate;
    }

    const double cap = FuelCap(in);
    switch (regime.stage) {
    case FuelStage::Burning: {
        const bool design = in.fire.irmf == FireKind::DesignFire;
        const double startCap = design ? FuelControlledRate(in) : cap;
        next.extendedDecay = {std::min(startCap, mf), s.time};
        break;
    }
    case FuelStage::Decay: mf = DecayRate(kept.extendedDecay, in.fire.fuelMass, s.time); break;
    case FuelStage::BurntOut: break;
    }
    mf = std::min(mf, cap);
    // The burnout's rate does not ask for oxygen: without any left in the compartment, no more
    // burns than the oxygen coming in supports.
    if (regime.oxygenOut) {
        mf = std::min(mf, oxygenLimitedRate);
    }
    return mf;
}

// The regime that an accepted state starts. The oxygen is out from the first state without any;
// it comes back only once kOxygenBack of it has built up again while the fire no longer burns all
// that comes in: burning the full rate before that would use it up at once.
FireRegime RegimeAt(const ModelInput& in, const FireConditions& s, const FireMemory& keptMemory, const FireResult& r)
{
    const FireRegime& kept = keptMemory.regime;
    FireRegime next = kept;
    if (in.icomb == kExternalFlaming || in.icomb == kExtendedDuration) {
        if (!kept.oxygenOut) {
            next.oxygenOut = s.oxygenMass <= 0.0;
        } else {
            next.oxygenOut = !(s.oxygenMass >= kOxygenBack && r.burningRate < r.oxygenLimitedRate);
        }
    }
    if (in.icomb == kExtendedDuration) {
        next.oxygenExhausted = kept.oxygenExhausted || next.oxygenOut;
        next.oxygenLow = next.oxygenExhausted && s.oxygenMass <= kOxygenReserve;
    }
    if (HasBurnout(in)) {
        next.stage = StageAt(in, kept.stage, s.fuelEnergy);
        const DecayStart* decay = FollowedDecay(in, keptMemory);
        next.decayOver =
            kept.decayOver || (kept.stage == FuelStage::Decay && decay != nullptr && s.time >= DecayEnd(in, *decay));
    }
    return next;
}

// The fire area (m2) of the input fire's value at a time, for the pyrolysis rate mf (kg/s): a
// fire of points takes the area of its table, unless the extended duration sets its rate; any
// other fire's area goes with its rate.
double AreaOfFire(const ModelInput& in, const InputFireValue& input, double mf)
{
    const bool interpolatedArea = in.fire.irmf == FireKind::FirePoints && in.icomb != kExtendedDuration;
    return std::max(interpolatedArea ? input.area : FireAreaOfRate(in, mf), 0.0);
}

} // namespace

std::optional<double> FireAreaAt(const ModelInput& in, const FireMemory& kept, double t)
{
    const InputFireValue input = InputFireAt(in.fire, t);
    double mf = input.rate;
    if (in.icomb == kExtendedDuration) {
        // Once the oxygen has run out, the incoming oxygen sets its rate.
        if (kept.regime.oxygenOut || kept.regime.oxygenExhausted)
            return std::nullopt;
        FireConditions s;
        s.time = t;
        FireMemory next = kept;
        mf = ExtendedDurationRate(in, s, kept, next, std::max(input.rate, kept.maxRate), 0.0);
    }
    return AreaOfFire(in, input, mf);
}

FireResult ENTHA(const ModelInput& in, const FireConditions& s, StepMemory<FireMemory>& memory)
{
    const FireMemory& kept = memory.Kept();
    FireMemory next = kept;
    FireResult r;

    const double gasMass = s.upperGasMass + s.lowerGasMass;
    r.upperFraction = s.upperGasMass / gasMass;
    r.lowerFraction = s.lowerGasMass / gasMass;

    const InputFireValue input = InputFireAt(in.fire, s.time);
    r.inputRate = input.rate;
    double rate = input.rate;
    const bool engulfedLaw =
        in.fire.irmf == FireKind::DesignFire && in.iStrategy == Strategy::TwoZonesToOneZone && s.engulfed;
    if (engulfedLaw) {
        rate = EngulfedRate(in, s, kept, next, input.rate);
    }
    r.engulfedRate = rate;

    r.maxRate = std::max(rate, kept.maxRate);
    next.maxRate = r.maxRate;
    r.mOxin = kOxygenMassFraction * s.inflow;
    // The outflow carries the mean oxygen fraction of the whole gas.
    r.mOxout = s.outflow * s.oxygenMass / gasMass;
    r.oxygenLimitedRate = r.mOxin / in.rstoechO2;

    switch (in.icomb) {
    case kExternalFlaming:
        // Fuel that cannot burn inside still enters the gas; its heat is released outside.
        r.mf = rate;
        r.burningRate = kept.regime.oxygenOut ? std::min(r.oxygenLimitedRate, rate) : rate;
        break;
    case kExtendedDuration:
        r.mf = ExtendedDurationRate(in, s, kept, next, r.maxRate, r.oxygenLimitedRate);
        r.burningRate = r.mf;
        break;
    default:
        r.mf = rate;
        r.burningRate = rate;
        break;
    }

    r.RHR = r.burningRate * in.rDHc;
    // The fuel energy counts all fuel pyrolysed, not only the fuel burnt inside.
    r.fuelEnergyRate = in.rDHc * r.mf;
    r.oxygenRate = r.mOxin + r.mOxout - in.rstoechO2 * r.burningRate;

    r.fireArea = AreaOfFire(in, input, r.mf);
    r.fireDiameter = FireDiameter(r.fireArea);

    next.regime = RegimeAt(in, s, kept, r);
    memory.Propose(next);
    return r;
}

void FireEvents(const ModelInput& in, const FireMemory& kept, double t, double oxygenMass, double fuelEnergy,
                std::span<double> values)
{
    const FireRegime& regime = kept.regime;
    std::fill(values.begin(), values.end(), 1.0);
    const bool oxygenMatters = in.icomb == kExternalFlaming || in.icomb == kExtendedDuration;
    if (oxygenMatters) {
        values[0] = regime.oxygenOut ? oxygenMass - kOxygenBack : oxygenMass;
    }
    if (in.icomb == kExtendedDuration && regime.oxygenExhausted && !regime.oxygenOut) {
        values[1] = oxygenMass - kOxygenReserve;
    }
    if (HasBurnout(in) && regime.stage == FuelStage::Burning) {
        values[2] = fuelEnergy - kBurnoutShare * FuelEnergy(in);
    }
    if (const DecayStart* decay = FollowedDecay(in, kept);
        decay != nullptr && regime.stage == FuelStage::Decay && !regime.decayOver) {
        values[3] = t - DecayEnd(in, *decay);
    }
}

} // namespace fyrel::engine
