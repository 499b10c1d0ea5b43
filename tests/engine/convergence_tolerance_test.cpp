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

namespace fyrel::engine::test {
namespace {

constexpr double kTighter = 1e-3;
constexpr double kShare = 0.02;

// What the check compares of one run.
struct Outcome {
    double peakTU = 0.0; // K, over every return of the integrator
    double initialTU = 0.0;
    double finalTU = 0.0;          // K, at the end time
    std::vector<double> interface; // m, at each row while two zones are in use
    double switchTime = 0.0;       // s
    double endTime = 0.0;          // s
};

Outcome RunAt(const std::filesystem::path& folder, const std::string& fixture, double scale)
{
    const std::filesystem::path runFolder = folder / (scale == 1.0 ? "as-set" : "tighter");
    std::filesystem::create_directories(runFolder);
    const RunRecord run = RunFixture(runFolder, fixture, scale);
    EXPECT_EQ(run.end, RunEnd::Completed) << fixture << " at scale " << scale;
    Outcome outcome;
    if (run.upperTemperatures.empty()) {
        return outcome;
    }
    outcome.peakTU = *std::max_element(run.upperTemperatures.begin(), run.upperTemperatures.end());
    outcome.initialTU = run.upperTemperatures.front();
    outcome.finalTU = run.upperTemperatures.back();
    outcome.endTime = run.times.back();
    for (const std::string& row : ZoneRows(runFolder / fixture)) {
        const double Zs = ReadZoneRow(row).Zs;
        if (std::isnan(Zs)) {
            break;
        }
        outcome.interface.push_back(Zs);
    }
    for (const EventLine& event : EventLines(runFolder / fixture)) {
        if (event.text.starts_with(" Switch to one zone")) {
            outcome.switchTime = event.time;
        }
    }
    return outcome;
}

class Convergence : public platform::test::ScratchFolderTest {};

TEST_F(Convergence, AThousandfoldTighterToleranceMovesTheResultsLittle)
{
    struct Case {
        const char* fixture;
        bool switches; // to one zone on the way; otherwise one zone from the start
    };
    // The one-zone hour burns until its oxygen runs out and burns out once it is back. In the
    // office the neutral plane passes the door's soffit while the door lies across the interface.
    // The one-zone workshop opens its windows by the stepwise and the linear law, and its ceiling
    // vents at a temperature, and extracts with fans. In the small room of two zones the interface
    // settles where the flame ends; the furniture fire burns short of air through its one door.
    for (const auto [fixture, switches] :
         {Case{"flat_flashover", true}, Case{"double_pitch_localised", true}, Case{"high_window", true},
          Case{"atrium_hour", false}, Case{"office_hour", true}, Case{"one_zone", false},
          Case{"burner_room_flame_tip", false}, Case{"furniture_oxygen_limited", true}}) {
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

TEST_F(Convergence, EveryRowStaysWithinHalfAKelvinOfAHundredfoldTighterRun)
{
    // After the switch to one zone the gas heats fast, up to a couple of hundred kelvin a second
    // where the fire becomes fully engulfed: a switch that followed the step sizes rather than the
    // state would move the first one-zone rows by tens of kelvin. Each run switches by another
    // criterion: the ignition of the fuel (any_shape_3walls), the flashover temperature
    // (flat_flashover), the interface's share of the height (oxygen_edge, oxygen_edge_wider,
    // double_pitch_localised, high_window), the fire's share of the floor (user_fire_model2,
    // office_hour). The office's engulfed fire also burns out: the gas cools fast once the last
    // fuel has burnt, and a step across that bend would miss it. The furniture fire burns short of
    // air, its heat release held by the oxygen that comes in through its door. The runs that stay
    // in two zones or start in one are held to the same: the atrium's and the warehouse's large
    // volumes, the burner rooms, the one-zone workshop.
    constexpr double kHundredfold = 0.01;
    constexpr double kKelvin = 0.5;
    struct Case {
        const char* fixture;
        bool switches; // ends in one zone after two
    };
    for (const auto [fixture, switches] :
         {Case{"any_shape_3walls", true}, Case{"flat_flashover", true}, Case{"oxygen_edge", true},
          Case{"oxygen_edge_wider", true}, Case{"double_pitch_localised", true}, Case{"high_window", true},
          Case{"user_fire_model2", true}, Case{"office_hour", true}, Case{"furniture_oxygen_limited", true},
          Case{"atrium_hour", false}, Case{"warehouse_hour", false}, Case{"burner_room_flame_tip", false},
          Case{"burner_room_higher_door", false}, Case{"burner_room_lower_door", false}, Case{"one_zone", false}}) {
        SCOPED_TRACE(fixture);
        std::vector<std::vector<ZoneRow>> runs;
        for (const double scale : {1.0, kHundredfold}) {
            const std::filesystem::path runFolder = folder_ / (scale == 1.0 ? "as-set" : "tighter");
            std::filesystem::create_directories(runFolder);
            ASSERT_EQ(RunFixture(runFolder, fixture, scale).end, RunEnd::Completed);
            std::vector<ZoneRow> rows;
            for (const std::string& row : ZoneRows(runFolder / fixture)) {
                rows.push_back(ReadZoneRow(row));
            }
            runs.push_back(rows);
        }
        const std::vector<ZoneRow>& asSet = runs[0];
        const std::vector<ZoneRow>& tighter = runs[1];
        ASSERT_EQ(asSet.size(), tighter.size());
        if (switches) {
            ASSERT_TRUE(std::isnan(asSet.back().TL)) << "the run ends in one zone";
        }
        for (std::size_t i = 0; i < asSet.size(); ++i) {
            SCOPED_TRACE("row at " + std::to_string(asSet[i].time) + " s");
            EXPECT_NEAR(asSet[i].TU, tighter[i].TU, kKelvin);
            EXPECT_EQ(std::isnan(asSet[i].TL), std::isnan(tighter[i].TL)) << "both runs switch between the same rows";
            if (!std::isnan(asSet[i].TL) && !std::isnan(tighter[i].TL)) {
                EXPECT_NEAR(asSet[i].TL, tighter[i].TL, kKelvin);
            }
        }
    }
}

} // namespace
} // namespace fyrel::engine::test
