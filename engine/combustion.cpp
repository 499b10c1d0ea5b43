#include "engine/combustion.h"

#include "engine/fire.h"
#include "engine/gasproperties.h"

#include <algorithm>

namespace fyrel::engine {

namespace {

// A fire burns at full rate until this share of its fuel energy has been pyrolysed, then decays.
constexpr double kBurnoutShare = 0.7;
// A linear decay from rate r to zero over 0.6 m / r seconds burns the remaining 30 % of the fuel
// mass m (area of the triangle: r * 0.6 m / r / 2 = 0.3 m).
constexpr double kDecayMassFactor = 0.6;
// Oxygen mass (kg) below which an exhausted fire burns only what the incoming oxygen supports.
constexpr double kOxygenReserve = 0.1;

// Rate of a linear burnout that started at `start`. A burnout that starts from no burning at all
// stays at zero (the limit of the law as its start rate goes to zero) instead of dividing by zero.
double DecayRate(const DecayStart& start, double fuelMass, double time)
{
    if (start.rate <= 0.0) {
        return 0.0;
    }
    const double duration = kDecayMassFactor * fuelMass / start.rate;
    if (time > start.time + duration) {
        return 0.0;
    }
    return start.rate * (start.time + duration - time) / duration;
}

// Law of the fully engulfed design fire: the fuel-controlled rate until 70 % of the fuel energy
// is pyrolysed, then the linear burnout of the rest.
double EngulfedRate(const ModelInput& in, const FireConditions& s, const FireMemory& kept,
                    FireMemory& next, double inputRate)
{
    const double energy = FuelEnergy(in);
    if (s.fuelEnergy <= kBurnoutShare * energy) {
        const double rate = FuelControlledRate(in);
        next.engulfedDecay = {rate, s.time};
        return rate;
    }
    if (s.fuelEnergy <= energy) {
        // No burnout start was recorded when the fire became engulfed only after 70 % of its fuel
        // had burnt: it then keeps following its design curve.
        if (kept.engulfedDecay.rate <= 0.0) {
            return inputRate;
        }
        return DecayRate(kept.engulfedDecay, in.fire.fuelMass, s.time);
    }
    return inputRate;
}

// Extended fire duration: the fire keeps the largest rate it reached as long as oxygen allows,
// then burns out linearly once 70 % of its fuel energy is pyrolysed.
double ExtendedDurationRate(const ModelInput& in, const FireConditions& s,
                            const FireMemory& kept, FireMemory& next, double maxRate,
                            double oxygenLimitedRate)
{
    double mf = 0.0;
    if (s.oxygenMass <= 0.0) {
        next.oxygenExhausted = true;
        mf = oxygenLimitedRate;
    } else if (!kept.oxygenExhausted) {
        mf = maxRate;
    } else if (s.oxygenMass > kOxygenReserve) {
        mf = std::min(maxRate, oxygenLimitedRate);
    } else {
        mf = oxygenLimitedRate;
    }

    const double energy = FuelEnergy(in);
    const double cap = FuelCap(in);
    if (s.fuelEnergy <= kBurnoutShare * energy) {
        const bool design = in.fire.irmf == FireKind::DesignFire;
        const double startCap = design ? FuelControlledRate(in) : cap;
        next.extendedDecay = {std::min(startCap, mf), s.time};
    } else if (s.fuelEnergy <= energy) {
        mf = DecayRate(kept.extendedDecay, in.fire.fuelMass, s.time);
    }
    return std::min(mf, cap);
}

} // namespace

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
    const bool engulfedLaw = in.fire.irmf == FireKind::DesignFire &&
                             in.iStrategy == Strategy::TwoZonesToOneZone && s.engulfed;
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
        r.burningRate = s.oxygenMass > 0.0 ? rate : std::min(r.oxygenLimitedRate, rate);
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

    const bool interpolatedArea =
        in.fire.irmf == FireKind::FirePoints && in.icomb != kExtendedDuration;
    const double area = interpolatedArea ? input.area : FireAreaOfRate(in, r.mf);
    r.fireArea = std::max(area, 0.0);
    r.fireDiameter = FireDiameter(r.fireArea);

    memory.Propose(next);
    return r;
}

} // namespace fyrel::engine
