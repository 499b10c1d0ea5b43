#include "app/charts/chart_printing.h"

#include "app/charts/calc/chart_print_layout.h"
#include "platform/widgets/printer_choice.h"

#include <QPainter>
#include <QPrinter>
#include <QWidget>

namespace fyrel::charts {

namespace {

constexpr double kCentimetresPerInch = 2.54;
constexpr double kLegendFontSize = 8;

} // namespace

std::unique_ptr<QPrinter> SystemPrinterSource::Printer()
{
    return platform::DefaultPrinterOrPdf(parent_ != nullptr ? parent_->window() : nullptr, pdfPath_());
}

QString SystemPrinterSource::DeviceName()
{
    return platform::DefaultPrinterName();
}

void PaintChartPage(QPainter& painter, const QSizeF& pageSize, double dotsPerInchX, double dotsPerInchY,
                    ChartScene& scene, const ChartLegend& legend)
{
    const ChartModel& chart = scene.Model();
    const PrintGeometry g = ComputePrintGeometry(pageSize.width(), dotsPerInchX / kCentimetresPerInch,
                                                 dotsPerInchY / kCentimetresPerInch, chart.width, chart.height);
    const QRectF picture(g.left, g.top, g.width, g.height);
    scene.Paint(painter, picture);

    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(picture);
    painter.drawRect(QRectF(g.legendLeft, g.top, g.legendWidth, g.height));

    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(kLegendFontSize);
    double y = g.textTop;
    for (const PrintLegendEntry& entry : PrintLegendEntries(legend)) {
        for (const bool label : {true, false}) {
            font.setBold(label);
            painter.setFont(font);
            const QString& text = label ? entry.label : entry.value;
            const double x = label ? g.labelX : g.valueX;
            const double lineHeight = painter.fontMetrics().height();
            painter.drawText(QRectF(x, y, g.legendLeft + g.legendWidth - x, lineHeight),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
            y += lineHeight;
        }
    }
}

bool PrintChartPage(QPrinter& printer, ChartScene& scene, const ChartLegend& legend, int orientation)
{
    if (!printer.setPageOrientation(orientation == kPortrait ? QPageLayout::Portrait : QPageLayout::Landscape)) {
        return false;
    }
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PaintChartPage(painter, QSizeF(printer.width(), printer.height()), printer.logicalDpiX(), printer.logicalDpiY(),
                   scene, legend);
    return painter.end() && printer.printerState() != QPrinter::Error;
}

} // namespace fyrel::charts
