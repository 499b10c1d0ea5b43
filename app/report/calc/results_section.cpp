// RESULTS: the summary of the last zone run from its run log, and the four chart figures with the
// peak value and its time under each.

#include "app/report/calc/report_sections.h"
#include "app/run/calc/zone_run_log.h"

#include <cstring>

namespace fyrel::report {
namespace {

// The picture of a figure stands 16 cm wide and 10 cm high, the proportions of the report's chart
// (21600 x 13500 twips), so that it fits the page within the usual margins.
constexpr int kFigureWidthTwips = 9072;
constexpr int kFigureHeightTwips = 5670;

struct FigureRow {
    bool FigureItems::*first;
    bool FigureItems::*second; // nullptr: the figure needs one item
    int chart;
    int overlay;
    const char* peakLabel;
    const char* unit;
    const char* caption;
};

const FigureRow kFigures[] = {
    {&FigureItems::mnuViewHotTemp, &FigureItems::mnuViewColdTemp, 6, 5, "Peak: ", " °C",
     "Figure 1. Hot and Cold Zone Temperature"},
    {&FigureItems::mnuViewRHR, &FigureItems::mnuViewRHRC, 1, 4, "Peak: ", " MW", "Figure 2. RHR Data and Computed"},
    {&FigureItems::mnuViewHotTemp, &FigureItems::mnuViewSteelTemp, 6, 11, "Peak: ", " °C",
     "Figure 3. Hot Zone and Steel Temperature"},
    {&FigureItems::mnuViewHotHeight, nullptr, 7, 0, "h = ", " m", "Figure 4. Zones Interface Elevation"},
};
// The figure whose peak starts from "0": where neither of its draws sets a peak (a fire table
// without points and no heat released), it shows 0 and not the peak of figure 1.
constexpr int kRhrFigure = 2;

} // namespace

std::optional<document::RunTimeError> WriteResultsSection(ReportText& out, const QString& basePath,
                                                          const QString& earlyEnd)
{
    run::RunLog log;
    if (const int error = run::ReadRunLog(basePath, log); error != 0) {
        return document::runtime::PathFileAccess(QString::fromLocal8Bit(std::strerror(error)));
    }
    if (!log.exists) {
        return std::nullopt;
    }
    out.SectionHeading(QStringLiteral("RESULTS"));
    const std::size_t first = out.Document().OpenParagraph();
    out.Text(TAB + "Fire Area: " + log.verdict + CRLF);
    for (const QString* line : {&log.allFire, &log.switchToOneZone, &log.fullyEngulfed}) {
        if (!line->isEmpty()) {
            out.Text(TAB + *line + CRLF);
        }
    }
    if (!earlyEnd.isEmpty()) {
        out.Text(TAB + earlyEnd + CRLF);
        out.Text(TAB + "The peak values below are those up to that time only." + CRLF);
    }
    // The summary is read as one: it stays on one page.
    out.Document().KeepTogether(first);
    return std::nullopt;
}

std::optional<document::RunTimeError> WriteFigures(ReportText& out, const FigureItems& items,
                                                   const FigureProvider& provider, QString& gPeak, QString& gAt)
{
    int number = 0;
    for (const FigureRow& row : kFigures) {
        ++number;
        if (!(items.*row.first) || (row.second != nullptr && !(items.*row.second))) {
            continue;
        }
        if (number == kRhrFigure) {
            gPeak = QStringLiteral("0");
            gAt = QStringLiteral("0");
        }
        FigureRequest request;
        request.chart = row.chart;
        request.overlay = row.overlay;
        request.widthTwips = kFigureWidthTwips;
        request.heightTwips = kFigureHeightTwips;
        request.peak = gPeak;
        request.at = gAt;
        if (!provider) {
            // No chart layer to draw with: the figure step fails as a chart that cannot be drawn.
            return document::RunTimeError{91, QStringLiteral("Object variable or With block variable not set")};
        }
        const FigurePicture drawn = provider(request);
        if (drawn.error) {
            return drawn.error;
        }
        gPeak = drawn.peak;
        gAt = drawn.at;
        // The picture, its value line and the empty line stay on the page of the caption.
        ReportDocument& document = out.Document();
        document.KeepWithNext();
        document.AppendPicture(Picture{drawn.emf, drawn.draw, kFigureWidthTwips, kFigureHeightTwips});
        out.Text(CRLF);
        document.KeepWithNext();
        out.Text(TAB + QString::fromUtf8(row.peakLabel) + gPeak + QString::fromUtf8(row.unit) + TAB + TAB + "At: " + gAt
                 + " min" + CRLF);
        document.KeepWithNext();
        out.Bold(CRLF + TAB + QString::fromUtf8(row.caption) + CRLF);
    }
    return std::nullopt;
}

} // namespace fyrel::report
