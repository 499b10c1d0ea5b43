#include "app/frame/window_zone_run.h"

#include "app/frame/flow_chart.h"
#include "app/frame/calc/flow_steps.h"
#include "app/frame/main_window.h"
#include "app/frame/status_panels.h"
#include "app/run/calc/zone_run.h"
#include "app/run/run_graph.h"
#include "app/run/run_summary_window.h"

#include <QApplication>
#include <QDate>
#include <QProgressBar>
#include <QVBoxLayout>

namespace fyrel::frame {
namespace {

// Panel widths, twips: as laid out, and panels 3 and 4 widened for the run's time and temperature.
constexpr int kCompartmentWidth = 1200;
constexpr int kPageWidth = 1000;
constexpr int kRunWidth = 2400;
constexpr int kRunPanels = 3; // panels 5 to 7 make room for the run

} // namespace

WindowZoneRun::WindowZoneRun(MainWindow& window, const QString& serverProgram)
    : window_(window), pacer_([this](const std::vector<run::RunProgress>& reports) { ShowReports(reports); })
{
    QWidget& area = window.FlowChartPage().GraphArea();
    auto* layout = new QVBoxLayout(&area);
    layout->setContentsMargins(0, 0, 0, 0);
    graph_ = new run::RunGraph(&area);
    layout->addWidget(graph_, 0, Qt::AlignRight | Qt::AlignBottom);
    summary_ = new run::RunSummaryWindow(&window);
    run_ = std::make_unique<run::ZoneRun>(*this, window.Document(), serverProgram);
    // A window closing waits for the run's end; a project handed over during the run opens then.
    QObject::connect(run_.get(), &run::ZoneRun::Ended, &window, &MainWindow::RunEnded, Qt::QueuedConnection);
}

WindowZoneRun::~WindowZoneRun() = default;

void WindowZoneRun::ComputeZoneTemperature()
{
    run_->ComputeZoneTemperature();
}

bool WindowZoneRun::Running() const
{
    return run_->Running();
}

void WindowZoneRun::Kill()
{
    run_->Kill();
}

bool WindowZoneRun::Stopping() const
{
    return run_->Stopping();
}

void WindowZoneRun::StopForClose()
{
    run_->StopForClose();
}

void WindowZoneRun::CloseRunWindows()
{
    summary_->hide();
}

void WindowZoneRun::ClearRunGraph()
{
    graph_->ClearRunGraph();
}

bool WindowZoneRun::SaveFileAs()
{
    return window_.Commands().SaveFileAs();
}

bool WindowZoneRun::CheckIsDirty() const
{
    return window_.Flags().CheckIsDirty();
}

void WindowZoneRun::ClearIsDirty()
{
    window_.ClearSaved();
}

run::SolverInputContext WindowZoneRun::InputContext() const
{
    run::SolverInputContext context;
    context.DeltaFactors = window_.SystemData().DeltaFactors;
    context.today = QDate::currentDate();
    return context;
}

void WindowZoneRun::ProcessPendingEvents()
{
    QApplication::processEvents();
}

void WindowZoneRun::SetBusyPointer(bool busy)
{
    window_.SetBusyPointer(busy);
}

void WindowZoneRun::SetStatusText(const QString& text)
{
    window_.StatusBar().SetText(panel::kFile, text);
}

void WindowZoneRun::EnterRunLayout()
{
    StatusPanels& status = window_.StatusBar();
    status.SetMinWidth(panel::kCompartment, kRunWidth);
    status.SetMinWidth(panel::kFire, kRunWidth);
    for (int i = 0; i < kRunPanels; ++i) {
        status.RemoveLastPanel();
    }
    // The steps, the charts and the report would read the files the engine is writing.
    StepAvailability& steps = window_.Steps();
    steps.SetRunUnderWay(true);
    for (const int index : {step::kZoneTemperature, step::kSteelTemperature, step::kFireResistance}) {
        steps.SetStepEnabled(index, false);
    }
    steps.InitMenus(QString());
}

// Panels 5 to 7 come back with their texts and marks, also those a page confirmed during the run.
void WindowZoneRun::LeaveRunLayout()
{
    // The last reports of the run still get their bars.
    pacer_.Flush();
    StatusPanels& status = window_.StatusBar();
    status.Progress().setValue(0);
    while (status.Count() < panel::kCount) {
        status.RestorePanel();
    }
    status.SetMinWidth(panel::kCompartment, kCompartmentWidth);
    for (int panel = panel::kFire; panel <= panel::kElement; ++panel) {
        status.SetMinWidth(panel, kPageWidth);
    }
    for (int panel = panel::kCompartment; panel <= panel::kElement; ++panel) {
        status.ShowOwnText(panel);
    }
    window_.Steps().SetRunUnderWay(false);
    window_.Steps().SetStepEnabled(step::kZoneTemperature, true);
}

void WindowZoneRun::StartRunGraph()
{
    graph_->StartRun();
}

void WindowZoneRun::ShowProgress(const run::RunProgress& progress)
{
    pacer_.Add(progress);
}

void WindowZoneRun::ShowReports(const std::vector<run::RunProgress>& reports)
{
    for (const run::RunProgress& report : reports) {
        graph_->AddBar(report.barX, report.barHeight);
    }
    const run::RunProgress& last = reports.back();
    StatusPanels& status = window_.StatusBar();
    status.Progress().setValue(last.percent);
    status.ShowPassingText(panel::kCompartment, last.timeText);
    status.ShowPassingText(panel::kFire, last.temperatureText);
}

void WindowZoneRun::ShowRunSummary(const QString& text)
{
    summary_->ShowSummary(text);
}

void WindowZoneRun::SetZoneResultsReady(bool ready)
{
    window_.Results().ZoneResultsReady = ready;
}

void WindowZoneRun::ClearSteelResults()
{
    window_.ClearSteelResults();
}

int WindowZoneRun::PendingStep() const
{
    return window_.PendingStep();
}

void WindowZoneRun::ShowResultItems()
{
    window_.Steps().ShowResultItems();
}

void WindowZoneRun::ComputeSteelTemperature()
{
    window_.ComputeSteelTemperature();
}

void WindowZoneRun::EnableSteps()
{
    window_.EnableSteps();
}

} // namespace fyrel::frame
