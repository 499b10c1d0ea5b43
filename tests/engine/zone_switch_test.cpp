#include "engine/zone_switch.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gas_properties.h"
#include "engine/state_layout.h"
#include "engine/zone_geometry.h"
#include "tests/engine/driver_support.h"

namespace fyrel::engine::test {
namespace {

// 20 m2 by 3 m; criteria 500 C (773 K), fuel ignition 300 C, a quarter of the floor, a tenth of
// the height. The fire's largest area decides localised (4 m2) or uniformly distributed (5 m2).
ModelInput Room(Strategy strategy, double largestFireArea, double fuelHeight = 0.5)
{
    ModelInput input;
    input.iStrategy = strategy;
    input.criteria = {773.0, 573.0, 0.25, 0.1};
    input.rAfloor = 20.0;
    input.rHeight = 3.0;
    input.rfuelheight = fuelHeight;
    input.Tini = 293.0;
    input.rPinitial = 101325.0;
    input.fire.rfirearea = largestFireArea;
    return input;
}

// A state of the gas values dp, TU, TL, Zs.
std::vector<double> State(const std::vector<double>& gas)
{
    std::vector<double> y(kGasStateSize, 0.0);
    y[kPressureRise] = gas[0];
    y[kUpperTemperature] = gas[1];
    y[kLowerTemperature] = gas[2];
    y[kInterfaceHeight] = gas[3];
    return y;
}

class ZoneSwitch : public platform::test::ScratchFolderTest {};

TEST(ZoneSwitchEvents, TheIntegratorStopsWhereAnOpenCriterionComesToHold)
{
    // The values cross zero at the flashover temperature, at the interface's share of the height,
    // at the fuel's ignition temperature in the lower layer, in the upper layer while the
    // interface lies below the top of the fuel (0.5 m), and at the uniformly distributed fire's
    // share of the floor (5 m2), while the criterion can still act; 1 where it cannot.
    struct Case {
        const char* name;
        ModelInput input;
        RunState run;
        std::vector<double> gas; // dp, TU, TL, Zs
        std::optional<double> fireArea;
        std::vector<double> values;
    };
    const ModelInput combined = Room(Strategy::TwoZonesToOneZone, 5.0);
    const ModelInput localised = Room(Strategy::TwoZonesToOneZone, 4.0);
    const ModelInput noFuelHeight = Room(Strategy::TwoZonesToOneZone, 5.0, 0.0);
    // clang-format off
    const Case cases[] = {
        {"two zones, all open", combined, {2, false}, {0, 700, 400, 1.0}, 3.0,
            {700 - 773.0, 1.0 - 0.3, 400 - 573.0, 0.5 - 1.0, 3.0 - 5.0}},
        {"two zones, the fuel in the hot upper layer", combined, {2, false}, {0, 700, 400, 0.4}, 3.0,
            {700 - 773.0, 0.4 - 0.3, 400 - 573.0, 0.5 - 0.4, 3.0 - 5.0}},
        {"two zones, the fuel in the upper layer below ignition", combined, {2, false}, {0, 560, 400, 0.4}, 3.0,
            {560 - 773.0, 0.4 - 0.3, 400 - 573.0, 560 - 573.0, 3.0 - 5.0}},
        {"two zones, engulfed: the switch still open", combined, {2, true}, {0, 700, 400, 1.0}, 3.0,
            {700 - 773.0, 1.0 - 0.3, 400 - 573.0, 0.5 - 1.0, 3.0 - 5.0}},
        {"two zones, a fire area the state decides", combined, {2, false}, {0, 700, 400, 1.0}, std::nullopt,
            {700 - 773.0, 1.0 - 0.3, 400 - 573.0, 0.5 - 1.0, 1.0}},
        {"two zones, localised fire: no area criterion", localised, {2, false}, {0, 700, 400, 1.0}, 3.0,
            {700 - 773.0, 1.0 - 0.3, 400 - 573.0, 0.5 - 1.0, 1.0}},
        {"one zone, not yet engulfed: the zone's temperature", combined, {1, false}, {0, 700, 400, 1.0}, 3.0,
            {700 - 773.0, 1.0, 700 - 573.0, 0.5, 1.0}},
        {"one zone, engulfed: nothing left", combined, {1, true}, {0, 700, 400, 1.0}, 3.0,
            {1.0, 1.0, 1.0, 1.0, 1.0}},
        {"no fuel height: no ignition criterion", noFuelHeight, {2, false}, {0, 700, 400, 1.0}, 3.0,
            {700 - 773.0, 1.0 - 0.3, 1.0, 1.0, 3.0 - 5.0}},
        {"two zones only: no criteria", Room(Strategy::TwoZones, 5.0), {2, false}, {0, 700, 400, 1.0}, 3.0,
            {1.0, 1.0, 1.0, 1.0, 1.0}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> values(kSwitchEventCount, 0.0);
        SwitchEvents(c.input, c.run, State(c.gas), c.fireArea, values);
        ASSERT_EQ(values.size(), c.values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            EXPECT_NEAR(values[i], c.values[i], 1e-12) << i;
        }
    }
}

TEST_F(ZoneSwitch, WhereAnEventValueReachesZeroItsCriterionHolds)
{
    // The integrator stops at the first state at which an event value has reached zero, which may
    // be exactly zero; the criterion must act there, not a step later. Each row closes in on that
    // state by halving the interval of one quantity until its ends are neighbouring numbers.
    enum Quantity { UpperTemperature, LowerTemperature, Interface, FireArea };
    struct Case {
        const char* name;
        ModelInput input;
        std::vector<double> gas; // dp, TU, TL, Zs
        Quantity moved;
        double from; // the criterion does not hold
        double to;   // it holds
        std::size_t event;
    };
    const ModelInput localised = Room(Strategy::TwoZonesToOneZone, 4.0);
    const ModelInput uniform = Room(Strategy::TwoZonesToOneZone, 5.0);
    const Case cases[] = {
        {"flashover temperature, uniform fire: switch", uniform, {0, 0, 300, 1.0}, UpperTemperature, 700, 800, 0},
        {"flashover temperature, localised fire: engulfed", localised, {0, 0, 300, 1.0}, UpperTemperature, 700, 800, 0},
        {"interface at its share of the height", uniform, {0, 400, 300, 0}, Interface, 1.0, 0.2, 1},
        {"lower layer at the fuel's ignition temperature", uniform, {0, 500, 0, 1.0}, LowerTemperature, 500, 600, 2},
        {"fire area at a quarter of the floor", uniform, {0, 400, 300, 1.0}, FireArea, 4.0, 6.0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto stateAt = [&](double q) {
            std::vector<double> y(kGasStateSize + 4, 293.0);
            std::copy(c.gas.begin(), c.gas.end(), y.begin());
            if (c.moved == UpperTemperature)
                y[kUpperTemperature] = q;
            if (c.moved == LowerTemperature)
                y[kLowerTemperature] = q;
            if (c.moved == Interface)
                y[kInterfaceHeight] = q;
            return y;
        };
        const auto eventValue = [&](double q) {
            std::vector<double> values(kSwitchEventCount, 1.0);
            SwitchEvents(c.input, {2, false}, stateAt(q), c.moved == FireArea ? q : 1.0, values);
            return values[c.event];
        };
        const bool risesThroughZero = eventValue(c.from) < 0.0;
        ASSERT_EQ(eventValue(c.to) > 0.0, risesThroughZero);
        const auto reached = [&](double q) { return risesThroughZero ? eventValue(q) >= 0.0 : eventValue(q) <= 0.0; };
        double before = c.from;
        double at = c.to;
        for (int i = 0; i < 200; ++i) {
            const double middle = 0.5 * (before + at);
            if (middle == before || middle == at)
                break;
            (reached(middle) ? at : before) = middle;
        }
        platform::TextFileWriter log;
        ASSERT_TRUE(log.Create(folder_ / "Run.OUT"));
        RunState run{2, false};
        std::vector<double> y = stateAt(at);
        const SwitchResult result = CHECK2TO1(600.0, y, c.moved == FireArea ? at : 1.0, c.input, run, log);
        ASSERT_TRUE(log.Close());
        EXPECT_TRUE(result.switched || result.engulfed) << "at " << at;
        EXPECT_EQ(Lines(folder_ / "Run.OUT").size(), 1U);
    }
}

TEST_F(ZoneSwitch, WhereTheIntegratorStopsOnACriterionItHolds)
{
    // The integrator stops where an event value has changed sign or is exactly zero. Every test of
    // the criteria is strict, so a state whose value is exactly zero must already meet it:
    // otherwise the switch would wait for the end of a later step. The state just at the
    // threshold does not, and its value has not yet crossed.
    struct Case {
        const char* name;
        ModelInput input;
        std::size_t event;
        std::vector<double> gas; // dp, TU, TL, Zs
        double fireArea;
        bool holds;
        double before; // sign of the value while the criterion does not hold
    };
    const ModelInput uniform = Room(Strategy::TwoZonesToOneZone, 5.0);
    const ModelInput localised = Room(Strategy::TwoZonesToOneZone, 4.0);
    const double interfaceShare = uniform.criteria.rPercZsonH * uniform.rHeight;
    const double floorShare = uniform.criteria.rPercAfionAf * uniform.rAfloor;
    const auto above = [](double x) { return std::nextafter(x, 1e9); };
    const auto below = [](double x) { return std::nextafter(x, -1e9); };
    const Case cases[] = {
        {"flashover temperature: switch", uniform, 0, {0, above(773), 300, 1.0}, 1.0, true, -1},
        {"flashover temperature, localised: engulfed", localised, 0, {0, above(773), 300, 1.0}, 1.0, true, -1},
        {"at the flashover temperature itself", uniform, 0, {0, 773, 300, 1.0}, 1.0, false, -1},
        {"interface's share of the height", uniform, 1, {0, 400, 300, below(interfaceShare)}, 1.0, true, 1},
        {"at the interface's share itself", uniform, 1, {0, 400, 300, interfaceShare}, 1.0, false, 1},
        {"lower layer at the ignition temperature", uniform, 2, {0, 560, above(573), 1.0}, 1.0, true, -1},
        {"upper layer at the ignition temperature, fuel in it", uniform, 3, {0, above(573), 300, 0.4}, 1.0, true, -1},
        {"interface passing the top of the hot fuel", uniform, 3, {0, 600, 300, below(0.5)}, 1.0, true, -1},
        {"interface at the top of the fuel itself", uniform, 3, {0, 600, 300, 0.5}, 1.0, false, -1},
        {"fire area at its share of the floor", uniform, 4, {0, 400, 300, 1.0}, above(floorShare), true, -1},
        {"fire area at the share itself", uniform, 4, {0, 400, 300, 1.0}, floorShare, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> state = State(c.gas);
        std::vector<double> values(kSwitchEventCount, 0.0);
        SwitchEvents(c.input, RunState{}, state, c.fireArea, values);
        if (c.holds) {
            EXPECT_EQ(values[c.event], 0.0) << "the stop lies here";
        } else {
            EXPECT_GT(values[c.event] * c.before, 0.0) << "the value has not yet crossed";
        }
        platform::TextFileWriter log;
        ASSERT_TRUE(log.Create(folder_ / "Run.OUT"));
        RunState run;
        std::vector<double> y = state;
        const SwitchResult result = CHECK2TO1(60.0, y, c.fireArea, c.input, run, log);
        ASSERT_TRUE(log.Close());
        EXPECT_EQ(result.Restart(), c.holds);
    }
}

TEST_F(ZoneSwitch, CriteriaWriteTheirLinesAndSwitchOnce)
{
    const std::string atTime = "\xB0"
                               "C at time [s]    600.00";
    struct Case {
        const char* name;
        ModelInput input;
        RunState before;
        std::vector<double> gas; // dp, TU, TL, Zs
        double fireArea;
        std::vector<std::string> lines;
        RunState after;
    };
    const ModelInput localised = Room(Strategy::TwoZonesToOneZone, 4.0);
    const ModelInput uniform = Room(Strategy::TwoZonesToOneZone, 5.0);
    // clang-format off
    const Case cases[] = {
        {"localised, hot upper layer: engulfed only", localised, {2, false}, {0, 800, 300, 1.0}, 1.0,
            {" All fire load is burning (Afi = Afi,max): Temperature of zone >500.0" + atTime}, {2, true}},
        {"localised, fuel in the hot layer", localised, {2, false}, {0, 600, 300, 0.4}, 1.0,
            {" All fire load is burning (Afi = Afi,max): Temperature of zone in contact with fuel >300.0" + atTime},
            {2, true}},
        {"localised, low interface", localised, {2, true}, {0, 600, 300, 0.25}, 1.0,
            {" Switch to one zone: Lower layer Height < 10.0% ocompartment height at time [s]    600.00"}, {1, true}},
        {"uniform, hot upper layer and low interface: one switch", uniform, {2, false}, {0, 800, 300, 0.25}, 1.0,
            {" Switch to one zone + Fully engulfed fire: Temperature of zone >500.0" + atTime}, {1, true}},
        {"uniform, hot lower layer", uniform, {2, false}, {0, 500, 580, 1.0}, 1.0,
            {" Switch to one zone + Fully engulfed fire: Temperature of zone in contact with fuel >300.0" + atTime},
            {1, true}},
        {"uniform, one zone hot", uniform, {1, false}, {0, 800, 800, 1.0}, 1.0,
            {" Fully engulfed fire:Temperature of zone >500.0" + atTime}, {1, true}},
        {"uniform, one zone over the ignition temperature", uniform, {1, false}, {0, 600, 600, 1.0}, 1.0,
            {" Fully engulfed fire: Temperature of zone in contact with fuel >300.0" + atTime}, {1, true}},
        {"uniform, fire area over a quarter of the floor", uniform, {2, false}, {0, 400, 300, 1.0}, 5.5,
            {" Switch to one zone: Area of fire > 25.0% of floor area at time [s]    600.00"}, {1, false}},
        {"no fuel height: no ignition criterion", Room(Strategy::TwoZonesToOneZone, 5.0, 0.0), {2, false},
            {0, 600, 580, 1.0}, 1.0, {}, {2, false}},
        {"two zones only: no criterion", Room(Strategy::TwoZones, 5.0), {2, false}, {0, 900, 600, 0.2}, 6.0, {},
            {2, false}},
    };
    // clang-format on
    for (const Case& c : cases) {
        platform::TextFileWriter log;
        ASSERT_TRUE(log.Create(folder_ / "Run.OUT"));
        RunState run = c.before;
        std::vector<double> y(kGasStateSize + 4, 293.0);
        std::copy(c.gas.begin(), c.gas.end(), y.begin());
        const SwitchResult result = CHECK2TO1(600.0, y, c.fireArea, c.input, run, log);
        ASSERT_TRUE(log.Close());
        EXPECT_EQ(Lines(folder_ / "Run.OUT"), c.lines) << c.name;
        EXPECT_EQ(run.zoneCount, c.after.zoneCount) << c.name;
        EXPECT_EQ(run.engulfed, c.after.engulfed) << c.name;
        EXPECT_EQ(result.switched, c.before.zoneCount == 2 && c.after.zoneCount == 1) << c.name;
        EXPECT_EQ(result.engulfed, !c.before.engulfed && c.after.engulfed) << c.name;
        EXPECT_FALSE(result.stop.fatal) << c.name;
        if (result.switched) {
            EXPECT_EQ(y[kUpperTemperature], y[kLowerTemperature]) << c.name << ": the layers are merged";
        }
    }
}

TEST_F(ZoneSwitch, ThinLayersEndTheRun)
{
    struct Case {
        const char* name;
        ModelInput input;
        double Zs;
        std::vector<std::string> problem;
        bool switched;
    };
    // With a fifth of the height 0.06 m is the switch limit, under the 0.1 m of the guard.
    ModelInput lowLimit = Room(Strategy::TwoZonesToOneZone, 4.0);
    lowLimit.criteria.rPercZsonH = 0.02;
    const Case cases[] = {
        {"two zones, lower layer under 10 cm",
         Room(Strategy::TwoZones, 4.0),
         0.09,
         {" Problem 2ZM: LOWER LAYER THICKNESS Lower then 10 cm"},
         false},
        {"two zones, upper layer under 2 cm",
         Room(Strategy::TwoZones, 4.0),
         2.99,
         {" Problem 2ZM: UPPER LAYER THICKNESS Lower then 2 cm"},
         false},
        {"interface between switch limit and guard",
         lowLimit,
         0.08,
         {" Problem 2ZM: LOWER LAYER THICKNESS Lower then 10 cm"},
         false},
        {"interface under the switch limit switches first", lowLimit, 0.05, {}, true},
        {"layers thick enough", Room(Strategy::TwoZones, 4.0), 0.1, {}, false},
    };
    for (const Case& c : cases) {
        platform::TextFileWriter log;
        ASSERT_TRUE(log.Create(folder_ / "Run.OUT"));
        RunState run;
        std::vector<double> y{0.0, 350.0, 300.0, c.Zs, 0.0, 0.0, 0.0};
        const SwitchResult result = CHECK2TO1(10.0, y, 0.0, c.input, run, log);
        EXPECT_EQ(result.stop.fatal, !c.problem.empty()) << c.name;
        EXPECT_EQ(result.stop.lines, c.problem) << c.name;
        EXPECT_EQ(result.switched, c.switched) << c.name;
        log.Close();
    }
}

TEST_F(ZoneSwitch, ThresholdsOfAThousandDegreesDoNotFit)
{
    ModelInput input = Room(Strategy::TwoZonesToOneZone, 4.0);
    input.criteria.TFlashOver = 1300.0;
    platform::TextFileWriter log;
    ASSERT_TRUE(log.Create(folder_ / "Run.OUT"));
    RunState run;
    std::vector<double> y{0.0, 1400.0, 300.0, 1.0, 0.0, 0.0, 0.0};
    CHECK2TO1(60.0, y, 0.0, input, run, log);
    log.Close();
    EXPECT_EQ(Lines(folder_ / "Run.OUT"),
              std::vector<std::string>{" All fire load is burning (Afi = Afi,max): Temperature of zone >*****\xB0"
                                       "C at time [s]     60.00"});
}

TEST(ZoneMerge, KeepsTheMassAndTheEnergyOfTheLayerBalances)
{
    // The layer balances conserve the mass and E = sum m cp(T) T - P V, with cp linear in T: the
    // mass-weighted mean of a hot layer over a cool one would lose b sum m (T - Tw)^2 of E. The
    // merged temperature lies above that mean, and the pressure with it by the same share.
    const ModelInput input = Room(Strategy::OneZone, 4.0);
    const auto energy = [](double mass, double T, double P, double volume) {
        return mass * SpecificHeat(T) * T - P * volume;
    };
    struct Case {
        const char* name;
        std::vector<double> gas;
        double aboveMean; // K, how far the merged temperature lies above the mass-weighted mean
    };
    const Case cases[] = {
        {"layers at rest", {0.0, 293.0, 293.0, 2.95}, 0.0},
        {"hot upper layer", {-3.0, 800.0, 320.0, 1.2}, 11.0},
    };
    for (const Case& c : cases) {
        std::vector<double> y{c.gas[0], c.gas[1], c.gas[2], c.gas[3], 5.0, 0.0, 0.0};
        const ZoneVolumes v = VOLUME(input, y[kInterfaceHeight]);
        const double P = input.rPinitial + y[kPressureRise];
        const double mU = v.upper * GasDensity(P, y[kUpperTemperature]);
        const double mL = v.lower * GasDensity(P, y[kLowerTemperature]);
        const double before = energy(mU, c.gas[1], P, v.upper) + energy(mL, c.gas[2], P, v.lower);
        DATA2TO1(input, y);
        const double merged = input.rPinitial + y[kPressureRise];
        const double mass = v.total * GasDensity(merged, y[kUpperTemperature]);
        EXPECT_NEAR(mass, mU + mL, 1e-12 * mass) << c.name;
        EXPECT_NEAR(energy(mass, y[kUpperTemperature], merged, v.total), before, 1e-12 * std::fabs(before)) << c.name;
        const double mean = (mU * c.gas[1] + mL * c.gas[2]) / (mU + mL);
        EXPECT_GE(y[kUpperTemperature] - mean, c.aboveMean) << c.name;
        EXPECT_NEAR(merged / P, y[kUpperTemperature] / mean, 1e-12) << c.name << ": the pressure moves with it";
        EXPECT_EQ(y[kLowerTemperature], y[kUpperTemperature]) << c.name;
        EXPECT_EQ(y[kInterfaceHeight], c.gas[3]) << c.name << ": the interface stays";
        EXPECT_EQ(y[kOxygenMass], 5.0) << c.name;
    }
    std::vector<double> rest{0.0, 293.0, 293.0, 2.95, 0.0, 0.0, 0.0};
    DATA2TO1(input, rest);
    EXPECT_NEAR(rest[kPressureRise], 0.0, 1e-9);
}

} // namespace
} // namespace fyrel::engine::test
