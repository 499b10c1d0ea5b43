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
    std::string message;          // why the file cannot be read
    std::vector<GasPoint> points; // the time-0 row included
    // Where the rows end before the file does; empty when every row reads whole.
    std::string damage;
};

// Every line after the two header lines holds two blank-separated numbers, time and temperature;
// the rows end at the first line that does not read whole (result_rows.h).
GasTemperatureRead ReadGasTemperatureFile(const std::filesystem::path& path);

} // namespace fyrel::steel
