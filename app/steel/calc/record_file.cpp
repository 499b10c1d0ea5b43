#include "app/steel/calc/record_file.h"

#include "platform/files/result_rows.h"
#include "platform/files/whole_text_file.h"

#include <cstring>

namespace fyrel::steel {

std::string ReadRecords(const std::filesystem::path& path, const char* extension,
                        const std::function<void(const platform::ResultRow&)>& record, std::string& damage)
{
    const platform::RowLayout& layout = *platform::LayoutOfResultFile(extension);
    const platform::ResultRows rows = platform::ReadResultRows(path, layout);
    if (rows.error != 0) {
        return std::string("The ") + layout.what + " " + path.string()
               + " cannot be read: " + std::strerror(rows.error);
    }
    damage = platform::DamageText(layout, path, rows);
    // A file without a whole row gives no number to stand on, only its reason.
    if (rows.rows.empty()) {
        return platform::NoRowText(layout, path, rows);
    }
    for (const platform::ResultRow& row : rows.rows) {
        record(row);
    }
    return {};
}

std::string WriteRecords(const std::filesystem::path& path, const char* what, const std::vector<std::string>& lines)
{
    const int error = platform::SaveTextFile(path, lines);
    if (error == 0)
        return {};
    return std::string("The ") + what + " " + path.string() + " cannot be written: " + std::strerror(error);
}

} // namespace fyrel::steel
