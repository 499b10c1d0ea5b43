// Vents in whole runs: a smoke extractor and a roof vent take hot gas out of the room through their
// own columns of the mass and energy balances, openings that open by their laws show their
// percentage open in the mass balance at the temperature or time of their law, and vents and fans
// that would drain a nearly empty smoke layer leave it to the fire to fill.

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/state_layout.h"
#include "tests/engine/integrated_support.h"

namespace fyrel::engine::test {
namespace {

constexpr double kGasConstant = 287.04;       // J/(kg K)
constexpr double kInitialPressure = 101325.0; // Pa, of every fixture
constexpr double kCelsiusZero = 273.0;        // K; the result files print K - 273

class IntegratedVents : public platform::test::ScratchFolderTest {};

TEST_F(IntegratedVents, OpeningsRunThroughAThousandfoldTighterToleranceAsThroughTheUsers)
{
    // Rooms at rest, then a fire: the pressures on the two sides of each opening are equal within
    // rounding at the start, and a thousandfold tighter tolerance lets the integrator look at
    // differences of micropascals. The flows through a door and through a roof vent (with its
    // buoyant exchange, once the layer under it is warm) are continuous and smooth through zero,
    // so each run completes at either tolerance, in one zone and in two, and ends with the same
    // hot layer.
    struct Row {
        const char* fixture;
        double heated; // K, the fire heats the upper layer above this by the end
    };
    // door_room.DAT: a door and a fire from the start. roof_vent.DAT: a door, a roof vent of
    // 0.5 m2 and a fire that starts after a minute.
    for (const Row& row : {Row{"door_room.DAT", 330.0}, Row{"roof_vent.DAT", 330.0}}) {
        for (const ZoneModel& model : {kTwoZones, kOneZone}) {
            SCOPED_TRACE(std::string(row.fixture) + ", " + model.name);
            const std::string input = IntegratedFixture(row.fixture, model);
            const IntegratedRun asSet = RunIntegrated(folder_, input);
            const IntegratedRun tighter = RunIntegrated(folder_, input, 0.001);
            ASSERT_EQ(asSet.end, RunEnd::Completed);
            ASSERT_EQ(tighter.end, RunEnd::Completed);
            const double upper = asSet.returns.back().y[kUpperTemperature];
            EXPECT_GT(upper, row.heated) << "the fire heats the room";
            EXPECT_NEAR(tighter.returns.back().y[kUpperTemperature], upper, 0.5);
        }
    }
}

TEST_F(IntegratedVents, ExtractorAndRoofVentTakeHotGasOut)
{
    // extractor_roof_vent.DAT: an extractor of 1 m3/s, 0.4 m wide, centred 2.8 m high under a 3 m
    // ceiling, so it draws from the band 2.0 m to 2.4 m; one roof vent of 0.5 m2; a door. Extractor
    // and roof vent open by the time law: 20 % until 150 s, fully from then on.
    constexpr double extractedVolume = 1.0; // m3/s
    constexpr double bandBottom = 2.0;      // m
    constexpr double fullyOpenFrom = 150.0; // s
    constexpr double openBefore = 0.2;
    for (const ZoneModel& model : {kTwoZones, kOneZone}) {
        SCOPED_TRACE(model.name);
        ASSERT_EQ(RunIntegrated(folder_, IntegratedFixture("extractor_roof_vent.DAT", model)).end, RunEnd::Completed);
        const ResultTable pri = ResultTable::Pri(folder_);
        const ResultTable mas = ResultTable::Mas(folder_);
        const ResultTable pwr = ResultTable::Pwr(folder_);
        ASSERT_EQ(pri.Rows(), 11U) << "rows every 30 s up to 300 s";

        // From the first row with a burning fire on: the smoke layer lies below the band.
        for (std::size_t row = 1; row < pri.Rows(); ++row) {
            const double t = pri.Value(row, "time");
            SCOPED_TRACE("row at " + std::to_string(t) + " s");
            const double open = t >= fullyOpenFrom ? 1.0 : openBefore;
            const bool twoZones = !pri.Blank(row, "TL");
            if (twoZones) {
                ASSERT_LT(pri.Value(row, "Zs"), bandBottom);
            }
            // The extractor draws the open part of its volume of hot gas at the gas's own density,
            // from the upper layer alone, and blows nothing in.
            const double TU = pri.Value(row, "TU") + kCelsiusZero;
            const double density = (kInitialPressure + pri.Value(row, "p_floor")) / (kGasConstant * TU);
            EXPECT_NEAR(mas.Value(row, "dmUFVout"), -open * extractedVolume * density, 0.002 * density);
            EXPECT_LT(pwr.Value(row, "dEUFVout"), 0.0);
            for (const char* none : {"dmUFVin", "dmLFVin", "dmLFVout"}) {
                EXPECT_EQ(mas.Value(row, none), 0.0) << none;
            }
            for (const char* none : {"dEUFVin", "dELFVin", "dELFVout"}) {
                EXPECT_EQ(pwr.Value(row, none), 0.0) << none;
            }
            // Hot gas rises out of the roof vent; at most some outside air falls in beside it.
            EXPECT_LT(mas.Value(row, "dmUHVout"), -0.01);
            EXPECT_LT(pwr.Value(row, "dEUHVout"), 0.0);
            EXPECT_GE(mas.Value(row, "dmUHVin"), 0.0);
            EXPECT_GE(pwr.Value(row, "dEUHVin"), 0.0);
            // The door lets in the air that replaces them.
            EXPECT_GT(mas.Value(row, "dmUVVin") + mas.Value(row, "dmLVVin"), 0.1);
            // The roof vent opening fully lets out much more at once.
            if (t >= fullyOpenFrom && pri.Value(row - 1, "time") < fullyOpenFrom) {
                EXPECT_LT(mas.Value(row, "dmUHVout"), 2.0 * mas.Value(row - 1, "dmUHVout"));
            }
        }
    }
}

// The gas temperature (K) that drives the law of an opening whose soffit is at `soffit`: the
// upper layer once the interface lies below the soffit.
double GasAtOpening(const std::vector<double>& y, double soffit)
{
    return y[kInterfaceHeight] < soffit ? y[kUpperTemperature] : y[kLowerTemperature];
}

// Straight line through (x0, p0) and (x1, p1), at x.
double Line(double x, double x0, double p0, double x1, double p1)
{
    return p0 + (p1 - p0) * (x - x0) / (x1 - x0);
}

TEST_F(IntegratedVents, OpeningsOpenByTheirLawsAsTheGasHeats)
{
    // opening_laws.DAT: a door that is always open and four windows (soffit 2.4 m), each with one
    // law: stepwise 10 % / 50 % from 60 C / 100 % from 90 C; linear from 0 % at the initial
    // 293 K to 40 % at 100 C and 100 % at 150 C; 20 % until 150 s, then 100 %; 100 % from 70 C.
    const IntegratedRun run = RunIntegrated(folder_, IntegratedFixture("opening_laws.DAT"));
    ASSERT_EQ(run.end, RunEnd::Completed);
    const ResultTable mas = ResultTable::Mas(folder_);
    ASSERT_EQ(mas.Rows(), 11U) << "rows every 30 s up to 300 s";

    constexpr double soffit = 2.4;
    constexpr double C = kCelsiusZero;
    // Percentages only grow, so each is its law at the hottest gas the opening has seen (K) by
    // the time t (s) of the row.
    struct Law {
        const char* name;
        std::function<double(double hottest, double t)> percent;
    };
    const Law laws[] = {
        {"door, always open", [](double, double) { return 100.0; }},
        {"stepwise", [](double T, double) { return T <= 60 + C   ? 10.0
                                                   : T <= 90 + C ? 50.0
                                                                 : 100.0; }},
        {"linear",
         [](double T, double) {
             return T <= 100 + C   ? Line(T, 293.0, 0.0, 100 + C, 40.0)
                    : T <= 150 + C ? Line(T, 100 + C, 40.0, 150 + C, 100.0)
                                   : 100.0;
         }},
        {"by time", [](double, double t) { return t >= 150.0 ? 100.0 : 20.0; }},
        {"threshold", [](double T, double) { return T >= 70 + C ? 100.0 : 0.0; }},
    };
    const std::size_t firstPercent = mas.Column("mOxout") + 1;
    for (std::size_t opening = 0; opening < std::size(laws); ++opening) {
        SCOPED_TRACE(laws[opening].name);
        const std::size_t column = firstPercent + opening;
        double hottest = 0.0;
        auto next = run.returns.begin();
        for (std::size_t row = 0; row < mas.Rows(); ++row) {
            const double t = mas.Value(row, "time");
            SCOPED_TRACE("row at " + std::to_string(t) + " s");
            // Every state the integrator returned up to the row's time has had its say.
            for (; next != run.returns.end() && next->time <= t; ++next) {
                hottest = std::max(hottest, GasAtOpening(next->y, soffit));
            }
            EXPECT_NEAR(mas.Value(row, column), laws[opening].percent(hottest, t), mas.Rounding(row, column) + 1e-9);
        }
        // Every law but the door's changes within the run.
        if (opening > 0) {
            EXPECT_NE(mas.Value(0, column), mas.Value(mas.Rows() - 1, column));
        }
    }
}

TEST_F(IntegratedVents, OpeningsOpenAtTheInstantOfTheirLaw)
{
    // opening_laws.DAT with its time law moved off the targets of the integrator (every 10 s), to
    // 155 s. A law that opens in steps opens where its gas reaches its temperature, or at its
    // time: the integrator stops there, and does not carry the old opening on to the end of a step
    // that passed it.
    const std::string input =
        WithValues(IntegratedFixture("opening_laws.DAT"), "   ropper1  roptime2", "        20       155");
    for (const double scale : {1.0, 0.001}) {
        SCOPED_TRACE("tolerance scale " + std::to_string(scale));
        const IntegratedRun run = RunIntegrated(folder_, input, scale);
        ASSERT_EQ(run.end, RunEnd::Completed);
        constexpr double soffit = 2.4;
        constexpr double C = kCelsiusZero;
        struct Instant {
            const char* name;
            double temperature; // K; 0 for the time law
            double time;        // s
        };
        for (const Instant& instant :
             {Instant{"stepwise, first step", 60 + C, 0.0}, Instant{"stepwise, second step", 90 + C, 0.0},
              Instant{"threshold", 70 + C, 0.0}, Instant{"by time", 0.0, 155.0}}) {
            SCOPED_TRACE(instant.name);
            const auto reached = std::find_if(run.returns.begin(), run.returns.end(), [&](const auto& r) {
                return instant.temperature > 0.0 ? GasAtOpening(r.y, soffit) >= instant.temperature
                                                 : r.time >= instant.time;
            });
            ASSERT_NE(reached, run.returns.end()) << "the run gets there";
            if (instant.temperature > 0.0) {
                EXPECT_NEAR(GasAtOpening(reached->y, soffit), instant.temperature, 1e-3);
            } else {
                EXPECT_NEAR(reached->time, instant.time, 1e-6);
            }
        }
    }
}

TEST_F(IntegratedVents, ARoomAtRestUnderARoofVentStaysAtRestUntilItsFire)
{
    // roof_vent.DAT: a room with a door, one roof vent of 0.5 m2 and a user fire that releases
    // nothing for a minute. Still air at the ambient temperature weighs the same inside and out:
    // in one zone as in two, nothing flows through any vent and the initial state (with its smoke
    // layer) stays, up to the fire; then the run goes on to its end with the smoke leaving through
    // the roof vent.
    for (const ZoneModel& model : {kOneZone, kTwoZones}) {
        SCOPED_TRACE(model.name);
        const IntegratedRun run = RunIntegrated(folder_, IntegratedFixture("roof_vent.DAT", model));
        ASSERT_EQ(run.end, RunEnd::Completed);
        const ResultTable pri = ResultTable::Pri(folder_);
        const ResultTable mas = ResultTable::Mas(folder_);
        ASSERT_EQ(pri.Rows(), 31U) << "rows every 20 s up to 600 s";
        EXPECT_EQ(pri.Value(pri.Rows() - 1, "time"), 600.0);
        for (std::size_t row = 0; mas.Value(row, "time") <= 60.0; ++row) {
            const double time = mas.Value(row, "time");
            SCOPED_TRACE("row at " + std::to_string(time) + " s");
            EXPECT_EQ(run.StateAt(time), run.returns.front().y) << "the state has not moved";
            for (const char* column : {"dmUHVin", "dmUHVout", "dmUVVin", "dmUVVout", "dmLVVin", "dmLVVout"}) {
                EXPECT_EQ(mas.Value(row, column), 0.0) << column;
            }
        }
        EXPECT_LT(mas.Value(mas.Rows() - 1, "dmUHVout"), -0.1) << "the fire's smoke leaves through the vent";
    }
}

// The solver input with the plume model `model` (1 Mc Caffrey, 2 Heskestad, 3 Thomas, 4 Zukoski)
// in its line of counts.
std::string WithPlume(const std::string& input, int model)
{
    constexpr std::string_view kCounts = "  iceiling";
    constexpr std::size_t kPlumeField = 9;
    constexpr int kWidth = 10;
    const std::size_t header = input.find(kCounts);
    const std::size_t start = input.find('\n', header) + 1;
    const std::size_t end = input.find('\r', start);
    std::istringstream fields(input.substr(start, end - start));
    std::ostringstream line;
    std::string field;
    for (std::size_t i = 0; fields >> field; ++i) {
        line.width(kWidth);
        line << (i == kPlumeField ? std::to_string(model) : field);
    }
    return WithValues(input, kCounts, line.str());
}

TEST_F(IntegratedVents, HallsWhoseVentsWouldDrainTheFirstSmokeRunToTheirEnd)
{
    // ventilated_hall.DAT: a hall 18.3 m by 12.2 m and 6.1 m high, a fan blowing 3.78 m3/s of
    // outside air in at 4.9 m, one ceiling vent of 1.08 m2 and no other opening; a burner growing
    // as t2 to 516 kW in 4 minutes. extract_fan_hall.DAT: the same hall with a door, no ceiling
    // vent and a fan drawing 3.78 m3/s out through the ceiling itself, under a burner that takes
    // 10 minutes to grow. The first smoke layer is 5 cm of air that the vent or the fan would
    // empty in a few seconds, long before the small fire can fill it: it stays a few centimetres
    // thick, the vent or the fan taking the air beyond it, until the fire's smoke builds it up.
    constexpr double kHeight = 6.1;         // m
    constexpr double kVolume = 3.78;        // m3/s, of either fan
    constexpr double kAirDensity = 1.2;     // kg/m3, at about 20 C
    constexpr double kThinnestUpper = 0.02; // m, the limit of two zones
    struct Case {
        const char* name;
        const char* fixture;
        int plume;
    };
    const Case cases[] = {
        {"ceiling vent, Mc Caffrey", "ventilated_hall.DAT", 1}, {"ceiling vent, Heskestad", "ventilated_hall.DAT", 2},
        {"ceiling vent, Thomas", "ventilated_hall.DAT", 3},     {"ceiling vent, Zukoski", "ventilated_hall.DAT", 4},
        {"extract fan, Mc Caffrey", "extract_fan_hall.DAT", 1}, {"extract fan, Heskestad", "extract_fan_hall.DAT", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool fan = std::string(c.fixture) == "extract_fan_hall.DAT";
        const IntegratedRun run = RunIntegrated(folder_, WithPlume(IntegratedFixture(c.fixture, kTwoZones), c.plume));
        ASSERT_EQ(run.end, RunEnd::Completed);
        const ResultTable pri = ResultTable::Pri(folder_);
        const ResultTable mas = ResultTable::Mas(folder_);
        ASSERT_EQ(pri.Rows(), 21U) << "rows every 30 s up to 600 s";

        double thinnest = kHeight;
        for (const ReturnedState& state : run.returns) {
            thinnest = std::min(thinnest, kHeight - state.y[kInterfaceHeight]);
        }
        EXPECT_GT(thinnest, kThinnestUpper) << "the layer stays clear of its limit";
        EXPECT_GT(kHeight - pri.Value(pri.Rows() - 1, "Zs"), 1.0) << "the fire's smoke fills the hall from the top";

        // Half a minute in, the smoke layer is still thin. What leaves the hall is the fan's volume;
        // the fan in the ceiling takes part of it from the lower layer.
        const std::size_t early = 1;
        ASSERT_EQ(pri.Value(early, "time"), 30.0);
        EXPECT_LT(kHeight - pri.Value(early, "Zs"), 0.2);
        const double out =
            fan ? mas.Value(early, "dmUFVout") + mas.Value(early, "dmLFVout") : mas.Value(early, "dmUHVout");
        EXPECT_NEAR(out, -kVolume * kAirDensity, 0.05 * kVolume * kAirDensity);
        if (fan) {
            // The fan drains the first smoke into the band where it draws through the layer; at a
            // row inside that band, part of its volume is lower-layer air.
            EXPECT_LT(thinnest, 2.0 * kThinnestUpper) << "the fan drains the first smoke";
            if (kHeight - pri.Value(early, "Zs") < 2.0 * kThinnestUpper) {
                EXPECT_LT(mas.Value(early, "dmLFVout"), -0.1) << "the fan draws through the layer";
            }
        }
    }
}

TEST_F(IntegratedVents, AFireThatFillsAVentedHallStillEndsTheRunAtTheLowerLayersLimit)
{
    // The ventilated hall with a 5 MW fire and, in place of its supply fan, a fan drawing 3.78 m3/s
    // out half a metre above the floor. As the smoke comes down the fan takes its volume more and
    // more from the smoke above, but the plume keeps entraining the last of the air: the layer
    // really reaches its limit, and the run ends there with its problem line.
    std::string input = IntegratedFixture("ventilated_hall.DAT");
    input = WithValues(input, "    rmfmax", "      0.11        60      2000      3000         5    1000000");
    input = WithValues(input, "       zFV", "       0.5       0.2      3.78        -1         0");
    const IntegratedRun run = RunIntegrated(folder_, input);
    ASSERT_EQ(run.end, RunEnd::ModelError);
    const std::vector<std::string> log = SplitLines(ReadBytes(folder_ / "Room.OUT"));
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), " Problem 2ZM: LOWER LAYER THICKNESS Lower then 10 cm");
    EXPECT_LT(run.returns.back().time, 600.0);

    const ResultTable mas = ResultTable::Mas(folder_);
    const std::size_t last = mas.Rows() - 1;
    ASSERT_GT(last, 2U);
    EXPECT_LT(mas.Value(1, "dmLFVout"), -4.0) << "at first the fan draws the air around it";
    EXPECT_GT(mas.Value(last, "dmLFVout"), -0.1) << "in the end the smoke above";
    EXPECT_LT(mas.Value(last, "dmUFVout"), -2.0);
}

} // namespace
} // namespace fyrel::engine::test
