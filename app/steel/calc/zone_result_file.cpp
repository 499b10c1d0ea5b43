#include "app/steel/calc/zone_result_file.h"

#include "app/steel/calc/record_file.h"
#include "platform/files/number_field.h"

namespace fyrel::steel {

namespace {

constexpr std::size_t kHeaderLines = 2;

} // namespace

ZoneResultRead ReadZoneResults(const std::filesystem::path& path)
{
    ZoneResultRead read;
    read.message = ReadRecords(
        path, kHeaderLines, "zone result file",
        [&read](const std::string& line) {
            using platform::ReadColumn;
            read.rows.push_back({ReadColumn(line, 1, 8), ReadColumn(line, 19, 28), ReadColumn(line, 29, 38),
                                 ReadColumn(line, 69, 78), ReadColumn(line, 109, 118)});
        },
        /*completeOnly=*/true);
    read.ok = read.message.empty();
    return read;
}

} // namespace fyrel::steel
