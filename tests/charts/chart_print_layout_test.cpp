// The printed chart page: picture and legend box positions, and the legend lines.

#include "chart_support.h"

#include "app/charts/calc/chart_print_layout.h"

#include <gtest/gtest.h>

namespace fyrel::charts::test {
namespace {

TEST(ChartPrintLayout, PictureKeepsTheScreenProportions)
{
    // In centimetres: a printable width of 19 cm and the screen chart of 10875 x 7155 twips.
    const PrintGeometry g = ComputePrintGeometry(19, 1, 1, 10875, 7155);
    EXPECT_DOUBLE_EQ(g.left, 1.5);
    EXPECT_DOUBLE_EQ(g.top, 1.25);
    EXPECT_DOUBLE_EQ(g.width, 13.5);
    EXPECT_NEAR(g.height, 8.88, 0.005);
    EXPECT_DOUBLE_EQ(g.legendLeft, 15.1);
    EXPECT_DOUBLE_EQ(g.legendLeft + g.legendWidth, 18.6);
    EXPECT_DOUBLE_EQ(g.textTop, 1.55);
    EXPECT_DOUBLE_EQ(g.labelX, 15.2);
    EXPECT_DOUBLE_EQ(g.valueX, 15.4);

    // In twips a landscape page of 27.7 cm is wider by the difference of the printable widths.
    const double twipsPerCm = 566.93;
    const PrintGeometry landscape = ComputePrintGeometry(27.7 * twipsPerCm, twipsPerCm, twipsPerCm, 10875, 7155);
    EXPECT_NEAR(landscape.width - g.width * twipsPerCm, 8.7 * twipsPerCm, 1e-6);
}

TEST(ChartPrintLayout, LegendLines)
{
    struct Case {
        const char* name;
        const platform::FixedLocale* locale;
        std::vector<std::pair<int, const char*>> captions;
        std::vector<PrintLegendEntry> entries;
    };
    const std::vector<Case> cases = {
        {"result chart: the peak with three decimals",
         &kPoint,
         {{4, "Peak:"}, {0, "0.50"}, {8, "m"}, {13, "At:"}, {1, "3.00"}, {9, "min"}},
         {{"Peak:", ".500 m"}, {"At:", "3.00 min"}}},
        {"result chart under a decimal comma",
         &kComma,
         {{4, "Peak:"}, {0, "411"}, {8, "°C"}, {13, "At:"}, {1, "3"}, {9, "min"}},
         {{"Peak:", "411,000 °C"}, {"At:", "3 min"}}},
        {"fire data: four entries as shown",
         &kPoint,
         {{4, "RHR:"}, {0, "25.00"}, {8, "MW"}, {1, "25.0"}, {2, "40.0"}, {3, "60.0"}},
         {{"RHR:", "25.00 MW"},
          {"Steady State Begins:", "25.0 min"},
          {"Steady State Ends:", "40.0 min"},
          {"Total Time:", "60.0 min"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ScopedLocale locale(*c.locale);
        ChartLegend legend;
        for (const auto& [index, text] : c.captions)
            legend.Set(index, QString::fromUtf8(text));
        EXPECT_EQ(PrintLegendEntries(legend), c.entries);
    }
}

} // namespace
} // namespace fyrel::charts::test
