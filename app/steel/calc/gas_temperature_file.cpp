#include "app/steel/calc/gas_temperature_file.h"

#include "app/steel/calc/record_file.h"
#include "platform/files/cp1252.h"
#include "platform/files/fixed_format.h"
#include "platform/files/general_text.h"
#include "platform/files/number_field.h"
#include "platform/files/result_rows.h"
#include "platform/files/run_files.h"

namespace fyrel::steel {

namespace {

constexpr const char* kHeader1 = "    Time      Temp";
constexpr const char* kHeader2 = "     [s]      [" FYREL_CP1252_DEGREE "C]";

// Times in their shortest plain form (60, 60.5), as a single-precision number shows itself.
std::string Row(double time, double temperature)
{
    return platform::FileNumberText(platform::GeneralText(static_cast<float>(time)), platform::gas_row::kTimeWidth)
           + platform::FileNumberText(platform::DecimalsText(temperature, 2), platform::gas_row::kValueWidth);
}

} // namespace

std::string WriteGasTemperatureFile(const std::filesystem::path& path, double initialTemperature,
                                    const std::vector<GasPoint>& points)
{
    std::vector<std::string> lines = {kHeader1, kHeader2, Row(0.0, initialTemperature)};
    for (const GasPoint& p : points)
        lines.push_back(Row(p.time, p.temperature));
    return WriteRecords(path, platform::LayoutOfResultFile(platform::result_file::kGasTemperature)->what, lines);
}

GasTemperatureRead ReadGasTemperatureFile(const std::filesystem::path& path)
{
    GasTemperatureRead read;
    read.message = ReadRecords(
        path, platform::result_file::kGasTemperature,
        [&read](const platform::ResultRow& row) {
            read.points.push_back({row[platform::gas_row::kTime], row[platform::gas_row::kTemperature]});
        },
        read.damage);
    read.ok = read.message.empty();
    return read;
}

} // namespace fyrel::steel
