#pragma once

#include "platform/files/fixed_format.h"
#include "platform/files/result_rows.h"

#include <initializer_list>
#include <string>

// Rows of the zone result file as the engine writes them, for the files a test lays beside a
// project: every field a reader needs is there.

namespace fyrel::test {

// One two-zone row without its line break: the time, the upper layer at `upper` degC and plain
// values in the other fields.
inline std::string ZoneRow(double time, double upper = 20.0)
{
    using namespace platform::zone_row;
    std::string row = platform::FormatFixed(time, kTimeWidth, 1);
    const double values[kFieldCount - 1] = {0.0, upper, 20.0, 2.0, 16.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.1, -0.2, 0.5};
    for (std::size_t field = kFloorPressure; field < kFieldCount; ++field) {
        const bool heatRelease = field == kHeatReleaseData || field == kHeatRelease;
        row += platform::FormatFixed(values[field - 1], kValueWidth, heatRelease ? 0 : 3);
    }
    return row;
}

// Whole rows at the times given (s), each with its line break.
inline std::string ZoneRows(std::initializer_list<double> times)
{
    std::string rows;
    for (const double time : times) {
        rows += ZoneRow(time) + "\r\n";
    }
    return rows;
}

} // namespace fyrel::test
