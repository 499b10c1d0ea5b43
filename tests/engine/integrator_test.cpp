#include "engine/integrator.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace fyrel::engine::test {
namespace {

// Steps to each target in turn as the run driver does and returns the state at the last one.
std::vector<double> RunTo(Integrator& integrator, std::vector<double> y, std::span<const double> targets)
{
    for (const double target : targets) {
        while (integrator.Time() < target) {
            const StepResult step = integrator.Step(target, y);
            EXPECT_EQ(step.outcome, StepResult::Outcome::Stepped) << step.reason;
            EXPECT_LE(step.time, target) << "a step went past its target";
            if (step.outcome != StepResult::Outcome::Stepped) {
                return y;
            }
        }
        EXPECT_EQ(integrator.Time(), target) << "the target is reached exactly";
    }
    return y;
}

TEST(Integrator, StiffKineticsMatchesTheReferenceSolution)
{
    // Three-species kinetics with rate constants spread over nine decades: a stiff system whose
    // values at t = 40 s are tabulated to four digits (0.7158, 9.185e-6, 0.2842).
    Integrator integrator({{1e-6, 1e-8}, {1e-6, 1e-14}, {1e-6, 1e-6}},
                          [](double, std::span<const double> y, std::span<double> yp) {
                              yp[0] = -0.04 * y[0] + 1e4 * y[1] * y[2];
                              yp[2] = 3e7 * y[1] * y[1];
                              yp[1] = -yp[0] - yp[2];
                              return 0;
                          });
    const std::vector<double> start{1.0, 0.0, 0.0};
    ASSERT_EQ(integrator.Restart(0.0, start), "");
    const double targets[] = {0.4, 4.0, 40.0};
    const std::vector<double> y = RunTo(integrator, start, targets);
    EXPECT_NEAR(y[0], 0.7158, 1e-4);
    EXPECT_NEAR(y[1], 9.185e-6, 1e-8);
    EXPECT_NEAR(y[2], 0.2842, 1e-4);
}

TEST(Integrator, TargetAtTheTimeReachedReturnsAtOnce)
{
    int evaluations = 0;
    Integrator integrator({{1e-3, 1e-6}}, [&](double, std::span<const double> y, std::span<double> yp) {
        ++evaluations;
        yp[0] = -y[0];
        return 0;
    });
    ASSERT_EQ(integrator.Restart(5.0, std::vector<double>{2.0}), "");
    std::vector<double> y{2.0};
    const StepResult step = integrator.Step(5.0, y);
    EXPECT_EQ(step.outcome, StepResult::Outcome::Stepped);
    EXPECT_EQ(step.time, 5.0);
    EXPECT_EQ(y[0], 2.0);
    EXPECT_EQ(evaluations, 0);
}

TEST(Integrator, RestartTakesTheChangedStateAndEquations)
{
    // Decay at rate 1 up to t = 1, then the state is halved and the rate doubled, as a merge of
    // two layers changes both the state and the equations in the middle of a run.
    double rate = 1.0;
    Integrator integrator({{1e-8, 1e-10}}, [&](double, std::span<const double> y, std::span<double> yp) {
        yp[0] = -rate * y[0];
        return 0;
    });
    ASSERT_EQ(integrator.Restart(0.0, std::vector<double>{1.0}), "");
    const double first[] = {1.0};
    std::vector<double> y = RunTo(integrator, {1.0}, first);
    EXPECT_NEAR(y[0], std::exp(-1.0), 1e-6);

    rate = 2.0;
    y[0] *= 0.5;
    ASSERT_EQ(integrator.Restart(1.0, y), "");
    const double second[] = {1.5, 2.0};
    y = RunTo(integrator, y, second);
    EXPECT_NEAR(y[0], 0.5 * std::exp(-1.0) * std::exp(-2.0), 1e-6);
}

TEST(Integrator, AStepEndsWhereAnEventValueCrossesZero)
{
    // A tank drains at 0.5 kg/s from 2 kg and is watched for running empty at t = 4 s; a second
    // value never crosses. The integrator steps on from the event as if nothing happened.
    Integrator integrator(
        {{1e-6, 1e-8}},
        [](double, std::span<const double>, std::span<double> yp) {
            yp[0] = -0.5;
            return 0;
        },
        [](double, std::span<const double> y, std::span<double> values) {
            values[0] = y[0];
            values[1] = 1.0;
        },
        2);
    ASSERT_EQ(integrator.Restart(0.0, std::vector<double>{2.0}), "");
    std::vector<double> y{2.0};
    int events = 0;
    long stepsAtEvent = 0;
    while (integrator.Time() < 10.0) {
        const StepResult step = integrator.Step(10.0, y);
        ASSERT_EQ(step.outcome, StepResult::Outcome::Stepped) << step.reason;
        if (step.event) {
            ++events;
            stepsAtEvent = integrator.Steps();
            EXPECT_NEAR(step.time, 4.0, 1e-9);
            EXPECT_LE(y[0], 0.0) << "the state handed back has crossed";
            EXPECT_NEAR(y[0], 0.0, 1e-9);
        }
    }
    EXPECT_EQ(events, 1);
    EXPECT_GT(integrator.Steps(), stepsAtEvent) << "steps on past the event";
    EXPECT_NEAR(y[0], -3.0, 1e-6);
}

TEST(Integrator, FailuresAreReportedWithTheirKindAndCallAndNothingReachesStandardError)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    const auto decay = [](double, std::span<const double> y, std::span<double> yp) {
        yp[0] = -y[0];
        return 0;
    };
    struct Case {
        const char* name;
        RightHandSide rhs;
        StepResult::Outcome expected;
        const char* reason; // the failed call and its code
        Tolerance tolerance{1e-3, 1e-6};
    };
    const Case cases[] = {
        {"derivative NaN from the start",
         [](double, std::span<const double>, std::span<double> yp) {
             yp[0] = kNaN;
             return 0;
         },
         StepResult::Outcome::NonFinite, "CVode: CV_FIRST_RHSFUNC_ERR"},
        {"derivative infinite past t = 1",
         [](double t, std::span<const double> y, std::span<double> yp) {
             yp[0] = t > 1.0 ? std::numeric_limits<double>::infinity() : -y[0];
             return 0;
         },
         StepResult::Outcome::NonFinite, "CVode: CV_REPTD_RHSFUNC_ERR"},
        {"derivative refused for every step", [](double, std::span<const double>, std::span<double>) { return 1; },
         StepResult::Outcome::NonFinite, "CVode: CV_FIRST_RHSFUNC_ERR"},
        {"model cannot go on", [](double, std::span<const double>, std::span<double>) { return -1; },
         StepResult::Outcome::Failed, "CVode: CV_RHSFUNC_FAIL"},
        {"solution runs away",
         [](double, std::span<const double> y, std::span<double> yp) {
             yp[0] = y[0] * y[0] * y[0];
             return 0;
         },
         StepResult::Outcome::Failed, "CVode: "},
        // An error weight that cannot be formed: no tolerance at all.
        {"no tolerance", decay, StepResult::Outcome::Failed, "CVode: CV_ILL_INPUT", {0.0, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> messages;
        testing::internal::CaptureStderr();
        {
            Integrator integrator({c.tolerance}, c.rhs, {}, 0, std::nullopt, {},
                                  [&messages](const std::string& line) { messages.push_back(line); });
            ASSERT_EQ(integrator.Restart(0.0, std::vector<double>{10.0}), "");
            std::vector<double> y{10.0};
            StepResult step;
            for (int i = 0; i < 100000 && step.outcome == StepResult::Outcome::Stepped && integrator.Time() < 10.0;
                 ++i) {
                step = integrator.Step(10.0, y);
            }
            EXPECT_EQ(step.outcome, c.expected) << step.reason;
            EXPECT_TRUE(step.reason.starts_with(c.reason)) << step.reason;
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        // The library's error, in the run log's words: kind, function, module and its text.
        ASSERT_FALSE(messages.empty());
        EXPECT_TRUE(messages.back().starts_with("error in ")) << messages.back();
        EXPECT_NE(messages.back().find(" (CVODE): "), std::string::npos) << messages.back();
        EXPECT_EQ(messages.back().find('\n'), std::string::npos);
    }
}

} // namespace
} // namespace fyrel::engine::test
