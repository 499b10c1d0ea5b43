#include "app/steel/calc/zone_result_file.h"

#include "app/steel/calc/record_file.h"
#include "platform/files/result_rows.h"
#include "platform/files/run_files.h"

namespace fyrel::steel {

ZoneResultRead ReadZoneResults(const std::filesystem::path& path)
{
    ZoneResultRead read;
    read.message = ReadRecords(
        path, platform::result_file::kZone,
        [&read](const platform::ResultRow& row) {
            using namespace platform::zone_row;
            read.rows.push_back({row[kTime], row[kUpperGas], row[kLowerGas], row[kHeatRelease], row[kFireDiameter]});
        },
        read.damage);
    read.ok = read.message.empty();
    return read;
}

} // namespace fyrel::steel
