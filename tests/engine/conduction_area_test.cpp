/*
 * Checks how the engine splits a wall's area between the layers above and below an interface
 * height, and how much ceiling faces the upper layer. Each test builds small rooms from one shared
 * 4 m by 5 m shape, passes them to WALLAREA or ACEIL, and compares the results with areas worked
 * out by hand from plane geometry. The tables carry a row name so that a failure identifies its
 * case.
 */
#include "engine/boundary_area.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace fyrel::engine::test {
namespace {

// Wall numbers count from 1, and sill and soffit are heights above the floor in metres.
Opening MakeOpening(int wall, double sill, double soffit, double width)
{
    Opening o;
    o.nopwall = wall;
    o.rsill = sill;
    o.rsoffit = soffit;
    o.rwidth = width;
    return o;
}

// 4 m x 5 m in plan, 4 m high. Pitched roofs rise 1 m over the 4 m of wall 1, along the 5 m of
// wall 2.
ModelInput MakeRoom(CeilingType type)
{
    ModelInput m;
    m.rAfloor = 20.0;
    m.rHeight = 4.0;
    m.iceiltype = type;
    // The 4 m height is that of the ridge or high side, so a rise of 1 m puts the eaves at 3 m. A
    // flat room leaves the roof fields at their defaults.
    if (type != CeilingType::Flat) {
        m.roofRise = 1.0;
        m.roofLength1 = 4.0;
        m.roofLength2 = 5.0;
    }
    // The element lists stay empty because these tests use only the wall lengths. The fifth wall
    // is there for the pitched roof row that expects zero area.
    m.walls = {{4.0, {}}, {5.0, {}}, {4.0, {}}, {5.0, {}}, {3.0, {}}};
    return m;
}

TEST(ConductionArea, OpeningsLeaveTheWallOnTheirSideOfTheInterface)
{
    ModelInput m = MakeRoom(CeilingType::Flat);
    // On wall 3 the first opening is split at 1.8 m into 0.2 x 1.5 = 0.3 m2 above and 0.8 x 1.5 =
    // 1.2 m2 below. The second has its sill exactly at the interface, so its whole 0.4 m2 comes
    // off the upper part.
    m.openings = {MakeOpening(1, 0.2, 1.0, 1.0), MakeOpening(2, 2.0, 2.5, 2.0), MakeOpening(3, 1.0, 2.0, 1.5),
                  MakeOpening(3, 1.8, 2.2, 1.0)};
    struct Row {
        std::string name;
        int wall;
        WallAreas areas; // AUnet, ALnet, AUgross, ALgross at Zs = 1.8 m
    };
    const std::vector<Row> rows = {
        {"opening below the interface", 1, {8.8, 6.4, 8.8, 7.2}},
        {"opening above the interface", 2, {10.0, 9.0, 11.0, 9.0}},
        {"openings across and at the interface", 3, {8.8 - 0.3 - 0.4, 7.2 - 1.2, 8.8, 7.2}},
        {"a wall without openings", 4, {11.0, 9.0, 11.0, 9.0}},
    };
    for (const Row& row : rows) {
        const WallAreas a = WALLAREA(m, row.wall, 1.8);
        EXPECT_NEAR(a.AUnet, row.areas.AUnet, 1e-12) << row.name;
        EXPECT_NEAR(a.ALnet, row.areas.ALnet, 1e-12) << row.name;
        EXPECT_NEAR(a.AUgross, row.areas.AUgross, 1e-12) << row.name;
        EXPECT_NEAR(a.ALgross, row.areas.ALgross, 1e-12) << row.name;
    }
}

// Walls 1 and 3 carry the roof triangle: 4 x 3 + 4 x 1 / 2 = 14 m2 in all. At 3.5 m, half the rise
// is left, so the triangle above is 2 m wide and 0.5 m high, or 0.5 m2. Eaves walls end at 3 m,
// while the high wall of a single pitch reaches 4 m.
TEST(ConductionArea, WallsUnderAPitchedRoof)
{
    struct Row {
        std::string name;
        CeilingType type;
        int wall;
        double Zs;
        double AUgross;
        double ALgross;
    };
    const CeilingType dbl = CeilingType::DoublePitch;
    const CeilingType sgl = CeilingType::SinglePitch;
    const std::vector<Row> rows = {
        {"gable wall, interface in the roof", dbl, 1, 3.5, 0.5, 12.0 + 2.0 - 0.5},
        {"gable wall, interface below the roof", dbl, 1, 2.0, 4.0 + 2.0, 8.0},
        {"eaves wall, interface in the roof", dbl, 2, 3.5, 0.0, 15.0},
        {"eaves wall, interface below the roof", dbl, 2, 2.0, 5.0, 10.0},
        {"second eaves wall of a double pitch", dbl, 4, 2.0, 5.0, 10.0},
        {"sloped wall of a single pitch", sgl, 3, 3.5, 0.5, 13.5},
        {"low wall of a single pitch", sgl, 2, 3.5, 0.0, 15.0},
        {"high wall of a single pitch", sgl, 4, 3.5, 2.5, 17.5},
        {"a fifth wall has no area under a pitched roof", sgl, 5, 2.0, 0.0, 0.0},
    };
    for (const Row& row : rows) {
        const WallAreas a = WALLAREA(MakeRoom(row.type), row.wall, row.Zs);
        EXPECT_NEAR(a.AUgross, row.AUgross, 1e-12) << row.name;
        EXPECT_NEAR(a.ALgross, row.ALgross, 1e-12) << row.name;
    }
}

TEST(ConductionArea, CeilingFacingTheUpperLayer)
{
    ModelInput flat = MakeRoom(CeilingType::Flat);
    // Each group is a count and an area per vent, so 2 x 0.5 + 1 x 1.0 = 2 m2 comes off the 20 m2
    // ceiling.
    flat.horizontalVentGroups = {{2, 0.5}, {1, 1.0}};
    ModelInput noRise = MakeRoom(CeilingType::DoublePitch);
    noRise.roofRise = 0.0;
    struct Row {
        std::string name;
        ModelInput model;
        double Zs;
        double area;
    };
    // Sloped areas are slope length times 5 m. A double pitch has two slopes of run 2 and rise 1,
    // giving 2 x 5 x sqrt(5); at 3.5 m only run 1 and rise 0.5 remain, hence sqrt(1.25). A single
    // pitch runs the full 4 m.
    const std::vector<Row> rows = {
        {"flat ceiling less its horizontal vents", flat, 2.0, 18.0},
        {"double pitch above the interface", MakeRoom(CeilingType::DoublePitch), 3.5, 10.0 * std::sqrt(1.25)},
        {"double pitch at the eaves: both forms agree", MakeRoom(CeilingType::DoublePitch), 3.0, 10.0 * std::sqrt(5.0)},
        {"double pitch, interface below the roof", MakeRoom(CeilingType::DoublePitch), 2.0, 10.0 * std::sqrt(5.0)},
        {"single pitch above the interface", MakeRoom(CeilingType::SinglePitch), 3.5, 5.0 * std::sqrt(4.25)},
        {"single pitch, interface below the roof", MakeRoom(CeilingType::SinglePitch), 2.0, 5.0 * std::sqrt(17.0)},
        {"a pitched roof without rise is flat", noRise, 2.0, 20.0},
    };
    for (const Row& row : rows) {
        EXPECT_NEAR(ACEIL(row.model, row.Zs), row.area, 1e-12) << row.name;
    }
}

} // namespace
} // namespace fyrel::engine::test
