// The integrator's tolerances are tight enough: tightening every one of them a thousandfold moves
// the peak and the last upper-layer temperature, the interface height and the time of the switch to
// one zone by less than 2 % of the range each covers in the run.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/e2e_support.h"

namespace fyrel::engine {
namespace {

constexpr double kTighter = 1e-3;
constexpr double kShare = 0.02;

// What the check compares of one run.
struct Outcome {
    double peakTU = 0.0;  // K, over every return of the integrator
    double initialTU = 0.0;
    double finalTU = 0.0;  // K, at the end time
    std::vector<double> interface;  // m, at each row while two zones are in use
    double switchTime = 0.0;        // s
    double endTime = 0.0;           // s
};

Outcome RunAt(const std::filesystem::path& folder, const std::string& fixture, double scale)
{
    const std::filesystem::path runFolder = folder / (scale == 1.0 ? "as-set" : "tighter");
    std::filesystem::create_directories(runFolder);
    const testing::RunRecord run = testing::RunFixture(runFolder, fixture, scale);
    EXPECT_EQ(run.end, RunEnd::Completed) << fixture << " at scale " << scale;
    Outcome outcome;
    if (run.upperTemperatures.empty()) {
        return outcome;
    }
    outcome.peakTU = *std::max_element(run.upperTemperatures.begin(), run.upperTemperatures.end());
    outcome.initialTU = run.upperTemperatures.front();
    outcome.finalTU = run.upperTemperatures.back();
    outcome.endTime = run.times.back();
    for (const std::string& row : testing::ZoneRows(runFolder / fixture)) {
        const double Zs = testing::ReadZoneRow(row).Zs;
        if (std::isnan(Zs)) {
            break;
        }
        outcome.interface.push_back(Zs);
    }
    for (const testing::EventLine& event : testing::EventLines(runFolder / fixture)) {
        if (event.text.starts_with(" Switch to one zone")) {
            outcome.switchTime = event.time;
        }
    }
    return outcome;
}

class Convergence : public testing::ScratchFolderTest {};

TEST_F(Convergence, AThousandfoldTighterToleranceMovesTheResultsLittle)
{
    struct Case {
        const char* fixture;
        bool switches;  // to one zone on the way; otherwise one zone from the start
    };
    // The one-zone hour burns until its oxygen runs out and burns out once it is back. The
    // one-zone workshop opens its windows by the stepwise and the linear law, and its ceiling
    // vents at a temperature, and extracts with fans.
    for (const auto [fixture, switches] : {Case{"flat_flashover", true}, Case{"double_pitch_localised", true},
             Case{"high_window", true}, Case{"atrium_hour", false}, Case{"one_zone", false}}) {
        const Outcome asSet = RunAt(folder_, fixture, 1.0);
        const Outcome tighter = RunAt(folder_, fixture, kTighter);

        const double heating = asSet.peakTU - asSet.initialTU;
        EXPECT_LT(std::fabs(tighter.peakTU - asSet.peakTU), kShare * heating) << fixture << ": peak TU";
        EXPECT_LT(std::fabs(tighter.finalTU - asSet.finalTU), kShare * heating) << fixture << ": last TU";
        if (!switches) {
            continue;
        }
        ASSERT_GT(asSet.switchTime, 0.0) << fixture << ": the run switches to one zone";

        const std::size_t rows = std::min(asSet.interface.size(), tighter.interface.size());
        ASSERT_GT(rows, 1U) << fixture;
        const auto [lowest, highest] = std::minmax_element(asSet.interface.begin(), asSet.interface.end());
        double moved = 0.0;
        for (std::size_t i = 0; i < rows; ++i) {
            moved = std::max(moved, std::fabs(tighter.interface[i] - asSet.interface[i]));
        }
        EXPECT_LT(moved, kShare * (*highest - *lowest)) << fixture << ": interface height";

        EXPECT_LT(std::fabs(tighter.switchTime - asSet.switchTime), kShare * asSet.endTime) << fixture << ": switch";
    }
}

} // namespace
} // namespace fyrel::engine
