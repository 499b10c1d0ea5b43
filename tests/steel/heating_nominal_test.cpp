#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/steel/calc/nominal_fire_curve.h"
#include "heating_test_support.h"

namespace fyrel::steel::test {
namespace {

std::vector<std::string> Lines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(bytes.substr(start, end - start));
    }
    EXPECT_EQ(start, bytes.size()) << "every line ends with CR LF";
    return lines;
}

TEST(NominalFireCurve, WorkedTemperatures)
{
    struct Row {
        const char* name;
        NominalCurve curve;
        double seconds;
        double expected;
    };
    const Row rows[] = {
        {"ISO 834 at 60 s", NominalCurve::Iso834, 60, 349.21},
        {"ISO 834 at 1800 s", NominalCurve::Iso834, 1800, 841.80},
        {"ISO 834 at 7200 s", NominalCurve::Iso834, 7200, 1049.04},
        {"hydrocarbon at 60 s", NominalCurve::Hydrocarbon, 60, 743.14},
        {"hydrocarbon at 3600 s", NominalCurve::Hydrocarbon, 3600, 1099.98},
        {"ASTM E119 at 60 s, a fifth from 20 to 538", NominalCurve::AstmE119, 60, 123.60},
        {"ASTM E119 at 300 s", NominalCurve::AstmE119, 300, 538.00},
        {"ASTM E119 between 120 and 130 min", NominalCurve::AstmE119, 125 * 60, 1013.5},
        {"ASTM E119 at 240 min", NominalCurve::AstmE119, 14400, 1093.0},
        {"ASTM E119 at 249 min", NominalCurve::AstmE119, 14940, 1099.30},
        {"ASTM E119 at 250 min", NominalCurve::AstmE119, 15000, 1099.30},
        {"ASTM E119 at 400 min", NominalCurve::AstmE119, 24000, 1099.30},
    };
    for (const Row& row : rows) {
        EXPECT_NEAR(NominalFireTemperature(row.curve, row.seconds / 60.0), row.expected, 0.005) << row.name;
    }
    EXPECT_EQ(Log10(0), 0);
    EXPECT_DOUBLE_EQ(Log10(1000), 3);
}

TEST_F(ScratchFolder, NominalCurveFileOfTheDefaults)
{
    const NominalCurveWrite written = WriteNominalCurve(Path("iso.nat"), NominalCurve::Iso834, 7200, 293 - 273);
    ASSERT_TRUE(written.ok) << written.message;
    EXPECT_EQ(written.points, 120);
    const std::vector<std::string> lines = Lines(test::Bytes(Path("iso.nat")));
    ASSERT_EQ(lines.size(), 123U);
    EXPECT_EQ(lines[0], "    Time      Temp");
    EXPECT_EQ(lines[1], "     [s]      [\xB0"
                        "C]");
    EXPECT_EQ(lines[2], "       0     20.00");
    EXPECT_EQ(lines[3], "      60    349.21");
    EXPECT_EQ(lines[32], "    1800    841.80");
    EXPECT_EQ(lines[122], "    7200   1049.04");
}

TEST(NominalFireCurve, PointsReachTheEndOfCalculation)
{
    struct Row {
        double endTime;
        std::size_t points;
        double last;
    };
    for (const Row row : {Row{7200, 120, 7200}, Row{7230, 121, 7260}, Row{59, 1, 60}, Row{0, 0, 0}}) {
        const auto curve = NominalFireCurve(NominalCurve::AstmE119, row.endTime);
        ASSERT_EQ(curve.size(), row.points) << row.endTime;
        if (!curve.empty()) {
            EXPECT_EQ(curve.back().time, row.last) << row.endTime;
        }
    }
}

} // namespace
} // namespace fyrel::steel::test
