#include "engine/ventflow1z.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "engine/gas_properties.h"
#include "engine/gauss.h"
#include "engine/hydrostatics.h"
#include "engine/orifice_flow.h"

namespace fyrel::engine {

namespace {

constexpr int kPoints = 6;

// Flow between the zone and the outside through a strip of an opening, point by point: where the
// outside pushes in, outside air enters; where the zone pushes out, zone gas leaves. Whichever is
// the warmer, each point's direction follows its own pressure difference.
class Column {
public:
    explicit Column(const ZoneGas& gas)
        : gas_(gas), Tout_(gas.Tini), Tg_(gas.TU), rhoOut_(GasDensity(gas.rPinitial, Tout_)),
          rhoG_(GasDensity(gas.rPinitial + gas.dp, Tg_))
    {
        gas_.TL = Tg_; // one well-mixed zone: a single column at its temperature
        int ierr = 0;
        GAUSS(kPoints, x_, w_, ierr);
    }

    void Integrate(double za, double zb, double Beff, double Cd, VentFlows& flows) const
    {
        const double m = (za + zb) / 2.0;
        const double h = (zb - za) / 2.0;
        VentFlows strip;
        for (std::size_t i = 0; i < x_.size(); ++i) {
            const double z = h * x_[i] + m;
            const double delta = PressureDifference(gas_, z).P;
            if (delta < 0.0) {
                const double q = w_[i] * Cd * Beff * std::sqrt(2.0 * rhoOut_) * OrificeRoot(-delta);
                strip.mIn += q;
                strip.hIn += q * EnthalpyPerKelvin(Tout_) * Tout_;
            } else {
                const double q = -w_[i] * Cd * Beff * std::sqrt(2.0 * rhoG_) * OrificeRoot(delta);
                strip.mOut += q;
                strip.hOut += q * EnthalpyPerKelvin(Tg_) * Tg_;
            }
        }
        flows.mIn += h * strip.mIn;
        flows.mOut += h * strip.mOut;
        flows.hIn += h * strip.hIn;
        flows.hOut += h * strip.hOut;
    }

private:
    ZoneGas gas_;
    double Tout_;
    double Tg_;
    double rhoOut_;
    double rhoG_;
    std::array<double, kPoints> x_{};
    std::array<double, kPoints> w_{};
};

} // namespace

ModelStop MASSE31(double T, const ZoneGas& gas, std::span<const Opening> openings, std::span<const double> percentOpen,
                  VentFlows& flows)
{
    flows = {};
    const Column column(gas);
    const double ZN = OneZoneNeutralPlane(gas);
    for (std::size_t o = 0; o < openings.size(); ++o) {
        const Opening& opening = openings[o];
        const double Beff = OpenPart(opening.rwidth, percentOpen[o]);
        const double Zb = opening.rsill;
        const double Zh = opening.rsoffit;
        const double Cd = opening.rcvent;
        // Wholly below and wholly above the neutral plane at once: only an opening whose soffit
        // is not above its sill can be.
        if (ZN >= Zh && ZN <= Zb) {
            StopLine line("Problem 1ZM: opening");
            line << static_cast<int>(o + 1);
            line.Text(" has its soffit not above its sill (MASSE31) at time [s]").Fixed(T, 10, 2);
            return FatalStop({line.Line()});
        }
        // The neutral plane splits the opening where the flow turns, so that each strip's
        // quadrature sees one smooth profile.
        if (Zb < ZN && ZN < Zh) {
            column.Integrate(Zb, ZN, Beff, Cd, flows);
            column.Integrate(ZN, Zh, Beff, Cd, flows);
        } else {
            column.Integrate(Zb, Zh, Beff, Cd, flows);
        }
    }
    return {};
}

} // namespace fyrel::engine
