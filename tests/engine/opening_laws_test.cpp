// Opening evolution laws: percentages open by temperature, time and threshold, never decreasing,
// kept only from committed (accepted) evaluations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/modelinput.h"
#include "engine/openinglaws.h"

namespace fyrel::engine {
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
        {"law 0: open from the first call", OneOfEach(OpeningLaw::AlwaysOpen),
            {{0.0, Uniform(kTini), 100.0, 100.0, 100.0}}},
        {"a code outside 1 to 4 counts as always open", unknownCode,
            {{0.0, Uniform(kTini), 100.0, 100.0, 100.0}}},
        {"law 3: ropper1 until roptime2, then fully open", OneOfEach(OpeningLaw::ByTime),
            {{0.0, Uniform(kTini), 20.0, 20.0, 20.0}, {599.99, Uniform(kTini), 20.0, 20.0, 20.0},
                {600.0, Uniform(kTini), 100.0, 100.0, 100.0}}},
        {"law 4: opens at 573 K and stays open when the gas cools",
            OneOfEach(OpeningLaw::OpenAboveTemperature),
            {{0.0, Uniform(572.99), 0.0, 0.0, 0.0}, {1.0, Uniform(573.0), 100.0, 100.0, 100.0},
                {2.0, Uniform(300.0), 100.0, 100.0, 100.0}}},
        // Forced vents know no temperature law: fully open from the start.
        {"law 1: stepwise, stays at its last step after cooling",
            OneOfEach(OpeningLaw::StepwiseByTemperature),
            {{0.0, Uniform(473.0), 0.0, 100.0, 0.0}, {1.0, Uniform(473.01), 50.0, 100.0, 50.0},
                {2.0, Uniform(673.0), 50.0, 100.0, 50.0},
                {3.0, Uniform(673.01), 100.0, 100.0, 100.0},
                {4.0, Uniform(500.0), 100.0, 100.0, 100.0}}},
        {"law 1 with a decreasing series stays at its first percentage", decreasing,
            {{0.0, Uniform(kTini), 50.0, 100.0, 50.0}, {1.0, Uniform(500.0), 50.0, 100.0, 50.0},
                {2.0, Uniform(800.0), 50.0, 100.0, 50.0}}},
        {"law 2: the first line starts at the initial temperature",
            OneOfEach(OpeningLaw::LinearByTemperature),
            {{0.0, Uniform(kTini), 0.0, 100.0, 0.0}, {1.0, Uniform(383.0), 25.0, 100.0, 25.0},
                {2.0, Uniform(573.0), 75.0, 100.0, 75.0},
                {3.0, Uniform(700.0), 100.0, 100.0, 100.0},
                {4.0, Uniform(500.0), 100.0, 100.0, 100.0}}},
        {"law 2 whose first line has no length asks for its first percentage", flatStart,
            {{0.0, Uniform(kTini), 30.0, 100.0, 30.0},
                {1.0, Uniform(kTini - 5.0), 30.0, 100.0, 30.0}}},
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

} // namespace
} // namespace fyrel::engine
