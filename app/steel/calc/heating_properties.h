#pragma once
// Material properties of the steel heating: the specific heat of steel after EN 1993-1-2 3.4.1.2 and
// the properties of a fire protection material interpolated in temperature.

#include <vector>

namespace fyrel::steel {

inline constexpr double kSteelDensity = 7850.0;     // kg/m3
inline constexpr double kHeatingTimeStep = 0.5;     // s, the explicit step of EN 1993-1-2 4.2.5
inline constexpr double kStefanBoltzmann = 5.67e-8; // W/m2K4

// Specific heat of steel (J/kgK) at `theta` (degC), used from 0 degC; 0 below 0 and from 1200 degC.
double SteelSpecificHeat(double theta);

// One row of the protection property table, ascending in temperature.
struct ProtectionRow {
    double temperature = 0;  // degC
    double unitMass = 0;     // kg/m3
    double specificHeat = 0; // J/kgK
    double conductivity = 0; // W/mK
};

// The properties at `theta`: those of the first or last row outside the table, linear in between.
// A table of one row gives constant properties. The table holds at least one row.
ProtectionRow InterpolateProtection(const std::vector<ProtectionRow>& table, double theta);

} // namespace fyrel::steel
