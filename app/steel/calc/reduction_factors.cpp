#include "app/steel/calc/reduction_factors.h"

#include "app/steel/calc/steel_constants.h"

#include <array>

namespace fyrel::steel {

namespace {

struct ReductionRow {
    float theta; // °C
    double ky;   // effective yield strength
    double kE;   // slope of the linear elastic range
};

// Carbon steel, EN 1993-1-2 Table 3.1 (the proportional limit kp is not needed by the checks).
constexpr std::array<ReductionRow, 13> kCarbonSteel{{
    {20, 1.000, 1.000},
    {100, 1.000, 1.000},
    {200, 1.000, 0.900},
    {300, 1.000, 0.800},
    {400, 1.000, 0.700},
    {500, 0.780, 0.600},
    {600, 0.470, 0.310},
    {700, 0.230, 0.130},
    {800, 0.110, 0.090},
    {900, 0.060, 0.0675},
    {1000, 0.040, 0.0450},
    {1100, 0.020, 0.0225},
    {1200, 0.000, 0.0000},
}};

// Intervals are found from the top down by "theta above the row's temperature", so a tabulated
// temperature belongs to the interval below it; at and below 100 °C every factor is 1.
float Interpolate(float theta, double ReductionRow::*factor)
{
    if (theta > kCarbonSteel.back().theta) {
        return 0;
    }
    for (std::size_t i = kCarbonSteel.size() - 1; i-- > 1;) {
        const ReductionRow& lower = kCarbonSteel[i];
        if (theta > lower.theta) {
            const double drop = lower.*factor - kCarbonSteel[i + 1].*factor;
            return Single(lower.*factor - (static_cast<double>(theta) - lower.theta) * drop / 100);
        }
    }
    return 1;
}

} // namespace

float ReductionYield(float theta)
{
    return Interpolate(theta, &ReductionRow::ky);
}

float ReductionElastic(float theta)
{
    return Interpolate(theta, &ReductionRow::kE);
}

} // namespace fyrel::steel
