#pragma once

#include "app/document/page_flags.h"
#include "app/document/project_data.h"
#include "app/document/result_files.h"
#include "app/document/system_data.h"
#include "app/frame/document_commands.h"
#include "app/frame/hand_overs.h"
#include "app/frame/run_guards.h"
#include "app/frame/calc/mru_file_list.h"
#include "app/frame/calc/step_availability.h"
#include "app/frame/window_project_pages.h"
#include "app/pagekit/page_host.h"
#include "app/steel/calc/steel_step.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QKeyEvent;
class QStackedWidget;

// frmMain: the main window. It holds the open analysis (the document, the page flags, the result
// state), shows the flow chart or one page at a time in its place, and carries out the menu,
// toolbar and flow-chart commands. Pages register by their page number (their snapshot slot); the
// other subsystems hand in their services (frame_services.h). Start-up and shutdown follow
// startup.h and the close handling below.

namespace fyrel::pagekit {
class Page;
} // namespace fyrel::pagekit

namespace fyrel::frame {

class ChartService;
class FlowChart;
class MainMenus;
class MaterialEditorService;
class ReportService;
class StatusPanels;
class SteelService;
class ZoneRunService;
enum class MenuCommand;

class MainWindow : public QMainWindow, public pagekit::PageHost {
    Q_OBJECT

public:
    struct Options {
        // Where Fyrel.sys, Profiles.sys, the technical reference and the sound lie: the program's
        // folder.
        QString programFolder;
        // Started while another copy ran: such a copy does not store the recent-file list.
        bool secondCopy = false;
    };

    explicit MainWindow(Options options, QWidget* parent = nullptr);
    ~MainWindow() override;

    const Options& StartOptions() const { return options_; }

    // --- PageHost
    document::ProjectData& Document() override { return project_; }
    document::PageFlags& Flags() override { return flags_; }
    bool& IgnoreChange() override { return ignoreChange_; }
    void SetCaption(const QString& caption) override;
    void ShowPage(pagekit::Page& page) override;
    void ShowFlowChart() override;
    void SetStepMark(int panel, bool marked) override;
    void SetPanelText(int panel, const QString& text) override;
    void EnableSteps() override;
    void RefreshStep(int flowStep) override;
    bool MayConfirm(const pagekit::Page& page) override;
    void JudgeConfirmedPages(const pagekit::Page* changed) override;

    // --- Pages, by page number (1 compartment, 2 layers, 3 fire, 4 steel, 5 element, 7 strategy,
    // 8 parameters, 9 bending-moment diagram, 10 heating). The window shows a registered page in
    // its place and owns it from then on.
    void RegisterPage(pagekit::Page& page);
    pagekit::Page* PageAt(int pageNumber) const;
    // Every registered page loads from the document; every snapshot is retaken in slot order.
    void LoadPages();
    void SaveWindows();
    // CurrentPage: the flow chart or the page shown.
    QWidget* CurrentPage() const { return currentPage_; }
    // A view shown over the current one without changing CurrentPage (the chart page, the
    // material editor); HideCover shows CurrentPage again.
    void ShowCover(QWidget& cover);
    void HideCover();
    QWidget* Cover() const { return cover_; }
    // SavedCaption: the caption kept while a cover is shown.
    const QString& SavedCaption() const { return savedCaption_; }
    void SetSavedCaption(const QString& caption) { savedCaption_ = caption; }

    // --- Services of the other subsystems; none is required.
    void SetChartService(ChartService* service) { charts_ = service; }
    void SetReportService(ReportService* service) { report_ = service; }
    void SetZoneRunService(ZoneRunService* service) { run_ = service; }
    void SetSteelService(SteelService* service) { steel_ = service; }
    void SetMaterialEditorService(MaterialEditorService* service) { materials_ = service; }
    ZoneRunService* ZoneRun() const { return run_; }
    SteelService* Steel() const { return steel_; }
    // The steel step: the steel results are ready when the steel module computed them.
    void ComputeSteelTemperature();
    // The hourglass pointer while a computation runs; calls in pairs.
    void SetBusyPointer(bool busy);
    // ResistanceDone and the results of the last fire-resistance check, for the report.
    void StoreSteelResults(const steel::SteelCheckResults& results);
    const steel::SteelCheckResults& SteelResults() const { return steelResults_; }
    // The steel results are gone (a zone run started): none is ready or reported.
    void ClearSteelResults();
    // The user's default parameters, written over the program's by every reset.
    void SetUserParameters(std::function<void(document::ProjectData&)> load) { userParameters_ = std::move(load); }
    // Page hooks of the project reader that only a page knows (the numbering of the wall
    // build-ups, the user fire rows, list sizes of catalogues).
    void AddReaderHooks(document::ProjectPages& hooks) { readerPages_.AddHooks(hooks); }
    // Commits of in-cell edits still open on a page, run before the report and the charts read
    // the document.
    void AddPendingEditCommit(std::function<void()> commit) { pendingEditCommits_.push_back(std::move(commit)); }
    void CommitPendingEdits();

    // --- State of the analysis
    document::ResultState& Results() { return results_; }
    bool ResistanceDone() const { return resistanceDone_; }
    int PendingStep() const { return pendingStep_; }
    const document::SystemData& SystemData() const { return systemData_; }
    bool LoadSystemData();
    StepAvailability& Steps() { return steps_; }
    DocumentCommands& Commands() { return commands_; }
    cMRUFileList& RecentFiles() { return mru_; }
    void DisplayMRU();

