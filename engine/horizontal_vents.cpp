#include "engine/horizontal_vents.h"

#include <cmath>
#include <cstddef>

#include "engine/gas_properties.h"
#include "engine/ventcf2.h"

namespace fyrel::engine {

namespace {

// Pressure difference under which the pressure-driven flow through a ceiling vent is smoothed,
// Pa.
constexpr double kVentPressureTolerance = 0.01;
// The one zone is described to the vent as a space whose lower layer ends this high, m.
constexpr double kOneZoneInterface = 0.1;

VentFlows HorizontalVents(const ZoneGas& gas, std::span<const HorizontalVentGroup> groups,
                          std::span<const double> percentOpen, bool oneZone)
{
    const double H = gas.rHeight;
    const double P0 = gas.rPinitial;
    const double Pf = P0 + gas.dp;
    const double Tout = gas.Tini;
    const double rhoOut = GasDensity(P0, Tout);
    const double TL = oneZone ? gas.TU : gas.TL;
    const double TU = gas.TU;
    const double interface = oneZone ? kOneZoneInterface : gas.Zs;

    // The outside above the ceiling is the still outside air standing on the ground at P0: its
    // pressure at the vent is P0 less the weight of its column up to the ceiling. The column is
    // split at the same interface as the gas below, so that both weights are summed alike and
    // still air at the ambient temperature on both sides meets at the very same pressure.
    const VentSpace above{0.0, H, interface, 0.0, Tout, rhoOut, Tout, rhoOut};
    const VentSpace below{0.0, H, interface, gas.dp, TL, GasDensity(Pf, TL), TU, GasDensity(Pf, TU)};

    VentFlows flows;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const double Ag = OpenPart(groups[g].rAreaHV, percentOpen[g]);
        if (Ag == 0.0)
            continue;
        const VentExchange vent = VENTCF2(Ag, above, below, H, P0, kVentPressureTolerance);
        const double ng = groups[g].nbHV;
        flows.mIn += ng * vent.down;
        flows.mOut += -ng * vent.up;
        flows.hIn += ng * vent.down * EnthalpyPerKelvin(Tout) * Tout;
        // The gas leaving takes the enthalpy of the upper layer, even with the interface at the
        // ceiling, when the lower layer is what the vent touches.
        flows.hOut += -ng * vent.up * EnthalpyPerKelvin(TU) * TU;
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
