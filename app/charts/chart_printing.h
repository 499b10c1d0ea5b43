#pragma once
// Printing the chart on display on one page: the chart picture in a frame and beside it a framed
// legend with the peak (and for the fire data the steady state and total time), portrait or
// landscape as Page Setup chose. Where no printer is installed the page goes to a PDF file that
// the user names.

#include "app/charts/calc/chart_legend.h"
#include "app/charts/chart_scene.h"

#include <QString>

#include <functional>
#include <memory>

QT_BEGIN_NAMESPACE
class QPainter;
class QPrinter;
class QWidget;
QT_END_NAMESPACE

namespace fyrel::charts {

// mOrientation of Page Setup: 0 portrait, 1 landscape.
inline constexpr int kPortrait = 0;
inline constexpr int kLandscape = 1;

// Where printed pages go; tests hand out a PDF printer of their own.
class PrinterSource {
public:
    virtual ~PrinterSource() = default;
    // A printer for one document, or nullptr when the user gave the print up.
    virtual std::unique_ptr<QPrinter> Printer() = 0;
    // The name that Page Setup shows for it.
    virtual QString DeviceName() = 0;
};

// The system's default printer; without one, a PDF file named in a Save dialog over `parent`,
// which proposes the path that `pdfPath` gives.
class SystemPrinterSource final : public PrinterSource {
public:
    SystemPrinterSource(QWidget* parent, std::function<QString()> pdfPath)
        : parent_(parent), pdfPath_(std::move(pdfPath))
    {
    }
    std::unique_ptr<QPrinter> Printer() override;
    QString DeviceName() override;

private:
    QWidget* parent_;
    std::function<QString()> pdfPath_;
};

// Paints the page on a painter whose origin is the printable area's top-left corner.
void PaintChartPage(QPainter& painter, const QSizeF& pageSize, double dotsPerInchX, double dotsPerInchY,
                    ChartScene& scene, const ChartLegend& legend);

// Prints the scene's chart and the legend on one page of `printer`; false when the printer refuses
// (no device, the orientation, a failed page).
bool PrintChartPage(QPrinter& printer, ChartScene& scene, const ChartLegend& legend, int orientation);

} // namespace fyrel::charts
