#include "app/pages/fire/calc/user_fire_check.h"

#include "platform/services/locale_access.h"
#include "tests/platform/test_locales.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <tuple>

namespace fyrel::pages::test {
using namespace fyrel::pages::fire;
namespace {

constexpr UserFireFactors kFactors{20.0, 17.5, 0.8, '.'};

// Three points of a fire that grows and decays, typed as texts, with the columns the modes derive
// recomputed as the page recomputes them.
struct Fire {
    UserFireTable table;
    UserFireModes modes{UserFireColumns::OnlyRhr, false};
    UserFireFactors factors = kFactors;
    int combustion = kExtendedFireDuration;
    int points = 0;
    std::optional<float> floor = 20.0F; // m², the Max Fire Area's

    Fire()
    {
        const char* rows[3][3] = {{"0", "0", "0"}, {"600", "2", "0.1"}, {"1200", "1", "0.05"}};
        for (int row = 1; row <= 3; ++row) {
            table.Cell(row, 1) = std::string(rows[row - 1][0]);
            table.Cell(row, 2) = std::string(rows[row - 1][1]);
            table.Cell(row, 3) = std::string(rows[row - 1][2]);
        }
    }

    std::string Refusal()
    {
        RecomputeUserFire(table, points, modes, factors, std::nullopt);
        document::FieldCheck check;
        CheckUserFire({&table, points, modes, combustion, '.', floor}, check);
        return check.Refusal().toStdString();
    }
};

// The fire areas typed, point by point.
void TypedAreas(Fire& f, std::array<const char*, 3> areas)
{
    f.modes.areaInput = true;
    for (int row = 1; row <= 3; ++row)
        f.table.Cell(row, 4) = std::string(areas[static_cast<std::size_t>(row - 1)]);
}

// A fire given by its pyrolysis rates and areas alone, every rate of heat release 0, under a
// combustion model.
void PyrolysisRatesOnly(Fire& f, int combustion)
{
    f.combustion = combustion;
    f.modes = {UserFireColumns::RhrAndMf, true};
    const char* areas[] = {"0", "5", "5"};
    for (int row = 1; row <= 3; ++row) {
        f.table.Cell(row, 2) = std::string("0");
        f.table.Cell(row, 4) = std::string(areas[row - 1]);
    }
}

TEST(UserFireCheck, EachRuleNamesWhatTheUserTypes)
{
    // The texts of the table are typed with ".", as the user's locale has it here.
    const platform::ScopedLocale point(platform::test::kPoint);
    struct Case {
        const char* name;
        std::function<void(Fire&)> edit;
        const char* refusal; // empty: the fire stands
    };
    const Case cases[] = {
        {"the fire as it is", [](Fire&) {}, ""},
        {"a heat of combustion of 0.01 keeps mf in its range", [](Fire& f) { f.factors.heatOfCombustion = 0.01; }, ""},
        {"a heat of combustion so small that mf passes its range", [](Fire& f) { f.factors.heatOfCombustion = 0.001; },
         "user fire table, point 2, mf: 2500 is out of range: it must be from 0 to 1000; raise the heat of combustion "
         "or "
         "the efficiency, or lower the RHR."},
        {"an efficiency so small that mf passes its range", [](Fire& f) { f.factors.efficiency = 0.0001; },
         "user fire table, point 2, mf: 1142.85714285714 is out of range: it must be from 0 to 1000; raise the heat "
         "of combustion or the efficiency, or lower the RHR."},
        {"in Only mf a row with a time but no mf names the mf, which the user types",
         [](Fire& f) {
             f.modes.columns = UserFireColumns::OnlyMf;
             f.table.Cell(4, 1) = std::string("1800");
         },
         "user fire table, point 4, mf: the value is empty."},
        {"in Only mf an RHR beyond its range names the mf it comes from",
         [](Fire& f) {
             f.modes.columns = UserFireColumns::OnlyMf;
             f.table.Cell(2, 3) = std::string("1000");
         },
         "user fire table, point 2, RHR: 14000 is out of range: it must be from 0 to 999 MW; lower the heat of "
         "combustion, the efficiency or the mf."},
        {"a time that goes back", [](Fire& f) { f.table.Cell(3, 1) = std::string("500"); },
         "user fire table, point 3, Time: 500 is before the time of point 2."},
        {"rates of heat release of 0 under the extended fire duration",
         [](Fire& f) { PyrolysisRatesOnly(f, kExtendedFireDuration); },
         "user fire table: the Extended fire duration needs a point after the first with an RHR above 0."},
        {"the same table of pyrolysis rates under no combustion model", [](Fire& f) { PyrolysisRatesOnly(f, 0); }, ""},
        {"the same under external flaming", [](Fire& f) { PyrolysisRatesOnly(f, 1); }, ""},
        {"a typed fire area on the whole floor",
         [](Fire& f) {
             TypedAreas(f, {"0", "20", "5"});
         },
         ""},
        {"a typed fire area beyond the floor, the floor shrunk under it",
         [](Fire& f) {
             TypedAreas(f, {"0", "150", "5"});
             f.floor = 9.0F;
         },
         "user fire table, point 2, Fire Area: 150 is larger than the floor area 9 m\u00b2; lower it or enlarge the "
         "floor on the Compartment page."},
        {"a typed fire area a rounding beyond the floor",
         [](Fire& f) {
             TypedAreas(f, {"0", "20.000002", "5"});
         },
         "user fire table, point 2, Fire Area: 20.000002 is larger than the floor area 20 m\u00b2; lower it or "
         "enlarge the floor on the Compartment page."},
        {"a derived fire area of a Max Fire Area beyond the floor", [](Fire& f) { f.floor = 10.0F; },
         "user fire table, point 2, Fire Area: 20 is larger than the floor area 10 m\u00b2; lower it or enlarge the "
         "floor on the Compartment page."},
        {"a compartment that gives no floor judges no area", [](Fire& f) { f.floor.reset(); }, ""},
        {"no fire area after the first point",
         [](Fire& f) {
             f.modes.areaInput = true;
             for (int row = 1; row <= 3; ++row)
                 f.table.Cell(row, 4) = std::string("0");
         },
         "user fire table: no point after the first has a fire area greater than 0."},
    };
    for (const Case& c : cases) {
        Fire fire;
        c.edit(fire);
        EXPECT_EQ(fire.Refusal(), c.refusal) << c.name;
    }
}

// A table beyond the zone model's points is refused in the words the page's message uses.
TEST(UserFireCheck, MoreThanTheModelsPointsAreRefused)
{
    UserFireTable table;
    document::FieldCheck check;
    CheckUserFire({&table, kUserFireMaxPoints + 1, {}, 0, '.', {}}, check);
    EXPECT_EQ(check.Refusal().toStdString(), std::string("user fire table: ") + kUserFireTooLongReason + ".");
    EXPECT_EQ(std::string(kUserFireTooLongMessage),
              "The user fire table holds more than 5000 points; the zone model reads at most 5000.");
}

// The document's cells go into the check as the page holds them, in the user's decimal form.
TEST(UserFireCheck, TheDocumentsTableReadsAsThePagesInBothLocales)
{
    for (const auto& [locale, separator, typed] :
         {std::tuple{platform::test::kPoint, '.', "0.5"}, std::tuple{platform::test::kComma, ',', "0,5"}}) {
        const platform::ScopedLocale scoped(locale);
        document::FirePage fire;
        fire.optUser = 0;
        fire.chkUser = 1;
        fire.UserFirePoints = 2;
        const char* rows[2][4] = {{"0", "0", "0", "0"}, {"60", typed, typed, typed}};
        for (std::size_t row = 0; row < 2; ++row)
            for (std::size_t col = 0; col < 4; ++col)
                fire.UserFireData[row][col] = document::StoreCell::Text(QString::fromLatin1(rows[row][col]));
        fire.UserFireData[0][0] = document::StoreCell::Double(0.0);
        const UserFireTable table = UserFireTableOf(fire);
        document::FieldCheck check;
        CheckUserFire({&table, fire.UserFirePoints, UserFireModesOf(fire), 0, separator, 1.0F}, check);
        EXPECT_EQ(check.Refusal().toStdString(), "") << typed;
        EXPECT_EQ(table.Number(2, 2, separator), 0.5);
    }
}

} // namespace
} // namespace fyrel::pages::test
