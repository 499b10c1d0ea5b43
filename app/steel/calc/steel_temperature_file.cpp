#include "app/steel/calc/steel_temperature_file.h"


#include "app/pages/fire/calc/file_text.h"

namespace fyrel {

namespace {

constexpr const char* kWhat = "steel temperature file";
constexpr std::size_t kHeaderLines = 2;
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
  return filetext::WriteRecords(path, kWhat, lines);
}

SteelTemperatureRead ReadSteelTemperatureFile(const std::filesystem::path& path) {
  SteelTemperatureRead read;
  std::vector<std::string> records;
  read.message = filetext::ReadRecords(path, kHeaderLines, kWhat, records);
  if (!read.message.empty()) return read;
  for (const std::string& line : records) {
    using filetext::ReadColumn;
    read.rows.push_back({ReadColumn(line, 1, 8), ReadColumn(line, 9, 18), ReadColumn(line, 19, 28)});
  }
  read.ok = true;
  return read;
}

}  // namespace fyrel
