#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/run_driver.h"
#include "input_support.h"

namespace fyrel::engine::test {
namespace {

// Line numbers of design_flat.DAT (walls of 6, 4, 6 and 4 m, 3 m high, 24 m2 of floor) and of
// double_pitch.DAT (walls of 6, 4, 6 and 4 m, 4 m to the ridge, a roof rise of 1.5 m).
constexpr int kFlatInitialStateLine = 9;
constexpr int kFlatTimesLine = 11;
constexpr int kFlatFirstOpeningLine = 75; // three openings
constexpr int kFlatForcedVentLine = 88;
constexpr int kFlatHorizontalVentLine = 90;
constexpr int kPitchedTimesLine = 11;
constexpr int kPitchedOpeningLine = 75; // one opening

// An opening line: sill, soffit, width, wall; always open, adiabatic.
std::string OpeningLine(const char* sill, const char* soffit, const char* width, const char* wall)
{
    std::string line;
    for (const char* field : {sill, soffit, width, "0.7", wall, "0", "0"})
        line += std::string(10 - std::string_view(field).size(), ' ') + field;
    return line;
}

// The initial-state line of design_flat.DAT with another temperature and pressure.
std::string InitialStateLine(const char* temperature, const char* pressure)
{
    return std::string("  ") + temperature + "  " + pressure + "  1.4E+07  0.5  1.27";
}

class RoomChecks : public platform::test::ScratchFolderTest {
protected:
    // Runs the zone model on `lines` with a run of one step, as the host runs it.
    RunEnd Run(const std::vector<std::string>& lines)
    {
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            std::filesystem::remove(entry.path());
        WriteBytes(folder_ / "Room.DAT", JoinLines(lines));
        RunCallbacks callbacks;
        callbacks.message = [](std::string_view) {};
        callbacks.progress = [](double, double) { return false; };
        return RunZone((folder_ / "Room").string(), callbacks);
    }

