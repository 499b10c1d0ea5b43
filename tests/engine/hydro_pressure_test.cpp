// Inside pressure at a height, neutral plane and the flow through one strip of an opening.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/gas_properties.h"
#include "engine/hydrostatics.h"
#include "engine/orifice_flow.h"
#include "vent_gas.h"

namespace fyrel::engine::test {
namespace {

TEST(Hydrostatics, PressureAtAHeightTakesItsLayer)
{
    const ZoneGas gas = Gas(-2.0, 700.0, 350.0, 1.2);
    const double Pf = kP0 - 2.0;
    const double Pi = Column(Pf, 350.0, 1.2);
    struct Row {
        std::string name;
        double Z;
        double P;
        int layer;
    };
    const std::vector<Row> rows = {
        {"floor", 0.0, Pf, 0},
        {"below the interface", 0.7, Column(Pf, 350.0, 0.7), 0},
        {"exactly at the interface: lower layer", 1.2, Pi, 0},
        {"above the interface", 2.5, Column(Pi, 700.0, 1.3), 1},
        {"above the ceiling: no bound", 4.0, Column(Pi, 700.0, 2.8), 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const PressureAtHeight p = PZ(gas, row.Z);
        EXPECT_NEAR(p.P, row.P, 1e-9);
        EXPECT_EQ(p.LAYER, row.layer);
    }
}

TEST(Hydrostatics, NeutralPlaneSpecialPositions)
{
    struct Row {
        std::string name;
        ZoneGas gas;
        double ZN;
    };
    const ZoneGas atInterface = test::PlaneAtInterface(-1.0, 1.5);
    ASSERT_NE(atInterface.TL, 0.0);
    const std::vector<Row> rows = {
        {"no pressure rise: at the floor, whatever the temperatures", Gas(0.0, 900.0, 500.0, 1.0), 0.0},
        {"over-pressured floor: below every opening", Gas(0.5, 900.0, 500.0, 1.0), -10.0},
        {"upper layer at the outside temperature: above every opening", Gas(-1.0, kTout, kTout, 1.0), kHeight + 10.0},
        {"upper layer colder than the outside: above every opening", Gas(-1.0, kTout - 0.5, kTout + 0.5, 1.0),
         kHeight + 10.0},
        {"inside and outside equal at the interface", atInterface, 1.5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ZP(row.gas), row.ZN);
    }
    // An upper layer a little warmer than the outside meets it far above, with no jump.
    const double far = ZP(Gas(-1.0, kTout + 0.005, kTout, 1.0));
    EXPECT_GT(far, 1000.0);
    EXPECT_LT(ZP(Gas(-1.0, kTout + 0.01, kTout, 1.0)), far);
}

TEST(Hydrostatics, NeutralPlaneIsWhereInsideAndOutsidePressuresMeet)
{
    struct Row {
        std::string name;
        ZoneGas gas;
        bool inUpperLayer;
    };
    const std::vector<Row> rows = {
        {"in the lower layer", test::LowerPlaneGas(), false},
        {"in the upper layer", test::UpperPlaneGas(), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const double ZN = ZP(row.gas);
        EXPECT_EQ(ZN > row.gas.Zs, row.inUpperLayer);
        const double Pf = kP0 + row.gas.dp;
        const double inside = row.inUpperLayer ? Column(Column(Pf, row.gas.TL, row.gas.Zs), row.gas.TU, ZN - row.gas.Zs)
                                               : Column(Pf, row.gas.TL, ZN);
        EXPECT_NEAR(inside, Column(kP0, kTout, ZN), 1e-9);
    }
}

TEST(Hydrostatics, PressureDifferenceIsInsideLessOutsideAndNothingAtRest)
{
    struct Row {
        const char* name;
        ZoneGas gas;
    };
    const Row rows[] = {
        {"hot upper layer, under-pressured", Gas(-2.0, 700.0, 350.0, 1.2)},
        {"over-pressured, lower layer cooled a little", Gas(3.0, 400.0, kTini - 0.01, 2.0)},
        {"at rest", Gas(0.0, kTini, kTini, 1.5)},
        {"at rest with a layer of outside air above a cooled one", Gas(0.0, kTini, kTini - 0.5, 0.3)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const double z : {0.0, 0.3, 1.1, 1.5, 2.4, kHeight}) {
            const PressureAtHeight inside = PZ(row.gas, z);
            const PressureAtHeight difference = PressureDifference(row.gas, z);
            EXPECT_EQ(difference.LAYER, inside.LAYER) << z;
            EXPECT_NEAR(difference.P, inside.P - Column(kP0, kTout, z), 1e-9) << z;
        }
    }
    // Air inside that weighs what the outside air weighs pushes by nothing, not by the rounding of
    // two absolute pressures, at every height.
    for (const double z : {0.0, 0.7, 1.5, 2.2, kHeight}) {
        EXPECT_EQ(PressureDifference(Gas(0.0, kTini, kTini, 1.5), z).P, 0.0) << z;
    }
}

TEST(Hydrostatics, StripFlowMatchesTheIntegralOfTheVelocityProfile)
{
    // Neutral plane in the upper layer at about 1.65 m.
    const ZoneGas gas = Gas(-1.0, 600.0, 293.0, 1.5);
    const double ZN = ZP(gas);
    const double B = 0.8;
    const double Cd = 0.7;
    const double Pf = kP0 - 1.0;
    const double rhoOut = kP0 / (kGasConstant * kTout);
    const double rhoU = Pf / (kGasConstant * 600.0);
    const auto insideU = [&](double z) { return Column(Column(Pf, 293.0, 1.5), 600.0, z - 1.5); };
    const auto inflow = [&](double z) {
        const double d = Column(kP0, kTout, z) - insideU(z);
        return d > 0.0 ? Cd * B * std::sqrt(2.0 * rhoOut * d) : 0.0;
    };
    const auto outflow = [&](double z) {
        const double d = insideU(z) - Column(kP0, kTout, z);
        return d > 0.0 ? -Cd * B * std::sqrt(2.0 * rhoU * d) : 0.0;
    };

    // Wholly below the neutral plane: smooth profile, so six points are very close.
    const StripFlow in = INTEGRAM(gas, 1.5, ZN - 0.05, B, Cd);
    EXPECT_NEAR(in.MIN, test::Simpson(inflow, 1.5, ZN - 0.05), 1e-6 * in.MIN);
    EXPECT_EQ(in.MOUT, 0.0);
    EXPECT_EQ(in.FIN, 1);
    EXPECT_EQ(in.FOUT, 0);
    EXPECT_DOUBLE_EQ(in.HIN, SpecificHeat(kTout) * in.MIN * kTout);

    // Wholly above it: outflow of upper-layer gas, with its enthalpy. The profile starts steep
    // just above the neutral plane, which costs the six-point rule a few digits.
    const StripFlow out = INTEGRAM(gas, ZN + 0.05, 2.8, B, Cd);
    EXPECT_NEAR(out.MOUT, test::Simpson(outflow, ZN + 0.05, 2.8), 1e-4 * -out.MOUT);
    EXPECT_EQ(out.MIN, 0.0);
    EXPECT_EQ(out.FIN, 0);
    EXPECT_EQ(out.FOUT, 1);
    EXPECT_DOUBLE_EQ(out.HOUT, SpecificHeat(600.0) * out.MOUT * 600.0);

    // Across it: both directions and both flags.
    const StripFlow both = INTEGRAM(gas, 1.55, 2.8, B, Cd);
    EXPECT_EQ(both.FIN, 1);
    EXPECT_EQ(both.FOUT, 1);
    EXPECT_GT(both.MIN, 0.0);
    EXPECT_LT(both.MOUT, 0.0);
}

TEST(Hydrostatics, OrificeLawIsTheSquareRootAboveItsJointAndTwiceSmoothThroughZero)
{
    // The signed flow law q(d) = sign(d) OrificeRoot(|d|), with its first and second difference
    // quotients: exact above the joint; through zero and through the joint the value, the slope and
    // the curvature go on without a jump, so that the integrator's Newton iteration and its error
    // estimate see a smooth flow however close the pressures inside and outside are.
    const auto q = [](double d) { return d < 0.0 ? -OrificeRoot(-d) : OrificeRoot(d); };
    const auto slope = [&](double d, double h) { return (q(d + h) - q(d - h)) / (2.0 * h); };
    const auto curvature = [&](double d, double h) { return (q(d + h) - 2.0 * q(d) + q(d - h)) / (h * h); };
    const double joint = kOrificeRootFrom;
    for (const double delta : {joint, 0.5, 4.0, 250.0}) {
        EXPECT_EQ(OrificeRoot(delta), std::sqrt(delta)) << delta;
    }
    EXPECT_EQ(OrificeRoot(0.0), 0.0);

    struct Point {
        const char* where;
        double at;
        double h; // step of the difference quotients, Pa
    };
    for (const Point& p : {Point{"zero", 0.0, 1e-5}, Point{"joint", joint, 1e-5}, Point{"minus joint", -joint, 1e-5}}) {
        SCOPED_TRACE(p.where);
        // The quotients just left and just right of the point agree with each other, but for
        // what the next derivative makes of 40 micropascals; a kink or a jump of the curvature
        // would part them by units.
        const double gap = 2.0 * p.h;
        EXPECT_NEAR(slope(p.at - gap, p.h), slope(p.at + gap, p.h), 1e-3 * std::fabs(slope(p.at, p.h)));
        EXPECT_NEAR(curvature(p.at - gap, p.h), curvature(p.at + gap, p.h), 0.05);
    }
    // At the joint they are the root's: slope 1 / (2 sqrt d), curvature -1 / (4 d^1.5).
    EXPECT_NEAR(slope(joint, 1e-5), 0.5 / std::sqrt(joint), 1e-6);
    EXPECT_NEAR(curvature(joint, 1e-6), -0.25 / std::pow(joint, 1.5), 1e-3);
    // No curvature at zero: the left and right branches are one odd polynomial.
    EXPECT_NEAR(curvature(0.0, 1e-4), 0.0, 1e-9);

    double previous = -OrificeRoot(2.0 * joint);
    for (double delta = -2.0 * joint + 0.001; delta < 2.0 * joint; delta += 0.001) {
        EXPECT_GT(q(delta), previous) << "rising at " << delta;
        previous = q(delta);
    }
}

TEST(Hydrostatics, StripOfNoHeightCarriesNothingButReportsItsDirection)
{
    const ZoneGas gas = Gas(-1.0, 600.0, 293.0, 1.5);
    const StripFlow below = INTEGRAM(gas, 1.0, 1.0, 1.0, 0.7);
    EXPECT_EQ(below.MIN, 0.0);
    EXPECT_EQ(below.MOUT, 0.0);
    EXPECT_EQ(below.FIN, 1);
    EXPECT_EQ(below.FOUT, 0);
    const StripFlow above = INTEGRAM(gas, 2.5, 2.5, 1.0, 0.7);
    EXPECT_EQ(above.MIN, 0.0);
    EXPECT_EQ(above.MOUT, 0.0);
    EXPECT_EQ(above.FIN, 0);
    EXPECT_EQ(above.FOUT, 1);
}

} // namespace
} // namespace fyrel::engine::test
