#include "engine/ventcf2.h"

#include <algorithm>
#include <cmath>

#include "engine/gas_properties.h"

namespace fyrel::engine {

namespace {

// The gravity of every other gas column: the weights of the gas on the two sides of the vent must
// be reckoned alike, or still air at one temperature would flow.
constexpr double kG = kGravity;
constexpr double kTwoG = 2.0 * kG;
constexpr double kFourG = 4.0 * kG;
constexpr double kPi = 3.141592654; // as the correlations were fitted

// Expansion of an ideal gas with a ratio of specific heats of 1.4 through the vent.
constexpr double kSmallPressureRatio = 1e-6;
constexpr double kCriticalPressureRatio = 0.5282817877171742; // (2/2.4)^(1.4/0.4)
constexpr double kChokedPsi = 0.6847314563772704;             // sqrt(1.4 (2/2.4)^(2.4/0.4))
constexpr double kInverseGamma = 0.7142857142857143;          // 1/1.4
constexpr double kPsiFactor = 7.0;                            // 2 * 1.4 / 0.4
constexpr double kGamma = 1.4;

// Smoothing of the pressure-driven flow near zero pressure difference.
constexpr double kLargestSmoothing = 130.0;

// Exchange flow through a horizontal vent with the denser gas above it.
constexpr double kSutherlandFactor = 4.128e-09; // viscosity of air, kg/(m s K^0.5)
constexpr double kSutherlandConstant = 110.4;   // K
constexpr double kExchangeFlow = 0.1754;
constexpr double kExchangeGrowth = 0.5536;
constexpr double kFloodingFactor = 0.2427;
constexpr double kFloodingGrowth = 1.1072;
constexpr double kFlowCoefficientRef = 0.178;
constexpr double kFlooded4 = 1.1925186006249997; // 1.045^4
constexpr double kFlooded2 = 0.0920249999999998; // 1.045^2 - 1
constexpr double kFloodedBase = 1.045;
constexpr double kCounterFlow = 0.055 * 4.0 / kPi;
constexpr double kCounterShape = 0.6465;
constexpr double kCounterShapeSum = 1.6465;
// Below this Grashof number viscosity blends the exchange flow into the pressure-driven one.
constexpr double kGrashofBlend = 2e7;

// Pressure of a space at the vent's elevation, below its floor pressure by the weight of the
// gas between its floor and the vent, relative to the reference pressure.
double HeadAtVent(const VentSpace& space, double Zv)
{
    if (space.floor <= Zv && Zv <= space.interface)
        return space.rhoL * kG * (Zv - space.floor);
    return space.rhoL * kG * (space.interface - space.floor) + space.rhoU * kG * (Zv - space.interface);
}

// The layer of a space that touches the vent: the upper one when the vent is at the space's
// floor with the interface below the floor, or at its ceiling with the interface below the
// ceiling.
struct Adjacent {
    double T;
    double rho;
};
Adjacent AdjacentLayer(const VentSpace& space, double Zv)
{
    const bool upper = (Zv == space.floor && space.interface < space.floor)
                       || (Zv == space.ceiling && space.interface < space.ceiling);
    return upper ? Adjacent{space.TU, space.rhoU} : Adjacent{space.TL, space.rhoL};
}

double ExpansionFactor(double epsilon)
{
    if (epsilon <= kSmallPressureRatio)
        return 1.0 - 0.75 * epsilon / kGamma;
    double psi = kChokedPsi;
    if (epsilon < kCriticalPressureRatio) {
        const double r = 1.0 - epsilon;
        const double P = std::pow(r, kInverseGamma);
        psi = std::sqrt(kPsiFactor * P * P * (1.0 - r / P));
    }
    return psi / std::sqrt(2.0 * epsilon);
}

} // namespace

VentExchange VENTCF2(double A, const VentSpace& above, const VentSpace& below, double Zv, double Pref, double epsp)
{
    const double Pv1 = Pref + above.floorPressure - HeadAtVent(above, Zv);
    const double Pv2 = Pref + below.floorPressure - HeadAtVent(below, Zv);
    const double delta = Pv2 - Pv1; // positive pushes up, from below into above
    const Adjacent side1 = AdjacentLayer(above, Zv);
    const Adjacent side2 = AdjacentLayer(below, Zv);

    // Pressure-driven volume flows, m3/s; at zero difference F is 0 and so is the flow.
    double Vup = 0.0;
    double Vdown = 0.0;
    const bool upward = delta > 0.0;
    const double rhoUp = upward ? side2.rho : side1.rho;
    const double epsilon = std::fabs(delta) / (upward ? Pv2 : Pv1);
    const double Cd = 0.6 + 0.25 * epsilon;
    const double epscut = epsp * std::max({1.0, above.floorPressure, below.floorPressure});
    const double s = std::sqrt(std::fabs(delta) / epscut);
    const double F = s <= kLargestSmoothing ? 1.0 - std::exp(-s) : 1.0;
    const double Y = ExpansionFactor(epsilon);
    (upward ? Vup : Vdown) = F * Cd * Y * A * std::sqrt(2.0 * std::fabs(delta) / rhoUp);

    // Buoyant exchange: only with the denser gas above the vent.
    if (side1.rho > side2.rho) {
        const double Tmean = (side1.T + side2.T) / 2.0;
        const double rhoMean = (side1.rho + side2.rho) / 2.0;
        const double mu = rhoMean * kSutherlandFactor * std::pow(Tmean, 2.5) / (Tmean + kSutherlandConstant);
        const double nu = mu / rhoMean;
        double e = (side1.rho - side2.rho) / rhoMean;
        const double D = std::sqrt(4.0 * A / kPi);
        const double Gr = D * D * D * kTwoG * e / (nu * nu);
        if (upward)
            e = -e;

        const double Vex = kExchangeFlow * A * std::sqrt(kTwoG * D * std::fabs(e)) * std::exp(kExchangeGrowth * e);
        const double dpFlood =
            kFloodingFactor * kFourG * D * std::fabs(e * rhoMean) * (1.0 + 0.5 * e) * std::exp(kFloodingGrowth * e);
        const double q = std::fabs(delta) / dpFlood;
        // The exchange law has no root to smooth at zero difference: below flooding it is linear
        // in q there. It takes the orifice's coefficient without F, which would drive c to 0 and
        // the two-way law onto its other root (a main flow of Vex + Vc at 0+, Vc at 0).
        const double c = Cd * Y / kFlowCoefficientRef;

        double Vmain = 0.0;
        double Vcounter = 0.0;
        if (q >= 1.0) { // flooded: one-way flow
            Vmain = Vex * (std::sqrt(c * c * (q - 1.0) + kFlooded4) - kFlooded2);
        } else { // two-way flow
            const double Vb = kCounterFlow * A * std::sqrt(kG * D * std::fabs(e));
            const double shape = (1.0 - q) * (kCounterShape * (1.0 - q) - kCounterShapeSum);
            Vcounter = Vb * shape * shape;
            // c > 2.3 at every pressure ratio, so w > 3. The share of Vex in the main flow,
            // (w - sqrt((w^2 - 1)(1 - q) + 1)) / (w - 1), taken with the root in the denominator:
            // no 0/0 at w = 1, no cancellation at small q, and 0 at q = 0.
            const double ratio = c / kFloodedBase;
            const double w = ratio * ratio - 1.0;
            const double share = (w + 1.0) * q / (w + std::sqrt(w * w + (1.0 - w * w) * q));
            Vmain = Vex * share + Vcounter;
        }
        const double VupEx = upward ? Vmain : Vcounter;
        const double VdownEx = upward ? Vcounter : Vmain;
        if (Gr > 0.0 && Gr < kGrashofBlend) {
            Vup += (VupEx - Vup) * Gr / kGrashofBlend;
            Vdown += (VdownEx - Vdown) * Gr / kGrashofBlend;
        } else {
            Vup = VupEx;
            Vdown = VdownEx;
        }
    }

    // Each flow at the density of the gas that moves, corrected to the receiving side's pressure.
    return {Vup * side2.rho * Pv1 / Pv2, Vdown * side1.rho * Pv2 / Pv1};
}

} // namespace fyrel::engine
