#pragma once

#include "app/document/project_data.h"
#include "app/document/result_files.h"
#include "app/charts/calc/chart_catalogue.h"
#include "app/frame/calc/flow_steps.h"

#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

// Which computation steps of the flow chart may run, and which result charts can be drawn. The
// zone run (step 3) needs the compartment and fire pages confirmed; the steel temperature (step 5)
// the steel profile and heating pages with a nominal curve, or zone results with the compartment,
// fire and steel profile pages; the fire resistance (step 7) steel results of the current data
// and every page it reads confirmed. A page counts as confirmed while its status panel is marked.
// Every check first deletes the result files that confirmed changes made stale; the result charts
// then follow the files that lie beside the project. While a zone run is under way no computation
// step may run, no result chart is offered and nothing is deleted: the engine is writing the files.
// A run of the project under way in another copy keeps its files too: what its changes made stale
// is owed, and deleted once that run has ended.
//
// No widgets here: the main window shows Buttons() and Items() after each call (Changed).

namespace fyrel::frame {

// The StepMark of panel 3 to 7: marked or not, or nothing when the panel does not exist (panels
// 5 to 7 are taken away while a zone run is in progress).
using StepMarkReader = std::function<std::optional<bool>(int panel)>;

// The rule of one step: whether step 3, 5 or 7 may run. Every other index may.
bool StepRule(int index, bool nominalHeating, bool zoneResultsReady, bool steelResultsReady,
              const StepMarkReader& stepMark);

// Heating options 3 to 5 (ISO 834, ASTM E119, hydrocarbon) are nominal curves; the others take the
// gas temperature from the zone results.
bool IsNominalHeating(const document::ProjectData& project);

class StepAvailability {
public:
    struct Sources {
        StepMarkReader stepMark;
        // The confirmed, unsaved changes of the pages, for the deletion of stale results.
        std::function<document::ConfirmedChanges()> changes;
        // The chart page is closed by every refresh of the result items.
        std::function<void()> hideChartPage;
        // The zone results were deleted as stale: the run graph that showed them goes too.
        std::function<void()> zoneResultsDeleted;
        // Told after every call that may have changed the buttons or the items.
        std::function<void()> changed;
        // Stale results were kept because a run of the project (its project file named) is under
        // way in another copy; told once for each set that becomes owed, with every set owed.
        std::function<void(const QString& projectFile, const document::ResultSets& owed)> deletionOwed;
    };

    StepAvailability(const document::ProjectData& project, document::ResultState& results, Sources sources);

    // Whether step index may run; the stale results are deleted on the way and, unless the call
    // comes from InitMenus, the result items are refreshed from the project's files.
    bool CheckMain(int index, bool bFromInit);
    // Sets the three computation buttons from CheckMain.
    void EnableSteps();
    // Sets one computation button from CheckMain (the heating and element pages refresh theirs).
    void RefreshStep(int index);
    // The result items from the result files beside szFileName (the project file's path); with
    // "" every result item is disabled and nothing else changes.
    void InitMenus(const QString& szFileName);
    // InitMenus on the open project's file: the result items after a computation.
    void ShowResultItems();
    // Sets a button directly (the zone run disables the steps).
    void SetStepEnabled(int index, bool enabled);

    // A zone run is under way (from its run layout to the end of it).
    void SetRunUnderWay(bool underWay) { runUnderWay_ = underWay; }
    bool RunUnderWay() const { return runUnderWay_; }

    // The stale results that wait for the end of another copy's run of the project; none when
    // nothing waits. Paid once that run has ended (looked for every second meanwhile).
    const document::ResultSets& Owed() const { return owed_; }
    // Deletes what is owed when no run of its project is under way any more.
    void PayOwed();

    bool StepEnabled(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }
    const ResultItems& Items() const { return items_; }
    bool ItemEnabled(ResultItem item) const { return At(items_, item); }

private:
    QString ProjectFile() const;
    void Changed() const;
    void Owe(const document::ResultSets& sets);
    charts::ResultFilesPresent Offered(charts::ResultFilesPresent files, const QString& szFileName) const;

    const document::ProjectData& project_;
    document::ResultState& results_;
    Sources sources_;
    std::array<bool, step::kCount> buttons_;
    ResultItems items_{};
    bool runUnderWay_ = false;
    document::ResultSets owed_;
    QString owedBase_; // the project the owed sets belong to
    QTimer owedPoll_;
};

} // namespace fyrel::frame
