#include "app/steel/calc/steel_temperature_file.h"

#include "app/steel/calc/record_file.h"
#include "platform/files/cp1252.h"
#include "platform/files/fixed_format.h"
#include "platform/files/number_field.h"
#include "platform/files/result_rows.h"
#include "platform/files/run_files.h"

namespace fyrel::steel {

namespace {

constexpr const char* kUnprotectedTitle = " Unprotected section submitted to a natural fire.";
constexpr const char* kUnprotectedColumns = " Time[s]  GasT[" FYREL_CP1252_DEGREE "C] SteelT[" FYREL_CP1252_DEGREE "C]";
constexpr const char* kProtectedTitle = " Protected section submitted to a natural fire.";
constexpr const char* kProtectedColumns =
    " Time[s]   GasT[" FYREL_CP1252_DEGREE "C]   SteelT[" FYREL_CP1252_DEGREE "C]";

} // namespace

std::string WriteSteelTemperatureFile(const std::filesystem::path& path, bool protectedSection,
                                      const std::vector<SteelRow>& rows)
{
    std::vector<std::string> lines = {protectedSection ? kProtectedTitle : kUnprotectedTitle,
                                      protectedSection ? kProtectedColumns : kUnprotectedColumns};
    for (const SteelRow& row : rows) {
        lines.push_back(
            platform::FileNumberText(platform::DecimalsText(row.time, 1), platform::steel_row::kTimeWidth)
            + platform::FileNumberText(platform::DecimalsText(row.gas, 2), platform::steel_row::kValueWidth)
            + platform::FileNumberText(platform::DecimalsText(row.steel, 2), platform::steel_row::kValueWidth));
    }
    return WriteRecords(path, platform::LayoutOfResultFile(platform::result_file::kSteelTemperature)->what, lines);
}

SteelTemperatureRead ReadSteelTemperatureFile(const std::filesystem::path& path)
{
    SteelTemperatureRead read;
    read.message = ReadRecords(
        path, platform::result_file::kSteelTemperature,
        [&read](const platform::ResultRow& row) {
            using namespace platform::steel_row;
            read.rows.push_back({row[kTime], row[kGas], row[kSteel]});
        },
        read.damage);
    read.ok = read.message.empty();
    return read;
}

} // namespace fyrel::steel
