#pragma once

#include "app/document/run_time_error.h"
#include "app/report/calc/report_input.h"

#include <QString>

#include <functional>
#include <optional>

// How the report asks the chart layer for its figures: a chart (and a chart laid over it) drawn in
// the report's look, as a drawing that paints it at any size, with the peak texts (gPeak, gAt)
// that the drawing left. The main window hands in the chart layer's drawing.

namespace fyrel::report {

struct ChartPicture {
    FigureDrawing draw;
    QString peak;
    QString at;
    std::optional<document::RunTimeError> error; // the drawing failed
};

using ChartPictureSource = std::function<ChartPicture(const FigureRequest&)>;

// The figures of the report document, each an Enhanced Metafile of the requested size made from
// the chart layer's drawing, which the figure also keeps for the window and the printout. A
// drawing that is missing or paints nothing ends the report as a failed figure.
FigureProvider MetafileFigures(ChartPictureSource charts);

} // namespace fyrel::report
