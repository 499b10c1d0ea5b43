/*
 * Draws one column of a result file against time and reports its peak. DrawResultChart prepares
 * the legend and columns, asks SourceOfChart which file and column to use, lays the chart out,
 * reads the points through ReadResultSeries and only then sets the peak, title and axes. The order
 * matters on failure, since each early return leaves the earlier steps in place. How the zone run
 * ended limits the rows taken from files written from its results. Errors come back as values for
 * the caller to report.
 */
#include "app/charts/calc/result_chart.h"

#include "app/charts/calc/chart_catalogue.h"
#include "app/charts/calc/chart_numbers.h"
#include "app/document/project_data.h"
#include "platform/files/result_rows.h"
#include "platform/files/run_files.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

namespace fyrel::charts {

namespace {

constexpr double kSecondsPerMinute = 60;
constexpr double kWattsPerMegawatt = 1000000;

const QString kTemperatureTitle = QStringLiteral("Temperature [°C]");
const QString kCelsius = QStringLiteral("°C");

// Builds a source that reads the zone result file. Charts from another file replace the extension
// afterwards, and the divisor keeps its default of 1 unless the caller changes it.
ResultChartSource Pri(int column, const char* name, const char* title, const QString& axisTitle, const QString& unit,
                      int axisDecimals, bool lowest, int peakDecimals)
{
    return {platform::result_file::kZone,
            column,
            QString::fromUtf8(name),
            QString::fromUtf8(title),
            axisTitle,
            unit,
            axisDecimals,
            lowest,
            peakDecimals};
}

ResultChartSource GasTemperatureSource(int heatingOption)
{
    // The hot zone option reads the same column as the Hot Zone chart, but its peak is written
    // with two decimals instead of none.
    if (heatingOption == document::HeatingPage::kHotZone)
        return Pri(19, "Localised Fire", "Gas Temperature", kTemperatureTitle, kCelsius, 0, false, 2);
    ResultChartSource source = Pri(9, "Localised Fire", "Gas Temperature", kTemperatureTitle, kCelsius, 0, false, 2);
    source.extension = platform::result_file::kGasTemperature;
    // The nominal options share the file and column of the localised fire; only the series name
    // differs.
    if (heatingOption >= document::HeatingPage::kFirstNominal)
        source.seriesName = QStringLiteral("Nominal Fire");
    return source;
}

// The error names the file and the system's reason.
document::RunTimeError ReadFailure(int error, const std::filesystem::path& path)
{
    const QString cause =
        QFile::decodeName(path.c_str()) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error));
    // ENOTDIR means that a part of the path is not a folder, so the file cannot exist either and
    // gets the same error as a missing one. Other failures, such as a refused permission, become a
    // path/file access error.
    if (error == ENOENT || error == ENOTDIR) {
        document::RunTimeError notFound = document::runtime::FileNotFound();
        notFound.description += QStringLiteral(" (%1)").arg(cause);
        return notFound;
    }
    return document::runtime::PathFileAccess(cause);
}

// Input past end of file, with the reason in its description.
document::RunTimeError NoRows(const QString& reason)
{
    document::RunTimeError error = document::runtime::InputPastEnd();
    error.description += QStringLiteral(" (%1)").arg(reason);
    return error;
}

} // namespace

