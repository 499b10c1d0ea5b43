#include "app/frame/main_window.h"

#include "app/document/file_exists.h"
#include "app/document/program_title.h"
#include "app/document/run_time_error.h"
#include "app/frame/about_box.h"
#include "app/frame/flow_chart.h"
#include "app/frame/calc/frame_services.h"
#include "app/frame/main_menus.h"
#include "app/frame/page_view.h"
#include "app/frame/run_guards.h"
#include "app/frame/shell.h"
#include "app/frame/status_panels.h"
#include "app/frame/window_charts.h"
#include "app/frame/calc/unconfirmed_pages.h"
#include "app/frame/calc/window_fit.h"
#include "app/frame/window_report.h"
#include "app/frame/window_zone_run.h"
#include "app/pagekit/page.h"
#include "app/steel/calc/profile_catalogue.h"
#include "platform/services/message_box.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QToolBar>
#include <QWhatsThis>

#include <utility>

namespace fyrel::frame {
namespace {

// Pages in the order their snapshots are taken.
constexpr int kSnapshotOrder[] = {page::kCompartment, page::kLayers,      page::kFire,
                                  page::kSteel,       page::kElement,     page::kStrategy,
                                  page::kParameters,  page::kSlenderness, page::kHeating};
const QString kPageMark = QStringLiteral(" *");
const QString kTechnicalReference = QStringLiteral("Fyrel V2-Technical Reference.pdf");
const QString kAboutSound = QStringLiteral("The Microsoft Sound.wav");

// A click into a grid or a list lands on the area that shows its cells: the help is the grid's.
QWidget& HelpControl(QWidget& widget)
{
    auto* view = qobject_cast<QAbstractScrollArea*>(widget.parentWidget());
    return view != nullptr && view->viewport() == &widget ? *view : widget;
}

} // namespace

MainWindow::MainWindow(Options options, QWidget* parent)
    : QMainWindow(parent), options_(std::move(options)),
      steps_(project_, results_,
             {[this](int panel) { return status_->Enabled(panel); },
              // While a project is read, the pages' OKs confirm the file's own values: nothing its
              // results were computed from has changed, so none of them is stale.
              [this] { return readingProject_ ? document::ConfirmedChanges{} : flags_.Confirmed(); },
              [this] {
                  if (charts_ != nullptr) {
                      charts_->HideChartPage();
                  }
              },
              [this] {
                  if (run_ != nullptr) {
                      run_->ClearRunGraph();
                  }
              },
              [this] { ApplySteps(); },
              [](const QString& projectFile, const document::ResultSets& owed) {
                  platform::ShowMessage(document::StaleResultsKeptText(projectFile, !owed.zone),
                                        platform::msg::kInformation, document::kApplicationTitle);
              }}),
      readerPages_(*this), commands_(*this)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(document::kProgramCaption);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    menus_ = new MainMenus(*this);
    status_ = new StatusPanels(this);
    setStatusBar(status_);
    stack_ = new QStackedWidget(this);
    flowChart_ = new FlowChart(stack_);
    stack_->addWidget(flowChart_);
    setCentralWidget(stack_);
    currentPage_ = flowChart_;
    // The flow chart's size with the bars around it; nothing is laid out again when it changes.
    adjustSize();

    connect(flowChart_, &FlowChart::StepClicked, this, &MainWindow::RunFlowStep);
    connect(menus_, &MainMenus::Command, this, &MainWindow::RunCommand);
    connect(menus_, &MainMenus::ChartChosen, this, &MainWindow::ShowChart);
    connect(menus_, &MainMenus::RecentFileChosen, this, &MainWindow::OpenRecentFile);
    connect(menus_, &MainMenus::ToolsChosen, this, &MainWindow::OpenMaterials);
    connect(&menus_->NameBox(), &QLineEdit::textEdited, this, [this](const QString& text) {
        project_.txtName = text;
        flags_.NameDirty = true;
    });

    ownRun_ = std::make_unique<WindowZoneRun>(*this, options_.programFolder + QStringLiteral("/Server"));
    run_ = ownRun_.get();
    auto charts = std::make_unique<WindowCharts>(*this);
    ownReport_ = std::make_unique<WindowReport>(*this, *charts);
    charts_ = charts.get();
    ownCharts_ = std::move(charts);
    report_ = ownReport_.get();

    // The window sees every key before the control that has the focus, and every right-button
    // release for the context help.
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
}

// --- PageHost

void MainWindow::SetCaption(const QString& caption)
{
    setWindowTitle(caption);
}

