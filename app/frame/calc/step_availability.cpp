#include "app/frame/calc/step_availability.h"

#include "app/charts/calc/chart_catalogue.h"

#include <initializer_list>

namespace fyrel::frame {
namespace {

// How often a debt of stale results looks for the end of the run that keeps them.
constexpr int kOwedPollMs = 1000;

// Every listed panel must be marked; a panel that does not exist counts as unmarked. All of them
// are looked at, as the check has always done.
bool AllMarked(const StepMarkReader& stepMark, std::initializer_list<int> panels)
{
    bool marked = true;
    for (const int p : panels) {
        const std::optional<bool> mark = stepMark ? stepMark(p) : std::nullopt;
        if (!mark.value_or(false)) {
            marked = false;
        }
    }
    return marked;
}

} // namespace

bool StepRule(int index, bool nominalHeating, bool zoneResultsReady, bool steelResultsReady,
              const StepMarkReader& stepMark)
{
    switch (index) {
    case step::kZoneTemperature: return AllMarked(stepMark, {panel::kCompartment, panel::kFire});
    case step::kSteelTemperature:
        if (nominalHeating) {
            return AllMarked(stepMark, {panel::kSteel, panel::kHeating});
        }
        // The heating page's mark is not needed: zone-based heating has its defaults.
        return AllMarked(stepMark, {panel::kCompartment, panel::kFire, panel::kSteel}) && zoneResultsReady;
    case step::kFireResistance:
        if (nominalHeating) {
            return AllMarked(stepMark, {panel::kSteel, panel::kHeating, panel::kElement}) && steelResultsReady;
        }
        return AllMarked(stepMark, {panel::kCompartment, panel::kFire, panel::kSteel, panel::kHeating, panel::kElement})
               && steelResultsReady;
    default: return true;
    }
}

bool IsNominalHeating(const document::ProjectData& project)
{
    return project.heating.Nominal();
}

StepAvailability::StepAvailability(const document::ProjectData& project, document::ResultState& results,
                                   Sources sources)
    : project_(project), results_(results), sources_(std::move(sources))
{
    buttons_.fill(true);
    owedPoll_.setInterval(kOwedPollMs);
    owedPoll_.callOnTimeout([this] { PayOwed(); });
}

void StepAvailability::Owe(const document::ResultSets& sets)
{
    // One debt at a time: that of the project open now.
    const QString base = project_.ProjectFolder + project_.ProjectName;
    if (owedBase_ != base) {
        owed_ = {};
        owedBase_ = base;
    }
    const bool grown = (sets.zone && !owed_.zone) || (sets.steel && !owed_.steel);
    owed_ |= sets;
    owedPoll_.start();
    if (grown && sources_.deletionOwed) {
        sources_.deletionOwed(project_.ProjectName + QStringLiteral(".fyr"), owed_);
    }
}

charts::ResultFilesPresent StepAvailability::Offered(charts::ResultFilesPresent files, const QString& szFileName) const
{
    // Files that a confirmed change made stale are no results, while another copy's run keeps them.
    if (owed_.Any() && szFileName.size() > 4 && szFileName.chopped(4) == owedBase_) {
        files.zoneResults = files.zoneResults && !owed_.zone;
        files.gasTemperatures = files.gasTemperatures && !owed_.steel;
        files.steelTemperatures = files.steelTemperatures && !owed_.steel;
    }
    return files;
}

void StepAvailability::PayOwed()
{
    if (!owed_.Any() || !document::DeleteResultSets(owedBase_, owed_)) {
        return;
    }
    owed_ = {};
    owedPoll_.stop();
    const bool ours = owedBase_ == project_.ProjectFolder + project_.ProjectName;
    owedBase_.clear();
    if (ours && !runUnderWay_) {
        if (sources_.zoneResultsDeleted) {
            sources_.zoneResultsDeleted();
        }
        InitMenus(ProjectFile());
    }
}

QString StepAvailability::ProjectFile() const
{
    return project_.ProjectFolder + project_.ProjectName + QStringLiteral(".fyr");
}

void StepAvailability::Changed() const
{
    if (sources_.changed) {
        sources_.changed();
    }
}

bool StepAvailability::CheckMain(int index, bool bFromInit)
{
    if (runUnderWay_) {
        // The steel pages may be confirmed during the run: their stale files go, never the zone's.
        document::ConfirmedChanges steelOnly;
        if (sources_.changes) {
            const document::ConfirmedChanges changes = sources_.changes();
            steelOnly.SteelDirty = changes.SteelDirty;
            steelOnly.HeatingDirty = changes.HeatingDirty;
        }
        // The run that holds the lock is this copy's own, and writes no steel file.
        if (steelOnly.SteelDirty || steelOnly.HeatingDirty) {
            results_.SteelResultsReady = false;
            document::DeleteResultSets(project_.ProjectFolder + project_.ProjectName,
                                       document::StaleResultSets(project_, steelOnly), document::RunLockHolder::OwnRun);
        }
        if (!bFromInit) {
            InitMenus(QString());
        }
        return index != step::kZoneTemperature && index != step::kSteelTemperature && index != step::kFireResistance;
    }
    const bool result = StepRule(index, IsNominalHeating(project_), results_.ZoneResultsReady,
                                 results_.SteelResultsReady, sources_.stepMark);
    // The decision above stands even when the deletion takes the results it relied on away: the
    // refresh below follows the files and the next check sees the flags.
    const document::ConfirmedChanges changes = sources_.changes ? sources_.changes() : document::ConfirmedChanges{};
    if (const document::ResultSets owed = document::DeleteStaleResults(project_, changes, results_); owed.Any()) {
        Owe(owed);
    }
    const bool zoneChanged = changes.CompartmentDirty || changes.AnyWallChanged || changes.FireDirty
                             || changes.StrategyDirty || changes.ParametersDirty;
    if (zoneChanged && !project_.ProjectName.isEmpty() && sources_.zoneResultsDeleted) {
        sources_.zoneResultsDeleted();
    }
    if (!bFromInit) {
        InitMenus(ProjectFile());
    }
    return result;
}

void StepAvailability::EnableSteps()
{
    for (const int index : {step::kZoneTemperature, step::kSteelTemperature, step::kFireResistance}) {
        buttons_.at(static_cast<std::size_t>(index)) = CheckMain(index, false);
    }
    Changed();
}

void StepAvailability::RefreshStep(int index)
{
    buttons_.at(static_cast<std::size_t>(index)) = CheckMain(index, false);
    Changed();
}

void StepAvailability::InitMenus(const QString& szFileName)
{
    if (sources_.hideChartPage) {
        sources_.hideChartPage();
    }
    if (szFileName.isEmpty() || runUnderWay_) {
        items_.fill(false);
        Changed();
        return;
    }
    charts::ResultFilesPresent files = Offered(charts::FindResultFiles(szFileName), szFileName);
    if (files.zoneResults) {
        results_.ZoneResultsReady = true;
        buttons_.at(step::kSteelTemperature) = CheckMain(step::kSteelTemperature, true);
        // The check may have deleted steel files made stale: the steel items follow what is left.
        const charts::ResultFilesPresent left = Offered(charts::FindResultFiles(szFileName), szFileName);
        files.gasTemperatures = left.gasTemperatures;
        files.steelTemperatures = left.steelTemperatures;
    }
    const auto enabled = charts::ResultChartItems(files, project_.strategy.optStrategy, project_.heating.optHeating);
    for (int i = 0; i < kResultItemCount; ++i) {
        const auto item = static_cast<ResultItem>(i);
        At(items_, item) = enabled.at(static_cast<std::size_t>(ResultItemOf(item).chart));
    }
    if (files.gasTemperatures && files.steelTemperatures) {
        results_.SteelResultsReady = true;
        buttons_.at(step::kFireResistance) = CheckMain(step::kFireResistance, true);
    }
    Changed();
}

void StepAvailability::SetStepEnabled(int index, bool enabled)
{
    buttons_.at(static_cast<std::size_t>(index)) = enabled;
    Changed();
}

void StepAvailability::ShowResultItems()
{
    InitMenus(project_.ProjectName.isEmpty() ? QString() : ProjectFile());
}

} // namespace fyrel::frame
