// The comparison of the technical reference's chapter 6: the fire room of a published series of
// pre-flashover experiments (a room of 3.6 m x 2.4 m x 2.4 m, a door of 0.8 m x 2.0 m, steady
// centred fires of 55, 110 and 160 kW) run through the engine. The reference states the upper-layer
// temperature the program reaches against the measured one; this holds those numbers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/doc/reference_runs.h"

namespace fyrel::doc::test {
namespace {

using namespace engine;
using namespace engine::test;

struct Case {
    const char* fixture;
    double measured;  // degC, the highest upper-layer temperature measured
    double predicted; // degC, what the reference gives for the program (to the nearest kelvin)
};

// The program's highest upper-layer temperature over the run of the fixture, degC.
double Peak(const std::filesystem::path& folder, const std::string& name)
{
    const std::filesystem::path base = folder / name;
    std::filesystem::copy_file(std::filesystem::path(FYREL_FIXTURES) / "reference" / (name + ".DAT"),
                               base.string() + ".DAT", std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(RunQuietly(base), RunEnd::Completed) << name;
    return PeakUpperTemperature(base);
}

class Measurements : public ScratchFolderTest {};

TEST_F(Measurements, TheFireRoomReachesTheUpperLayerTemperaturesTheReferenceStates)
{
    for (const Case& c : {Case{"fire_room_55kW", 130.0, 86.2}, Case{"fire_room_110kW", 200.0, 130.7},
                          Case{"fire_room_160kW", 250.0, 159.2}}) {
        const double peak = Peak(folder_, c.fixture);
        std::printf("%-16s program %7.1f degC, measured %5.0f degC, error %+6.1f K (%+5.1f %% of the rise)\n",
                    c.fixture, peak, c.measured, peak - c.measured, 100.0 * (peak - c.measured) / (c.measured - 20.0));
        EXPECT_NEAR(peak, c.predicted, 1.0) << c.fixture;
    }
}

} // namespace
} // namespace fyrel::doc::test
