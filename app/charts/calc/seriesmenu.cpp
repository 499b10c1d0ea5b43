#include "app/charts/calc/seriesmenu.h"

#include "app/charts/calc/chartcatalogue.h"

namespace fyrel::charts {

namespace {

const QString kHotZone = QStringLiteral("Hot Zone Temperature");
const QString kColdZone = QStringLiteral("Cold Zone Temperature");
const QString kSteel = QStringLiteral("Steel Temperature");
const QString kLocalised = QStringLiteral("Localised Fire Temperature");

struct Overlay {
    QString caption; // empty: the item is hidden and keeps its caption
    bool visible = false;
};

} // namespace

SeriesMenuState::SeriesMenuState()
{
    items[1].caption = QStringLiteral("-");
    items[6].caption = QStringLiteral("-");
    items[kOptionsItem].caption = QStringLiteral("Options");
}

void ArrangeSeriesMenu(SeriesMenuState& menu, int chartType, const std::function<bool(int)>& itemEnabled,
    const QString& gasCaption)
{
    auto& items = menu.items;
    if (chartType >= chart::kInterface && chartType <= chart::kOxygen) {
        for (int i = 2; i <= 6; ++i) items[static_cast<std::size_t>(i)].visible = false;
        return;
    }

    QString own;
    std::array<Overlay, 3> overlays; // items 3 to 5
    switch (chartType) {
    case chart::kRhrData:
        own = QStringLiteral("RHR Data");
        overlays[0] = {QStringLiteral("RHR Computed"), true};
        break;
    case chart::kPyrolysisData:
        own = QStringLiteral("Pyrolysis Rate Data");
        overlays[0] = {QStringLiteral("Pyrolysis Rate Computed"), true};
        break;
    case chart::kPyrolysisComputed:
        own = QStringLiteral("Pyrolysis Rate Computed");
        overlays[0] = {QStringLiteral("Pyrolysis Rate Data"), true};
        break;
    case chart::kRhrComputed:
        own = QStringLiteral("RHR Computed");
        overlays[0] = {QStringLiteral("RHR Data"), true};
        break;
    case chart::kColdZone:
    case chart::kHotZone:
        own = chartType == chart::kColdZone ? kColdZone : kHotZone;
        overlays = {Overlay{chartType == chart::kColdZone ? kHotZone : kColdZone, true},
            Overlay{kSteel, itemEnabled(chart::kSteel)}, Overlay{kLocalised, itemEnabled(chart::kGasTemperature)}};
        break;
    case chart::kSteel:
        own = kSteel;
        overlays = {Overlay{kHotZone, true}, Overlay{kColdZone, true}, Overlay{gasCaption, true}};
        break;
    case chart::kGasTemperature:
        own = gasCaption;
        overlays = {Overlay{kHotZone, itemEnabled(chart::kHotZone)}, Overlay{kColdZone, itemEnabled(chart::kColdZone)},
            Overlay{kSteel, true}};
        break;
    default: return;
    }

    items[kSeriesChartItem] = {own, true, true};
    for (std::size_t i = 0; i < overlays.size(); ++i) {
        SeriesMenuItem& item = items[i + 3];
        if (!overlays[i].caption.isEmpty()) item.caption = overlays[i].caption;
        item.visible = overlays[i].visible && !overlays[i].caption.isEmpty();
        item.checked = false;
    }
    items[6].visible = true;
}

SeriesCommand SeriesCommandOf(const QString& caption)
{
    using Kind = SeriesCommand::Kind;
    struct Entry {
        const char* caption;
        Kind kind;
        int chartType;
    };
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
        if (caption == QLatin1String(entry.caption)) return {entry.kind, entry.chartType};
    }
    return {};
}

} // namespace fyrel::charts
