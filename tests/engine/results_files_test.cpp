/*
 * Drives ResultFiles through opening, headers, rows and closing in a scratch folder, then reads
 * the written bytes back and compares names, line widths and column text. Compartment builds the
 * model input, and State builds a solution vector laid out for that same input, so the two must be
 * used as a pair. The extended flag decides whether the zone file stands alone or is joined by the
 * power, mass and node temperature files. The files are closed before they are read, so no pending
 * output is missed.
 */
#include "engine/result_files.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gas_properties.h"
#include "platform/files/fixed_format.h"
#include "tests/engine/driver_support.h"

namespace fyrel::engine::test {
namespace {

namespace fs = std::filesystem;

// Gives each test the base path "Run" in its scratch folder and a reader that checks line endings
// on the way.
class ResultFilesTest : public platform::test::ScratchFolderTest {
protected:
    // Carries no extension: ResultFiles appends one per file, as the name returned for a failed
    // open shows.
    std::string Base() const { return (folder_ / "Run").string(); }

    // The lines of a result file, each of which must end with CR LF.
    std::vector<std::string> Lines(const std::string& extension) const
    {
        const std::filesystem::path path = folder_ / ("Run" + extension);
        const std::string bytes = ReadBytes(path);
        // Equal counts catch a bare LF anywhere in the file, and the check after it catches an
        // unfinished last line. An empty file passes both, so callers check the number of lines
        // themselves.
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), std::count(bytes.begin(), bytes.end(), '\r'))
            << extension << ": every line ends with CR LF";
        EXPECT_TRUE(bytes.empty() || bytes.ends_with("\r\n")) << extension;
        return test::Lines(path);
    }
};

// A flat compartment of 20 m2 and 3 m with walls of the given element counts, a ceiling of
// `ceilingElements` elements and a floor of one.
ModelInput Compartment(bool extended, std::vector<int> wallElements, int ceilingElements = 2, int openings = 0)
{
    ModelInput input;
    input.rAfloor = 20.0;
    input.rHeight = 3.0;
    input.Tini = 293.0;
    input.rPinitial = 101325.0;
    input.rDHc = 1.75e7;
    input.extendedResults = extended;
    input.hasCeiling = true;
    input.hasFloor = true;
    input.ceiling.resize(static_cast<std::size_t>(ceilingElements));
    input.floor.resize(1);
    for (const int elements : wallElements) {
        // The wall is 5 m long with default elements; only their number matters here, as it sets
        // how many node temperatures the state holds.
        input.walls.push_back({5.0, std::vector<Element>(static_cast<std::size_t>(elements))});
    }
    input.openings.resize(static_cast<std::size_t>(openings));
    return input;
}

// A state whose nodes count up from 300 K by 1 K, after the given gas values.
std::vector<double> State(const ModelInput& input, std::vector<double> gas)
{
    // The length comes from the layout of the input, so a state made for another compartment would
    // not fit. Gas values not given stay zero, and there must be no more of them than the vector
    // holds.
    std::vector<double> y(StateLayout::Of(input).size);
    std::copy(gas.begin(), gas.end(), y.begin());
    for (std::size_t i = kGasStateSize; i < y.size(); ++i) {
        y[i] = 300.0 + static_cast<double>(i - kGasStateSize);
    }
    return y;
}

