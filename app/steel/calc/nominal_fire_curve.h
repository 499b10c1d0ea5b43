#pragma once
// Nominal fire curves: ISO 834 (EN 1991-1-2 3.2.1), the hydrocarbon curve (EN 1991-1-2 3.2.3) and
// ASTM E119 from its point table, one point a minute, written as a gas temperature file.

#include <filesystem>
#include <string>
#include <vector>

#include "app/steel/calc/gas_temperature_file.h"

namespace fyrel::steel {

enum class NominalCurve { Iso834 = 1, AstmE119 = 2, Hydrocarbon = 3 };

// Base-10 logarithm; 0 for 0.
double Log10(double x);

// Gas temperature (degC) of the curve `minutes` after ignition.
double NominalFireTemperature(NominalCurve curve, double minutes);

// Points one minute apart up to the end of calculation, so that the curve always reaches it.
std::vector<GasPoint> NominalFireCurve(NominalCurve curve, double endTime);

struct NominalCurveWrite {
    bool ok = false;
    std::string message;
    int points = 0; // rows after the time-0 row
};

// Writes the curve to `path`; the time-0 row holds the initial temperature (degC).
NominalCurveWrite WriteNominalCurve(const std::filesystem::path& path, NominalCurve curve, double endTime,
                                    double initialTemperature);

} // namespace fyrel::steel
