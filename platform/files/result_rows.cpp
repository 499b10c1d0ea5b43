#include "platform/files/result_rows.h"

#include "platform/files/number_field.h"
#include "platform/files/run_files.h"
#include "platform/files/text_file_reader.h"

#include <algorithm>
#include <cerrno>

namespace fyrel::platform {
namespace {

constexpr std::size_t kTimeWidth = 8;
constexpr std::size_t kValueWidth = 10;
constexpr std::size_t kZoneValueFields = 13;

std::vector<std::size_t> TimeAndValues(std::size_t values)
{
    std::vector<std::size_t> widths{kTimeWidth};
    widths.insert(widths.end(), values, kValueWidth);
    return widths;
}

const RowLayout kZoneLayout{"zone result file", 2, TimeAndValues(kZoneValueFields), 0, true};
const RowLayout kSteelLayout{"steel temperature file", 2, TimeAndValues(2), 0, false};
const RowLayout kGasLayout{"gas temperature file", 2, {}, 2, false};

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// One field's text: blank gives nothing, a number its value, asterisks (too wide for the field)
// the value 0 as the files have always read them, but for the time (`first`), which no row can do
// without; anything else does not read whole.
bool ReadField(std::string_view text, bool first, std::optional<double>& value)
{
    const std::string_view field = Trimmed(text);
    value.reset();
    if (field.empty()) {
        return true;
    }
    if (field.find_first_not_of('*') == std::string_view::npos) {
        if (first) {
            return false;
        }
        value = 0.0;
        return true;
    }
    // A number as the files write it, "." its decimal point: the grammar of a typed number.
    value = ReadTypedNumber(field, '.');
    return value.has_value();
}

std::optional<ResultRow> FixedRow(const std::string& line, const std::vector<std::size_t>& widths)
{
    ResultRow row;
    std::size_t start = 0;
    for (const std::size_t width : widths) {
        std::optional<double>& value = row.fields.emplace_back();
        if (start < line.size() && !ReadField(std::string_view(line).substr(start, width), start == 0, value)) {
            return std::nullopt;
        }
        start += width;
    }
    // Nothing may stand beyond the last field.
    if (start < line.size() && !Trimmed(std::string_view(line).substr(start)).empty()) {
        return std::nullopt;
    }
    return row;
}

std::optional<ResultRow> SeparatedRow(const std::string& line, std::size_t count)
{
    ResultRow row;
    std::size_t i = 0;
    while (true) {
        const std::size_t start = line.find_first_not_of(' ', i);
        if (start == std::string::npos) {
            break;
        }
        const std::size_t end = std::min(line.find(' ', start), line.size());
        std::optional<double>& value = row.fields.emplace_back();
        if (row.fields.size() > count
            || !ReadField(std::string_view(line).substr(start, end - start), row.fields.size() == 1, value)) {
            return std::nullopt;
        }
        i = end;
    }
    if (row.fields.size() != count) {
        return std::nullopt;
    }
    return row;
}

} // namespace

const RowLayout* LayoutOfResultFile(std::string_view extension)
{
    if (extension == result_file::kZone) {
        return &kZoneLayout;
    }
    if (extension == result_file::kSteelTemperature) {
        return &kSteelLayout;
    }
    if (extension == result_file::kGasTemperature) {
        return &kGasLayout;
    }
    return nullptr;
}

std::size_t FieldAtColumn(const RowLayout& layout, std::size_t column)
{
    std::size_t start = 1;
    for (std::size_t field = 0; field < layout.widths.size(); ++field) {
        if (column < start + layout.widths[field]) {
            return field;
        }
        start += layout.widths[field];
    }
    return layout.widths.size();
}

ResultRows ReadResultRows(const std::filesystem::path& path, const RowLayout& layout)
{
    ResultRows read;
    TextFileReader reader;
    errno = 0;
    if (!reader.Open(path)) {
        read.error = errno != 0 ? errno : ENOENT;
        return read;
    }
    std::string line;
    std::size_t number = 0;
    while (reader.ReadLine(line)) {
        ++number;
        if (number <= layout.headerLines) {
            continue;
        }
        if (!reader.LineEnded() && layout.lastLineMayBeUnfinished) {
            break;
        }
        std::optional<ResultRow> row =
            layout.widths.empty() ? SeparatedRow(line, layout.separatedFields) : FixedRow(line, layout.widths);
        // A row without its time is no row.
        if (!reader.LineEnded() || !row || row->Blank(0)) {
            read.damagedLine = number;
            read.cut = !reader.LineEnded();
            break;
        }
        read.rows.push_back(std::move(*row));
    }
    if (reader.Failed()) {
        read.error = errno != 0 ? errno : EIO;
        read.rows.clear();
        read.damagedLine = 0;
        return read;
    }
    read.headerMissing = number < layout.headerLines;
    return read;
}

std::string DamageText(const RowLayout& layout, const std::filesystem::path& path, const ResultRows& read)
{
    if (read.damagedLine == 0) {
        return {};
    }
    return std::string("The ") + layout.what + " " + path.filename().string()
           + (read.cut ? " is cut short" : " is damaged") + " at line " + std::to_string(read.damagedLine);
}

} // namespace fyrel::platform
