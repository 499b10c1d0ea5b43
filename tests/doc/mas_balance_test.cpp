// The hand check of the technical reference's "The zone model" worked example: from the columns of
// the extended results' ".mas" file alone, each layer's mass rate is the sum of its flows, with the
// oxygen drawn from the lower layer into the flames, r * mfM * mL / (mU + mL), as the one term that
// has no column. With one zone the zone's rate is the sum of every flow and the pyrolysis.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <string>
#include <vector>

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

constexpr double kStoichiometricOxygen = 1.27; // rstoechO2 of both fixtures, kg of oxygen per kg of fuel

// Four decimals a field: ten fields' rounding, and the masses' two decimals in the oxygen term.
double Tolerance(double rate)
{
    return 1e-3 + 1e-3 * std::abs(rate);
}

class MasBalanceTest : public ScratchFolderTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MasBalanceTest, EveryRowClosesFromTheColumnsAsTheReferenceSays)
{
    const std::string name = GetParam();
    ASSERT_EQ(RunFixture(folder_, name).end, RunEnd::Completed);
    const auto rows = Table(folder_ / (name + ".mas"), 2, 10, 10);
    const std::vector<std::string> pri = ZoneRows(folder_ / name);
    ASSERT_EQ(rows.size(), pri.size());
    int twoZoneRows = 0;
    int oneZoneRows = 0;
    double largestShareOfOxygenTerm = 0.0;
    double smallestShareOfOxygenTerm = 1.0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::vector<double>& r = rows[i];
        ASSERT_GE(r.size(), std::size_t(kLFVout + 1)) << "row " << i;
        const double openings = r[kUVVin] + r[kUVVout] + r[kLVVin] + r[kLVVout] + r[kUHVin] + r[kUHVout];
        const double fans = r[kUFVin] + r[kUFVout] + r[kLFVin] + r[kLFVout];
        if (std::isnan(ReadZoneRow(pri[i]).Zs)) {
            ++oneZoneRows;
            EXPECT_NEAR(r[kDmUdt], r[kPyrolysis] + openings + fans, Tolerance(r[kDmUdt])) << "time " << r[kTime];
            EXPECT_EQ(r[kDmLdt], 0.0) << "time " << r[kTime];
            continue;
        }
        ++twoZoneRows;
        const double oxygenToFlames = kStoichiometricOxygen * r[kPyrolysis] * r[kMassL] / (r[kMassU] + r[kMassL]);
        // Inflow joins the lower layer wherever it enters; outflow leaves the layer it comes from.
        const double upper = r[kEntrained] + r[kPyrolysis] + r[kUVVout] + r[kUHVin] + r[kUHVout] + r[kUFVin]
                             + r[kUFVout] + oxygenToFlames;
        const double lower =
            r[kLVVin] + r[kLVVout] + r[kUVVin] + r[kLFVin] + r[kLFVout] - r[kEntrained] - oxygenToFlames;
        EXPECT_NEAR(r[kDmUdt], upper, Tolerance(r[kDmUdt])) << "time " << r[kTime];
        EXPECT_NEAR(r[kDmLdt], lower, Tolerance(r[kDmLdt])) << "time " << r[kTime];
        EXPECT_NEAR(r[kDmUdt] + r[kDmLdt], r[kPyrolysis] + openings + fans, Tolerance(r[kDmUdt]))
            << "time " << r[kTime];
        if (std::abs(r[kDmUdt]) > 0.01) {
            const double share = std::abs(oxygenToFlames / r[kDmUdt]);
            largestShareOfOxygenTerm = std::max(largestShareOfOxygenTerm, share);
            if (oxygenToFlames > 0.0) {
                smallestShareOfOxygenTerm = std::min(smallestShareOfOxygenTerm, share);
            }
        }
    }
    std::printf("%s: the oxygen into the flames is %.1f to %.1f %% of dmUdt\n", name.c_str(),
                100.0 * smallestShareOfOxygenTerm, 100.0 * largestShareOfOxygenTerm);
    EXPECT_GT(twoZoneRows, 0);
    EXPECT_GT(oneZoneRows, 0);
    // The term without a column matters: leaving it out misses the upper layer's rate by far more
    // than the rounding of the file.
    EXPECT_GT(largestShareOfOxygenTerm, 0.02);
}

// A door and a window (two zones, then one); a door, a fan and a ceiling vent.
INSTANTIATE_TEST_SUITE_P(Fixtures, MasBalanceTest, ::testing::Values("flat_flashover", "office_hour"));

} // namespace
} // namespace fyrel::doc::test
