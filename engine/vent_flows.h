#pragma once

namespace fyrel::engine {

// Mass and enthalpy exchanged with the outside by one gas zone or layer, summed over vents.
// Flows into the gas are positive, out of it negative.
struct VentFlows {
    double mIn = 0.0;  // kg/s, >= 0
    double mOut = 0.0; // kg/s, <= 0
    double hIn = 0.0;  // W
    double hOut = 0.0; // W
};

inline VentFlows& operator+=(VentFlows& sum, const VentFlows& part)
{
    sum.mIn += part.mIn;
    sum.mOut += part.mOut;
    sum.hIn += part.hIn;
    sum.hOut += part.hOut;
    return sum;
}

// The same for the two layers of the two-zone model. For the vertical openings U and L name the
// term groups (dmUVVin = U.mIn, dmLVVout = L.mOut, dEUVVin = U.hIn ...); for the forced vents
// the layer the fan draws from or blows into.
struct LayerVentFlows {
    VentFlows U;
    VentFlows L;
};

// Percentage of a fully open opening, vent or group, %.
inline constexpr double kFullyOpenPercent = 100.0;

// The open part of a width or an area at a percentage open (%).
constexpr double OpenPart(double whole, double percent)
{
    return whole * percent / kFullyOpenPercent;
}

} // namespace fyrel::engine
