#pragma once
// The content of one chart control as plain data: its series (one per column pair: times in
// minutes, values), the pens and markers of each series, the titles and their fonts, the two axes
// and the custom layout. The drawing routines fill it; a view renders it; the options dialog edits
// it. Positions and sizes are in twips measured from the chart's lower-left corner, pen widths and
// marker sizes in the chart's own unit (twips as well: 20 is one point).

#include <QString>

#include <array>
#include <vector>

namespace fyrel::charts {

struct ChartColor {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const ChartColor&) const = default;
};

// Pen styles by their number in the chart control: 0 no pen, 1 solid, 2 dashed, 3 dotted,
// 4 dash-dot, 5 dash-dot-dot, 6 "ditted" (short dashes), 7 dash-dit, 8 dash-dit-dit, 9 native.
namespace pen {
inline constexpr int kNull = 0;
inline constexpr int kSolid = 1;
inline constexpr int kDashed = 2;
inline constexpr int kDitted = 6;
inline constexpr int kStyleCount = 10;
} // namespace pen

// Marker styles by number: 0 dash, 1 plus, 2 X, 3 star, 4 circle, 5 square, 6 diamond, 7 up
// triangle, 8 down triangle, 9 filled circle, 10 filled square, 11 filled diamond, 12 filled up
// triangle, 13 filled down triangle, 14 3-D ball, 15 none, 16 (the style count, drawn as none).
namespace marker {
inline constexpr int kFilledSquare = 10;
inline constexpr int kNull = 15;
inline constexpr int kStyleCount = 17;
} // namespace marker

// Font styles: 0 normal, 1 bold, 2 italic, 3 bold italic, 4 outline.
struct ChartFont {
    QString name = QStringLiteral("Arial");
    double size = 8; // points
    int style = 0;
    ChartColor color;
    bool operator==(const ChartFont&) const = default;
};

struct SeriesStyle {
    double penWidth = 20;
    int penStyle = pen::kSolid;
    ChartColor penColor;
    bool markersShown = false;
    int markerStyle = marker::kFilledSquare;
    double markerSize = 60;
    ChartColor markerFill;
    ChartColor markerPen;
    bool operator==(const SeriesStyle&) const = default;
};

struct ChartPoint {
    double time = 0; // min
    double value = 0;
    bool operator==(const ChartPoint&) const = default;
};

// One column pair. Its name is the label of its first column, shown in the legend.
struct ChartSeries {
    QString name;
    std::vector<ChartPoint> points;
    SeriesStyle style;
};

// An axis scales automatically unless its minimum or maximum is fixed; divisions 0 leaves the
// number of major divisions to the automatic scale. The label format is "0", or "0" followed by
// the decimal separator and one "0" per decimal.
struct ChartAxis {
    QString title;
    QString labelFormat = QStringLiteral("0");
    bool fixedMinimum = false;
    bool fixedMaximum = false;
    double minimum = 0;
    double maximum = 0;
    int divisions = 0;
};

// A rectangle by its left, right, bottom and top edges.
struct TwipRect {
    double left = 0;
    double right = 0;
    double bottom = 0;
    double top = 0;
    bool operator==(const TwipRect&) const = default;
};

struct ChartModel {
    double width = 10875; // twips
    double height = 7155;

    QString title;
    QString footnote;
    ChartFont titleFont{QStringLiteral("Arial"), 12, 0, {}};
    ChartFont footnoteFont;
    ChartFont legendFont;
    double axisTitleSize = 8; // points, both axes
    double axisLabelSize = 8;

    ChartAxis x{QStringLiteral("Time [min]")};
    ChartAxis y{QStringLiteral("Y Axis")};

    std::vector<ChartSeries> series;
    int rowCount = 0;

    // Set by the screen layout; until then the view places everything itself.
    bool customLayout = false;
    TwipRect plotRect;
    TwipRect legendRect;
    TwipRect footnoteRect;
    TwipRect titleRect;

    int ColumnCount() const { return 2 * static_cast<int>(series.size()); }
    // Grows or shrinks to columns / 2 series; new series get the pen and marker colours of their
    // pair and keep everything else at its default.
    void SetColumnCount(int columns);
    // Series of a column number (1, 2 -> 0; 3, 4 -> 1 ...); nullptr beyond the columns.
    ChartSeries* SeriesOfColumn(int column);
    const ChartSeries* SeriesOfColumn(int column) const;
};

// The colour of column pair `pair` (1 to 4): red, green, blue, cyan; black beyond the fourth.
ChartColor PairColor(int pair);

} // namespace fyrel::charts
