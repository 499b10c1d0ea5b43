#include <gtest/gtest.h>

#include <string>

#include "app/steel/calc/localised_fire.h"
#include "heating_test_support.h"

namespace fyrel::steel::test {
namespace {

TEST(LocalisedFire, RootOfTheNetHeatFlux)
{
    struct Row {
        float flux, convection, emissivity;
        float root; // by an independent bisection in double precision
    };
    for (const Row row : {Row{100000, 25, 0.7F, 911.06488F}, Row{15000, 35, 0.5F, 340.09578F}}) {
        const float theta = FindRoot(row.flux, row.convection, row.emissivity, 0, 2000, 0.0001F);
        EXPECT_NEAR(theta, row.root, 2e-3) << row.flux;
        EXPECT_LE(NetHeatFlux(theta, row.flux, row.convection, row.emissivity), 0.0F) << "x stays on the side <= 0";
    }
    // Without radiation 35 x 1980 W/m2 cannot balance 100 kW/m2 below 2000 degC.
    EXPECT_EQ(FindRoot(100000, 35, 0, 0, 2000, 0.0001F), kNoRoot);
    EXPECT_FLOAT_EQ(NetHeatFlux(20, 500, 35, 0.7F), 500) << "no loss at the ambient 20 degC";
}

TEST(LocalisedFire, CeilingFluxByRatio)
{
    struct Row {
        float y;
        float flux;
    };
    for (const Row row :
         {Row{0.1F, 100000}, Row{0.3F, 100000}, Row{0.5F, 75800}, Row{1, 15000}, Row{2, 15000 * 0.0769465F}}) {
        EXPECT_NEAR(CeilingHeatFlux(row.y), row.flux, 0.5) << "y = " << row.y;
    }
    // 1 MW over 1.128 m, 3 m below the ceiling, on the fire axis.
    EXPECT_NEAR(LocalisedFireRatio(1e6F, 1.128F, 3, 0), 0.891024, 1e-5);
}

LocalisedFireInput Input()
{
    LocalisedFireInput in;
    in.ceilingHeight = 3.2F;
    in.fireElevation = 0.2F;
    in.distance = 0.5F;
    in.convection = 25;
    in.emissivity = 0.7F;
    in.initialTemperature = 293;
    return in;
}

TEST_F(ScratchFolder, GasCurvesOfZoneResults)
{
    // Golden files checked against an independent computation: at 180, 240, 300, 360 and 420 s the
    // localised fire gives 101.91, 343.19, 735.44, 888.21 and 582.82 degC; the maximum of both takes
    // the hot zone's 700.00 at 420 s, 35.50 at 60 s where no heat is released, and the single zone.
    struct Row {
        const char* pri;
        bool maximum;
        const char* golden;
        std::size_t points;
    };
    for (const Row row :
         {Row{"two_zone.pri", false, "two_zone_localised.nat", 6}, Row{"two_zone.pri", true, "two_zone_maximum.nat", 9},
          Row{"one_zone.pri", false, "one_zone_localised.nat", 0},
          Row{"one_zone.pri", true, "one_zone_maximum.nat", 3}}) {
        LocalisedFireInput in = Input();
        in.maximumOfBoth = row.maximum;
        const std::filesystem::path nat = Path(row.golden);
        const LocalisedFireResult r = ComputeLocalisedFire(in, test::Fixture(row.pri), nat);
        ASSERT_TRUE(r.ok) << row.golden << ": " << r.message;
        EXPECT_EQ(r.points.size(), row.points) << row.golden;
        test::ExpectGolden(nat, row.golden);
    }
}

TEST_F(ScratchFolder, LocalisedFireFailuresWriteNoFile)
{
    struct Row {
        const char* name;
        LocalisedFireInput input;
        const char* pri;
        const char* message; // a part of the message
    };
    LocalisedFireInput noRadiation = Input();
    noRadiation.emissivity = 0;
    noRadiation.convection = 1;
    LocalisedFireInput noRadiationMaximum = noRadiation;
    noRadiationMaximum.maximumOfBoth = true;
    LocalisedFireInput fireAtCeiling = Input();
    fireAtCeiling.fireElevation = 3.2F;
    const Row rows[] = {
        {"no root", noRadiation, "two_zone.pri", "at 180 s"},
        {"no root, maximum of both", noRadiationMaximum, "two_zone.pri", "at 180 s"},
        {"fire at the ceiling", fireAtCeiling, "two_zone.pri", "below the ceiling"},
        {"no zone results", Input(), "missing.pri", "missing.pri"},
    };
    for (const Row& row : rows) {
        const std::filesystem::path nat = Path("x.nat");
        const LocalisedFireResult r = ComputeLocalisedFire(row.input, test::Fixture(row.pri), nat);
        EXPECT_FALSE(r.ok) << row.name;
        EXPECT_NE(r.message.find(row.message), std::string::npos) << row.name << ": " << r.message;
        EXPECT_FALSE(std::filesystem::exists(nat)) << row.name;
    }
}

TEST(LocalisedFire, AtMost8192Points)
{
    std::vector<ZoneResultRow> rows(8193, ZoneResultRow{1, 300, 0, 0, 0});
    LocalisedFireInput in = Input();
    in.maximumOfBoth = true;
    EXPECT_FALSE(ComputeLocalisedFireCurve(in, rows).ok);
    rows.pop_back();
    EXPECT_TRUE(ComputeLocalisedFireCurve(in, rows).ok);
}

} // namespace
} // namespace fyrel::steel::test
