#include "app/frame/calc/step_availability.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace fyrel::frame::test {
namespace {

// Panels 3 to 7 marked by a five-character pattern: 'x' marked, '.' unmarked, '-' panel away
// (a zone run has taken panels 5 to 7 off the status bar).
StepMarkReader Marks(const std::string& pattern)
{
    return [pattern](int panel) -> std::optional<bool> {
        const char c = pattern.at(static_cast<std::size_t>(panel - 3));
        if (c == '-') {
            return std::nullopt;
        }
        return c == 'x';
    };
}

struct RuleRow {
    const char* name;
    int step;
    bool nominal;
    bool zoneResults;
    bool steelResults;
    const char* marks; // panels 3 to 7
    bool expected;
};

TEST(StepRuleTest, EachStepNeedsItsPagesAndResults)
{
    const RuleRow rows[] = {
        {"zone run with compartment and fire confirmed", 3, false, false, false, "xx...", true},
        {"zone run without the fire page", 3, false, false, false, "x.xxx", false},
        {"zone run needs no steel page, also with a nominal curve", 3, true, false, false, "xx...", true},
        {"steel from zone results: compartment, fire, steel profile", 5, false, true, false, "xxx..", true},
        {"steel from zone results needs no heating mark", 5, false, true, false, "xxx.x", true},
        {"steel from zone results without zone results", 5, false, false, false, "xxxxx", false},
        {"steel from zone results without the steel profile", 5, false, true, false, "xx.xx", false},
        {"only compartment and fire confirmed: no steel step", 5, false, false, false, "xx...", false},
        {"nominal steel: steel profile and heating, no zone results", 5, true, false, false, "..xx.", true},
        {"nominal steel without the heating page", 5, true, false, false, "xxx.x", false},
        {"nominal steel during a run (panels away)", 5, true, false, false, "xx---", false},
        {"resistance from zone heating: every page and steel results", 7, false, true, true, "xxxxx", true},
        {"resistance from zone heating without the compartment", 7, false, true, true, ".xxxx", false},
        {"resistance without steel results", 7, false, true, false, "xxxxx", false},
        {"nominal resistance: steel, heating, element", 7, true, false, true, "..xxx", true},
        {"nominal resistance without the element", 7, true, false, true, "..xx.", false},
        {"resistance during a run (panels away)", 7, true, true, true, "xx---", false},
        {"a page step is always available", 1, false, false, false, ".....", true},
    };
    for (const RuleRow& row : rows) {
        EXPECT_EQ(StepRule(row.step, row.nominal, row.zoneResults, row.steelResults, Marks(row.marks)), row.expected)
            << row.name;
    }
}

// A named project in a folder of its own, with the result files a row asks for.
class StepAvailabilityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        project_.ProjectFolder = folder_.path() + QLatin1Char('/');
        project_.ProjectName = QStringLiteral("Hall");
    }

    void Touch(const QString& extension) const
    {
        QFile file(folder_.path() + QStringLiteral("/Hall.") + extension);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    bool Exists(const QString& extension) const
    {
        return QFile::exists(folder_.path() + QStringLiteral("/Hall.") + extension);
    }

    StepAvailability Make(const std::string& marks)
    {
        return StepAvailability(
            project_, results_,
            {Marks(marks), [this] { return changes_; }, [this] { ++chartPageHidden_; }, {}, {}, {}});
    }
    QString ProjectFile() const { return project_.ProjectFolder + QStringLiteral("Hall.fyr"); }

    QTemporaryDir folder_;
    document::ProjectData project_;
    document::ResultState results_;
    document::ConfirmedChanges changes_;
    int chartPageHidden_ = 0;
};

TEST_F(StepAvailabilityTest, ResultItemsFollowTheFilesBesideTheProject)
{
    struct Row {
        const char* name;
        QStringList files;
        int strategy;
        int heating;
        std::map<ResultItem, bool> expected;
    };
    const Row rows[] = {
        {"no results",
         {},
         1,
         2,
         {{ResultItem::HotZoneTemperature, false},
          {ResultItem::InterfaceElevation, false},
          {ResultItem::GasTemperature, false},
          {ResultItem::SteelTemperature, false}}},
        {"zone results, two zones",
         {"pri"},
         2,
         2,
         {{ResultItem::HotZoneTemperature, true},
          {ResultItem::InterfaceElevation, true},
          {ResultItem::OxygenMass, true},
          {ResultItem::GasTemperature, false}}},
        {"zone results, one zone: no interface",
         {"PRI"},
         3,
         2,
         {{ResultItem::HotZoneTemperature, true}, {ResultItem::InterfaceElevation, false}}},
        {"gas and steel temperatures, localised fire",
         {"nat", "stt"},
         1,
         1,
         {{ResultItem::GasTemperature, true}, {ResultItem::SteelTemperature, true}, {ResultItem::FireArea, false}}},
        {"hot-zone heating has no gas temperature chart",
         {"pri", "nat", "stt"},
         1,
         0,
         {{ResultItem::GasTemperature, false}, {ResultItem::SteelTemperature, true}}},
    };
    for (const Row& row : rows) {
        for (const char* extension : {"pri", "PRI", "nat", "stt"}) {
            QFile::remove(folder_.path() + QStringLiteral("/Hall.") + QLatin1String(extension));
        }
        for (const QString& extension : row.files) {
            Touch(extension);
        }
        project_.strategy.optStrategy = row.strategy;
        project_.heating.optHeating = row.heating;
        StepAvailability steps = Make(".....");
        steps.InitMenus(ProjectFile());
        for (const auto& [item, enabled] : row.expected) {
            EXPECT_EQ(steps.ItemEnabled(item), enabled) << row.name << ", item " << static_cast<int>(item);
        }
    }
}

