#include "app/charts/chart_page.h"

#include "app/charts/calc/chart_catalogue.h"
#include "app/charts/calc/chart_layout.h"
#include "app/charts/calc/chart_numbers.h"
#include "app/charts/calc/fire_data_chart.h"
#include "app/charts/calc/result_chart.h"
#include "app/charts/chart_drawing.h"
#include "app/charts/chart_host.h"
#include "app/charts/chart_options_dialog.h"
#include "app/charts/chart_printing.h"
#include "app/charts/chart_view.h"
#include "app/charts/color_chooser.h"
#include "app/charts/legend_strip.h"
#include "app/charts/page_setup_dialog.h"
#include "app/document/run_time_error.h"
#include "app/run/calc/zone_run_end.h"
#include "platform/services/message_box.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>

namespace fyrel::charts {

namespace {

const QString kPrintFailed = QStringLiteral(
    "There was an error printing the chart. Please verify that the printer is on and connected and retry.");
const QString kNoFireCurve = QStringLiteral("The fire data give no curve to add to this chart.");

} // namespace

ChartPage::ChartPage(ChartHost& host, QWidget* parent)
    : QWidget(parent), host_(host), report_(ReportChartDesign()), ownColours_(std::make_unique<DialogColorChooser>()),
      ownPrinters_(std::make_unique<SystemPrinterSource>(this, [this] { return PdfPath(); })),
      colours_(ownColours_.get()), printers_(ownPrinters_.get()),
      popup_([](QMenu& menu, const QPoint& at) { menu.exec(at); }), runDialog_([](QDialog& dialog) { dialog.exec(); })
{
    setObjectName(QStringLiteral("fraChart"));
    setFixedSize(TwipsRect(0, 0, 11175, 8340).size());

    view_ = new ChartView(this);
    view_->setObjectName(QStringLiteral("chMain"));
    view_->move(TwipsRect(120, 60, 0, 0).topLeft());
    view_->Show(main_);
    connect(view_, &ChartView::MouseMoved, this, &ChartPage::ShowToolTipAt);
    connect(view_, &ChartView::MouseReleased, this, &ChartPage::Released);

    strip_ = new LegendStrip(this);
    strip_->setGeometry(TwipsRect(120, 7320, 10875, 495));

    auto* print = new QPushButton(QStringLiteral("&Print"), this);
    print->setObjectName(QStringLiteral("cmdPrint"));
    print->setGeometry(TwipsRect(8220, 7920, 1335, 345));
    connect(print, &QPushButton::clicked, this, &ChartPage::Print);
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("cmdReturn"));
    close->setGeometry(TwipsRect(9660, 7920, 1335, 345));
    connect(close, &QPushButton::clicked, this, &ChartPage::Close);

    menu_ = new QMenu(QStringLiteral("Series"), this);
    menu_->setObjectName(QStringLiteral("mnuAddSeries"));
    QAction* copy = menu_->addAction(QStringLiteral("Copy"));
    copy->setObjectName(QStringLiteral("mnuSeriesCopy"));
    connect(copy, &QAction::triggered, this, &ChartPage::Copy);
    for (int i = 1; i <= kOptionsItem; ++i) {
        QAction* item = menu_->addAction(QString());
        item->setObjectName(QStringLiteral("mnuSeries(%1)").arg(i));
        connect(item, &QAction::triggered, this, [this, i] { SeriesCommand(i); });
        items_[static_cast<std::size_t>(i)] = item;
    }
    SyncMenu();
}

ChartPage::~ChartPage() = default;

ChartContext ChartPage::Context() const
{
    const document::ProjectData& project = host_.Project();
    // An untitled project has no result files to draw.
    std::optional<run::ZoneRunEnd> zoneRun;
    if (!project.ProjectName.isEmpty()) {
        zoneRun = run::ReadZoneRunEnd(project);
    }
    return {project.ProjectFolder + project.ProjectName, project.heating.optHeating, project.txtName, TextWidthTwips,
            zoneRun};
}