    std::string LastLogLine() const
    {
        const std::vector<std::string> lines = SplitLines(ReadBytes(folder_ / "Room.OUT"));
        return lines.empty() ? std::string() : lines.back();
    }
};

// What has no meaning in the room (an opening outside its wall, openings that do not fit in it
// side by side, a fan outside the room, a roof vent of negative area, air the integrator cannot
// start from) is refused at read with a problem line naming the value, and leaves no result row;
// what just fits runs.
TEST_F(RoomChecks, WhatHasNoMeaningInTheRoomIsRefusedAtRead)
{
    const std::vector<std::string> flat = SplitLines(ReadBytes(FixturePath("design_flat.DAT")));
    const std::vector<std::string> pitched = SplitLines(ReadBytes(FixturePath("double_pitch.DAT")));
    ASSERT_EQ(flat[kFlatFirstOpeningLine - 1],
              "         0       2.1       0.9       0.7         1         0         1");
    ASSERT_EQ(flat[kFlatForcedVentLine - 1], "       2.5       0.4       1.5        -1         0");
    ASSERT_EQ(pitched[kPitchedOpeningLine - 1], flat[kFlatFirstOpeningLine - 1]);
    const std::string oneStep = "        10             10             10";
    const auto flatOpenings = [](const char* o1[4], const char* o2[4], const char* o3[4]) {
        return std::vector<LineEdit>{{kFlatFirstOpeningLine, {OpeningLine(o1[0], o1[1], o1[2], o1[3])}},
                                     {kFlatFirstOpeningLine + 1, {OpeningLine(o2[0], o2[1], o2[2], o2[3])}},
                                     {kFlatFirstOpeningLine + 2, {OpeningLine(o3[0], o3[1], o3[2], o3[3])}}};
    };
    // An opening that stays out of the way of the others: on wall 3, low and narrow.
    const char* aside[4] = {"0", "0.5", "0.1", "3"};

    struct Case {
        const char* name;
        bool pitchedRoof;            // double_pitch.DAT, else design_flat.DAT
        std::vector<LineEdit> edits; // besides the run of one step, in ascending line order
        const char* problem;         // the run log's last line; nullptr: the run goes
    };
    const char* door[4] = {"0", "2.1", "0.9", "1"};
    const char* wide[4] = {"0", "2.03", "4.5", "2"};
    const char* tall[4] = {"0", "3.2", "0.9", "1"};
    const char* fullWidthA[4] = {"0", "2.03", "4", "2"};
    const char* fullWidthB[4] = {"0", "2.03", "4", "2"};
    const char* lowWide[4] = {"0", "1", "3", "2"};
    const char* highNarrow[4] = {"0.5", "2", "2", "2"};
    const char* aboveLowWide[4] = {"1", "2", "2", "2"};
    const char* leftPart[4] = {"0", "2", "1.5", "2"};
    const char* rightPart[4] = {"0", "2", "2.5", "2"};
    const char* lowerBand[4] = {"0", "1", "4", "2"};
    const char* upToCeiling[4] = {"0", "3", "4", "2"};
    const char* upperBand[4] = {"1", "3", "4", "2"};
    const char* hair1[4] = {"0", "2", "0.15", "1"};
    const char* hair2[4] = {"0", "2", "3.99", "1"};
    const char* hair3[4] = {"0", "2", "1.86", "1"};
    const char* noHeight[4] = {"1", "1", "0.9", "2"};
    const char* upsideDown[4] = {"2", "1", "0.9", "2"};
    const char* negativeWidth[4] = {"0", "2.1", "-0.9", "1"};
    const char* belowFloor[4] = {"-0.5", "2.1", "0.9", "1"};
    const char* wall9[4] = {"0", "2", "0.9", "9"};
    const char* wall0[4] = {"0", "2", "0.9", "0"};
    // clang-format off
    const Case cases[] = {
        {"openings as the fixture has them", false, {}, nullptr},
        {"an opening wider than its wall", false, flatOpenings(door, wide, aside),
            " Problem DAT: rwidth of opening 2 = 4.5 is greater than walllength of wall 2 = 4"},
        {"an opening higher than its wall", false, flatOpenings(tall, aside, aside),
            " Problem DAT: rsoffit of opening 1 = 3.2 is above the height of wall 1 = 3"},
        {"two full-width openings on one wall", false, flatOpenings(fullWidthA, fullWidthB, aside),
            " Problem DAT: rwidth of openings 1 and 2 together = 8 exceeds the width of wall 2 = 4 from 0 to 2.03 m"},
        {"openings that overlap in part of their height", false, flatOpenings(aside, lowWide, highNarrow),
            " Problem DAT: rwidth of openings 2 and 3 together = 5 exceeds the width of wall 2 = 4 from 0.5 to 1 m"},
        {"one opening above another, each as wide as the wall", false, flatOpenings(lowerBand, upperBand, aside),
            nullptr},
        {"a narrow opening above a wide one", false, flatOpenings(lowWide, aboveLowWide, aside), nullptr},
        {"two openings side by side filling the wall", false, flatOpenings(leftPart, rightPart, aside), nullptr},
        {"three openings filling the wall but for the rounding of their widths", false,
            flatOpenings(hair1, hair2, hair3), nullptr},
        {"an opening up to the ceiling", false,
            flatOpenings(aside, aside, upToCeiling), nullptr},
        {"a soffit at its sill", false, flatOpenings(door, noHeight, aside),
            " Problem DAT: rsoffit of opening 2 = 1 is not above rsill = 1"},
        {"a soffit below its sill", false, flatOpenings(door, upsideDown, aside),
            " Problem DAT: rsoffit of opening 2 = 1 is not above rsill = 2"},
        {"a negative width", false, flatOpenings(negativeWidth, aside, aside),
            " Problem DAT: rwidth of opening 1 = -0.9 is below 0"},
        {"a sill below the floor", false, flatOpenings(belowFloor, aside, aside),
            " Problem DAT: rsill of opening 1 = -0.5 is below 0"},
        {"an opening on wall 9 of 4", false, flatOpenings(door, aside, wall9),
            " Problem DAT: nopwall of opening 3 = 9 is out of range: it must be a whole number from 1 to 4"},
        {"an opening on wall 0", false, flatOpenings(wall0, aside, aside),
            " Problem DAT: nopwall of opening 1 = 0 is out of range: it must be a whole number from 1 to 4"},
        {"a fan above the ceiling", false, {{kFlatForcedVentLine, {"       3.5       0.4       1.5        -1         0"}}},
            " Problem DAT: zFV of forced vent 1 = 3.5 is above rHeight = 3"},
        {"a fan below the floor", false, {{kFlatForcedVentLine, {"      -0.5       0.4       1.5        -1         0"}}},
            " Problem DAT: zFV of forced vent 1 = -0.5 is below 0"},
        {"a fan of negative diameter", false, {{kFlatForcedVentLine, {"       2.5      -0.4       1.5        -1         0"}}},
            " Problem DAT: DiamFV of forced vent 1 = -0.4 is below 0"},
        {"a fan at the ceiling", false, {{kFlatForcedVentLine, {"         3       0.4       1.5        -1         0"}}},
            nullptr},
        {"a fan at the floor", false, {{kFlatForcedVentLine, {"         0       0.4       1.5         1         0"}}},
            nullptr},
        {"a roof vent of negative area", false, {{kFlatHorizontalVentLine, {"         2    -0.785         0"}}},
            " Problem DAT: rAreaHV of horizontal vent group 1 = -0.785 is below 0"},
        {"a negative number of roof vents", false, {{kFlatHorizontalVentLine, {"        -2 0.7853982         0"}}},
            " Problem DAT: nbHV of horizontal vent group 1 = -2 is below 0"},
        {"roof vents larger than the ceiling", false, {{kFlatHorizontalVentLine, {"      9999 0.7853982         0"}}},
            " Problem DAT: the horizontal vents of 7853.197 m2 (nbHV times rAreaHV of every group) exceed the ceiling "
            "of rAfloor = 24"},
        {"roof vents as large as the ceiling", false, {{kFlatHorizontalVentLine, {"         2        12         0"}}},
            nullptr},
        {"an initial temperature of 1e-40 K", false, {{kFlatInitialStateLine, {InitialStateLine("1E-40", "100000")}}},
            " Problem DAT: Tini = 1E-40 is out of range: it must be from 200 to 1000 K"},
        {"an initial temperature of 1E+06 K", false, {{kFlatInitialStateLine, {InitialStateLine("1E+06", "100000")}}},
            " Problem DAT: Tini = 1000000 is out of range: it must be from 200 to 1000 K"},
        {"an initial pressure of 1e-40 Pa", false, {{kFlatInitialStateLine, {InitialStateLine("293", "1E-40")}}},
            " Problem DAT: rPinitial = 1E-40 is out of range: it must be from 10000 to 1000000 Pa"},
        {"the coldest and thinnest air", false, {{kFlatInitialStateLine, {InitialStateLine("200", "10000")}}}, nullptr},
        {"the hottest and densest air", false, {{kFlatInitialStateLine, {InitialStateLine("1000", "1000000")}}},
            nullptr},
        // The eaves of double_pitch.DAT lie at 2.5 m; its gable of 6 m narrows above them to the
        // ridge at 4 m, to 2 m at 3.5 m.
        {"an opening above the eaves of its wall", true, {{kPitchedOpeningLine, {OpeningLine("0", "3", "0.9", "2")}}},
            " Problem DAT: rsoffit of opening 1 = 3 is above the height of wall 2 = 2.5"},
        {"an opening up to the eaves", true, {{kPitchedOpeningLine, {OpeningLine("0", "2.5", "4", "2")}}}, nullptr},
        // The rise travels in 6 characters: an opening is judged against the lowest roof that a rise
        // rounded to them stands for, 5e-5 m lower here, and no lower.
        {"an opening above the eaves by less than the rise's rounding", true,
            {{kPitchedOpeningLine, {OpeningLine("0", "2.50004", "4", "2")}}}, nullptr},
        {"an opening above the eaves by more than the rise's rounding", true,
            {{kPitchedOpeningLine, {OpeningLine("0", "2.5001", "4", "2")}}},
            " Problem DAT: rsoffit of opening 1 = 2.5001 is above the height of wall 2 = 2.5"},
        {"an opening wider than its gable by less than the rise's rounding", true,
            {{kPitchedOpeningLine, {OpeningLine("2", "3.5", "2.00006", "1")}}}, nullptr},
        {"an opening wider than its gable under the roof", true,
            {{kPitchedOpeningLine, {OpeningLine("2", "3.5", "3", "1")}}},
            " Problem DAT: rwidth of opening 1 = 3 exceeds the width of wall 1 = 2 from 2 to 3.5 m"},
        {"an opening that just fits under the roof of its gable", true,
            {{kPitchedOpeningLine, {OpeningLine("2", "3.5", "2", "1")}}}, nullptr},
    };
    // clang-format on
    for (const Case& c : cases) {
        std::vector<LineEdit> edits = c.edits;
        edits.push_back({c.pitchedRoof ? kPitchedTimesLine : kFlatTimesLine, {oneStep}});
        std::sort(edits.begin(), edits.end(), [](const LineEdit& a, const LineEdit& b) { return a.line < b.line; });
        const RunEnd end = Run(EditedLines(c.pitchedRoof ? pitched : flat, edits));
        if (c.problem == nullptr) {
            EXPECT_EQ(end, RunEnd::Completed) << c.name << ": " << LastLogLine();
            continue;
        }
        EXPECT_EQ(end, RunEnd::ModelError) << c.name;
        EXPECT_EQ(LastLogLine(), c.problem) << c.name;
        EXPECT_FALSE(std::filesystem::exists(folder_ / "Room.pri")) << c.name << ": no result row";
    }
}

} // namespace
} // namespace fyrel::engine::test
