#pragma once

// The runs of the reference's own checks: a solver input already in place at base.DAT, run
// through the engine without a window, and the highest upper-layer temperature of its rows.

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "tests/engine/e2e_support.h"

namespace fyrel::doc::test {

inline engine::RunEnd RunQuietly(const std::filesystem::path& base, double toleranceScale = 1.0)
{
    engine::RunCallbacks callbacks;
    callbacks.message = [](std::string_view) {};
    callbacks.progress = [](double, double) { return false; };
    engine::RunSeams seams;
    seams.toleranceScale = toleranceScale;
    return engine::RunZone(base.string(), callbacks, seams);
}

// degC, over the rows of the ".pri" file.
inline double PeakUpperTemperature(const std::filesystem::path& base)
{
    double peak = -273.0;
    for (const std::string& row : engine::test::ZoneRows(base)) {
        peak = std::max(peak, engine::test::ReadZoneRow(row).TU);
    }
    return peak;
}

} // namespace fyrel::doc::test
