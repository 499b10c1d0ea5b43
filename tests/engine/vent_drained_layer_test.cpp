// A vent or a fan that draws from a nearly empty layer: what the layer cannot give comes from the
// layer beyond, as the same volume of that layer's gas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gas_properties.h"
#include "engine/layer_reserve.h"
#include "vent_gas.h"

namespace fyrel::engine::test {
namespace {

constexpr double kTU = 600.0; // K
constexpr double kTL = 300.0; // K

VentFlows Outflow(double m, double T)
{
    return {0.0, m, 0.0, m * SpecificHeat(T) * T};
}

TEST(DrainedLayers, ANearlyEmptyLayerLeavesTheRestOfTheDrawToTheLayerBeyond)
{
    // Both layers are asked for 2 kg/s of their own gas and give some in: a layer gives all down
    // to twice its limit (4 cm of upper layer, 20 cm of lower layer), nothing from one and a half
    // times it (3 cm, 15 cm), half halfway between.
    struct Row {
        std::string name;
        double Zs;     // m, under a 3 m ceiling
        double givesU; // share of the upper layer's draw that it gives
        double givesL;
    };
    const std::vector<Row> rows = {
        {"both layers thick", 1.5, 1.0, 1.0},
        {"upper layer at twice its limit", kHeight - 0.04, 1.0, 1.0},
        {"upper layer halfway", kHeight - 0.035, 0.5, 1.0},
        {"upper layer at one and a half times its limit", kHeight - 0.03, 0.0, 1.0},
        {"upper layer at its limit", kHeight - 0.02, 0.0, 1.0},
        {"no upper layer", kHeight, 0.0, 1.0},
        {"lower layer at twice its limit", 0.2, 1.0, 1.0},
        {"lower layer halfway", 0.175, 1.0, 0.5},
        {"lower layer at one and a half times its limit", 0.15, 1.0, 0.0},
        {"lower layer at its limit", 0.1, 1.0, 0.0},
    };
    constexpr double asked = -2.0; // kg/s of each layer
    constexpr double inflow = 0.7; // kg/s, blown into each layer
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LayerVentFlows flows{Outflow(asked, kTU), Outflow(asked, kTL)};
        flows.U.mIn = inflow;
        flows.U.hIn = inflow * 1e5;
        flows.L.mIn = inflow;
        flows.L.hIn = inflow * 1e5;
        const LayerVentFlows drawn = DrawFromLayers(flows, Gas(2.0, kTU, kTL, row.Zs));

        // At one pressure the density goes as 1 / T: a kilogram of upper-layer gas takes the room
        // of TU / TL kilograms of lower-layer gas.
        const double upper = asked * row.givesU + asked * (1.0 - row.givesL) * kTL / kTU;
        const double lower = asked * row.givesL + asked * (1.0 - row.givesU) * kTU / kTL;
        EXPECT_NEAR(drawn.U.mOut, upper, 1e-9);
        EXPECT_NEAR(drawn.L.mOut, lower, 1e-9);
        EXPECT_NEAR(drawn.U.hOut, upper * SpecificHeat(kTU) * kTU, 1e-3) << "the upper layer's own enthalpy";
        EXPECT_NEAR(drawn.L.hOut, lower * SpecificHeat(kTL) * kTL, 1e-3) << "the lower layer's own enthalpy";
        EXPECT_NEAR(drawn.U.mOut * kTU + drawn.L.mOut * kTL, asked * (kTU + kTL), 1e-9) << "the same volume";
        for (const VentFlows* layer : {&drawn.U, &drawn.L}) {
            EXPECT_EQ(layer->mIn, inflow) << "what comes in stays where it comes in";
            EXPECT_EQ(layer->hIn, inflow * 1e5);
        }
        if (row.givesU == 1.0 && row.givesL == 1.0) {
            EXPECT_EQ(drawn.U.mOut, asked) << "thick layers give exactly what is asked";
            EXPECT_EQ(drawn.L.mOut, asked);
            EXPECT_EQ(drawn.U.hOut, flows.U.hOut);
            EXPECT_EQ(drawn.L.hOut, flows.L.hOut);
        }
    }
}

TEST(DrainedLayers, TheDrawMovesOverSmoothlyAsALayerEmpties)
{
    // A ceiling vent asks the upper layer alone. As the layer thins from 5 cm to 2 cm its share
    // falls from all to nothing without a jump, and the lower layer's rises in step.
    const LayerVentFlows ceilingVent{Outflow(-1.0, kTU), {}};
    double before = -1.0;
    constexpr double step = 1e-5; // m
    for (double thickness = 0.05; thickness >= 0.02; thickness -= step) {
        const LayerVentFlows drawn = DrawFromLayers(ceilingVent, Gas(0.0, kTU, kTL, kHeight - thickness));
        EXPECT_GE(drawn.U.mOut, before) << thickness << " m: the upper layer gives less as it thins";
        EXPECT_LT(drawn.U.mOut - before, 2.0 * step / 0.01) << thickness << " m: no jump";
        EXPECT_NEAR(drawn.U.mOut * kTU + drawn.L.mOut * kTL, -kTU, 1e-9) << thickness << " m";
        before = drawn.U.mOut;
    }
    EXPECT_EQ(before, 0.0);
}

} // namespace
} // namespace fyrel::engine::test
