#pragma once

#include "engine/zonegas.h"

namespace fyrel::engine {

// The vertical openings, the forced vents and the radiation through openings measure the gas
// against outside air one kelvin below the ambient temperature; the one-zone openings and their
// radiation three kelvin below it, K. (The ceiling vents see it at the ambient temperature.)
inline constexpr double kOutsideBelowAmbient = 1.0;
inline constexpr double kOutsideBelowAmbientOneZone = 3.0;

// In the two-zone model a pressure rise at the floor of at most this much (Pa) drives no flow
// through, and no radiation out of, the open part of any vertical opening.
inline constexpr double kLeastDrivingPressure = 0.0001;

// Absolute pressure inside at a height and the layer the height lies in (0 lower, 1 upper). A
// height exactly at the interface belongs to the lower layer.
struct PressureAtHeight {
    double P = 0.0; // Pa
    int LAYER = 0;
};

// Pressure at height z (m) above a base at pressure Pbase (Pa) in an isothermal column of gas at
// temperature T (K), Pa: the outside air above the floor, or one layer above its base.
double ColumnPressure(double Pbase, double T, double z);

// Inside pressure at height Z (m): each layer an isothermal column at its own temperature.
PressureAtHeight PZ(const ZoneGas& gas, double Z);

// Height of the neutral plane, where inside and outside pressure are equal (m). It may lie outside
// the compartment: -10 m when the floor is over-pressured, rHeight + 10 m when the upper layer is
// at the outside temperature.
double ZP(const ZoneGas& gas);

// Flow through the strip [Z1, Z2] of a vertical opening of open width B (m) and contraction
// coefficient CD. Inflow is outside air, outflow the gas of the layer at each point.
struct StripFlow {
    double MIN = 0.0;  // kg/s, >= 0
    double MOUT = 0.0; // kg/s, <= 0
    double HIN = 0.0;  // W, enthalpy carried in
    double HOUT = 0.0; // W, enthalpy carried out
    int FIN = 0;       // 1 when at least one point has inflow
    int FOUT = 0;      // 1 when at least one point has outflow
};

StripFlow INTEGRAM(const ZoneGas& gas, double Z1, double Z2, double B, double CD);

} // namespace fyrel::engine
