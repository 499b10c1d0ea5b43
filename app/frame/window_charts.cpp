#include "app/frame/window_charts.h"

#include "app/charts/calc/document_fire_input.h"
#include "app/charts/chart_page.h"
#include "app/frame/main_window.h"
#include "app/pagekit/page.h"

namespace fyrel::frame {
namespace {

// The fire page's page number (its snapshot slot).
constexpr int kFirePageNumber = 3;

} // namespace

WindowCharts::WindowCharts(MainWindow& window) : window_(window)
{
    page_ = new charts::ChartPage(*this, &window);
    page_->hide();
}

WindowCharts::~WindowCharts() = default;

void WindowCharts::ShowChart(int chart, bool silent)
{
    page_->ShowChart(chart, silent);
}

void WindowCharts::ChartLoad(int chart, bool addSerie, bool silent)
{
    page_->ChartLoad(chart, addSerie, silent);
}

void WindowCharts::HideChartPage()
{
    // The covered view comes back with its caption, so the window never shows nothing.
    if (page_->IsOpen()) {
        page_->Close();
    }
}

void WindowCharts::PageSetup()
{
    page_->ShowPageSetup();
}

const document::ProjectData& WindowCharts::Project() const
{
    return window_.Document();
}

bool WindowCharts::IsChartItemEnabled(int chartType) const
{
    return window_.ChartItemEnabled(chartType);
}

void WindowCharts::CommitFireGridEdits()
{
    window_.CommitPendingEdits();
}

charts::FireChartInput WindowCharts::FireChartInputs() const
{
    // While the fire page is open its controls are the fire being edited: the charts read them
    // committed into a copy, so the document keeps what the last OK gave it.
    pagekit::Page* firePage = window_.PageAt(kFirePageNumber);
    if (firePage != nullptr && window_.CurrentPage() == firePage) {
        document::ProjectData edited = window_.Document();
        firePage->Commit(edited);
        return charts::FireChartInputOf(edited, window_.SystemData().DeltaFactors, fireTable_);
    }
    return charts::FireChartInputOf(window_.Document(), window_.SystemData().DeltaFactors, fireTable_);
}

QString WindowCharts::WindowCaption() const
{
    return window_.windowTitle();
}

void WindowCharts::SetWindowCaption(const QString& caption)
{
    window_.SetCaption(caption);
}

QString WindowCharts::SavedCaption() const
{
    return window_.SavedCaption();
}

void WindowCharts::SetSavedCaption(const QString& caption)
{
    window_.SetSavedCaption(caption);
}

bool WindowCharts::MaterialsPageVisible() const
{
    // Another cover than the chart page is the material editor.
    return window_.Cover() != nullptr && window_.Cover() != page_;
}

void WindowCharts::CoverCurrentPage()
{
    window_.ShowCover(*page_);
}

void WindowCharts::UncoverCurrentPage()
{
    window_.HideCover();
}

} // namespace fyrel::frame
