#pragma once
// The twelve charts by identifier: their View menu items (name, caption, shortcut), the window
// titles of the chart page, the keys of the toolbar's chart drop-down, and which chart items the
// result files beside the project make available.

#include <QString>

#include <array>
#include <span>

namespace fyrel::charts {

// Chart identifiers.
namespace chart {
inline constexpr int kRhrData = 1;
inline constexpr int kPyrolysisData = 2;
inline constexpr int kPyrolysisComputed = 3;
inline constexpr int kRhrComputed = 4;
inline constexpr int kColdZone = 5;
inline constexpr int kHotZone = 6;
inline constexpr int kInterface = 7;
inline constexpr int kFireArea = 8;
inline constexpr int kPressure = 9;
inline constexpr int kOxygen = 10;
inline constexpr int kSteel = 11;
inline constexpr int kGasTemperature = 12;
inline constexpr int kCount = 12;
} // namespace chart

// One chart item of the View menu, in menu order. Separators have chartType 0.
struct ViewChartItem {
    const char* name;     // the item's objectName
    const char* caption;  // with its "&" mnemonic; chart 12's follows the heating choice
    const char* shortcut; // QKeySequence text, "" for none
    int chartType;
};

// The View menu's chart items and separators, from "&Pyrolysis Rate Data" to the separator before
// "R&eport" (which the report owns).
std::span<const ViewChartItem> ViewChartItems();

// The View item name of a chart ("mnuViewHotTemp" for 6).
QString ViewItemName(int chartType);

// The caption of the gas-temperature item for a heating option: "&Localised Fire Temperature" for
// the hot zone, the localised fire and the maximum of both, "&Nominal Fire Temperature" for the
// nominal curves.
QString GasTemperatureCaption(int heatingOption);

// The chart page's window title of a chart (before " - " and the project name).
QString ChartWindowTitle(int chartType, int heatingOption);

// The chart of a key of the toolbar's chart drop-down ("hzt" 6 ...); 0 for any other key.
int ChartOfToolbarKey(const QString& key);

// Which result files lie beside the project.
struct ResultFilesPresent {
    bool zoneResults = false;       // ".pri"
    bool gasTemperatures = false;   // ".nat"
    bool steelTemperatures = false; // ".stt"
};

// Enabled flags of the chart items 3 to 12 by the result files (index = chart identifier; 1 and 2
// are the fire page's business and stay false here): the zone results enable 3 to 10, less the
// interface elevation after a one-zone strategy (3); the gas temperatures 12, unless the member is
// heated by the hot zone (heating option 0); the steel temperatures 11.
std::array<bool, chart::kCount + 1> ResultChartItems(const ResultFilesPresent& files, int strategy, int heatingOption);

// The result files beside a project file (its path with the three-letter extension replaced),
// matched without regard to case; an untitled project ("") has none.
ResultFilesPresent FindResultFiles(const QString& projectFile);

} // namespace fyrel::charts
