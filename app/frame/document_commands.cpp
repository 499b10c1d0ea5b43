#include "app/frame/document_commands.h"

#include "app/document/file_exists.h"
#include "app/document/new_analysis.h"
#include "app/document/project_reader.h"
#include "app/document/project_writer.h"
#include "app/document/result_files.h"
#include "app/document/run_time_error.h"
#include "app/frame/file_dialog.h"
#include "app/frame/calc/flow_steps.h"
#include "app/frame/calc/frame_services.h"
#include "app/frame/main_menus.h"
#include "app/frame/main_window.h"
#include "app/frame/open_page.h"
#include "app/frame/status_panels.h"
#include "platform/services/message_box.h"

#include <QApplication>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace fyrel::frame {
namespace {

// The hourglass pointer for as long as the object lives.
class BusyPointer {
public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

const QString kRunUnderWay =
    QStringLiteral("A zone run is under way. Wait for its end, or press Esc to stop it, then try again.");
const QString kRunStopping = QStringLiteral("The zone run is being stopped. Wait for its end, then try again.");

} // namespace

const QString DocumentCommands::kProjectFilter = QStringLiteral("Fyrel Files (*.fyr)");
const QString DocumentCommands::kOpenFilter =
    QStringLiteral("All Files (*.*);;Fyrel Files (*.fyr);;Temperature Files (*.tem)");
const QString DocumentCommands::kSaveFilter = QStringLiteral("All Files (*.*);;Fyrel Files (*.fyr)");

bool DocumentCommands::SavePrompt()
{
    if (!window_.flags_.CheckIsDirty() && !HasUnconfirmedEdits(window_)) {
        return true;
    }
    const QString& name = window_.project_.ProjectName;
    const QString prompt = name.isEmpty() ? QStringLiteral("Save changes to Untitled?")
                                          : QStringLiteral("Save changes to ") + name + QStringLiteral("?");
    using namespace platform::msg;
    const int answer = platform::ShowMessage(prompt, kExclamation + kYesNoCancel, document::kProgramCaption);
    if (answer == kResultYes) {
        return SaveFile();
    }
    return answer == kResultNo;
}

bool DocumentCommands::RefusedDuringRun() const
{
    const ZoneRunService* run = window_.ZoneRun();
    if (run == nullptr || !run->Running()) {
        return false;
    }
    platform::ShowMessage(run->Stopping() ? kRunStopping : kRunUnderWay, platform::msg::kInformation,
                          document::kApplicationTitle);
    return true;
}

void DocumentCommands::NewAnalysis()
{
    if (!RefusedDuringRun() && SavePrompt()) {
        ResetAll();
    }
}

void DocumentCommands::ResetAll()
{
    document::NewAnalysisSources sources;
    sources.systemData = &window_.systemData_;
    sources.profileTypesAvailable = window_.profileTypesAvailable_;
    sources.loadUserParameters = window_.userParameters_;
    document::ResetProjectData(window_.project_, sources);
    window_.ShowFlowChart();
    window_.ResetView();
}

bool DocumentCommands::OpenAnalysis(const QString& path)
{
    if (RefusedDuringRun()) {
        return false;
    }
    // A named file that is gone (a recent file) is found gone before anything is asked or reset.
    const std::optional<ProjectPath> named = path.isEmpty() ? std::nullopt : SplitProjectPath(path);
    const QString FName = named ? document::ResolveName(named->ProjectFile()) : QString();
    if (named && document::RefuseUnopenable(FName)) {
        return false;
    }
    if (!SavePrompt()) {
        return false;
    }
    if (named) {
        return OpenResolved(*named, FName);
    }
    QString chosen = path;
    if (chosen.isEmpty()) {
        chosen = OpenFileName({&window_, kOpenFilter, kProjectFilter, QString()});
        if (chosen.isEmpty()) {
            return false; // cancelled: nothing changes
        }
    }
    const std::optional<ProjectPath> project = SplitProjectPath(chosen);
    if (!project) {
        platform::ShowMessage(QStringLiteral("There was an error reading the file."), platform::msg::kCritical,
                              document::kApplicationTitle);
        return false;
    }
    return OpenProject(*project);
}

bool DocumentCommands::OpenProject(const ProjectPath& path)
{
    return OpenResolved(path, document::ResolveName(path.ProjectFile()));
}

bool DocumentCommands::OpenResolved(const ProjectPath& path, const QString& FName)
{
    // Read once; refused before the reset, so that the open analysis stays as it was.
    const document::ProjectFile file = document::ProjectFile::Load(FName);
    if (document::RefuseProjectFile(file)) {
        return false;
    }
    ResetAll();
    window_.project_.ProjectFolder = path.folder;
    window_.project_.ProjectName = path.name;
    window_.results_ = {};
    window_.StatusBar().SetText(panel::kFile, path.name + QStringLiteral(".fyr"));
    bool read = false;
    {
        const QScopedValueRollback reading(window_.readingProject_, true);
        read = document::ReadFile(window_.project_, file, window_.readerPages_);
    }
    // A read that failed leaves the new analysis, untitled: the caption and panel say so.
    window_.Menus().NameBox().setText(window_.project_.txtName);
    window_.ShowProjectCaption();
    window_.StatusBar().SetText(panel::kFile, window_.ProjectFileText());
    // A file that could not be read is not offered again as a recent one.
    if (read) {
        window_.mru_.AddFile(file.FName);
        window_.DisplayMRU();
    }
    return read;
}

bool DocumentCommands::ReplaceAllowed(const QString& fileName) const
{
    using namespace platform::msg;
    const QString prompt = fileName + QStringLiteral(" already exists.\nDo you want to replace it?");
    return platform::ShowMessage(prompt, kExclamation + kYesNo, document::kApplicationTitle) == kResultYes;
}

bool DocumentCommands::SaveFile()
{
    return Save(window_.project_.ProjectName.isEmpty());
}

bool DocumentCommands::SaveFileAs()
{
    if (RefusedDuringRun() || !Save(true)) {
        return false;
    }
    window_.results_ = {};
    window_.Steps().InitMenus(window_.project_.ProjectFolder + window_.project_.ProjectName + QStringLiteral(".fyr"));
    // The run graph shows the results of the file now open: none where it has none.
    if (!window_.results_.ZoneResultsReady && window_.run_ != nullptr) {
        window_.run_->ClearRunGraph();
    }
    window_.EnableSteps();
    return true;
}

bool DocumentCommands::Save(bool askName)
{
    // What the open page shows goes into the file too: its OK comes first, and a page whose check
    // fails keeps the save from running.
    if (!ConfirmOpenPage(window_)) {
        return false;
    }
    document::ProjectData& project = window_.project_;
    ProjectPath target{project.ProjectFolder, project.ProjectName};
    bool overwriting = false;
    if (askName) {
        const QString chosen = SaveFileName({&window_, kSaveFilter, kProjectFilter, QStringLiteral("fyr")});
        if (chosen.isEmpty()) {
            return false; // cancelled: nothing changes
        }
        const std::optional<ProjectPath> split = SplitProjectPath(chosen);
        if (!split) {
            platform::ShowMessage(QStringLiteral("There was an error writing the file."), platform::msg::kCritical,
                                  document::kApplicationTitle);
            return false;
        }
        target = *split;
        // The results of the file that is replaced belong to its old contents.
        overwriting = document::FileExists(target.ProjectFile());
        // The dialog asked about the file chosen; a chosen "Other.dat" writes "Other.fyr", which
        // nobody has been asked about yet.
        if (overwriting && chosen != document::ResolveName(target.ProjectFile())
            && !ReplaceAllowed(target.name + QStringLiteral(".fyr"))) {
            return false;
        }
        // Replacing the project would take the results of its run away from under it.
        if (overwriting && document::ProjectRunUnderWay(target.folder + target.name)) {
            platform::ShowMessage(document::RunUnderWayRefusal(target.name + QStringLiteral(".fyr"),
                                                               QStringLiteral("The project was not saved over it")),
                                  platform::msg::kInformation, document::kApplicationTitle);
            return false;
        }
    }

    StatusPanels& status = window_.StatusBar();
    bool written = false;
    {
        BusyPointer busy;
        status.SetText(panel::kFile, QStringLiteral("Writing Files. Please Wait ... "));
        QApplication::processEvents();
        written = document::WriteFile(project, target.ProjectFile(), overwriting);
    }
    if (!written) {
        // WriteFile has said why. The analysis keeps its name and its unsaved changes.
        status.SetText(panel::kFile, window_.ProjectFileText());
        return false;
    }
    project.ProjectFolder = target.folder;
    project.ProjectName = target.name;
    status.SetText(panel::kFile, window_.ProjectFileText());
    window_.ClearSaved();
    // The page still shown (one without edits) keeps its own caption, with the project's new name.
    const QString caption = ViewCaption(window_);
    if (window_.Cover() != nullptr) {
        window_.SetSavedCaption(caption);
    } else {
        window_.SetCaption(caption);
    }
    window_.mru_.AddFile(document::ResolveName(target.ProjectFile()));
    window_.DisplayMRU();
    return true;
}

} // namespace fyrel::frame
