#include "app/steel/pages/steel_steps.h"

#include <QFile>

#include "app/document/result_files.h"
#include "app/document/run_time_error.h"
#include "app/document/save_before_computing.h"
#include "app/steel/calc/profile_catalogue.h"
#include "app/steel/calc/steel_step.h"
#include "app/steel/calc/steel_temperature_run.h"
#include "app/steel/pages/steel_step_view.h"
#include "platform/files/project_run_lock.h"
#include "platform/services/message_box.h"

namespace fyrel::steel {

namespace {

namespace msg = platform::msg;

const QString kComputing = QStringLiteral("Computing. Please Wait ...");

// Status panel 1 after a computation: the project file's name, empty while untitled.
QString StatusFileName(const document::ProjectData& project)
{
    return project.ProjectName.isEmpty() ? QString() : project.ProjectName + QStringLiteral(".fyr");
}

std::filesystem::path Catalogue(const SteelStepView& view)
{
    return ProfileCataloguePath(std::filesystem::path(QFile::encodeName(view.ProgramFolder()).toStdString()));
}

bool NominalHeating(const document::ProjectData& project)
{
    return IsNominalCurve(static_cast<HeatingOption>(project.heating.optHeating));
}

bool ComputeSteelTemperatureStep(const document::ProjectData& project, SteelStepView& view)
{
    // A nominal curve needs no zone run, whose start would have named an untitled project.
    if (!document::SaveBeforeComputing(project, view, NominalHeating(project))) {
        return false;
    }
    // The files of a zone run under way are that run's: none is read or written here meanwhile.
    platform::ProjectRunLock lock;
    if (!project.ProjectName.isEmpty()
        && !lock.Acquire(QFile::encodeName(project.ProjectFolder + project.ProjectName).toStdString())) {
        if (lock.Failure().empty()) {
            platform::ShowMessage(
                document::RunUnderWayRefusal(StatusFileName(project),
                                             QStringLiteral("The steel temperature was not computed")),
                msg::kInformation, document::kApplicationTitle);
            return false;
        }
        // A file system that takes no lock: the step goes on without one, and the user is told.
        if (!lock.NoLockFile()) {
            platform::ShowMessage(
                document::RunLockUnavailable(StatusFileName(project), QString::fromLocal8Bit(lock.Failure()),
                                             QStringLiteral("The steel temperature is computed without it")),
                msg::kExclamation, document::kApplicationTitle);
        }
    }
    view.SetBusyPointer(true);
    view.SetStatusText(kComputing);
    const SteelTemperatureStepOutcome outcome =
        ComputeSteelTemperature(project, Catalogue(view), [&view](int percent) { view.SetProgress(percent); });
    view.ShowResultItems();
    view.SetBusyPointer(false);
    view.SetStatusText(StatusFileName(project));
    view.SetProgress(0);
    if (!outcome.message.empty()) {
        platform::ShowMessage(QString::fromStdString(outcome.message), msg::kCritical, document::kProgramCaption);
    }
    if (!outcome.notice.empty()) {
        platform::ShowMessage(QString::fromStdString(outcome.notice), msg::kExclamation, document::kProgramCaption);
    }
    return outcome.ok;
}

} // namespace

bool RunSteelTemperatureStep(const document::ProjectData& project, SteelStepView& view)
{
    const bool ready = ComputeSteelTemperatureStep(project, view);
    view.SetSteelResultsReady(ready);
    return ready;
}

void RunFireResistanceStep(const document::ProjectData& project, SteelStepView& view)
{
    // A nominal curve is computed anew when its member or heating changed; without current steel
    // temperatures there is nothing to check.
    if (NominalHeating(project) && view.SteelInputDirty() && !RunSteelTemperatureStep(project, view)) {
        view.EnableSteps();
        return;
    }
    view.SetBusyPointer(true);
    view.SetStatusText(kComputing);
    const FireResistanceStepOutcome outcome =
        ComputeFireResistance(project, Catalogue(view), [&view](int percent) { view.SetProgress(percent); });
    if (outcome.checked) {
        view.StoreSteelResults(outcome.results);
    }
    view.SetBusyPointer(false);
    view.SetStatusText(StatusFileName(project));
    view.SetProgress(0);
    if (!outcome.message.empty()) {
        platform::ShowMessage(QString::fromStdString(outcome.message), msg::kCritical, document::kApplicationTitle);
    }
    if (outcome.window) {
        view.ShowResult(*outcome.window);
    }
}

} // namespace fyrel::steel
