#pragma once
// The user fire table: up to 5120 rows of time (s), rate of heat release (MW), pyrolysis rate (kg/s)
// and fire area (m2), its point count, and the derivation of the columns that are not input.

#include "platform/files/run_files.h"

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace fyrel::pages::fire {

// A cell holds nothing, a number, or a text as typed (UTF-8).
using UserFireCell = std::variant<std::monostate, double, std::string>;

enum class UserFireColumns { RhrAndMf = 0, OnlyRhr = 1, OnlyMf = 2 };

struct UserFireModes {
    UserFireColumns columns = UserFireColumns::OnlyRhr;
    bool areaInput = false; // ticked: the fire area is typed; clear: derived from A

    // Whether the column (1 to 4) is derived from the others rather than typed.
    bool Derives(int column) const;
};

inline constexpr int kUserFireRows = 5120;
// The zone model holds at most 5000 fire-curve points: a longer table is refused, not cut.
inline constexpr int kUserFireMaxPoints = platform::solver_input_limit::kFirePoints;
// Why a longer table is refused, after the table's name: "it holds more than 5000 points; ...".
extern const char* const kUserFireTooLongReason;
// The same as a message of its own: "The user fire table holds more than 5000 points; ...".
extern const char* const kUserFireTooLongMessage;

struct UserFireTable {
    UserFireTable() : rows(kUserFireRows) {}

    // Rows and columns count from 1, as on the page.
    UserFireCell& Cell(int row, int column) { return rows.at(Index(row)).at(Index(column)); }
    const UserFireCell& Cell(int row, int column) const { return rows.at(Index(row)).at(Index(column)); }
    bool IsEmpty(int row, int column) const { return std::holds_alternative<std::monostate>(Cell(row, column)); }
    // The cell as a number: a text is read in the user's number format; empty or not a number gives nothing.
    std::optional<double> Number(int row, int column, char decimalSeparator) const;
    double NumberOr0(int row, int column, char decimalSeparator) const
    {
        return Number(row, column, decimalSeparator).value_or(0.0);
    }
    // The cell as shown: "" when empty, a text unchanged, a number with up to 15 significant digits.
    // Derived cells too: the grid, the project file and the report show the value the run takes.
    std::string DisplayText(int row, int column, char decimalSeparator) const;
    void Clear() { rows.assign(kUserFireRows, {}); }

    std::vector<std::array<UserFireCell, 4>> rows;

private:
    static std::size_t Index(int oneBased) { return static_cast<std::size_t>(oneBased - 1); }
};

// The last row with a cell the user types (a column the modes do not derive); 0 when there is
// none. Rows between points count, so that an empty one is named; rows emptied below the last
// point are no points.
int CountUserFirePoints(const UserFireTable& table, const UserFireModes& modes);

// The editor's pending text of table row `row`, column `column`.
struct UserFireEdit {
    int row = 0;
    int column = 0;
    std::string text;
};

struct UserFireFactors {
    // As typed, in double precision: the derived columns keep every digit the typed ones give.
    double fireArea = 0;         // A, m2, the largest fire area
    double heatOfCombustion = 0; // Hc, MJ/kg
    double efficiency = 0;       // m
    char decimalSeparator = '.';
};

enum class UserFireOutcome {
    NoPoints,   // nothing counted: nothing to redraw
    NotDerived, // Hc or m is 0: nothing derived, nothing to redraw
    Derived,    // derived columns written (or kept where no positive X exists): redraw
    Refused,    // more than 5000 points: table and count unchanged, `message` says why
};

struct UserFireRecompute {
    UserFireOutcome outcome = UserFireOutcome::NoPoints;
    std::string message;
};

// Recounts `points` (the editor's pending text standing in its cell) and empties the derived
// cells of rows that stopped being points; then derives the columns that are not input: mf = RHR / Hc / m ("Only RHR"),
// RHR = mf Hc m ("Only mf"), and without an input area, area = A X / Xmax, all at full precision:
// rounding them would burn another fire than the typed column gives (0.16 MW is 0.0114 kg/s, not
// 0.011), and a column that a switch of the modes makes typed keeps values that give back the
// typed ones. A row whose X cell holds a text that is no number keeps its derived cells.
UserFireRecompute RecomputeUserFire(UserFireTable& work, int& points, const UserFireModes& modes,
                                    const UserFireFactors& factors, const std::optional<UserFireEdit>& edit);

// "Insert Row" before table row `row`, and "Delete Row"; the caller recomputes afterwards. Inserting
// into a table of 5000 points is refused with the message (the last point would have no room).
std::optional<std::string> InsertUserFireRow(UserFireTable& table, int points, int row);
void DeleteUserFireRow(UserFireTable& table, int points, int row);

} // namespace fyrel::pages::fire
