// Curves added to a chart (AddSerie): the pair colours and solid pens, the row count, and which
// peak the legend and gPeak/gAt keep. Values as listed in chart_data_test.cpp.

#include "chart_support.h"

#include <gtest/gtest.h>

namespace fyrel::charts::test {
namespace {

class Overlay : public ::testing::Test {
protected:
    Overlay()
    {
        project_.Copy("two_zone.pri", "Hall.pri");
        project_.Copy("two_zone.stt", "Hall.stt");
        project_.Copy("two_zone.nat", "Hall.nat");
    }
    void Draw(int type, bool add)
    {
        const auto error = DrawResultChart(type, add, ChartLook::Screen, chart_, legend_, Context(project_.Base()));
        ASSERT_FALSE(error.has_value()) << error->description.toStdString();
    }

    platform::ScopedLocale locale_{kPoint};
    ProjectFolder project_;
    ChartModel chart_;
    ChartLegend legend_;
};

TEST_F(Overlay, LegendKeepsTheLargestMaximum)
{
    struct Case {
        const char* name;
        int first;
        int added;
        const char* peak;
        const char* at;
    };
    const std::vector<Case> cases = {
        {"cold zone over hot zone keeps the hot peak", 6, 5, "411", "3"},
        {"hot zone over cold zone takes the hot peak", 5, 6, "411", "3"},
        {"steel under the hot zone keeps the hot peak", 6, 11, "411", "3"},
        {"the gas at the member above the steel replaces it", 11, 12, "480.25", "2.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draw(c.first, false);
        Draw(c.added, true);
        EXPECT_EQ(legend_.gPeak, QLatin1String(c.peak));
        EXPECT_EQ(legend_.gAt, QLatin1String(c.at));
        EXPECT_EQ(legend_.Caption(label::kPeak), legend_.gPeak);
        EXPECT_EQ(chart_.ColumnCount(), 4);
    }
}

TEST_F(Overlay, AddedMinimumIsAlwaysShown)
{
    // Oxygen's lowest 13.55 is far below the elevation's, yet the added elevation's minimum shows.
    Draw(10, false);
    Draw(7, true);
    EXPECT_EQ(legend_.gPeak, QStringLiteral("0.90"));
    EXPECT_EQ(legend_.gAt, QStringLiteral("3.00"));
    Draw(9, true);
    EXPECT_EQ(legend_.gPeak, QStringLiteral("-1.25"));
}

TEST_F(Overlay, PairsTakeTheirColoursAndSolidPens)
{
    Draw(6, false);
    chart_.series[0].style.penColor = {1, 2, 3};
    chart_.series[0].style.penStyle = pen::kDashed;
    Draw(5, true);
    Draw(11, true);
    Draw(12, true);
    Draw(6, true); // a fifth pair keeps its own pen
    ASSERT_EQ(chart_.ColumnCount(), 10);
    const std::vector<ChartColor> colours = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 255, 255}};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        EXPECT_EQ(chart_.series[i].style.penColor, colours[i]) << "pair " << i + 1;
        EXPECT_EQ(chart_.series[i].style.penStyle, pen::kSolid) << "pair " << i + 1;
    }
    EXPECT_EQ(chart_.series[0].name, QStringLiteral("Hot Zone"));
    EXPECT_EQ(chart_.series[2].name, QStringLiteral("Steel"));
    EXPECT_EQ(chart_.series[3].name, QStringLiteral("Localised Fire"));
    // The title follows the latest curve; the rows are those of the longest.
    EXPECT_EQ(chart_.title, QStringLiteral("Gas Temperature"));
    EXPECT_EQ(chart_.rowCount, 5);

    // Without AddSerie the chart keeps one series, with its own rows.
    project_.Copy("one_row.stt", "Hall.stt");
    Draw(11, false);
    EXPECT_EQ(chart_.ColumnCount(), 2);
    EXPECT_EQ(chart_.rowCount, 1);
    EXPECT_EQ(chart_.series[0].name, QStringLiteral("Steel"));
}

TEST_F(Overlay, PeakCaptionThatIsNoNumberFailsTheAddition)
{
    Draw(6, false);
    legend_.Set(label::kPeak, QString());
    const auto error = DrawResultChart(5, true, ChartLook::Screen, chart_, legend_, Context(project_.Base()));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number, 13);
}

} // namespace
} // namespace fyrel::charts::test
