#include "app/document/save_before_computing.h"

#include "app/document/project_writer.h"
#include "app/document/run_time_error.h"
#include "platform/services/message_box.h"

namespace fyrel::document {

namespace {

namespace msg = platform::msg;

const QString kSaveFirst = QStringLiteral("You must save data before continuing.\r\nSave new values to file ?");
const QString kCannotContinue = QStringLiteral("Could not replace existing file.\r\nCannot continue.");
const QString kFileSaveTitle = QStringLiteral("File Save");

} // namespace

bool SaveBeforeComputing(const ProjectData& project, SaveCommands& commands, bool nameUntitled)
{
    if (nameUntitled && project.ProjectName.isEmpty()) {
        const int answer = platform::ShowMessage(kSaveFirst, msg::kQuestion + msg::kYesNo, kProgramCaption);
        if (answer != msg::kResultYes || !commands.SaveFileAs()) {
            return false;
        }
    }
    if (commands.CheckIsDirty()) {
        const bool written =
            WriteFile(project, project.ProjectFolder + project.ProjectName + QStringLiteral(".fyr"), false);
        if (written) {
            commands.ClearIsDirty();
        }
        commands.ProcessPendingEvents();
        if (!written) {
            platform::ShowMessage(kCannotContinue, msg::kCritical, kFileSaveTitle);
            return false;
        }
    }
    return true;
}

} // namespace fyrel::document