std::optional<ResultChartSource> SourceOfChart(int chartType, int heatingOption)
{
    const QString kgs = QStringLiteral("kg/sec");
    const QString metres = QStringLiteral("m");
    const QString squareMetres = QStringLiteral("m²");
    switch (chartType) {
    case chart::kPyrolysisComputed: return Pri(89, "rmf Computed", "Pyrolysis Rate", kgs, kgs, 2, false, 2);
    case chart::kRhrComputed: {
        ResultChartSource source =
            Pri(69, "RHR Computed", "Rate of Heat Release", QStringLiteral("MW"), QStringLiteral("MW"), 1, false, 2);
        // The divisor is applied before the peak is sought, so 2500000 in the file is drawn and
        // reported as 2.5 MW.
        source.valueDivisor = kWattsPerMegawatt;
        return source;
    }
    case chart::kColdZone: return Pri(29, "Cold Zone", "Gas Temperature", kTemperatureTitle, kCelsius, 0, false, 0);
    case chart::kHotZone: return Pri(19, "Hot Zone", "Gas Temperature", kTemperatureTitle, kCelsius, 0, false, 0);
    case chart::kInterface: return Pri(39, "Elevation", "Zones Interface Elevation", metres, metres, 1, true, 2);
    case chart::kFireArea: return Pri(99, "Fire Area", "Fire Area", squareMetres, squareMetres, 1, false, 2);
    case chart::kPressure:
        return Pri(9, "Pressure", "Floor Pressure", QStringLiteral("Pa"), QStringLiteral("Pa"), 1, true, 2);
    case chart::kOxygen:
        return Pri(49, "Oxygen Mass", "Oxygen Mass", QStringLiteral("kg"), QStringLiteral("kg"), 1, true, 2);
    case chart::kSteel: {
        // Every line is drawn, the last one too: it holds the member's latest and usually highest
        // temperature, which the peak must not leave out.
        ResultChartSource source = Pri(19, "Steel", "Steel Temperature", kTemperatureTitle, kCelsius, 0, false, 0);
        source.extension = platform::result_file::kSteelTemperature;
        return source;
    }
    case chart::kGasTemperature:
        // The option is checked here because GasTemperatureSource would take a negative one for a
        // localised fire and one past the end for a nominal fire.
        if (heatingOption < 0 || heatingOption >= document::HeatingPage::kOptionCount)
            return std::nullopt;
        return GasTemperatureSource(heatingOption);
    default: return std::nullopt;
    }
}

std::filesystem::path ResultFilePath(const QString& projectBase, const char* extension)
{
    // The extension is appended as it is, dot included: a base ending in "Hall" with ".stt" gives
    // "Hall.stt". The name is then put into the encoding the file system uses.
    return QFile::encodeName(projectBase + QLatin1String(extension)).toStdString();
}

// Translates the end of the zone run into a limit for files written from its rows.
RowsReach ZoneRowsReach(const run::ZoneRunEnd& zoneRun)
{
    // The reason must not be empty, because ReadResultSeries recognises a run without rows by this
    // text alone; hence the general wording when the run gives none.
    if (!zoneRun.rows) {
        return {0, zoneRun.noRows.isEmpty() ? QStringLiteral("the zone run left no result row") : zoneRun.noRows};
    }
    // Only an early end sets a limit. No time means that every row counts.
    return {zoneRun.early ? std::optional<double>(zoneRun.lastRowTime) : std::nullopt, {}};
}