void MainWindow::ShowPage(pagekit::Page& page)
{
    if (currentPage_ == flowChart_) {
        menus_->ToolBar().hide();
        status_->hide();
    }
    stack_->setCurrentWidget(&ViewOf(page));
    currentPage_ = &page;
    FitToView();
}

void MainWindow::ShowFlowChart()
{
    stack_->setCurrentWidget(flowChart_);
    currentPage_ = flowChart_;
    cover_ = nullptr;
    menus_->ToolBar().show();
    status_->show();
    FitToView();
}

void MainWindow::FitToView()
{
    // A maximised window keeps its state; one not shown yet is fitted when it is shown.
    if (!isVisible() || isMaximized() || isFullScreen() || screen() == nullptr) {
        return;
    }
    layout()->activate();
    // Room for the largest of the views, so that the window keeps its size from one page to the
    // next; what the screen cannot give, the page's view scrolls.
    QSize wanted;
    for (int i = 0; i < stack_->count(); ++i) {
        const QWidget* view = stack_->widget(i);
        const auto* page = qobject_cast<const PageView*>(view);
        wanted = wanted.expandedTo(page != nullptr ? page->FullSize() : view->minimumSizeHint());
    }
    const QSize more = (wanted - stack_->size()).expandedTo(QSize(0, 0));
    if (more.width() == 0 && more.height() == 0) {
        return;
    }
    const QRect client = geometry();
    const QRect outer = frameGeometry();
    QMargins frame(client.left() - outer.left(), client.top() - outer.top(), outer.right() - client.right(),
                   outer.bottom() - client.bottom());
    if (frame.isNull()) {
        // At the first showing the window manager has not framed the window yet: leave room for a
        // title bar and borders, so that the foot with OK and Cancel stays on the screen.
        const int border = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
        frame =
            QMargins(border, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) + border, border, border);
    }
    setGeometry(FitWindow(client, size() + more, frame, screen()->availableGeometry()));
}

void MainWindow::SetStepMark(int panel, bool marked)
{
    status_->SetEnabled(panel, marked);
}

void MainWindow::SetPanelText(int panel, const QString& text)
{
    status_->SetText(panel, text);
}

void MainWindow::EnableSteps()
{
    steps_.EnableSteps();
}

bool MainWindow::MayConfirm(const pagekit::Page& page)
{
    return MayConfirmDuringRun(page, steps_.RunUnderWay());
}

void MainWindow::JudgeConfirmedPages(const pagekit::Page* changed)
{
    QStringList lines;
    for (const auto& [number, page] : pages_) {
        const int panel = page->Info().stepMarkPanel;
        if (page == changed || panel == 0 || !status_->Enabled(panel).value_or(false) || page->Check())
            continue;
        SetStepMark(panel, false);
        lines << UnconfirmedPageLine(page->Info().title, page->Refusal());
    }
    if (lines.isEmpty())
        return;
    EnableSteps();
    platform::ShowMessage(NoLongerConfirmedText(lines), platform::msg::kExclamation, document::kProgramCaption);
}

void MainWindow::RefreshStep(int flowStep)
{
    steps_.RefreshStep(flowStep);
}

void MainWindow::ApplySteps()
{
    if (flowChart_ == nullptr || menus_ == nullptr) {
        return;
    }
    for (const int index : {step::kZoneTemperature, step::kSteelTemperature, step::kFireResistance}) {
        flowChart_->Button(index).setEnabled(steps_.StepEnabled(index));
    }
    menus_->ShowResultItems(steps_.Items());
    if (report_ != nullptr) {
        report_->AnalysisChanged();
    }
    menus_->EnableReport(!steps_.RunUnderWay());
}

// --- Pages

void MainWindow::RegisterPage(pagekit::Page& page)
{
    pages_[page.Info().snapshotSlot] = &page;
    stack_->addWidget(new PageView(page, stack_));
}

pagekit::Page* MainWindow::PageAt(int pageNumber) const
{
    const auto found = pages_.find(pageNumber);
    return found == pages_.end() ? nullptr : found->second;
}

void MainWindow::LoadPages()
{
    for (const int number : kSnapshotOrder) {
        if (pagekit::Page* page = PageAt(number)) {
            page->Load(project_);
        }
    }
}

void MainWindow::SaveWindows()
{
    for (const int number : kSnapshotOrder) {
        if (pagekit::Page* page = PageAt(number)) {
            page->SaveWindow();
        }
    }
}

