#pragma once
// The steel temperature file ".stt": time, gas temperature and steel temperature of the member.

#include <filesystem>
#include <string>
#include <vector>

namespace fyrel::steel {

struct SteelRow {
    double time = 0;  // s
    double gas = 0;   // degC
    double steel = 0; // degC
};

// Returns "" on success, otherwise the message to show; an earlier file is then left untouched.
std::string WriteSteelTemperatureFile(const std::filesystem::path& path, bool protectedSection,
                                      const std::vector<SteelRow>& rows);

struct SteelTemperatureRead {
    bool ok = false;
    std::string message; // why the file cannot be read
    std::vector<SteelRow> rows;
    // Where the rows end before the file does; empty when every row reads whole.
    std::string damage;
};

// Columns 1-8 time, 9-18 gas and 19-28 steel temperature, up to the first row that does not read
// whole (result_rows.h).
SteelTemperatureRead ReadSteelTemperatureFile(const std::filesystem::path& path);

} // namespace fyrel::steel