    // --- Parts of the window
    FlowChart& FlowChartPage() const { return *flowChart_; }
    StatusPanels& StatusBar() const { return *status_; }
    MainMenus& Menus() const { return *menus_; }
    // The fire page's check governs the fire-data charts; the heating page names the gas
    // temperature chart.
    void EnableFireDataItems(bool enabled);
    // Whether the View item of chart 1 to 12 is enabled.
    bool ChartItemEnabled(int chart) const;
    void SetGasTemperatureCaption(int heatingOption);

    // --- Commands
    // cmdMain.Click: opens the step's page or runs its computation.
    void RunFlowStep(int index);
    void RunCommand(MenuCommand command);
    void OpenRecentFile(int index);
    void OpenMaterials(int table);
    void ShowChart(int chart);
    // The fire page's OK: the fire data chart drawn into the chart page, which stays hidden.
    void ChartLoad(int chart, bool addSerie, bool silent);
    // A command line handed over by a copy started later (hand_overs.h): the window comes to the
    // front and opens the project it names (asking to save first). Texts that arrive while the
    // window is still starting wait for StartupFinished, those that arrive during a zone run for
    // its end.
    void HandOver(const QString& text);
    void StartupFinished();
    // Opens the projects handed over while the window was starting or a zone run was under way.
    void OpenHandedOver();
    // The right-button help of a control: the "What's This?" popup with ThisControl set.
    void ShowContextHelp(QWidget& control);
    QWidget* ThisControl() const { return thisControl_; }

    // ClearIsDirty: every page flag cleared and the " *" taken off status panels 3 to 7, after a
    // read or a reset has reloaded every page.
    void ClearIsDirty();
    // After a save: the confirmed changes are in the file, the " *" go; the edits of a page still
    // open stay its own, for its OK.
    void ClearSaved();
    // The reset's effects on the window: the result flags and marks cleared, status panel 1 and
    // the run graph emptied, the pages reloaded, the result items disabled, the snapshots retaken,
    // the steps enabled and the flags cleared.
    void ResetView();
    void RefreshMainWindow();
    // The caption of the flow chart: "Fyrel v2.2" or "Fyrel v2.2 - " and the project's name.
    void ShowProjectCaption();
    // Status panel 1: the project file's name, or empty while the project is untitled.
    QString ProjectFileText() const;

    // QueryUnload and Unload: whether the window may close (the save question may keep it). During
    // a zone run the window closes only once the run's end has been handled: the run is stopped
    // and false returned, and RunEnded closes the window.
    bool QueryClose();
    // A close request from outside the window (the session's end): joins a close under way, which
    // a second close of the window would cut short.
    void RequestClose();
    // The zone run's end has been handled: the window closes when a close waited for it; otherwise
    // the projects handed over meanwhile open.
    void RunEnded();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window may go: the run windows close.
    bool FinishClose();
    void StoreRecentFiles();
    // The report command's key, which no control of the window keeps for itself.
    bool IsReportKey(const QKeyEvent& key) const;
    void ApplySteps();
    // The window grows to the room its largest view needs, within the screen's available area
    // (window_fit.h); a view that gets less scrolls.
    void FitToView();
    void ClearPanelMarks();
    void ReportCommand();

    Options options_;
    document::ProjectData project_;
    document::PageFlags flags_;
    document::ResultState results_;
    document::SystemData systemData_;
    bool profileTypesAvailable_ = false;
    bool ignoreChange_ = false;
    // A project file is being read (DocumentCommands sets it around the read).
    bool readingProject_ = false;
    bool resistanceDone_ = false;
    bool busy_ = false;
    bool closing_ = false;       // QueryClose is under way
    bool closeAfterRun_ = false; // the window closes once the stopped run's end has been handled
    StopAndCloseQuestion stopQuestion_;
    steel::SteelCheckResults steelResults_;
    int pendingStep_ = 0;
    cMRUFileList mru_;

    QStackedWidget* stack_ = nullptr;
    FlowChart* flowChart_ = nullptr;
    StatusPanels* status_ = nullptr;
    MainMenus* menus_ = nullptr;
    QWidget* currentPage_ = nullptr;
    QPointer<QWidget> cover_;
    QString savedCaption_;
    QPointer<QWidget> thisControl_;
    std::map<int, pagekit::Page*> pages_;

    ChartService* charts_ = nullptr;
    ReportService* report_ = nullptr;
    ZoneRunService* run_ = nullptr;
    std::unique_ptr<ZoneRunService> ownRun_;
    std::unique_ptr<ChartService> ownCharts_;
    std::unique_ptr<ReportService> ownReport_;
    SteelService* steel_ = nullptr;
    MaterialEditorService* materials_ = nullptr;
    std::function<void(document::ProjectData&)> userParameters_;
    std::vector<std::function<void()>> pendingEditCommits_;

    StepAvailability steps_;
    WindowProjectPages readerPages_;
    DocumentCommands commands_;
    HandOvers handOvers_{*this};

    friend class DocumentCommands;
    friend class HandOvers;
};

} // namespace fyrel::frame
