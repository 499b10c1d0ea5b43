/*
 * Checks how the fixed-column result files (.pri, .stt and .nat) are read into rows. A test writes
 * a small file, gets the RowLayout for its extension, passes both to ReadResultRows, and then
 * looks at the rows, the system error and the text that DamageText or NoRowText makes of the
 * result. Damage is not a read error: the rows before it are kept, error stays 0 and the message
 * carries the line number. The sample rows below are cut and joined by column position, so their
 * widths matter as much as their numbers.
 */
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
// Columns 29 to 48, where the two-zone row has 20.100 and 2.600, are blank here, and the row ends
// after column 118 instead of 138. The cuts in the tests below count on these positions.
const std::string kOneZoneRow = "   120.0    -1.250   260.400                        15.200  2500000.  2500000."
                                "     0.143     0.143     4.200     1.100\r\n";
const std::string kSttHeader = " Unprotected section submitted to a natural fire.\r\n Time[s]  GasT[C] SteelT[C]\r\n";
const std::string kNatHeader = "    Time      Temp\r\n     [s]      [C]\r\n";

class ResultRowsTest : public ScratchFolderTest {
protected:
    // Writes in binary mode, so the CR LF in the samples reaches the file unchanged. The stream is
    // a temporary that closes at the end of its statement, so the file is complete before the path
    // is returned. A second call with the same name replaces the contents.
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
    // Asterisks are accepted in a value field but not in the time. A good row after a damaged one
    // is not read, so the doubled decimal point leaves 1 row although two good ones are in the
    // file. A last line without a line end is treated by file kind: in a .pri file it is left out
    // without a message, in a .stt file it is reported as cut short.
    const Row rows[] = {
        {"two zones, then one zone", ".pri", kPriHeader + kTwoZoneRow + kOneZoneRow, 2, 120, ""},
        {"a field too wide for its column", ".pri",
         kPriHeader
             + "    60.0    -0.400    35.500    20.100     2.600    16.700**********      0."
               "     0.009     0.009     0.500     1.100    -0.200     0.900\r\n",
         1, 60, ""},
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
        // The lookup result is dereferenced at once, so a table row may only use an extension that
        // has a layout.
        const RowLayout& layout = *LayoutOfResultFile(row.extension);
        const ResultRows read = ReadResultRows(path, layout);
        EXPECT_EQ(read.error, 0);
        // Asserts rather than expects, because the next check takes the last row.
        ASSERT_EQ(read.rows.size(), row.rows);
        // Without a whole row there is no last time to compare, and back() on an empty vector is
        // undefined; lastTime is then only a filler.
        if (row.rows > 0) {
            EXPECT_DOUBLE_EQ(read.rows.back()[0], row.lastTime);
        }
        EXPECT_EQ(DamageText(layout, path, read), row.damage);
    }
}