ResultSeriesRead ReadResultSeries(const std::filesystem::path& path, const ResultChartSource& source,
                                  const RowsReach& reach)
{
    ResultSeriesRead read;
    // Tested before the file is opened, so rows lying in the file are not drawn when the run it
    // stands on left none.
    if (!reach.noRows.isEmpty()) {
        read.error = NoRows(reach.noRows);
        return read;
    }
    const platform::RowLayout& layout = *platform::LayoutOfResultFile(source.extension);
    const platform::ResultRows rows = platform::ReadResultRows(path, layout);
    if (rows.error != 0) {
        read.error = ReadFailure(rows.error, path);
        return read;
    }
    if (rows.headerMissing) {
        read.error = document::runtime::InputPastEnd();
        return read;
    }
    // A file without a whole row holds no value to draw, only its reason.
    if (rows.rows.empty()) {
        read.error = NoRows(QString::fromLocal8Bit(platform::NoRowText(layout, path, rows)));
        return read;
    }
    // The value field: by its first column in a fixed-width file, the second number otherwise.
    const std::size_t field =
        layout.widths.empty() ? 1 : platform::FieldAtColumn(layout, static_cast<std::size_t>(source.valueColumn));
    std::vector<ChartPoint>& points = read.series.points;
    for (const platform::ResultRow& row : rows.rows) {
        // A row at exactly the last time is kept and the first later one ends the reading, which
        // relies on the rows being in time order. With a limit of 600 s the last point can lie at
        // 10 minutes.
        if (reach.lastTime && row[0] > *reach.lastTime)
            break;
        if (row.Blank(field))
            continue;
        // Blank rows were passed over above and take no place in the store. The row that would be
        // point 16385 fails the whole reading, and the points are cleared so that no partial curve
        // comes back.
        if (points.size() == static_cast<std::size_t>(kChartPointStore)) {
            read.error = document::runtime::SubscriptOutOfRange();
            points.clear();
            return read;
        }
        points.push_back({row[0] / kSecondsPerMinute, row[field]});
    }
    read.series.damage = QString::fromLocal8Bit(platform::DamageText(layout, path, rows));
    // Rows may exist and still give no point, when each is blank in this field or past the limit.
    // The single point then makes the peak 0 at 0 minutes; without it the starting values of
    // -100000 and 100000 would be shown.
    if (points.empty())
        points.push_back({0, 0});

    ResultSeries& series = read.series;
    for (ChartPoint& point : points) {
        point.value /= source.valueDivisor;
        // The strict comparisons keep the earliest time when a value recurs: 800 at 12 and again
        // at 15 minutes reports 12.
        if (point.value > series.maximum) {
            series.maximum = point.value;
            series.maximumTime = point.time;
        }
        if (point.value < series.minimum) {
            series.minimum = point.value;
            series.minimumTime = point.time;
        }
    }
    return read;
}

namespace {

// Whether the chart's values come from the zone run's rows: the zone results themselves, or the
// gas and steel temperatures of a member heated by the hot zone or the localised fire.
bool FromZoneRun(const ResultChartSource& source, int heatingOption)
{
    // The text is compared through string_view, since comparing two char pointers would compare
    // addresses. Past the first test only the gas and steel files remain, and for these the
    // heating option decides.
    return std::string_view(source.extension) == platform::result_file::kZone
           || heatingOption <= document::HeatingPage::kLastZone;
}

} // namespace

