#pragma once

#include <QString>

#include <array>

// The flow chart's ten steps, its status-bar panels and the result chart items, by the numbers
// the rest of the program uses for them.

namespace fyrel::frame {

// The flow-chart steps: the index of the button cmdMain(i).
namespace step {
inline constexpr int kParameters = 0;
inline constexpr int kCompartment = 1;
inline constexpr int kFire = 2;
inline constexpr int kZoneTemperature = 3;
inline constexpr int kSteelProfile = 4;
inline constexpr int kSteelTemperature = 5;
inline constexpr int kElement = 6;
inline constexpr int kFireResistance = 7;
inline constexpr int kStrategy = 8;
inline constexpr int kHeating = 9;
inline constexpr int kCount = 10;
} // namespace step

// The snapshot slot of each page: the page number by which pages register with the main window.
namespace page {
inline constexpr int kCompartment = 1;
inline constexpr int kLayers = 2;
inline constexpr int kFire = 3;
inline constexpr int kSteel = 4;
inline constexpr int kElement = 5;
inline constexpr int kStrategy = 7;
inline constexpr int kParameters = 8;
inline constexpr int kSlenderness = 9;
inline constexpr int kHeating = 10;
} // namespace page

// The status-bar panels, numbered from 1: 1 the project file or a progress text, 2 under the
// progress bar, 3 to 7 the confirmation marks (StepMark) of five pages.
namespace panel {
inline constexpr int kFile = 1;
inline constexpr int kProgress = 2;
inline constexpr int kCompartment = 3;
inline constexpr int kFire = 4;
inline constexpr int kSteel = 5;
inline constexpr int kHeating = 6;
inline constexpr int kElement = 7;
inline constexpr int kCount = 7;
} // namespace panel

// What a flow-chart button does: open the page with that page number, or run a computation.
struct FlowStepInfo {
    QString caption;
    int page = 0;  // 0: a computation step
    QString title; // the caption of the window while the page is shown
    QString help;  // the "What's This?" text of its button
};
const FlowStepInfo& FlowStep(int index);

// The result charts that follow the result files beside the project, in the order of the View
// menu: each has a View item and an entry of the toolbar's chart drop-down, always switched
// together.
enum class ResultItem {
    PyrolysisComputed,
    RhrComputed,
    HotZoneTemperature,
    ColdZoneTemperature,
    InterfaceElevation,
    FireArea,
    FloorPressure,
    OxygenMass,
    GasTemperature,
    SteelTemperature,
};
inline constexpr int kResultItemCount = 10;
using ResultItems = std::array<bool, kResultItemCount>;

struct ResultItemInfo {
    int chart = 0; // the chart identifier it draws, which names its View item
    int entry = 0; // the position in the chart drop-down, from 1
};
const ResultItemInfo& ResultItemOf(ResultItem item);

inline bool& At(ResultItems& items, ResultItem item)
{
    return items[static_cast<std::size_t>(item)];
}
inline bool At(const ResultItems& items, ResultItem item)
{
    return items[static_cast<std::size_t>(item)];
}

} // namespace fyrel::frame
