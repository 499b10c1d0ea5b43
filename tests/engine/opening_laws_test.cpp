// Opening evolution laws: percentages open by temperature, time and threshold, never decreasing,
// kept only from committed (accepted) evaluations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/model_input.h"
#include "engine/opening_laws.h"

namespace fyrel::engine::test {
namespace {

constexpr double kTini = 293.0;

// A compartment with one opening (soffit 2 m), one forced vent (at 2.5 m) and one ceiling vent
// group, all under the same law.
ModelInput OneOfEach(OpeningLaw law)
{
    ModelInput model;
    model.Tini = kTini;
    model.rHeight = 3.0;
    model.laws.stepwise = {0.0, 200.0, 50.0, 400.0, 100.0};
    model.laws.linear = {0.0, 200.0, 50.0, 400.0, 100.0};
    model.laws.byTime = {20.0, 600.0};
    model.laws.ropT0 = 300.0;
    Opening opening;
    opening.rsill = 0.0;
    opening.rsoffit = 2.0;
    opening.rwidth = 1.0;
    opening.iopevol = law;
    model.openings.push_back(opening);
    ForcedVent vent;
    vent.zFV = 2.5;
    vent.iopevolFV = law;
    model.forcedVents.push_back(vent);
    HorizontalVentGroup group;
    group.nbHV = 1;
    group.rAreaHV = 1.0;
    group.iopevolHV = law;
    model.horizontalVentGroups.push_back(group);
    return model;
}

// One accepted step: the time and the gas, then what each subject is open after the commit.
struct Step {
    double T;
    LawGas gas;
    double opening;
    double forced;
    double group;
};

LawGas Uniform(double T)
{
    return {T, T, 0.5, 2};
}

struct LawCase {
    std::string name;
    ModelInput model;
    std::vector<Step> steps;
};

TEST(OpeningLaws, PercentagesFollowTheirLawAndNeverDecrease)
{
    ModelInput decreasing = OneOfEach(OpeningLaw::StepwiseByTemperature);
    decreasing.laws.stepwise = {50.0, 200.0, 20.0, 400.0, 10.0};
    ModelInput unknownCode = OneOfEach(static_cast<OpeningLaw>(7));
    // Initial temperature and first law temperature the same: the first line has no length.
    ModelInput flatStart = OneOfEach(OpeningLaw::LinearByTemperature);
    flatStart.laws.linear = {30.0, 20.0, 60.0, 400.0, 100.0};

    const std::vector<LawCase> cases = {
        {"law 0: open from the first call",
         OneOfEach(OpeningLaw::AlwaysOpen),
         {{0.0, Uniform(kTini), 100.0, 100.0, 100.0}}},
        {"a code outside 1 to 4 counts as always open", unknownCode, {{0.0, Uniform(kTini), 100.0, 100.0, 100.0}}},
        {"law 3: ropper1 until roptime2, then fully open",
         OneOfEach(OpeningLaw::ByTime),
         {{0.0, Uniform(kTini), 20.0, 20.0, 20.0},
          {599.99, Uniform(kTini), 20.0, 20.0, 20.0},
          {600.0, Uniform(kTini), 100.0, 100.0, 100.0}}},
        {"law 4: opens at 573 K and stays open when the gas cools",
         OneOfEach(OpeningLaw::OpenAboveTemperature),
         {{0.0, Uniform(572.99), 0.0, 0.0, 0.0},
          {1.0, Uniform(573.0), 100.0, 100.0, 100.0},
          {2.0, Uniform(300.0), 100.0, 100.0, 100.0}}},
        // Forced vents know no temperature law: fully open from the start.
        {"law 1: stepwise, stays at its last step after cooling",
         OneOfEach(OpeningLaw::StepwiseByTemperature),
         {{0.0, Uniform(473.0), 0.0, 100.0, 0.0},
          {1.0, Uniform(473.01), 50.0, 100.0, 50.0},
          {2.0, Uniform(673.0), 50.0, 100.0, 50.0},
          {3.0, Uniform(673.01), 100.0, 100.0, 100.0},
          {4.0, Uniform(500.0), 100.0, 100.0, 100.0}}},
        {"law 1 with a decreasing series stays at its first percentage",
         decreasing,
         {{0.0, Uniform(kTini), 50.0, 100.0, 50.0},
          {1.0, Uniform(500.0), 50.0, 100.0, 50.0},
          {2.0, Uniform(800.0), 50.0, 100.0, 50.0}}},
        {"law 2: the first line starts at the initial temperature",
         OneOfEach(OpeningLaw::LinearByTemperature),
         {{0.0, Uniform(kTini), 0.0, 100.0, 0.0},
          {1.0, Uniform(383.0), 25.0, 100.0, 25.0},
          {2.0, Uniform(573.0), 75.0, 100.0, 75.0},
          {3.0, Uniform(700.0), 100.0, 100.0, 100.0},
          {4.0, Uniform(500.0), 100.0, 100.0, 100.0}}},
        {"law 2 whose first line has no length asks for its first percentage",
         flatStart,
         {{0.0, Uniform(kTini), 30.0, 100.0, 30.0}, {1.0, Uniform(kTini - 5.0), 30.0, 100.0, 30.0}}},
    };
    for (const LawCase& c : cases) {
        SCOPED_TRACE(c.name);
        OpeningLawState state(c.model);
        for (const Step& step : c.steps) {
            SCOPED_TRACE("T = " + std::to_string(step.T));
            state.OPPER(step.T, step.gas, c.model);
            state.Commit();
            EXPECT_DOUBLE_EQ(state.OpeningPercent()[0], step.opening);
            EXPECT_DOUBLE_EQ(state.ForcedVentPercent()[0], step.forced);
            EXPECT_DOUBLE_EQ(state.GroupPercent()[0], step.group);
        }
    }
}

TEST(OpeningLaws, TheLayerAtTheReferenceHeightDrivesTheLaw)
{
    const ModelInput model = OneOfEach(OpeningLaw::OpenAboveTemperature);
    const double hot = 700.0;
    const double cool = 300.0;
    struct Row {
        std::string name;
        LawGas gas;
        double opening; // soffit at 2 m
        double forced;  // vent at 2.5 m
        double group;   // always the upper layer
    };
    const std::vector<Row> rows = {
        {"interface below both: upper layer", {hot, cool, 1.9, 2}, 100.0, 100.0, 100.0},
        {"interface exactly at the soffit: lower layer", {hot, cool, 2.0, 2}, 0.0, 100.0, 100.0},
        {"interface exactly at the vent: lower layer", {hot, cool, 2.5, 2}, 0.0, 0.0, 100.0},
        {"interface above both: the group still opens by TU", {hot, cool, 2.9, 2}, 0.0, 0.0, 100.0},
        {"one zone: the zone temperature", {hot, cool, 2.9, 1}, 100.0, 100.0, 100.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        OpeningLawState state(model);
        state.OPPER(0.0, row.gas, model);
        state.Commit();
        EXPECT_EQ(state.OpeningPercent()[0], row.opening);
        EXPECT_EQ(state.ForcedVentPercent()[0], row.forced);
        EXPECT_EQ(state.GroupPercent()[0], row.group);
    }
}

TEST(OpeningLaws, OnlyCommittedEvaluationsOpenAnything)
{
    const ModelInput model = OneOfEach(OpeningLaw::StepwiseByTemperature);
    OpeningLawState state(model);
    // A trial at a hot state that the step does not keep.
    state.OPPER(1.0, Uniform(700.0), model);
    EXPECT_EQ(state.OpeningPercent()[0], 0.0);
    EXPECT_EQ(state.OpeningStage()[0], 0);
    // The accepted state is cooler: the trial's stage 2 must not have been kept.
    state.OPPER(1.0, Uniform(500.0), model);
    state.Commit();
    EXPECT_EQ(state.OpeningPercent()[0], 50.0);
    EXPECT_EQ(state.OpeningStage()[0], 1);
    EXPECT_EQ(state.GroupStage()[0], 1);
    // Back below the first step: stage 1 never returns to the first branch.
    state.OPPER(2.0, Uniform(kTini), model);
    state.Commit();
    EXPECT_EQ(state.OpeningPercent()[0], 50.0);
    EXPECT_EQ(state.OpeningStage()[0], 1);
}

TEST(OpeningLaws, WithinAStepOnlyTheLinearLawFollowsTheGas)
{
    // Kept at an accepted state with the gas at 383 K (upper and lower alike, interface above
    // the soffit), then evaluated within the next step. The linear law (25 % at 383 K, 75 % at
    // 573 K) follows the gas from its kept layer and never closes; every other law holds its kept
    // percentage until the next accepted state.
    struct Row {
        std::string name;
        OpeningLaw law;
        LawGas gas; // within the step
        double opening;
        double group;
    };
    const std::vector<Row> rows = {
        {"linear, hotter: follows", OpeningLaw::LinearByTemperature, {573.0, 573.0, 2.5, 2}, 75.0, 75.0},
        {"linear, cooler: holds", OpeningLaw::LinearByTemperature, {300.0, 300.0, 2.5, 2}, 25.0, 25.0},
        // The opening keeps reading the lower layer until an accepted state finds the interface
        // below its soffit; the group reads the upper layer always.
        {"linear, interface passes the soffit", OpeningLaw::LinearByTemperature, {573.0, 383.0, 1.5, 2}, 25.0, 75.0},
        {"linear, one zone", OpeningLaw::LinearByTemperature, {573.0, 383.0, 1.5, 1}, 75.0, 75.0},
        {"stepwise holds", OpeningLaw::StepwiseByTemperature, {700.0, 700.0, 1.5, 2}, 0.0, 0.0},
        {"threshold holds", OpeningLaw::OpenAboveTemperature, {700.0, 700.0, 1.5, 2}, 0.0, 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ModelInput model = OneOfEach(row.law);
        OpeningLawState state(model);
        state.OPPER(0.0, {383.0, 383.0, 2.5, 2}, model);
        state.Commit();
        OpenPercents percents;
        state.AtState(row.gas, model, percents);
        EXPECT_DOUBLE_EQ(percents.opening[0], row.opening);
        EXPECT_DOUBLE_EQ(percents.group[0], row.group);
    }
}

TEST(OpeningLaws, AJumpRestartsTheIntegratorWhereFollowingTheGasDoesNot)
{
    // The percentage a linear law followed within a step is no jump at the accepted state; a law
    // that opens in steps, or a linear law that finds the interface passed its soffit and reads
    // the hotter layer, jumps.
    struct Row {
        std::string name;
        OpeningLaw law;
        LawGas accepted;
        bool jump;
        double opening;
    };
    const LawGas start{383.0, 383.0, 2.5, 2};
    const std::vector<Row> rows = {
        {"linear, the lower layer heats", OpeningLaw::LinearByTemperature, {600.0, 573.0, 2.5, 2}, false, 75.0},
        {"linear, the interface passes the soffit",
         OpeningLaw::LinearByTemperature,
         {573.0, 383.0, 1.5, 2},
         true,
         75.0},
        {"linear, the interface passes it to a cooler layer",
         OpeningLaw::LinearByTemperature,
         {300.0, 383.0, 1.5, 2},
         false,
         25.0},
        {"stepwise, first step", OpeningLaw::StepwiseByTemperature, {480.0, 480.0, 2.5, 2}, true, 50.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ModelInput model = OneOfEach(row.law);
        OpeningLawState state(model);
        state.OPPER(0.0, start, model);
        state.Commit();
        state.OPPER(1.0, row.accepted, model);
        EXPECT_EQ(state.Commit(), row.jump);
        EXPECT_DOUBLE_EQ(state.OpeningPercent()[0], row.opening);
    }
}

TEST(OpeningLaws, EventValuesCrossZeroWhereALawChanges)
{
    // Each law is watched for the opening and the ceiling vent group; the forced vent only where
    // its law is one of time or threshold. A value changes sign between the two states of a row
    // (just before and just after the law's instant) and stays positive once nothing can change.
    struct Row {
        std::string name;
        OpeningLaw law;
        LawGas kept;      // the last accepted state
        double before[2]; // time (s), gas temperature (K)
        double after[2];
        std::size_t events; // opening, forced vent, group: how many are watched
        bool changes;       // the law can still change
    };
    const std::vector<Row> rows = {
        {"stepwise, first step at 473 K",
         OpeningLaw::StepwiseByTemperature,
         Uniform(kTini),
         {0, 472.9},
         {0, 473.1},
         2,
         true},
        {"stepwise, second step at 673 K",
         OpeningLaw::StepwiseByTemperature,
         Uniform(500.0),
         {0, 672.9},
         {0, 673.1},
         2,
         true},
        {"stepwise, at its last step",
         OpeningLaw::StepwiseByTemperature,
         Uniform(700.0),
         {0, 300.0},
         {0, 900.0},
         2,
         false},
        {"threshold at 573 K", OpeningLaw::OpenAboveTemperature, Uniform(kTini), {0, 572.9}, {0, 573.1}, 3, true},
        {"threshold, open", OpeningLaw::OpenAboveTemperature, Uniform(600.0), {0, 300.0}, {0, 900.0}, 3, false},
        {"time, at 600 s", OpeningLaw::ByTime, Uniform(kTini), {599.9, kTini}, {600.1, kTini}, 3, true},
        {"time, open", OpeningLaw::ByTime, Uniform(kTini), {600.0, kTini}, {900.0, kTini}, 3, false},
        {"always open", OpeningLaw::AlwaysOpen, Uniform(kTini), {0, 300.0}, {900.0, 900.0}, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ModelInput model = OneOfEach(row.law);
        OpeningLawState state(model);
        state.OPPER(row.before[0] >= 600.0 ? row.before[0] : 0.0, row.kept, model);
        state.Commit();
        ASSERT_EQ(state.EventCount(), row.events);
        std::vector<double> before(row.events);
        std::vector<double> after(row.events);
        state.Events(row.before[0], Uniform(row.before[1]), model, before);
        state.Events(row.after[0], Uniform(row.after[1]), model, after);
        for (std::size_t k = 0; k < row.events; ++k) {
            if (row.changes) {
                EXPECT_LT(before[k], 0.0) << k;
                EXPECT_GT(after[k], 0.0) << k;
            } else {
                EXPECT_EQ(before[k], 1.0) << k;
                EXPECT_EQ(after[k], 1.0) << k;
            }
        }
    }
}

TEST(OpeningLaws, ALinearLawInTwoZonesIsWatchedWhereTheInterfacePassesItsSoffit)
{
    const ModelInput model = OneOfEach(OpeningLaw::LinearByTemperature);
    OpeningLawState state(model);
    state.OPPER(0.0, Uniform(kTini), model);
    state.Commit();
    // The opening alone: the group reads the upper layer only, the forced vent no law.
    ASSERT_EQ(state.EventCount(), 1U);
    std::vector<double> value(1);
    state.Events(0.0, {500.0, 400.0, 2.01, 2}, model, value);
    EXPECT_GT(value[0], 0.0);
    state.Events(0.0, {500.0, 400.0, 1.99, 2}, model, value);
    EXPECT_LT(value[0], 0.0);
    state.Events(0.0, {500.0, 400.0, 1.99, 1}, model, value);
    EXPECT_EQ(value[0], 1.0) << "one zone: one layer";
}

} // namespace
} // namespace fyrel::engine::test
