#include "engine/combustion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace fyrel::engine::test {
namespace {

constexpr double kHeatOfCombustion = 2.0e7; // J/kg
constexpr double kStoichiometricO2 = 1.2;   // kg O2 per kg fuel
// Fuel of the design fire (0.1 kg/s; 600, 1200, 1800 s): 20 kg growth, 60 kg plateau, 30 kg decay.
constexpr double kFuelMass = 110.0;
constexpr double kFuelEnergy = kFuelMass * kHeatOfCombustion;

// Design fire whose area (10 m2 at 250 kW/m2) sustains 0.125 kg/s, above its 0.1 kg/s peak.
ModelInput MakeModel(int icomb, Strategy strategy = Strategy::TwoZones)
{
    ModelInput m;
    m.iStrategy = strategy;
    m.icomb = icomb;
    m.rDHc = kHeatOfCombustion;
    m.rstoechO2 = kStoichiometricO2;
    m.fire.irmf = FireKind::DesignFire;
    m.fire.design = {0.1, 600.0, 1200.0, 1800.0};
    m.fire.rfirearea = 10.0;
    m.fire.RHRf = 250000.0;
    m.fire.fuelMass = kFuelMass;
    return m;
}

// Areas not proportional to the rates, so that an interpolated area differs from a derived one:
// the largest area 2 m2 and the largest heat release 4 MW give 2 MW/m2.
ModelInput MakePointModel(int icomb)
{
    ModelInput m = MakeModel(icomb);
    m.fire.irmf = FireKind::FirePoints;
    m.fire.design = {};
    m.fire.points = {{0.0, 0.0, 0.0, 1.0}, {100.0, 4.0e6, 0.2, 2.0}};
    m.fire.rfirearea = 2.0;
    m.fire.RHRf = 2.0e6;
    m.fire.fuelMass = 10.0;
    return m;
}

// Plenty of oxygen in 40 kg of gas, 1 kg/s of air flowing through.
FireConditions At(double time, double oxygenMass = 5.0, double inflow = 1.0)
{
    FireConditions s;
    s.time = time;
    s.oxygenMass = oxygenMass;
    s.upperGasMass = 10.0;
    s.lowerGasMass = 30.0;
    s.inflow = inflow;
    s.outflow = -inflow;
    return s;
}

FireConditions Burnt(double time, double share)
{
    FireConditions s = At(time);
    s.fuelEnergy = share * kFuelEnergy;
    return s;
}

// The fire at a state that ended an accepted step: the regime that state starts is kept, and the
// fire is evaluated again under it, as the integrator's next step sees it.
FireResult Accepted(const ModelInput& model, const FireConditions& s, StepMemory<FireMemory>& memory)
{
    ENTHA(model, s, memory);
    memory.Commit();
    return ENTHA(model, s, memory);
}

TEST(Combustion, WithoutCombustionModelTheInputFireBurnsAsGiven)
{
    StepMemory<FireMemory> memory;
    const FireResult r = ENTHA(MakeModel(kNoCombustionModel), At(300.0), memory);
    EXPECT_NEAR(r.inputRate, 0.025, 1e-15);
    EXPECT_NEAR(r.mf, 0.025, 1e-15);
    EXPECT_NEAR(r.burningRate, 0.025, 1e-15);
    EXPECT_NEAR(r.RHR, 5.0e5, 1e-8);
    EXPECT_NEAR(r.fuelEnergyRate, 5.0e5, 1e-8);
    EXPECT_DOUBLE_EQ(r.upperFraction, 0.25);
    EXPECT_DOUBLE_EQ(r.lowerFraction, 0.75);
    // 23 % of the inflow is oxygen; the outflow carries the mean fraction 5 kg / 40 kg.
    EXPECT_DOUBLE_EQ(r.mOxin, 0.23);
    EXPECT_DOUBLE_EQ(r.mOxout, -0.125);
    EXPECT_DOUBLE_EQ(r.oxygenLimitedRate, 0.23 / kStoichiometricO2);
    EXPECT_NEAR(r.oxygenRate, 0.23 - 0.125 - kStoichiometricO2 * 0.025, 1e-15);
    // The design fire's area follows its rate: 0.025 kg/s * 20 MJ/kg / 250 kW/m2.
    EXPECT_NEAR(r.fireArea, 2.0, 1e-12);
    EXPECT_NEAR(r.fireDiameter, std::sqrt(8.0 / 3.1416), 1e-12);

    const FireResult before = ENTHA(MakeModel(kNoCombustionModel), At(0.0), memory);
    EXPECT_EQ(before.fireArea, 0.0);
    EXPECT_EQ(before.fireDiameter, 0.0);
}

TEST(Combustion, ExternalFlamingBurnsInsideOnlyWhatTheIncomingOxygenSupports)
{
    struct Row {
        std::string name;
        double oxygenMass;
        double inflow;
        double burningRate;
    };
    const double supported = 0.23 * 0.1 / kStoichiometricO2; // 0.0192 kg/s from 0.1 kg/s of air
    const std::vector<Row> rows = {
        {"oxygen left burns the whole rate", 5.0, 0.1, 0.025},
        {"no oxygen left: the incoming oxygen limits the burning", 0.0, 0.1, supported},
        {"below no oxygen: the incoming oxygen limits the burning", -0.5, 0.1, supported},
        {"no oxygen left but ample inflow burns the whole rate", 0.0, 1.0, 0.025},
    };
    for (const Row& row : rows) {
        StepMemory<FireMemory> memory;
        const FireResult r = Accepted(MakeModel(kExternalFlaming), At(300.0, row.oxygenMass, row.inflow), memory);
        EXPECT_NEAR(r.mf, 0.025, 1e-15) << row.name; // unburnt gas still enters the gas
        EXPECT_NEAR(r.burningRate, row.burningRate, 1e-15) << row.name;
        EXPECT_NEAR(r.RHR, row.burningRate * kHeatOfCombustion, 1e-6) << row.name;
        EXPECT_NEAR(r.fuelEnergyRate, 0.025 * kHeatOfCombustion, 1e-6) << row.name;
        EXPECT_NEAR(r.fireArea, 2.0, 1e-12) << row.name;
    }
    // With no oxygen left and the burning limited, the oxygen that comes in is all consumed.
    StepMemory<FireMemory> memory;
    const FireResult r = Accepted(MakeModel(kExternalFlaming), At(300.0, 0.0, 0.1), memory);
    EXPECT_NEAR(r.oxygenRate, 0.0, 1e-15);
}

TEST(Combustion, ExternalFlamingChangesItsBurningOnlyAtAcceptedStates)
{
    const ModelInput model = MakeModel(kExternalFlaming);
    const double supported = 0.23 * 0.1 / kStoichiometricO2;
    struct Row {
        std::string name;
        FireConditions state;
        bool accepted;
        double burningRate;
        std::vector<double> events; // oxygen, oxygen reserve, burnout start, burnout over
    };
    // Within a step the fire burns as the last accepted state decided, so that its heat release
    // has no jump there; the oxygen mass is watched for the time it runs out, and once out for the
    // time ten grams of it have built up again.
    const double back = 0.01; // kg
    const std::vector<Row> rows = {
        {"a trial state without oxygen", At(300.0, -0.1, 0.1), false, 0.025, {-0.1, 1.0, 1.0, 1.0}},
        {"an accepted state with oxygen", At(300.0, 2.0, 0.1), true, 0.025, {2.0, 1.0, 1.0, 1.0}},
        {"the step that ends where the oxygen runs out",
         At(300.0, 0.0, 0.1),
         true,
         supported,
         {0.0 - back, 1.0, 1.0, 1.0}},
        {"oxygen back, but the fire would use it up at once",
         At(300.0, 0.5, 0.1),
         true,
         supported,
         {0.5 - back, 1.0, 1.0, 1.0}},
        {"a few grams back with more coming in than the fire burns: still out, burning its rate",
         At(300.0, 0.005, 1.0),
         true,
         0.025,
         {0.005 - back, 1.0, 1.0, 1.0}},
        {"oxygen back and more coming in than the fire burns", At(300.0, 0.5, 1.0), true, 0.025, {0.5, 1.0, 1.0, 1.0}},
        {"a step that ends with the oxygen just out again",
         At(300.0, 0.0, 0.1),
         true,
         supported,
         {0.0 - back, 1.0, 1.0, 1.0}},
        {"the step that ends where ten grams are back", At(300.0, back, 1.0), true, 0.025, {back, 1.0, 1.0, 1.0}},
    };
    StepMemory<FireMemory> memory;
    for (const Row& row : rows) {
        const FireResult r = row.accepted ? Accepted(model, row.state, memory) : ENTHA(model, row.state, memory);
        EXPECT_NEAR(r.burningRate, row.burningRate, 1e-15) << row.name;
        std::vector<double> events(kFireEventCount);
        FireEvents(model, memory.Kept(), row.state.time, row.state.oxygenMass, row.state.fuelEnergy, events);
        EXPECT_EQ(events, row.events) << row.name;
    }
}

TEST(Combustion, ExtendedDurationKeepsItsPeakThenBurnsOutTheLastThirtyPercent)
{
    const ModelInput model = MakeModel(kExtendedDuration);
    StepMemory<FireMemory> memory;
    struct Step {
        std::string name;
        FireConditions state;
        double mf;
    };
    // The burnout starts from the last accepted state below 70 %: 0.1 kg/s at 2000 s, lasting
    // 0.6 * 110 kg / 0.1 kg/s = 660 s.
    const std::vector<Step> accepted = {
        {"peak of the input fire", Burnt(600.0, 0.1), 0.1},
        {"the input fire decays, the fire keeps its peak", Burnt(1500.0, 0.5), 0.1},
        {"the input fire is out, the fire still burns", Burnt(2000.0, 0.7), 0.1},
        {"half way through the burnout", Burnt(2330.0, 0.85), 0.05},
        {"the burnout is over", Burnt(2700.0, 0.99), 0.0},
    };
    for (const Step& step : accepted) {
        const FireResult r = ENTHA(model, step.state, memory);
        EXPECT_NEAR(r.mf, step.mf, 1e-12) << step.name;
        EXPECT_NEAR(r.RHR, step.mf * kHeatOfCombustion, 1e-4) << step.name;
        memory.Commit();
    }

    // The fuel caps the kept peak: 10 m2 at 50 kW/m2 sustain only 0.025 kg/s.
    ModelInput capped = model;
    capped.fire.RHRf = 50000.0;
    StepMemory<FireMemory> fresh;
    EXPECT_NEAR(ENTHA(capped, Burnt(600.0, 0.1), fresh).mf, 0.025, 1e-15);
}

TEST(Combustion, ExtendedDurationFollowsTheOxygenOnceItRanOut)
{
    const ModelInput model = MakeModel(kExtendedDuration);
    const double supportedSmall = 0.23 * 0.1 / kStoichiometricO2; // 0.0192 kg/s
    StepMemory<FireMemory> memory;
    Accepted(model, At(600.0, 5.0, 0.1), memory); // peak 0.1 kg/s kept

    struct Row {
        std::string name;
        FireConditions state;
        double mf;
        bool accepted;
    };
    const std::vector<Row> rows = {
        {"oxygen left: the kept peak", At(900.0, 5.0, 0.1), 0.1, false},
        {"a trial without oxygen changes nothing", At(900.0, 0.0, 0.1), 0.1, false},
        {"no oxygen at an accepted step: the incoming oxygen rules", At(900.0, 0.0, 0.1), supportedSmall, true},
        {"oxygen back: the lesser of the peak and the oxygen", At(950.0, 5.0, 0.1), supportedSmall, true},
        {"oxygen back with ample inflow: the peak", At(950.0, 5.0, 1.0), 0.1, true},
        {"little oxygen: the incoming oxygen, capped by the fuel", At(960.0, 0.05, 1.0), 0.125, true},
    };
    for (const Row& row : rows) {
        const FireResult r = row.accepted ? Accepted(model, row.state, memory) : ENTHA(model, row.state, memory);
        EXPECT_NEAR(r.mf, row.mf, 1e-15) << row.name;
    }
}

TEST(Combustion, ExtendedDurationBurnsOutNoFasterThanTheOxygenComingInOnceItRanOut)
{
    // The burnout's own rate needs no oxygen; with none left in the compartment the fire burns no
    // more than the incoming oxygen supports. 0.1 kg/s from 70 % of the fuel at 2000 s.
    const ModelInput model = MakeModel(kExtendedDuration);
    StepMemory<FireMemory> memory;
    Accepted(model, Burnt(600.0, 0.1), memory);
    Accepted(model, Burnt(2000.0, 0.7), memory);
    const double supportedSmall = 0.23 * 0.1 / kStoichiometricO2; // 0.0192 kg/s
    FireConditions noOxygen = Burnt(2330.0, 0.85);
    noOxygen.oxygenMass = 0.0;
    noOxygen.inflow = 0.1;
    noOxygen.outflow = -0.1;
    EXPECT_NEAR(Accepted(model, Burnt(2330.0, 0.85), memory).mf, 0.05, 1e-12);
    EXPECT_NEAR(Accepted(model, noOxygen, memory).mf, supportedSmall, 1e-15);
}

TEST(Combustion, EngulfedDesignFireBurnsAtTheFuelControlledRate)
{
    struct Row {
        std::string name;
        Strategy strategy;
        bool engulfed;
        bool points;
        double rate;
    };
    const std::vector<Row> rows = {
        {"engulfed with the switch strategy", Strategy::TwoZonesToOneZone, true, false, 0.125},
        {"two zones only: the law does not apply", Strategy::TwoZones, true, false, 0.025},
        {"not yet engulfed", Strategy::TwoZonesToOneZone, false, false, 0.025},
        {"a fire by points keeps its points", Strategy::TwoZonesToOneZone, true, true, 0.05},
    };
    for (const Row& row : rows) {
        ModelInput model =
            row.points ? MakePointModel(kNoCombustionModel) : MakeModel(kNoCombustionModel, row.strategy);
        model.iStrategy = row.strategy;
        FireConditions s = At(row.points ? 25.0 : 300.0);
        s.engulfed = row.engulfed;
        StepMemory<FireMemory> memory;
        const FireResult r = ENTHA(model, s, memory);
        EXPECT_NEAR(r.engulfedRate, row.rate, 1e-15) << row.name;
        EXPECT_NEAR(r.mf, row.rate, 1e-15) << row.name;
    }
}

TEST(Combustion, EngulfedFireBurnsOutLinearlyAfterSeventyPercent)
{
    const ModelInput model = MakeModel(kNoCombustionModel, Strategy::TwoZonesToOneZone);
    auto engulfed = [](double time, double share) {
        FireConditions s = Burnt(time, share);
        s.engulfed = true;
        return s;
    };
    StepMemory<FireMemory> memory;
    Accepted(model, engulfed(1000.0, 0.5), memory);
    // The step that ends where 70 % of the fuel is pyrolysed starts the burnout from 0.125 kg/s
    // at 1000 s, over 0.6 * 110 / 0.125 = 528 s.
    EXPECT_NEAR(Accepted(model, engulfed(1000.0, 0.7), memory).mf, 0.125, 1e-15);

    struct Row {
        std::string name;
        FireConditions state;
        double rate;
    };
    // Once started, the burnout runs its course: past it only the integrator's error could show
    // more fuel pyrolysed than there is, and that does not light the fire again.
    const std::vector<Row> rows = {
        {"half way through the burnout", engulfed(1264.0, 0.8), 0.0625},
        {"after the burnout", engulfed(1600.0, 1.0), 0.0},
        {"a hair past all the fuel", engulfed(1600.0, 1.0001), 0.0},
    };
    for (const Row& row : rows) {
        EXPECT_NEAR(Accepted(model, row.state, memory).mf, row.rate, 1e-15) << row.name;
    }

    struct Late {
        std::string name;
        double share;
        double rate;
    };
    // Engulfed only after 70 % of the fuel has burnt: no burnout start was ever recorded, and the
    // fire follows its design curve instead of dividing by a zero start rate; past all its fuel
    // it follows the curve too.
    for (const Late& late :
         {Late{"engulfed in the burnout", 0.8, 0.05}, Late{"engulfed past all the fuel", 1.01, 0.05}}) {
        StepMemory<FireMemory> fresh;
        Accepted(model, Burnt(1400.0, late.share), fresh);
        const FireResult r = Accepted(model, engulfed(1500.0, late.share), fresh);
        EXPECT_NEAR(r.mf, late.rate, 1e-15) << late.name;
        EXPECT_TRUE(std::isfinite(r.RHR)) << late.name;
    }
}

TEST(Combustion, TheIntegratorStopsWhereTheBurnoutHasBurntTheLastFuel)
{
    // The rate of a linear burnout bends to zero where it has burnt the last of the fuel: the
    // integrator stops there and the regime changes, so that the driver starts afresh rather than
    // stepping across the bend. The extended fire duration burns out from 0.1 kg/s at 2000 s over
    // 0.6 * 110 / 0.1 = 660 s; the engulfed design fire from 0.125 kg/s at 1000 s over 528 s.
    struct Row {
        std::string name;
        ModelInput model;
        bool engulfed;
        double start; // s, where 70 % of the fuel is pyrolysed
        double rate;  // kg/s at the start of the burnout; 0 where none is watched
    };
    const std::vector<Row> rows = {
        {"extended duration", MakeModel(kExtendedDuration), false, 2000.0, 0.1},
        {"engulfed design fire", MakeModel(kNoCombustionModel, Strategy::TwoZonesToOneZone), true, 1000.0, 0.125},
        {"a design fire without a burnout law", MakeModel(kNoCombustionModel), false, 1000.0, 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto state = [&](double time, double share) {
            FireConditions s = Burnt(time, share);
            s.engulfed = row.engulfed;
            return s;
        };
        const auto burnoutOver = [&](const StepMemory<FireMemory>& memory, double time) {
            std::vector<double> events(kFireEventCount);
            FireEvents(row.model, memory.Kept(), time, 5.0, 0.9 * kFuelEnergy, events);
            return events[3];
        };
        StepMemory<FireMemory> memory;
        Accepted(row.model, state(600.0, 0.1), memory); // the peak
        Accepted(row.model, state(row.start, 0.7), memory);
        if (row.rate == 0.0) {
            Accepted(row.model, state(row.start + 100.0, 0.8), memory);
            EXPECT_EQ(burnoutOver(memory, 5000.0), 1.0);
            continue;
        }
        const double end = row.start + 0.6 * kFuelMass / row.rate;
        const double halfWay = row.start + 0.5 * (end - row.start);
        EXPECT_NEAR(Accepted(row.model, state(halfWay, 0.85), memory).mf, 0.5 * row.rate, 1e-12);
        EXPECT_DOUBLE_EQ(burnoutOver(memory, halfWay + 10.0), halfWay + 10.0 - end);
        EXPECT_FALSE(memory.Kept().regime.decayOver);

        // A trial past the end changes nothing; the accepted state at the end starts the new regime.
        ENTHA(row.model, state(end + 5.0, 1.0), memory);
        EXPECT_FALSE(memory.Kept().regime.decayOver);
        EXPECT_EQ(burnoutOver(memory, end), 0.0) << "the stop lies here";
        const FireRegime before = memory.Kept().regime;
        EXPECT_EQ(Accepted(row.model, state(end, 1.0), memory).mf, 0.0);
        EXPECT_TRUE(memory.Kept().regime.decayOver);
        EXPECT_FALSE(memory.Kept().regime == before) << "the driver restarts on a new regime";
        EXPECT_EQ(burnoutOver(memory, end + 100.0), 1.0) << "nothing left to watch";
    }
}

TEST(Combustion, RejectedTrialsLeaveTheRunningMaximumUntouched)
{
    const ModelInput model = MakeModel(kExtendedDuration);
    StepMemory<FireMemory> memory;
    ENTHA(model, At(600.0), memory); // a trial at the peak, never accepted
    EXPECT_NEAR(ENTHA(model, At(300.0), memory).mf, 0.025, 1e-15);
    memory.Commit(); // the last evaluation, at 300 s, is the accepted one
    EXPECT_NEAR(ENTHA(model, At(100.0), memory).maxRate, 0.025, 1e-15);

    ENTHA(model, At(600.0), memory);
    memory.Commit();
    EXPECT_NEAR(ENTHA(model, At(100.0), memory).mf, 0.1, 1e-15);
}

TEST(Combustion, FireAreaOfAFireByPoints)
{
    struct Row {
        std::string name;
        int icomb;
        double area;
    };
    const std::vector<Row> rows = {
        {"no combustion model: the interpolated area", kNoCombustionModel, 1.5},
        {"external flaming: the interpolated area", kExternalFlaming, 1.5},
        // 0.1 kg/s * 20 MJ/kg / 2 MW/m2
        {"extended duration: the area of the burning rate", kExtendedDuration, 1.0},
    };
    for (const Row& row : rows) {
        StepMemory<FireMemory> memory;
        const FireResult r = ENTHA(MakePointModel(row.icomb), At(50.0), memory);
        EXPECT_NEAR(r.mf, 0.1, 1e-15) << row.name;
        EXPECT_NEAR(r.fireArea, row.area, 1e-12) << row.name;
        EXPECT_NEAR(r.fireDiameter, std::sqrt(row.area * 4.0 / 3.1416), 1e-12) << row.name;
    }
}

TEST(Combustion, TheFireAreaWithinAStepIsTheAreaTheFireHasThere)
{
    // Where the time alone decides the fire area, FireAreaAt gives, from the kept memory, the very
    // area the fire's evaluation gives at that time; the switch at the fire's share of the floor
    // is located on it. Once the oxygen has run out in an extended fire duration, the state
    // decides the area: none.
    struct Row {
        std::string name;
        ModelInput model;
        FireConditions kept; // the accepted state before
        FireConditions at;
        bool timeDecides;
    };
    const std::vector<Row> rows = {
        {"design fire, growing", MakeModel(kNoCombustionModel), At(100.0), At(300.0), true},
        {"design fire, external flaming", MakeModel(kExternalFlaming), At(100.0), At(300.0), true},
        {"fire by points", MakePointModel(kExternalFlaming), At(10.0), At(50.0), true},
        {"extended duration: the kept peak", MakeModel(kExtendedDuration), At(600.0), At(1500.0), true},
        {"extended duration, fire by points", MakePointModel(kExtendedDuration), At(10.0), At(50.0), true},
        {"extended duration after its oxygen ran out", MakeModel(kExtendedDuration), At(600.0, 0.0, 0.1),
         At(700.0, 0.0, 0.1), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StepMemory<FireMemory> memory;
        Accepted(row.model, row.kept, memory);
        const std::optional<double> area = FireAreaAt(row.model, memory.Kept(), row.at.time);
        ASSERT_EQ(area.has_value(), row.timeDecides);
        if (area) {
            EXPECT_EQ(*area, ENTHA(row.model, row.at, memory).fireArea);
            EXPECT_GT(*area, 0.0);
        }
    }
}

} // namespace
} // namespace fyrel::engine::test