// A one-zone run has no interface: its item is off after a reopen as after the run, whatever an
// earlier project left.
TEST_F(StepAvailabilityTest, OneZoneTurnsTheInterfaceItemOff)
{
    Touch(QStringLiteral("pri"));
    StepAvailability steps = Make(".....");
    steps.InitMenus(ProjectFile());
    ASSERT_TRUE(steps.ItemEnabled(ResultItem::InterfaceElevation)) << "two zones have an interface";
    project_.strategy.optStrategy = document::StrategyPage::kOneZone;
    steps.InitMenus(ProjectFile());
    EXPECT_FALSE(steps.ItemEnabled(ResultItem::InterfaceElevation));
    EXPECT_TRUE(steps.ItemEnabled(ResultItem::HotZoneTemperature));
    QFile::remove(folder_.path() + QStringLiteral("/Hall.pri"));
    steps.InitMenus(ProjectFile());
    EXPECT_FALSE(steps.ItemEnabled(ResultItem::InterfaceElevation))
        << "without .pri it is disabled whatever the strategy";
}

TEST_F(StepAvailabilityTest, NoProjectDisablesEveryResultItemAndKeepsTheFlags)
{
    Touch(QStringLiteral("pri"));
    StepAvailability steps = Make(".....");
    steps.InitMenus(ProjectFile());
    ASSERT_TRUE(steps.ItemEnabled(ResultItem::FloorPressure));
    steps.InitMenus(QString());
    for (int i = 0; i < kResultItemCount; ++i) {
        EXPECT_FALSE(steps.Items()[static_cast<std::size_t>(i)]) << "item " << i;
    }
    EXPECT_TRUE(results_.ZoneResultsReady);
    EXPECT_EQ(chartPageHidden_, 2) << "every refresh closes the chart page";
}

TEST_F(StepAvailabilityTest, AnOpenedProjectWithResultsHasItsStepsAtOnce)
{
    struct Row {
        const char* name;
        int heating;
        bool step5;
        bool step7;
    };
    const Row rows[] = {
        {"localised fire", 1, true, true},
        {"maximum of both", 2, true, true},
        {"ISO curve", 3, true, true},
        // No ".nat" is written for the hot zone, so only a fresh computation counts.
        {"hot zone, the files of an earlier heating", 0, true, true},
    };
    Touch(QStringLiteral("pri"));
    Touch(QStringLiteral("nat"));
    Touch(QStringLiteral("stt"));
    for (const Row& row : rows) {
        results_ = {};
        project_.heating.optHeating = row.heating;
        StepAvailability steps = Make("xxxxx");
        steps.EnableSteps();
        EXPECT_TRUE(steps.StepEnabled(3)) << row.name;
        EXPECT_EQ(steps.StepEnabled(5), row.step5) << row.name;
        EXPECT_EQ(steps.StepEnabled(7), row.step7) << row.name;
    }
}

TEST_F(StepAvailabilityTest, HotZoneHeatingWithoutGasFileWaitsForTheSteelComputation)
{
    Touch(QStringLiteral("pri"));
    Touch(QStringLiteral("stt"));
    project_.heating.optHeating = 0;
    StepAvailability steps = Make("xxxxx");
    steps.EnableSteps();
    EXPECT_TRUE(steps.StepEnabled(5));
    EXPECT_FALSE(steps.StepEnabled(7));
    EXPECT_FALSE(steps.ItemEnabled(ResultItem::GasTemperature));
    results_.SteelResultsReady = true; // the steel-temperature step succeeded
    steps.EnableSteps();
    EXPECT_TRUE(steps.StepEnabled(7));
}

TEST_F(StepAvailabilityTest, AConfirmedZoneChangeDeletesStaleResultsBeforeTheItemsFollowThem)
{
    Touch(QStringLiteral("pri"));
    Touch(QStringLiteral("out"));
    Touch(QStringLiteral("nat"));
    Touch(QStringLiteral("stt"));
    project_.heating.optHeating = 1;
    changes_.FireDirty = true;
    results_ = {true, true};
    StepAvailability steps = Make("xxxxx");
    steps.EnableSteps();
    EXPECT_FALSE(Exists(QStringLiteral("pri")));
    EXPECT_FALSE(Exists(QStringLiteral("out")));
    EXPECT_FALSE(Exists(QStringLiteral("nat"))) << "localised-fire heating comes from the zone results";
    EXPECT_FALSE(results_.ZoneResultsReady);
    EXPECT_FALSE(results_.SteelResultsReady);
    EXPECT_TRUE(steps.StepEnabled(3));
    EXPECT_FALSE(steps.StepEnabled(5));
    EXPECT_FALSE(steps.StepEnabled(7));
    EXPECT_FALSE(steps.ItemEnabled(ResultItem::HotZoneTemperature));
    EXPECT_FALSE(steps.ItemEnabled(ResultItem::SteelTemperature));
}

} // namespace
} // namespace fyrel::frame::test
