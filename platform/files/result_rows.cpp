#include "platform/files/result_rows.h"

#include "platform/files/number_field.h"
#include "platform/files/run_files.h"
#include "platform/files/text_file_reader.h"

#include <algorithm>
#include <cerrno>

namespace fyrel::platform {
namespace {

std::vector<std::size_t> TimeAndValues(int timeWidth, int valueWidth, std::size_t fields)
{
    std::vector<std::size_t> widths{static_cast<std::size_t>(timeWidth)};
    widths.insert(widths.end(), fields - 1, static_cast<std::size_t>(valueWidth));
    return widths;
}

// Every field of the layout.
const RowKind kEveryField{{}, {}, "every field is written and read"};

const RowLayout kZoneLayout{"zone result file",
                            2,
                            TimeAndValues(zone_row::kTimeWidth, zone_row::kValueWidth, zone_row::kFieldCount),
                            0,
                            {kEveryField,
                             // After the switch to one zone there is no lower layer and no interface; the row stops
                             // after the fire diameter (the plume's virtual origin and flame length, which no reader
                             // takes, may stand after it).
                             {{zone_row::kLowerGas, zone_row::kInterface},
                              {zone_row::kVirtualOrigin, zone_row::kFlameLength},
                              "one zone: no lower layer and no interface"}},
                            true};
const RowLayout kSteelLayout{"steel temperature file",
                             2,
                             TimeAndValues(steel_row::kTimeWidth, steel_row::kValueWidth, steel_row::kFieldCount),
                             0,
                             {kEveryField},
                             false};
const RowLayout kGasLayout{"gas temperature file", 2, {}, gas_row::kFieldCount, {kEveryField}, false};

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
    row.fields.resize(count);
    return row;
}

// Whether the row is one of the layout's kinds: each field it needs there, each other blank.
bool OfAKind(const ResultRow& row, const RowLayout& layout)
{
    return std::any_of(layout.kinds.begin(), layout.kinds.end(), [&](const RowKind& kind) {
        for (std::size_t field = 0; field < layout.FieldCount(); ++field) {
            const auto in = [field](const std::vector<std::size_t>& fields) {
                return std::find(fields.begin(), fields.end(), field) != fields.end();
            };
            if (!in(kind.mayBeBlank) && row.Blank(field) != in(kind.blank)) {
                return false;
            }
        }
        return true;
    });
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
        const bool whole = reader.LineEnded() && row && OfAKind(*row, layout);
        // A doubled row, or one whose time goes back, belongs to no run that went forward.
        const bool timeBack = whole && !read.rows.empty() && (*row)[0] <= read.rows.back()[0];
        if (!whole || timeBack) {
            read.damagedLine = number;
            read.cut = !reader.LineEnded();
            read.timeBack = timeBack;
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
           + (read.cut ? " is cut short" : " is damaged") + " at line " + std::to_string(read.damagedLine)
           + (read.timeBack ? " (its time does not come after the row before)" : "");
}

std::string NoRowText(const RowLayout& layout, const std::filesystem::path& path, const ResultRows& read)
{
    if (!read.rows.empty()) {
        return {};
    }
    if (read.damagedLine != 0) {
        return DamageText(layout, path, read) + ": it holds no whole row.";
    }
    return std::string("The ") + layout.what + " " + path.filename().string() + " holds no row.";
}

} // namespace fyrel::platform
