#include "app/steel/calc/zone_result_file.h"

#include "app/steel/calc/record_file.h"
#include "platform/files/result_rows.h"
#include "platform/files/run_files.h"

namespace fyrel::steel {

namespace {

// The fields of a row (result_rows.h): time, then 10 columns each from column 9 on.
constexpr std::size_t kTime = 0;
constexpr std::size_t kUpper = 2;         // columns 19-28
constexpr std::size_t kLower = 3;         // columns 29-38
constexpr std::size_t kHeatRelease = 7;   // columns 69-78
constexpr std::size_t kFireDiameter = 11; // columns 109-118

} // namespace

ZoneResultRead ReadZoneResults(const std::filesystem::path& path)
{
    ZoneResultRead read;
    read.message = ReadRecords(
        path, platform::result_file::kZone,
        [&read](const platform::ResultRow& row) {
            read.rows.push_back({row[kTime], row[kUpper], row[kLower], row[kHeatRelease], row[kFireDiameter]});
        },
        read.damage);
    read.ok = read.message.empty();
    return read;
}

} // namespace fyrel::steel
