#include "engine/ventflow1z.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "engine/gasproperties.h"
#include "engine/gauss.h"
#include "engine/hydrostatics.h"

namespace fyrel::engine {

namespace {

// A zone within this much of the outside temperature (K) has no neutral plane and drives no
// flow.
constexpr double kSameTemperature = 1e-12;
constexpr int kPoints = 6;

// Which points of a strip count: all of them, only those with inflow, or only those with
// outflow.
enum class Points { All, Inflow, Outflow };

struct StripSum {
    double mass = 0.0;     // kg/s
    double enthalpy = 0.0; // W
};

// Flow at the Gauss points of [za, zb] between the zone and the outside, signed: positive where
// the outside pushes in, negative where the zone pushes out.
class Column {
public:
    explicit Column(const ZoneGas& gas)
        : P0_(gas.rPinitial)
        , Pf_(gas.rPinitial + gas.dp)
        , Tout_(gas.Tini - kOutsideBelowAmbientOneZone)
        , Tg_(gas.TU)
        , rhoOut_(GasDensity(P0_, Tout_))
        , rhoG_(GasDensity(Pf_, Tg_))
    {
        int ierr = 0;
        GAUSS(kPoints, x_, w_, ierr);
    }

    double Tout() const { return Tout_; }
    double Tg() const { return Tg_; }
    double Pf() const { return Pf_; }
    double P0() const { return P0_; }

    StripSum Integrate(double za, double zb, double Beff, double Cd, Points which) const
    {
        const double m = (za + zb) / 2.0;
        const double h = (zb - za) / 2.0;
        StripSum sum;
        for (std::size_t i = 0; i < x_.size(); ++i) {
            const double z = h * x_[i] + m;
            const double delta = ColumnPressure(Pf_, Tg_, z) - ColumnPressure(P0_, Tout_, z);
            const bool inflow = delta < 0.0;
            const bool outflow = delta > 0.0;
            if ((which == Points::Inflow && !inflow) || (which == Points::Outflow && !outflow))
                continue;
            double q = 0.0;
            double e = 0.0;
            if (inflow) {
                q = Cd * Beff * std::sqrt(2.0 * rhoOut_ * -delta);
                e = q * SpecificHeat(Tout_) * Tout_;
            } else {
                q = -Cd * Beff * std::sqrt(2.0 * rhoG_ * delta);
                e = q * SpecificHeat(Tg_) * Tg_;
            }
            sum.mass += w_[i] * q;
            sum.enthalpy += w_[i] * e;
        }
        sum.mass *= h;
        sum.enthalpy *= h;
        return sum;
    }

private:
    double P0_;
    double Pf_;
    double Tout_;
    double Tg_;
    double rhoOut_;
    double rhoG_;
    std::array<double, kPoints> x_{};
    std::array<double, kPoints> w_{};
};

} // namespace

ModelStop MASSE31(double T, const ZoneGas& gas, std::span<const Opening> openings,
    std::span<const double> percentOpen, VentFlows& flows)
{
    flows = {};
    const Column column(gas);
    const double Tout = column.Tout();
    const double Tg = column.Tg();
    // A zone cooler than the outside drives nothing through the openings, and one at the outside
    // temperature has no neutral plane: both carry no flow.
    if (Tg < Tout || std::fabs(Tg - Tout) <= kSameTemperature) return {};
    const double ZN =
        std::log(column.Pf() / column.P0()) * Tout * Tg * kGasConstant / kGravity / (Tout - Tg);
    for (std::size_t o = 0; o < openings.size(); ++o) {
        const Opening& opening = openings[o];
        const double Beff = OpenPart(opening.rwidth, percentOpen[o]);
        const double Zb = opening.rsill;
        const double Zh = opening.rsoffit;
        const double Cd = opening.rcvent;
        VentFlows part;
        int count = 0;
        // Cases A and B return net sums: a point against the case's direction lowers them.
        if (ZN >= Zh) {
            const StripSum in = column.Integrate(Zb, Zh, Beff, Cd, Points::All);
            part.mIn = in.mass;
            part.hIn = in.enthalpy;
            ++count;
        }
        if (ZN <= Zb) {
            const StripSum out = column.Integrate(Zb, Zh, Beff, Cd, Points::All);
            part.mOut = out.mass;
            part.hOut = out.enthalpy;
            ++count;
        }
        if (Zb < ZN && ZN < Zh) {
            const StripSum in = column.Integrate(Zb, ZN, Beff, Cd, Points::Inflow);
            const StripSum out = column.Integrate(ZN, Zh, Beff, Cd, Points::Outflow);
            part = {in.mass, out.mass, in.enthalpy, out.enthalpy};
            ++count;
        }
        if (count > 1) {
            StopLine line("Problem 1ZM: opening");
            line << static_cast<int>(o + 1);
            line.Text(" has its soffit not above its sill (MASSE31) at time [s]").Fixed(T, 10, 2);
            return FatalStop({line.Line()});
        }
        flows += part;
    }
    return {};
}

} // namespace fyrel::engine
