// The hand check of the technical reference's "The zone model" worked example: from the columns of
// the extended results' ".mas" file, the ".pri" rows of the same times and the solver input alone,
// each layer's mass rate is the sum of its flows, with the two terms that have no column: the oxygen
// drawn from the lower layer into the flames, r * mfM * mL / (mU + mL), and the share of the ceiling
// vents' outflow that a nearly empty upper layer draws from the lower one. With one zone the zone's
// rate is the sum of every flow and the pyrolysis.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "doc/solver_input_edit.h"
#include "tests/engine/e2e_support.h"

namespace fyrel::doc::test {
namespace {

using namespace engine;
using namespace engine::test;

// Columns of a ".mas" row.
enum Mas {
    kTime,
    kMassU,
    kMassL,
    kNeutralPlane,
    kDmUdt,
    kDmLdt,
    kEntrained,
    kPyrolysis,
    kUVVin,
    kUVVout,
    kLVVin,
    kLVVout,
    kUHVin,
    kUHVout,
    kUFVin,
    kUFVout,
    kLFVin,
    kLFVout,
};

// What the reference tells the reader to take from the solver input and the text.
constexpr double kGasConstant = 287.04; // J/(kg K)
constexpr double kCelsius = 273.0;      // the result files' offset
constexpr double kThinnestUpper = 0.02; // m
constexpr double kFullFrom = 2.0;       // ... times the thinnest: the layer gives all that is asked
constexpr double kEmptyAt = 1.5;        // ... times the thinnest: it gives nothing
constexpr double kMassRounding = 0.005; // kg, half the last decimal of the layer masses

// Four decimals a field: ten fields' rounding, and the masses' two decimals in the two terms.
double Tolerance(double rate)
{
    return 1e-3 + 1e-3 * std::abs(rate);
}

// The share of the vents' outflow that the upper layer of thickness dz (m) gives itself.
double UpperGives(double dz)
{
    const double x = std::clamp((dz / kThinnestUpper - kEmptyAt) / (kFullFrom - kEmptyAt), 0.0, 1.0);
    return x * x * (3.0 - 2.0 * x);
}

class MasBalanceTest : public ScratchFolderTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MasBalanceTest, EveryRowClosesFromTheFilesAsTheReferenceSays)
{
    // Whether the run completes or ends early, every row it wrote must close.
    const std::string name = std::filesystem::path(GetParam()).filename().string();
    std::filesystem::copy_file(FixturePath(std::string(GetParam()) + ".DAT"), folder_ / (name + ".DAT"));
    RunCallbacks quiet;
    quiet.message = [](std::string_view) {};
    quiet.progress = [](double, double) { return false; };
    RunZone((folder_ / name).string(), quiet);
    std::ifstream in(folder_ / (name + ".DAT"), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const double r = FieldValue(text.str(), "rstoechO2");
    const double P0 = FieldValue(text.str(), "rPinitial");
    const double floorArea = FieldValue(text.str(), "rAfloor");
    const auto rows = Table(folder_ / (name + ".mas"), 2, 10, 10);
    const std::vector<std::string> pri = ZoneRows(folder_ / name);
    ASSERT_EQ(rows.size(), pri.size());
    int twoZoneRows = 0;
    int oneZoneRows = 0;
    double largestVentShare = 0.0;
    double largestShareRounding = 0.0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::vector<double>& m = rows[i];
        ASSERT_GE(m.size(), std::size_t(kLFVout + 1)) << "row " << i;
        const ZoneRow zone = ReadZoneRow(pri[i]);
        const double openings = m[kUVVin] + m[kUVVout] + m[kLVVin] + m[kLVVout] + m[kUHVin] + m[kUHVout];
        const double fans = m[kUFVin] + m[kUFVout] + m[kLFVin] + m[kLFVout];
        if (std::isnan(zone.Zs)) {
            ++oneZoneRows;
            EXPECT_NEAR(m[kDmUdt], m[kPyrolysis] + openings + fans, Tolerance(m[kDmUdt])) << "time " << m[kTime];
            EXPECT_EQ(m[kDmLdt], 0.0) << "time " << m[kTime];
            continue;
        }
        ++twoZoneRows;
        const double oxygenToFlames = r * m[kPyrolysis] * m[kMassL] / (m[kMassU] + m[kMassL]);
        // The upper layer's thickness from its mass, at the floor pressure and its temperature, under
        // the flat ceiling that ceiling vents need; the vents' lower-layer share follows from it.
        const double pressure = P0 + Number(std::string_view(pri[i]).substr(8, 10));
        const double TU = zone.TU + kCelsius;
        const double TL = zone.TL + kCelsius;
        auto fromLower = [&](double massU) {
            const double thickness = massU * kGasConstant * TU / (pressure * floorArea);
            const double gives = UpperGives(thickness);
            return m[kUHVout] * (1.0 - gives) * (TU / TL) / (gives + (1.0 - gives) * TU / TL);
        };
        const double ventsFromLower = fromLower(m[kMassU]);
        // Within the band where the layer gives part of the draw, the share moves steeply with the
        // thickness: the file's two decimals of mU bound how exactly a reader can take it.
        const double shareRounding =
            std::abs(fromLower(m[kMassU] + kMassRounding) - fromLower(m[kMassU] - kMassRounding)) / 2.0;
        largestShareRounding = std::max(largestShareRounding, shareRounding);
        largestVentShare = std::max(largestVentShare, std::abs(ventsFromLower));
        // Inflow joins the lower layer wherever it enters; outflow leaves the layer it comes from.
        const double upper = m[kEntrained] + m[kPyrolysis] + m[kUVVout] + m[kUHVin] + m[kUHVout] - ventsFromLower
                             + m[kUFVin] + m[kUFVout] + oxygenToFlames;
        const double lower = m[kLVVin] + m[kLVVout] + m[kUVVin] + m[kLFVin] + m[kLFVout] + ventsFromLower
                             - m[kEntrained] - oxygenToFlames;
        EXPECT_NEAR(m[kDmUdt], upper, Tolerance(m[kDmUdt]) + shareRounding) << "time " << m[kTime];
        EXPECT_NEAR(m[kDmLdt], lower, Tolerance(m[kDmLdt]) + shareRounding) << "time " << m[kTime];
        EXPECT_NEAR(m[kDmUdt] + m[kDmLdt], m[kPyrolysis] + openings + fans, Tolerance(m[kDmUdt]))
            << "time " << m[kTime];
    }
    std::printf("%s: %d rows of two zones, %d of one; the vents draw up to %.3f kg/s off the lower layer, "
                "known to %.4f kg/s\n",
                name.c_str(), twoZoneRows, oneZoneRows, largestVentShare, largestShareRounding);
    EXPECT_GT(twoZoneRows + oneZoneRows, 0);
    if (name == "ventilated_hall") {
        // The hall's upper layer stays nearly empty while its roof vent draws: the share matters.
        EXPECT_GT(largestVentShare, 0.1);
    }
}

// Every run of the engine's tests that writes extended results.
INSTANTIATE_TEST_SUITE_P(Fixtures, MasBalanceTest,
                         ::testing::Values("e2e/any_shape_3walls", "e2e/atrium_hour", "e2e/burner_room_flame_tip",
                                           "e2e/burner_room_higher_door", "e2e/burner_room_lower_door",
                                           "e2e/double_pitch_localised", "e2e/flat_flashover",
                                           "e2e/furniture_oxygen_limited", "e2e/high_window", "e2e/office_hour",
                                           "e2e/one_zone", "e2e/oxygen_edge", "e2e/oxygen_edge_wider",
                                           "e2e/two_zones_descending", "e2e/user_fire_model2", "e2e/warehouse_hour",
                                           "fire_points_model2", "integrated/closed_room", "integrated/door_room",
                                           "integrated/extended_duration", "integrated/extract_fan_hall",
                                           "integrated/opening_laws", "integrated/extractor_roof_vent",
                                           "integrated/roof_vent", "integrated/ventilated_hall"));

} // namespace
} // namespace fyrel::doc::test
