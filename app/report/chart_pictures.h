#pragma once

#include "app/document/run_time_error.h"
#include "app/report/calc/report_input.h"

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

// How the report asks the chart layer for its figures: a chart (and a chart laid over it) drawn in
// the report's look at the size of the report's hidden chart, as a picture, with the peak texts
// (gPeak, gAt) that the drawing left. The main window hands in the chart layer's drawing.

namespace fyrel::report {

struct ChartPicture {
    QImage image;
    QString peak;
    QString at;
    std::optional<document::RunTimeError> error; // the drawing failed
};

using ChartPictureSource = std::function<ChartPicture(const FigureRequest&)>;

// The figures of the report document (PNG bytes) from the chart layer's pictures. A picture that
// is missing or cannot be encoded ends the report as a failed figure.
FigureProvider PngFigures(ChartPictureSource charts);

} // namespace fyrel::report
