#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/steel/calc/gas_temperature_file.h"
#include "app/steel/calc/steel_temperature_file.h"
#include "app/steel/calc/steel_temperature_run.h"
#include "app/steel/calc/zone_result_file.h"
#include "heating_test_support.h"

namespace fyrel::steel::test {
namespace {

TEST_F(ScratchFolder, GasTemperatureFileRoundTrip)
{
    const std::vector<GasPoint> points = {{60, 349.2101}, {60.5, -3.004}, {1234567, 1049.04}};
    ASSERT_EQ(WriteGasTemperatureFile(Path("a.nat"), 20, points), "");
    EXPECT_EQ(test::Bytes(Path("a.nat")), "    Time      Temp\r\n"
                                          "     [s]      [\xB0"
                                          "C]\r\n"
                                          "       0     20.00\r\n"
                                          "      60    349.21\r\n"
                                          "    60.5     -3.00\r\n"
                                          " 1234567   1049.04\r\n");
    const GasTemperatureRead read = ReadGasTemperatureFile(Path("a.nat"));
    ASSERT_TRUE(read.ok) << read.message;
    ASSERT_EQ(read.points.size(), 4U);
    EXPECT_DOUBLE_EQ(read.points[0].time, 0);
    EXPECT_DOUBLE_EQ(read.points[0].temperature, 20);
    EXPECT_DOUBLE_EQ(read.points[2].time, 60.5);
    EXPECT_DOUBLE_EQ(read.points[2].temperature, -3);
    EXPECT_DOUBLE_EQ(read.points[3].time, 1234567);
    EXPECT_DOUBLE_EQ(read.points[3].temperature, 1049.04);
}

TEST_F(ScratchFolder, SteelTemperatureFileHeadersAndRoundTrip)
{
    const std::vector<SteelRow> rows = {{0, 20, 20.004}, {60.5, 349.214, 25.1}, {123456.5, 1049.04, 1234567.891}};
    ASSERT_EQ(WriteSteelTemperatureFile(Path("u.stt"), false, rows), "");
    ASSERT_EQ(WriteSteelTemperatureFile(Path("p.stt"), true, rows), "");
    const std::string body = "     0.0     20.00     20.00\r\n"
                             "    60.5    349.21     25.10\r\n"
                             "123456.5   1049.041234567.89\r\n";
    EXPECT_EQ(test::Bytes(Path("u.stt")), " Unprotected section submitted to a natural fire.\r\n"
                                          " Time[s]  GasT[\xB0"
                                          "C] SteelT[\xB0"
                                          "C]\r\n"
                                              + body);
    EXPECT_EQ(test::Bytes(Path("p.stt")), " Protected section submitted to a natural fire.\r\n Time[s]   GasT[\xB0"
                                          "C]   SteelT[\xB0"
                                          "C]\r\n"
                                              + body);
    const SteelTemperatureRead read = ReadSteelTemperatureFile(Path("u.stt"));
    ASSERT_TRUE(read.ok) << read.message;
    ASSERT_EQ(read.rows.size(), 3U);
    EXPECT_DOUBLE_EQ(read.rows[1].time, 60.5);
    EXPECT_DOUBLE_EQ(read.rows[1].gas, 349.21);
    EXPECT_DOUBLE_EQ(read.rows[1].steel, 25.1);
    EXPECT_DOUBLE_EQ(read.rows[2].steel, 1234567.89);
}

SteelTemperatureJob Job(const std::filesystem::path& base, HeatingOption option)
{
    SteelTemperatureJob job;
    job.basePath = base;
    job.option = option;
    job.initialTemperature = 293;
    job.localised.ceilingHeight = 3.2F;
    job.localised.fireElevation = 0.2F;
    job.localised.distance = 0.5F;
    job.localised.convection = 25;
    job.localised.emissivity = 0.7F;
    job.heating.sectionFactor = 200;
    job.heating.endTime = 600;
    job.heating.printStep = 60;
    job.heating.section = UnprotectedSection{25, 0.7};
    return job;
}

TEST_F(ScratchFolder, SteelTemperatureFilesByHeatingOption)
{
    struct Row {
        const char* name;
        HeatingOption option;
        const char* golden; // the expected ".nat", or nothing for the hot zone
        std::size_t rows;
    };
    const Row rows[] = {
        {"hot zone", HeatingOption::HotZone, nullptr, 11},
        {"localised fire", HeatingOption::LocalisedFire, "two_zone_localised.nat", 8},
        {"maximum of both", HeatingOption::MaximumOfBoth, "two_zone_maximum.nat", 11},
        {"ISO 834", HeatingOption::Iso834, nullptr, 11},
    };
    for (const Row& row : rows) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        const std::filesystem::path base = Project("two_zone.pri");
        const SteelTemperatureOutcome out = ComputeSteelTemperatureFiles(Job(base, row.option));
        ASSERT_TRUE(out.ok) << row.name << ": " << out.message;
        EXPECT_EQ(out.gasFileWritten, row.option != HeatingOption::HotZone) << row.name;
        EXPECT_EQ(std::filesystem::exists(Path("house.nat")), row.option != HeatingOption::HotZone) << row.name;
        if (row.golden != nullptr)
            test::ExpectGolden(Path("house.nat"), row.golden);
        const SteelTemperatureRead stt = ReadSteelTemperatureFile(Path("house.stt"));
        ASSERT_TRUE(stt.ok) << row.name;
        EXPECT_EQ(stt.rows.size(), row.rows) << row.name;
        // The localised curve ends at 420 s, before the end of calculation.
        EXPECT_EQ(out.notice.empty(), row.option != HeatingOption::LocalisedFire) << row.name;
    }
    // The hot-zone heating follows the upper-layer column: 60.25 degC at 120 s on the fixture's row.
    const SteelTemperatureRead hot = [&] {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        ComputeSteelTemperatureFiles(Job(Project("two_zone.pri"), HeatingOption::HotZone));
        return ReadSteelTemperatureFile(Path("house.stt"));
    }();
    ASSERT_EQ(hot.rows.size(), 11U);
    EXPECT_DOUBLE_EQ(hot.rows[2].gas, 60.25);
    EXPECT_DOUBLE_EQ(hot.rows[10].gas, 250);
    test::ExpectGolden(Path("house.stt"), "two_zone_hot_zone.stt");
}

TEST_F(ScratchFolder, FailedStepLeavesNoResultsOfEarlierData)
{
    const std::filesystem::path base = Project("two_zone.pri");
    ASSERT_TRUE(ComputeSteelTemperatureFiles(Job(base, HeatingOption::LocalisedFire)).ok);
    ASSERT_TRUE(std::filesystem::exists(Path("house.stt")));
    SteelTemperatureJob noRoot = Job(base, HeatingOption::LocalisedFire);
    noRoot.localised.emissivity = 0;
    noRoot.localised.convection = 1;
    const SteelTemperatureOutcome out = ComputeSteelTemperatureFiles(noRoot);
    EXPECT_FALSE(out.ok);
    EXPECT_NE(out.message.find("at 180 s"), std::string::npos) << out.message;
    EXPECT_FALSE(std::filesystem::exists(Path("house.nat")));
    EXPECT_FALSE(std::filesystem::exists(Path("house.stt")));

    const SteelTemperatureOutcome missing = ComputeSteelTemperatureFiles(Job(Path("nothing"), HeatingOption::HotZone));
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.message.find("nothing.pri"), std::string::npos) << missing.message;
}

TEST_F(ScratchFolder, ZoneResultsAreFoundWhateverTheCaseOfTheirName)
{
    std::filesystem::copy_file(test::Fixture("two_zone.pri"), Path("HOUSE.PRI"));
    const ZoneResultRead asked = ReadZoneResults(Path("house.pri"));
    ASSERT_TRUE(asked.ok) << asked.message;
    const ZoneResultRead exact = ReadZoneResults(Path("HOUSE.PRI"));
    ASSERT_EQ(asked.rows.size(), exact.rows.size());
    ASSERT_FALSE(asked.rows.empty());
    EXPECT_DOUBLE_EQ(asked.rows.back().upper, exact.rows.back().upper);
}

TEST(SteelTemperatureRun, NominalCurvesNeedNoZoneRun)
{
    for (const HeatingOption option :
         {HeatingOption::HotZone, HeatingOption::LocalisedFire, HeatingOption::MaximumOfBoth}) {
        EXPECT_FALSE(IsNominalCurve(option));
    }
    for (const HeatingOption option : {HeatingOption::Iso834, HeatingOption::AstmE119, HeatingOption::Hydrocarbon}) {
        EXPECT_TRUE(IsNominalCurve(option));
    }
}

} // namespace
} // namespace fyrel::steel::test
