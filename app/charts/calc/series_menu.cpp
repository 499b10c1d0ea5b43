/*
 * Decides what the chart's series menu offers and what a chosen caption means. ArrangeSeriesMenu
 * ticks the chart being shown and lists the curves that can be laid over it; SeriesCommandOf turns
 * a caption back into a drawing command. The two are tied only by the caption text, so a caption
 * changed in one must be changed in the other too.
 */
#include "app/charts/calc/series_menu.h"

#include "app/charts/calc/chart_catalogue.h"

namespace fyrel::charts {

namespace {

const QString kHotZone = QStringLiteral("Hot Zone Temperature");
const QString kColdZone = QStringLiteral("Cold Zone Temperature");
const QString kSteel = QStringLiteral("Steel Temperature");
const QString kLocalised = QStringLiteral("Localised Fire Temperature");

// An overlay candidate: the chart whose curve it adds and its caption (empty: keep the caption).
struct Overlay {
    // Zero stands for no chart, so an entry left at its default hides its menu item.
    int chartType = 0; // 0: no overlay in this item
    QString caption;
};

} // namespace

SeriesMenuState::SeriesMenuState()
{
    // Items 1 and 6 are separators around the series items. Their caption matches no command.
    items[1].caption = QStringLiteral("-");
    items[6].caption = QStringLiteral("-");
    items[kOptionsItem].caption = QStringLiteral("Options");
}

void ArrangeSeriesMenu(SeriesMenuState& menu, int chartType, const std::function<bool(int)>& itemEnabled,
                       const QString& gasCaption)
{
    auto& items = menu.items;
    // The test relies on the chart numbers from kInterface to kOxygen being consecutive. These
    // charts take no overlay, so the series items and the separator below them disappear.
    if (chartType >= chart::kInterface && chartType <= chart::kOxygen) {
        for (int i = 2; i <= 6; ++i)
            items[static_cast<std::size_t>(i)].visible = false;
        return;
    }

    QString own;
    std::array<Overlay, 3> overlays; // items 3 to 5
    switch (chartType) {
    case chart::kRhrData:
        own = QStringLiteral("RHR Data");
        // Only the first overlay is filled, as a fire-data chart is compared with its computed
        // counterpart alone and the reverse; items 4 and 5 stay hidden.
        overlays[0] = {chart::kRhrComputed, QStringLiteral("RHR Computed")};
        break;
    case chart::kPyrolysisData:
        own = QStringLiteral("Pyrolysis Rate Data");
        overlays[0] = {chart::kPyrolysisComputed, QStringLiteral("Pyrolysis Rate Computed")};
        break;
    case chart::kPyrolysisComputed:
        own = QStringLiteral("Pyrolysis Rate Computed");
        overlays[0] = {chart::kPyrolysisData, QStringLiteral("Pyrolysis Rate Data")};
        break;
    case chart::kRhrComputed:
        own = QStringLiteral("RHR Computed");
        overlays[0] = {chart::kRhrData, QStringLiteral("RHR Data")};
        break;
    case chart::kColdZone:
    case chart::kHotZone: {
        const bool cold = chartType == chart::kColdZone;
        own = cold ? kColdZone : kHotZone;
        // Each zone chart offers the other zone first, then the steel and the gas temperature, so
        // the chart shown is never offered as its own overlay.
        overlays = {Overlay{cold ? chart::kHotZone : chart::kColdZone, cold ? kHotZone : kColdZone},
                    Overlay{chart::kSteel, kSteel}, Overlay{chart::kGasTemperature, kLocalised}};
        break;
    }
    case chart::kSteel:
        own = kSteel;
        overlays = {Overlay{chart::kHotZone, kHotZone}, Overlay{chart::kColdZone, kColdZone},
                    Overlay{chart::kGasTemperature, gasCaption}};
        break;
    case chart::kGasTemperature:
        own = gasCaption;
        overlays = {Overlay{chart::kHotZone, kHotZone}, Overlay{chart::kColdZone, kColdZone},
                    Overlay{chart::kSteel, kSteel}};
        break;
    // An unknown chart leaves the menu exactly as the last call arranged it.
    default: return;
    }

    // A curve is offered only where its own chart can be drawn: an item without data behind it
    // would only end in an error.
    items[kSeriesChartItem] = {own, true, true};
    for (std::size_t i = 0; i < overlays.size(); ++i) {
        // Overlays 0 to 2 go to items 3 to 5.
        SeriesMenuItem& item = items[i + 3];
        const Overlay& overlay = overlays[i];
        if (!overlay.caption.isEmpty())
            item.caption = overlay.caption;
        // The zero test comes first, so itemEnabled is not asked about a chart that does not
        // exist.
        item.visible = overlay.chartType != 0 && itemEnabled(overlay.chartType);
        // Clears the tick a former arrangement or choice may have left; only the chart's own item
        // starts ticked.
        item.checked = false;
    }
    // Shown again because a chart without overlays may have hidden it before.
    items[6].visible = true;
}

// Looks the caption up by exact text, upper and lower case included.
SeriesCommand SeriesCommandOf(const QString& caption)
{
    using Kind = SeriesCommand::Kind;
    struct Entry {
        const char* caption;
        Kind kind;
        int chartType;
    };
    // The gas temperature captions are listed with and without the "&" that marks a menu shortcut
    // key, since the comparison does not strip it. The kind separates the two charts drawn from
    // the fire input from those read out of result files.
    static constexpr std::array<Entry, 12> kCommands{{
        {"Pyrolysis Rate Data", Kind::FireData, chart::kPyrolysisData},
        {"RHR Data", Kind::FireData, chart::kRhrData},
        {"Pyrolysis Rate Computed", Kind::Result, chart::kPyrolysisComputed},
        {"RHR Computed", Kind::Result, chart::kRhrComputed},
        {"Hot Zone Temperature", Kind::Result, chart::kHotZone},
        {"Cold Zone Temperature", Kind::Result, chart::kColdZone},
        {"Steel Temperature", Kind::Result, chart::kSteel},
        {"Localised Fire Temperature", Kind::Result, chart::kGasTemperature},
        {"&Localised Fire Temperature", Kind::Result, chart::kGasTemperature},
        {"Nominal Fire Temperature", Kind::Result, chart::kGasTemperature},
        {"&Nominal Fire Temperature", Kind::Result, chart::kGasTemperature},
        {"Options", Kind::Options, 0},
    }};
    for (const Entry& entry : kCommands) {
        if (caption == QLatin1String(entry.caption))
            return {entry.kind, entry.chartType};
    }
    // A separator or an unknown caption gives the default command.
    return {};
}

} // namespace fyrel::charts
