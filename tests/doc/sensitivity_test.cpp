// The sensitivity study of the technical reference's chapter 6: the office of the worked examples
// (a door and a window, a design fire that flashes over) run with the maximum time step and the
// integrator's tolerances changed. The reference states how far the results move; this holds it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/doc/reference_runs.h"

namespace fyrel::doc::test {
namespace {

using namespace engine;
using namespace engine::test;

constexpr const char* kFixture = "flat_flashover";

struct Outcome {
    double peakTU = 0.0;     // degC, over the result rows
    double switchTime = 0.0; // s
};

// The fixture with its maximum time step (s) in place of the 10 s it carries.
void WriteWithTimeStep(const std::filesystem::path& base, double timeStep)
{
    std::ifstream in(FixturePath(std::string("e2e/") + kFixture + ".DAT"), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    const std::string line = "        10             60           7200";
    const std::size_t at = s.find(line);
    ASSERT_NE(at, std::string::npos);
    char replaced[64];
    std::snprintf(replaced, sizeof replaced, "%10g             60           7200", timeStep);
    s.replace(at, line.size(), replaced);
    std::ofstream(base.string() + ".DAT", std::ios::binary) << s;
}

Outcome RunOffice(const std::filesystem::path& folder, double timeStep, double toleranceScale)
{
    std::filesystem::create_directories(folder);
    const std::filesystem::path base = folder / kFixture;
    WriteWithTimeStep(base, timeStep);
    EXPECT_EQ(RunQuietly(base, toleranceScale), RunEnd::Completed);
    Outcome outcome;
    outcome.peakTU = PeakUpperTemperature(base);
    for (const EventLine& event : EventLines(base)) {
        if (event.text.starts_with(" Switch to one zone")) {
            outcome.switchTime = event.time;
        }
    }
    return outcome;
}

class Sensitivity : public ScratchFolderTest {};

TEST_F(Sensitivity, TimeStepAndTolerancesMoveTheOfficeAsTheReferenceStates)
{
    const Outcome asSet = RunOffice(folder_ / "as-set", 10.0, 1.0);
    struct Case {
        const char* name;
        double timeStep;
        double toleranceScale;
        double peakKelvin;    // largest move of the peak upper-layer temperature the reference states
        double switchSeconds; // ... and of the time of the switch to one zone
    };
    for (const Case& c : {Case{"time step 1 s", 1.0, 1.0, 0.1, 0.1}, Case{"time step 60 s", 60.0, 1.0, 0.1, 0.1},
                          Case{"tolerances / 10", 10.0, 0.1, 0.1, 0.1}, Case{"tolerances / 1000", 10.0, 1e-3, 0.1, 0.1},
                          Case{"tolerances x 10", 10.0, 10.0, 0.5, 0.1}}) {
        const Outcome o = RunOffice(folder_ / c.name, c.timeStep, c.toleranceScale);
        std::printf("%-18s peak TU %8.2f degC (%+.2f K), switch at %8.2f s (%+.2f s)\n", c.name, o.peakTU,
                    o.peakTU - asSet.peakTU, o.switchTime, o.switchTime - asSet.switchTime);
        EXPECT_LT(std::fabs(o.peakTU - asSet.peakTU), c.peakKelvin) << c.name;
        EXPECT_LT(std::fabs(o.switchTime - asSet.switchTime), c.switchSeconds) << c.name;
    }
    std::printf("as set             peak TU %8.2f degC, switch at %8.2f s\n", asSet.peakTU, asSet.switchTime);
}

} // namespace
} // namespace fyrel::doc::test