void ChartPage::ShowChart(int chartType, bool silent)
{
    host_.CommitFireGridEdits();
    if (!silent && !open_ && !host_.MaterialsPageVisible())
        host_.SetSavedCaption(host_.WindowCaption());

    if (chartType == chart::kRhrData || chartType == chart::kPyrolysisData) {
        ChartLoad(chartType, false, silent);
    } else {
        Chart(chartType, false, silent);
    }
    if (silent)
        return;

    const document::ProjectData& project = host_.Project();
    shownTitle_ = ChartWindowTitle(chartType, project.heating.optHeating);
    host_.SetWindowCaption(project.ProjectName.isEmpty() ? shownTitle_
                                                         : shownTitle_ + QStringLiteral(" - ") + project.ProjectName);

    ArrangeSeriesMenu(
        menuState_, chartType, [this](int type) { return host_.IsChartItemEnabled(type); },
        GasTemperatureCaption(project.heating.optHeating));
    SyncMenu();

    if (!open_) {
        open_ = true;
        host_.CoverCurrentPage();
    }
}

ChartPage::Drawing ChartPage::Chart(int chartType, bool addSerie, bool silent)
{
    const std::optional<document::RunTimeError> error = DrawResultChart(
        chartType, addSerie, silent ? ChartLook::Report : ChartLook::Screen, Target(), TargetLegend(), Context());
    Drawn();
    if (error) {
        platform::ShowMessage(document::FailureText(QStringLiteral("Error Chart "), *error), platform::msg::kCritical,
                              document::kApplicationTitle);
    }
    return error ? Drawing::Reported : Drawing::Drawn;
}

ChartPage::Drawing ChartPage::ChartLoad(int chartType, bool addSerie, bool silent)
{
    const FireChartInput input = host_.FireChartInputs();
    if (input.designFire && input.floorAreaNil) {
        platform::ShowMessage(QStringLiteral("Floor area is nil!"), platform::msg::kExclamation,
                              QStringLiteral("Warning"));
    }
    const auto type =
        chartType == chart::kPyrolysisData ? pages::fire::FireChartType::Pyrolysis : pages::fire::FireChartType::Rhr;
    const FireChartOutcome outcome =
        DrawFireChart(type, addSerie, silent ? ChartLook::Report : ChartLook::Screen, Target(), TargetLegend(), input,
                      host_.Project().txtName, TextWidthTwips);
    Drawn();
    if (!outcome.undefined.isEmpty()) {
        platform::ShowMessage(outcome.undefined, platform::msg::kExclamation, QStringLiteral("Warning"));
        return Drawing::Reported;
    }
    return outcome.drawn ? Drawing::Drawn : Drawing::NoCurve;
}

void ChartPage::Drawn()
{
    if (reportTarget_)
        return;
    view_->Show(main_);
    strip_->Show(legend_);
}

void ChartPage::Redraw()
{
    view_->Show(main_);
}

void ChartPage::Close()
{
    open_ = false;
    host_.UncoverCurrentPage();
    host_.SetWindowCaption(host_.SavedCaption());
}

void ChartPage::SyncMenu()
{
    for (int i = 1; i <= kOptionsItem; ++i) {
        const SeriesMenuItem& item = menuState_.items[static_cast<std::size_t>(i)];
        QAction* action = items_[static_cast<std::size_t>(i)];
        const bool separator = item.caption == QLatin1String("-");
        action->setSeparator(separator);
        action->setText(separator ? QString() : item.caption); // a separator shows only its line
        action->setVisible(item.visible);
        action->setCheckable(i >= kSeriesChartItem && i <= kLastOverlayItem);
        action->setChecked(item.checked);
    }
}

void ChartPage::SeriesCommand(int index)
{
    if (index < 1 || index > kOptionsItem)
        return;
    SeriesMenuItem& item = menuState_.items[static_cast<std::size_t>(index)];
    if (item.checked) {
        SyncMenu(); // the menu may have toggled its own check mark
        return;
    }
    const charts::SeriesCommand command = SeriesCommandOf(item.caption);
    bool drawn = false;
    switch (command.kind) {
    case SeriesCommand::Kind::FireData:
    case SeriesCommand::Kind::Result: drawn = AddOverlay(command); break;
    case SeriesCommand::Kind::Options: ShowOptions(); break;
    case SeriesCommand::Kind::None: break;
    }
    if (drawn && index <= kLastOverlayItem)
        item.checked = true;
    SyncMenu();
}

