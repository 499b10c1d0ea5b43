#pragma once
// The chart page's series menu ("Copy", the chart on display, up to three curves that can be laid
// over it, "Options"): which items a chart offers, and what a chosen item draws.

#include <QString>

#include <array>
#include <functional>

namespace fyrel::charts {

struct SeriesMenuItem {
    QString caption;
    bool visible = true;
    bool checked = false;
};

// Items mnuSeries(1) to mnuSeries(7), element [i] for item i (element 0 unused); "Copy" is always
// there before them. 1 and 6 are separators, 2 the chart on display, 3 to 5 the overlays, 7 "Options".
struct SeriesMenuState {
    SeriesMenuState();
    std::array<SeriesMenuItem, 8> items;
};

inline constexpr int kSeriesChartItem = 2;
inline constexpr int kLastOverlayItem = 5;
inline constexpr int kOptionsItem = 7;

// Sets the items for the chart shown: captions, visibility and check marks. An overlay is shown
// exactly when the View item of its chart is enabled (`itemEnabled(chartType)`), that is when its
// data can be drawn; the gas-temperature item carries `gasCaption`. For charts 7 to 10 every item but Copy, the first
// separator and Options is hidden and no caption or check mark changes.
void ArrangeSeriesMenu(SeriesMenuState& menu, int chartType, const std::function<bool(int)>& itemEnabled,
                       const QString& gasCaption);

// What choosing an item with this caption does.
struct SeriesCommand {
    enum class Kind { None, FireData, Result, Options };
    Kind kind = Kind::None;
    int chartType = 0; // the chart whose curve is added
};
SeriesCommand SeriesCommandOf(const QString& caption);

} // namespace fyrel::charts
