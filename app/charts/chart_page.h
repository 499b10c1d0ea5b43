#pragma once
// The chart page (fraChart): one chart at a time in the chart control chMain, the legend strip
// under it, "&Print" and "&Close". ShowChart is the single entry that draws chart 1 to 12 and shows
// the page over the current page; the chart's right-click menu copies it, lays further curves over
// it and opens the chart options; the mouse over a data point shows its time and value.
//
// The legend, gPeak and gAt belong to the page and follow its own drawings only: the report draws
// its figures silently into its own chart (chReport) with a legend of its own through
// DrawReportFigure, so that the chart on screen, and its printout, keep the peak of what they show.

#include "app/charts/calc/chart_legend.h"
#include "app/charts/calc/chart_model.h"
#include "app/charts/calc/series_menu.h"
#include "app/charts/chart_scene.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

QT_BEGIN_NAMESPACE
class QAction;
class QDialog;
class QMenu;
class QPushButton;
QT_END_NAMESPACE

namespace fyrel::charts {

class ChartHost;
class ChartView;
class ColorChooser;
class LegendStrip;
class PrinterSource;
struct ChartContext;

class ChartPage final : public QWidget {
    Q_OBJECT

public:
    explicit ChartPage(ChartHost& host, QWidget* parent = nullptr);
    ~ChartPage() override;

    // Draws chart `chartType` (1 to 12) as the only curve of the chart target. Unless `silent`, then
    // sets the window caption and the series menu and shows the page.
    void ShowChart(int chartType, bool silent);
    // How a drawing ended: drawn, given up with its message shown, or given up for want of a curve
    // without a word (a fire of no heat release, an empty user fire table).
    enum class Drawing { Drawn, Reported, NoCurve };

    // Chart: a result chart (3 to 12) into the chart target, replacing it or added as a further curve.
    Drawing Chart(int chartType, bool addSerie, bool silent);
    // ChartLoad: the fire data (1 rate of heat release, 2 pyrolysis rate) into the chart target. The
    // fire page's OK calls ChartLoad(1, false, false).
    Drawing ChartLoad(int chartType, bool addSerie, bool silent);
    // Close ("&Close"): puts the covered page and the caption back.
    void Close();

    // The series menu's commands: Copy, mnuSeries(index) (1 to 7), and its Options. An overlay
    // that cannot be drawn leaves the chart, its legend and the item's check mark as they were.
    void Copy();
    void SeriesCommand(int index);
    // Opens the chart options on gSelectedSeries, or on the first series when that names none of
    // the chart shown (before any right click, or a series of an earlier chart).
    void ShowOptions();
    // "&Print", and Page Setup for the File menu.
    void Print();
    void ShowPageSetup();

    // The report's figure: chart `chartType` drawn silently into the report chart, with the curve
    // of `overlayType` added when it is not 0, as a drawing that paints that chart at any size,
    // and the peak texts (gPeak, gAt) the drawing left, starting from `peak` and `at`. The page's
    // chart, legend and peak texts stay as they were; the chart target is the page's chart again
    // afterwards.
    struct ReportFigure {
        ChartDrawing draw;
        QString peak;
        QString at;
    };
    ReportFigure DrawReportFigure(int chartType, int overlayType, const QString& peak, const QString& at);

    const ChartLegend& Legend() const { return legend_; }
    QString Peak() const { return legend_.gPeak; }
    QString PeakTime() const { return legend_.gAt; }
    // gSelectedSeries: the first column of the series last right-clicked (0 before any).
    int SelectedSeries() const { return selectedSeries_; }
    // mOrientation of Page Setup: 0 portrait, 1 landscape.
    int Orientation() const { return orientation_; }
    bool IsOpen() const { return open_; }

    ChartModel& MainChart() { return main_; }
    const ChartModel& ReportChart() const { return report_; }
    ChartView& MainView() { return *view_; }
    const LegendStrip& Strip() const { return *strip_; }
    QMenu& SeriesMenu() { return *menu_; }
    const SeriesMenuState& SeriesItems() const { return menuState_; }
    // Draws chMain again after its model was changed from outside (the chart options).
    void Redraw();

    // Seams for tests: the colour dialog, the printer, how the popup menu and modal dialogs run.
    void SetColorChooser(ColorChooser& chooser) { colours_ = &chooser; }
    void SetPrinterSource(PrinterSource& printers) { printers_ = &printers; }
    void SetPopup(std::function<void(QMenu&, const QPoint&)> popup) { popup_ = std::move(popup); }
    void SetDialogRunner(std::function<void(QDialog&)> runner) { runDialog_ = std::move(runner); }

private:
    ChartContext Context() const;
    ChartModel& Target() { return reportTarget_ ? report_ : main_; }
    ChartLegend& TargetLegend() { return reportTarget_ ? reportLegend_ : legend_; }
    void Drawn();
    void SyncMenu();
    bool AddOverlay(const charts::SeriesCommand& command);
    void ShowToolTipAt(const QPointF& point);
    void Released(Qt::MouseButton button, const QPointF& point, const QPoint& global);
    QString PdfPath() const;

    ChartHost& host_;
    ChartLegend legend_;
    ChartLegend reportLegend_;
    ChartModel main_;
    ChartModel report_;
    bool reportTarget_ = false;
    bool open_ = false;
    int selectedSeries_ = 0;
    int orientation_ = 0;
    QString shownTitle_;

    ChartView* view_ = nullptr;
    LegendStrip* strip_ = nullptr;
    QMenu* menu_ = nullptr;
    SeriesMenuState menuState_;
    std::array<QAction*, 8> items_{}; // mnuSeries(1) to (7)

    std::unique_ptr<ColorChooser> ownColours_;
    std::unique_ptr<PrinterSource> ownPrinters_;
    ColorChooser* colours_ = nullptr;
    PrinterSource* printers_ = nullptr;
    std::function<void(QMenu&, const QPoint&)> popup_;
    std::function<void(QDialog&)> runDialog_;
};

} // namespace fyrel::charts
