/*
 * Tests how the engine reads its solver input: what lands in the ModelInput, what is echoed to the
 * run log, and which inputs are refused with which words. Every test but the last goes through
 * Run, which writes the bytes into a scratch folder, reads them back and leaves run.OUT for the
 * checks. The expected logs and models come from fixture files; the refusals come from one good
 * fixture, design_flat, edited a few lines at a time. The edits address lines and fields by
 * number, so the constants here must follow the layout of that file.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/run_input.h"
#include "input_support.h"
#include "platform/files/fixed_format.h"

namespace fyrel::engine::test {
namespace {

// RunLog and LastLogLine look at whatever the latest Run left behind. The tests call Run many
// times in one folder under the same name, so a log must be checked before the next call replaces
// it.
class DataRead : public platform::test::ScratchFolderTest {
protected:
    // Writes the solver input as the main program names it (".dat") and reads it as the engine
    // does (".DAT"). Returns whether the run may go on; the run log is closed afterwards.
    bool Run(const std::string& datBytes, ModelInput& model)
    {
        WriteBytes(folder_ / "run.dat", datBytes);
        platform::TextFileWriter log;
        const bool ok = ReadRunInput((folder_ / "run").string(), model, log);
        // Only expected, not asserted, so that the log is closed below in either case and the
        // caller still gets the verdict.
        EXPECT_EQ(log.IsOpen(), ok) << "the run log stays open exactly when the run goes on";
        // Reached after a refusal too, when the log is closed already. It has to come before
        // RunLog, which opens the file by its name and would otherwise miss what is still
        // buffered.
        log.Close();
        return ok;
    }

    // The raw bytes, line ends included, because the golden comparison is byte for byte.
    std::string RunLog() { return ReadBytes(folder_ / "run.OUT"); }

    std::string LastLogLine()
    {
        const std::vector<std::string> lines = SplitLines(RunLog());
        // A log without lines gives an empty text, since back() of an empty vector is undefined.
        // The comparison with a problem line then fails in the ordinary way.
        return lines.empty() ? std::string() : lines.back();
    }
};

// The run log of each fixture equals its reviewed golden file byte for byte.
// To regenerate after a deliberate change: FYREL_REGENERATE_GOLDEN=1 tests/bin/engine_tests
// --gtest_filter='DataRead.EchoEqualsGolden', then review every changed line of
// tests/fixtures/engine/*.OUT against the run-log layout before committing it.
TEST_F(DataRead, EchoEqualsGolden)
{
    const char* fixtures[] = {"design_flat", "fire_points_model2", "double_pitch", "any_shape_3walls",
                              "no_openings_no_ceiling"};
    // Only the presence of the variable counts: set to 0 it still regenerates.
    const bool regenerate = std::getenv("FYREL_REGENERATE_GOLDEN") != nullptr;
    for (const char* name : fixtures) {
        ModelInput model;
        // Expected rather than asserted, so one bad fixture does not hide the state of those after
        // it; the last log line tells why it was refused.
        EXPECT_TRUE(Run(ReadBytes(FixturePath(std::string(name) + ".DAT")), model)) << name << ": " << LastLogLine();
        const std::filesystem::path golden = FixturePath(std::string(name) + ".OUT");
        // The golden file is written before the comparison, which then compares the log with
        // itself. In this mode only the verdict of Run can still fail the test, so a pass says
        // nothing about the layout.
        if (regenerate) {
            WriteBytes(golden, RunLog());
        }
        EXPECT_EQ(RunLog(), ReadBytes(golden)) << name;
    }
}

// What the model holds beyond the echo: derived values and the shape of the tables.
TEST_F(DataRead, ModelOfTheFixtures)
{
    // The expected values are written as the sums they come from. For design_flat the t-squared
    // growth up to 300 s counts as 300 / 3 = 100 s at the peak rate, the plateau as 1200 - 300 =
    // 900 s, and the linear decay as (2400 - 1200) / 2 = 600 s. That makes 0.8571428 * 1600, about
    // 1371.43 kg.
    struct Case {
        const char* name;
        int stateSize;
        bool hasCeiling;
        double fuelMass;
        double rfirearea;
        double RHRf;
        double roofRise;
        double roofLength1;
        double roofLength2;
    };
    // Fuel masses: design fire rmfmax (tplateau / 3 + tendplate - tplateau + (tendfire - tendplate) / 2);
    // fire points by the trapezoidal rule, 1.713 + 92.556 + 171.42 + 85.71 kg.
    const Case cases[] = {
        {"design_flat", 87, true, 0.8571428 * (100 + 900 + 600), 6, 250000, 0, 0, 0},
        {"fire_points_model2", 82, true, 351.399, 50, 5e6 / 50, 0, 0, 0},
        {"double_pitch", 87, true, 0.5 * (200.0 / 3 + 700 + 450), 4, 250000, 1.5, 6, 4},
        {"any_shape_3walls", 69, true, 1.2 * (50 + 450 + 450), 10, 500000, 0, 0, 0},
        {"no_openings_no_ceiling", 80, false, 0.1 * (100 + 300 + 150), 2, 250000, 0, 0, 0},
    };
    for (const Case& c : cases) {
        ModelInput model;
        // Asserted, since the values of a model whose reading was broken off would only add
        // misleading failures.
        ASSERT_TRUE(Run(ReadBytes(FixturePath(std::string(c.name) + ".DAT")), model)) << c.name;
        EXPECT_EQ(model.StateSize(), c.stateSize) << c.name;
        EXPECT_EQ(model.hasCeiling, c.hasCeiling) << c.name;
        // A relative tolerance, as the mass is a sum of rounded products, whose order here need
        // not be the engine's. The areas and roof dimensions below are compared exactly.
        EXPECT_NEAR(model.fire.fuelMass, c.fuelMass, 1e-9 * c.fuelMass) << c.name;
        EXPECT_EQ(model.fire.rfirearea, c.rfirearea) << c.name;
        // With fire points this is a quotient, the largest heat release over the fire area: 5e6 /
        // 50 = 100000 W/m2 in fire_points_model2. The design fires give it directly in their input
        // line.
        EXPECT_DOUBLE_EQ(model.fire.RHRf, c.RHRf) << c.name;
        EXPECT_EQ(model.roofRise, c.roofRise) << c.name;
        EXPECT_EQ(model.roofLength1, c.roofLength1) << c.name;
        EXPECT_EQ(model.roofLength2, c.roofLength2) << c.name;
    }

    ModelInput model;
    ASSERT_TRUE(Run(ReadBytes(FixturePath("fire_points_model2.DAT")), model));
    EXPECT_EQ(model.iStrategy, Strategy::TwoZones);
    EXPECT_EQ(model.iairent, 2);
    EXPECT_EQ(model.icomb, 2);
    EXPECT_TRUE(model.extendedResults);
    // The size is asserted before the list is indexed; with a shorter list the next lines would
    // read past its end. The same holds for each list below.
    ASSERT_EQ(model.walls.size(), 4U);
    EXPECT_EQ(model.walls[0].elements[3].nmat, 2);
    EXPECT_EQ(model.walls[0].elements[3].rlelem, 0.0166);
    ASSERT_EQ(model.fire.points.size(), 5U);
    // This third point holds the largest heat release of the table, the 5e6 W behind the RHRf
    // expected above.
    EXPECT_EQ(model.fire.points[2].RHR, 5e6);

    // Read into the model that still holds the fixture before. The list sizes below are therefore
    // right only if the reader drops old entries instead of adding to them.
    ASSERT_TRUE(Run(ReadBytes(FixturePath("design_flat.DAT")), model));
    // The three openings, one forced vent and one vent group checked here are the numbers that
    // stand in the counts line of this file, which CountsLine below repeats.
    ASSERT_EQ(model.openings.size(), 3U);
    EXPECT_EQ(model.openings[1].iopevol, OpeningLaw::OpenAboveTemperature);
    EXPECT_EQ(model.openings[2].iadia, 0);
    EXPECT_EQ(model.laws.byTime.roptime2, 600);
    EXPECT_EQ(model.laws.ropT0, 400);
    ASSERT_EQ(model.forcedVents.size(), 1U);
    EXPECT_EQ(model.forcedVents[0].signMFV, -1);
    ASSERT_EQ(model.horizontalVentGroups.size(), 1U);
    EXPECT_EQ(model.horizontalVentGroups[0].nbHV, 2);
}

// The counts line of design_flat.DAT with some fields changed (texts, right-aligned in 10).
std::string CountsLine(std::initializer_list<std::pair<int, const char*>> changes)
{
    // The unchanged fields, in file order. They have to stay equal to the counts line of the
    // fixture: a difference would alter every case that edits this line, beyond the field it
    // names.
    std::vector<std::string> fields = {"1", "1", "4", "1", "3", "0", "0", "0", "1", "1", "1", "1", "0"};
    for (const auto& [index, text] : changes)
        fields[static_cast<std::size_t>(index)] = text;
    std::string line;
    // A text may have at most 10 characters. The subtraction is unsigned, so a longer one would
    // wrap to a huge count of blanks and throw.
    for (const std::string& field : fields)
        line += std::string(10 - field.size(), ' ') + field;
    return line;
}

// The header and `count` point lines of a user fire whose area is `area` from the second point on,
// each point releasing `rhr` W.
std::vector<std::string> FirePoints(int count, const char* area, const std::string& rhr = "1000000")
{
    // The header is part of the result because the block takes the place of the design fire's
    // header line. FirePoints(3, "8") gives this header and points at 0, 10 and 20 s with areas 0,
    // 8 and 8.
    std::vector<std::string> lines = {"      time       RHR       rmf    rfArea"};
    for (int i = 0; i < count; ++i) {
        // The reader takes the fire area from the second point on, so a table of one point has
        // none, whatever `area` says. The case of a single fire point relies on this.
        const std::string shownArea = i == 0 ? "0" : area;
        // Columns of 10, 15, 15 and 15 characters. `rhr` and `area` must fit into 15, or the
        // unsigned padding wraps.
        lines.push_back(platform::FormatInteger(10 * i, 10) + std::string(15 - rhr.size(), ' ') + rhr
                        + "         0.0571" + std::string(15 - shownArea.size(), ' ') + shownArea);
    }
    return lines;
}

// Line numbers of design_flat.DAT, counted from 1.
constexpr int kTitleLine = 1;
// These numbers count from 1, as the problem lines do, so the line in a vector is found at the
// number less one.
constexpr int kStrategyLine = 3;
// Holds floor area, height and elevation of the fire base, followed by a fourth value that the
// cases leave alone.
constexpr int kCompartmentLine = 7;
// Holds initial temperature, initial pressure, heat of combustion, the radiation factor of closed
// openings and the oxygen needed per fuel, in this order.
constexpr int kInitialStateLine = 9;
// The time step comes first and the end time third; the 60 between them is the same in every case.
constexpr int kTimesLine = 11;
constexpr int kCountsLine = 13;
// Holds the number of ceiling elements. With a pitched ceiling type the roof rise follows in the
// same line, so those cases change this line and the counts line together.
constexpr int kCeilingCountLine = 17;
// Thickness and material number of the first element; the other ceiling elements follow line by
// line.
constexpr int kFirstCeilingElementLine = 18;
// Length and element count of wall 1, with its element lines right below. An edit that raises the
// count must bring the additional element lines with it, or the reader takes the next wall's line
// for an element.
constexpr int kFirstWallLine = 39;
// Density, conductivity, specific heat, two emissivities and then the coefficients, of which the
// cases change only the last.
constexpr int kMaterialLine = 73;
// A case with fire points puts its whole block here and removes the next line with an empty edit,
// because the design fire's values must not remain behind the table.
constexpr int kDesignFireHeaderLine = 78;
// Peak rate, the ends of growth, plateau and decay, fire area and heat release density.
constexpr int kDesignFireLine = 79;

// Zero-based positions in the fields of CountsLine. The enumeration is unscoped so that its names
// convert to the int keys there. Positions 0, 1, 9 and 12 have no name, as no case changes them.
enum CountField {
    kNbwall = 2,
    kNbmat = 3,
    kNbopen = 4,
    kIrmf = 5,
    kNbptrmf = 6,
    kIceiltype = 7,
    kIcomb = 8,
    kNbsmokeext = 10,
    kNbHVgroup = 11
};

// A vector of one line, the thickness and material number of one element. Ceiling and wall blocks
// share this form, so the same text can lengthen either.
const std::vector<std::string> kElement(1, "   0.02857      1");

// Inputs the engine cannot run are refused with a problem line naming the value and its limit;
// inputs that only look odd are read as the file means them.
TEST_F(DataRead, RefusesWhatItCannotRunAndReadsTheRest)
{
    // The lines without their ends. Each case edits a copy, and JoinLines puts the ends back,
    // which lets one case switch the whole file to LF.
    const std::vector<std::string> good = SplitLines(ReadBytes(FixturePath("design_flat.DAT")));
    // These two checks pin the line numbers to the fixture. If the file gains or loses a line
    // above them, the test stops here instead of failing case after case with edits that hit the
    // wrong lines.
    ASSERT_EQ(good[kDesignFireLine - 1], " 0.8571428       300      1200      2400         6    250000");
    ASSERT_EQ(good[kFirstWallLine - 1], "         6      7");
    // Compared only in cases marked sameEcho. These include changed and empty titles, so the title
    // must have no influence on the log.
    const std::string goldenLog = ReadBytes(FixturePath("design_flat.OUT"));

    // Raises wall 1 from 7 to 10 elements by inserting three lines before its own seven. Each wall
    // element adds two values to the state vector, so the 87 values of the fixture become 87 + 3 *
    // 2 = 93, exactly the limit. An eighth ceiling element adds one more, and the 94 values are
    // refused.
    const std::vector<std::string> threeElements = {"         6     10", kElement[0], kElement[0], kElement[0]};
    struct Case {
        const char* name;
        std::vector<LineEdit> edits; // of design_flat.DAT, in ascending line order
        int keepLines;               // the file is cut after this many lines; -1 keeps it whole
        const char* problem;         // the last run-log line; nullptr when the run may go on
        bool sameEcho;               // the run log equals that of the unchanged file
    };
    // clang-format off
    const Case cases[] = {
        {"title opening with an apostrophe", {{kTitleLine, {"'Bob's office"}}}, -1, nullptr, true},
        {"title opening with a double quote", {{kTitleLine, {"\"Office"}}}, -1, nullptr, true},
        {"blank title", {{kTitleLine, {"   "}}}, -1, nullptr, true},
        {"empty title", {{kTitleLine, {""}}}, -1, nullptr, true},
        {"LF line ends", {}, -1, nullptr, true},
        {"file truncated inside the walls", {}, 60,
            " Problem DAT: rlelem of wall 3 element 6: the file ends after line 60", false},
        {"file truncated before the last header", {}, 88, " Problem DAT: header line: the file ends after line 88",
            false},
        {"empty file", {}, 0, " Problem DAT: header line: the file ends after line 0", false},
        {"decimal in an integer field", {{kCountsLine, {CountsLine({{kNbwall, "4.0"}})}}}, -1,
            " Problem DAT: nbwall on line 13: \"4.0\" is no integer", false},
        {"decimal in an element's material", {{kFirstCeilingElementLine, {"   0.02857    1.0"}}}, -1,
            " Problem DAT: nmat of ceiling element 1 on line 18: \"1.0\" is no integer", false},
        {"word in a real field", {{kTimesLine, {"        10             60           one"}}}, -1,
            " Problem DAT: timemax on line 11: \"one\" is no number", false},
        {"walls above the limit", {{kCountsLine, {CountsLine({{kNbwall, "11"}})}}}, -1,
            " Problem DAT: nbwall = 11 is out of range: it must be a whole number from 0 to 10", false},
        {"negative wall count", {{kCountsLine, {CountsLine({{kNbwall, "-1"}})}}}, -1,
            " Problem DAT: nbwall = -1 is out of range: it must be a whole number from 0 to 10", false},
        {"materials above the limit", {{kCountsLine, {CountsLine({{kNbmat, "101"}})}}}, -1,
            " Problem DAT: nbmat = 101 is out of range: it must be a whole number from 0 to 100", false},
        {"openings above the limit", {{kCountsLine, {CountsLine({{kNbopen, "101"}})}}}, -1,
            " Problem DAT: nbopen = 101 is out of range: it must be a whole number from 0 to 100", false},
        {"fire points above the limit", {{kCountsLine, {CountsLine({{kIrmf, "1"}, {kNbptrmf, "5001"}})}}}, -1,
            " Problem DAT: nbptrmf = 5001 is out of range: it must be a whole number from 0 to 5000", false},
        {"fire points at the limit",
            {{kCountsLine, {CountsLine({{kIrmf, "1"}, {kNbptrmf, "5000"}})}},
                {kDesignFireHeaderLine, FirePoints(5000, "8")}, {kDesignFireLine, {}}},
            -1, nullptr, false},
        {"fire points without area",
            {{kCountsLine, {CountsLine({{kIrmf, "1"}, {kNbptrmf, "3"}})}}, {kDesignFireHeaderLine, FirePoints(3, "0")},
                {kDesignFireLine, {}}},
            -1, " Problem DAT: rfirearea = 0 (the largest rfArea of fire points 2 to 3) is not greater than 0", false},
        {"a single fire point",
            {{kCountsLine, {CountsLine({{kIrmf, "1"}, {kNbptrmf, "1"}})}}, {kDesignFireHeaderLine, FirePoints(1, "8")},
                {kDesignFireLine, {}}},
            -1, " Problem DAT: rfirearea = 0 (the largest rfArea of fire points 2 to 1) is not greater than 0", false},
        // Only the extended fire duration sizes its fire by RHRf: a table of pyrolysis rates alone
        // runs under the other combustion models.
        {"fire points without heat release, no combustion model",
            {{kCountsLine, {CountsLine({{kIrmf, "1"}, {kNbptrmf, "3"}, {kIcomb, "0"}})}},
                {kDesignFireHeaderLine, FirePoints(3, "8", "0")}, {kDesignFireLine, {}}},
            -1, nullptr, false},
        {"fire points without heat release, external flaming",
            {{kCountsLine, {CountsLine({{kIrmf, "1"}, {kNbptrmf, "3"}, {kIcomb, "1"}})}},
                {kDesignFireHeaderLine, FirePoints(3, "8", "0")}, {kDesignFireLine, {}}},
            -1, nullptr, false},
        {"fire points without heat release, extended fire duration",
            {{kCountsLine, {CountsLine({{kIrmf, "1"}, {kNbptrmf, "3"}, {kIcomb, "2"}})}},
                {kDesignFireHeaderLine, FirePoints(3, "8", "0")}, {kDesignFireLine, {}}},
            -1, " Problem DAT: RHRf (the largest RHR of fire points 2 to 3 over rfirearea) = 0 is not greater than 0",
            false},
        {"forced vents above the limit", {{kCountsLine, {CountsLine({{kNbsmokeext, "4"}})}}}, -1,
            " Problem DAT: nbsmokeext = 4 is out of range: it must be a whole number from 0 to 3", false},
        {"horizontal vent groups above the limit", {{kCountsLine, {CountsLine({{kNbHVgroup, "4"}})}}}, -1,
            " Problem DAT: nbHVgroup = 4 is out of range: it must be a whole number from 0 to 3", false},
        {"ceiling elements above the limit", {{kCeilingCountLine, {"       100"}}}, -1,
            " Problem DAT: nbeleC = 100 is out of range: it must be a whole number from 1 to 99", false},
        {"ceiling block without elements", {{kCeilingCountLine, {"         0"}}}, -1,
            " Problem DAT: nbeleC = 0 is out of range: it must be a whole number from 1 to 99", false},
        {"wall without elements", {{kFirstWallLine, {"         6      0"}}}, -1,
            " Problem DAT: nbeleW of wall 1 = 0 is out of range: it must be a whole number from 1 to 99", false},
        {"state vector at its limit", {{kFirstWallLine, threeElements}}, -1, nullptr, false},
        {"state vector one above its limit",
            {{kCeilingCountLine, {"         8", kElement[0]}}, {kFirstWallLine, threeElements}}, -1,
            " Problem DAT: the state vector of 94 values (7 gas values and the nodes of ceiling, floor and walls) "
            "exceeds the limit of 93",
            false},
        {"material number outside the table", {{kFirstCeilingElementLine, {"   0.02857      2"}}}, -1,
            " Problem DAT: nmat of ceiling element 1 = 2 is out of range: it must be a whole number from 1 to 1", false},
        {"time step zero", {{kTimesLine, {"         0             60           3600"}}}, -1,
            " Problem DAT: xtimestep = 0 is not greater than 0", false},
        {"negative time step", {{kTimesLine, {"      -0.5             60           3600"}}}, -1,
            " Problem DAT: xtimestep = -0.5 is not greater than 0", false},
        {"time step at the limit of targets", {{kTimesLine, {"       0.5             60         500000"}}}, -1, nullptr,
            false},
        {"time step one target beyond the limit", {{kTimesLine, {"       0.5             60       500000.5"}}}, -1,
            " Problem DAT: xtimestep = 0.5 needs 1000001 targets up to timemax = 500000.5, more than the limit of "
            "1000000",
            false},
        {"time step of a microsecond", {{kTimesLine, {"     1E-06             60           7200"}}}, -1,
            " Problem DAT: xtimestep = 1E-06 needs 7200000000 targets up to timemax = 7200, more than the limit of "
            "1000000",
            false},
        {"end time of 1E+300 s", {{kTimesLine, {"        10             60       1E+300"}}}, -1,
            " Problem DAT: xtimestep = 10 needs 1E+299 targets up to timemax = 1E+300, more than the limit of 1000000",
            false},
        {"no heat of combustion", {{kInitialStateLine, {"       293         100000              0            0.5           1.27"}}},
            -1, " Problem DAT: rDHc = 0 is not greater than 0", false},
        {"no oxygen needed to burn the fuel",
            {{kInitialStateLine, {"       293         100000        1.4E+07            0.5              0"}}}, -1,
            " Problem DAT: rstoechO2 = 0 is not greater than 0", false},
        {"design fire without heat release density", {{kDesignFireLine, {" 0.8571428       300      1200      2400         6         0"}}},
            -1, " Problem DAT: RHRf = 0 is not greater than 0", false},
        // A value that its echo in the run log cannot print: the log would show asterisks.
        {"height of 1E+09 m", {{kCompartmentLine, {"        24          1E+09              0            0.5"}}}, -1,
            " Problem DAT: Height of the compartment [m] = 1e+09 does not fit the run log's field of 10 characters",
            false},
        {"height at the widest the echo prints", {{kCompartmentLine, {"        24     9999999.99              0            0.5"}}},
            -1, nullptr, false},
        {"floor of 100000 m2: the verdict makes room for it",
            {{kCompartmentLine, {"    100000              3              0            0.5"}}}, -1, nullptr, false},
        // The compartment's dimensions: greater than 0 and a normal single-precision value.
        {"negative height", {{kCompartmentLine, {"        24             -3              0            0.5"}}}, -1,
            " Problem DAT: rHeight = -3 is not greater than 0", false},
        {"no floor area", {{kCompartmentLine, {"         0              3              0            0.5"}}}, -1,
            " Problem DAT: rAfloor = 0 is not greater than 0", false},
        {"wall of 1E-300 m", {{kFirstWallLine, {"    1E-300      7"}}}, -1,
            " Problem DAT: walllength of wall 1 = 1E-300 is too small to compute with", false},
        {"ceiling element of no thickness", {{kFirstCeilingElementLine, {"         0      1"}}}, -1,
            " Problem DAT: rlelem of ceiling element 1 = 0 is not greater than 0", false},
        {"roof rise at the compartment's height",
            {{kCountsLine, {CountsLine({{kIceiltype, "1"}})}}, {kCeilingCountLine, {"         7      3"}}}, -1,
            " Problem DAT: roof rise = 3 is not below rHeight = 3", false},
        {"roof rise of 5001 m", {{kCountsLine, {CountsLine({{kIceiltype, "1"}})}}, {kCeilingCountLine, {"         7   5001"}}},
            -1, " Problem DAT: roof rise = 5001 is not below rHeight = 3", false},
        // Its eaves at 2 m, the soffit of opening 2 in the low wall 2.
        {"roof rise below the compartment's height",
            {{kCountsLine, {CountsLine({{kIceiltype, "1"}})}}, {kCeilingCountLine, {"         7      1"}}}, -1, nullptr,
            false},
        {"fire points going back in time",
            {{kCountsLine, {CountsLine({{kIrmf, "1"}, {kNbptrmf, "3"}})}},
                {kDesignFireHeaderLine,
                    {"      time       RHR       rmf    rfArea", "         0              8         0.0571              0",
                        "        20              8         0.0571              8",
                        "        10              8         0.0571              8"}},
                {kDesignFireLine, {}}},
            -1, " Problem DAT: time of fire point 3 = 10 is before time of fire point 2 = 20", false},
        {"fire points sharing a time",
            {{kCountsLine, {CountsLine({{kIrmf, "1"}, {kNbptrmf, "3"}})}},
                {kDesignFireHeaderLine,
                    {"      time       RHR       rmf    rfArea", "         0              8         0.0571              0",
                        "        10              8         0.0571              8",
                        "        10              8         0.0571              8"}},
                {kDesignFireLine, {}}},
            -1, nullptr, false},
        {"design fire ending beyond its echo",
            {{kDesignFireLine, {" 0.8571428       300      1200  1.0E+11         6    250000"}}}, -1,
            " Problem DAT: tendfire = 1e+11 does not fit the run log's field of 10 characters", false},
        // Values without meaning: the gas law divides by the initial temperature and pressure, the
        // plume rises from a base inside the compartment, areas and rates of the fire and the
        // properties of a layer have no meaning below 0.
        {"initial temperature of 0 K",
            {{kInitialStateLine, {"         0         100000        1.4E+07            0.5           1.27"}}}, -1,
            " Problem DAT: Tini = 0 is out of range: it must be from 200 to 1000 K", false},
        {"no initial pressure", {{kInitialStateLine, {"       293              0        1.4E+07            0.5           1.27"}}},
            -1, " Problem DAT: rPinitial = 0 is out of range: it must be from 10000 to 1000000 Pa", false},
        {"negative initial pressure",
            {{kInitialStateLine, {"       293             -1        1.4E+07            0.5           1.27"}}}, -1,
            " Problem DAT: rPinitial = -1 is out of range: it must be from 10000 to 1000000 Pa", false},
        {"radiation through closed openings above 1",
            {{kInitialStateLine, {"       293         100000        1.4E+07            1.5           1.27"}}}, -1,
            " Problem DAT: repsilglass = 1.5 is out of range: it must be from 0 to 1", false},
        {"fire base above the ceiling", {{kCompartmentLine, {"        24           2.13              3            0.5"}}},
            -1, " Problem DAT: zFireElev = 3 is not below rHeight = 2.13", false},
        {"fire base at the ceiling", {{kCompartmentLine, {"        24              3              3            0.5"}}}, -1,
            " Problem DAT: zFireElev = 3 is not below rHeight = 3", false},
        {"fire base below the floor", {{kCompartmentLine, {"        24              3             -1            0.5"}}},
            -1, " Problem DAT: zFireElev = -1 is below 0", false},
        {"fire base just under the ceiling", {{kCompartmentLine, {"        24              3           2.99            0.5"}}},
            -1, nullptr, false},
        {"negative fire area at one point",
            {{kCountsLine, {CountsLine({{kIrmf, "1"}, {kNbptrmf, "3"}})}},
                {kDesignFireHeaderLine,
                    {"      time       RHR       rmf    rfArea", "         0              8         0.0571              0",
                        "        10        1520000         0.0571             -1",
                        "        20        1520000         0.0571              8"}},
                {kDesignFireLine, {}}},
            -1, " Problem DAT: rfArea of fire point 2 = -1 is below 0", false},
        {"negative heat release at the first point",
            {{kCountsLine, {CountsLine({{kIrmf, "1"}, {kNbptrmf, "2"}})}},
                {kDesignFireHeaderLine,
                    {"      time       RHR       rmf    rfArea", "         0            -10         0.0571              0",
                        "        10        1520000         0.0571              8"}},
                {kDesignFireLine, {}}},
            -1, " Problem DAT: RHR of fire point 1 = -10 is below 0", false},
        {"negative pyrolysis rate",
            {{kCountsLine, {CountsLine({{kIrmf, "1"}, {kNbptrmf, "2"}})}},
                {kDesignFireHeaderLine,
                    {"      time       RHR       rmf    rfArea", "         0              0              0              0",
                        "        10        1520000           -0.1              8"}},
                {kDesignFireLine, {}}},
            -1, " Problem DAT: rmf of fire point 2 = -0.1 is below 0", false},
        {"design fire of negative area", {{kDesignFireLine, {" 0.8571428       300      1200      2400        -6    250000"}}},
            -1, " Problem DAT: rfirearea = -6 is below 0", false},
        {"design fire of negative pyrolysis rate",
            {{kDesignFireLine, {"   -0.8571       300      1200      2400         6    250000"}}}, -1,
            " Problem DAT: rmfmax = -0.8571 is below 0", false},
        {"material without density", {{kMaterialLine, {"         0       1.6      1000       0.7       0.7        25         9"}}},
            -1, " Problem DAT: rho of material 1 = 0 is not greater than 0", false},
        {"material without conductivity",
            {{kMaterialLine, {"      2300         0      1000       0.7       0.7        25         9"}}}, -1,
            " Problem DAT: rk of material 1 = 0 is not greater than 0", false},
        {"material of negative specific heat",
            {{kMaterialLine, {"      2300       1.6     -1000       0.7       0.7        25         9"}}}, -1,
            " Problem DAT: rc of material 1 = -1000 is not greater than 0", false},
        {"emissivity above 1", {{kMaterialLine, {"      2300       1.6      1000       1.7       0.7        25         9"}}},
            -1, " Problem DAT: repsilint of material 1 = 1.7 is out of range: it must be from 0 to 1", false},
        {"negative emissivity", {{kMaterialLine, {"      2300       1.6      1000       0.7      -0.7        25         9"}}},
            -1, " Problem DAT: repsilext of material 1 = -0.7 is out of range: it must be from 0 to 1", false},
        {"negative convection coefficient",
            {{kMaterialLine, {"      2300       1.6      1000       0.7       0.7        25        -9"}}}, -1,
            " Problem DAT: rhext of material 1 = -9 is below 0", false},
        {"unknown strategy", {{kStrategyLine, {"         4"}}}, -1,
            " Problem DAT: iStrategy = 4 is out of range: it must be a whole number from 1 to 3", false},
        {"unknown fire kind", {{kCountsLine, {CountsLine({{kIrmf, "2"}})}}}, -1,
            " Problem DAT: irmf = 2 is out of range: it must be a whole number from 0 to 1", false},
        {"unknown ceiling type", {{kCountsLine, {CountsLine({{kIceiltype, "3"}})}}}, -1,
            " Problem DAT: iceiltype = 3 is out of range: it must be a whole number from 0 to 2", false},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The edits come first, so a cut would count the lines of the edited file; no case uses
        // both.
        std::vector<std::string> lines = EditedLines(good, c.edits);
        // resize only cuts because the numbers used, 0, 60 and 88, are below the length of the
        // file. A larger one would append empty lines.
        if (c.keepLines >= 0)
            lines.resize(static_cast<std::size_t>(c.keepLines));

        // A new model for each case, so nothing read before a refusal carries over into the next
        // one.
        ModelInput model;
        // The case is recognised by its name. Renaming it in the table without changing this text
        // would quietly turn it into a second run of the unchanged CRLF file.
        const bool lfOnly = std::string(c.name) == "LF line ends";
        const bool ok = Run(JoinLines(lines, lfOnly ? "\n" : "\r\n"), model);
        // Many accepted cases stand just inside a limit whose other side is refused. A step of 0.5
        // s up to 500000 s needs 1000000 targets and runs; up to 500000.5 s it needs 1000001 and
        // does not.
        if (c.problem == nullptr) {
            EXPECT_TRUE(ok) << c.name << ": " << LastLogLine();
        } else {
            EXPECT_FALSE(ok) << c.name;
            // The whole line must match, leading blank included, so a change of wording in the
            // reader has to be repeated in the table. What the log of a refused run holds before
            // this line is not checked.
            EXPECT_EQ(LastLogLine(), c.problem) << c.name;
        }
        // The accepted cases without this mark change values that are echoed, or were not compared
        // for it; for them the verdict alone counts.
        if (c.sameEcho) {
            EXPECT_EQ(RunLog(), goldenLog) << c.name;
        }
    }
}

// Does without Run, which would create the input first. The log must exist even so, since it is
// the place where the user learns which file could not be opened.
TEST_F(DataRead, MissingSolverInputIsNamedInTheRunLog)
{
    platform::TextFileWriter log;
    ModelInput model;
    const std::string base = (folder_ / "absent").string();
    EXPECT_FALSE(ReadRunInput(base, model, log));
    EXPECT_FALSE(log.IsOpen());
    // The complete log: one line with the full path and the extension the engine asks for, ended
    // by CR LF. Nothing may be echoed before the input is open.
    EXPECT_EQ(ReadBytes(folder_ / "absent.OUT"), " Problem DAT: cannot open the solver input " + base + ".DAT\r\n");
}

} // namespace
} // namespace fyrel::engine::test
