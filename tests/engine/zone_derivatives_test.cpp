#include "engine/derivatives.h"

#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gas_properties.h"
#include "engine/hydrostatics.h"
#include "engine/radiation.h"
#include "engine/state_layout.h"
#include "engine/zone_geometry.h"

namespace fyrel::engine::test {
namespace {

// 20 m2 by 3 m, concrete boundaries of two elements, one door of 1 m by 2 m, a design fire at its
// plateau of 0.1 kg/s from 300 s to 600 s.
ModelInput FireRoom()
{
    ModelInput input;
    input.iStrategy = Strategy::TwoZones;
    input.rAfloor = 20.0;
    input.rHeight = 3.0;
    input.Tini = 293.0;
    input.rPinitial = 101325.0;
    input.rDHc = 1.75e7;
    input.repsilglass = 0.5;
    input.rstoechO2 = 1.27;
    input.iairent = 1;
    input.hasCeiling = true;
    input.hasFloor = true;
    const std::vector<Element> twoElements{{0.1, 1}, {0.1, 1}};
    input.ceiling = twoElements;
    input.floor = twoElements;
    for (const double length : {5.0, 4.0, 5.0, 4.0}) {
        input.walls.push_back({length, twoElements});
    }
    input.materials.push_back({2300.0, 1.6, 1000.0, 0.7, 0.7, 25.0, 9.0});
    input.openings.push_back({0.0, 2.0, 1.0, 0.7, 1, OpeningLaw::AlwaysOpen, 0});
    input.fire.design = {0.1, 300.0, 600.0, 1200.0};
    input.fire.rfirearea = 4.0;
    input.fire.RHRf = 500000.0;
    return input;
}

// A hot upper layer over a cool lower one, the boundaries still at the initial temperature.
std::vector<double> HotState(const ModelInput& input)
{
    std::vector<double> y(StateLayout::Of(input).size, input.Tini);
    y[kPressureRise] = -2.0;
    y[kUpperTemperature] = 600.0;
    y[kLowerTemperature] = 300.0;
    y[kInterfaceHeight] = 1.2;
    y[kOxygenMass] = 12.0;
    y[kFuelEnergy] = 0.0;
    y[6] = 0.0;
    return y;
}

// The percentages open of the start of a run: the door always open.
OpeningLawState OpenedAtStart(const ModelInput& input)
{
    OpeningLawState openings(input);
    openings.OPPER(0.0, {293.0, 293.0, 2.95, 2}, input);
    openings.Commit();
    return openings;
}

struct Evaluated {
    BalanceTerms terms;
    FireRecord fire;
    std::vector<double> yp;
};

Evaluated Evaluate(Derivatives& f, double t, const std::vector<double>& y)
{
    Evaluated e{{}, {}, std::vector<double>(y.size())};
    EXPECT_FALSE(f.Evaluate(t, y, e.yp).fatal);
    e.terms = f.Terms();
    e.fire = f.Fire();
    return e;
}

TEST(ZoneDerivatives, TwoZoneBalancesSumTheFlows)
{
    const ModelInput input = FireRoom();
    RunState run;
    const OpeningLawState openings = OpenedAtStart(input);
    Derivatives f(input, run, openings);
    const std::vector<double> y = HotState(input);
    const Evaluated r = Evaluate(f, 400.0, y);
    const BalanceTerms& e = r.terms;

    EXPECT_GT(e.RHR, 0.0);
    EXPECT_GT(e.dmentdt, 0.0) << "the plume carries gas up";
    EXPECT_LT(e.dmUVVout, 0.0) << "hot gas leaves through the door";
    EXPECT_GT(e.dmLVVin + e.dmUVVin, 0.0) << "fresh air enters";
    // Entrainment and combustion air move gas between the layers: the total gains only the
    // pyrolysis gas and the vent flows.
    const double vents = e.dmUVVin + e.dmUVVout + e.dmLVVin + e.dmLVVout;
    EXPECT_NEAR(e.dmUdt + e.dmLdt, r.fire.mf + vents, 1e-12);
    const double upper = e.dEUVVout + e.dEwallU + e.dEceil + e.dEUrad + (1.0 - kRadiativeFraction) * e.RHR;
    const double lower = e.dELVVin + e.dELVVout + e.dEUVVin + e.dEwallL + e.dEfloor + e.dELrad;
    EXPECT_NEAR(e.dEUdt - upper, e.dEent, 1e-6) << "the plume's enthalpy enters the upper layer";
    EXPECT_NEAR(e.dELdt - lower, -e.dEent, 1e-6) << "and leaves the lower one";
    EXPECT_EQ(e.qfireL, RADFIRETOWALLL(input, y[kInterfaceHeight], e.RHR))
        << "the radiative part of this heat release reaches the floor and the lower walls";
    for (const double absent : {e.dmUHVin, e.dmUHVout, e.dEUHVin, e.dEUHVout, e.dmUFVin, e.dmUFVout, e.dmLFVin,
                                e.dmLFVout, e.dEUFVin, e.dEUFVout, e.dELFVin, e.dELFVout}) {
        EXPECT_EQ(absent, 0.0) << "no forced or horizontal vents";
    }

    const GasDerivatives d = DERIVPT(input, {y[0], y[1], y[2], y[3]}, {e.dmUdt, e.dmLdt, e.dEUdt, e.dELdt});
    EXPECT_EQ(r.yp[kPressureRise], d.pressureRise);
    EXPECT_EQ(r.yp[kUpperTemperature], d.TU);
    EXPECT_EQ(r.yp[kLowerTemperature], d.TL);
    EXPECT_EQ(r.yp[kInterfaceHeight], d.Zs);
    EXPECT_EQ(r.yp[kGasGained], e.dmUdt + e.dmLdt) << "the gas gains the sum of its flows";
    EXPECT_GT(r.yp[StateLayout::Of(input).ceiling.first], 0.0) << "the hot layer heats the ceiling";
}

TEST(ZoneDerivatives, NoBalanceJumpsWhereTheNeutralPlaneOrTheInterfacePassesAnEdgeOfTheDoor)
{
    // The door (sill 0 m, soffit 2 m) is placed against the interface and the neutral plane by
    // cases, each with its own strips and bands. Where the state takes the door from one case to the
    // next, every derivative must run on: a jump there makes the integrator fail at tight
    // tolerances. Each row closes in on the edge by halving the interval of one state value until
    // the two states on either side of it are as close as the numbers allow.
    const ModelInput input = FireRoom();
    RunState run;
    const OpeningLawState openings = OpenedAtStart(input);
    constexpr double kSoffit = 2.0;
    const auto neutralPlane = [&](const std::vector<double>& y) { return ZP(GasOfState(input, y, 2)); };
    struct Row {
        std::string edge;
        double dp; // Pa, of the start state
        double Zs; // m, of the start state
        std::size_t moved;
        double from; // the interval of the moved value
        double to;
        std::function<bool(const std::vector<double>&)> beyond; // on the far side of the edge
    };
    const std::vector<Row> rows = {
        {"the neutral plane passes the soffit, the door across the interface (cases 3 and 10)", -1.0, 1.2,
         kPressureRise, -1.0, -20.0, [&](const std::vector<double>& y) { return neutralPlane(y) >= kSoffit; }},
        {"the neutral plane passes the interface (cases 10 and 9)", -1.0, 1.2, kPressureRise, -1.0, -0.01,
         [&](const std::vector<double>& y) { return neutralPlane(y) <= y[kInterfaceHeight]; }},
        {"the interface passes the soffit, the plane in the lower layer (cases 9 and 2)", -0.2, 1.5, kInterfaceHeight,
         1.5, 2.5, [&](const std::vector<double>& y) { return y[kInterfaceHeight] >= kSoffit; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.edge);
        std::vector<double> near = HotState(input);
        near[kPressureRise] = row.dp;
        near[kInterfaceHeight] = row.Zs;
        near[row.moved] = row.from;
        std::vector<double> far = near;
        far[row.moved] = row.to;
        ASSERT_FALSE(row.beyond(near));
        ASSERT_TRUE(row.beyond(far));
        for (int i = 0; i < 200; ++i) {
            std::vector<double> middle = near;
            middle[row.moved] = 0.5 * (near[row.moved] + far[row.moved]);
            if (middle[row.moved] == near[row.moved] || middle[row.moved] == far[row.moved])
                break;
            (row.beyond(middle) ? far : near) = middle;
        }
        Derivatives f(input, run, openings);
        const Evaluated before = Evaluate(f, 400.0, near);
        const Evaluated after = Evaluate(f, 400.0, far);
        for (std::size_t i = 0; i < static_cast<std::size_t>(kGasStateSize); ++i) {
            const double a = before.yp[i];
            const double b = after.yp[i];
            EXPECT_NEAR(a, b, 1e-7 * (std::fabs(a) + std::fabs(b)) + 1e-9) << "derivative of state value " << i;
        }
        EXPECT_NEAR(before.terms.dELrad, after.terms.dELrad, 1e-6) << "radiation of the lower layer, W";
        EXPECT_NEAR(before.terms.dEUrad, after.terms.dEUrad, 1e-6) << "radiation of the upper layer, W";
    }
}

TEST(ZoneDerivatives, AnInterfaceAtTheBaseOfTheFireIsHeldWhereThePlumeFlowJumps)
{
    // Heskestad's plume over a wide fire (35 m2 at 50 kW/m2, its flame height below zero) carries
    // several kg/s as soon as the interface is above the fire's base at 0.5 m, and nothing below.
    ModelInput input = FireRoom();
    input.iairent = 2;
    input.fire.RHRf = 50000.0;
    input.zFireElev = 0.5;
    RunState run;
    const OpeningLawState openings = OpenedAtStart(input);
    Derivatives f(input, run, openings);
    std::vector<double> y = HotState(input);
    y[kInterfaceHeight] = 0.5 - 1e-9; // where the integrator stopped at the base

    struct Step {
        const char* name;
        double time;       // s
        bool accepted;     // the state ended a step: the regime it starts is kept
        bool regimeChange; // Commit reports a new regime
        bool stays;        // the interface does not move; otherwise it rises with no plume flow
    };
    const Step steps[] = {
        {"below the base, not yet held: no plume, the lower layer grows", 400.0, true, true, false},
        {"held: the plume takes just the flow that keeps the interface", 400.0, true, false, true},
        // Held, but with nothing to carry the plume takes nothing and the interface rises: the
        // regime ends at the next accepted state, with no jump in between.
        {"a trial with the fire out", 1300.0, false, false, false},
        {"the fire out at an accepted state lets the interface go", 1300.0, true, true, false},
        {"let go", 1300.0, false, false, false},
    };
    double baseEvent = 0.0;
    for (const Step& step : steps) {
        const Evaluated r = Evaluate(f, step.time, y);
        const BalanceTerms& e = r.terms;
        if (step.stays) {
            EXPECT_EQ(r.yp[kInterfaceHeight], 0.0) << step.name;
            EXPECT_GT(e.dmentdt, 0.0) << step.name;
        } else {
            EXPECT_EQ(e.dmentdt, 0.0) << step.name;
            EXPECT_GT(r.yp[kInterfaceHeight], 0.0) << step.name;
        }
        // Whatever the plume takes moves between the layers only.
        const double vents = e.dmUVVin + e.dmUVVout + e.dmLVVin + e.dmLVVout;
        EXPECT_NEAR(e.dmUdt + e.dmLdt, r.fire.mf + vents, 1e-12) << step.name;
        EXPECT_NEAR(e.dEent, e.dmentdt * SpecificHeat(y[kLowerTemperature]) * y[kLowerTemperature], 1e-9) << step.name;
        if (step.accepted) {
            EXPECT_EQ(f.Commit(), step.regimeChange) << step.name;
        }
        std::vector<double> events(Derivatives::kEventCount);
        f.Events(step.time, y, events);
        baseEvent = events.back();
    }
    EXPECT_NEAR(baseEvent, -1e-9, 1e-12) << "a let-go interface is watched again for the base";

    // The flow that holds the interface lies within what the two sides give: none below the base,
    // the correlation's flow at the base above it.
    Derivatives fresh(input, run, openings);
    y[kInterfaceHeight] = 0.5;
    const double atBase = Evaluate(fresh, 400.0, y).terms.dmentdt;
    y[kInterfaceHeight] = 0.5 - 1e-9;
    Evaluate(fresh, 400.0, y);
    EXPECT_TRUE(fresh.Commit());
    const double holding = Evaluate(fresh, 400.0, y).terms.dmentdt;
    EXPECT_GT(atBase, holding);
}

TEST(ZoneDerivatives, OneZoneTakesTheWholeHeatRelease)
{
    const ModelInput input = FireRoom();
    RunState run{1, false};
    const OpeningLawState openings = OpenedAtStart(input);
    Derivatives f(input, run, openings);
    std::vector<double> y = HotState(input);
    y[kLowerTemperature] = y[kUpperTemperature];
    const Evaluated r = Evaluate(f, 400.0, y);
    const BalanceTerms& e = r.terms;

    EXPECT_GT(e.RHR, 0.0);
    for (const double lowerTerm :
         {e.dmLdt, e.dELdt, e.dmentdt, e.dEent, e.dELrad, e.qfireL, e.dmLVVin, e.dmLVVout, e.dELVVin, e.dELVVout}) {
        EXPECT_EQ(lowerTerm, 0.0);
    }
    EXPECT_NEAR(e.dmUdt, r.fire.mf + e.dmUVVin + e.dmUVVout, 1e-12);
    const double gains = e.dEwallU + e.dEwallL + e.dEceil + e.dEfloor + e.dEUVVin + e.dEUVVout + e.dEUrad;
    EXPECT_NEAR(e.dEUdt - gains, e.RHR, 1e-6);
    EXPECT_EQ(r.yp[kLowerTemperature], 0.0);
    EXPECT_EQ(r.yp[kInterfaceHeight], 0.0);
}

TEST(ZoneDerivatives, TrialEvaluationsLeaveNoTrace)
{
    const ModelInput input = FireRoom();
    RunState run;
    const OpeningLawState openings = OpenedAtStart(input);
    Derivatives f(input, run, openings);
    const std::vector<double> y = HotState(input);
    const Evaluated first = Evaluate(f, 900.0, y);

    // A trial far along the fire and at another state, never committed.
    std::vector<double> trial = y;
    trial[kUpperTemperature] = 1200.0;
    trial[kOxygenMass] = 0.1;
    Evaluate(f, 450.0, trial);
    const Evaluated again = Evaluate(f, 900.0, y);
    EXPECT_EQ(again.yp, first.yp);
    EXPECT_EQ(again.terms.RHR, first.terms.RHR);
    EXPECT_EQ(again.terms.dmentdt, first.terms.dmentdt);
}

} // namespace
} // namespace fyrel::engine::test