bool ChartPage::AddOverlay(const charts::SeriesCommand& command)
{
    // A curve that cannot be drawn must leave no empty series in the legend, no changed peak and
    // no check mark: the chart goes back to what it showed, and one message says why.
    const ChartModel chart = main_;
    const ChartLegend legend = legend_;
    const Drawing drawing = command.kind == SeriesCommand::Kind::FireData ? ChartLoad(command.chartType, true, false)
                                                                          : Chart(command.chartType, true, false);
    if (drawing == Drawing::Drawn)
        return true;
    main_ = chart;
    legend_ = legend;
    Drawn();
    if (drawing == Drawing::NoCurve) {
        platform::ShowMessage(kNoFireCurve, platform::msg::kExclamation, QStringLiteral("Warning"));
    }
    return false;
}

void ChartPage::ShowOptions()
{
    if (main_.SeriesOfColumn(selectedSeries_) == nullptr)
        selectedSeries_ = 1;
    ChartOptionsDialog dialog(main_, selectedSeries_, *colours_, window());
    connect(&dialog, &ChartOptionsDialog::ChartChanged, this, &ChartPage::Redraw);
    runDialog_(dialog);
}

void ChartPage::Copy()
{
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setImage(RenderChartImage(main_, view_->size()));
}

void ChartPage::Print()
{
    std::unique_ptr<QPrinter> printer = printers_->Printer();
    if (!printer)
        return; // the PDF file's Save dialog was cancelled
    if (!PrintChartPage(*printer, view_->Scene(), legend_, orientation_)) {
        platform::ShowMessage(kPrintFailed, platform::msg::kCritical, document::kProgramCaption);
    }
}

void ChartPage::ShowPageSetup()
{
    PageSetupDialog dialog(orientation_, printers_->DeviceName(), window());
    runDialog_(dialog);
}

QString ChartPage::PdfPath() const
{
    const document::ProjectData& project = host_.Project();
    const QString title = shownTitle_.isEmpty() ? QStringLiteral("Chart") : shownTitle_;
    if (project.ProjectName.isEmpty())
        return QDir::home().filePath(QStringLiteral("Untitled - ") + title + ".pdf");
    return project.ProjectFolder + project.ProjectName + QStringLiteral(" - ") + title + QStringLiteral(".pdf");
}

ChartPage::ReportFigure ChartPage::DrawReportFigure(int chartType, int overlayType, const QString& peak,
                                                    const QString& at)
{
    // The figure's draws compare their peaks with what the legend shows, as on screen, but in a
    // legend of the report's own.
    reportLegend_ = legend_;
    reportLegend_.gPeak = peak;
    reportLegend_.gAt = at;
    // The report chart is the target only for these draws, whatever happens in them.
    struct TargetSwitch {
        bool& report;
        explicit TargetSwitch(bool& flag) : report(flag) { report = true; }
        ~TargetSwitch() { report = false; }
    } target(reportTarget_);
    ShowChart(chartType, true);
    if (overlayType != 0)
        Chart(overlayType, true, true);
    return {PaintedChart(report_), reportLegend_.gPeak, reportLegend_.gAt};
}

void ChartPage::ShowToolTipAt(const QPointF& point)
{
    const ChartPart part = view_->Scene().PartAt(point);
    const ChartSeries* series = view_->Scene().Model().SeriesOfColumn(part.column);
    if (part.code != ChartPart::kPoint || series == nullptr || part.row < 1
        || static_cast<std::size_t>(part.row) > series->points.size()) {
        view_->setToolTip(QString());
        return;
    }
    const ChartPoint& p = series->points[static_cast<std::size_t>(part.row - 1)];
    view_->setToolTip(QStringLiteral("Time: ") + FormatPattern(p.time, 2) + u' ' + FormatPattern(p.value, 2));
}

void ChartPage::Released(Qt::MouseButton button, const QPointF& point, const QPoint& global)
{
    if (button != Qt::RightButton)
        return;
    const ChartPart part = view_->Scene().PartAt(point);
    if (part.code == ChartPart::kPoint || part.code == ChartPart::kSeries)
        selectedSeries_ = part.column;
    popup_(*menu_, global);
}

} // namespace fyrel::charts
