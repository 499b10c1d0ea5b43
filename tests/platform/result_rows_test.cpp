#include <gtest/gtest.h>

#include "platform/files/result_rows.h"
#include "platform/files/run_files.h"
#include "scratch_folder.h"

#include <fstream>
#include <string>

// Where the rows of a result file end: every field of a row is blank, a number or asterisks, and
// its time a number; the first line that is not ends the rows and is named with its line.

namespace fyrel::platform::test {
namespace {

const std::string kPriHeader = "    time   p_floor        TU\r\n     [s]      [Pa]      [C]\r\n";
// A two-zone row at 60 s and a one-zone row at 120 s, as the engine writes them.
const std::string kTwoZoneRow = "    60.0    -0.400    35.500    20.100     2.600    16.700   150000.   150000."
                                "     0.009     0.009     0.500     1.100    -0.200     0.900\r\n";
const std::string kOneZoneRow = "   120.0    -1.250   260.400                        15.200  2500000.  2500000."
                                "     0.143     0.143     4.200     1.100\r\n";
const std::string kSttHeader = " Unprotected section submitted to a natural fire.\r\n Time[s]  GasT[C] SteelT[C]\r\n";
const std::string kNatHeader = "    Time      Temp\r\n     [s]      [C]\r\n";

class ResultRowsTest : public ScratchFolderTest {
protected:
    std::filesystem::path Write(const std::string& name, const std::string& bytes)
    {
        const std::filesystem::path path = folder_ / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};

TEST_F(ResultRowsTest, TheFirstRowThatDoesNotReadWholeEndsTheRows)
{
    struct Row {
        const char* name;
        const char* extension;
        std::string bytes;
        std::size_t rows;   // whole rows read
        double lastTime;    // s, of the last whole row
        const char* damage; // "" when every row reads whole
    };
    const Row rows[] = {
        {"two zones, then one zone", ".pri", kPriHeader + kTwoZoneRow + kOneZoneRow, 2, 120, ""},
        {"a field too wide for its column", ".pri",
         kPriHeader + "    60.0    -0.400    35.500    20.100     2.600    16.700**********      0.\r\n", 1, 60, ""},
        {"a doubled decimal point in the time", ".pri",
         kPriHeader + kTwoZoneRow + "   468..0    -0.400    35.500\r\n" + kOneZoneRow, 1, 60,
         "The zone result file Hall.pri is damaged at line 4"},
        {"a letter inside a temperature", ".pri", kPriHeader + kTwoZoneRow + "   731.0    -0.400    731x51\r\n", 1, 60,
         "The zone result file Hall.pri is damaged at line 4"},
        {"a time too wide for its field", ".pri", kPriHeader + kTwoZoneRow + "********    -0.400    35.500\r\n", 1, 60,
         "The zone result file Hall.pri is damaged at line 4"},
        {"an empty line has no time", ".pri", kPriHeader + kTwoZoneRow + "\r\n" + kOneZoneRow, 1, 60,
         "The zone result file Hall.pri is damaged at line 4"},
        {"text beyond the last field", ".pri", kPriHeader + kTwoZoneRow.substr(0, 138) + "   1.0\r\n", 0, 0,
         "The zone result file Hall.pri is damaged at line 3"},
        {"the engine's unfinished last row is no row yet", ".pri", kPriHeader + kTwoZoneRow + "   120.0    -1.2", 1, 60,
         ""},
        {"steel rows", ".stt", kSttHeader + "     0.0     20.00     20.00\r\n    60.0     35.50     20.77\r\n", 2, 60,
         ""},
        {"a steel file cut in its last row", ".stt", kSttHeader + "     0.0     20.00     20.00\r\n    60.0     35.5",
         1, 0, "The steel temperature file Hall.stt is cut short at line 4"},
        {"a steel temperature with a comma", ".stt", kSttHeader + "     0.0     20.00     20,00\r\n", 0, 0,
         "The steel temperature file Hall.stt is damaged at line 3"},
        {"gas rows", ".nat", kNatHeader + "       0     20.00\r\n      60    120.50\r\n", 2, 60, ""},
        {"a gas row without its temperature", ".nat", kNatHeader + "       0     20.00\r\n      60\r\n", 1, 0,
         "The gas temperature file Hall.nat is damaged at line 4"},
        {"a gas row with a third number", ".nat", kNatHeader + "       0     20.00    5\r\n", 0, 0,
         "The gas temperature file Hall.nat is damaged at line 3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::filesystem::path path = Write(std::string("Hall") + row.extension, row.bytes);
        const RowLayout& layout = *LayoutOfResultFile(row.extension);
        const ResultRows read = ReadResultRows(path, layout);
        EXPECT_EQ(read.error, 0);
        ASSERT_EQ(read.rows.size(), row.rows);
        if (row.rows > 0) {
            EXPECT_DOUBLE_EQ(read.rows.back()[0], row.lastTime);
        }
        EXPECT_EQ(DamageText(layout, path, read), row.damage);
    }
}

// The fields of a whole row, as every reader takes them: a one-zone row's blank lower layer is
// blank, asterisks read 0.
TEST_F(ResultRowsTest, AWholeRowGivesItsFields)
{
    const RowLayout& layout = *LayoutOfResultFile(result_file::kZone);
    const ResultRows read = ReadResultRows(Write("Hall.pri", kPriHeader + kTwoZoneRow + kOneZoneRow), layout);
    ASSERT_EQ(read.rows.size(), 2u);
    const ResultRow& two = read.rows[0];
    EXPECT_DOUBLE_EQ(two[FieldAtColumn(layout, 9)], -0.4);
    EXPECT_DOUBLE_EQ(two[FieldAtColumn(layout, 29)], 20.1);
    EXPECT_DOUBLE_EQ(two[FieldAtColumn(layout, 129)], 0.9);
    const ResultRow& one = read.rows[1];
    EXPECT_TRUE(one.Blank(FieldAtColumn(layout, 29)));
    EXPECT_TRUE(one.Blank(FieldAtColumn(layout, 39)));
    EXPECT_DOUBLE_EQ(one[FieldAtColumn(layout, 49)], 15.2);
    EXPECT_DOUBLE_EQ(one[FieldAtColumn(layout, 69)], 2500000);
    EXPECT_TRUE(one.Blank(FieldAtColumn(layout, 119)));
}

TEST_F(ResultRowsTest, AFileThatIsNotThereOrEndsInItsHeader)
{
    const RowLayout& layout = *LayoutOfResultFile(result_file::kSteelTemperature);
    EXPECT_EQ(ReadResultRows(folder_ / "none.stt", layout).error, ENOENT);
    const ResultRows header = ReadResultRows(Write("Hall.stt", " Unprotected\r\n"), layout);
    EXPECT_EQ(header.error, 0);
    EXPECT_TRUE(header.headerMissing);
    EXPECT_TRUE(header.rows.empty());
}

} // namespace
} // namespace fyrel::platform::test
