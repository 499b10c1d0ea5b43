#pragma once
// Temperature history of a steel member in a gas temperature curve, by the simple explicit methods of
// EN 1993-1-2: 4.2.5.1 for an unprotected section and 4.2.5.2 for a section with fire protection.

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "app/steel/calc/gas_temperature_file.h"
#include "app/steel/calc/heating_properties.h"
#include "app/steel/calc/steel_temperature_file.h"

namespace fyrel::steel {

struct UnprotectedSection {
    double convection = 0; // alpha_c, W/m2K
    double emissivity = 0; // resultant emissivity eps_f eps_m
};

struct ProtectedSection {
    double thickness = 0;             // d_p, m
    std::vector<ProtectionRow> table; // at least one row
};

struct SteelHeatingInput {
    double density = kSteelDensity; // rho_a, kg/m3
    double sectionFactor = 0;       // Am/V or Ap/V, 1/m, used unchanged (no shadow factor)
    double endTime = 0;             // end of calculation, s
    double timeStep = kHeatingTimeStep;
    double printStep = 0; // s, a row of the result at every multiple
    std::variant<UnprotectedSection, ProtectedSection> section;
};

struct SteelHeatingResult {
    bool ok = false;
    std::string message; // why the heating failed
    std::string notice;  // the gas curve ended before the end of calculation
    std::vector<SteelRow> rows;
};

// Steps the steel temperature from the curve's first point. A point after the first whose time is 0
// ends the curve; the steel is heated only up to the curve's last time. `progress` receives the time
// of every step (s).
SteelHeatingResult HeatSteel(const SteelHeatingInput& input, std::vector<GasPoint> curve,
                             const std::function<void(double)>& progress = {});

// Percentage of the progress bar at time `t` of a heating to `endOfCalculation`, halves to even.
int HeatingProgressPercent(double t, double endOfCalculation);

} // namespace fyrel::steel
