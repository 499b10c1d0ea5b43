#include "app/pages/fire/calc/user_fire_table.h"

#include <cmath>

#include "platform/files/general_text.h"
#include "platform/files/number_field.h"

namespace fyrel::pages::fire {

const char* const kUserFireTooLongMessage =
    "The user fire table holds more than 5000 points; the zone model reads at most 5000.";

namespace {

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

std::string UserFireTable::RoundedText(int row, int column, char decimalSeparator, int decimals) const
{
    const auto* number = std::get_if<double>(&Cell(row, column));
    if (number == nullptr)
        return DisplayText(row, column, decimalSeparator);
    return ShownNumber(platform::RoundHalfEven(*number, decimals), decimalSeparator);
}

bool UserFireModes::Derives(int column) const
{
    return column == DerivedColumn(columns) || (column == 4 && !areaInput);
}

int CountUserFirePoints(const UserFireTable& table, int previous)
{
    int points = previous;
    for (int row = 1; row <= kUserFireRows; ++row) {
        if (!table.IsEmpty(row, 1) || !table.IsEmpty(row, 2))
            points = row;
    }
    return points;
}

UserFireRecompute RecomputeUserFire(UserFireTable& work, int& points, const UserFireModes& modes,
                                    const UserFireFactors& factors, const std::optional<UserFireEdit>& edit)
{
    int counted = CountUserFirePoints(work, points);
    // The edited row counts even while its text is empty.
    if (edit && counted < edit->row)
        counted = edit->row;
    if (counted > kUserFireMaxPoints)
        return {UserFireOutcome::Refused, kUserFireTooLongMessage};
    points = counted;
    if (points == 0)
        return {UserFireOutcome::NoPoints, {}};

    // The derivation reads a copy in which the editor's pending text stands in its cell; the edited
    // cell itself is written only when the editor commits.
    UserFireTable copy;
    std::copy(work.rows.begin(), work.rows.begin() + points, copy.rows.begin());
    if (edit)
        copy.Cell(edit->row, edit->column) = CellFromEditor(edit->text);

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
        // Kept at full precision: the run burns what the typed column gives; the table shows
        // them rounded (RoundedText).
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
