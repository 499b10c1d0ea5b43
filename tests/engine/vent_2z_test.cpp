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

TEST(VerticalOpenings2Z, FlowAgainstItsCaseOrAnAmbiguousOpeningStopsTheRun)
{
    // A compartment colder than the outside with a small over-pressure: the neutral plane is
    // reported below the floor (outflow everywhere), yet a few millimetres up the outside
    // pushes in.
    const ZoneGas cold = Gas(0.01, 250.0, 250.0, 2.0);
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
        {"case 4 strip all inflow, with its flags", cold, Door(0.5, 1.5), 100.0, 0, {" Problem dmdt, case4outL 0 1"}},
        {"an opening closed by its law is still checked",
         cold,
         Door(0.5, 1.5),
         0.0,
         0,
         {" Problem dmdt, case4outL 0 1"}},
        {"case 8 strip all inflow", cold, Door(2.2, 2.8), 100.0, 0, {" Problem dmdt, case8outU"}},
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

TEST(VerticalOpenings2Z, ALayerCooledByExpansionPushingAgainstItsCaseIsNoProblem)
{
    // A lower layer 5 mK below the ambient under a slight over-pressure: the neutral plane is
    // reported below the floor (outflow everywhere), yet above the interface the outside pushes in
    // by a few tenths of a millipascal. That flows, but is no direction problem.
    const ZoneGas cooled = Gas(1e-4, test::kTini + 0.005, test::kTini - 0.005, 2.0);
    const std::vector<Opening> openings = {Door(0.2, 2.5)};
    const std::vector<double> percent = {100.0};
    StepMemory<int> lastCase;
    LayerVentFlows flows;
    ASSERT_FALSE(DMDT2Z(cooled, openings, percent, lastCase, flows).fatal);
    EXPECT_EQ(lastCase.Proposed(), 6);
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
