/*
 * Checks the prescribed fire on its own, with no file read and no run: the rate and area that
 * InputFireAt gives at a time, and the limits that follow from fuel and area. Two builders make a
 * bare Fire, one for the design curve and one for a table of points. The last test instead changes
 * the fields of one ModelInput step by step, so its checks depend on the assignments before them.
 */
#include "engine/fire.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace fyrel::engine::test {
namespace {

// Peak rate 0.1 kg/s, then the times in s at which growth, plateau and decay end.
Fire MakeDesignFire()
{
    Fire fire;
    fire.irmf = FireKind::DesignFire;
    fire.design = {0.1, 600.0, 1200.0, 1800.0};
    return fire;
}

Fire MakePointFire(std::vector<FirePoint> points)
{
    Fire fire;
    fire.irmf = FireKind::FirePoints;
    fire.points = std::move(points);
    return fire;
}

TEST(FireInput, DesignCurveGrowsPlateausAndDecays)
{
    const Fire fire = MakeDesignFire();
    struct Row {
        std::string name;
        double time;
        double rate;
    };
    const std::vector<Row> rows = {
        {"before the start", -10.0, 0.0},
        {"at the start", 0.0, 0.0},
        {"half way up the t-squared growth", 300.0, 0.025},
        {"end of the growth", 600.0, 0.1},
        {"on the plateau", 900.0, 0.1},
        {"start of the decay", 1200.0, 0.1},
        {"half way down the decay", 1500.0, 0.05},
        {"end of the fire", 1800.0, 0.0},
        {"after the end", 4000.0, 0.0},
    };
    // Half way up, 0.1 * (300 / 600)^2 = 0.025; the decay is linear, 0.1 * (1800 - 1500) / 600 =
    // 0.05 at 1500 s.
    for (const Row& row : rows) {
        const InputFireValue value = InputFireAt(fire, row.time);
        EXPECT_NEAR(value.rate, row.rate, 1e-15) << row.name;
        EXPECT_EQ(value.area, 0.0) << row.name;
    }
}

TEST(FireInput, PointsInterpolateAndEndAfterTheLastPoint)
{
    struct Row {
        std::string name;
        std::vector<FirePoint> points; // time, RHR, rmf, rfArea
        double time;
        double rate;
        double area;
    };
    const std::vector<FirePoint> ramp = {{0.0, 0.0, 0.0, 0.0}, {100.0, 4.0e6, 0.2, 2.0}};
    const std::vector<Row> rows = {
        {"before the first point", ramp, -1.0, 0.0, 0.0},
        {"half way along the interval", ramp, 50.0, 0.1, 1.0},
        {"at the last point's time", ramp, 100.0, 0.2, 2.0},
        {"after the last point, whatever its value", ramp, 100.5, 0.0, 0.0},
        {"a step at 100 s takes the later value",
         {{0.0, 0.0, 0.0, 0.0}, {100.0, 0.0, 0.2, 2.0}, {100.0, 0.0, 0.05, 1.0}, {200.0, 0.0, 0.05, 1.0}},
         100.0,
         0.05,
         1.0},
        {"a table out of time order takes the first later point",
         {{0.0, 0.0, 0.0, 0.0}, {100.0, 0.0, 0.2, 2.0}, {50.0, 0.0, 0.4, 4.0}},
         40.0,
         0.08,
         0.8},
        {"a table out of time order ends at its last point's time",
         {{0.0, 0.0, 0.0, 0.0}, {100.0, 0.0, 0.2, 2.0}, {50.0, 0.0, 0.4, 4.0}},
         75.0,
         0.0,
         0.0},
        {"an empty table never burns", {}, 10.0, 0.0, 0.0},
    };
    // In the unsorted table 40 s interpolates towards the point at 100 s, 0.2 * 40 / 100 = 0.08,
    // but 75 s is past the last entry's 50 s, so the fire is over.
    for (const Row& row : rows) {
        const InputFireValue value = InputFireAt(MakePointFire(row.points), row.time);
        EXPECT_NEAR(value.rate, row.rate, 1e-15) << row.name;
        EXPECT_NEAR(value.area, row.area, 1e-14) << row.name;
    }
}

TEST(FireInput, FuelLimitsAndDiameter)
{
    ModelInput model;
    model.rDHc = 2.0e7;
    model.fire = MakeDesignFire();
    model.fire.rfirearea = 10.0;
    model.fire.RHRf = 250000.0; // the area alone sustains 0.125 kg/s
    model.fire.fuelMass = 100.0;
    // The design peak is only 0.1, so FuelControlledRate takes the larger of the two rates, while
    // FuelCap follows the area as long as there is one.
    EXPECT_DOUBLE_EQ(FuelControlledRate(model), 0.125);
    EXPECT_DOUBLE_EQ(FuelCap(model), 0.125);
    EXPECT_DOUBLE_EQ(FuelEnergy(model), 2.0e9);
    EXPECT_DOUBLE_EQ(FireAreaOfRate(model, 0.05), 4.0);

    model.fire.RHRf = 50000.0; // the design peak 0.1 kg/s now exceeds what the area sustains
    EXPECT_DOUBLE_EQ(FuelControlledRate(model), 0.1);
    EXPECT_DOUBLE_EQ(FuelCap(model), 0.025);
    model.fire.rfirearea = 0.0; // without an area the design peak caps the fire
    EXPECT_DOUBLE_EQ(FuelCap(model), 0.1);
    model.fire.irmf = FireKind::FirePoints; // a fire by points has no design peak
    EXPECT_DOUBLE_EQ(FuelCap(model), 0.0);

    // The engine must use 3.1416 for pi: with more digits sqrt(4 A / pi) would miss 2 by more than
    // this comparison allows.
    EXPECT_DOUBLE_EQ(FireDiameter(3.1416), 2.0);
    EXPECT_EQ(FireDiameter(0.0), 0.0);
}

} // namespace
} // namespace fyrel::engine::test
