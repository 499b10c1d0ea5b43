#pragma once
// The gas temperature file ".nat": the gas temperature at the member against time, written from the
// localised fire or a nominal curve and read by the steel heating and the gas temperature chart.

#include <filesystem>
#include <string>
#include <vector>

namespace fyrel::steel {

struct GasPoint {
    double time = 0;        // s
    double temperature = 0; // degC
};

// Writes the two header lines, the time-0 row with `initialTemperature` (degC), then `points`.
// Returns "" on success, otherwise the message to show; an earlier file is then left untouched.
std::string WriteGasTemperatureFile(const std::filesystem::path& path, double initialTemperature,
                                    const std::vector<GasPoint>& points);

struct GasTemperatureRead {
    bool ok = false;
    std::string message;
    std::vector<GasPoint> points; // the time-0 row included
};

// Every line after the two header lines holds two blank-separated numbers: time and temperature.
GasTemperatureRead ReadGasTemperatureFile(const std::filesystem::path& path);

} // namespace fyrel::steel
