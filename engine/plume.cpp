#include "engine/plume.h"

#include "engine/gas_properties.h"

#include <cmath>

namespace fyrel::engine {

namespace {

constexpr double kWattsPerKilowatt = 1000.0;
// Region limits of McCaffrey's scaled height xi = z / Q^0.4 (m / kW^0.4).
constexpr double kFlamingLimit = 0.08;
constexpr double kIntermittentLimit = 0.2;
constexpr McCaffreyPair kFlaming{0.011, 0.566};
constexpr McCaffreyPair kIntermittent{0.026, 0.909};
constexpr McCaffreyPair kFarPlume{0.124, 1.895};
constexpr double kZukoskiCoefficient = 0.21;
constexpr double kZukoskiSmallCoefficient = 0.153;

// Where a correlation changes its formula (the regions of McCaffrey's plume, Heskestad's flame tip)
// the two formulas do not meet: the flow would jump by a few per cent as the interface or the fire
// crosses the limit, and an interface that settles there would make the integrator chatter. Within
// this share of the limit on either side the flow passes smoothly from one formula to the other;
// outside it each formula holds as it stands.
constexpr double kBlendShare = 0.05;

// The flow at x, from `below` under a limit and from `above` over it, blended with a weight whose
// value and slope are continuous across the blend.
template <class Below, class Above>
double Across(double x, double limit, Below below, Above above)
{
    const double from = (1.0 - kBlendShare) * limit;
    const double to = (1.0 + kBlendShare) * limit;
    if (x <= from) {
        return below();
    }
    if (x >= to) {
        return above();
    }
    const double s = (x - from) / (to - from);
    const double weight = s * s * (3.0 - 2.0 * s);
    return (1.0 - weight) * below() + weight * above();
}

double McCaffrey(double qk, double z)
{
    // Without a fire there is no plume. The far plume's flow falls with the fire as Q^0.242 and
    // meets that limit; a cut-off at a small fire would make it jump.
    if (qk <= 0.0) {
        return 0.0;
    }
    const double xi = z / std::pow(qk, 0.4);
    const auto region = [xi, qk](McCaffreyPair pair) {
        return [xi, qk, pair] { return pair.k * std::pow(xi, pair.n) * qk; };
    };
    // The two blends lie far apart: the intermittent region spans 0.08 to 0.2.
    const auto nearFire = [&] { return Across(xi, kFlamingLimit, region(kFlaming), region(kIntermittent)); };
    return Across(xi, kIntermittentLimit, nearFire, region(kFarPlume));
}

double Zukoski(double coefficient, const PlumeConditions& s, double qc, double z)
{
    const double density = GasDensity(s.pressure, s.lowerTemperature);
    const double cpKj = SpecificHeat(s.lowerTemperature) / kWattsPerKilowatt;
    return coefficient * std::cbrt(kGravity * density * density * qc / (cpKj * s.lowerTemperature))
           * std::pow(z, 5.0 / 3.0);
}

// Heskestad's plume above the flame, kg/s: qc in kW, z and the virtual origin z0 in m.
double HeskestadAbove(double qc, double z, double z0)
{
    return 0.071 * std::cbrt(qc) * std::pow(z - z0, 5.0 / 3.0) + 0.00192 * qc;
}

} // namespace

PlumeResult PLUME(const ModelInput& in, const PlumeConditions& s)
{
    const double qk = s.heatRelease / kWattsPerKilowatt;
    const double qc = (1.0 - in.radiativeFraction) * qk; // convective part, kW
    const double z = s.interfaceHeight - in.zFireElev;   // interface above the fire base, m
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
    case 1: r.dmentdt = McCaffrey(qk, z); break;
    case 2:
        if (r.Lflame > 0.0) {
            // Within the flame, and above its tip, where the plume rises from the virtual origin
            // (below the tip, which keeps that formula defined across the blend).
            const auto withinFlame = [&] { return 0.0056 * qc * z / r.Lflame; };
            const auto aboveTip = [&] { return HeskestadAbove(qc, z, r.zVirtOrig); };
            r.dmentdt = Across(z, r.Lflame, withinFlame, aboveTip);
        } else {
            r.dmentdt = HeskestadAbove(qc, z, r.zVirtOrig); // a fire too wide for a flame
        }
        break;
    case 3:
        r.dmentdt = 0.59 * d * std::pow(z, 1.5); // perimeter form 0.188 * pi * D
        break;
    case 4: r.dmentdt = Zukoski(kZukoskiCoefficient, s, qc, z); break;
    case 5: r.dmentdt = Zukoski(kPlumeModel5Entrainment, s, qc, z); break;
    case 6: r.dmentdt = Zukoski(kZukoskiSmallCoefficient, s, qc, z); break;
    default: break; // an unknown correlation entrains nothing
    }
    return r;
}

} // namespace fyrel::engine