// Draws in steps that each change the chart or legend at once, without undoing anything on
// failure. A caller that gets an error must expect the columns, captions and layout to have
// changed already.
std::optional<document::RunTimeError> DrawResultChart(int chartType, bool addSerie, ChartLook look, ChartModel& target,
                                                      ChartLegend& legend, const ChartContext& context)
{
    using namespace label;
    // Legend: the peak, its time and their captions only.
    for (int i = 0; i <= kDot; ++i)
        legend.Show(i, false);
    for (const int i : {kPeak, kTime1, kQuantity, kUnit, kMin1, kAt})
        legend.Show(i, true);
    legend.Set(kQuantity, QStringLiteral("Peak:"));

    // Columns: one pair, or one more pair with every pair of the first four in its colour, solid.
    if (!addSerie) {
        target.SetColumnCount(2);
    } else {
        target.SetColumnCount(target.ColumnCount() + 2);
        // Pairs count from 1 and the series list from 0. A fifth or later pair keeps the style it
        // has.
        for (int pair = 1; pair <= 4 && pair <= static_cast<int>(target.series.size()); ++pair) {
            SeriesStyle& style = target.series[static_cast<std::size_t>(pair - 1)].style;
            style.penColor = PairColor(pair);
            style.penStyle = pen::kSolid;
        }
    }

    const std::optional<ResultChartSource> source = SourceOfChart(chartType, context.heatingOption);
    if (!source)
        return document::runtime::FileNotFound();
    legend.Set(kUnit, source->unit);
    // The name must be set before LayoutChart, which measures the legend with the new series in
    // it.
    target.series.back().name = source->seriesName;
    target.y.labelFormat = LabelFormat(source->axisDecimals);

    LayoutChart(target, look, context.analysisName, context.textWidth);
    // A nominal curve does not depend on the zone run, so that run's early end is dropped here and
    // neither adds a footnote nor cuts the points.
    const std::optional<run::ZoneRunEnd> zoneRun =
        FromZoneRun(*source, context.heatingOption) ? context.zoneRun : std::nullopt;
    const QString earlyEnd = zoneRun ? run::EarlyEndText(*zoneRun) : QString();
    if (!earlyEnd.isEmpty()) {
        target.footnote += QStringLiteral(" - ") + earlyEnd;
    }

    // The zone results end where their own whole rows end; a file written from them ends there too.
    const bool fromZoneRows = zoneRun && std::string_view(source->extension) != platform::result_file::kZone;
    ResultSeriesRead read = ReadResultSeries(ResultFilePath(context.projectBase, source->extension), *source,
                                             fromZoneRows ? ZoneRowsReach(*zoneRun) : RowsReach{});
    if (read.error) {
        // A chart that cannot be read shows nothing of the chart drawn before it: no curve, no
        // title, no peak.
        if (!addSerie) {
            target.title = source->title;
            target.y.title = source->axisTitle;
            target.series.back().points.clear();
            target.rowCount = 0;
            legend.gPeak.clear();
            legend.gAt.clear();
            legend.Set(kPeak, QString());
            legend.Set(kTime1, QString());
        }
        return read.error;
    }
    const ResultSeries& series = read.series;
    // The early end of a run whose zone results are damaged names the damage already.
    if (!series.damage.isEmpty() && !target.footnote.contains(series.damage)) {
        target.footnote += QStringLiteral(" - ") + series.damage;
    }

    // A lowest value replaces the legend's peak without comparing it with the one shown, also for
    // an overlay, and always with two decimals.
    if (source->lowestIsPeak) {
        legend.gPeak = FormatPattern(series.minimum, 2);
        legend.gAt = FormatPattern(series.minimumTime, 2);
        legend.Set(kPeak, legend.gPeak);
        legend.Set(kTime1, legend.gAt);
    } else {
        bool write = true;
        if (addSerie) {
            // The overlay is measured against the caption as displayed, not against the full value
            // behind it: a caption of 813 stays when the new curve reaches 812.8. A caption that
            // is not a number ends the drawing before the new points are stored.
            const std::optional<double> shown = ReadCaption(legend.Caption(kPeak));
            if (!shown)
                return document::runtime::TypeMismatch();
            write = *shown < series.maximum;
        }
        if (write) {
            // The peak's decimals serve its time as well, so the hot zone, cold zone and steel
            // charts give the time in whole minutes.
            legend.gPeak = FormatPattern(series.maximum, source->peakDecimals);
            legend.gAt = FormatPattern(series.maximumTime, source->peakDecimals);
            legend.Set(kPeak, legend.gPeak);
            legend.Set(kTime1, legend.gAt);
        }
    }

    const int n = static_cast<int>(series.points.size());
    target.title = source->title;
    // A shorter overlay must not cut the rows of the curves already there.
    if (!addSerie || target.rowCount < n)
        target.rowCount = n;
    target.y.title = source->axisTitle;

    // Fixed limits and divisions left by an earlier chart are cleared, since the same model is
    // used again for the next one.
    target.x.fixedMinimum = target.x.fixedMaximum = false;
    target.x.divisions = 0;
    target.x.labelFormat = LabelFormat(chartType == chart::kInterface ? 1 : 0);
    target.y.fixedMaximum = false;
    target.y.divisions = 0;
    target.y.fixedMinimum = chartType == chart::kInterface;
    if (chartType == chart::kInterface) {
        // The elevation is shown from the floor to the highest elevation read, in 5 divisions.
        target.y.minimum = 0;
        target.y.fixedMaximum = true;
        // Five divisions of a highest elevation of 3.2 m are 0.64 m each, which is why this chart
        // alone fixes both ends of the axis.
        target.y.maximum = series.maximum;
        target.y.divisions = 5;
    }

    target.series.back().points = series.points;
    return std::nullopt;
}

} // namespace fyrel::charts
