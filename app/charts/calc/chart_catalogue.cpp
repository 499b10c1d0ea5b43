/*
 * Ties the chart identifiers to menu items, window titles and toolbar keys through constant
 * tables, and decides which result charts are available. FindResultFiles looks on disk, and its
 * flags go to ResultChartItems together with the strategy and heating option; that function
 * touches no files itself. The lookups answer an unknown identifier or key with an empty string or
 * 0. Chart 12 is worded by the heating option, so its caption and title come from functions of
 * their own choice instead of the tables.
 */
#include "app/charts/calc/chart_catalogue.h"

#include "app/document/file_exists.h"
#include "app/document/project_data.h"
#include "platform/files/file_name.h"
#include "platform/files/run_files.h"

#include <QFile>

namespace fyrel::charts {

namespace {

// Position alone sets the menu order; the numbers in the separator names do not run in sequence.
// The array size has to follow the entries, since a size too large would leave trailing items with
// null names.
constexpr std::array<ViewChartItem, 17> kViewItems{{
    {"mnuViewPyrolysis", "&Pyrolysis Rate Data", "Ctrl+F1", chart::kPyrolysisData},
    {"mnuViewRHR", "&RHR Data", "Ctrl+F2", chart::kRhrData},
    {"mnuViewSep1", "-", "", 0},
    {"mnuViewRMFC", "Pyrolysis Rate &Computed", "Ctrl+F3", chart::kPyrolysisComputed},
    {"mnuViewRHRC", "RHR Co&mputed", "Ctrl+F4", chart::kRhrComputed},
    {"mnuViewSep3", "-", "", 0},
    {"mnuViewHotTemp", "Hot Zone &Temperature", "Ctrl+F5", chart::kHotZone},
    {"mnuViewColdTemp", "Cold &Zone Temperature", "Ctrl+F6", chart::kColdZone},
    {"mnuViewHotHeight", "Zones &Interface Elevation", "Ctrl+F7", chart::kInterface},
    {"mnuViewSep2", "-", "", 0},
    {"mnuViewFArea", "Fire &Area", "Ctrl+F8", chart::kFireArea},
    {"mnuViewPress", "&Floor Pressure", "Ctrl+F9", chart::kPressure},
    {"mnuViewOxygen", "&Oxygen Mass", "Ctrl+F11", chart::kOxygen},
    {"mnuViewSep4", "-", "", 0},
    {"mnuViewGasTemp", "&Localised Fire Temperature", "", chart::kGasTemperature},
    {"mnuViewSteelTemp", "&Steel Temperature", "Ctrl+F12", chart::kSteel},
    {"mnuViewSep5", "-", "", 0},
}};

// Window titles by chart identifier; chart 12's depends on the heating.
constexpr std::array<const char*, chart::kCount + 1> kWindowTitles{"",
                                                                   "RHR Data",
                                                                   "Pyrolysis Rate Data",
                                                                   "Pyrolysis Rate Computed",
                                                                   "RHR Computed",
                                                                   "Cold Zone Temperature",
                                                                   "Hot Zone Temperature",
                                                                   "Zones Interface Elevation",
                                                                   "Fire Area",
                                                                   "Floor Pressure",
                                                                   "Oxygen Mass",
                                                                   "Steel Temperature",
                                                                   ""};

// Pairs a toolbar key with a chart identifier.
struct ToolbarKey {
    const char* key;
    int chartType;
};
// The numbers are the identifiers of the chart namespace written out, so they have to change along
// with those constants: "hzt" 6 is kHotZone. The order of the entries does not matter because the
// keys are distinct.
constexpr std::array<ToolbarKey, 12> kToolbarKeys{{{"prd", 2},
                                                   {"rhrd", 1},
                                                   {"prc", 3},
                                                   {"rhrc", 4},
                                                   {"hzt", 6},
                                                   {"czt", 5},
                                                   {"zie", 7},
                                                   {"fa", 8},
                                                   {"fp", 9},
                                                   {"om", 10},
                                                   {"st", 11},
                                                   {"gt", 12}}};

} // namespace

// The span views a constant with static lifetime, so callers may keep it.
std::span<const ViewChartItem> ViewChartItems()
{
    return kViewItems;
}

QString ViewItemName(int chartType)
{
    for (const ViewChartItem& item : kViewItems) {
        // Separators carry chartType 0, so without the second test a request for 0 would return
        // "mnuViewSep1".
        if (item.chartType == chartType && chartType != 0)
            return QString::fromLatin1(item.name);
    }
    return {};
}

QString GasTemperatureCaption(int heatingOption)
{
    return document::HeatingPage::IsNominal(heatingOption) ? QStringLiteral("&Nominal Fire Temperature")
                                                           : QStringLiteral("&Localised Fire Temperature");
}

QString ChartWindowTitle(int chartType, int heatingOption)
{
    // Answered before the table is consulted, because chart 12's entry there is empty.
    if (chartType == chart::kGasTemperature) {
        return document::HeatingPage::IsNominal(heatingOption) ? QStringLiteral("Nominal Fire Temperature")
                                                               : QStringLiteral("Localised Fire Temperature");
    }
    // Entry 0 of the table is a filler that lets an identifier serve directly as the index; this
    // check keeps the index within 1 to 12.
    if (chartType < 1 || chartType > chart::kCount)
        return {};
    return QString::fromLatin1(kWindowTitles[static_cast<std::size_t>(chartType)]);
}

// The comparison is exact and case-sensitive: "hzt" gives 6, "HZT" gives 0.
int ChartOfToolbarKey(const QString& key)
{
    for (const ToolbarKey& entry : kToolbarKeys) {
        if (key == QLatin1String(entry.key))
            return entry.chartType;
    }
    return 0;
}

std::array<bool, chart::kCount + 1> ResultChartItems(const ResultFilesPresent& files, int strategy, int heatingOption)
{
    // Value initialisation makes every flag false, so entries 0, 1 and 2 stay off whatever files
    // exist.
    std::array<bool, chart::kCount + 1> enabled{};
    // Relies on the identifiers 3 to 10 being consecutive and all drawn from the zone results; a
    // new identifier in between would be enabled with them.
    for (int type = chart::kPyrolysisComputed; type <= chart::kOxygen; ++type) {
        enabled[static_cast<std::size_t>(type)] = files.zoneResults;
    }
    // Has to follow the loop, which would switch the flag on again. With zone results and a
    // one-zone strategy, 3 to 6 and 8 to 10 are on and 7 is off.
    if (strategy == document::StrategyPage::kOneZone)
        enabled[chart::kInterface] = false;
    enabled[chart::kGasTemperature] = files.gasTemperatures && heatingOption != document::HeatingPage::kHotZone;
    enabled[chart::kSteel] = files.steelTemperatures;
    return enabled;
}

ResultFilesPresent FindResultFiles(const QString& projectFile)
{
    if (projectFile.isEmpty())
        return {};
    // The path up to its three-letter extension's dot.
    const QString base = projectFile.left(projectFile.size() - 4);
    // The base has lost its dot along with the three letters, so the extension must bring its own.
    // ResolveFileName takes the encoded file name and its answer is decoded again for the
    // existence test, which therefore checks the resolved name and not the one put together here.
    const auto exists = [&](const char* extension) {
        const QString path = base + QLatin1String(extension);
        const std::filesystem::path resolved = platform::ResolveFileName(QFile::encodeName(path).toStdString());
        return document::FileExists(QFile::decodeName(resolved.string().c_str()));
    };
    // The order must match the fields of ResultFilesPresent; all three are bool, so a swap would
    // compile unnoticed.
    return {exists(platform::result_file::kZone), exists(platform::result_file::kGasTemperature),
            exists(platform::result_file::kSteelTemperature)};
}

} // namespace fyrel::charts
