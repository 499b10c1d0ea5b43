#pragma once

// The rows of a result file beside a project (".pri", ".stt", ".nat"): header lines, then one row
// a line. Each file has one layout here, which its writer and every reader use: the fields'
// widths, and which fields each kind of row needs. A row reads whole when each field is blank, a
// number or filled with asterisks (a value too wide for its field), every field its kind needs is
// there, every other is blank, and its time comes after the time of the row before. The first
// line that does not read whole ends the rows there, and every reader names that line as damage
// rather than read a "468..0" as 468 or a missing field as 0. One reader for every file, so that
// the charts, the steel steps and the end of a run agree on where a file's rows end.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fyrel::platform {

// The zone result file ".pri": the time in 8 columns, then thirteen values of 10 columns each.
namespace zone_row {
inline constexpr int kTimeWidth = 8;
inline constexpr int kTimeDecimals = 1;
// The closest two row times can lie and still read apart once written with kTimeDecimals, s.
inline constexpr double kTimeResolution = [] {
    double resolution = 1.0;
    for (int d = 0; d < kTimeDecimals; ++d)
        resolution /= 10.0;
    return resolution;
}();
inline constexpr int kValueWidth = 10;
enum Field : std::size_t {
    kTime,
    kFloorPressure,   // p_floor, Pa
    kUpperGas,        // TU, degC
    kLowerGas,        // TL, degC
    kInterface,       // Zs, m
    kOxygenMass,      // mOx, kg
    kHeatReleaseData, // RHRdata, W
    kHeatRelease,     // RHR, W
    kFuelData,        // mfdata, kg/s
    kFuel,            // mf, kg/s
    kFireArea,        // m2
    kFireDiameter,    // m
    kVirtualOrigin,   // zVirtOrig, m
    kFlameLength,     // Lflame, m
    kFieldCount
};
} // namespace zone_row

// The steel temperature file ".stt": the time in 8 columns, the gas and the steel temperature in 10.
namespace steel_row {
inline constexpr int kTimeWidth = 8;
inline constexpr int kValueWidth = 10;
enum Field : std::size_t { kTime, kGas, kSteel, kFieldCount };
} // namespace steel_row

// The gas temperature file ".nat": written as the time in 8 columns and the temperature in 10, read
// as two numbers separated by blanks.
namespace gas_row {
inline constexpr int kTimeWidth = 8;
inline constexpr int kValueWidth = 10;
enum Field : std::size_t { kTime, kTemperature, kFieldCount };
} // namespace gas_row

// A kind of row: the fields it leaves blank, those it may leave blank (no reader takes them), and
// why. Every other field of the layout it needs.
struct RowKind {
    std::vector<std::size_t> blank;
    std::vector<std::size_t> mayBeBlank;
    const char* why = "";
};

// How the rows of one kind of result file are laid out.
struct RowLayout {
    const char* what = ""; // the file in words: "zone result file"
    std::size_t headerLines = 0;
    // Fixed-width fields from column 1, in characters. Empty: the row is `separatedFields` numbers
    // separated by blanks.
    std::vector<std::size_t> widths;
    std::size_t separatedFields = 0;
    // The kinds of row the file holds; a row is whole only as one of them.
    std::vector<RowKind> kinds;
    // The engine writes the zone results while a run goes on (and leaves a row unfinished when
    // it dies in the middle of one): a last line without its line break is no row yet, not
    // damage. The steel step saves its files whole, so there such a line is a file cut short.
    bool lastLineMayBeUnfinished = false;

    std::size_t FieldCount() const { return widths.empty() ? separatedFields : widths.size(); }
};

// The layouts, by the result file's extension (run_files.h); nothing for another extension.
const RowLayout* LayoutOfResultFile(std::string_view extension);

// The field of a fixed-width layout that begins at `column` (counted from 1).
std::size_t FieldAtColumn(const RowLayout& layout, std::size_t column);

struct ResultRow {
    std::vector<std::optional<double>> fields; // nothing for a blank field, or one past the line's end
    // The value of a field; 0 when it is blank (which only a field its kind leaves blank may be) or
    // filled with asterisks.
    double operator[](std::size_t field) const { return field < fields.size() && fields[field] ? *fields[field] : 0.0; }
    bool Blank(std::size_t field) const { return field >= fields.size() || !fields[field]; }
};

struct ResultRows {
    int error = 0;               // the system's error number when the file cannot be read; 0 otherwise
    bool headerMissing = false;  // the file ends within its header lines
    std::vector<ResultRow> rows; // the whole rows, up to the first line that is not one
    std::size_t damagedLine = 0; // that line, counted from 1 in the file; 0 when there is none
    bool cut = false;            // that line is the file's last, cut short without its line break
    bool timeBack = false;       // that line's time does not come after the row before
};

ResultRows ReadResultRows(const std::filesystem::path& path, const RowLayout& layout);

// Where the rows end, in words: "The steel temperature file Hall.stt is damaged at line 12", "...
// is cut short at line 12" or "... is damaged at line 12 (its time does not come after the row
// before)"; empty when every row reads whole.
std::string DamageText(const RowLayout& layout, const std::filesystem::path& path, const ResultRows& read);
// Why a file that could be read gives no row to stand on: its damage and "it holds no whole row",
// or "The steel temperature file Hall.stt holds no row." when it ends after its header; empty when
// it holds a whole row.
std::string NoRowText(const RowLayout& layout, const std::filesystem::path& path, const ResultRows& read);

} // namespace fyrel::platform