TEST_F(ResultFilesTest, ExtendedResultsOpenOneFileForEachWallPartWithItsHeader)
{
    const ModelInput input = Compartment(true, {1, 2});
    ResultFiles files(input);
    // Open returns the path of the file that failed, so an empty string means that all were
    // opened.
    ASSERT_EQ(files.Open(Base()), "");
    files.WriteHeaders();
    ASSERT_TRUE(files.Close());

    EXPECT_EQ(FileNames(folder_), (std::vector<std::string>{"Run.WL1", "Run.WL2", "Run.WU1", "Run.WU2", "Run.cei",
                                                            "Run.flo", "Run.mas", "Run.pri", "Run.pwr"}));
    struct Case {
        const char* extension;
        std::vector<std::size_t> lengths;
        std::string start; // the header's first characters
    };
    // The degree sign is the single byte B0, which keeps one character per column. The literals
    // are split after it because the C that follows is itself a hexadecimal digit and would be
    // read as part of the escape.
    const Case cases[] = {
        {".pri", {138, 138}, "    time   p_floor        TU        TL"},
        {".pwr", {229, 229}, "     time       RHRU      dEUdt"},
        {".mas", {244, 220}, "      time        mU        mL        Zp"},
        {".cei",
         {95},
         "  time[s]     TU   Tceil(node) [\xB0"
         "C]"},
        {".flo",
         {96},
         "  time[s]     TL   Tfloor(node) [\xB0"
         "C]"},
        {".WU1", {104}, "  time[s]     TU   T_upper_wall_1(node)"},
        {".WL1", {104}, "  time[s]     TL   T_lower_wall_1(node)"},
        {".WU2", {104}, "  time[s]     TU   T_upper_wall_2(node)"},
        {".WL2", {104}, "  time[s]     TL   T_lower_wall_2(node)"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = Lines(c.extension);
        ASSERT_EQ(lines.size(), c.lengths.size()) << c.extension;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].size(), c.lengths[i]) << c.extension << " line " << i + 1;
        }
        EXPECT_EQ(lines[0].substr(0, c.start.size()), c.start) << c.extension;
    }
    EXPECT_EQ(Lines(".pri")[1].substr(0, 28), "     [s]      [Pa]      [\xB0"
                                              "C]");
}

TEST_F(ResultFilesTest, ZoneResultRowsOfTwoZonesAndOfOneZone)
{
    const ModelInput input = Compartment(false, {1});
    ResultFiles files(input);
    ASSERT_EQ(files.Open(Base()), "");
    EXPECT_EQ(FileNames(folder_), std::vector<std::string>{"Run.pri"});
    files.WriteHeaders();

    BalanceTerms terms;
    terms.RHR = 1.0e9; // does not fit ten columns
    // The third and fourth values, both zero here, have no column in the zone row.
    FireRecord fire{0.1, 0.05, 0.0, 0.0, 2.0, 1.5958, -0.25, 2.1};
    const std::vector<double> twoZones = State(input, {-0.4, 573.0, 300.5, 1.5, 12.3456, 0.0, 0.0});
    files.WriteRow({12.0, twoZones, 2, &terms, &fire, {}, 0.0});
    terms.RHR = 523456.5;
    const std::vector<double> oneZone = State(input, {3.25, 873.0, 300.5, 1.5, 9.87, 0.0, 0.0});
    files.WriteRow({3600.0, oneZone, 1, &terms, &fire, {}, 0.0});
    ASSERT_TRUE(files.Close());

    const std::vector<std::string> lines = Lines(".pri");
    ASSERT_EQ(lines.size(), 4U);
    // The time takes 8 characters and the 13 other fields 10 each, 138 in all like the headers.
    // Temperatures are written in Celsius, 573 K as 300.000, and 1750000. is the 0.1 of the fire
    // record times rDHc of 1.75e7. A value too wide for its field becomes asterisks, so later
    // columns keep their place.
    EXPECT_EQ(lines[2],
              "    12.0    -0.400   300.000    27.500     1.500    12.346  1750000.**********     0.100     0.050"
              "     2.000     1.596    -0.250     2.100");
    // With one zone the lower temperature and the interface height are left as 20 blanks, so the
    // columns after them stay aligned. The last two fire values are dropped, not blanked, which
    // gives 8 + 11 x 10 = 118 characters. The half in 523456.5 is rounded up.
    EXPECT_EQ(lines[3],
              "  3600.0     3.250   600.000                         9.870  1750000.   523457.     0.100     0.050"
              "     2.000     1.596");
    EXPECT_EQ(lines[3].size(), 118U);
}