// A row is whole only with every field its kind needs, and a time after the row before: each
// damage ends the rows at the row before it and is named with its line, in every file kind.
TEST_F(ResultRowsTest, ARowWithoutAFieldItsKindNeedsOrWithATimeNotGoingForwardIsDamage)
{
    // The time takes the first 8 columns, so swapping them gives the same two-zone row at 120 s.
    // The fields after it are 10 wide and end at columns 18, 28, 38 and so on, which is where the
    // cuts below are made: substr(0, 38) keeps the time and three fields, and substr(0, 128) loses
    // just the last one.
    const std::string twoZone120 = "   120.0" + kTwoZoneRow.substr(8);
    const std::string steel0 = "     0.0     20.00     20.00\r\n";
    const std::string steel60 = "    60.0     35.50     20.77\r\n";
    const std::string gas0 = "       0     20.00\r\n";
    const std::string gas60 = "      60    120.50\r\n";
    struct Row {
        const char* name;
        const char* extension;
        std::string bytes; // after the header lines
        std::size_t rows;  // whole rows read
        const char* damage;
    };
    // Which fields a zone row needs depends on its form. With columns 29 to 48 blank it may end at
    // column 118, but a value in 39 to 48 alone, put in by the splice at 38 and 48, makes it
    // damaged. A missing field is reported ahead of a time that goes back: the lone 7 after a row
    // at 60 s gives the message without the note on time. An equal time counts as not going
    // forward, so a doubled row ends the rows.
    const Row rows[] = {
        {"zone: cut after the time", ".pri", kTwoZoneRow + "   120.0\r\n", 1,
         "The zone result file Hall.pri is damaged at line 4"},
        {"zone: a two-zone row cut after the lower layer", ".pri", kTwoZoneRow + twoZone120.substr(0, 38) + "\r\n", 1,
         "The zone result file Hall.pri is damaged at line 4"},
        {"zone: a two-zone row cut before its flame length", ".pri", kTwoZoneRow + twoZone120.substr(0, 128) + "\r\n",
         1, "The zone result file Hall.pri is damaged at line 4"},
        {"zone: a one-zone row cut before its fire diameter", ".pri", kTwoZoneRow + kOneZoneRow.substr(0, 108) + "\r\n",
         1, "The zone result file Hall.pri is damaged at line 4"},
        {"zone: a one-zone row with an interface", ".pri",
         kTwoZoneRow + kOneZoneRow.substr(0, 38) + "     2.600" + kOneZoneRow.substr(48), 1,
         "The zone result file Hall.pri is damaged at line 4"},
        {"zone: a one-zone row may carry the plume's columns", ".pri",
         kTwoZoneRow + kOneZoneRow.substr(0, 118) + "    -0.200\r\n", 2, ""},
        {"zone: time going back", ".pri", twoZone120 + kTwoZoneRow, 1,
         "The zone result file Hall.pri is damaged at line 4 (its time does not come after the row before)"},
        {"zone: a doubled row", ".pri", kTwoZoneRow + kTwoZoneRow + kOneZoneRow, 1,
         "The zone result file Hall.pri is damaged at line 4 (its time does not come after the row before)"},
        {"zone: a garbage line of one number", ".pri", kTwoZoneRow + "7\r\n" + kOneZoneRow, 1,
         "The zone result file Hall.pri is damaged at line 4"},
        {"steel: cut after the time", ".stt", steel0 + "    60.0\r\n", 1,
         "The steel temperature file Hall.stt is damaged at line 4"},
        {"steel: cut after the gas", ".stt", steel0 + steel60.substr(0, 18) + "\r\n", 1,
         "The steel temperature file Hall.stt is damaged at line 4"},
        {"steel: time going back", ".stt", steel60 + steel0, 1,
         "The steel temperature file Hall.stt is damaged at line 4 (its time does not come after the row before)"},
        {"steel: a doubled row", ".stt", steel0 + steel60 + steel60, 2,
         "The steel temperature file Hall.stt is damaged at line 5 (its time does not come after the row before)"},
        {"steel: a garbage line of one number", ".stt", steel0 + "7\r\n" + steel60, 1,
         "The steel temperature file Hall.stt is damaged at line 4"},
        {"gas: cut after the time", ".nat", gas0 + "      60\r\n", 1,
         "The gas temperature file Hall.nat is damaged at line 4"},
        {"gas: time going back", ".nat", gas60 + gas0, 1,
         "The gas temperature file Hall.nat is damaged at line 4 (its time does not come after the row before)"},
        {"gas: a doubled row", ".nat", gas0 + gas0, 1,
         "The gas temperature file Hall.nat is damaged at line 4 (its time does not come after the row before)"},
        {"gas: a garbage line of one number", ".nat", gas0 + "7\r\n" + gas60, 1,
         "The gas temperature file Hall.nat is damaged at line 4"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string extension = row.extension;
        // The extension picks both header and layout; one that is neither .pri nor .stt gets the
        // gas header.
        const std::string header = extension == ".pri" ? kPriHeader : extension == ".stt" ? kSttHeader : kNatHeader;
        const std::filesystem::path path = Write("Hall" + extension, header + row.bytes);
        const RowLayout& layout = *LayoutOfResultFile(row.extension);
        const ResultRows read = ReadResultRows(path, layout);
        EXPECT_EQ(read.error, 0);
        EXPECT_EQ(read.rows.size(), row.rows);
        EXPECT_EQ(DamageText(layout, path, read), row.damage);
    }
}

TEST_F(ResultRowsTest, AFileWithoutAWholeRowSaysWhy)
{
    const RowLayout& layout = *LayoutOfResultFile(result_file::kSteelTemperature);
    const std::filesystem::path header = Write("Hall.stt", kSttHeader);
    // The file is read before the next Write, which puts other contents under the same name. A
    // header with nothing after it is not damage, so the text names no line.
    EXPECT_EQ(NoRowText(layout, header, ReadResultRows(header, layout)),
              "The steel temperature file Hall.stt holds no row.");
    const std::filesystem::path garbage = Write("Hall.stt", kSttHeader + "7\r\n");
    // Here a line does follow the header but has a time and nothing else, so the text gives its
    // line number as well as the lack of rows.
    EXPECT_EQ(NoRowText(layout, garbage, ReadResultRows(garbage, layout)),
              "The steel temperature file Hall.stt is damaged at line 3: it holds no whole row.");
}

// The fields of a whole row, as every reader takes them: a one-zone row's blank lower layer is
// blank, asterisks read 0.
TEST_F(ResultRowsTest, AWholeRowGivesItsFields)
{
    const RowLayout& layout = *LayoutOfResultFile(result_file::kZone);
    const ResultRows read = ReadResultRows(Write("Hall.pri", kPriHeader + kTwoZoneRow + kOneZoneRow), layout);
    // Asserts, since both rows are indexed below.
    ASSERT_EQ(read.rows.size(), 2u);
    const ResultRow& two = read.rows[0];
    // FieldAtColumn takes the column at which a field starts, counted from 1. The 8-column time
    // comes first, so the next field starts at 9 and later ones at 19, 29 and so on up to 129.
    EXPECT_DOUBLE_EQ(two[FieldAtColumn(layout, 9)], -0.4);
    EXPECT_DOUBLE_EQ(two[FieldAtColumn(layout, 29)], 20.1);
    EXPECT_DOUBLE_EQ(two[FieldAtColumn(layout, 129)], 0.9);
    const ResultRow& one = read.rows[1];
    // Callers have to ask Blank before using such a field, as a blank means that there is no value
    // and not that the value is 0.
    EXPECT_TRUE(one.Blank(FieldAtColumn(layout, 29)));
    EXPECT_TRUE(one.Blank(FieldAtColumn(layout, 39)));
    EXPECT_DOUBLE_EQ(one[FieldAtColumn(layout, 49)], 15.2);
    EXPECT_DOUBLE_EQ(one[FieldAtColumn(layout, 69)], 2500000);
    // Column 119 lies past the end of this 118-character row, and a field that the line does not
    // reach counts as blank too.
    EXPECT_TRUE(one.Blank(FieldAtColumn(layout, 119)));
}

TEST_F(ResultRowsTest, AFileThatIsNotThereOrEndsInItsHeader)
{
    const RowLayout& layout = *LayoutOfResultFile(result_file::kSteelTemperature);
    // The error is the system's errno value, so a file that is not there can be told from one that
    // was read but holds too little.
    EXPECT_EQ(ReadResultRows(folder_ / "none.stt", layout).error, ENOENT);
    // One line is less than the two-line header this kind has. That is reported by headerMissing,
    // separately from error, which stays 0 because the reading itself worked.
    const ResultRows header = ReadResultRows(Write("Hall.stt", " Unprotected\r\n"), layout);
    EXPECT_EQ(header.error, 0);
    EXPECT_TRUE(header.headerMissing);
    EXPECT_TRUE(header.rows.empty());
}

} // namespace
} // namespace fyrel::platform::test
