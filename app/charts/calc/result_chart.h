#pragma once
// The result charts 3 to 12: one value column of a result file beside the project (".pri", ".stt"
// or ".nat") against its time column, drawn into a chart with its title, series name, axis titles
// and formats, and its peak (the lowest value for the interface elevation, the floor pressure and
// the oxygen mass) written to the legend and to gPeak and gAt.

#include "app/charts/calc/chart_layout.h"
#include "app/charts/calc/chart_legend.h"
#include "app/charts/calc/chart_model.h"
#include "app/document/run_time_error.h"
#include "app/run/calc/zone_run_end.h"

#include <QString>

#include <filesystem>
#include <optional>
#include <vector>

namespace fyrel::charts {

// The point store of one drawing holds this many points; one more value line is an error.
inline constexpr int kChartPointStore = 16384;

// Where a result chart's values come from and how it is labelled.
struct ResultChartSource {
    const char* extension = ""; // ".pri", ".stt" or ".nat"
    int valueColumn = 0;        // first of the 10 columns of the value field (counted from 1)
    QString seriesName;
    QString title;
    QString axisTitle;
    QString unit;
    int axisDecimals = 0;      // decimals of the value axis labels
    bool lowestIsPeak = false; // the peak is the minimum
    int peakDecimals = 0;      // "0" or "0.00"
    double valueDivisor = 1;   // the rate of heat release is in W in the file, MW on the chart
};

// The source of chart 3 to 12; chart 12 follows the heating option (0 the hot zone of ".pri",
// 1 and 2 the localised fire of ".nat", 3 to 5 the nominal curve of ".nat"). Nothing for any other
// chart or heating option.
std::optional<ResultChartSource> SourceOfChart(int chartType, int heatingOption);

// The points of one result column and the peak found among them.
struct ResultSeries {
    std::vector<ChartPoint> points; // minutes, values divided by the source's divisor
    double maximum = -100000;
    double maximumTime = 0;
    double minimum = 100000;
    double minimumTime = 0;
    // Where the file's rows stop reading whole ("The zone result file Hall.pri is damaged at line
    // 12"): the points end at the row before it. Empty when every row reads whole.
    QString damage;
};

// Reads the value column of a result file: two header lines, then every whole row whose value
// field is not blank, up to the first row that does not read whole (result_rows.h); a field of
// asterisks reads 0, and no row past `reach`. No point left gives the single point (0, 0). Fails
// with 53 (no file), 62 (a header line missing, or no whole row in the file or in the zone run it
// stands on, with the reason), 9 (more points than the store holds) or 75.
struct ResultSeriesRead {
    std::optional<document::RunTimeError> error;
    ResultSeries series;
};
// How far the rows a file stands on reach: the time of the last whole row of the zone run that an
// early end leaves (nothing: every row), or why that run left no row to stand on.
struct RowsReach {
    std::optional<double> lastTime; // s
    QString noRows;
};
RowsReach ZoneRowsReach(const run::ZoneRunEnd& zoneRun);
ResultSeriesRead ReadResultSeries(const std::filesystem::path& path, const ResultChartSource& source,
                                  const RowsReach& reach = {});

// The result file ProjectFolder & ProjectName & extension, matched without regard to case.
std::filesystem::path ResultFilePath(const QString& projectBase, const char* extension);

// What a drawing needs of the main window.
struct ChartContext {
    QString projectBase;   // ProjectFolder & ProjectName
    int heatingOption = 0; // optHeating of the heating page
    QString analysisName;  // txtName
    TextWidth textWidth;   // measures the legend for the screen look
    // How the zone run ended (ReadZoneRunEnd); nothing when not known. The charts drawn from its
    // rows say under the chart when it ended early, show no point past its last whole row, and
    // nothing at all when it left none.
    std::optional<run::ZoneRunEnd> zoneRun;
};

// Chart: draws chart `chartType` (3 to 12) into `target`, as its only series or, with `addSerie`,
// as a further one. On failure the error to report ("Error Chart " number ": " description) comes
// back, and what the steps before it set stays on the chart.
std::optional<document::RunTimeError> DrawResultChart(int chartType, bool addSerie, ChartLook look, ChartModel& target,
                                                      ChartLegend& legend, const ChartContext& context);

} // namespace fyrel::charts
