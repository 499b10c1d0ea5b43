#include "app/steel/calc/steel_temperature_file.h"

#include <string_view>

#include "app/pages/fire/calc/file_text.h"

namespace fyrel {

namespace {

// The degree sign is the single code-page byte 0xB0.
constexpr const char* kUnprotectedTitle = " Unprotected section submitted to a natural fire.";
constexpr const char* kUnprotectedColumns = " Time[s]  GasT[\xB0" "C] SteelT[\xB0" "C]";
constexpr const char* kProtectedTitle = " Protected section submitted to a natural fire.";
constexpr const char* kProtectedColumns = " Time[s]   GasT[\xB0" "C]   SteelT[\xB0" "C]";

}  // namespace

std::string WriteSteelTemperatureFile(const std::filesystem::path& path, bool protectedSection,
                                      const std::vector<SteelRow>& rows) {
  std::vector<std::string> lines = {protectedSection ? kProtectedTitle : kUnprotectedTitle,
                                    protectedSection ? kProtectedColumns : kUnprotectedColumns};
  for (const SteelRow& row : rows) {
    lines.push_back(filetext::FormatFileNumber(filetext::FormatFixed(row.time, 1), 8) +
                    filetext::FormatFileNumber(filetext::FormatFixed(row.gas, 2), 10) +
                    filetext::FormatFileNumber(filetext::FormatFixed(row.steel, 2), 10));
  }
  const std::string error = filetext::WriteTextFile(path, lines);
  if (error.empty()) return {};
  return "The steel temperature file " + path.string() + " cannot be written: " + error;
}

SteelTemperatureRead ReadSteelTemperatureFile(const std::filesystem::path& path) {
  SteelTemperatureRead read;
  std::vector<std::string> lines;
  if (const std::string error = filetext::ReadTextLines(path, lines); !error.empty()) {
    read.message = "The steel temperature file " + path.string() + " cannot be read: " + error;
    return read;
  }
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    using filetext::ReadColumn;
    read.rows.push_back({ReadColumn(line, 1, 8), ReadColumn(line, 9, 18), ReadColumn(line, 19, 28)});
  }
  read.ok = true;
  return read;
}

}  // namespace fyrel
