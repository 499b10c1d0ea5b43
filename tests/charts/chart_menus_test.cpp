// The chart items that the result files allow, the toolbar keys, the window titles, and the series
// menu of each chart with what its items draw.

#include "chart_support.h"

#include "app/charts/calc/chart_catalogue.h"
#include "app/charts/calc/series_menu.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace fyrel::charts::test {
namespace {

TEST(ChartItems, ResultFilesEnableTheirCharts)
{
    struct Case {
        const char* name;
        ResultFilesPresent files;
        int strategy;
        int heating;
        std::vector<int> enabled;
    };
    const std::vector<Case> cases = {
        {"no files", {}, 1, 1, {}},
        {"zone results, combination", {true, false, false}, 1, 1, {3, 4, 5, 6, 7, 8, 9, 10}},
        {"zone results, one zone: no interface elevation", {true, false, false}, 3, 1, {3, 4, 5, 6, 8, 9, 10}},
        {"gas and steel temperatures of a localised fire", {false, true, true}, 2, 1, {11, 12}},
        {"a gas file left with hot-zone heating", {false, true, true}, 2, 0, {11}},
        {"nominal curve", {false, true, false}, 2, 4, {12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto enabled = ResultChartItems(c.files, c.strategy, c.heating);
        for (int type = 1; type <= chart::kCount; ++type) {
            const bool expected = std::find(c.enabled.begin(), c.enabled.end(), type) != c.enabled.end();
            EXPECT_EQ(enabled[static_cast<std::size_t>(type)], expected) << "chart " << type;
        }
    }
}

TEST(ChartItems, FilesAreFoundWithoutRegardToCase)
{
    ProjectFolder project;
    project.Copy("two_zone.pri", "Hall.PRI");
    project.Copy("two_zone.stt", "hall.stt");
    const ResultFilesPresent found = FindResultFiles(project.Folder() + QStringLiteral("Hall.fyr"));
    EXPECT_TRUE(found.zoneResults);
    EXPECT_TRUE(found.steelTemperatures);
    EXPECT_FALSE(found.gasTemperatures);
    EXPECT_FALSE(FindResultFiles(QString()).zoneResults);
}

TEST(ChartItems, TitlesKeysAndCaptions)
{
    EXPECT_EQ(ChartWindowTitle(9, 1), QStringLiteral("Floor Pressure"));
    EXPECT_EQ(ChartWindowTitle(12, 2), QStringLiteral("Localised Fire Temperature"));
    EXPECT_EQ(ChartWindowTitle(12, 3), QStringLiteral("Nominal Fire Temperature"));
    EXPECT_EQ(GasTemperatureCaption(5), QStringLiteral("&Nominal Fire Temperature"));
    EXPECT_EQ(GasTemperatureCaption(0), QStringLiteral("&Localised Fire Temperature"));
    const std::vector<std::pair<const char*, int>> keys = {
        {"prd", 2}, {"rhrd", 1}, {"prc", 3}, {"rhrc", 4}, {"hzt", 6}, {"czt", 5},   {"zie", 7},
        {"fa", 8},  {"fp", 9},   {"om", 10}, {"st", 11},  {"gt", 12}, {"report", 0}};
    for (const auto& [key, type] : keys)
        EXPECT_EQ(ChartOfToolbarKey(QLatin1String(key)), type) << key;
    // Every chart has one View item, in the menu's order.
    std::vector<int> order;
    for (const ViewChartItem& item : ViewChartItems()) {
        if (item.chartType != 0)
            order.push_back(item.chartType);
    }
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3, 4, 6, 5, 7, 8, 9, 10, 12, 11}));
    EXPECT_EQ(ViewItemName(10), QStringLiteral("mnuViewOxygen"));
}

QStringList Shown(const SeriesMenuState& menu)
{
    QStringList shown;
    for (int i = 1; i <= kOptionsItem; ++i) {
        const SeriesMenuItem& item = menu.items[static_cast<std::size_t>(i)];
        if (item.visible)
            shown << (item.checked ? QStringLiteral("*") : QString()) + item.caption;
    }
    return shown;
}

