#pragma once
// What the chart page needs of the main window. The frame implements it: the document, the
// Enabled flags of the View chart items, the fire page's live inputs and pending grid edits, and
// the overlay-page protocol that the chart page shares with the materials page (the window
// caption, SavedCaption, and which frame the overlay covers).

#include "app/charts/calc/fire_data_chart.h"
#include "app/document/project_data.h"

#include <QString>

namespace fyrel::charts {

class ChartHost {
public:
    virtual ~ChartHost() = default;

    // ProjectFolder, ProjectName, the analysis name (txtName) and the heating option are read here.
    virtual const document::ProjectData& Project() const = 0;
    // The Enabled flag of the View item of a chart (1 to 12).
    virtual bool IsChartItemEnabled(int chartType) const = 0;

    // Commits an open in-cell editor of each fire grid whose own Visible flag is set (their
    // LeaveCell handlers), so that a chart or the report draws committed values.
    virtual void CommitFireGridEdits() = 0;
    // The fire page's inputs as they stand, for the fire-data charts 1 and 2.
    virtual FireChartInput FireChartInputs() const = 0;

    virtual QString WindowCaption() const = 0;
    virtual void SetWindowCaption(const QString& caption) = 0;
    virtual QString SavedCaption() const = 0;
    virtual void SetSavedCaption(const QString& caption) = 0;
    virtual bool MaterialsPageVisible() const = 0;
    // Puts the chart page on screen in place of the materials page when that is open, otherwise in
    // place of the frame of CurrentPage (hiding the status bar, toolbar and progress bar with the
    // flow chart).
    virtual void CoverCurrentPage() = 0;
    // Puts the frame of CurrentPage back in place of the chart page (with the bars for the flow chart).
    virtual void UncoverCurrentPage() = 0;
};

} // namespace fyrel::charts
