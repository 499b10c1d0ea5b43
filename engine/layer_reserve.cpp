#include "engine/layer_reserve.h"

#include <algorithm>

#include "engine/gas_properties.h"

namespace fyrel::engine {

namespace {

// A layer gives all that is asked of it while it is at least this many times its thinnest
// thickness, and nothing once it is down to kEmptyAt times it.
constexpr double kFullFrom = 2.0;
constexpr double kEmptyAt = 1.5;

// Adds an outflow of m kg/s (negative: out of the gas) of a layer at temperature T (K), with its
// enthalpy.
void Draw(VentFlows& layer, double T, double m)
{
    layer.mOut += m;
    layer.hOut += m * EnthalpyPerKelvin(T) * T;
}

// Takes the outflow `shortfall` (kg/s, <= 0) that the layer at fromT cannot give off it, and the
// same volume of gas off the layer at toT instead: at one pressure the density, and so the mass,
// scales inversely with the temperature.
void Reach(VentFlows& from, double fromT, VentFlows& to, double toT, double shortfall)
{
    if (shortfall == 0.0)
        return;
    Draw(from, fromT, -shortfall);
    Draw(to, toT, shortfall * fromT / toT);
}

} // namespace

double LayerGives(double thickness, double thinnest)
{
    const double x = std::clamp((thickness / thinnest - kEmptyAt) / (kFullFrom - kEmptyAt), 0.0, 1.0);
    return x * x * (3.0 - 2.0 * x); // no kink at either end, for the integrator's Jacobian
}

LayerVentFlows DrawFromLayers(const LayerVentFlows& flows, const ZoneGas& gas)
{
    // What each layer cannot give is judged on what the vent's place asks of it.
    const double shortU = flows.U.mOut * (1.0 - LayerGives(gas.rHeight - gas.Zs, kThinnestUpperLayer));
    const double shortL = flows.L.mOut * (1.0 - LayerGives(gas.Zs, kThinnestLowerLayer));
    LayerVentFlows drawn = flows;
    Reach(drawn.U, gas.TU, drawn.L, gas.TL, shortU);
    Reach(drawn.L, gas.TL, drawn.U, gas.TU, shortL);
    return drawn;
}

} // namespace fyrel::engine
