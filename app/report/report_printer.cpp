#include "app/report/report_printer.h"

#include "app/report/calc/fitted_columns.h"
#include "app/report/report_pages.h"
#include "app/report/report_view.h"

#include "platform/services/twips.h"

#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

namespace fyrel::report {
namespace {

constexpr double kTwipsPerInch = platform::kTwipsPerInch;
} // namespace

PrintResult PrintRichText(const ReportDocument& report, QPrinter& printer, const MarginTwips& margins, int* pages)
{
    // Coordinates from the corner of the paper, so that the margins are measured from its edges
    // whatever part of it the printer can reach.
    printer.setFullPage(true);
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const double devicePerTwip = printer.resolution() / kTwipsPerInch;
    const QRectF body(margins.left * devicePerTwip, margins.top * devicePerTwip,
                      paper.width() - (margins.left + static_cast<double>(margins.right)) * devicePerTwip,
                      paper.height() - (static_cast<double>(margins.top) + margins.bottom) * devicePerTwip);
    if (body.width() <= 0.0 || body.height() <= 0.0) {
        return PrintResult::NoRoom;
    }

    // The report is laid out for the width of the body as on the screen, in logical pixels, over
    // pages the size of the body, and drawn scaled to the printer's resolution.
    const double scale = printer.resolution() / (kPixelsPerTwip * kTwipsPerInch);
    const QSizeF page(body.width() / scale, body.height() / scale);
    QTextDocument layout;
    FillTextDocument(layout, FitToTextWidth(report, page.width() / kPixelsPerTwip));
    layout.setDocumentMargin(0);
    // Laid out as one long page, which the printer cuts between lines.
    layout.setTextWidth(page.width());
    FitToPage(layout, page);
    const std::vector<PageSpan> spans = PageSpans(layout, page.height());
    const int count = static_cast<int>(spans.size());

    QPainter painter;
    if (!painter.begin(&printer)) {
        return PrintResult::PrinterFailed;
    }
    for (int p = 0; p < count; ++p) {
        if (p > 0 && !printer.newPage()) {
            painter.end();
            return PrintResult::PrinterFailed;
        }
        painter.save();
        painter.translate(body.topLeft());
        painter.scale(scale, scale);
        const PageSpan& span = spans[static_cast<std::size_t>(p)];
        painter.translate(0.0, -span.top);
        painter.setClipRect(QRectF(0.0, span.top, page.width(), page.height()));
        painter.setPen(Qt::black);
        DrawPage(painter, layout, span);
        painter.restore();
    }
    if (!painter.end()) {
        return PrintResult::PrinterFailed;
    }
    if (pages != nullptr) {
        *pages = count;
    }
    return PrintResult::Printed;
}

} // namespace fyrel::report