TEST_F(ResultFilesTest, ExtendedRowsContinueOnASecondLine)
{
    // 9 openings give 30 values to a mass-balance row of 28 fields; a ceiling of 25 elements gives
    // 28 values to a node row of 21 fields.
    const ModelInput input = Compartment(true, {1}, 25, 9);
    ResultFiles files(input);
    ASSERT_EQ(files.Open(Base()), "");
    files.WriteHeaders();
    BalanceTerms terms;
    terms.RHR = 1000.0;
    terms.dEUdt = -12345.678;
    FireRecord fire;
    const std::vector<double> percents{100, 100, 100, 100, 100, 100, 100, 50, 25.5};
    const std::vector<double> y = State(input, {0.0, 293.0, 293.0, 2.95, 16.0, 0.0, 0.0});
    files.WriteRow({60.0, y, 2, &terms, &fire, percents, -10.0});
    ASSERT_TRUE(files.Close());

    // Two header lines, then one row on two lines: 28 fields of 10 characters fill the first, and
    // the last two opening percentages go to the second.
    const std::vector<std::string> mas = Lines(".mas");
    ASSERT_EQ(mas.size(), 4U);
    EXPECT_EQ(mas[2].size(), 280U);
    EXPECT_EQ(mas[3], "      50.0     25.50");
    EXPECT_EQ(mas[2].substr(30, 10), "  -10.0000") << "the neutral plane in its 10.4 field";

    // The 25 elements have 26 nodes, from 300 K to 325 K. The first line holds the time, the gas
    // temperature and 19 nodes up to 45 degrees, so the second starts with the 20th node at 46.
    const std::vector<std::string> cei = Lines(".cei");
    ASSERT_EQ(cei.size(), 3U);
    EXPECT_EQ(cei[1].size(), 8U + 20 * 8);
    EXPECT_EQ(cei[1].substr(0, 24), "    60.0   20.00   27.00");
    EXPECT_EQ(cei[2], "    46.0   47.00   48.00   49.00   50.00   51.00   52.00");

    // 0.7 of the 1000 W released is convective, hence 0.700E+03.
    const std::vector<std::string> pwr = Lines(".pwr");
    ASSERT_EQ(pwr.size(), 3U);
    EXPECT_EQ(pwr[2].substr(0, 31), "     60.0  0.700E+03 -0.123E+05") << "RHRU is the convective part with two zones";
}

TEST_F(ResultFilesTest, LayerMassesAtTheirOwnDensities)
{
    const ModelInput input = Compartment(true, {1});
    ResultFiles files(input);
    ASSERT_EQ(files.Open(Base()), "");
    BalanceTerms terms;
    FireRecord fire;
    // Upper layer 1 m thick at 873 K over 2 m at 293 K, 20 m2, 100 Pa over the initial pressure.
    const std::vector<double> y = State(input, {100.0, 873.0, 293.0, 2.0, 10.0, 0.0, 0.0});
    files.WriteRow({0.0, y, 2, &terms, &fire, {}, 0.0});
    ASSERT_TRUE(files.Close());

    // The state holds pressure relative to rPinitial, so the gas law needs 101325 + 100 Pa. No
    // headers were written, which makes the row the first line of each file.
    const double P = 101425.0;
    const std::string row = Lines(".mas").at(0);
    EXPECT_EQ(row.substr(10, 10), platform::FormatFixed(20.0 * P / (kGasConstant * 873.0), 10, 2));
    EXPECT_EQ(row.substr(20, 10), platform::FormatFixed(40.0 * P / (kGasConstant * 293.0), 10, 2));
    const std::string flo = Lines(".flo").at(0);
    EXPECT_EQ(flo.substr(8, 8), "   20.00") << "the floor file's gas column holds TL";
}

// Opening stops at the first failure and returns the full path of that file. The .cei file comes
// after .mas in the opening order, so its absence proves the stop.
TEST_F(ResultFilesTest, AFileThatCannotBeOpenedIsNamed)
{
    const ModelInput input = Compartment(true, {1});
    fs::create_directories(folder_ / "Run.mas"); // a folder where the file should go
    ResultFiles files(input);
    EXPECT_EQ(files.Open(Base()), Base() + ".mas");
    files.Close();
    EXPECT_FALSE(fs::exists(folder_ / "Run.cei")) << "no file after the failed one is opened";
}

} // namespace
} // namespace fyrel::engine::test
