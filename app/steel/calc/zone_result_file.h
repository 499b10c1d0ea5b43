#pragma once
// The zone result file ".pri" as the steel calculation reads it: two header lines, then one row per
// printing time with fixed columns. A one-zone row leaves the lower-layer column blank.

#include <filesystem>
#include <string>
#include <vector>

namespace fyrel::steel {

struct ZoneResultRow {
    double time = 0;         // s, columns 1-8
    double upper = 0;        // upper-layer (or single zone) temperature, degC, columns 19-28
    double lower = 0;        // lower-layer temperature, degC, columns 29-38; 0 when blank
    double heatRelease = 0;  // rate of heat release, W, columns 69-78
    double fireDiameter = 0; // m, columns 109-118
};

struct ZoneResultRead {
    bool ok = false;
    std::string message; // why the file cannot be read
    std::vector<ZoneResultRow> rows;
    // Where the rows end before the file does ("The zone result file Hall.pri is damaged at line
    // 12"); empty when every row reads whole.
    std::string damage;
};

// The rows after the two header lines, up to the first that does not read whole (result_rows.h).
// A one-zone row's blank lower-layer field reads 0. A last line that the engine did not finish (no
// line break) is no row.
ZoneResultRead ReadZoneResults(const std::filesystem::path& path);

} // namespace fyrel::steel