TEST(SeriesMenu, ItemsOfEachChart)
{
    struct Case {
        const char* name;
        int chart;
        std::vector<int> enabledItems;
        QStringList shown; // visible items from mnuSeries(1); "*" marks the check mark
    };
    const QString gas = QStringLiteral("&Nominal Fire Temperature");
    // An overlay is offered only where its own chart's View item is enabled: its data can be drawn.
    const std::vector<Case> cases = {
        {"RHR data with zone results", 1, {4}, {"-", "*RHR Data", "RHR Computed", "-", "Options"}},
        {"RHR data without zone results", 1, {}, {"-", "*RHR Data", "-", "Options"}},
        {"pyrolysis computed with the fire data",
         3,
         {2},
         {"-", "*Pyrolysis Rate Computed", "Pyrolysis Rate Data", "-", "Options"}},
        {"RHR computed without the fire data", 4, {3, 5, 6}, {"-", "*RHR Computed", "-", "Options"}},
        {"cold zone with steel but no gas results",
         5,
         {5, 6, 11},
         {"-", "*Cold Zone Temperature", "Hot Zone Temperature", "Steel Temperature", "-", "Options"}},
        {"hot zone with all results",
         6,
         {5, 6, 11, 12},
         {"-", "*Hot Zone Temperature", "Cold Zone Temperature", "Steel Temperature", "Localised Fire Temperature", "-",
          "Options"}},
        {"floor pressure", 9, {5, 6, 11, 12}, {"-", "Options"}},
        {"steel with every result",
         11,
         {5, 6, 11, 12},
         {"-", "*Steel Temperature", "Hot Zone Temperature", "Cold Zone Temperature", gas, "-", "Options"}},
        {"steel in a nominal fire: no zone results", 11, {11, 12}, {"-", "*Steel Temperature", gas, "-", "Options"}},
        {"steel heated by the hot zone: no gas chart",
         11,
         {5, 6, 11},
         {"-", "*Steel Temperature", "Hot Zone Temperature", "Cold Zone Temperature", "-", "Options"}},
        {"gas at the member without zone results", 12, {11, 12}, {"-", "*" + gas, "Steel Temperature", "-", "Options"}},
        {"gas at the member before the steel", 12, {12}, {"-", "*" + gas, "-", "Options"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeriesMenuState menu;
        const auto enabled = [&c](int type) {
            return std::find(c.enabledItems.begin(), c.enabledItems.end(), type) != c.enabledItems.end();
        };
        ArrangeSeriesMenu(menu, c.chart, enabled, gas);
        EXPECT_EQ(Shown(menu), c.shown);
    }

    // Charts 7 to 10 change no caption or check mark: a later chart sees them again.
    SeriesMenuState menu;
    ArrangeSeriesMenu(
        menu, 6, [](int) { return true; }, gas);
    menu.items[3].checked = true;
    ArrangeSeriesMenu(
        menu, 8, [](int) { return true; }, gas);
    EXPECT_EQ(menu.items[3].caption, QStringLiteral("Cold Zone Temperature"));
    EXPECT_TRUE(menu.items[3].checked);
}

TEST(SeriesMenu, CommandOfEachCaption)
{
    using Kind = SeriesCommand::Kind;
    const std::vector<std::tuple<const char*, Kind, int>> cases = {
        {"Pyrolysis Rate Data", Kind::FireData, 2},
        {"RHR Data", Kind::FireData, 1},
        {"Pyrolysis Rate Computed", Kind::Result, 3},
        {"RHR Computed", Kind::Result, 4},
        {"Hot Zone Temperature", Kind::Result, 6},
        {"Cold Zone Temperature", Kind::Result, 5},
        {"Steel Temperature", Kind::Result, 11},
        {"&Localised Fire Temperature", Kind::Result, 12},
        {"Nominal Fire Temperature", Kind::Result, 12},
        {"Options", Kind::Options, 0},
        {"-", Kind::None, 0},
        {"hot zone temperature", Kind::None, 0},
    };
    for (const auto& [caption, kind, type] : cases) {
        const SeriesCommand command = SeriesCommandOf(QString::fromLatin1(caption));
        EXPECT_EQ(command.kind, kind) << caption;
        EXPECT_EQ(command.chartType, type) << caption;
    }
}

} // namespace
} // namespace fyrel::charts::test
