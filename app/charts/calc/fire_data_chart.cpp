/*
 * Draws the design fire or the user fire table as a chart series and keeps the legend in step.
 * DrawFireChart switches the legend's captions first, then computes the curve, writes the peak
 * values and hands the points to Draw. A fire without a curve returns before Draw, so the chart
 * model is untouched although the legend has changed. The report's peak is written only when the
 * legend's values were, which keeps the two on the same curve.
 */
#include "app/charts/calc/fire_data_chart.h"

#include "app/charts/calc/chart_numbers.h"
#include "app/document/locale_numbers.h"

#include <optional>

namespace fyrel::charts {

namespace {

// The legend values, unless an overlay's peak is not above the peak shown.
bool WriteLegendValues(ChartLegend& legend, bool addSerie, float peak, const std::array<std::string, 4>& values)
{
    // The comparison is with the caption as displayed, so an equal peak leaves the first curve's
    // values: 12.5 shown and 12.5 overlaid changes nothing. A caption that does not read as a
    // number is overwritten.
    if (addSerie) {
        const std::optional<double> shown = ReadCaption(legend.Caption(label::kPeak));
        if (shown && *shown >= peak)
            return false;
    }
    // The four values go to consecutive captions starting at kPeak, so the label numbers must stay
    // in that order.
    for (int i = 0; i < 4; ++i)
        legend.Set(label::kPeak + i, UserNumberText(values[static_cast<std::size_t>(i)]));
    return true;
}

// The peak under the report's figure follows the legend's, for a user fire table as for a design
// fire: left alone it would read as a peak the fire never had.
void SetReportPeak(ChartLegend& legend, const pages::fire::FireDataChart& data)
{
    legend.gPeak = UserNumberText(data.reportPeak);
    legend.gAt = UserNumberText(data.reportAt);
}

// Sets up the columns, lays the chart out, then fills axes and points. Each series takes two
// columns, so the new one is at the back of the list once the column count has been raised; the
// count must therefore change before the name and points are set.
void Draw(pages::fire::FireChartType type, bool addSerie, ChartLook look, ChartModel& target,
          const pages::fire::FireDataChart& data, const QString& analysisName, const TextWidth& textWidth)
{
    const bool rhr = type == pages::fire::FireChartType::Rhr;
    if (!addSerie) {
        target.SetColumnCount(2);
    } else {
        target.SetColumnCount(target.ColumnCount() + 2);
        // The styles tell overlaid curves apart without colour: the first is solid, the second
        // dashed at 4 columns, the third dotted at 6.
        target.series[0].style.penStyle = pen::kSolid;
        if (target.ColumnCount() == 4)
            target.series[1].style.penStyle = pen::kDashed;
        if (target.ColumnCount() == 6)
            target.series[2].style.penStyle = pen::kDitted;
    }
    // Named before the layout measures the legend, which must hold this series' name too.
    target.series.back().name = rhr ? QStringLiteral("RHR Data") : QStringLiteral("rmf Data");
    LayoutChart(target, look, analysisName, textWidth);

    target.title = rhr ? QStringLiteral("Rate of Heat Release") : QStringLiteral("Pyrolysis Rate");
    target.y.title = rhr ? QStringLiteral("MW") : QStringLiteral("kg/sec");
    target.y.labelFormat = LabelFormat(rhr ? 1 : 2);
    target.x.title = QStringLiteral("Time [min]");

    target.x.fixedMinimum = target.x.fixedMaximum = false;
    target.x.divisions = 0;
    target.y.fixedMinimum = false;
    target.y.divisions = 0;
    target.y.fixedMaximum = true;
    target.y.maximum = data.valueAxisMaximum;

    const int n = static_cast<int>(data.points.size());
    // An overlay may lengthen the chart's rows but not shorten them: 40 points laid over 60 rows
    // leave 60, and 80 points raise them to 80.
    if (!addSerie || target.rowCount < n)
        target.rowCount = n;
    std::vector<ChartPoint>& points = target.series.back().points;
    points.clear();
    for (const pages::fire::FirePoint& p : data.points)
        points.push_back({p.minutes, p.value});
}

} // namespace

FireChartOutcome DrawFireChart(pages::fire::FireChartType type, bool addSerie, ChartLook look, ChartModel& target,
                               ChartLegend& legend, const FireChartInput& input, const QString& analysisName,
                               const TextWidth& textWidth)
{
    using namespace label;
    // All captions are shown again first, because a result chart drawn before hides most of them.
    for (int i = 0; i <= kDot; ++i)
        legend.Show(i, true);
    legend.Show(kAt, false);
    const bool rhr = type == pages::fire::FireChartType::Rhr;
    legend.Set(kQuantity, rhr ? QStringLiteral("RHR:") : QStringLiteral("mf:"));
    legend.Set(kUnit, rhr ? QStringLiteral("MW") : QStringLiteral("kg/s"));
    legend.Show(kDot, !rhr);

    FireChartOutcome outcome;
    if (input.designFire) {
        const pages::fire::DesignFireChart design = pages::fire::ChartDesignFire(input.design, type);
        if (design.keys.status == pages::fire::DesignFireStatus::Undefined) {
            outcome.undefined = QString::fromStdString(design.keys.message);
            return outcome;
        }
        // Any other status without a curve returns silently: drawn stays false and no reason is
        // given.
        if (design.keys.status != pages::fire::DesignFireStatus::Computed)
            return outcome;
        if (WriteLegendValues(legend, addSerie, design.chart.peak, design.chart.legend)) {
            SetReportPeak(legend, design.chart);
        }
        // The key values describe the design fire just computed, so they are written even when an
        // overlay's peak did not take the legend.
        const std::array<std::string, 4> keys = design.keys.KeyTexts();
        for (std::size_t i = 0; i < legend.lbltfire.size(); ++i)
            legend.lbltfire[i] = UserNumberText(keys[i]);
        legend.lblrmfmax = UserNumberText(keys[3]);
        Draw(type, addSerie, look, target, design.chart, analysisName, textWidth);
        outcome.drawn = true;
        return outcome;
    }

    // Stands in for a missing table, so that the code below can always work through a reference.
    static const pages::fire::UserFireTable kEmptyTable;
    const pages::fire::UserFireTable& table = input.userTable ? *input.userTable : kEmptyTable;
    const QString separator = document::GetDecimalSeparator();
    const char decimal = separator.isEmpty() ? '.' : separator.at(0).toLatin1();
    const pages::fire::FireDataChart data = pages::fire::ChartUserFire(table, input.userPoints, type, decimal);
    // The legend is written before the test for points, so an empty table still changes its
    // values, while the report's peak and the chart stay as they were.
    const bool peakShown = WriteLegendValues(legend, addSerie, data.peak, data.legend);
    if (data.points.empty())
        return outcome;
    if (peakShown)
        SetReportPeak(legend, data);
    Draw(type, addSerie, look, target, data, analysisName, textWidth);
    outcome.drawn = true;
    return outcome;
}

} // namespace fyrel::charts
