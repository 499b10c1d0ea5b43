// The fire-data charts 1 and 2 drawn into a chart: the design fire of the worked example (Medium
// growth, 100 m², 250 kW/m², q_f,d 500 MJ/m², m 0.8, Hc 17.5 MJ/kg: 25 MW from 25 to 40 min, out at
// 60 min), the user fire table, overlays and the cases that draw nothing.

#include "chart_support.h"

#include "app/charts/calc/axis_scale.h"
#include "app/charts/calc/document_fire_input.h"
#include "app/charts/calc/fire_data_chart.h"

#include <gtest/gtest.h>

namespace fyrel::charts::test {
namespace {

FireChartInput WorkedExample()
{
    FireChartInput input;
    input.design.growthTime = 300;
    input.design.fireArea = 100;
    input.design.rhrDensity = 250;
    input.design.fireLoad = 625; // x 0.8 = 500 MJ/m²
    input.design.deltaQ1 = 1;
    input.design.deltaQ2 = 1;
    input.design.deltaN = 1;
    input.design.heatOfCombustion = 17.5;
    input.design.efficiency = 0.8F;
    return input;
}

FireChartOutcome Draw(pages::fire::FireChartType type, bool add, ChartModel& chart, ChartLegend& legend,
                      const FireChartInput& input, ChartLook look = ChartLook::Screen)
{
    return DrawFireChart(type, add, look, chart, legend, input, QStringLiteral("Office"),
                         [](const QString& text, const ChartFont&) { return 80.0 * static_cast<double>(text.size()); });
}

TEST(FireDataChart, DesignFireOfTheWorkedExample)
{
    platform::ScopedLocale locale(kPoint);
    struct Case {
        const char* name;
        pages::fire::FireChartType type;
        const char* title;
        const char* axisTitle;
        const char* seriesName;
        const char* format;
        const char* quantity;
        const char* unit;
        const char* peak;
        double peakValue;
        double axisMaximum;
        bool dotShown;
    };
    const std::vector<Case> cases = {
        {"rate of heat release", pages::fire::FireChartType::Rhr, "Rate of Heat Release", "MW", "RHR Data", "0.0",
         "RHR:", "MW", "25.00", 25.0, 26.0, false},
        {"pyrolysis rate", pages::fire::FireChartType::Pyrolysis, "Pyrolysis Rate", "kg/sec", "rmf Data", "0.00",
         "mf:", "kg/s", "1.79", 25.0 / 14.0, 1.8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartModel chart;
        ChartLegend legend;
        const FireChartOutcome outcome = Draw(c.type, false, chart, legend, WorkedExample());
        ASSERT_TRUE(outcome.drawn);
        EXPECT_EQ(chart.title, QLatin1String(c.title));
        EXPECT_EQ(chart.y.title, QLatin1String(c.axisTitle));
        EXPECT_EQ(chart.x.title, QStringLiteral("Time [min]"));
        EXPECT_EQ(chart.y.labelFormat, QLatin1String(c.format));
        ASSERT_EQ(chart.ColumnCount(), 2);
        EXPECT_EQ(chart.series[0].name, QLatin1String(c.seriesName));
        EXPECT_EQ(chart.rowCount, 53);
        const auto& points = chart.series[0].points;
        ASSERT_EQ(points.size(), 53U);
        EXPECT_NEAR(points[50].time, 25.0, 1e-9);
        EXPECT_NEAR(points[50].value, c.peakValue, 1e-6);
        EXPECT_NEAR(points[51].time, 40.0, 1e-9);
        EXPECT_NEAR(points[52].time, 60.0, 1e-9);
        EXPECT_EQ(points[52].value, 0.0);
        EXPECT_DOUBLE_EQ(ResolveAxis(chart, chart.y, false).maximum, c.axisMaximum);

        EXPECT_EQ(legend.Caption(label::kQuantity), QLatin1String(c.quantity));
        EXPECT_EQ(legend.Caption(label::kUnit), QLatin1String(c.unit));
        EXPECT_EQ(legend.Caption(label::kPeak), QLatin1String(c.peak));
        EXPECT_EQ(legend.Caption(label::kTime1), QStringLiteral("25.0"));
        EXPECT_EQ(legend.Caption(label::kTime2), QStringLiteral("40.0"));
        EXPECT_EQ(legend.Caption(label::kTime3), QStringLiteral("60.0"));
        EXPECT_EQ(legend.gPeak, QLatin1String(c.peak));
        EXPECT_EQ(legend.gAt, QStringLiteral("25.0"));
        EXPECT_EQ(legend.lbltfire, (std::array<QString, 3>{"1500", "2400", "3600"}));
        EXPECT_EQ(legend.lblrmfmax, QStringLiteral("1.785714"));
        EXPECT_EQ(legend.Visible(label::kDot), c.dotShown);
        EXPECT_FALSE(legend.Visible(label::kAt));
        EXPECT_TRUE(legend.Visible(label::kSteadyBegins));
    }
}

// The legend is as wide as the names it shows, the fire data's own included: on the first chart of
// a session the series had no name yet when a layout before the naming measured it.
TEST(FireDataChart, LegendHoldsTheNameOfTheFireData)
{
    platform::ScopedLocale locale(kPoint);
    struct Case {
        const char* name;
        pages::fire::FireChartType type;
        bool add;
        const char* widest;
    };
    const std::vector<Case> cases = {
        {"first rate of heat release of a session", pages::fire::FireChartType::Rhr, false, "RHR Data"},
        {"first pyrolysis rate of a session", pages::fire::FireChartType::Pyrolysis, false, "rmf Data"},
        {"laid over a chart of a shorter name", pages::fire::FireChartType::Rhr, true, "RHR Data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartModel chart;
        ChartLegend legend;
        if (c.add) {
            chart.SetColumnCount(2);
            chart.series[0].name = QStringLiteral("Steel");
        }
        ASSERT_TRUE(Draw(c.type, c.add, chart, legend, WorkedExample()).drawn);
        // 80 twips a letter, and the room for the line sample.
        EXPECT_DOUBLE_EQ(chart.legendRect.left,
                         chart.width - (80.0 * static_cast<double>(QLatin1String(c.widest).size()) + kLegendPadding));
        EXPECT_DOUBLE_EQ(chart.plotRect.right, chart.legendRect.left);
    }
}

TEST(FireDataChart, OverlayPensAndSmallerPeak)
{
    platform::ScopedLocale locale(kPoint);
    ChartModel chart;
    ChartLegend legend;
    chart.SetColumnCount(2);
    chart.series[0].style.penStyle = pen::kDashed;
    legend.Set(label::kPeak, QStringLiteral("30.00"));
    legend.gPeak = QStringLiteral("30.00");
    legend.gAt = QStringLiteral("12.0");

    ASSERT_TRUE(Draw(pages::fire::FireChartType::Rhr, true, chart, legend, WorkedExample()).drawn);
    ASSERT_EQ(chart.ColumnCount(), 4);
    EXPECT_EQ(chart.series[0].style.penStyle, pen::kSolid);
    EXPECT_EQ(chart.series[1].style.penStyle, pen::kDashed);
    // A smaller peak leaves the legend and the report's peak; the key values are written anyway.
    EXPECT_EQ(legend.Caption(label::kPeak), QStringLiteral("30.00"));
    EXPECT_EQ(legend.gPeak, QStringLiteral("30.00"));
    EXPECT_EQ(legend.gAt, QStringLiteral("12.0"));
    EXPECT_EQ(legend.lbltfire[2], QStringLiteral("3600"));

    ASSERT_TRUE(Draw(pages::fire::FireChartType::Rhr, true, chart, legend, WorkedExample()).drawn);
    ASSERT_EQ(chart.ColumnCount(), 6);
    EXPECT_EQ(chart.series[2].style.penStyle, pen::kDitted);

    // A larger peak takes the legend.
    legend.Set(label::kPeak, QStringLiteral("10.00"));
    ASSERT_TRUE(Draw(pages::fire::FireChartType::Rhr, true, chart, legend, WorkedExample()).drawn);
    EXPECT_EQ(chart.ColumnCount(), 8);
    EXPECT_EQ(legend.gPeak, QStringLiteral("25.00"));
}

TEST(FireDataChart, UserFireTable)
{
    platform::ScopedLocale locale(kComma);
    pages::fire::UserFireTable table;
    // A plateau: the peak is first reached at 10 min.
    const std::vector<std::array<double, 3>> rows = {{0, 0, 0}, {600, 2, 0.1}, {1200, 2, 0.1}, {2000, 1, 0.05}};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < 3; ++c)
            table.Cell(static_cast<int>(r) + 1, c + 1) = rows[r][static_cast<std::size_t>(c)];
    }
    FireChartInput input;
    input.designFire = false;
    input.userTable = &table;
    input.userPoints = 4;
    ChartModel chart;
    ChartLegend legend;
    legend.gPeak = QStringLiteral("0");
    legend.gAt = QStringLiteral("0");
    ASSERT_TRUE(Draw(pages::fire::FireChartType::Rhr, false, chart, legend, input).drawn);
    EXPECT_EQ(legend.Caption(label::kPeak), QStringLiteral("2,00"));
    EXPECT_EQ(legend.Caption(label::kTime1), QString());
    EXPECT_EQ(legend.Caption(label::kTime2), QString());
    EXPECT_EQ(legend.Caption(label::kTime3), QStringLiteral("33,33333"));
    // The report's peak is the table's, as for a design fire, and not whatever was drawn before.
    EXPECT_EQ(legend.gPeak, QStringLiteral("2,00"));
    EXPECT_EQ(legend.gAt, QStringLiteral("10,0"));
    EXPECT_EQ(chart.y.labelFormat, QStringLiteral("0,0"));
    ASSERT_EQ(chart.series[0].points.size(), 4U);
    EXPECT_EQ(chart.series[0].points[1], (ChartPoint{10, 2}));
    EXPECT_DOUBLE_EQ(chart.y.maximum, 3.0);

    // Laid over a chart with a larger peak, the table leaves that peak alone.
    legend.Set(label::kPeak, QStringLiteral("30,00"));
    legend.gPeak = QStringLiteral("30,00");
    legend.gAt = QStringLiteral("12,0");
    ASSERT_TRUE(Draw(pages::fire::FireChartType::Rhr, true, chart, legend, input).drawn);
    EXPECT_EQ(legend.gPeak, QStringLiteral("30,00"));
    EXPECT_EQ(legend.gAt, QStringLiteral("12,0"));

    // No points: the legend shows 0 and the chart and the report's peak stay as they were.
    input.userPoints = 0;
    EXPECT_FALSE(Draw(pages::fire::FireChartType::Pyrolysis, false, chart, legend, input).drawn);
    EXPECT_EQ(legend.gPeak, QStringLiteral("30,00"));
    EXPECT_EQ(legend.Caption(label::kPeak), QStringLiteral("0,00"));
    EXPECT_EQ(legend.Caption(label::kTime3), QStringLiteral("0"));
    EXPECT_EQ(legend.Caption(label::kQuantity), QStringLiteral("mf:"));
    EXPECT_EQ(chart.series[0].name, QStringLiteral("RHR Data"));
}

TEST(FireDataChart, DesignFireWithoutCurveDrawsNothing)
{
    platform::ScopedLocale locale(kPoint);
    struct Case {
        const char* name;
        FireChartInput input;
        bool undefined;
    };
    FireChartInput noArea = WorkedExample();
    noArea.design.fireArea = 0;
    FireChartInput noGrowth = WorkedExample();
    noGrowth.design.growthTime = 0;
    const std::vector<Case> cases = {{"no fire area: zero peak", noArea, false}, {"no growth time", noGrowth, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartModel chart;
        ChartLegend legend;
        const ChartLegend before;
        const FireChartOutcome outcome = Draw(pages::fire::FireChartType::Rhr, false, chart, legend, c.input);
        EXPECT_FALSE(outcome.drawn);
        EXPECT_EQ(outcome.undefined.isEmpty(), !c.undefined);
        EXPECT_EQ(chart.ColumnCount(), 0);
        EXPECT_EQ(legend.Caption(label::kQuantity), QStringLiteral("RHR:"));
        EXPECT_EQ(legend.Caption(label::kPeak), before.Caption(label::kPeak));
        EXPECT_EQ(legend.lbltfire, before.lbltfire);
    }
}

TEST(FireDataChart, ReportLookWidensTheLinesOnly)
{
    platform::ScopedLocale locale(kPoint);
    ChartModel chart = ReportChartDesign();
    const ChartModel design = chart;
    ChartLegend legend;
    ASSERT_TRUE(Draw(pages::fire::FireChartType::Rhr, false, chart, legend, WorkedExample(), ChartLook::Report).drawn);
    EXPECT_EQ(chart.footnote, QStringLiteral("Analysis Name: Office"));
    EXPECT_EQ(chart.series[0].style.penWidth, 90);
    EXPECT_FALSE(chart.series[0].style.markersShown);
    EXPECT_EQ(chart.plotRect, design.plotRect);
    EXPECT_EQ(chart.titleFont, design.titleFont);
}

TEST(FireDataChart, InputsFromTheDocument)
{
    platform::ScopedLocale locale(kComma);
    document::ProjectData project;
    project.compartment.txtRectCompartment = {"3", "10", "", ""};
    project.fire.txtFireArea = QStringLiteral("100");
    project.fire.txtFRArea = QStringLiteral("100");
    project.fire.msgFireCurve1 = {"Office", "Medium", "250", "625", "1"};
    project.parameters.txtParameters[document::parameter::kHeatOfCombustion] = QStringLiteral("17,5");
    project.parameters.txtParameters[document::parameter::kEfficiency] = QStringLiteral("0,8");
    std::array<float, 12> factors;
    factors.fill(1.0F);
    pages::fire::UserFireTable table;
    FireChartInput input = FireChartInputOf(project, factors, table);
    EXPECT_TRUE(input.designFire);
    EXPECT_TRUE(input.floorAreaNil); // rectangular, depth empty
    EXPECT_EQ(input.design.growthTime, 300.0F);
    EXPECT_EQ(input.design.heatOfCombustion, 17.5F);
    ChartModel chart;
    ChartLegend legend;
    ASSERT_TRUE(Draw(pages::fire::FireChartType::Rhr, false, chart, legend, input).drawn);
    EXPECT_EQ(legend.gPeak, QStringLiteral("25,00"));

    project.compartment.optCompartment = 1;
    project.fire.optFireCurve = 1;
    project.fire.UserFirePoints = 2;
    project.fire.UserFireData[0] = {document::StoreCell::Double(0), document::StoreCell::Double(0), {}, {}};
    project.fire.UserFireData[1] = {document::StoreCell::Text("900"), document::StoreCell::Text("1,5"), {}, {}};
    input = FireChartInputOf(project, factors, table);
    EXPECT_FALSE(input.designFire);
    EXPECT_FALSE(input.floorAreaNil);
    ASSERT_TRUE(Draw(pages::fire::FireChartType::Rhr, false, chart, legend, input).drawn);
    EXPECT_EQ(chart.series[0].points, (std::vector<ChartPoint>{{0, 0}, {15, 1.5}}));
    EXPECT_EQ(legend.Caption(label::kPeak), QStringLiteral("1,50"));
}

} // namespace
} // namespace fyrel::charts::test
