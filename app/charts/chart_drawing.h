#pragma once
// How the chart model's pens, markers, colours and fonts look on a Qt paint device, with the model's
// twips in pixels (1440 twips an inch at 96 pixels an inch).

#include "app/charts/calc/chart_model.h"

#include "platform/services/twips.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QRect>

namespace fyrel::charts {

// Twips per pixel, as a real number for the charts' drawing, which keeps fractions of a pixel.
inline constexpr double kTwipsPerPixel = platform::kTwipsPerPixel;

using platform::TwipsRect;

QColor ToQColor(const ChartColor& colour);
ChartColor FromQColor(const QColor& colour);

// The line of a series: colour, width (twips to pixels, never thinner than a hairline) and style.
QPen SeriesPen(const SeriesStyle& style);

// The picture of one marker of a style, in its fill and outline colours; a null image for the
// styles that draw nothing (15 and 16).
QImage MarkerImage(int markerStyle, const ChartColor& fill, const ChartColor& outline);

// A chart font at its point size; bold and italic by its style (4, outline, draws as normal text
// in the legend; titles draw it as outlined letters).
QFont ToQFont(const ChartFont& font);

// The width of a text in a chart font, in twips: what the screen layout measures its legend with.
double TextWidthTwips(const QString& text, const ChartFont& font);

} // namespace fyrel::charts
