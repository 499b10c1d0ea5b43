/*
 * Keeps a chart's series in step with its column count, two columns to a series, and finds a
 * series by column.
 */
#include "app/charts/calc/chart_model.h"

#include <algorithm>
#include <utility>

namespace fyrel::charts {

namespace {

constexpr std::array<ChartColor, 4> kPairColors{{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 255, 255}}};

} // namespace

ChartColor PairColor(int pair)
{
    if (pair < 1 || pair > static_cast<int>(kPairColors.size()))
        return {};
    return kPairColors[static_cast<std::size_t>(pair - 1)];
}

void ChartModel::SetColumnCount(int columns)
{
    // An odd last column is dropped: 5 columns give 2 series, and a negative count gives none.
    const std::size_t count = static_cast<std::size_t>(std::max(columns, 0) / 2);
    while (series.size() < count) {
        ChartSeries added;
        const ChartColor colour = PairColor(static_cast<int>(series.size()) + 1);
        added.style.penColor = colour;
        added.style.markerFill = colour;
        added.style.markerPen = colour;
        series.push_back(std::move(added));
    }
    // Only ever shrinks, as the loop has already grown the list; remaining series keep their
    // points and style.
    series.resize(count);
}

ChartSeries* ChartModel::SeriesOfColumn(int column)
{
    return const_cast<ChartSeries*>(std::as_const(*this).SeriesOfColumn(column));
}

const ChartSeries* ChartModel::SeriesOfColumn(int column) const
{
    // Without this, column 0 would also reach the first series, because -1 / 2 truncates to 0.
    if (column < 1)
        return nullptr;
    const std::size_t index = static_cast<std::size_t>((column - 1) / 2);
    return index < series.size() ? &series[index] : nullptr;
}

} // namespace fyrel::charts
