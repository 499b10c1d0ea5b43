// Vertical openings in the two-zone model: the ten cases, their boundaries and the fatal stops.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/hydrostatics.h"
#include "engine/model_input.h"
#include "engine/ventflow2z.h"
#include "vent_gas.h"

namespace fyrel::engine::test {
namespace {

const ZoneGas kUpperPlane = test::UpperPlaneGas();
const ZoneGas kLowerPlane = test::LowerPlaneGas();
// Over-pressured floor: the neutral plane is reported 10 m below the floor.
const ZoneGas kOverPressure = Gas(0.5, 700.0, 400.0, 1.5);
// Upper layer at the outside temperature over a warmer lower layer: the neutral plane is reported
// 10 m above the ceiling.
const ZoneGas kFlatUpper = Gas(-1.0, test::kTout, test::kTout + 10.0, 1.5);

Opening Door(double sill, double soffit, double width = 0.9)
{
    return test::MakeOpening(sill, soffit, width);
}

enum class Keep { All, Inflow, Outflow };
enum class To { U, L };

// One strip of the expected result: its bounds, which of its results count, where they go.
struct Strip {
    double from;
    double to;
    Keep keep;
    To group;
};

struct CaseRow {
    std::string name;
    ZoneGas gas;
    double sill;
    double soffit;
    int ncase;
    std::vector<Strip> strips;
};

LayerVentFlows Expected(const ZoneGas& gas, const Opening& opening, double percent, const std::vector<Strip>& strips)
{
    LayerVentFlows sum;
    for (const Strip& strip : strips) {
        const StripFlow f = INTEGRAM(gas, strip.from, strip.to, opening.rwidth * percent / 100.0, opening.rcvent);
        VentFlows& group = strip.group == To::U ? sum.U : sum.L;
        if (strip.keep != Keep::Outflow) {
            group.mIn += f.MIN;
            group.hIn += f.HIN;
        }
        if (strip.keep != Keep::Inflow) {
            group.mOut += f.MOUT;
            group.hOut += f.HOUT;
        }
    }
    return sum;
}

void ExpectFlows(const VentFlows& actual, const VentFlows& expected, const char* group)
{
    SCOPED_TRACE(group);
    EXPECT_DOUBLE_EQ(actual.mIn, expected.mIn);
    EXPECT_DOUBLE_EQ(actual.mOut, expected.mOut);
    EXPECT_DOUBLE_EQ(actual.hIn, expected.hIn);
    EXPECT_DOUBLE_EQ(actual.hOut, expected.hOut);
}

TEST(VerticalOpenings2Z, EachCaseCutsAndCreditsItsStrips)
{
    const double Zs = 1.5;
    const double Za = ZP(kUpperPlane);
    const double Zb = ZP(kLowerPlane);
    ASSERT_GT(Za, Zs + 0.1);
    ASSERT_LT(Zb, Zs - 0.5);
    ASSERT_GT(Zb, 0.3);
    const double H10 = ZP(kFlatUpper);
    ASSERT_EQ(H10, test::kHeight + 10.0);

    using enum Keep;
    using enum To;
    const std::vector<CaseRow> rows = {
        {"1: lower layer, plane above", kUpperPlane, 0.2, 1.0, 1, {{0.2, 1.0, All, L}}},
        {"1: interface exactly at the soffit counts as lower", kUpperPlane, 0.2, Zs, 1, {{0.2, Zs, All, L}}},
        {"3: straddling, plane above; lower part to U, upper part to L",
         kUpperPlane,
         1.0,
         Za - 0.02,
         3,
         {{1.0, Zs, All, U}, {Zs, Za - 0.02, All, L}}},
        {"3: plane exactly at the soffit counts as above",
         kUpperPlane,
         1.0,
         Za,
         3,
         {{1.0, Zs, All, U}, {Zs, Za, All, L}}},
        {"5: upper layer, plane above", kUpperPlane, 1.52, Za - 0.02, 5, {{1.52, Za - 0.02, All, U}}},
        {"5: interface exactly at the sill counts as upper", kUpperPlane, Zs, Za - 0.02, 5, {{Zs, Za - 0.02, All, U}}},
        {"2: lower layer, plane within", kLowerPlane, 0.2, 1.2, 2, {{0.2, Zb, Inflow, L}, {Zb, 1.2, Outflow, L}}},
        {"4: lower layer, plane below", kLowerPlane, Zb + 0.1, 1.4, 4, {{Zb + 0.1, 1.4, All, L}}},
        {"4: plane exactly at the sill counts as below", kLowerPlane, Zb, 1.4, 4, {{Zb, 1.4, All, L}}},
        {"8: upper layer, plane below", kLowerPlane, 1.6, 2.5, 8, {{1.6, 2.5, All, U}}},
        {"8: plane exactly at the sill, upper layer", kUpperPlane, Za, 2.5, 8, {{Za, 2.5, All, U}}},
        {"6: straddling, plane below", kLowerPlane, 1.0, 2.0, 6, {{1.0, Zs, All, L}, {Zs, 2.0, All, U}}},
        {"7: upper layer, plane within", kUpperPlane, 1.55, 2.5, 7, {{1.55, Za, Inflow, U}, {Za, 2.5, Outflow, U}}},
        {"9: straddling, plane within below the interface",
         kLowerPlane,
         0.3,
         2.0,
         9,
         {{0.3, Zb, Inflow, L}, {Zb, Zs, Outflow, L}, {Zs, 2.0, All, U}}},
        {"10: straddling, plane within above the interface",
         kUpperPlane,
         1.0,
         2.5,
         10,
         {{1.0, Zs, All, L}, {Zs, Za, Inflow, U}, {Za, 2.5, Outflow, U}}},
        {"over-pressure: lower opening in case 4", kOverPressure, 0.2, 1.0, 4, {{0.2, 1.0, All, L}}},
        {"over-pressure: straddling opening in case 6",
         kOverPressure,
         1.0,
         2.0,
         6,
         {{1.0, Zs, All, L}, {Zs, 2.0, All, U}}},
        {"over-pressure: upper opening in case 8", kOverPressure, 1.6, 2.5, 8, {{1.6, 2.5, All, U}}},
        {"plane above the ceiling: lower opening in case 1", kFlatUpper, 0.2, 1.0, 1, {{0.2, 1.0, All, L}}},
        {"plane above the ceiling: straddling opening in case 3",
         kFlatUpper,
         1.0,
         2.0,
         3,
         {{1.0, Zs, All, U}, {Zs, 2.0, All, L}}},
        {"plane above the ceiling: upper opening in case 5", kFlatUpper, 1.6, 2.5, 5, {{1.6, 2.5, All, U}}},
    };
    for (const CaseRow& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<Opening> openings = {Door(row.sill, row.soffit)};
        const std::vector<double> percent = {60.0};
        StepMemory<int> lastCase;
        LayerVentFlows flows;
        const ModelStop stop = DMDT2Z(row.gas, openings, percent, lastCase, flows);
        ASSERT_FALSE(stop.fatal) << (stop.lines.empty() ? "" : stop.lines.front());
        EXPECT_EQ(lastCase.Proposed(), row.ncase);
        const LayerVentFlows expected = Expected(row.gas, openings[0], 60.0, row.strips);
        ExpectFlows(flows.U, expected.U, "U");
        ExpectFlows(flows.L, expected.L, "L");
    }
}

TEST(VerticalOpenings2Z, StraddlingOpeningWithThePlaneAtTheInterfaceIsCase9)
{
    const ZoneGas gas = test::PlaneAtInterface(-1.0, 1.5);
    ASSERT_EQ(ZP(gas), gas.Zs);
    const std::vector<Opening> openings = {Door(0.5, 2.5)};
    const std::vector<double> percent = {100.0};
    StepMemory<int> lastCase;
    LayerVentFlows flows;
    ASSERT_FALSE(DMDT2Z(gas, openings, percent, lastCase, flows).fatal);
    EXPECT_EQ(lastCase.Proposed(), 9);
    // The middle strip [ZN, Zs] has no height: the lower layer keeps only the inflow below it.
    const StripFlow below = INTEGRAM(gas, 0.5, gas.Zs, 0.9, 0.7);
    const StripFlow above = INTEGRAM(gas, gas.Zs, 2.5, 0.9, 0.7);
    EXPECT_DOUBLE_EQ(flows.L.mIn, below.MIN);
    EXPECT_EQ(flows.L.mOut, 0.0);
    EXPECT_EQ(flows.U.mIn, 0.0);
    EXPECT_DOUBLE_EQ(flows.U.mOut, above.MOUT);
}

TEST(VerticalOpenings2Z, OpeningsAddUpAndAreStillAtRestAndSmoothThroughZero)
{
    const std::vector<Opening> openings = {Door(0.2, 1.0), Door(1.0, 2.5, 1.2)};
    const std::vector<double> percent = {100.0, 50.0};
    StepMemory<int> lastCase;
    LayerVentFlows both;
    ASSERT_FALSE(DMDT2Z(kUpperPlane, openings, percent, lastCase, both).fatal);
    LayerVentFlows first;
    LayerVentFlows second;
    ASSERT_FALSE(DMDT2Z(kUpperPlane, std::span(openings).first(1), percent, lastCase, first).fatal);
    ASSERT_FALSE(DMDT2Z(kUpperPlane, std::span(openings).last(1), std::span(percent).last(1), lastCase, second).fatal);
    EXPECT_DOUBLE_EQ(both.L.mIn, first.L.mIn + second.L.mIn);
    EXPECT_DOUBLE_EQ(both.U.mOut, first.U.mOut + second.U.mOut);
    EXPECT_DOUBLE_EQ(both.U.hIn, first.U.hIn + second.U.hIn);

    // A room at rest exchanges nothing: the air inside weighs what the air outside does.
    LayerVentFlows rest;
    ASSERT_FALSE(DMDT2Z(Gas(0.0, test::kTini, test::kTini, 1.5), openings, percent, lastCase, rest).fatal);
    for (const double flow : {rest.U.mIn, rest.U.mOut, rest.L.mIn, rest.L.mOut}) {
        EXPECT_EQ(flow, 0.0);
    }

    // The flow drawn by a hot layer goes smoothly through a pressure rise of zero: no threshold
    // switches the openings off, and no case change makes them jump.
    const auto total = [&](double dp) {
        LayerVentFlows flows;
        EXPECT_FALSE(DMDT2Z(Gas(dp, 600.0, 293.0, 1.5), openings, percent, lastCase, flows).fatal);
        return std::array{flows.U.mIn + flows.L.mIn, flows.U.mOut + flows.L.mOut};
    };
    const auto atZero = total(0.0);
    ASSERT_LT(atZero[1], -0.1);
    for (const double dp : {-1e-4, -1e-7, 1e-7, 1e-4}) {
        SCOPED_TRACE(dp);
        const auto near = total(dp);
        EXPECT_NEAR(near[0], atZero[0], 2e-3);
        EXPECT_NEAR(near[1], atZero[1], 2e-3);
    }
}

TEST(VerticalOpenings2Z, AnAmbiguousOpeningStopsTheRun)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        std::string name;
        ZoneGas gas;
        Opening opening;
        double percent;
        int keptCase;
        std::vector<std::string> lines;
    };
    const std::vector<Row> rows = {
        {"an opening of no height at the interface falls in cases 1 and 5",
         kUpperPlane,
         Door(1.5, 1.5),
         100.0,
         0,
         {" Error in subroutine dmdt, icase(.ne.1) = 2", " ncase = 5"}},
        {"an inverted opening falls in cases 1, 5, 4 and 8",
         Gas(-1.0, 600.0, 293.0, 0.7),
         Door(1.0, 0.5),
         100.0,
         0,
         {" Error in subroutine dmdt, icase(.ne.1) = 4", " ncase = 8"}},
        {"an interface that is no number falls in no case; the kept case is shown",
         Gas(-1.0, 600.0, 293.0, nan),
         Door(0.2, 1.0),
         100.0,
         7,
         {" Error in subroutine dmdt, icase(.ne.1) = 0", " ncase = 7"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<Opening> openings = {row.opening};
        const std::vector<double> percent = {row.percent};
        StepMemory<int> lastCase(row.keptCase);
        LayerVentFlows flows;
        const ModelStop stop = DMDT2Z(row.gas, openings, percent, lastCase, flows);
        EXPECT_TRUE(stop.fatal);
        EXPECT_EQ(stop.lines, row.lines);
    }
}

// Where the pressure difference of a layer heavier than the outside air changes sign, by the
// neutral-plane formulas of the two isothermal columns: in the lower layer, and in the upper one.
double LowerLayerPlane(const ZoneGas& gas)
{
    const double Pf = gas.rPinitial + gas.dp;
    return std::log(Pf / gas.rPinitial) * kGasConstant * gas.TL * kTout / (kGravity * (kTout - gas.TL));
}
double UpperLayerPlane(const ZoneGas& gas)
{
    const double Pf = gas.rPinitial + gas.dp;
    const double Pi = Pf * std::exp(-(gas.Zs * kGravity / kGasConstant) / gas.TL);
    const double Po = gas.rPinitial * std::exp(-(gas.Zs * kGravity / kGasConstant) / kTout);
    return gas.Zs + std::log(Pi / Po) * kGasConstant * gas.TU * kTout / (kGravity * (kTout - gas.TU));
}

void ExpectNear(const VentFlows& actual, const VentFlows& expected, const char* group)
{
    SCOPED_TRACE(group);
    const auto near = [](double a, double e) { EXPECT_NEAR(a, e, 1e-9 * std::fabs(e) + 1e-15); };
    near(actual.mIn, expected.mIn);
    near(actual.mOut, expected.mOut);
    near(actual.hIn, expected.hIn);
    near(actual.hOut, expected.hOut);
}

TEST(VerticalOpenings2Z, ALayerHeavierThanTheOutsideAirFlowsBothWaysWithoutAProblem)
{
    // The pressure difference falls with height through a layer heavier than the outside air, so
    // a neutral plane there has outflow below and inflow above: no case holds it. The opening is
    // cut at the interface and at each layer's own neutral plane, and every piece keeps its flows.
    // First the state where an open high wall under a single-pitch roof stopped its run: a lower
    // layer 12 mK below the ambient under a floor over-pressure of a third of a millipascal.
    ZoneGas shed = Gas(3.452187e-4, 293.735411093, 292.988131061, 3.452980559);
    shed.rHeight = 4.0;
    const ZoneGas cold = Gas(0.01, 250.0, 250.0, 2.0);
    const ZoneGas coldUpper = Gas(0.005, kTout - 0.1, kTout, 1.0);
    struct Row {
        std::string name;
        ZoneGas gas;
        Opening opening;
        double percent;
        std::vector<Strip> pieces;
    };
    const std::vector<Row> rows = {
        {"open high wall: out, in, in, out",
         shed,
         Door(0.0, 3.99, 1.0),
         100.0,
         {{0.0, LowerLayerPlane(shed), Keep::All, To::L},
          {LowerLayerPlane(shed), shed.Zs, Keep::All, To::L},
          {shed.Zs, UpperLayerPlane(shed), Keep::All, To::U},
          {UpperLayerPlane(shed), 3.99, Keep::All, To::U}}},
        {"cold room over-pressured below the sill: inflow all the way up",
         cold,
         Door(0.5, 1.5),
         100.0,
         {{0.5, 1.5, Keep::All, To::L}}},
        {"an opening closed by its law carries nothing", cold, Door(0.5, 1.5), 0.0, {}},
        {"cold upper layer: inflow all the way up", cold, Door(2.2, 2.8), 100.0, {{2.2, 2.8, Keep::All, To::U}}},
        {"upper layer heavier than the outside: outflow below its own plane, inflow above",
         coldUpper,
         Door(0.5, 2.8),
         100.0,
         {{0.5, 1.0, Keep::All, To::L},
          {1.0, UpperLayerPlane(coldUpper), Keep::All, To::U},
          {UpperLayerPlane(coldUpper), 2.8, Keep::All, To::U}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<Opening> openings = {row.opening};
        const std::vector<double> percent = {row.percent};
        StepMemory<int> lastCase;
        LayerVentFlows flows;
        const ModelStop stop = DMDT2Z(row.gas, openings, percent, lastCase, flows);
        ASSERT_FALSE(stop.fatal) << (stop.lines.empty() ? "" : stop.lines.front());
        for (const Strip& piece : row.pieces) {
            // Each piece carries one direction.
            const StripFlow f = INTEGRAM(row.gas, piece.from, piece.to, 1.0, 0.7);
            EXPECT_TRUE(f.MIN == 0.0 || f.MOUT == 0.0) << piece.from << " to " << piece.to;
        }
        const LayerVentFlows expected = Expected(row.gas, row.opening, row.percent, row.pieces);
        ExpectNear(flows.U, expected.U, "U");
        ExpectNear(flows.L, expected.L, "L");
    }
    // The open high wall breathes both ways through its lower layer.
    LayerVentFlows flows;
    StepMemory<int> lastCase;
    const std::vector<double> percent = {100.0};
    ASSERT_FALSE(DMDT2Z(shed, std::vector<Opening>{Door(0.0, 3.99, 1.0)}, percent, lastCase, flows).fatal);
    EXPECT_GT(flows.L.mIn, 0.0);
    EXPECT_LT(flows.L.mOut, 0.0);
}

TEST(VerticalOpenings2Z, FlowsGoSmoothlyThroughALayerAtTheOutsideTemperature)
{
    // A layer a hair warmer than the outside is placed by the cases, one a hair heavier is cut at
    // its neutral planes: both give the same flows, layer by layer.
    struct Row {
        std::string name;
        double dp;
        double TU;
        bool lower; // which layer passes through the outside temperature
        Opening opening;
    };
    const std::vector<Row> rows = {
        {"over-pressured, straddling (case 6)", 0.5, 700.0, true, Door(1.0, 2.0)},
        {"plane above the interface (case 10)", -1.0, 600.0, true, Door(1.0, 2.5)},
        {"plane below the interface (case 9)", -2.0, 700.0, true, Door(0.3, 2.0)},
        {"lower layer, plane within (case 2)", -2.0, 700.0, true, Door(0.2, 1.2)},
        {"upper layer over-pressured (case 8)", 0.5, kTout, false, Door(1.6, 2.5)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<Opening> openings = {row.opening};
        const std::vector<double> percent = {100.0};
        const auto flowsAt = [&](double offset) {
            const ZoneGas gas =
                row.lower ? Gas(row.dp, row.TU, kTout + offset, 1.5) : Gas(row.dp, row.TU + offset, kTout + 100.0, 1.5);
            StepMemory<int> lastCase;
            LayerVentFlows flows;
            EXPECT_FALSE(DMDT2Z(gas, openings, percent, lastCase, flows).fatal);
            return flows;
        };
        const LayerVentFlows warmer = flowsAt(1e-7);
        const LayerVentFlows heavier = flowsAt(-1e-7);
        const auto near = [](const VentFlows& a, const VentFlows& b) {
            for (const auto member : {&VentFlows::mIn, &VentFlows::mOut, &VentFlows::hIn, &VentFlows::hOut})
                EXPECT_NEAR(a.*member, b.*member, 1e-6 * (std::fabs(b.*member) + 1e-3));
        };
        near(warmer.U, heavier.U);
        near(warmer.L, heavier.L);
    }
}

TEST(VerticalOpenings2Z, ALayerCooledByExpansionPushingAgainstItsCaseIsNoProblem)
{
    // A lower layer 5 mK below the ambient under a slight over-pressure: the neutral plane is
    // reported below the floor (outflow everywhere), yet above the interface the outside pushes in
    // by a few tenths of a millipascal. That flows, but is no direction problem: the opening is cut
    // at the layer's own neutral plane and takes no case, so the kept case stays.
    const ZoneGas cooled = Gas(1e-4, test::kTini + 0.005, test::kTini - 0.005, 2.0);
    const std::vector<Opening> openings = {Door(0.2, 2.5)};
    const std::vector<double> percent = {100.0};
    StepMemory<int> lastCase;
    LayerVentFlows flows;
    ASSERT_FALSE(DMDT2Z(cooled, openings, percent, lastCase, flows).fatal);
    EXPECT_EQ(lastCase.Proposed(), 0);
    EXPECT_GT(flows.U.mIn, 0.0);
    EXPECT_LT(flows.L.mOut, 0.0);
}

TEST(VerticalOpenings2Z, TheCountDiagnosticShowsTheLastCommittedCase)
{
    StepMemory<int> lastCase;
    LayerVentFlows flows;
    const std::vector<double> percent = {100.0};
    const std::vector<Opening> case7 = {Door(1.55, 2.5)};
    const std::vector<Opening> case1 = {Door(0.2, 1.0)};
    ASSERT_FALSE(DMDT2Z(kUpperPlane, case7, percent, lastCase, flows).fatal);
    lastCase.Commit();
    // A trial evaluation the integrator throws away leaves the kept case as it was.
    ASSERT_FALSE(DMDT2Z(kUpperPlane, case1, percent, lastCase, flows).fatal);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const ModelStop stop = DMDT2Z(Gas(-1.0, 600.0, 293.0, nan), case1, percent, lastCase, flows);
    ASSERT_TRUE(stop.fatal);
    EXPECT_EQ(stop.lines, (std::vector<std::string>{" Error in subroutine dmdt, icase(.ne.1) = 0", " ncase = 7"}));
}

} // namespace
} // namespace fyrel::engine::test
