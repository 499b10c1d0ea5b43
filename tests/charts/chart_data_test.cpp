// The result charts 3 to 12 read from small result files: which file and column, the units and
// titles, the peak (the lowest value for charts 7, 9 and 10) and its time, and the failures.
// Fixture values (tests/fixtures/charts, written in the engine's and the steel step's columns):
// two_zone.pri at 0, 60, 120, 180, 240 s: pressure 0, -0.4, -1.25, -1.25, -0.8 Pa; hot zone 20,
// 35.5, 260.4, 410.5, 410.5 °C; cold zone 20, 20.1, 40.6, 55.2, 71.9 °C; elevation 3, 2.6, 1.1,
// 0.9, 1.05 m; oxygen 16.8, 16.7, 15.2, 14.1, 13.55 kg; RHR 0, 0.15, 2.5, 2.5, 1.8 MW; mf 0, 0.009,
// 0.143, 0.143, 0.103 kg/s; fire area 0, 0.5, 4.2, 6, 5.5 m². two_zone.stt: steel 20, 20.77, 25.1,
// 60.35, 95 °C (every line drawn). two_zone.nat: 20, 120.5, 480.25, 480.25, 300 °C.

#include "chart_support.h"
#include "tests/zone_rows.h"

#include "app/charts/calc/axis_scale.h"
#include "app/charts/calc/chart_catalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace fyrel::charts::test {
namespace {

struct Row {
    const char* name;
    int chart;
    int heating;
    const char* seriesName;
    const char* title;
    const char* axisTitle;
    const char* unit;
    const char* axisFormat;
    const char* peak;
    const char* at;
    std::vector<double> values; // every point's value, minutes 0, 1, 2 ...
};

TEST(ResultChartData, EachChartReadsItsColumnUnitAndPeak)
{
    platform::ScopedLocale locale(kPoint);
    ProjectFolder project;
    project.Copy("two_zone.pri", "Hall.pri");
    project.Copy("two_zone.stt", "Hall.stt");
    project.Copy("two_zone.nat", "Hall.nat");

    // clang-format off
    const std::vector<Row> rows = {
        {"pyrolysis computed", 3, 1, "rmf Computed", "Pyrolysis Rate", "kg/sec", "kg/sec", "0.00", "0.14", "2.00",
            {0, 0.009, 0.143, 0.143, 0.103}},
        {"RHR computed in MW, tie keeps the first", 4, 1, "RHR Computed", "Rate of Heat Release", "MW", "MW", "0.0",
            "2.50", "2.00", {0, 0.15, 2.5, 2.5, 1.8}},
        {"cold zone", 5, 1, "Cold Zone", "Gas Temperature", "Temperature [°C]", "°C", "0", "72", "4",
            {20, 20.1, 40.6, 55.2, 71.9}},
        {"hot zone, 410.5 rounds away from zero", 6, 1, "Hot Zone", "Gas Temperature", "Temperature [°C]", "°C", "0",
            "411", "3", {20, 35.5, 260.4, 410.5, 410.5}},
        {"interface elevation: lowest", 7, 1, "Elevation", "Zones Interface Elevation", "m", "m", "0.0", "0.90", "3.00",
            {3, 2.6, 1.1, 0.9, 1.05}},
        {"fire area", 8, 1, "Fire Area", "Fire Area", "m²", "m²", "0.0", "6.00", "3.00", {0, 0.5, 4.2, 6, 5.5}},
        {"floor pressure: lowest, tie keeps the first", 9, 1, "Pressure", "Floor Pressure", "Pa", "Pa", "0.0", "-1.25",
            "2.00", {0, -0.4, -1.25, -1.25, -0.8}},
        {"oxygen mass: lowest", 10, 1, "Oxygen Mass", "Oxygen Mass", "kg", "kg", "0.0", "13.55", "4.00",
            {16.8, 16.7, 15.2, 14.1, 13.55}},
        {"steel: the last line is drawn and is the peak", 11, 1, "Steel", "Steel Temperature", "Temperature [°C]", "°C",
            "0", "95", "4", {20, 20.77, 25.1, 60.35, 95}},
        {"gas at the member, hot zone heating", 12, 0, "Localised Fire", "Gas Temperature", "Temperature [°C]", "°C",
            "0", "410.50", "3.00", {20, 35.5, 260.4, 410.5, 410.5}},
        {"gas at the member, localised fire", 12, 1, "Localised Fire", "Gas Temperature", "Temperature [°C]", "°C", "0",
            "480.25", "2.00", {20, 120.5, 480.25, 480.25, 300}},
        {"gas at the member, maximum of both", 12, 2, "Localised Fire", "Gas Temperature", "Temperature [°C]", "°C",
            "0", "480.25", "2.00", {20, 120.5, 480.25, 480.25, 300}},
        {"gas at the member, hydrocarbon curve", 12, 5, "Nominal Fire", "Gas Temperature", "Temperature [°C]", "°C",
            "0", "480.25", "2.00", {20, 120.5, 480.25, 480.25, 300}},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ChartModel chart;
        ChartLegend legend;
        const auto error =
            DrawResultChart(row.chart, false, ChartLook::Screen, chart, legend, Context(project.Base(), row.heating));
        ASSERT_FALSE(error.has_value()) << error->description.toStdString();
        ASSERT_EQ(chart.ColumnCount(), 2);
        EXPECT_EQ(chart.series[0].name, QString::fromUtf8(row.seriesName));
        EXPECT_EQ(chart.title, QString::fromUtf8(row.title));
        EXPECT_EQ(chart.y.title, QString::fromUtf8(row.axisTitle));
        EXPECT_EQ(chart.y.labelFormat, QString::fromUtf8(row.axisFormat));
        EXPECT_EQ(chart.x.title, QStringLiteral("Time [min]"));
        EXPECT_EQ(legend.Caption(label::kUnit), QString::fromUtf8(row.unit));
        EXPECT_EQ(legend.Caption(label::kQuantity), QStringLiteral("Peak:"));
        EXPECT_EQ(legend.gPeak, QLatin1String(row.peak));
        EXPECT_EQ(legend.gAt, QLatin1String(row.at));
        EXPECT_EQ(legend.Caption(label::kPeak), legend.gPeak);
        EXPECT_EQ(legend.Caption(label::kTime1), legend.gAt);
        EXPECT_EQ(chart.rowCount, static_cast<int>(row.values.size()));
        ASSERT_EQ(chart.series[0].points.size(), row.values.size());
        for (std::size_t i = 0; i < row.values.size(); ++i) {
            EXPECT_DOUBLE_EQ(chart.series[0].points[i].time, static_cast<double>(i)) << "point " << i;
            EXPECT_NEAR(chart.series[0].points[i].value, row.values[i], 1e-9) << "point " << i;
        }
        // The result legend shows the peak and its time only.
        for (int i = 0; i < kLegendLabels; ++i) {
            const bool shown = i == 0 || i == 1 || i == 4 || i == 8 || i == 9 || i == 13;
            EXPECT_EQ(legend.Visible(i), shown) << "label " << i;
        }
    }
}

TEST(ResultChartData, InterfaceElevationAxisRunsFromZeroToTheHighestElevation)
{
    platform::ScopedLocale locale(kPoint);
    ProjectFolder project;
    project.Copy("two_zone.pri", "Hall.pri");
    ChartModel chart;
    ChartLegend legend;
    ASSERT_FALSE(DrawResultChart(7, false, ChartLook::Screen, chart, legend, Context(project.Base())));
    EXPECT_EQ(chart.x.labelFormat, QStringLiteral("0.0"));
    EXPECT_EQ(ResolveAxis(chart, chart.y, false), (AxisRange{0, 3, 5}));

    ASSERT_FALSE(DrawResultChart(6, false, ChartLook::Screen, chart, legend, Context(project.Base())));
    EXPECT_EQ(chart.x.labelFormat, QStringLiteral("0"));
    EXPECT_FALSE(chart.y.fixedMaximum);
    EXPECT_EQ(ResolveAxis(chart, chart.y, false), (AxisRange{0, 500, 5}));
    EXPECT_EQ(ResolveAxis(chart, chart.x, true), (AxisRange{0, 4, 4}));
}

// A chart drawn from the rows of a run that ended early says so under the chart, on screen, in
// its printout and in the report's figures; a nominal curve owes nothing to the run.
TEST(ResultChartData, ChartsOfAnEarlyEndSaySo)
{
    struct EarlyRow {
        const char* name;
        int chart;
        int heating;
        const char* file;
        const char* fixture;
        bool labelled;
    };
    const EarlyRow rows[] = {
        {"hot zone temperature", 6, 3, "Hall.pri", "two_zone.pri", true},
        {"localised fire temperature", 12, 1, "Hall.nat", "two_zone.nat", true},
        {"nominal fire temperature", 12, 3, "Hall.nat", "two_zone.nat", false},
    };
    const QString earlyEnd = QStringLiteral("Run ended early at 240 s of 7200 s: stopped by the user");
    for (const EarlyRow& row : rows) {
        SCOPED_TRACE(row.name);
        ProjectFolder project;
        project.Copy(row.fixture, row.file);
        ChartModel chart;
        ChartLegend legend;
        charts::ChartContext context = Context(project.Base(), row.heating, QStringLiteral("Hall"));
        run::ZoneRunEnd stopped;
        stopped.rows = true;
        stopped.early = true;
        stopped.lastRowTime = 240;
        stopped.endOfCalculation = 7200;
        stopped.reason = QStringLiteral("stopped by the user");
        context.zoneRun = stopped;
        ASSERT_FALSE(DrawResultChart(row.chart, false, ChartLook::Report, chart, legend, context));
        EXPECT_EQ(chart.footnote,
                  QStringLiteral("Analysis Name: Hall") + (row.labelled ? " - " + earlyEnd : QString()));
    }
}

// The steel and gas temperatures of a member heated by the zone run stand on its rows: no point
// past the last whole row of a run that ended early (or whose rows are damaged), and no value at
// all, only the reason, where the run left none; the zone results' own chart reads its own rows.
TEST(ResultChartData, ChartsOfTheRunsGasStandOnTheRunsWholeRows)
{
    run::ZoneRunEnd damaged;
    damaged.rows = true;
    damaged.early = true;
    damaged.lastRowTime = 120;
    damaged.endOfCalculation = 240;
    damaged.damage = QStringLiteral("The zone result file Hall.pri is damaged at line 5");
    run::ZoneRunEnd none;
    none.noRows = QStringLiteral("The zone result file Hall.pri holds no row.");
    struct GasRow {
        const char* name;
        int chart;
        const char* file;
        const char* fixture;
        run::ZoneRunEnd zoneRun;
        std::size_t points; // 0: refused
    };
    const GasRow rows[] = {
        {"steel, damaged zone rows", 11, "Hall.stt", "two_zone.stt", damaged, 3},
        {"gas of a localised fire, damaged zone rows", 12, "Hall.nat", "two_zone.nat", damaged, 3},
        {"steel, no zone row", 11, "Hall.stt", "two_zone.stt", none, 0},
        {"hot zone, no zone row: its own file is read", 6, "Hall.pri", "two_zone.pri", none, 5},
    };
    for (const GasRow& row : rows) {
        SCOPED_TRACE(row.name);
        ProjectFolder project;
        project.Copy(row.fixture, row.file);
        ChartModel chart;
        ChartLegend legend;
        charts::ChartContext context = Context(project.Base(), 1, QStringLiteral("Hall"));
        context.zoneRun = row.zoneRun;
        const auto error = DrawResultChart(row.chart, false, ChartLook::Screen, chart, legend, context);
        if (row.points == 0) {
            ASSERT_TRUE(error.has_value());
            EXPECT_EQ(error->number, 62);
            EXPECT_EQ(error->description, QStringLiteral("Input past end of file (") + none.noRows + ")");
            continue;
        }
        ASSERT_FALSE(error.has_value()) << error->description.toStdString();
        EXPECT_EQ(chart.series[0].points.size(), row.points);
    }
}

TEST(ResultChartData, DecimalCommaInLabelsAndAxisFormats)
{
    platform::ScopedLocale locale(kComma);
    ProjectFolder project;
    project.Copy("two_zone.pri", "Hall.pri");
    ChartModel chart;
    ChartLegend legend;
    ASSERT_FALSE(DrawResultChart(3, false, ChartLook::Screen, chart, legend, Context(project.Base())));
    EXPECT_EQ(legend.gPeak, QStringLiteral("0,14"));
    EXPECT_EQ(legend.gAt, QStringLiteral("2,00"));
    EXPECT_EQ(chart.y.labelFormat, QStringLiteral("0,00"));
}

TEST(ResultChartData, OneZoneAndOneRowFilesGiveWhatTheyHold)
{
    platform::ScopedLocale locale(kPoint);
    struct Case {
        const char* name;
        const char* fixture;
        const char* file;
        int chart;
        const char* peak;
        const char* at;
    };
    const std::vector<Case> cases = {
        {"one zone: cold zone blank", "one_zone.pri", "Hall.pri", 5, "0", "0"},
        {"one zone: elevation blank", "one_zone.pri", "Hall.pri", 7, "0.00", "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectFolder project;
        project.Copy(c.fixture, c.file);
        ChartModel chart;
        ChartLegend legend;
        ASSERT_FALSE(DrawResultChart(c.chart, false, ChartLook::Screen, chart, legend, Context(project.Base())));
        ASSERT_EQ(chart.series[0].points.size(), 1U);
        EXPECT_EQ(chart.series[0].points[0], (ChartPoint{0, 0}));
        EXPECT_EQ(legend.gPeak, QLatin1String(c.peak));
        EXPECT_EQ(legend.gAt, QLatin1String(c.at));
    }

    // A steel file with one line draws that line.
    {
        ProjectFolder project;
        project.Copy("one_row.stt", "Hall.stt");
        ChartModel chart;
        ChartLegend legend;
        ASSERT_FALSE(DrawResultChart(11, false, ChartLook::Screen, chart, legend, Context(project.Base())));
        EXPECT_EQ(chart.series[0].points, (std::vector<ChartPoint>{{1, 99}}));
        EXPECT_EQ(legend.gPeak, QStringLiteral("99"));
    }

    // A one-zone file still has the zone temperature and the oxygen mass in their columns.
    ProjectFolder project;
    project.Copy("one_zone.pri", "Hall.pri");
    ChartModel chart;
    ChartLegend legend;
    ASSERT_FALSE(DrawResultChart(10, false, ChartLook::Screen, chart, legend, Context(project.Base())));
    EXPECT_EQ(legend.gPeak, QStringLiteral("15.90"));
    ASSERT_FALSE(DrawResultChart(6, false, ChartLook::Screen, chart, legend, Context(project.Base())));
    EXPECT_EQ(legend.gPeak, QStringLiteral("95"));
}

// A row that does not read whole ends the curve there ("468..0" is no 468), and the chart names
// the file and the line under it.
TEST(ResultChartData, ADamagedRowEndsTheCurveAndIsNamedUnderIt)
{
    const auto fixtureWith = [](const char* fixture, const std::string& from, const std::string& to) {
        std::ifstream in(Fixture(fixture), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::size_t at = bytes.find(from);
        return at == std::string::npos ? std::string() : bytes.replace(at, from.size(), to);
    };
    struct DamageRow {
        const char* name;
        int chart;
        int heating;
        const char* file;
        std::string bytes;
        std::vector<double> values; // every point's value, minutes 0, 1, 2 ...
        const char* damage;
    };
    const DamageRow rows[] = {
        {"a letter in a hot zone temperature",
         6,
         1,
         "Hall.pri",
         fixtureWith("two_zone.pri", "   260.400", "   26O.400"),
         {20, 35.5},
         "The zone result file Hall.pri is damaged at line 5"},
        {"a doubled point in a time",
         4,
         1,
         "Hall.pri",
         fixtureWith("two_zone.pri", "   180.0", "   18..0"),
         {0, 0.15, 2.5},
         "The zone result file Hall.pri is damaged at line 6"},
        {"a steel file cut in its last row",
         11,
         1,
         "Hall.stt",
         fixtureWith("two_zone.stt", "   240.0    400.00     95.00\r\n", "   240.0    400.0"),
         {20, 20.77, 25.1, 60.35},
         "The steel temperature file Hall.stt is cut short at line 7"},
        {"a decimal comma in a gas temperature",
         12,
         1,
         "Hall.nat",
         fixtureWith("two_zone.nat", "480.25", "480,25"),
         {20, 120.5},
         "The gas temperature file Hall.nat is damaged at line 5"},
    };
    for (const DamageRow& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_FALSE(row.bytes.empty());
        ProjectFolder project;
        project.Write(row.file, row.bytes);
        ChartModel chart;
        ChartLegend legend;
        ASSERT_FALSE(DrawResultChart(row.chart, false, ChartLook::Screen, chart, legend,
                                     Context(project.Base(), row.heating, QStringLiteral("Hall"))));
        ASSERT_EQ(chart.series[0].points.size(), row.values.size());
        for (std::size_t i = 0; i < row.values.size(); ++i) {
            EXPECT_NEAR(chart.series[0].points[i].value, row.values[i], 1e-9) << "point " << i;
        }
        EXPECT_EQ(chart.footnote, QStringLiteral("Analysis Name: Hall - ") + QString::fromUtf8(row.damage));
    }
}

std::string PriRows(int count)
{
    std::ostringstream text;
    text << "header 1\r\nheader 2\r\n";
    for (int i = 0; i < count; ++i)
        text << fyrel::test::ZoneRow(i) << "\r\n";
    return text.str();
}

TEST(ResultChartData, FailuresShowNothingOfTheEarlierChartAndReportTheErrorNumber)
{
    struct Case {
        const char* name;
        std::string file; // "" for no file
        int number;
        const char* reason; // what the description names after the error's own words
    };
    const auto fixture = [](const char* name) {
        std::ifstream in(Fixture(name), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const std::vector<Case> cases = {
        {"missing file", "", 53, ""},
        {"a header line missing", "header 1\r\n", 62, ""},
        {"header lines and no row", fixture("headers_only.pri"), 62, " (The zone result file Hall.pri holds no row.)"},
        {"no whole row: no value to draw, only its reason", fixture("not_numbers.pri"), 62,
         " (The zone result file Hall.pri is damaged at line 3: it holds no whole row.)"},
        {"one value line more than the point store", PriRows(kChartPointStore + 1), 9, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectFolder project;
        if (!c.file.empty())
            project.Write("Hall.pri", c.file);
        ChartModel chart;
        chart.SetColumnCount(2);
        chart.series[0].points = {{5, 5}};
        chart.title = QStringLiteral("Earlier");
        ChartLegend legend;
        const auto error = DrawResultChart(6, false, ChartLook::Screen, chart, legend, Context(project.Base()));
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->number, c.number);
        if (*c.reason != '\0') {
            EXPECT_TRUE(error->description.endsWith(QString::fromUtf8(c.reason))) << error->description.toStdString();
        }
        // The series is renamed and laid out, with no point and no title of the earlier chart.
        EXPECT_EQ(chart.series[0].name, QStringLiteral("Hot Zone"));
        EXPECT_TRUE(chart.series[0].points.empty());
        EXPECT_EQ(chart.rowCount, 0);
        EXPECT_EQ(chart.title, QStringLiteral("Gas Temperature"));
        EXPECT_TRUE(legend.Caption(label::kPeak).isEmpty());
        EXPECT_EQ(legend.Caption(label::kUnit), QStringLiteral("°C"));
    }

    ProjectFolder project;
    project.Write("Hall.pri", PriRows(kChartPointStore));
    ChartModel chart;
    ChartLegend legend;
    ASSERT_FALSE(DrawResultChart(6, false, ChartLook::Screen, chart, legend, Context(project.Base())));
    EXPECT_EQ(chart.series[0].points.size(), static_cast<std::size_t>(kChartPointStore));
}

TEST(ResultChartData, FileNamesMatchWithoutRegardToCase)
{
    ProjectFolder project;
    project.Copy("two_zone.pri", "Hall.PRI");
    ChartModel chart;
    ChartLegend legend;
    EXPECT_FALSE(DrawResultChart(6, false, ChartLook::Screen, chart, legend, Context(project.Base())));
}

} // namespace
} // namespace fyrel::charts::test
