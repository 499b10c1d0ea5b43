#include "engine/plume.h"

#include "engine/gas_properties.h"

#include <cmath>

namespace fyrel::engine {

namespace {

constexpr double kWattsPerKilowatt = 1000.0;
// Below this convective heat release (kW) McCaffrey's plume carries nothing.
constexpr double kMcCaffreyMinimumKw = 0.001;
// Region limits of McCaffrey's scaled height xi = z / Q^0.4 (m / kW^0.4).
constexpr double kFlamingLimit = 0.08;
constexpr double kIntermittentLimit = 0.2;
constexpr McCaffreyPair kFlaming{0.011, 0.566};
constexpr McCaffreyPair kIntermittent{0.026, 0.909};
constexpr McCaffreyPair kFarPlume{0.124, 1.895};
constexpr double kZukoskiCoefficient = 0.21;
constexpr double kZukoskiSmallCoefficient = 0.153;

double McCaffrey(double qk, double qc, double z, StepMemory<McCaffreyPair>& memory)
{
    if (qc <= kMcCaffreyMinimumKw) {
        return 0.0;
    }
    const double xi = z / std::pow(qk, 0.4);
    McCaffreyPair pair = memory.Kept(); // exactly on a region limit the pair in use stays
    if (xi < kFlamingLimit) {
        pair = kFlaming;
    } else if (xi > kFlamingLimit && xi < kIntermittentLimit) {
        pair = kIntermittent;
    } else if (xi > kIntermittentLimit) {
        pair = kFarPlume;
    }
    memory.Propose(pair);
    return pair.k * std::pow(xi, pair.n) * qk;
}

double Zukoski(double coefficient, const PlumeConditions& s, double qc, double z)
{
    const double density = GasDensity(s.pressure, s.lowerTemperature);
    const double cpKj = SpecificHeat(s.lowerTemperature) / kWattsPerKilowatt;
    return coefficient *
           std::cbrt(kGravity * density * density * qc / (cpKj * s.lowerTemperature)) *
           std::pow(z, 5.0 / 3.0);
}

} // namespace

PlumeResult PLUME(const ModelInput& in, const PlumeConditions& s, StepMemory<McCaffreyPair>& pair)
{
    pair.Propose(pair.Kept());
    const double qk = s.heatRelease / kWattsPerKilowatt;
    const double qc = (1.0 - kRadiativeFraction) * qk; // convective part, kW
    const double z = s.interfaceHeight - in.zFireElev;    // interface above the fire base, m
    const double d = s.fireDiameter;

    PlumeResult r;
    if (in.iairent == 2) {
        r.zVirtOrig = 0.083 * std::pow(qk, 0.4) - 1.02 * d;
        r.Lflame = 0.235 * std::pow(qk, 0.4) - 1.02 * d;
    }
    // With the interface below the base of the fire the plume enters the upper layer straight
    // away: no lower-layer air is entrained (the correlations do not hold for z < 0). At the base
    // itself each correlation gives its limit from above.
    if (z < 0.0) {
        return r;
    }
    switch (in.iairent) {
    case 1:
        r.dmentdt = McCaffrey(qk, qc, z, pair);
        break;
    case 2:
        if (z < r.Lflame) {
            r.dmentdt = 0.0056 * qc * z / r.Lflame; // the interface lies within the flame
        } else {
            r.dmentdt = 0.071 * std::cbrt(qc) * std::pow(z - r.zVirtOrig, 5.0 / 3.0) + 0.00192 * qc;
        }
        break;
    case 3:
        r.dmentdt = 0.59 * d * std::pow(z, 1.5); // perimeter form 0.188 * pi * D
        break;
    case 4:
        r.dmentdt = Zukoski(kZukoskiCoefficient, s, qc, z);
        break;
    case 5:
        r.dmentdt = Zukoski(kPlumeModel5Entrainment, s, qc, z);
        break;
    case 6:
        r.dmentdt = Zukoski(kZukoskiSmallCoefficient, s, qc, z);
        break;
    default:
        break; // an unknown correlation entrains nothing
    }
    return r;
}

} // namespace fyrel::engine
