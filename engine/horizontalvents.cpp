#include "engine/horizontalvents.h"

#include <cmath>
#include <cstddef>

#include "engine/gasproperties.h"
#include "engine/hydrostatics.h"
#include "engine/ventcf2.h"

namespace fyrel::engine {

namespace {

// Pressure difference under which the pressure-driven flow through a ceiling vent is smoothed,
// Pa.
constexpr double kVentPressureTolerance = 0.01;
// In the one-zone model the outside air above the ceiling is given a temperature four kelvin
// below the ambient one (its density stays that of the usual outside air); only the viscosity
// of the exchange flow sees it, K.
constexpr double kViscosityOutsideBelowAmbientOneZone = 4.0;
// The one zone is described to the vent as a space whose lower layer ends this high, m.
constexpr double kOneZoneInterface = 0.1;

VentFlows HorizontalVents(const ZoneGas& gas, std::span<const HorizontalVentGroup> groups,
    std::span<const double> percentOpen, bool oneZone)
{
    const double H = gas.rHeight;
    const double P0 = gas.rPinitial;
    const double Pf = P0 + gas.dp;
    const double Tout = gas.Tini - kOutsideBelowAmbient;
    const double rhoOut = GasDensity(P0, Tout);
    const double TL = oneZone ? gas.TU : gas.TL;
    const double TU = gas.TU;

    // The outside above the ceiling, at its pressure there relative to P0.
    const double Tabove = oneZone ? gas.Tini - kViscosityOutsideBelowAmbientOneZone : Tout;
    const VentSpace above{
        H, H, H, ColumnPressure(P0, Tout, H) - P0, Tabove, rhoOut, Tabove, rhoOut};
    const VentSpace below{0.0, H, oneZone ? kOneZoneInterface : gas.Zs, gas.dp, TL,
        GasDensity(Pf, TL), TU, GasDensity(Pf, TU)};

    VentFlows flows;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const double Ag = OpenPart(groups[g].rAreaHV, percentOpen[g]);
        if (Ag == 0.0) continue;
        const VentExchange vent = VENTCF2(Ag, above, below, H, P0, kVentPressureTolerance);
        const double ng = groups[g].nbHV;
        flows.mIn += ng * vent.down;
        flows.mOut += -ng * vent.up;
        flows.hIn += ng * vent.down * SpecificHeat(Tout) * Tout;
        // The gas leaving takes the enthalpy of the upper layer, even with the interface at the
        // ceiling, when the lower layer is what the vent touches.
        flows.hOut += -ng * vent.up * SpecificHeat(TU) * TU;
    }
    return flows;
}

} // namespace

VentFlows HORIZONTALVENT2Z(const ZoneGas& gas, std::span<const HorizontalVentGroup> groups,
    std::span<const double> percentOpen)
{
    return HorizontalVents(gas, groups, percentOpen, false);
}

VentFlows HORIZONTALVENT1Z(const ZoneGas& gas, std::span<const HorizontalVentGroup> groups,
    std::span<const double> percentOpen)
{
    return HorizontalVents(gas, groups, percentOpen, true);
}

} // namespace fyrel::engine
