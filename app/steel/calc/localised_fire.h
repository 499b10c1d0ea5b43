#pragma once
// Gas temperature at the member in a localised fire whose flame impacts the ceiling (EN 1991-1-2
// Annex C): the heat flux at the ceiling from the zone results, and the surface temperature at which
// the net heat flux vanishes. Optionally the larger of that and the hot-zone temperature.

#include <filesystem>
#include <string>
#include <vector>

#include "app/steel/calc/gas_temperature_file.h"
#include "app/steel/calc/zone_result_file.h"

namespace fyrel::steel {

// Net heat flux (W/m2) at a surface of `theta` degC receiving `flux`, ambient 20 degC.
float NetHeatFlux(float theta, float flux, float convection, float emissivity);

inline constexpr float kNoRoot = -1.0F;

// Bisection for the root of NetHeatFlux in [low, high]; kNoRoot when the interval brackets none or
// 40 halvings do not reach `tolerance`.
float FindRoot(float flux, float convection, float emissivity, float low, float high, float tolerance);

// y of Annex C: (r + H + z') / (Lh + H + z') for a heat release `q` (W), a fire diameter `d` (m), the
// fire-to-ceiling distance `h` (m) and the horizontal distance `r` (m) from the fire axis.
float LocalisedFireRatio(float q, float d, float h, float r);

// Heat flux (W/m2) received at the ceiling at the ratio `y`.
float CeilingHeatFlux(float y);

struct LocalisedFireInput {
    float ceilingHeight = 0;      // m, the compartment's height
    float fireElevation = 0;      // m
    float distance = 0;           // r, m, from the fire axis to the member
    float convection = 0;         // alpha_c, W/m2K
    float emissivity = 0;         // resultant emissivity
    float initialTemperature = 0; // T0, K
    bool maximumOfBoth = false;   // the larger of the localised fire and the hot zone
};

struct LocalisedFireResult {
    bool ok = false;
    std::string message;
    std::vector<GasPoint> points; // without the time-0 row
};

// One point per zone result row past time 0: two-zone rows with a fire diameter; one-zone rows only
// for the maximum of both. Fails, with the time, where no temperature up to 2000 degC balances the
// flux, and beyond 8192 points.
LocalisedFireResult ComputeLocalisedFireCurve(const LocalisedFireInput& input, const std::vector<ZoneResultRow>& rows);

// Reads `priPath`, writes `natPath` with the time-0 row at T0; on failure no file is written.
LocalisedFireResult ComputeLocalisedFire(const LocalisedFireInput& input, const std::filesystem::path& priPath,
                                         const std::filesystem::path& natPath);

} // namespace fyrel::steel
