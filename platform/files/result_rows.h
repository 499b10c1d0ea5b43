#pragma once

// The rows of a result file beside a project (".pri", ".stt", ".nat"): header lines, then one row
// a line. A row reads whole when each of its fields is blank, a number or filled with asterisks
// (a value too wide for its field) and its time is a number; the first line that does not read
// whole ends the rows there, and every reader names that line as damage rather than read a
// "468..0" as 468. One reader for every file, so that the charts, the steel steps and the end of
// a run agree on where a file's rows end.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fyrel::platform {

// How the rows of one kind of result file are laid out.
struct RowLayout {
    const char* what = ""; // the file in words: "zone result file"
    std::size_t headerLines = 0;
    // Fixed-width fields from column 1, in characters. Empty: the row is `separatedFields` numbers
    // separated by blanks.
    std::vector<std::size_t> widths;
    std::size_t separatedFields = 0;
    // The engine writes the zone results while a run goes on (and leaves a row unfinished when
    // it dies in the middle of one): a last line without its line break is no row yet, not
    // damage. The steel step saves its files whole, so there such a line is a file cut short.
    bool lastLineMayBeUnfinished = false;
};

// The layouts, by the result file's extension (run_files.h): ".pri" the time and thirteen fields of
// 10 (a one-zone row leaves two of them blank and stops after the eleventh), ".stt" the time, the
// gas and the steel temperature in 8, 10 and 10 columns, ".nat" the time and the temperature
// separated by blanks. Nothing for another extension.
const RowLayout* LayoutOfResultFile(std::string_view extension);

// The field of a fixed-width layout that begins at `column` (counted from 1).
std::size_t FieldAtColumn(const RowLayout& layout, std::size_t column);

struct ResultRow {
    std::vector<std::optional<double>> fields; // nothing for a blank field, or one past the line's end
    // The value of a field; 0 when it is blank (or filled with asterisks).
    double operator[](std::size_t field) const { return field < fields.size() && fields[field] ? *fields[field] : 0.0; }
    bool Blank(std::size_t field) const { return field >= fields.size() || !fields[field]; }
};

struct ResultRows {
    int error = 0;               // the system's error number when the file cannot be read; 0 otherwise
    bool headerMissing = false;  // the file ends within its header lines
    std::vector<ResultRow> rows; // the whole rows, up to the first line that is not one
    std::size_t damagedLine = 0; // that line, counted from 1 in the file; 0 when there is none
    bool cut = false;            // that line is the file's last, cut short without its line break
};

ResultRows ReadResultRows(const std::filesystem::path& path, const RowLayout& layout);

// Where the rows end, in words: "The steel temperature file Hall.stt is damaged at line 12" or
// "... is cut short at line 12"; empty when every row reads whole.
std::string DamageText(const RowLayout& layout, const std::filesystem::path& path, const ResultRows& read);

} // namespace fyrel::platform
