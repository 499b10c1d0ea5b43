// What the model keeps from one evaluation to the next (the running maximum of the fire, the starts
// of its burnout, its exhausted oxygen, the percentages open) follows the accepted steps of a run
// only, and every result row is an evaluation at the state the integrator returned.

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/derivatives.h"
#include "engine/opening_laws.h"
#include "engine/run_input.h"
#include "engine/state_layout.h"
#include "platform/files/text_file_writer.h"
#include "tests/engine/integrated_support.h"

namespace fyrel::engine::test {
namespace {

// The fire of extended_duration.DAT under the extended-duration combustion model: it grows to
// 0.01 kg/s at 60 s and its input decays from 120 s to 600 s; 3.2 kg of fuel.
constexpr double kHeatOfCombustion = 1.75e7; // J/kg
constexpr double kPeakRate = 0.01;           // kg/s, also the rate its fire area allows
constexpr double kEndOfGrowth = 60.0;        // s
constexpr double kFuelMass = kPeakRate * (kEndOfGrowth / 3.0 + 60.0 + 0.5 * 480.0); // kg
constexpr double kWholeFuelEnergy = kHeatOfCombustion * kFuelMass;                  // J
// The burnout starts at 70 % of the fuel energy and burns the remaining 30 % along a line that
// falls from the peak to zero in 0.6 * fuel mass / peak.
constexpr double kBurnoutShare = 0.7;
constexpr double kBurnoutDuration = 0.6 * kFuelMass / kPeakRate; // s

class IntegratedMemory : public platform::test::ScratchFolderTest {
protected:
    // The model of a fixture, as the run reads it.
    ModelInput Model(const std::string& fixture)
    {
        WriteBytes(folder_ / "Model.DAT", IntegratedFixture(fixture));
        ModelInput input;
        platform::TextFileWriter log;
        EXPECT_TRUE(ReadRunInput((folder_ / "Model").string(), input, log));
        EXPECT_TRUE(log.Close());
        return input;
    }
};

TEST_F(IntegratedMemory, ExtendedDurationKeepsItsPeakAndBurnsOutFromWhereSeventyPercentIsReached)
{
    // Different target spacings give the integrator different steps and trial evaluations.
    for (const char* times : {"         2             30            540", "         5             30            540",
                              "        10             30            540"}) {
        SCOPED_TRACE(times);
        const IntegratedRun run =
            RunIntegrated(folder_, WithValues(IntegratedFixture("extended_duration.DAT"), " xtimestep", times));
        ASSERT_EQ(run.end, RunEnd::Completed);

        // The integrator stops where 70 % of the fuel energy is pyrolysed, and the burnout starts
        // from that state.
        double burnoutStart = -1.0;
        for (const ReturnedState& state : run.returns) {
            // The fuel energy as the run derives it from the fire may differ in its last digits.
            if (state.y[kFuelEnergy] >= kBurnoutShare * kWholeFuelEnergy * (1.0 - 1e-12)) {
                EXPECT_NEAR(state.y[kFuelEnergy], kBurnoutShare * kWholeFuelEnergy, 1e-6 * kWholeFuelEnergy)
                    << "a return lies where the burnout starts";
                burnoutStart = state.time;
                break;
            }
        }
        ASSERT_GT(burnoutStart, 200.0);
        ASSERT_LT(burnoutStart + kBurnoutDuration, 540.0) << "the run sees the whole burnout";

        const ResultTable pri = ResultTable::Pri(folder_);
        ASSERT_EQ(pri.Rows(), 19U) << "rows every 30 s up to 540 s";
        for (std::size_t row = 0; row < pri.Rows(); ++row) {
            const double t = pri.Value(row, "time");
            SCOPED_TRACE("row at " + std::to_string(t) + " s");
            double rate = kPeakRate; // the largest rate reached, kept after the input's own peak
            if (t < kEndOfGrowth) {
                rate = kPeakRate * (t / kEndOfGrowth) * (t / kEndOfGrowth);
            } else if (t > burnoutStart) {
                rate = std::max(0.0, kPeakRate * (burnoutStart + kBurnoutDuration - t) / kBurnoutDuration);
            }
            EXPECT_NEAR(pri.Value(row, "RHR"), kHeatOfCombustion * rate, pri.Rounding(row, "RHR") + 1e-6);
        }
        // The burnout burns the rest of the fuel, to within the integrator's tolerance of 1 %.
        EXPECT_NEAR(run.returns.back().y[kFuelEnergy], kWholeFuelEnergy, 0.01 * kWholeFuelEnergy);
    }
}

TEST_F(IntegratedMemory, TrialEvaluationsLeaveNoTrace)
{
    const ModelInput input = Model("extended_duration.DAT");
    OpeningLawState openings(input);
    openings.OPPER(0.0, {input.Tini, input.Tini, input.rHeight, 2}, input);
    openings.Commit();

    // A two-zone state with a hot layer and no pressure difference at the door, so that no
    // oxygen comes in.
    std::vector<double> base(StateLayout::Of(input).size, input.Tini);
    base[kPressureRise] = 0.0;
    base[kUpperTemperature] = 350.0;
    base[kLowerTemperature] = 300.0;
    base[kInterfaceHeight] = 1.5;
    base[kOxygenMass] = 14.0;
    base[kFuelEnergy] = 0.0;
    struct Evaluation {
        double time = 0.0; // s
        std::function<void(std::vector<double>&)> change = [](std::vector<double>&) {};
    };
    struct Case {
        const char* name;
        Evaluation accepted; // evaluated and committed
        Evaluation trial;    // evaluated in between, as the integrator tries a step
        Evaluation next;     // the evaluation that must not see the trial
    };
    const Case cases[] = {
        {"a trial later in the growth keeps the running maximum", {30.0}, {59.0}, {31.0}},
        {"a trial without oxygen does not exhaust the fire",
         {90.0},
         {91.0, [](std::vector<double>& y) { y[kOxygenMass] = -0.1; }},
         {92.0}},
        {"a trial past 70 % of the fuel starts no burnout",
         {90.0},
         {200.0, [](std::vector<double>& y) { y[kFuelEnergy] = 0.8 * kWholeFuelEnergy; }},
         {210.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The derivatives and pyrolysis rate of `next` after the accepted evaluation, with the trial
        // in between or not, and with the trial made to count (committed) to show that it matters.
        enum class Trial { None, Uncommitted, Committed };
        const auto next = [&](Trial trial) {
            const RunState zones;
            Derivatives f(input, zones, openings);
            std::vector<double> yp(base.size());
            const auto evaluate = [&](const Evaluation& e) {
                std::vector<double> y = base;
                e.change(y);
                EXPECT_FALSE(f.Evaluate(e.time, y, yp).fatal);
            };
            evaluate(c.accepted);
            f.Commit();
            if (trial != Trial::None) {
                evaluate(c.trial);
                if (trial == Trial::Committed) {
                    f.Commit();
                }
            }
            evaluate(c.next);
            yp.push_back(f.Fire().mf);
            return yp;
        };
        const std::vector<double> untouched = next(Trial::None);
        EXPECT_EQ(next(Trial::Uncommitted), untouched);
        EXPECT_NE(next(Trial::Committed).back(), untouched.back()) << "the trial would have changed the fire";
    }
}

TEST_F(IntegratedMemory, OnlyAVentOpeningInAStepRestartsTheIntegrator)
{
    // opening_laws.DAT: a door always open; windows by the stepwise law (10 %, 50 % from 60 C),
    // the linear law (0 % at 293 K to 40 % at 100 C), the time law (20 %, fully from 150 s) and
    // the threshold law (fully from 70 C). The gas here is the upper layer at every window.
    const ModelInput input = Model("opening_laws.DAT");
    OpeningLawState openings(input);
    struct Step {
        const char* name;
        double time; // s
        double TU;   // K
        bool restart;
    };
    const Step steps[] = {
        {"the start opens the door and three windows", 0.0, 293.0, true},
        {"nothing changes", 10.0, 293.0, false},
        {"the linear law rises with the gas", 20.0, 310.0, false},
        {"the stepwise law steps to 50 %", 30.0, 335.0, true},
        {"the linear law rises again", 40.0, 336.0, false},
        {"the threshold law opens fully", 50.0, 344.0, true},
        {"the time law opens fully", 150.0, 344.0, true},
        {"a cooler gas closes nothing", 160.0, 300.0, false},
    };
    for (const Step& step : steps) {
        openings.OPPER(step.time, {step.TU, input.Tini, 1.0, 2}, input);
        EXPECT_EQ(openings.Commit(), step.restart) << step.name;
    }
}

TEST_F(IntegratedMemory, AProblemAtATrialStateOnlyRejectsTheTrial)
{
    // The first seconds of an office fire: on its way the integrator tries states at which the
    // flow through a door would run against its case. Such a trial is rejected and the run goes on.
    const IntegratedRun run = RunIntegrated(folder_, IntegratedFixture("office_start.DAT"));
    EXPECT_EQ(run.end, RunEnd::Completed);
    for (const std::string& line : SplitLines(ReadBytes(folder_ / "Room.OUT"))) {
        EXPECT_FALSE(line.starts_with(" Problem")) << line;
    }
    EXPECT_EQ(ResultTable::Pri(folder_).Rows(), 3U) << "rows at 0, 60 and 120 s";
}

TEST_F(IntegratedMemory, AProblemThatNoStepGetsPastEndsTheRunWithItsLines)
{
    // An opening whose sill lies above its soffit falls into several cases at once as soon as the
    // fire raises the pressure: every state past that point is a problem. The reader refuses such
    // an opening, so the opening as read is turned upside down.
    const IntegratedRun run = RunIntegrated(folder_, IntegratedFixture("tall_opening.DAT"), 1.0, [](ModelInput& model) {
        std::swap(model.openings[0].rsill, model.openings[0].rsoffit);
    });
    EXPECT_EQ(run.end, RunEnd::ModelError);
    const std::vector<std::string> log = SplitLines(ReadBytes(folder_ / "Room.OUT"));
    ASSERT_GE(log.size(), 2U);
    EXPECT_TRUE(log[log.size() - 2].starts_with(" Error in subroutine dmdt, icase(.ne.1) =")) << log[log.size() - 2];
    EXPECT_TRUE(log.back().starts_with(" ncase = ")) << log.back();
}

// One column of a result file and the value of an evaluation that it shows.
struct Shown {
    const char* file; // "pri", "mas" or "pwr"
    const char* column;
    std::function<double(const Derivatives&, int zones)> value;
};

// The terms of an evaluation as the balance files show them.
std::vector<Shown> ShownColumns()
{
    std::vector<Shown> shown;
    const auto term = [&shown](const char* file, const char* column, double BalanceTerms::*member) {
        shown.push_back({file, column, [member](const Derivatives& f, int) { return f.Terms().*member; }});
    };
    const auto fire = [&shown](const char* file, const char* column, double FireRecord::*member) {
        shown.push_back({file, column, [member](const Derivatives& f, int) { return f.Fire().*member; }});
    };
    term("pri", "RHR", &BalanceTerms::RHR);
    fire("pri", "mf", &FireRecord::mf);
    fire("pri", "FireArea", &FireRecord::fireArea);
    fire("pri", "FireDiam", &FireRecord::fireDiam);
    term("mas", "dmUdt", &BalanceTerms::dmUdt);
    term("mas", "dmLdt", &BalanceTerms::dmLdt);
    term("mas", "dmentdt", &BalanceTerms::dmentdt);
    fire("mas", "mfM", &FireRecord::mf);
    term("mas", "dmUVVin", &BalanceTerms::dmUVVin);
    term("mas", "dmUVVout", &BalanceTerms::dmUVVout);
    term("mas", "dmLVVin", &BalanceTerms::dmLVVin);
    term("mas", "dmLVVout", &BalanceTerms::dmLVVout);
    term("mas", "dmUHVin", &BalanceTerms::dmUHVin);
    term("mas", "dmUHVout", &BalanceTerms::dmUHVout);
    term("mas", "dmUFVin", &BalanceTerms::dmUFVin);
    term("mas", "dmUFVout", &BalanceTerms::dmUFVout);
    term("mas", "dmLFVin", &BalanceTerms::dmLFVin);
    term("mas", "dmLFVout", &BalanceTerms::dmLFVout);
    fire("mas", "mOxin", &FireRecord::mOxin);
    fire("mas", "mOxout", &FireRecord::mOxout);
    shown.push_back({"pwr", "RHRU", [](const Derivatives& f, int zones) {
                         // With two zones the upper layer gets the heat release less its radiation.
                         return (zones == 2 ? 0.7 : 1.0) * f.Terms().RHR;
                     }});
    term("pwr", "dEUdt", &BalanceTerms::dEUdt);
    term("pwr", "dELdt", &BalanceTerms::dELdt);
    term("pwr", "dEceil", &BalanceTerms::dEceil);
    term("pwr", "dEwallU", &BalanceTerms::dEwallU);
    term("pwr", "dEfloor", &BalanceTerms::dEfloor);
    term("pwr", "dEwallL", &BalanceTerms::dEwallL);
    term("pwr", "dEent", &BalanceTerms::dEent);
    term("pwr", "dEUVVin", &BalanceTerms::dEUVVin);
    term("pwr", "dEUVVout", &BalanceTerms::dEUVVout);
    term("pwr", "dELVVin", &BalanceTerms::dELVVin);
    term("pwr", "dELVVout", &BalanceTerms::dELVVout);
    term("pwr", "dEUrad", &BalanceTerms::dEUrad);
    term("pwr", "dELrad", &BalanceTerms::dELrad);
    term("pwr", "dEUHVin", &BalanceTerms::dEUHVin);
    term("pwr", "dEUHVout", &BalanceTerms::dEUHVout);
    term("pwr", "dEUFVin", &BalanceTerms::dEUFVin);
    term("pwr", "dEUFVout", &BalanceTerms::dEUFVout);
    term("pwr", "dELFVin", &BalanceTerms::dELFVin);
    term("pwr", "dELFVout", &BalanceTerms::dELFVout);
    return shown;
}

TEST_F(IntegratedMemory, EveryRowIsAnEvaluationAtTheReturnedState)
{
    struct Case {
        const char* name;
        const char* fixture;
        const ZoneModel& model;
    };
    const Case cases[] = {
        {"extractor and roof vent, two zones", "extractor_roof_vent.DAT", kTwoZones},
        {"extractor and roof vent, one zone", "extractor_roof_vent.DAT", kOneZone},
        {"openings opening by their laws", "opening_laws.DAT", kTwoZones},
    };
    const std::vector<Shown> shown = ShownColumns();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const IntegratedRun run = RunIntegrated(folder_, IntegratedFixture(c.fixture, c.model));
        ASSERT_EQ(run.end, RunEnd::Completed);
        const ResultTable pri = ResultTable::Pri(folder_);
        const ResultTable mas = ResultTable::Mas(folder_);
        const ResultTable pwr = ResultTable::Pwr(folder_);
        const auto table = [&](std::string_view file) -> const ResultTable& {
            return file == "pri" ? pri : file == "mas" ? mas : pwr;
        };

        const ModelInput input = Model(c.fixture);
        RunState zones;
        zones.zoneCount = c.model.zones;
        // The percentages open as the driver leaves them: the laws applied at every return.
        OpeningLawState openings(input);
        auto next = run.returns.begin();
        for (std::size_t row = 0; row < pri.Rows(); ++row) {
            const double t = pri.Value(row, "time");
            SCOPED_TRACE("row at " + std::to_string(t) + " s");
            for (; next != run.returns.end() && next->time <= t; ++next) {
                const std::vector<double>& y = next->y;
                openings.OPPER(next->time,
                               {y[kUpperTemperature], y[kLowerTemperature], y[kInterfaceHeight], zones.zoneCount},
                               input);
                openings.Commit();
            }
            const std::vector<double>& y = run.StateAt(t);
            Derivatives f(input, zones, openings);
            std::vector<double> yp(y.size());
            ASSERT_FALSE(f.Evaluate(t, y, yp).fatal);
            for (const Shown& s : shown) {
                const double expected = s.value(f, zones.zoneCount);
                const ResultTable& file = table(s.file);
                EXPECT_NEAR(file.Value(row, s.column), expected,
                            file.Rounding(row, s.column) + 1e-9 * std::abs(expected))
                    << s.file << " " << s.column;
            }
        }
    }
}

} // namespace
} // namespace fyrel::engine::test
