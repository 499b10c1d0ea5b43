#include "app/pages/fire/calc/user_fire_table.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace fyrel::pages::test {
using namespace fyrel::pages::fire;
namespace {

constexpr UserFireFactors kFactors{20.0, 17.5, 0.8, '.'};

UserFireModes Mode(UserFireColumns columns, bool areaInput = false)
{
    return {columns, areaInput};
}

std::optional<double> At(const UserFireTable& t, int row, int column)
{
    return t.Number(row, column, '.');
}

TEST(UserFireTable, DerivedColumnsByMode)
{
    struct Row {
        const char* name;
        UserFireModes modes;
        int inputColumn; // the column holding 2 in row 1 and 4 in row 2
        int derivedColumn;
        double derived1;
        double derived2;
    };
    // 2 MW: mf = 2 / 17.5 / 0.8 = 0.142857..., kept whole (shown 0.143); area = 20 x 2 / 4 = 10 m2
    // at half the peak.
    const double hc = kFactors.heatOfCombustion;
    const double m = kFactors.efficiency;
    const Row rows[] = {
        {"Only RHR", Mode(UserFireColumns::OnlyRhr), 2, 3, 2 / hc / m, 4 / hc / m},
        {"Only mf", Mode(UserFireColumns::OnlyMf), 3, 2, 28, 56},
        {"RHR and mf", Mode(UserFireColumns::RhrAndMf), 3, 0, 0, 0},
    };
    for (const Row& row : rows) {
        UserFireTable t;
        t.Cell(1, 1) = 0.0;
        t.Cell(1, row.inputColumn) = 2.0;
        t.Cell(2, 1) = 60.0;
        t.Cell(2, row.inputColumn) = 4.0;
        int points = 0;
        const UserFireRecompute r = RecomputeUserFire(t, points, row.modes, kFactors, std::nullopt);
        EXPECT_EQ(r.outcome, UserFireOutcome::Derived) << row.name;
        EXPECT_EQ(points, 2) << row.name;
        if (row.derivedColumn != 0) {
            EXPECT_DOUBLE_EQ(*At(t, 1, row.derivedColumn), row.derived1) << row.name;
            EXPECT_DOUBLE_EQ(*At(t, 2, row.derivedColumn), row.derived2) << row.name;
        }
        EXPECT_DOUBLE_EQ(*At(t, 1, 4), 10) << row.name;
        EXPECT_DOUBLE_EQ(*At(t, 2, 4), 20) << row.name;
    }
}

// The run takes a derived value at full precision, and the table shows that value: 0.16 MW burns
// 0.0114 kg/s, not 0.011 kg/s (which would be 0.154 MW).
TEST(UserFireTable, DerivedValuesKeepTheirPrecisionAndShowIt)
{
    UserFireTable t;
    t.Cell(1, 1) = 0.0;
    t.Cell(1, 2) = std::string("0,16");
    t.Cell(2, 1) = 60.0;
    t.Cell(2, 2) = std::string("6");
    int points = 0;
    const UserFireModes modes = Mode(UserFireColumns::OnlyRhr);
    RecomputeUserFire(t, points, modes, {20.0, 17.5, 0.8, ','}, std::nullopt);
    EXPECT_DOUBLE_EQ(*At(t, 1, 3), 0.16 / 17.5 / 0.8);
    EXPECT_EQ(t.DisplayText(1, 3, ','), "0,0114285714285714");
    EXPECT_EQ(t.DisplayText(1, 2, ','), "0,16") << "a typed text is shown as typed";
    EXPECT_TRUE(modes.Derives(3));
    EXPECT_TRUE(modes.Derives(4));
    EXPECT_FALSE(modes.Derives(2));
    EXPECT_FALSE(Mode(UserFireColumns::OnlyMf, true).Derives(4));
}

// A switch of the column modes makes a derived column typed and derives the other from it: the
// values the user typed come back as they were typed, and the newly typed column shows every digit
// it holds (never a rounded text while the run takes another value).
TEST(UserFireTable, ASwitchOfTheColumnsGivesTheTypedValuesBack)
{
    struct Row {
        const char* name;
        UserFireColumns from;
        UserFireColumns to;
        int typedColumn;
        const char* typed[3];
        const char* nowTyped; // the first row of the other column after the switch
    };
    const Row rows[] = {
        {"Only RHR to Only mf",
         UserFireColumns::OnlyRhr,
         UserFireColumns::OnlyMf,
         2,
         {"15", "0.16", "2.5"},
         "1.07142857142857"},
        {"Only mf to Only RHR",
         UserFireColumns::OnlyMf,
         UserFireColumns::OnlyRhr,
         3,
         {"0.0286", "1.5", "0.001"},
         "0.4004"},
        {"Only RHR to RHR and mf",
         UserFireColumns::OnlyRhr,
         UserFireColumns::RhrAndMf,
         2,
         {"15", "0.16", "2.5"},
         "1.07142857142857"},
    };
    const int other[] = {0, 0, 3, 2};
    for (const Row& row : rows) {
        UserFireTable t;
        for (int i = 0; i < 3; ++i) {
            t.Cell(i + 1, 1) = std::to_string(60 * i);
            t.Cell(i + 1, row.typedColumn) = std::string(row.typed[i]);
        }
        int points = 0;
        RecomputeUserFire(t, points, Mode(row.from), kFactors, std::nullopt);
        RecomputeUserFire(t, points, Mode(row.to), kFactors, std::nullopt);
        EXPECT_EQ(points, 3) << row.name;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(t.DisplayText(i + 1, row.typedColumn, '.'), row.typed[i]) << row.name << ", row " << i + 1;
        EXPECT_EQ(t.DisplayText(1, other[row.typedColumn], '.'), row.nowTyped) << row.name;
    }
}

TEST(UserFireTable, TypedAreaIsKept)
{
    UserFireTable t;
    t.Cell(1, 1) = 0.0;
    t.Cell(1, 2) = 2.0;
    t.Cell(1, 4) = std::string("7");
    int points = 0;
    RecomputeUserFire(t, points, Mode(UserFireColumns::OnlyRhr, true), kFactors, std::nullopt);
    EXPECT_EQ(std::get<std::string>(t.Cell(1, 4)), "7");
    EXPECT_DOUBLE_EQ(*At(t, 1, 3), 2 / 17.5 / 0.8);
}

TEST(UserFireTable, TypingBelowTheLastPointCountsTheRowsBetween)
{
    UserFireTable t;
    for (int row = 1; row <= 10; ++row) {
        t.Cell(row, 1) = 60.0 * row;
        t.Cell(row, 2) = 1.0;
        t.Cell(row, 3) = 9.0; // stale derived values
        t.Cell(row, 4) = 9.0;
    }
    t.Cell(15, 3) = 9.0;
    int points = 10;
    const UserFireEdit edit{30, 1, "1"};
    RecomputeUserFire(t, points, Mode(UserFireColumns::OnlyRhr), kFactors, edit);
    EXPECT_EQ(points, 30);
    EXPECT_TRUE(t.IsEmpty(15, 3));
    EXPECT_TRUE(t.IsEmpty(15, 4));
    EXPECT_TRUE(t.IsEmpty(30, 1)) << "the edited cell is written by the commit only";
    EXPECT_DOUBLE_EQ(*At(t, 10, 4), 20);
}

TEST(UserFireTable, PendingEditorTextDrivesItsRow)
{
    UserFireTable t;
    t.Cell(1, 1) = 0.0;
    t.Cell(1, 2) = 2.0;
    t.Cell(2, 1) = 60.0;
    t.Cell(2, 2) = 2.0;
    int points = 2;
    RecomputeUserFire(t, points, Mode(UserFireColumns::OnlyRhr), kFactors, UserFireEdit{2, 2, "4"});
    EXPECT_DOUBLE_EQ(*At(t, 2, 2), 2) << "still the committed value";
    EXPECT_DOUBLE_EQ(*At(t, 2, 3), 4 / 17.5 / 0.8);
    EXPECT_DOUBLE_EQ(*At(t, 1, 4), 10);
}

TEST(UserFireTable, NothingDerivedWithoutHeatOfCombustionOrPositivePeak)
{
    UserFireTable t;
    t.Cell(1, 1) = 0.0;
    t.Cell(1, 2) = -1.0;
    t.Cell(1, 3) = 5.0;
    int points = 0;
    EXPECT_EQ(RecomputeUserFire(t, points, Mode(UserFireColumns::OnlyRhr), kFactors, std::nullopt).outcome,
              UserFireOutcome::Derived);
    EXPECT_DOUBLE_EQ(*At(t, 1, 3), 5) << "Xmax 0 touches nothing";

    t.Cell(1, 2) = 2.0;
    const UserFireFactors noHeat{20.0, 0.0, 0.8, '.'};
    EXPECT_EQ(RecomputeUserFire(t, points, Mode(UserFireColumns::RhrAndMf), noHeat, std::nullopt).outcome,
              UserFireOutcome::NotDerived);
    EXPECT_TRUE(t.IsEmpty(1, 4));
}

// The points end at the last row with a cell the user types: rows emptied below it are no points,
// so that a character typed there and erased leaves nothing to refuse.
TEST(UserFireTable, RowsEmptiedBelowTheLastPointAreNoPoints)
{
    UserFireTable t;
    EXPECT_EQ(CountUserFirePoints(t, Mode(UserFireColumns::OnlyRhr)), 0);
    t.Cell(3, 2) = std::string("x");
    EXPECT_EQ(CountUserFirePoints(t, Mode(UserFireColumns::OnlyRhr)), 3);
    // A derived column counts for nothing; in "Only mf" a typed mf does.
    t.Cell(5, 3) = 1.0;
    EXPECT_EQ(CountUserFirePoints(t, Mode(UserFireColumns::OnlyRhr)), 3);
    EXPECT_EQ(CountUserFirePoints(t, Mode(UserFireColumns::OnlyMf)), 5);

    // Ten points, then a character typed in row 12 and erased in the editor.
    UserFireTable fire;
    for (int row = 1; row <= 10; ++row) {
        fire.Cell(row, 1) = 60.0 * (row - 1);
        fire.Cell(row, 2) = 1.0;
    }
    int points = 0;
    RecomputeUserFire(fire, points, Mode(UserFireColumns::OnlyRhr), kFactors, UserFireEdit{12, 1, "5"});
    EXPECT_EQ(points, 12) << "the row being typed in counts";
    RecomputeUserFire(fire, points, Mode(UserFireColumns::OnlyRhr), kFactors, UserFireEdit{12, 1, ""});
    EXPECT_EQ(points, 10);
    // A point emptied below the others goes, and with it its derived cells.
    fire.Cell(10, 1) = std::monostate{};
    fire.Cell(10, 2) = std::monostate{};
    RecomputeUserFire(fire, points, Mode(UserFireColumns::OnlyRhr), kFactors, std::nullopt);
    EXPECT_EQ(points, 9);
    EXPECT_TRUE(fire.IsEmpty(10, 3));
    EXPECT_TRUE(fire.IsEmpty(10, 4));
}

TEST(UserFireTable, TextsAreReadInTheUsersFormat)
{
    UserFireTable t;
    t.Cell(1, 1) = 0.0;
    t.Cell(1, 2) = std::string("2,5");
    t.Cell(2, 1) = 60.0;
    t.Cell(2, 2) = std::string("abc");
    t.Cell(2, 3) = 1.0;
    int points = 0;
    const UserFireFactors comma{10.0, 2.0, 0.5, ','};
    RecomputeUserFire(t, points, Mode(UserFireColumns::OnlyRhr), comma, std::nullopt);
    EXPECT_DOUBLE_EQ(*At(t, 1, 3), 2.5);
    EXPECT_DOUBLE_EQ(*At(t, 1, 4), 10);
    EXPECT_DOUBLE_EQ(*At(t, 2, 3), 1) << "a text that is no number keeps its row's derived cells";

    // A cell's text reads by the one grammar of a typed number: a trailing sign is no number.
    t.Cell(4, 1) = std::string("5-");
    EXPECT_EQ(t.Number(4, 1, '.'), std::nullopt);
    EXPECT_EQ(t.DisplayText(1, 4, ','), "10");
    t.Cell(3, 1) = 0.1 + 0.2;
    EXPECT_EQ(t.DisplayText(3, 1, ','), "0,3");
}

TEST(UserFireTable, MoreThan5000PointsAreRefused)
{
    UserFireTable t;
    t.Cell(1, 1) = 0.0;
    t.Cell(1, 2) = 1.0;
    int points = 1;
    EXPECT_EQ(
        RecomputeUserFire(t, points, Mode(UserFireColumns::OnlyRhr), kFactors, UserFireEdit{5000, 1, "9"}).outcome,
        UserFireOutcome::Derived);
    EXPECT_EQ(points, 5000);
    const UserFireRecompute refused =
        RecomputeUserFire(t, points, Mode(UserFireColumns::OnlyRhr), kFactors, UserFireEdit{5001, 1, "9"});
    EXPECT_EQ(refused.outcome, UserFireOutcome::Refused);
    EXPECT_EQ(refused.message, kUserFireTooLongMessage);
    EXPECT_EQ(points, 5000);

    t.Cell(5000, 1) = 9.0;
    EXPECT_TRUE(InsertUserFireRow(t, 5000, 10).has_value());
    EXPECT_FALSE(InsertUserFireRow(t, 5000, 5010).has_value()) << "below the last point nothing moves";
}

TEST(UserFireTable, InsertAndDeleteRows)
{
    UserFireTable t;
    for (int row = 1; row <= 3; ++row)
        t.Cell(row, 1) = 10.0 * row;
    ASSERT_FALSE(InsertUserFireRow(t, 3, 2).has_value());
    EXPECT_DOUBLE_EQ(*At(t, 1, 1), 10);
    EXPECT_TRUE(t.IsEmpty(2, 1));
    EXPECT_DOUBLE_EQ(*At(t, 3, 1), 20);
    EXPECT_DOUBLE_EQ(*At(t, 4, 1), 30);
    DeleteUserFireRow(t, 4, 2);
    EXPECT_DOUBLE_EQ(*At(t, 2, 1), 20);
    EXPECT_DOUBLE_EQ(*At(t, 3, 1), 30);
    EXPECT_TRUE(t.IsEmpty(4, 1));
}

} // namespace
} // namespace fyrel::pages::test