void MainWindow::ShowCover(QWidget& cover)
{
    if (stack_->indexOf(&cover) < 0) {
        stack_->addWidget(&cover);
    }
    if (currentPage_ == flowChart_) {
        menus_->ToolBar().hide();
        status_->hide();
    }
    stack_->setCurrentWidget(&cover);
    cover_ = &cover;
    FitToView();
}

void MainWindow::HideCover()
{
    cover_ = nullptr;
    stack_->setCurrentWidget(&ViewOf(*currentPage_));
    if (currentPage_ == flowChart_) {
        menus_->ToolBar().show();
        status_->show();
    }
    FitToView();
}

// --- State

bool MainWindow::LoadSystemData()
{
    const document::SystemDataFile file(document::SystemDataFile::SystemDataPath(options_.programFolder));
    const bool loaded = file.LoadSystemData(systemData_);
    const auto catalogue = steel::ProfileCataloguePath(QFile::encodeName(options_.programFolder).toStdString());
    profileTypesAvailable_ = !steel::ReadProfileTypes(catalogue).empty();
    return loaded;
}

void MainWindow::DisplayMRU()
{
    menus_->DisplayMRU(mru_);
}

void MainWindow::EnableFireDataItems(bool enabled)
{
    menus_->EnableFireDataItems(enabled);
}

bool MainWindow::ChartItemEnabled(int chart) const
{
    const QAction* item = menus_->ViewItemOfChart(chart);
    return item != nullptr && item->isEnabled();
}

void MainWindow::SetGasTemperatureCaption(int heatingOption)
{
    menus_->SetGasTemperatureCaption(heatingOption);
}

void MainWindow::ClearIsDirty()
{
    flags_.ClearIsDirty();
    ClearPanelMarks();
}

void MainWindow::ClearSaved()
{
    flags_.ClearSaved();
    ClearPanelMarks();
}

void MainWindow::ClearPanelMarks()
{
    for (int panel = panel::kCompartment; panel <= panel::kElement; ++panel) {
        QString text = status_->Text(panel);
        status_->SetText(panel, text.remove(kPageMark));
    }
}

void MainWindow::ResetView()
{
    results_ = {};
    resistanceDone_ = false;
    steelResults_ = {};
    for (int panel = panel::kCompartment; panel <= panel::kElement; ++panel) {
        status_->SetEnabled(panel, false);
    }
    menus_->NameBox().setText(project_.txtName);
    ShowProjectCaption();
    status_->SetText(panel::kFile, ProjectFileText());
    if (run_ != nullptr) {
        // Nothing of the analysis before stays on top of this one.
        run_->CloseRunWindows();
        run_->ClearRunGraph();
    }
    LoadPages();
    steps_.InitMenus(QString());
    SaveWindows();
    steps_.EnableSteps();
    ClearIsDirty();
}

void MainWindow::RefreshMainWindow()
{
    update();
    flowChart_->update();
    status_->update();
}

void MainWindow::ShowProjectCaption()
{
    setWindowTitle(pagekit::CaptionWithProject(document::kProgramCaption, project_.ProjectName));
}

QString MainWindow::ProjectFileText() const
{
    return project_.ProjectName.isEmpty() ? QString() : project_.ProjectName + QStringLiteral(".fyr");
}

// --- Commands

void MainWindow::ComputeSteelTemperature()
{
    if (steel_ != nullptr) {
        results_.SteelResultsReady = steel_->ComputeSteelTemperature();
    }
}

