#include "app/pages/fire/calc/user_fire_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fyrel::pages::test {
using namespace fyrel::pages::fire;
namespace {

class UserFireFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "fyrel-udf-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path Path(const char* name) const { return folder_ / name; }
    static std::string Bytes(const std::filesystem::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Put(const std::filesystem::path& p, const std::string& bytes)
    {
        std::ofstream(p, std::ios::binary) << bytes;
    }

    std::filesystem::path folder_;
};

TEST_F(UserFireFile, WritesHeadingsAndTenCharacterFields)
{
    UserFireTable t;
    t.Cell(1, 1) = 0.0;
    t.Cell(1, 2) = 0.0;
    t.Cell(2, 1) = 60.0;
    t.Cell(2, 2) = std::string("1,5"); // typed under a "," locale
    t.Cell(2, 3) = 0.107;
    t.Cell(2, 4) = 12.5;
    t.Cell(4, 1) = 180.0;
    t.Cell(4, 2) = std::string("123456789012"); // longer than its field: written whole
    ASSERT_EQ(WriteUserFireFile(Path("a.udf"), t, 4, {UserFireColumns::RhrAndMf, true}, ','), "");
    const std::string expected = "RHR and mf\r\n"
                                 "Fire Area: Checked\r\n"
                                 "      Time       RHR        mf      Area\r\n"
                                 "     [sec]      [MW]    [kg/s]      [m\xB2]\r\n"
                                 "         0         0                    \r\n"
                                 "        60       1.5     0.107      12.5\r\n"
                                 "                                        \r\n"
                                 "       180123456789012                    \r\n";
    EXPECT_EQ(Bytes(Path("a.udf")), expected);

    ASSERT_EQ(WriteUserFireFile(Path("b.udf"), t, 0, {UserFireColumns::OnlyMf, false}, '.'), "");
    EXPECT_EQ(Bytes(Path("b.udf")), "Only mf\r\nFire Area: Unchecked\r\n      Time       RHR        mf      Area\r\n"
                                    "     [sec]      [MW]    [kg/s]      [m\xB2]\r\n");
}

TEST_F(UserFireFile, RoundTripUnderACaption)
{
    UserFireTable t;
    const double values[][4] = {{0, 0, 0, 0}, {60, 1.5, 0.107, 12.5}, {120.5, 3, 0.214, 25}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c)
            t.Cell(r + 1, c + 1) = values[r][c];
    }
    t.Cell(4, 1) = 180.0;
    t.Cell(4, 3) = std::string("12abc");
    ASSERT_EQ(WriteUserFireFile(Path("t.udf"), t, 4, {UserFireColumns::OnlyRhr, false}, '.'), "");

    const UserFireFileRead read = ReadUserFireFile(Path("t.udf"), {UserFireColumns::RhrAndMf, true});
    ASSERT_TRUE(read.ok) << read.message;
    EXPECT_FALSE(read.notCreatedByFyrel);
    EXPECT_EQ(read.modes.columns, UserFireColumns::OnlyRhr);
    EXPECT_FALSE(read.modes.areaInput);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_DOUBLE_EQ(read.table.NumberOr0(r + 1, c + 1, '.'), values[r][c]) << r + 1 << "," << c + 1;
        }
    }
    EXPECT_DOUBLE_EQ(std::get<double>(read.table.Cell(4, 2)), 0) << "an empty cell comes back as 0";
    EXPECT_DOUBLE_EQ(std::get<double>(read.table.Cell(4, 3)), 12) << "a text comes back as its leading number";
    EXPECT_TRUE(read.table.IsEmpty(5, 1));
}

TEST_F(UserFireFile, OtherFilesAreReadAsLooseColumns)
{
    // The caption in other letter case is no caption; the first line is not used.
    Put(Path("loose.txt"), "only rhr\r\n60 1.5  7\r\n\r\n120   3\n");
    struct Row {
        const char* name;
        UserFireModes modes;
        int column2; // where field 2 goes
        bool area;
    };
    for (const Row row : {Row{"Only RHR", {UserFireColumns::OnlyRhr, false}, 2, false},
                          Row{"Only mf with area", {UserFireColumns::OnlyMf, true}, 3, true}}) {
        const UserFireFileRead read = ReadUserFireFile(Path("loose.txt"), row.modes);
        ASSERT_TRUE(read.ok) << row.name;
        EXPECT_TRUE(read.notCreatedByFyrel) << row.name;
        EXPECT_EQ(read.modes.columns, row.modes.columns) << row.name;
        EXPECT_EQ(std::get<std::string>(read.table.Cell(1, 1)), "60") << row.name;
        EXPECT_EQ(std::get<std::string>(read.table.Cell(1, row.column2)), "1.5") << row.name;
        EXPECT_EQ(read.table.IsEmpty(1, 4), !row.area) << row.name;
        EXPECT_TRUE(read.table.IsEmpty(2, 1)) << row.name << ": an empty line leaves its row empty";
        EXPECT_EQ(std::get<std::string>(read.table.Cell(3, 1)), "120") << row.name;
    }
    EXPECT_EQ(std::string(kUserFireForeignMessage), "This file was not created by Fyrel.\n");
}

TEST_F(UserFireFile, HeadingsOnlyGiveNoPoints)
{
    UserFireTable empty;
    ASSERT_EQ(WriteUserFireFile(Path("h.udf"), empty, 0, {}, '.'), "");
    const UserFireFileRead read = ReadUserFireFile(Path("h.udf"), {});
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(CountUserFirePoints(read.table, read.modes), 0);
}

TEST_F(UserFireFile, TablesLongerThanTheEngineTakesAreRefused)
{
    std::string body = "Only RHR\r\nFire Area: Unchecked\r\nh\r\nu\r\n";
    for (int i = 0; i < 5000; ++i)
        body += "        60         1\r\n";
    Put(Path("5000.udf"), body);
    const UserFireFileRead whole = ReadUserFireFile(Path("5000.udf"), {});
    ASSERT_TRUE(whole.ok) << whole.message;
    EXPECT_EQ(CountUserFirePoints(whole.table, whole.modes), 5000);

    Put(Path("5001.udf"), body + "        60         1\r\n");
    const UserFireFileRead refused = ReadUserFireFile(Path("5001.udf"), {});
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.message, kUserFireTooLongMessage);
}

TEST_F(UserFireFile, FailuresAreReported)
{
    const UserFireFileRead missing = ReadUserFireFile(Path("none.udf"), {});
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.message, "Error File Open 2: No such file or directory");

    UserFireTable t;
    const std::string error = WriteUserFireFile(folder_ / "no-folder" / "x.udf", t, 0, {}, '.');
    EXPECT_EQ(error.rfind("Error Save File 2: ", 0), 0U) << error;
}

TEST_F(UserFireFile, FailedSaveLeavesNoTemporaryFile)
{
    // A folder in the way makes the final rename fail after the temporary file was written.
    std::filesystem::create_directories(Path("busy.udf") / "inside");
    UserFireTable t;
    EXPECT_EQ(WriteUserFireFile(Path("busy.udf"), t, 0, {}, '.').rfind("Error Save File ", 0), 0U);
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_))
        ++entries;
    EXPECT_EQ(entries, 1);
}

} // namespace
} // namespace fyrel::pages::test
