#include "app/pages/fire/calc/user_fire_table.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/files/general_text.h"
#include "platform/files/number_field.h"

namespace fyrel::pages::fire {

namespace {

const std::string kTooLongReason = "it holds more than " + std::to_string(kUserFireMaxPoints)
                                   + " points; the zone model reads at most " + std::to_string(kUserFireMaxPoints);
const std::string kTooLongMessage = "The user fire table " + kTooLongReason.substr(3) + ".";

// Column whose values scale the derived fire area, and the column derived from it (0: none).
int XColumn(UserFireColumns columns)
{
    return columns == UserFireColumns::OnlyRhr ? 2 : 3;
}
int DerivedColumn(UserFireColumns columns)
{
    switch (columns) {
    case UserFireColumns::OnlyRhr: return 3;
    case UserFireColumns::OnlyMf: return 2;
    case UserFireColumns::RhrAndMf: return 0;
    }
    return 0;
}

UserFireCell CellFromEditor(const std::string& text)
{
    if (text.empty())
        return std::monostate{};
    return text;
}

// A number as the table shows it, with the user's decimal separator.
std::string ShownNumber(double number, char decimalSeparator)
{
    std::string shown = platform::GeneralText(number);
    if (const auto p = shown.find('.'); p != std::string::npos)
        shown[p] = decimalSeparator;
    return shown;
}

} // namespace

const char* const kUserFireTooLongReason = kTooLongReason.c_str();
const char* const kUserFireTooLongMessage = kTooLongMessage.c_str();

std::optional<double> UserFireTable::Number(int row, int column, char decimalSeparator) const
{
    const UserFireCell& cell = Cell(row, column);
    if (const auto* number = std::get_if<double>(&cell))
        return *number;
    if (const auto* text = std::get_if<std::string>(&cell))
        return platform::ReadTypedNumber(*text, decimalSeparator);
    return std::nullopt;
}

std::string UserFireTable::DisplayText(int row, int column, char decimalSeparator) const
{
    const UserFireCell& cell = Cell(row, column);
    if (const auto* text = std::get_if<std::string>(&cell))
        return *text;
    const auto* number = std::get_if<double>(&cell);
    if (number == nullptr)
        return {};
    return ShownNumber(*number, decimalSeparator);
}

bool UserFireModes::Derives(int column) const
{
    return column == DerivedColumn(columns) || (column == 4 && !areaInput);
}

int CountUserFirePoints(const UserFireTable& table, const UserFireModes& modes)
{
    for (int row = kUserFireRows; row >= 1; --row) {
        for (int column = 1; column <= 4; ++column) {
            if (!modes.Derives(column) && !table.IsEmpty(row, column))
                return row;
        }
    }
    return 0;
}

UserFireRecompute RecomputeUserFire(UserFireTable& work, int& points, const UserFireModes& modes,
                                    const UserFireFactors& factors, const std::optional<UserFireEdit>& edit)
{
    // The count and the derivation read a copy in which the editor's pending text stands in its
    // cell; the edited cell itself is written only when the editor commits.
    UserFireTable copy = work;
    if (edit)
        copy.Cell(edit->row, edit->column) = CellFromEditor(edit->text);
    const int counted = CountUserFirePoints(copy, modes);
    if (counted > kUserFireMaxPoints)
        return {UserFireOutcome::Refused, kUserFireTooLongMessage};
    // Rows that stopped being points keep no derived values.
    for (int row = counted + 1; row <= std::min(points, kUserFireRows); ++row) {
        for (int column = 2; column <= 4; ++column) {
            if (modes.Derives(column))
                work.Cell(row, column) = std::monostate{};
        }
    }
    const bool shrank = counted < points;
    points = counted;
    if (points == 0)
        return {shrank ? UserFireOutcome::Derived : UserFireOutcome::NoPoints, {}};

    const double hc = factors.heatOfCombustion;
    const double m = factors.efficiency;
    if (hc == 0.0 || m == 0.0)
        return {UserFireOutcome::NotDerived, {}};

    const int xColumn = XColumn(modes.columns);
    const int derived = DerivedColumn(modes.columns);
    const char separator = factors.decimalSeparator;
    // Only values above the running maximum count: a column without a positive value gives 0.
    double xMax = 0.0;
    for (int row = 1; row <= points; ++row) {
        const auto x = copy.Number(row, xColumn, separator);
        if (x && *x > xMax)
            xMax = *x;
    }
    if (xMax == 0.0)
        return {UserFireOutcome::Derived, {}};

    const auto write = [&](int row, int column, UserFireCell value) {
        if (edit && edit->row == row && edit->column == column)
            return;
        work.Cell(row, column) = std::move(value);
    };
    for (int row = 1; row <= points; ++row) {
        if (copy.IsEmpty(row, xColumn)) {
            if (derived != 0)
                write(row, derived, std::monostate{});
            if (!modes.areaInput)
                write(row, 4, std::monostate{});
            continue;
        }
        const auto x = copy.Number(row, xColumn, separator);
        if (!x)
            continue; // a text that is no number: this row keeps its derived cells
        const double xValue = *x;
        if (modes.columns == UserFireColumns::OnlyRhr)
            write(row, 3, xValue / hc / m);
        if (modes.columns == UserFireColumns::OnlyMf)
            write(row, 2, xValue * hc * m);
        if (!modes.areaInput)
            write(row, 4, factors.fireArea * xValue / xMax);
    }
    return {UserFireOutcome::Derived, {}};
}

std::optional<std::string> InsertUserFireRow(UserFireTable& table, int points, int row)
{
    if (row <= points) {
        if (points >= kUserFireMaxPoints)
            return std::string(kUserFireTooLongMessage);
        for (int i = points; i >= row; --i) {
            table.rows.at(static_cast<std::size_t>(i)) = table.rows.at(static_cast<std::size_t>(i - 1));
        }
    }
    table.rows.at(static_cast<std::size_t>(row - 1)) = {};
    return std::nullopt;
}

void DeleteUserFireRow(UserFireTable& table, int points, int row)
{
    for (int i = row; i <= points; ++i) {
        table.rows.at(static_cast<std::size_t>(i - 1)) =
            i < kUserFireRows ? table.rows.at(static_cast<std::size_t>(i)) : std::array<UserFireCell, 4>{};
    }
}

} // namespace fyrel::pages::fire
