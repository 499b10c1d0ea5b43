#include "app/steel/calc/record_file.h"

#include "platform/files/result_rows.h"
#include "platform/files/whole_text_file.h"

namespace fyrel::steel {

std::string ReadRecords(const std::filesystem::path& path, const char* extension,
                        const std::function<void(const platform::ResultRow&)>& record, std::string& damage)
{
    const platform::RowLayout& layout = *platform::LayoutOfResultFile(extension);
    const platform::ResultRows rows = platform::ReadResultRows(path, layout);
    if (rows.error != 0) {
        return std::string("The ") + layout.what + " " + path.string()
               + " cannot be read: " + platform::DescribeError(rows.error);
    }
    for (const platform::ResultRow& row : rows.rows) {
        record(row);
    }
    damage = platform::DamageText(layout, path, rows);
    return {};
}

std::string WriteRecords(const std::filesystem::path& path, const char* what, const std::vector<std::string>& lines)
{
    const int error = platform::SaveTextFile(path, lines);
    if (error == 0)
        return {};
    return std::string("The ") + what + " " + path.string() + " cannot be written: " + platform::DescribeError(error);
}

} // namespace fyrel::steel
