#include "app/steel/calc/steel_step.h"

#include <vector>

#include "app/document/locale_numbers.h"
#include "app/run/calc/zone_run_end.h"
#include "app/steel/calc/critical_temperature.h"
#include "app/steel/calc/fire_resistance_time.h"
#include "app/steel/calc/steel_step_input.h"
#include "app/steel/calc/steel_temperature_file.h"
#include "app/steel/calc/steel_temperature_run.h"
#include "platform/files/run_files.h"

namespace fyrel::steel {

namespace {

const std::string kSteelTemperatureError = "There was an error computing the Steel Temperature.\r\n";

// Hands a percentage on only when it differs from the last one: the heating and the temperature
// search report every step, the progress bar needs only its changes.
class PercentOnChange {
public:
    explicit PercentOnChange(const StepProgress& progress) : progress_(progress) {}

    void operator()(int percent)
    {
        if (progress_ && percent != last_) {
            last_ = percent;
            progress_(percent);
        }
    }

private:
    const StepProgress& progress_;
    int last_ = -1;
};

// The checks write their numbers with "." as the decimal point; the user reads them with the
// separator of the locale. Only a point that precedes a digit belongs to a number ("20.5 min."
// keeps its full stop).
std::string WithDecimalSeparator(const std::string& text)
{
    const std::string separator = document::GetDecimalSeparator().toStdString();
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool decimalPoint = text[i] == '.' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9';
        shown += decimalPoint ? separator : std::string(1, text[i]);
    }
    return shown;
}

ResultWindowTexts WithDecimalSeparator(ResultWindowTexts texts)
{
    for (std::string* number :
         {&texts.message, &texts.criticalTemperature, &texts.fireResistance, &texts.area, &texts.sectionFactor,
          &texts.shadowFactor, &texts.wely, &texts.welz, &texts.wply, &texts.wplz, &texts.iy, &texts.iz}) {
        *number = WithDecimalSeparator(*number);
    }
    return texts;
}

std::filesystem::path WithExtension(std::filesystem::path base, const char* extension)
{
    base += extension;
    return base;
}

const std::string kHeatedUpToEarlyEnd = "\r\nThe gas temperature ends at that time: the steel is heated up to it only.";

// The step's notice, led by the zone run's early end when the member is heated by its gas.
std::string WithEarlyEnd(const document::ProjectData& project, const std::string& notice)
{
    const std::string earlyEnd = EarlyEndOfZoneHeating(project);
    if (earlyEnd.empty()) {
        return notice;
    }
    return earlyEnd + (notice.empty() ? kHeatedUpToEarlyEnd : "\r\n" + notice);
}

// How the zone run that heats the member ended; nothing for a nominal curve, which needs no run.
std::optional<run::ZoneRunEnd> ZoneRunOfHeating(const document::ProjectData& project)
{
    // An untitled project has no files of a run to stand on.
    if (IsNominalCurve(static_cast<HeatingOption>(project.heating.optHeating)) || project.ProjectName.isEmpty()) {
        return std::nullopt;
    }
    return run::ReadZoneRunEnd(project);
}

// What bounds the fire resistance: the zone run's early end (or its damaged rows), and the steel
// temperature file's damage; empty when neither does.
// The steel's history stands on the zone run's rows: without one, no resistance is judged.
std::string NoZoneRows(const run::ZoneRunEnd& zoneRun)
{
    const QString reason =
        zoneRun.noRows.isEmpty() ? QStringLiteral("The zone run left no result row.") : zoneRun.noRows;
    return reason.toStdString()
           + "\r\nThe fire resistance is not judged: the steel was heated by the gas of those rows.";
}

std::string JudgedUpTo(const std::optional<run::ZoneRunEnd>& zoneRun, const std::string& steelDamage)
{
    if (zoneRun && !zoneRun->rows) {
        return NoZoneRows(*zoneRun);
    }
    std::string text = zoneRun ? run::EarlyEndText(*zoneRun).toStdString() : std::string();
    if (!text.empty()) {
        text += "\r\nThe fire resistance is judged up to that time only.";
    }
    if (!steelDamage.empty()) {
        text += (text.empty() ? "" : "\r\n") + steelDamage
                + ": the fire resistance is judged up to the row before it only.";
    }
    return text;
}

std::filesystem::path SteelTemperaturePath(const document::ProjectData& project)
{
    return WithExtension(ProjectBasePath(project), platform::result_file::kSteelTemperature);
}

// The steel's history as far as it can be judged: the whole rows of its file, and none past the
// time the zone run's rows reach when that run ended early (or its rows are damaged), so that no
// resistance is told beyond what the run stated.
std::vector<SteelCurvePoint> JudgedHistory(const std::vector<SteelRow>& rows, const std::optional<run::ZoneRunEnd>& run)
{
    std::vector<SteelCurvePoint> history;
    history.reserve(rows.size());
    for (const SteelRow& row : rows) {
        if (run && run->early && row.time > run->lastRowTime) {
            break;
        }
        history.push_back({static_cast<float>(row.time), static_cast<float>(row.steel)});
    }
    return history;
}

// What the steel temperatures read and the zone run that heated the member leave of a fire
// resistance time: the step and the report judge alike.
ResistanceStanding StandingOf(const SteelTemperatureRead& stt, const std::optional<run::ZoneRunEnd>& zoneRun)
{
    if (!stt.ok) {
        return {false, stt.message};
    }
    if (zoneRun && !zoneRun->rows) {
        return {false, NoZoneRows(*zoneRun)};
    }
    return {true, JudgedUpTo(zoneRun, stt.damage)};
}

} // namespace

