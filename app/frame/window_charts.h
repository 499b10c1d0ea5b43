#pragma once

#include "app/charts/chart_host.h"
#include "app/pages/fire/calc/user_fire_table.h"
#include "app/frame/calc/frame_services.h"

// The chart page as the main window holds it: drawn over the current view without changing
// CurrentPage, its caption kept in SavedCaption, closed by every refresh of the result items.

namespace fyrel::charts {
class ChartPage;
}

namespace fyrel::frame {

class MainWindow;

class WindowCharts final : public ChartService, public charts::ChartHost {
public:
    explicit WindowCharts(MainWindow& window);
    ~WindowCharts() override;

    charts::ChartPage& Page() const { return *page_; }

    // --- ChartService
    void ShowChart(int chart, bool silent) override;
    void ChartLoad(int chart, bool addSerie, bool silent) override;
    void HideChartPage() override;
    void PageSetup() override;

    // --- charts::ChartHost
    const document::ProjectData& Project() const override;
    bool IsChartItemEnabled(int chartType) const override;
    void CommitFireGridEdits() override;
    charts::FireChartInput FireChartInputs() const override;
    QString WindowCaption() const override;
    void SetWindowCaption(const QString& caption) override;
    QString SavedCaption() const override;
    void SetSavedCaption(const QString& caption) override;
    bool MaterialsPageVisible() const override;
    void CoverCurrentPage() override;
    void UncoverCurrentPage() override;

private:
    MainWindow& window_;
    charts::ChartPage* page_ = nullptr;
    // The committed user fire table, as the fire-data charts read it.
    mutable pages::fire::UserFireTable fireTable_;
};

} // namespace fyrel::frame
