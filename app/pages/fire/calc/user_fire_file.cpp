#include "app/pages/fire/calc/user_fire_file.h"

#include <vector>

#include "platform/files/cp1252.h"
#include "platform/files/number_field.h"
#include "platform/files/whole_text_file.h"

namespace fyrel::pages::fire {

const char* const kUserFireForeignMessage = "This file was not created by Fyrel.\n";

namespace {

constexpr int kFieldWidth = 10;
constexpr const char* kAreaChecked = "Fire Area: Checked";
constexpr const char* kAreaUnchecked = "Fire Area: Unchecked";
constexpr const char* kHeading = "      Time       RHR        mf      Area";
constexpr const char* kUnits = "     [sec]      [MW]    [kg/s]      [m" FYREL_CP1252_SUPERSCRIPT_TWO "]";

// Blank-separated fields, runs of blanks counting as one.
std::vector<std::string> SplitAtBlanks(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ')
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ')
            ++i;
        if (i > start)
            fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

// Where the loose fields of a line go, by column mode: table column of field 1, 2, ...
std::vector<int> LooseColumns(const UserFireModes& modes)
{
    std::vector<int> columns = {1, 2};
    if (modes.columns == UserFireColumns::OnlyMf)
        columns = {1, 3};
    if (modes.columns == UserFireColumns::RhrAndMf)
        columns = {1, 2, 3};
    // The area field is taken only while the area is input; it still holds its place.
    columns.push_back(modes.areaInput ? 4 : 0);
    return columns;
}

UserFireFileRead Refuse(UserFireFileRead read, std::string message)
{
    read.ok = false;
    read.message = std::move(message);
    return read;
}

} // namespace

const char* UserFireColumnsCaption(UserFireColumns columns)
{
    switch (columns) {
    case UserFireColumns::RhrAndMf: return "RHR and mf";
    case UserFireColumns::OnlyRhr: return "Only RHR";
    case UserFireColumns::OnlyMf: return "Only mf";
    }
    return "";
}

std::string WriteUserFireFile(const std::filesystem::path& path, const UserFireTable& table, int points,
                              const UserFireModes& modes, char decimalSeparator)
{
    std::vector<std::string> lines = {UserFireColumnsCaption(modes.columns),
                                      modes.areaInput ? kAreaChecked : kAreaUnchecked, kHeading, kUnits};
    for (int row = 1; row <= points; ++row) {
        std::string line;
        for (int column = 1; column <= 4; ++column) {
            const std::string shown = platform::Utf8ToCp1252(table.DisplayText(row, column, decimalSeparator));
            line += platform::FileNumberText(shown, kFieldWidth, decimalSeparator);
        }
        lines.push_back(std::move(line));
    }
    const int error = platform::SaveTextFile(path, lines);
    if (error == 0)
        return {};
    return "Error Save File " + platform::DescribeError(error);
}

UserFireFileRead ReadUserFireFile(const std::filesystem::path& path, const UserFireModes& currentModes)
{
    UserFireFileRead read;
    read.modes = currentModes;
    std::vector<std::string> lines;
    if (const int error = platform::ReadTextFile(path, lines); error != 0) {
        return Refuse(std::move(read), "Error File Open " + platform::DescribeError(error));
    }
    const std::string first = lines.empty() ? std::string() : lines.front();
    bool known = true;
    if (first == UserFireColumnsCaption(UserFireColumns::OnlyRhr)) {
        read.modes.columns = UserFireColumns::OnlyRhr;
    } else if (first == UserFireColumnsCaption(UserFireColumns::OnlyMf)) {
        read.modes.columns = UserFireColumns::OnlyMf;
    } else if (first == UserFireColumnsCaption(UserFireColumns::RhrAndMf)) {
        read.modes.columns = UserFireColumns::RhrAndMf;
    } else {
        known = false;
    }

    std::size_t next = 1;
    if (known) {
        read.modes.areaInput = lines.size() > 1 && lines[1] == kAreaChecked;
        next = 4; // the caption, the area line and the two heading lines
    } else {
        read.notCreatedByFyrel = true;
    }
    const std::vector<int> loose = LooseColumns(read.modes);
    int row = 0;
    for (std::size_t i = next; i < lines.size(); ++i) {
        if (++row > kUserFireRows)
            return Refuse(std::move(read), kUserFireTooLongMessage);
        if (known) {
            for (int column = 1; column <= 4; ++column) {
                const auto start = static_cast<std::size_t>((column - 1) * kFieldWidth + 1);
                read.table.Cell(row, column) = platform::ReadColumn(lines[i], start, start + kFieldWidth - 1);
            }
            continue;
        }
        const std::vector<std::string> fields = SplitAtBlanks(lines[i]);
        for (std::size_t f = 0; f < fields.size() && f < loose.size(); ++f) {
            if (loose[f] != 0)
                read.table.Cell(row, loose[f]) = platform::Cp1252ToUtf8(fields[f]);
        }
    }
    if (CountUserFirePoints(read.table, read.modes) > kUserFireMaxPoints) {
        return Refuse(std::move(read), kUserFireTooLongMessage);
    }
    read.ok = true;
    return read;
}

} // namespace fyrel::pages::fire
