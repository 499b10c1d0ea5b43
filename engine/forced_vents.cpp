#include "engine/forced_vents.h"

#include <cstddef>
#include <span>

#include "engine/gas_properties.h"

namespace fyrel::engine {

namespace {

// Intake band of a vent, in diameters: 1.5 d on each side of its centre, or from 2 d to 1 d
// below it near the ceiling.
constexpr double kHalfBand = 1.5;
constexpr double kBandBelowTop = 1.0;
constexpr double kBandBelowBottom = 2.0;

// The outside air and the gas as the fans move them: densities and enthalpy per kilogram.
struct FanGas {
    double rhoOut;
    double hOut; // J/kg, outside air
    double rhoU;
    double hU; // J/kg
    double rhoL;
    double hL; // J/kg
};

FanGas MakeFanGas(const ZoneGas& gas, double TL)
{
    const double Pf = gas.rPinitial + gas.dp;
    const double Tout = gas.Tini;
    return {GasDensity(gas.rPinitial, Tout), SpecificEnthalpy(Tout), GasDensity(Pf, gas.TU),
            SpecificEnthalpy(gas.TU),        GasDensity(Pf, TL),     SpecificEnthalpy(TL)};
}

// Signed volume flow of a vent, m3/s: positive when it injects, negative when it extracts.
double SignedVolume(const ForcedVent& vent, double percent)
{
    return OpenPart(vent.signMFV * vent.VFV, percent);
}

// Adds the signed mass flow m (kg/s) and its enthalpy h (J/kg) to the outflow of a layer when
// the vent extracts, to its inflow when it injects.
void AddFlow(bool extracts, double m, double h, VentFlows& layer)
{
    if (extracts) {
        layer.mOut += m;
        layer.hOut += m * h;
    } else {
        layer.mIn += m;
        layer.hIn += m * h;
    }
}

// The heights a vent draws from or blows into, m.
struct IntakeBand {
    double bottom;
    double top;
    double height;
};

IntakeBand BandOf(const ForcedVent& vent, double H)
{
    const double z = vent.zFV;
    const double d = vent.DiamFV;
    if (z + kHalfBand * d > H)
        return {z - kBandBelowBottom * d, z - kBandBelowTop * d, d};
    return {z - kHalfBand * d, z + kHalfBand * d, 2.0 * kHalfBand * d};
}

} // namespace

double UpperShare(const ForcedVent& vent, double Zs, double H)
{
    const IntakeBand band = BandOf(vent, H);
    if (band.bottom >= Zs)
        return 1.0;
    if (band.top < Zs)
        return 0.0;
    return (band.top - Zs) / band.height;
}

namespace {

// The flows of all vents. In the one-zone model the zone takes everything as the upper layer
// does, whatever the vent's elevation and diameter.
LayerVentFlows FanFlows(const ZoneGas& gas, std::span<const ForcedVent> vents, std::span<const double> percentOpen,
                        bool oneZone)
{
    const FanGas fan = MakeFanGas(gas, oneZone ? gas.TU : gas.TL);
    LayerVentFlows flows;
    for (std::size_t v = 0; v < vents.size(); ++v) {
        const ForcedVent& vent = vents[v];
        if (vent.signMFV == 0.0)
            continue;
        const double u = oneZone ? 1.0 : UpperShare(vent, gas.Zs, gas.rHeight);
        const double volume = SignedVolume(vent, percentOpen[v]);
        const bool extracts = vent.signMFV < 0.0;
        // An injector blows outside air into either layer; an extractor draws each layer's own
        // gas.
        const double rhoU = extracts ? fan.rhoU : fan.rhoOut;
        const double rhoL = extracts ? fan.rhoL : fan.rhoOut;
        const double hU = extracts ? fan.hU : fan.hOut;
        const double hL = extracts ? fan.hL : fan.hOut;
        // A band wholly in one layer gives the other layer no term at all.
        if (u != 0.0)
            AddFlow(extracts, volume * rhoU * u, hU, flows.U);
        if (u != 1.0)
            AddFlow(extracts, volume * rhoL * (1.0 - u), hL, flows.L);
    }
    return flows;
}

} // namespace

LayerVentFlows FORCEDVENT2Z(const ZoneGas& gas, std::span<const ForcedVent> vents, std::span<const double> percentOpen)
{
    return FanFlows(gas, vents, percentOpen, false);
}

VentFlows FORCEDVENT1Z(const ZoneGas& gas, std::span<const ForcedVent> vents, std::span<const double> percentOpen)
{
    return FanFlows(gas, vents, percentOpen, true).U;
}

} // namespace fyrel::engine
