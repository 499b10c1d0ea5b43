// Forced vents: intake bands against the interface, layer split and flows of both zone models.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/forced_vents.h"
#include "engine/gas_properties.h"
#include "vent_gas.h"

namespace fyrel::engine::test {
namespace {

// The sign sets the direction: negative draws gas out of the compartment, positive blows outside
// air in, zero carries nothing whatever the volume flow. The volume is the flow of the fully open
// vent; the percentage passed beside the vents scales it.
ForcedVent Fan(double z, double d, double volume, double sign)
{
    ForcedVent vent;
    vent.zFV = z;
    vent.DiamFV = d;
    vent.VFV = volume;
    vent.signMFV = sign;
    return vent;
}

TEST(ForcedVents, UpperShareOfTheIntakeBand)
{
    // The share is the part of the band's height above the interface Zs. Away from the ceiling the
    // band reaches 1.5 d either side of the vent: 1.4 m with d = 0.1 gives 1.25 to 1.55, and Zs =
    // 1.45 leaves 0.1 of 0.3, a third. Where z + d passes the ceiling the band runs from z - 2 d
    // to z - d, wholly below the vent. With no diameter there is no height to divide by, so the
    // vent's own height decides, and a tie counts as upper.
    struct Row {
        std::string name;
        double z;
        double d;
        double Zs;
        double share;
    };
    const std::vector<Row> rows = {
        // Band [1.25, 1.55] of height 3 d around the vent.
        {"band wholly above the interface", 1.4, 0.1, 1.0, 1.0},
        {"band bottom exactly at the interface", 1.4, 0.1, 1.25, 1.0},
        {"band straddling the interface", 1.4, 0.1, 1.45, (1.55 - 1.45) / 0.3},
        {"band top exactly at the interface", 1.4, 0.1, 1.55, 0.0},
        {"band wholly below the interface", 1.4, 0.1, 2.0, 0.0},
        // Near the ceiling (2.8 + 0.3 > 3): band [2.2, 2.5] below the vent.
        {"near the ceiling, band above the interface", 2.8, 0.3, 2.0, 1.0},
        {"near the ceiling, band straddling", 2.8, 0.3, 2.4, (2.5 - 2.4) / 0.3},
        {"near the ceiling, interface above the band though below the vent", 2.8, 0.3, 2.6, 0.0},
        {"no diameter, vent above the interface", 2.0, 0.0, 1.5, 1.0},
        {"no diameter, vent exactly at the interface", 2.0, 0.0, 2.0, 1.0},
        {"no diameter, vent below the interface", 2.0, 0.0, 2.5, 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(UpperShare(Fan(row.z, row.d, 1.0, -1.0), row.Zs, kHeight), row.share, 1e-12);
    }
}

TEST(ForcedVents, TwoZonesSplitTheFlowByTheBand)
{
    // Extracted gas takes the compartment pressure, P0 + dp, and its own layer's temperature;
    // injected air takes the outside density. The dp here must stay the one given to Gas below.
    const double TU = 700.0;
    const double TL = 320.0;
    const double dp = -2.0;
    const double rhoU = (kP0 + dp) / (kGasConstant * TU);
    const double rhoL = (kP0 + dp) / (kGasConstant * TL);
    const double rhoOut = kP0 / (kGasConstant * kTout);
    const double hU = SpecificHeat(TU) * TU;
    const double hL = SpecificHeat(TL) * TL;
    const double hOut = SpecificHeat(kTout) * kTout;
    // One third, which holds only while the interface passed to Gas is 1.45 m.
    const double u = (1.55 - 1.45) / 0.3; // share of the straddling band above the interface
    struct Row {
        std::string name;
        ForcedVent vent;
        double percent;
        VentFlows U;
        VentFlows L;
    };
    // Flows are listed as mIn, mOut, hIn, hOut, with outflows negative. The band splits volume,
    // not mass: half open, the 2 m3/s extractor moves 1 m3/s, a third at the upper density and two
    // thirds at the lower.
    const std::vector<Row> rows = {
        {"extractor in the upper layer",
         Fan(2.0, 0.1, 2.0, -1.0),
         100.0,
         {0.0, -2.0 * rhoU, 0.0, -2.0 * rhoU * hU},
         {}},
        {"extractor straddling, half open",
         Fan(1.4, 0.1, 2.0, -1.0),
         50.0,
         {0.0, -rhoU * u, 0.0, -rhoU * u * hU},
         {0.0, -rhoL * (1.0 - u), 0.0, -rhoL * (1.0 - u) * hL}},
        {"injector straddling: outside air into both layers",
         Fan(1.4, 0.1, 2.0, 1.0),
         100.0,
         {2.0 * rhoOut * u, 0.0, 2.0 * rhoOut * u * hOut, 0.0},
         {2.0 * rhoOut * (1.0 - u), 0.0, 2.0 * rhoOut * (1.0 - u) * hOut, 0.0}},
        {"injector in the lower layer", Fan(0.5, 0.2, 1.0, 1.0), 100.0, {}, {rhoOut, 0.0, rhoOut * hOut, 0.0}},
        {"extractor near the ceiling over a low interface",
         Fan(2.9, 0.2, 1.0, -1.0),
         100.0,
         {0.0, -rhoU, 0.0, -rhoU * hU},
         {}},
        {"no direction", Fan(2.0, 0.1, 2.0, 0.0), 100.0, {}, {}},
        {"closed by its law", Fan(1.4, 0.1, 2.0, -1.0), 0.0, {}, {}},
        {"no volume flow", Fan(1.4, 0.1, 0.0, 1.0), 100.0, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Vents and percentages are matched by index, so both lists need the same length.
        const std::vector<ForcedVent> vents = {row.vent};
        const std::vector<double> percent = {row.percent};
        const LayerVentFlows flows = FORCEDVENT2Z(Gas(dp, TU, TL, 1.45), vents, percent);
        EXPECT_NEAR(flows.U.mIn, row.U.mIn, 1e-12);
        EXPECT_NEAR(flows.U.mOut, row.U.mOut, 1e-12);
        EXPECT_NEAR(flows.U.hIn, row.U.hIn, 1e-7);
        EXPECT_NEAR(flows.U.hOut, row.U.hOut, 1e-7);
        EXPECT_NEAR(flows.L.mIn, row.L.mIn, 1e-12);
        EXPECT_NEAR(flows.L.mOut, row.L.mOut, 1e-12);
        EXPECT_NEAR(flows.L.hIn, row.L.hIn, 1e-7);
        EXPECT_NEAR(flows.L.hOut, row.L.hOut, 1e-7);
    }
}

TEST(ForcedVents, OneZoneIgnoresElevationAndDiameterAndAddsVents)
{
    const double Tg = 600.0;
    const double rhoG = (kP0 + 1.0) / (kGasConstant * Tg);
    const double rhoOut = kP0 / (kGasConstant * kTout);
    // The second fan is 40 percent open: 2.0 * 0.4 = 0.8 m3/s of outside air. The third is fully
    // open but has no direction, so it must add nothing.
    const std::vector<double> percent = {100.0, 40.0, 100.0};
    for (const double z : {0.3, 2.9}) {
        SCOPED_TRACE(z);
        const std::vector<ForcedVent> vents = {Fan(z, 0.4, 1.5, -1.0), Fan(z, 0.1, 2.0, 1.0), Fan(z, 0.1, 2.0, 0.0)};
        const VentFlows flows = FORCEDVENT1Z(Gas(1.0, Tg, Tg, 0.0), vents, percent);
        // Extraction and injection are summed apart: netting them would lose the different
        // enthalpies of hot gas and outside air.
        EXPECT_NEAR(flows.mOut, -1.5 * rhoG, 1e-12);
        EXPECT_NEAR(flows.hOut, -1.5 * rhoG * SpecificHeat(Tg) * Tg, 1e-7);
        EXPECT_NEAR(flows.mIn, 0.8 * rhoOut, 1e-12);
        EXPECT_NEAR(flows.hIn, 0.8 * rhoOut * SpecificHeat(kTout) * kTout, 1e-7);
    }
}

} // namespace
} // namespace fyrel::engine::test
