// Fires run through the driver: a small design fire in a room without openings reaches the gas as
// its input curve, row by row, and pyrolyses its whole fuel; a user fire of pyrolysis rates alone
// burns them.

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/state_layout.h"
#include "tests/engine/integrated_support.h"

namespace fyrel::engine::test {
namespace {

// The design fire of closed_room.DAT: 35 kW at its peak.
constexpr double kHeatOfCombustion = 1.75e7;     // J/kg
constexpr double kPeakRate = 0.002;              // kg/s
constexpr double kEndOfGrowth = 60.0;            // s
constexpr double kEndOfPlateau = 120.0;          // s
constexpr double kEndOfFire = 180.0;             // s
constexpr double kFireArea = 0.14;               // m2, the peak rate at the heat release density
constexpr double kHeatReleaseDensity = 250000.0; // W/m2

// The pyrolysis rate of the design fire at t, kg/s.
double InputRate(double t)
{
    if (t <= 0.0 || t >= kEndOfFire) {
        return 0.0;
    }
    if (t < kEndOfGrowth) {
        return kPeakRate * (t / kEndOfGrowth) * (t / kEndOfGrowth);
    }
    if (t < kEndOfPlateau) {
        return kPeakRate;
    }
    return kPeakRate * (kEndOfFire - t) / (kEndOfFire - kEndOfPlateau);
}

// The mass the design fire burns: its growth, plateau and decay, integrated by hand.
constexpr double kFuelMass =
    kPeakRate * (kEndOfGrowth / 3.0 + (kEndOfPlateau - kEndOfGrowth) + 0.5 * (kEndOfFire - kEndOfPlateau));

class IntegratedFire : public platform::test::ScratchFolderTest {};

TEST_F(IntegratedFire, ClosedRoomPyrolysesTheInputCurveAndItsWholeFuel)
{
    for (const ZoneModel& model : {kOneZone, kTwoZones}) {
        SCOPED_TRACE(model.name);
        const IntegratedRun run = RunIntegrated(folder_, IntegratedFixture("closed_room.DAT", model));
        ASSERT_EQ(run.end, RunEnd::Completed);

        const double pyrolysed = run.returns.back().y[kFuelEnergy];
        EXPECT_NEAR(pyrolysed, kHeatOfCombustion * kFuelMass, 0.01 * kHeatOfCombustion * kFuelMass);

        const ResultTable pri = ResultTable::Pri(folder_);
        ASSERT_EQ(pri.Rows(), 13U) << "rows every 20 s up to 240 s";
        double largestArea = 0.0;
        for (std::size_t row = 0; row < pri.Rows(); ++row) {
            const double t = pri.Value(row, "time");
            SCOPED_TRACE("row at " + std::to_string(t) + " s");
            const double rate = InputRate(t);
            // Without a combustion model the whole input burns: computed and input columns agree.
            for (const char* column : {"RHRdata", "RHR"}) {
                EXPECT_NEAR(pri.Value(row, column), kHeatOfCombustion * rate, pri.Rounding(row, column) + 1e-6)
                    << column;
            }
            for (const char* column : {"mfdata", "mf"}) {
                EXPECT_NEAR(pri.Value(row, column), rate, pri.Rounding(row, column) + 1e-12) << column;
            }
            // The area that burns the rate at the fire's heat release density.
            EXPECT_NEAR(pri.Value(row, "FireArea"), kHeatOfCombustion * rate / kHeatReleaseDensity,
                        pri.Rounding(row, "FireArea") + 1e-12);
            largestArea = std::max(largestArea, pri.Value(row, "FireArea"));
        }
        // A design fire whose peak is its area at its heat release density never shows more area.
        EXPECT_NEAR(largestArea, kFireArea, 1e-9);
    }
}

TEST_F(IntegratedFire, PyrolysisRatesAloneBurnWithoutAHeatReleaseDensity)
{
    // A user fire of pyrolysis rates and areas whose RHR column is all zero, as the fire page
    // writes it when only the rates are given: no combustion model and external flaming take the
    // table's areas and never divide by a heat release density, so the door room runs with it.
    constexpr double kRate = 0.01; // kg/s from 60 s on
    constexpr double kArea = 0.5;  // m2
    struct Case {
        const char* name;
        const char* counts; // irmf 1, three points, the combustion model
    };
    const Case cases[] = {
        {"no combustion model", "         1         1         4         1         1         1         3         0      "
                                "   0         1         0         0         1"},
        {"external flaming", "         1         1         4         1         1         1         3         0         "
                             "1         1         0         0         1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string input = WithValues(IntegratedFixture("door_room.DAT"), "  iceiling", c.counts);
        input = WithValues(input, "    rmfmax",
                           {"         0         0         0         0", "        60         0      0.01       0.5",
                            "       600         0      0.01       0.5"});
        ASSERT_EQ(RunIntegrated(folder_, input).end, RunEnd::Completed);
        const ResultTable pri = ResultTable::Pri(folder_);
        ASSERT_EQ(pri.Rows(), 11U) << "rows every 60 s up to 600 s";
        for (std::size_t row = 1; row < pri.Rows(); ++row) {
            SCOPED_TRACE("row at " + std::to_string(pri.Value(row, "time")) + " s");
            EXPECT_NEAR(pri.Value(row, "mf"), kRate, pri.Rounding(row, "mf"));
            EXPECT_NEAR(pri.Value(row, "RHR"), kHeatOfCombustion * kRate, pri.Rounding(row, "RHR"));
            EXPECT_NEAR(pri.Value(row, "FireArea"), kArea, pri.Rounding(row, "FireArea"));
        }
    }
}

} // namespace
} // namespace fyrel::engine::test
