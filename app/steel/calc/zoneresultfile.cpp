#include "app/steel/calc/zoneresultfile.h"

#include "app/steel/calc/recordfile.h"
#include "platform/files/numberfield.h"

namespace fyrel::steel {

namespace {

constexpr std::size_t kHeaderLines = 2;

} // namespace

ZoneResultRead ReadZoneResults(const std::filesystem::path& path)
{
    ZoneResultRead read;
    std::vector<std::string> records;
    read.message = ReadRecords(path, kHeaderLines, "zone result file", records);
    if (!read.message.empty()) return read;
    for (const std::string& line : records) {
        using files::ReadColumn;
        read.rows.push_back({ReadColumn(line, 1, 8), ReadColumn(line, 19, 28), ReadColumn(line, 29, 38),
            ReadColumn(line, 69, 78), ReadColumn(line, 109, 118)});
    }
    read.ok = true;
    return read;
}

} // namespace fyrel::steel
