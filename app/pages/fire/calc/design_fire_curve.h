#pragma once
// The fire-data curve: the design fire of EN 1991-1-2 Annex E (E.4: growth with the square of time,
// a steady state at the maximum rate of heat release, a linear decay once 70 % of the design fire load
// has burnt) or the points of the user fire table, with the legend values, the key values that the
// solver input reads back and the value-axis maximum of the chart.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fyrel::pages::fire {

struct UserFireTable;

enum class FireChartType { Rhr = 1, Pyrolysis = 2 };

// t_alpha (s) of a growth-rate name: "Slow" 600, "Medium" 300, "Fast" 150, "Ultra Fast" 75; 0 otherwise.
float GrowthTime(std::string_view growthRate);

// Inputs as read from the fire page; an input that is missing or not a valid number is 0.
struct DesignFireInput {
    float growthTime = 0;       // t_alpha, s to reach 1 MW
    float fireArea = 0;         // A, m2
    float rhrDensity = 0;       // RHRf, kW/m2
    float fireLoad = 0;         // q_f,k, MJ/m2
    float deltaQ1 = 0;          // factor of the fire risk area
    float deltaQ2 = 0;          // factor of the danger of fire activation
    float deltaN = 0;           // factor of the active fire-fighting measures
    float heatOfCombustion = 0; // Hc, MJ/kg
    float efficiency = 0;       // m, combustion efficiency factor
};

enum class DesignFireStatus {
    Computed,  // the key values hold
    ZeroPeak,  // no fire area or no heat release density: nothing is computed, no message
    Undefined, // the inputs give no usable curve: `message` says why; no key values exist
};

// The design fire's times and peaks. steadyStart = t1, steadyEnd = t1 + D2, fireEnd = t1 + D2 + D3 (s).
struct DesignFireKeys {
    DesignFireStatus status = DesignFireStatus::ZeroPeak;
    std::string message;
    float designFireLoad = 0; // q_f,d, MJ/m2
    float maxRhr = 0;         // Qmax, MW
    float t1 = 0, d2 = 0, d3 = 0;
    bool steadyState = false; // false: the fire load runs out during the growth phase
    float peakRhr = 0;        // MW: Qmax, or (t1/t_alpha)^2 without a steady state
    // Peak pyrolysis rate (kg/s). With a steady state it is a single-precision value; without, a
    // double-precision one, and its text then carries up to 15 significant digits.
    double peakPyrolysis = 0;

    float SteadyStart() const { return t1; }
    float SteadyEnd() const { return t1 + d2; }
    float FireEnd() const { return t1 + d2 + d3; }
    // The four hidden key values as plain number texts ("." as separator): t1, t1 + D2,
    // t1 + D2 + D3 and the peak pyrolysis rate, in the order the solver input writes them.
    std::array<std::string, 4> KeyTexts() const;
};

// Shared by the fire page and the solver-input writer.
DesignFireKeys ComputeDesignFireKeys(const DesignFireInput& input);

struct FirePoint {
    double minutes = 0;
    double value = 0; // MW or kg/s
};

// What one drawing of a fire-data chart needs. Legend texts use "." as the decimal separator.
struct FireDataChart {
    float peak = 0;
    std::array<std::string, 4> legend; // lblChart(0) to lblChart(3)
    std::vector<FirePoint> points;
    double valueAxisMaximum = 0;
    // gPeak and gAt: the peak in "0.00" and the time it is first reached, in minutes in "0.0".
    std::string reportPeak;
    std::string reportAt;
};

// Design fire: 53 points (growth in 50 steps, end of the steady state, end of the fire). Without
// key values (`keys.status` not Computed) the chart is empty.
struct DesignFireChart {
    DesignFireKeys keys;
    FireDataChart chart; // its peak is reached at t1
};
DesignFireChart ChartDesignFire(const DesignFireInput& input, FireChartType type);

// User fire: rows 1 to `points` of the table as they stand (empty cells and texts count as 0).
FireDataChart ChartUserFire(const UserFireTable& table, int points, FireChartType type, char decimalSeparator);

// Maximum of the value axis: the next whole MW above an RHR peak, the next tenth above a pyrolysis peak.
double FireDataAxisMaximum(FireChartType type, float peak);

} // namespace fyrel::pages::fire
