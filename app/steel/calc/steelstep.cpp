#include "app/steel/calc/steelstep.h"

#include <vector>

#include "app/steel/calc/criticaltemperature.h"
#include "app/steel/calc/fireresistancetime.h"
#include "app/steel/calc/steelstepinput.h"
#include "app/steel/calc/steeltemperaturefile.h"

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

std::filesystem::path WithExtension(std::filesystem::path base, const char* extension)
{
    base += extension;
    return base;
}

} // namespace

SteelTemperatureStepOutcome ComputeSteelTemperature(
    const document::ProjectData& project, const std::filesystem::path& catalogue, const StepProgress& progress)
{
    SteelTemperatureStepOutcome out;
    const SteelTemperatureJobBuild build = BuildSteelTemperatureJob(project, catalogue);
    if (!build.message.empty()) {
        // The temperatures of earlier data must not pass for results of the data just refused.
        if (!project.ProjectName.isEmpty()) {
            const std::filesystem::path base = ProjectBasePath(project);
            std::error_code ignored;
            std::filesystem::remove(WithExtension(base, ".nat"), ignored);
            std::filesystem::remove(WithExtension(base, ".stt"), ignored);
        }
        out.message = kSteelTemperatureError + build.message;
        return out;
    }
    PercentOnChange percent(progress);
    const double endOfCalculation = build.job.heating.endTime;
    const SteelTemperatureOutcome run = ComputeSteelTemperatureFiles(
        build.job, [&](double t) { percent(HeatingProgressPercent(t, endOfCalculation)); });
    out.ok = run.ok;
    out.notice = run.notice;
    out.gasFileWritten = run.gasFileWritten;
    out.steelFileWritten = run.ok;
    if (!run.ok) {
        out.message = kSteelTemperatureError + run.message;
    }
    return out;
}

FireResistanceStepOutcome ComputeFireResistance(
    const document::ProjectData& project, const std::filesystem::path& catalogue, const StepProgress& progress)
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
    out.message = critical.message;
    if (critical.outcome == CheckOutcome::Refused) {
        return out;
    }
    out.checked = true;
    out.results.SteelCriticalTemperature = critical.temperature;
    out.results.SteelClass = critical.steelClass.value_or(0);
    if (critical.outcome != CheckOutcome::Found) {
        return out;
    }

    // A resistance time without the steel's history would be no result at all: the window is not
    // shown then.
    const SteelTemperatureRead stt = ReadSteelTemperatureFile(WithExtension(ProjectBasePath(project), ".stt"));
    if (!stt.ok) {
        out.message = stt.message;
        return out;
    }
    std::vector<SteelCurvePoint> history;
    history.reserve(stt.rows.size());
    for (const SteelRow& row : stt.rows) {
        history.push_back({static_cast<float>(row.time), static_cast<float>(row.steel)});
    }
    const FireResistanceResult resistance = FireResistanceTime(history, critical.temperature);
    out.results.SteelFireResistance = resistance.steelFireResistance;

    const document::SteelPage& steel = project.steel;
    ResultWindowInput window;
    window.analysis = build.input.analysis;
    window.analysisText = AnalysisName(build.input.analysis);
    window.criticalTemperature = critical.temperature;
    window.fireResistance = resistance.time;
    window.message = resistance.message;
    window.profileName = build.profileName;
    window.section = build.input.section;
    window.grade = build.input.grade;
    window.axialForce = build.input.axialForce;
    window.sectionFactor = ResultSectionFactor(build.input.section, IsProtected(steel), ChosenExposure(steel),
        ChosenEncasement(steel), ShadowFactorK(project.heating.optHeating));
    out.window = ShowResults(window);
    return out;
}

} // namespace fyrel::steel
