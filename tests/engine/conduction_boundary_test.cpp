#include "engine/boundaries.h"

#include "engine/gas_properties.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace fyrel::engine::test {
namespace {

constexpr double kTini = 300.0;

// Concrete inside, mineral wool outside.
const Material kConcrete{2300.0, 1.6, 1000.0, 0.8, 0.7, 25.0, 9.0};
const Material kWool{100.0, 0.04, 800.0, 0.9, 0.6, 10.0, 4.0};

double Radiation(double emissivity, double hot, double cold)
{
    return emissivity * kStefanBoltzmann * (hot * hot * hot * hot - cold * cold * cold * cold);
}

// 4 m x 5 m, 3 m high, flat ceiling with 1 m2 of horizontal vents; a concrete and wool ceiling, a
// concrete floor, two concrete walls, and a window across the interface on wall 1.
ModelInput MakeRoom()
{
    ModelInput m;
    m.Tini = kTini;
    m.rAfloor = 20.0;
    m.rHeight = 3.0;
    m.materials = {kConcrete, kWool};
    m.hasCeiling = true;
    m.hasFloor = true;
    m.ceiling = {{0.1, 1}, {0.05, 2}};
    m.floor = {{0.2, 1}};
    m.walls = {{4.0, {{0.1, 1}}}, {5.0, {{0.1, 1}}}};
    m.horizontalVentGroups = {{2, 0.5}};
    Opening window;
    window.rsill = 1.0;
    window.rsoffit = 2.0;
    window.rwidth = 1.0;
    window.nopwall = 1;
    m.openings = {window};
    return m;
}

TEST(Conduction, EverythingAtTheInitialTemperatureStaysThere)
{
    const ModelInput model = MakeRoom();
    const Boundaries boundaries(model);
    ASSERT_EQ(boundaries.NodeCount(), static_cast<std::size_t>(model.StateSize() - kGasStateSize));
    for (const int zones : {2, 1}) {
        const std::vector<double> nodes(boundaries.NodeCount(), kTini);
        std::vector<double> rates(boundaries.NodeCount(), 99.0);
        const BoundaryHeat heat = ConductBoundaries(model, boundaries, nodes, rates, {zones, kTini, kTini, 1.8, 0.0});
        for (std::size_t i = 0; i < rates.size(); ++i) {
            EXPECT_EQ(rates[i], 0.0) << zones << " zones, node " << i;
        }
        EXPECT_EQ(heat.dEceil, 0.0) << zones << " zones";
        EXPECT_EQ(heat.dEfloor, 0.0) << zones << " zones";
        EXPECT_EQ(heat.dEwallU, 0.0) << zones << " zones";
        EXPECT_EQ(heat.dEwallL, 0.0) << zones << " zones";
    }
}

TEST(Conduction, NodesCarryHalfOfEachAdjacentElement)
{
    const std::vector<Material> materials = {kConcrete, kWool};
    const double c1 = 2300.0 * 1000.0 * 0.1; // J/(m2 K) of 0.1 m of concrete
    const double c2 = 100.0 * 800.0 * 0.05;  // of 0.05 m of wool
    struct Row {
        std::string name;
        std::vector<Element> elements;
        std::vector<double> T;
        double qin;
        std::vector<double> rates;
    };
    const std::vector<Row> rows = {
        {"one element: both nodes hold half of it",
         {{0.1, 1}},
         {400.0, 300.0},
         0.0,
         {2.0 / c1 * (0.0 - 16.0 * 100.0), 2.0 / c1 * (16.0 * 100.0)}},
        {"one element with a flux entering the inside",
         {{0.1, 1}},
         {400.0, 300.0},
         2500.0,
         {2.0 / c1 * (2500.0 - 16.0 * 100.0), 2.0 / c1 * (16.0 * 100.0)}},
        {"two layers: the interface node holds half of each",
         {{0.1, 1}, {0.05, 2}},
         {400.0, 350.0, 300.0},
         0.0,
         {2.0 / c1 * -800.0, 2.0 / (c1 + c2) * (800.0 - 40.0), 2.0 / c2 * 40.0}},
        {"the outside surface loses to the ambient with the last material's coefficients",
         {{0.1, 1}, {0.05, 2}},
         {400.0, 400.0, 400.0},
         0.0,
         {0.0, 0.0, 2.0 / c2 * (Radiation(0.6, kTini, 400.0) + 4.0 * (kTini - 400.0))}},
    };
    for (const Row& row : rows) {
        const ConductionPart part(row.elements, materials);
        ASSERT_EQ(part.NodeCount(), row.T.size()) << row.name;
        std::vector<double> rates(row.T.size());
        part.NodeRates(row.T, row.qin, kTini, rates);
        for (std::size_t i = 0; i < rates.size(); ++i) {
            EXPECT_NEAR(rates[i], row.rates[i], 1e-12) << row.name << ", node " << i;
        }
    }
}

TEST(Conduction, HeatEachLayerGivesToItsBoundaries)
{
    const ModelInput model = MakeRoom();
    const Boundaries boundaries(model);
    const double TU = 600.0;
    const double TL = 400.0;
    const double qfireL = 2000.0;
    const double ceilingArea = 20.0 - 2 * 0.5;
    const double upperWalls = 1.2 * 4.0 - 0.2 + 1.2 * 5.0; // window part above 1.8 m removed
    const double lowerWalls = 1.8 * 4.0 - 0.8 + 1.8 * 5.0;
    const double aWall = 2.0 / (2300.0 * 1000.0 * 0.1); // inside node of a wall part
    const double aFloor = 2.0 / (2300.0 * 1000.0 * 0.2);
    const double qUpper = Radiation(0.8, TU, kTini) + 25.0 * (TU - kTini);

    struct Row {
        std::string name;
        int zones;
        double lowerRadiation; // W/m2 the lower layer radiates to the floor and lower walls
    };
    // The cool lower layer of two zones exchanges heat with the floor and the lower walls by
    // convection only; with one zone radiation is added.
    const std::vector<Row> rows = {
        {"two zones", 2, 0.0},
        {"one zone", 1, Radiation(0.8, TL, kTini)},
    };
    for (const Row& row : rows) {
        const std::vector<double> nodes(boundaries.NodeCount(), kTini);
        std::vector<double> rates(boundaries.NodeCount());
        const BoundaryHeat heat = ConductBoundaries(model, boundaries, nodes, rates, {row.zones, TU, TL, 1.8, qfireL});
        const double qLower = row.lowerRadiation + 25.0 * (TL - kTini);
        EXPECT_NEAR(heat.dEceil, -qUpper * ceilingArea, 1e-9) << row.name;
        // The fire's flux heats the floor and the lower walls but is not taken from the gas.
        EXPECT_NEAR(heat.dEfloor, -qLower * 20.0, 1e-9) << row.name;
        EXPECT_NEAR(heat.dEwallU, -qUpper * upperWalls, 1e-9) << row.name;
        EXPECT_NEAR(heat.dEwallL, -qLower * lowerWalls, 1e-9) << row.name;

        // Inside nodes: ceiling 0..2, floor 3..4, wall 1 upper 5..6 and lower 7..8.
        EXPECT_NEAR(rates[3], aFloor * (qLower + qfireL), 1e-12) << row.name;
        EXPECT_NEAR(rates[5], aWall * qUpper, 1e-12) << row.name;
        EXPECT_NEAR(rates[7], aWall * (qLower + qfireL), 1e-12) << row.name;
    }
}

TEST(Conduction, AnAbsentBoundaryExchangesNothing)
{
    ModelInput model = MakeRoom();
    model.hasCeiling = false;
    model.ceiling.clear();
    const Boundaries boundaries(model);
    ASSERT_EQ(boundaries.ceiling.NodeCount(), 1U);
    std::vector<double> nodes(boundaries.NodeCount(), kTini);
    std::vector<double> rates(boundaries.NodeCount());
    const BoundaryHeat heat = ConductBoundaries(model, boundaries, nodes, rates, {2, 600.0, 400.0, 1.8, 0.0});
    EXPECT_EQ(heat.dEceil, 0.0);
    EXPECT_EQ(rates[0], 0.0);
}

// The wall area a moving interface hands over brings the other part's nodes, mixed in by area: the
// part that gains area moves towards the other, the part that loses it keeps its temperatures. Wall 2
// (5 m, no opening) below an interface at 1.8 m has 6 m2 above it; 0.1 m/s of the interface moves
// 0.5 m2/s, so the gaining part moves by 0.5/6 or 0.5/9 of the difference per second.
TEST(Conduction, RedistributedWallNodesMoveThePartThatGainsArea)
{
    const ModelInput model = MakeRoom();
    const Boundaries boundaries(model);
    constexpr double kUpper = 600.0, kLower = 300.0, kZs = 1.8, kRate = 0.1;
    const std::size_t first = boundaries.ceiling.NodeCount() + boundaries.floor.NodeCount();
    const std::size_t n = boundaries.walls[1].NodeCount();
    const std::size_t wall2 = first + 2 * boundaries.walls[0].NodeCount();
    std::vector<double> nodes(boundaries.NodeCount(), kTini);
    for (std::size_t w = 0, at = first; w < boundaries.walls.size(); at += 2 * boundaries.walls[w].NodeCount(), ++w) {
        std::fill_n(nodes.begin() + static_cast<std::ptrdiff_t>(at), boundaries.walls[w].NodeCount(), kUpper);
        std::fill_n(nodes.begin() + static_cast<std::ptrdiff_t>(at + boundaries.walls[w].NodeCount()),
                    boundaries.walls[w].NodeCount(), kLower);
    }
    struct Case {
        const char* name;
        double dZs;
        double upperRate; // K/s of every upper node of wall 2
        double lowerRate;
    };
    for (const Case c : {Case{"interface coming down", -kRate, 0.5 / 6.0 * (kLower - kUpper), 0.0},
                         Case{"interface rising", kRate, 0.0, 0.5 / 9.0 * (kUpper - kLower)},
                         Case{"interface still", 0.0, 0.0, 0.0}}) {
        std::vector<double> rates(boundaries.NodeCount(), 0.0);
        RedistributeWallNodes(model, boundaries, nodes, rates, kZs, c.dZs);
        for (std::size_t j = 0; j < n; ++j) {
            EXPECT_NEAR(rates[wall2 + j], c.upperRate, 1e-4) << c.name << ", upper node " << j;
            EXPECT_NEAR(rates[wall2 + n + j], c.lowerRate, 1e-4) << c.name << ", lower node " << j;
        }
        for (std::size_t i = 0; i < first; ++i) {
            EXPECT_EQ(rates[i], 0.0) << c.name << ": the ceiling and the floor face one layer each";
        }
    }
}

} // namespace
} // namespace fyrel::engine::test