void MainWindow::SetBusyPointer(bool busy)
{
    if (busy == busy_) {
        return;
    }
    busy_ = busy;
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

void MainWindow::StoreSteelResults(const steel::SteelCheckResults& results)
{
    steelResults_ = results;
    resistanceDone_ = true;
    if (report_ != nullptr) {
        report_->AnalysisChanged();
    }
}

void MainWindow::ClearSteelResults()
{
    results_.SteelResultsReady = false;
    resistanceDone_ = false;
    steelResults_ = {};
    if (report_ != nullptr) {
        report_->AnalysisChanged();
    }
}

void MainWindow::RunFlowStep(int index)
{
    if (index < 0 || index >= step::kCount) {
        return;
    }
    if (const int number = FlowStep(index).page; number != 0) {
        // A page that no module has registered yet has nothing to open.
        if (pagekit::Page* page = PageAt(number)) {
            page->Open();
        }
        return;
    }
    const bool nominal = IsNominalHeating(project_);
    switch (index) {
    case step::kZoneTemperature:
        pendingStep_ = step::kZoneTemperature;
        if (run_ != nullptr) {
            run_->ComputeZoneTemperature();
        }
        break;
    case step::kSteelTemperature: {
        const document::ConfirmedChanges changes = flags_.Confirmed();
        const bool zoneInputChanged = changes.AnyWallChanged || changes.CompartmentDirty || changes.FireDirty
                                      || changes.StrategyDirty || changes.ParametersDirty;
        if (!nominal && zoneInputChanged) {
            // The zone results are stale: the run comes first, and its end computes the steel.
            pendingStep_ = step::kSteelTemperature;
            if (run_ != nullptr) {
                run_->ComputeZoneTemperature();
            }
            break;
        }
        if (steel_ == nullptr) {
            break;
        }
        ComputeSteelTemperature();
        if (!nominal) {
            QApplication::processEvents();
        }
        EnableSteps();
        break;
    }
    case step::kFireResistance:
        if (steel_ != nullptr) {
            steel_->FireResistance();
        }
        break;
    default: break;
    }
}

void MainWindow::RunCommand(MenuCommand command)
{
    using namespace platform::msg;
    switch (command) {
    case MenuCommand::NewAnalysis: commands_.NewAnalysis(); break;
    case MenuCommand::OpenAnalysis: commands_.OpenAnalysis(QString()); break;
    case MenuCommand::SaveFile: commands_.SaveFile(); break;
    case MenuCommand::SaveFileAs: commands_.SaveFileAs(); break;
    case MenuCommand::PageSetup:
        if (charts_ != nullptr) {
            charts_->PageSetup();
        }
        break;
    case MenuCommand::Exit: close(); break;
    case MenuCommand::Report: ReportCommand(); break;
    case MenuCommand::TechnicalReference:
        OpenDocument(options_.programFolder + QLatin1Char('/') + kTechnicalReference, QStringLiteral("A PDF viewer"));
        break;
    case MenuCommand::About: {
        PlaySoundFile(options_.programFolder + QLatin1Char('/') + kAboutSound);
        AboutBox about(this);
        about.EnableAnimation(true);
        about.exec();
        break;
    }
    case MenuCommand::WhatsThis:
        if (thisControl_ != nullptr) {
            QWhatsThis::showText(thisControl_->mapToGlobal(thisControl_->rect().center()), thisControl_->whatsThis(),
                                 thisControl_);
        }
        break;
    case MenuCommand::ChartHint:
        platform::ShowMessage(QStringLiteral("Select a chart from the drop down menu by clicking on the down arrow"),
                              kInformation, QString());
        break;
    }
}

void MainWindow::CommitPendingEdits()
{
    for (const auto& commit : pendingEditCommits_) {
        commit();
    }
}

void MainWindow::ReportCommand()
{
    CommitPendingEdits();
    if (report_ != nullptr) {
        report_->Report();
    }
}

void MainWindow::ShowChart(int chart)
{
    if (charts_ != nullptr) {
        charts_->ShowChart(chart, false);
    }
}

void MainWindow::ChartLoad(int chart, bool addSerie, bool silent)
{
    if (charts_ != nullptr) {
        charts_->ChartLoad(chart, addSerie, silent);
    }
}

void MainWindow::OpenRecentFile(int index)
{
    const QString path = mru_.File(index);
    if (!project_.ProjectName.isEmpty()
        && path == document::ResolveName(project_.ProjectFolder + project_.ProjectName + QStringLiteral(".fyr"))) {
        platform::ShowMessage(QStringLiteral("The file is opened in Fyrel."), platform::msg::kInformation,
                              document::kApplicationTitle);
        return;
    }
    commands_.OpenAnalysis(path);
}

void MainWindow::OpenMaterials(int table)
{
    const QString refusal = QStringLiteral(
        " You need to close the current file to access the Materials/Insulations tables. Please select New Analysis "
        "from the File menu and try again.");
    if (!project_.ProjectName.isEmpty()) {
        platform::ShowMessage(QStringLiteral("There is a loaded file.") + refusal, platform::msg::kInformation,
                              document::kApplicationTitle);
        return;
    }
    if (flags_.CheckIsDirty()) {
        platform::ShowMessage(QStringLiteral("The current file is dirty.") + refusal, platform::msg::kInformation,
                              document::kApplicationTitle);
        return;
    }
    if (materials_ != nullptr && (table == 1 || table == 2)) {
        materials_->OpenMaterials(table);
    }
}

void MainWindow::HandOver(const QString& text)
{
    handOvers_.Receive(text);
}

void MainWindow::StartupFinished()
{
    handOvers_.StartupFinished();
}

void MainWindow::OpenHandedOver()
{
    handOvers_.OpenPending();
}

void MainWindow::ShowContextHelp(QWidget& control)
{
    thisControl_ = &control;
    menus_->WhatsThisMenu().exec(QCursor::pos());
    thisControl_ = nullptr;
}

// --- Close and keys

bool MainWindow::QueryClose()
{
    // A request while an earlier one asks its questions or waits for the run to stop (a click, a
    // signal, File > Exit) adds nothing: the first one closes the window.
    if (closing_) {
        return false;
    }
    if (closeAfterRun_) {
        return run_ == nullptr || !run_->Running() ? FinishClose() : false;
    }
    const QScopedValueRollback closing(closing_, true);
    // QueryUnload: the recent files are stored first, except by a copy that ran beside another,
    // which would overwrite the first copy's list. A project handed over and not yet opened is
    // among them, so that the user finds it there should the window close first.
    handOvers_.AddToRecentFiles();
    StoreRecentFiles();
    // A run under way is stopped only when the user says so (unless a stop is already under
    // way); its rows stay as an early end.
    const bool running = run_ != nullptr && run_->Running();
    if (running && !run_->Stopping() && stopQuestion_.Ask() == StopAndCloseQuestion::Answer::Keep) {
        QMetaObject::invokeMethod(this, &MainWindow::OpenHandedOver, Qt::QueuedConnection);
        return false;
    }
    // Unload: a cancelled or failed save keeps the window and the unsaved changes.
    if (!commands_.SavePrompt()) {
        QMetaObject::invokeMethod(this, &MainWindow::OpenHandedOver, Qt::QueuedConnection);
        return false;
    }
    if (run_ != nullptr && run_->Running()) {
        // Every row the engine wrote stays, and its stop line reaches the run log, before the
        // window goes: it closes once the run's end has been handled (RunEnded).
        closeAfterRun_ = true;
        run_->StopForClose();
    }
    // The window goes: nothing handed over is opened in it any more, and the user is told so
    // (the run may end meanwhile).
    handOvers_.Withdraw();
    if (closeAfterRun_ && run_->Running()) {
        return false;
    }
    return FinishClose();
}

bool MainWindow::FinishClose()
{
    closeAfterRun_ = false;
    if (run_ != nullptr) {
        run_->CloseRunWindows();
    }
    return true;
}

void MainWindow::RequestClose()
{
    if (!closing_ && !closeAfterRun_) {
        close();
    }
}

void MainWindow::RunEnded()
{
    // A close that asked whether to stop the run goes on by itself.
    if (stopQuestion_.RunEnded()) {
        return;
    }
    if (closeAfterRun_) {
        close();
        return;
    }
    OpenHandedOver();
}

void MainWindow::StoreRecentFiles()
{
    if (options_.secondCopy) {
        return;
    }
    document::cRegistry registry;
    registry.SetClassKey(document::HKEY_CURRENT_USER);
    registry.SetSectionKey(kRecentFilesKey);
    mru_.Save(registry);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    FitToView();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (QueryClose()) {
        event->accept();
    } else {
        event->ignore();
    }
}

bool MainWindow::IsReportKey(const QKeyEvent& key) const
{
    const QKeySequence pressed(key.keyCombination());
    return pressed == menus_->Item(QStringLiteral("mnuViewReport"))->shortcut();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != this) {
        return QMainWindow::eventFilter(watched, event);
    }
    // A key travels up from the focus widget towards the window: the window takes it where it
    // starts or where it arrives. Both of its key commands may run twice without harm.
    const bool keyStart = widget == QApplication::focusWidget() || widget == this;
    if (event->type() == QEvent::ShortcutOverride && IsReportKey(*static_cast<QKeyEvent*>(event))) {
        // A text box would take Ctrl+E for itself (the end of its line); the report command
        // comes first wherever the focus is.
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::KeyPress && keyStart) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Esc on a page cancels the page; only on the flow chart does it stop the run.
        if (key->key() == Qt::Key_Escape && run_ != nullptr && run_->Running() && currentPage_ == flowChart_
            && cover_ == nullptr) {
            run_->Kill();
        }
        const Qt::KeyboardModifiers held = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
        if (key->key() == Qt::Key_F1 && held == (Qt::ShiftModifier | Qt::ControlModifier) && steel_ != nullptr) {
            steel_->RevealProfileSource();
        }
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        QWidget& control = HelpControl(*widget);
        if (mouse->button() == Qt::RightButton && !control.whatsThis().isEmpty()) {
            ShowContextHelp(control);
            return true;
        }
        thisControl_ = nullptr;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace fyrel::frame
