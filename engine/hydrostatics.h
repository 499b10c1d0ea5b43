#pragma once

#include "engine/zone_gas.h"

namespace fyrel::engine {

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

// Inside pressure less outside pressure at height Z (m), Pa, and the layer the height lies in;
// exactly 0 for a gas at rest at the outside temperature.
PressureAtHeight PressureDifference(const ZoneGas& gas, double Z);

// Height of the neutral plane, where inside and outside pressure are equal (m). It may lie outside
// the compartment: -10 m when the floor is over-pressured, rHeight + 10 m when the upper layer is
// no warmer than the outside.
double ZP(const ZoneGas& gas);

// The same for one well-mixed zone at TU (m): where its isothermal column meets the outside one,
// however far away. A zone at the outside temperature has parallel columns and no such height: the
// plane is then put 10 m below the floor when the zone is over-pressured, 10 m above the ceiling
// when it is under-pressured, and at the floor when the pressures are equal.
double OneZoneNeutralPlane(const ZoneGas& gas);

// Flow through the strip [Z1, Z2] of a vertical opening of open width B (m) and contraction
// coefficient CD. Inflow is outside air, outflow the gas of the layer at each point, each with the
// orifice law of OrificeRoot.
struct StripFlow {
    double MIN = 0.0;  // kg/s, >= 0
    double MOUT = 0.0; // kg/s, <= 0
    double HIN = 0.0;  // W, enthalpy carried in
    double HOUT = 0.0; // W, enthalpy carried out
    int FIN = 0;       // 1 when at least one point has inflow of at least a millipascal
    int FOUT = 0;      // 1 when at least one point has outflow of at least a millipascal
};

StripFlow INTEGRAM(const ZoneGas& gas, double Z1, double Z2, double B, double CD);

} // namespace fyrel::engine