std::string EarlyEndOfZoneHeating(const document::ProjectData& project)
{
    const std::optional<run::ZoneRunEnd> end = ZoneRunOfHeating(project);
    return end ? run::EarlyEndText(*end).toStdString() : std::string();
}

ResistanceStanding ResistanceJudgedUpTo(const document::ProjectData& project)
{
    // An untitled analysis has no files beside it, and no step of it has run.
    if (project.ProjectName.isEmpty()) {
        return {};
    }
    return StandingOf(ReadSteelTemperatureFile(SteelTemperaturePath(project)), ZoneRunOfHeating(project));
}

SteelTemperatureStepOutcome ComputeSteelTemperature(const document::ProjectData& project,
                                                    const std::filesystem::path& catalogue,
                                                    const StepProgress& progress)
{
    SteelTemperatureStepOutcome out;
    const SteelTemperatureJobBuild build = BuildSteelTemperatureJob(project, catalogue);
    if (!build.message.empty()) {
        // The temperatures of earlier data must not pass for results of the data just refused.
        if (!project.ProjectName.isEmpty()) {
            const std::filesystem::path base = ProjectBasePath(project);
            std::error_code ignored;
            std::filesystem::remove(WithExtension(base, platform::result_file::kGasTemperature), ignored);
            std::filesystem::remove(WithExtension(base, platform::result_file::kSteelTemperature), ignored);
        }
        out.message = kSteelTemperatureError + build.message;
        return out;
    }
    PercentOnChange percent(progress);
    const double endOfCalculation = build.job.heating.endTime;
    const SteelTemperatureOutcome run = ComputeSteelTemperatureFiles(
        build.job, [&](double t) { percent(HeatingProgressPercent(t, endOfCalculation)); });
    out.ok = run.ok;
    // A step that failed heated nothing: only its error is told.
    if (run.ok) {
        out.notice = WithEarlyEnd(project, run.notice);
    }
    out.gasFileWritten = run.gasFileWritten;
    out.steelFileWritten = run.ok;
    if (!run.ok) {
        out.message = kSteelTemperatureError + run.message;
    }
    return out;
}

FireResistanceStepOutcome ComputeFireResistance(const document::ProjectData& project,
                                                const std::filesystem::path& catalogue, const StepProgress& progress)
{
    FireResistanceStepOutcome out;
    const MemberCheckBuild build = BuildMemberCheckInput(project, catalogue);
    if (!build.message.empty()) {
        out.message = build.message;
        return out;
    }
    PercentOnChange percent(progress);
    const CriticalTemperatureResult critical =
        CriticalTemperature(build.input, [&](int searched) { percent(searched); });
    if (critical.outcome == CheckOutcome::Refused) {
        out.message = critical.message;
        return out;
    }
    out.message = WithDecimalSeparator(critical.message);
    out.checked = true;
    out.results.SteelCriticalTemperature = critical.temperature;
    out.results.SteelClass = critical.steelClass.value_or(0);
    if (critical.outcome != CheckOutcome::Found) {
        return out;
    }

    // A resistance time without the steel's history would be no result at all: the window is not
    // shown then.
    const SteelTemperatureRead stt = ReadSteelTemperatureFile(SteelTemperaturePath(project));
    const std::optional<run::ZoneRunEnd> zoneRun = ZoneRunOfHeating(project);
    const ResistanceStanding standing = StandingOf(stt, zoneRun);
    if (!standing.judged) {
        out.message = standing.lines;
        return out;
    }
    const FireResistanceResult resistance = FireResistanceTime(JudgedHistory(stt.rows, zoneRun), critical.temperature);
    out.results.SteelFireResistance = resistance.steelFireResistance;
    const std::string& judgedUpTo = standing.lines;

    const document::SteelPage& steel = project.steel;
    ResultWindowInput window;
    window.analysis = build.input.analysis;
    window.analysisText = AnalysisName(build.input.analysis);
    window.criticalTemperature = critical.temperature;
    window.fireResistance = resistance.time;
    window.message = judgedUpTo.empty() ? resistance.message : resistance.message + "\r\n\r\n" + judgedUpTo;
    window.profileName = build.profileName;
    window.section = build.input.section;
    window.grade = build.input.grade;
    window.axialForce = build.input.axialForce;
    window.sectionFactor = ResultSectionFactor(build.input.section, IsProtected(steel), ChosenExposure(steel),
                                               ChosenEncasement(steel), ShadowFactorK(project.heating.optHeating));
    out.window = WithDecimalSeparator(ShowResults(window));
    return out;
}

} // namespace fyrel::steel
