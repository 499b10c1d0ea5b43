// Whole zone runs of realistic compartments, each held to what every run must keep: rows at the
// print times, the event lines of its criteria, one switch at most and one-zone rows after it, no
// oxygen mass below zero, no row after a fatal problem, and balanced mass and energy in the
// extended result files.

#include <dlfcn.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/fixed_format.h"
#include "tests/engine/e2e_support.h"

namespace fyrel::engine::test {
namespace {

// Every fixture has a target each 10 s and a row each minute.
constexpr double kPrintStep = 60.0; // s
constexpr std::size_t kTwoZoneRow = 138;
constexpr std::size_t kOneZoneRow = 118;

const std::string kDegrees = "\xB0"
                             "C at time [s]";

struct Expected {
    const char* fixture;
    RunEnd end;
    bool oneZoneFromStart;
    std::vector<std::string> events; // event lines of the run log, up to their time field
    double lastRow;                  // s
    std::string problem;             // the run log's last line after a fatal problem
};

const std::vector<Expected>& Fixtures()
{
    // clang-format off
    static const std::vector<Expected> fixtures{
        {"flat_flashover", RunEnd::Completed, false,
            {" Switch to one zone + Fully engulfed fire: Temperature of zone >400.0" + kDegrees}, 7200.0, {}},
        {"double_pitch_localised", RunEnd::Completed, false,
            {" All fire load is burning (Afi = Afi,max): Temperature of zone >400.0" + kDegrees,
                " Switch to one zone: Lower layer Height < 12.5% ocompartment height at time [s]"},
            1800.0, {}},
        {"any_shape_3walls", RunEnd::Completed, false,
            {" Switch to one zone + Fully engulfed fire: Temperature of zone in contact with fuel >200.0" + kDegrees},
            1800.0, {}},
        {"user_fire_model2", RunEnd::Completed, false,
            {" Switch to one zone: Area of fire > 25.0% of floor area at time [s]",
                " Fully engulfed fire:Temperature of zone >*****" + kDegrees},
            1800.0, {}},
        {"high_window", RunEnd::Completed, false,
            {" Switch to one zone: Lower layer Height < 10.0% ocompartment height at time [s]"}, 1800.0, {}},
        {"one_zone", RunEnd::Completed, true, {}, 1800.0, {}},
        // Hour-long office runs whose fire uses up the oxygen and gets it back as it burns out.
        {"office_hour", RunEnd::Completed, false,
            {" Switch to one zone: Area of fire > 25.0% of floor area at time [s]",
                " Fully engulfed fire: Temperature of zone in contact with fuel >300.0" + kDegrees},
            3600.0, {}},
        {"atrium_hour", RunEnd::Completed, true, {}, 3600.0, {}},
        // Two zones for an hour, the smoke layer coming down to the base of an elevated fire.
        {"warehouse_hour", RunEnd::Completed, false, {}, 3600.0, {}},
        // A small room whose fire with external flaming takes its oxygen to the edge of
        // exhaustion and holds it there for minutes; the same room with a window 5 % wider.
        {"oxygen_edge", RunEnd::Completed, false,
            {" Switch to one zone: Lower layer Height < 10.0% ocompartment height at time [s]",
                " All fire load is burning (Afi = Afi,max): Temperature of zone in contact with fuel >300.0" + kDegrees},
            1800.0, {}},
        {"oxygen_edge_wider", RunEnd::Completed, false,
            {" Switch to one zone: Lower layer Height < 10.0% ocompartment height at time [s]",
                " All fire load is burning (Afi = Afi,max): Temperature of zone in contact with fuel >300.0" + kDegrees},
            1800.0, {}},
        // Open-fronted sheds under a single-pitch roof, the high wall open from the floor to just
        // below the ridge and up to it: early on the lower layer, a few millikelvin about the
        // ambient, pushes out below its own neutral plane and draws in above it.
        {"open_shed", RunEnd::Completed, false, {}, 900.0, {}},
        {"open_shed_ridge", RunEnd::Completed, false,
            {" Switch to one zone: Area of fire > 30.0% of floor area at time [s]",
                " Fully engulfed fire: Temperature of zone in contact with fuel >350.5" + kDegrees},
            900.0, {}},
        {"two_zones_descending", RunEnd::ModelError, false, {}, 60.0,
            " Problem 2ZM: LOWER LAYER THICKNESS Lower then 10 cm"},
    };
    // clang-format on
    return fixtures;
}

std::vector<std::string> Texts(const std::vector<EventLine>& events)
{
    std::vector<std::string> texts;
    for (const EventLine& event : events) {
        texts.push_back(event.text);
    }
    return texts;
}

class EndToEnd : public platform::test::ScratchFolderTest {
protected:
    std::filesystem::path Base(const Expected& e) const { return folder_ / e.fixture; }
};

TEST_F(EndToEnd, RunsEndWithTheirEventLinesAndTheRowsOfTheirZones)
{
    for (const Expected& e : Fixtures()) {
        const RunRecord run = RunFixture(folder_, e.fixture);
        ASSERT_EQ(run.end, e.end) << e.fixture;

        const std::vector<EventLine> events = EventLines(Base(e));
        EXPECT_EQ(Texts(events), e.events) << e.fixture;
        double switchTime = e.oneZoneFromStart ? 0.0 : std::numeric_limits<double>::infinity();
        int switches = 0;
        for (std::size_t i = 0; i < events.size(); ++i) {
            EXPECT_LE(events[i].time, run.lastReturn) << e.fixture << ": " << events[i].text;
            if (i > 0) {
                EXPECT_GE(events[i].time, events[i - 1].time) << e.fixture << ": events in time order";
            }
            if (events[i].text.starts_with(" Switch to one zone")) {
                ++switches;
                switchTime = events[i].time;
            }
        }
        EXPECT_LE(switches, 1) << e.fixture << ": one switch at most";

        const std::vector<std::string> rows = ZoneRows(Base(e));
        ASSERT_FALSE(rows.empty()) << e.fixture;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const double time = static_cast<double>(i) * kPrintStep;
            EXPECT_EQ(rows[i].substr(0, 8), platform::FormatFixed(time, 8, 1)) << e.fixture << ": row " << i;
            // A row at the time of the switch is written from the merged state.
            EXPECT_EQ(rows[i].size(), time < switchTime ? kTwoZoneRow : kOneZoneRow) << e.fixture << " at " << time;
            // Every fixture burns under a combustion model that no oxygen burns without; nor is a
            // mass that rounds to zero printed with a sign.
            const double oxygen = ReadZoneRow(rows[i]).oxygen;
            EXPECT_TRUE(oxygen >= 0.0 && !std::signbit(oxygen)) << e.fixture << " at " << time << ": " << rows[i];
        }
        EXPECT_EQ(ReadZoneRow(rows.back()).time, e.lastRow) << e.fixture;

        const std::vector<std::string> log = Lines(Base(e).string() + ".OUT");
        if (!e.problem.empty()) {
            ASSERT_FALSE(log.empty()) << e.fixture;
            EXPECT_EQ(log.back(), e.problem) << e.fixture;
            // No row after the problem, and none missing before it.
            EXPECT_LT(e.lastRow, run.lastReturn) << e.fixture;
            EXPECT_GE(e.lastRow + kPrintStep, run.lastReturn) << e.fixture;
            EXPECT_LT(run.times.back(), run.lastReturn) << e.fixture << ": no report at the fatal return";
        } else {
            EXPECT_EQ(run.times.back(), e.lastRow) << e.fixture << ": the last report is the end time";
        }
    }
}

// Sum of the fields at `columns` of a row, and of their magnitudes.
struct Sum {
    double value = 0.0;
    double magnitude = 0.0;
};

Sum Add(const std::vector<double>& row, std::initializer_list<std::size_t> columns)
{
    Sum sum;
    for (const std::size_t c : columns) {
        sum.value += row.at(c);
        sum.magnitude += std::fabs(row.at(c));
    }
    return sum;
}

TEST_F(EndToEnd, ExtendedFilesBalanceMassAndEnergyInEveryRow)
{
    // Entrainment and the oxygen drawn into the flames move gas from one layer to the other, so
    // the two layers together change by the pyrolysis and the vent flows alone; their energy by
    // the heat release left in the gas, the boundaries, the radiation and the vents.
    for (const Expected& e : Fixtures()) {
        RunFixture(folder_, e.fixture);
        const std::size_t rowCount = ZoneRows(Base(e)).size();
        // ".mas": time 10.1, mU, mL, Zp, then dmUdt dmLdt dmentdt mfM, the vertical openings' U
        // and L in and out, the horizontal vents' U in and out, the forced vents' U and L in and out.
        const auto mas = Table(Base(e).string() + ".mas", 2, 10, 10);
        ASSERT_EQ(mas.size(), rowCount) << e.fixture;
        for (const auto& row : mas) {
            const Sum layers = Add(row, {4, 5});
            const Sum sources = Add(row, {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
            // Each of the 13 terms is within half of 0.0001 kg/s.
            EXPECT_NEAR(layers.value, sources.value, 0.00005 * 13) << e.fixture << " .mas at " << row[0];
        }
        // ".pwr": time 9.1, then RHRU dEUdt dELdt dEceil dEwallU dEfloor dEwallL dEent, the
        // vertical openings' U and L in and out, dEUrad dELrad, the horizontal vents' U in and out,
        // the forced vents' U and L in and out, each in an E11.3 field.
        const auto pwr = Table(Base(e).string() + ".pwr", 2, 9, 11);
        ASSERT_EQ(pwr.size(), rowCount) << e.fixture;
        for (std::size_t i = 0; i < pwr.size(); ++i) {
            const std::vector<double>& row = pwr[i];
            EXPECT_EQ(row[0], mas[i][0]) << e.fixture << ": row " << i;
            const Sum layers = Add(row, {2, 3});
            const Sum sources = Add(row, {1, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
            // Three significant digits: each term is within half a unit of its third digit, at most
            // 0.5 % of its magnitude.
            EXPECT_NEAR(layers.value, sources.value, 0.005 * (layers.magnitude + sources.magnitude))
                << e.fixture << " .pwr at " << row[0];
        }
        for (const char* nodes : {".cei", ".flo", ".WU1", ".WL1"}) {
            EXPECT_EQ(Table(Base(e).string() + nodes, 1, 8, 8).size(), rowCount) << e.fixture << nodes;
        }
    }
}

TEST_F(EndToEnd, TheSwitchByFireAreaFollowsTheFireNotTheSteps)
{
    // The office's design fire grows with t² to 0.857 kg/s at 300 s and burns 250 kW per m² of
    // 14 MJ/kg fuel, so its area reaches a quarter of the 24 m² floor at 300 s × √(1/8) = 106.07 s,
    // within a step of 10 s at most. The switch comes there, whatever the tolerances.
    for (const double scale : {1.0, 0.1}) {
        const std::filesystem::path folder = folder_ / std::to_string(scale);
        std::filesystem::create_directories(folder);
        ASSERT_EQ(RunFixture(folder, "office_hour", scale).end, RunEnd::Completed);
        const std::vector<EventLine> events = EventLines(folder / "office_hour");
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front().text, " Switch to one zone: Area of fire > 25.0% of floor area at time [s]");
        EXPECT_NEAR(events.front().time, 106.07, 0.001) << "at scale " << scale;
    }
}

TEST_F(EndToEnd, AFatalProblemEndsZoneWithANonZeroStatus)
{
    // Through the shipped library, as the host calls it.
    using MessageCallback = void (*)(const char*);
    using ProgressCallback = void (*)(float*, float*, std::int32_t*);
    using ZoneEntry = std::int32_t (*)(const char*, std::int32_t, MessageCallback, ProgressCallback);
    void* library = dlopen((std::filesystem::path(FYREL_BIN_DIR) / "libFyrel.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    const auto zone = reinterpret_cast<ZoneEntry>(dlsym(library, "Zone"));
    ASSERT_NE(zone, nullptr);
    struct Case {
        const char* fixture;
        bool fatal;
    };
    for (const Case c : {Case{"two_zones_descending", true}, Case{"one_zone", false}}) {
        const std::string base = (folder_ / c.fixture).string();
        std::filesystem::copy_file(FixturePath(std::string("e2e/") + c.fixture + ".DAT"), base + ".DAT");
        const std::int32_t status = zone(
            base.c_str(), static_cast<std::int32_t>(base.size()), [](const char*) {},
            [](float*, float*, std::int32_t*) {});
        EXPECT_EQ(status != 0, c.fatal) << c.fixture << ": status " << status;
    }
    dlclose(library);
}

} // namespace
} // namespace fyrel::engine::test
