// The model's fixed choices replaced for a study of how far they move the results. The radiative
// share: the share the model has by itself changes nothing, and all of the fire convective heats the
// upper layer of two zones while one zone, which takes the whole heat release, stays as it is. The
// enthalpy's T^2 coefficient: the model's own changes nothing, the integral of cp moves the gas, and
// the run leaves the model's own in place for the runs after it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/gas_properties.h"
#include "engine/model_input.h"
#include "tests/engine/e2e_support.h"

namespace fyrel::engine::test {
namespace {

class RadiativeShare : public ScratchFolderTest {
protected:
    // The ".pri" of the fixture run with `share` in place of the model's own (none: as the model has it).
    std::string ZoneResults(const std::string& fixture, std::optional<double> share)
    {
        RunSeams seams;
        seams.radiativeFraction = share;
        return ZoneResultsWith(fixture, seams);
    }

    std::string ZoneResultsWith(const std::string& fixture, const RunSeams& seams)
    {
        const std::filesystem::path folder = folder_ / std::to_string(++runs_);
        std::filesystem::create_directories(folder);
        const std::filesystem::path base = folder / fixture;
        std::filesystem::copy_file(FixturePath("e2e/" + fixture + ".DAT"), base.string() + ".DAT");
        RunCallbacks callbacks;
        callbacks.message = [](std::string_view) {};
        callbacks.progress = [](double, double) { return false; };
        EXPECT_EQ(RunZone(base.string(), callbacks, seams), RunEnd::Completed) << fixture;
        return ReadBytes(base.string() + ".pri");
    }

    int runs_ = 0;
};

double HighestUpper(const std::string& pri)
{
    double highest = -273.0;
    const std::vector<std::string> lines = SplitLines(pri);
    for (std::size_t i = 2; i < lines.size(); ++i) {
        highest = std::max(highest, ReadZoneRow(lines[i]).TU);
    }
    return highest;
}

TEST_F(RadiativeShare, TheModelsOwnShareGivenExplicitlyChangesNoRow)
{
    EXPECT_EQ(ZoneResults("burner_room_flame_tip", kRadiativeFraction), ZoneResults("burner_room_flame_tip", {}));
}

TEST_F(RadiativeShare, AllOfTheFireConvectiveHeatsTheUpperLayerOfTwoZonesOnly)
{
    const double asModelled = HighestUpper(ZoneResults("burner_room_flame_tip", {}));
    // Three tenths of the heat release more in the upper layer: kelvins, not the integrator's noise.
    EXPECT_GT(HighestUpper(ZoneResults("burner_room_flame_tip", 0.0)), asModelled + 1.0);
    EXPECT_EQ(ZoneResults("one_zone", 0.0), ZoneResults("one_zone", {}));
}

RunSeams WithEnthalpySlope(double slope)
{
    RunSeams seams;
    seams.enthalpySlope = slope;
    return seams;
}

TEST_F(RadiativeShare, TheModelsOwnEnthalpyGivenExplicitlyChangesNoRow)
{
    for (const char* fixture : {"burner_room_flame_tip", "one_zone"}) {
        EXPECT_EQ(ZoneResultsWith(fixture, WithEnthalpySlope(kSpecificHeatSlope)), ZoneResultsWith(fixture, RunSeams{}))
            << fixture;
    }
}

TEST_F(RadiativeShare, TheIntegralOfCpHeatsTheGasAndLeavesTheModelsEnthalpyAfterIt)
{
    const std::string asModelled = ZoneResultsWith("flat_flashover", RunSeams{});
    const std::string integral = ZoneResultsWith("flat_flashover", WithEnthalpySlope(kSpecificHeatSlope / 2.0));
    // A gas that takes less heat per kelvin: kelvins hotter, not the integrator's noise.
    EXPECT_GT(HighestUpper(integral), HighestUpper(asModelled) + 1.0);
    EXPECT_EQ(enthalpySlope, kSpecificHeatSlope);
    EXPECT_EQ(ZoneResultsWith("flat_flashover", RunSeams{}), asModelled);
}

} // namespace
} // namespace fyrel::engine::test
