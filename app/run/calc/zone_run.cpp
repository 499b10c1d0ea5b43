#include "app/run/calc/zone_run.h"

#include <QFile>
#include <QScopeGuard>
#include <QTimer>

#include "app/document/result_files.h"
#include "app/document/run_time_error.h"
#include "app/document/save_before_computing.h"
#include "app/run/calc/async_shell.h"
#include "app/run/calc/run_receiver.h"
#include "app/run/calc/solver_input.h"
#include "app/run/calc/zone_run_end.h"
#include "app/run/calc/zone_run_log.h"
#include "app/run/calc/zone_run_progress.h"
#include "app/run/calc/zone_run_view.h"
#include "platform/files/whole_text_file.h"
#include "platform/services/message_box.h"

namespace fyrel::run {

namespace {

namespace msg = platform::msg;

// The host's end is seen as it happens; one that must wait until a message of the run has been
// answered is looked for again once a second.
constexpr int kPollingIntervalMs = 1000;
// The flow-chart step "&Steel Temperature", which goes on once the zone run it started has ended.
constexpr int kSteelStep = 5;
// The parameters page's end of calculation, s.
using document::parameter::kEndOfCalculation;

const QString kWritingFiles = QStringLiteral("Writing Files. Please Wait ... ");
const QString kComputing = QStringLiteral("Computing... Press Esc to Cancel.");
const QString kStopping = QStringLiteral("Stopping the run. Please Wait ... ");
// A host killed by force takes a moment to be reaped.
constexpr std::chrono::milliseconds kForcedEndBound{10000};

} // namespace

ZoneRun::ZoneRun(RunView& view, const document::ProjectData& project, QString serverProgram, QObject* parent)
    : QObject(parent), view_(view), project_(project), serverProgram_(std::move(serverProgram))
{
    bound_.setSingleShot(true);
    connect(&bound_, &QTimer::timeout, this, &ZoneRun::BoundPassed);
}

// A host still running when the window goes is not ended by force: its channel closes and it
// stops the engine at the next report (AsyncShell).
ZoneRun::~ZoneRun()
{
    receiver_.reset();
    shell_.reset();
}

QString ZoneRun::BasePath() const
{
    return project_.ProjectFolder + project_.ProjectName;
}

QString ZoneRun::StatusFileName() const
{
    return project_.ProjectName.isEmpty() ? QString() : project_.ProjectName + QStringLiteral(".fyr");
}

void ZoneRun::ComputeZoneTemperature()
{
    // The waits below let the window's events through; a second click must not start a second run.
    if (starting_ || Running()) {
        return;
    }
    starting_ = true;
    const auto started = qScopeGuard([this] { starting_ = false; });
    closing_ = false;
    stopping_ = false;
    forced_ = false;

    // Nothing of a run that another copy has under way is touched: not even the save, which
    // deletes the results of the project it writes.
    if (!project_.ProjectName.isEmpty() && !LockProject()) {
        return;
    }
    if (!SaveProject()) {
        lock_.Release();
        return;
    }
    // An untitled project has just been named, or saved under another name.
    if (lockedBase_ != BasePath() && !LockProject()) {
        return;
    }
    view_.EnterRunLayout();
    view_.SetZoneResultsReady(false);
    view_.SetBusyPointer(true);
    view_.SetStatusText(kWritingFiles);
    if (!WriteInput()) {
        lock_.Release();
        view_.LeaveRunLayout();
        view_.SetStatusText(StatusFileName());
        view_.SetBusyPointer(false);
        view_.EnableSteps();
        return;
    }
    view_.SetStatusText(kComputing);
    view_.StartRunGraph();
    view_.ProcessPendingEvents();

    shell_ = std::make_unique<AsyncShell>();
    receiver_ = std::make_unique<RunReceiver>(*shell_, BasePath());
    connect(receiver_.get(), &RunReceiver::Draw, this, &ZoneRun::Draw);
    connect(receiver_.get(), &RunReceiver::ShellError, this, &ZoneRun::ShellError);
    connect(shell_.get(), &AsyncShell::Terminated, this, &ZoneRun::Terminated);
    if (!shell_->Shell(serverProgram_, kPollingIntervalMs)) {
        // A new runner is never in use; were it, the run would end at once, abnormally.
        QMetaObject::invokeMethod(this, &ZoneRun::Terminated, Qt::QueuedConnection);
    }
    view_.SetBusyPointer(false);
}

bool ZoneRun::LockProject()
{
    if (lock_.Acquire(QFile::encodeName(BasePath()).toStdString())) {
        lockedBase_ = BasePath();
        return true;
    }
    lockedBase_.clear();
    // A folder that takes no lock file takes none of the run's files either: the save or the
    // solver input says so with its own message.
    if (lock_.NoLockFile()) {
        return true;
    }
    // A file system that takes no lock: the run goes on without one, and the user is told.
    if (!lock_.Failure().empty()) {
        platform::ShowMessage(document::RunLockUnavailable(StatusFileName(), QString::fromLocal8Bit(lock_.Failure()),
                                                           QStringLiteral("The zone run goes on without it")),
                              msg::kExclamation, document::kApplicationTitle);
        return true;
    }
    platform::ShowMessage(document::RunUnderWayRefusal(StatusFileName(), QStringLiteral("Nothing was started")),
                          msg::kInformation, document::kApplicationTitle);
    return false;
}

// The run works on the saved project: an untitled one is named first, unsaved changes are
// written.
bool ZoneRun::SaveProject()
{
    return document::SaveBeforeComputing(project_, view_, true);
}

// The solver input, refused with its message when the document cannot make one (a field empty or
// out of range, a base path longer than the engine takes).
bool ZoneRun::WriteInput()
{
    const SolverInputResult input = WriteSolverInput(project_, view_.InputContext());
    view_.ProcessPendingEvents();
    if (!input.written) {
        platform::ShowMessage(input.message, msg::kCritical, document::kApplicationTitle);
        return false;
    }
    // The log and the rows read at the end must be this run's own, also when the engine never gets
    // to write any; steel heated in an earlier run's gas would be offered beside this run.
    if (document::DeleteResultsBeforeRun(project_)) {
        view_.ClearSteelResults();
    }
    return true;
}

void ZoneRun::Kill()
{
    if (!Running() || stopping_) {
        return;
    }
    stopping_ = true;
    view_.SetStatusText(kStopping);
    view_.SetBusyPointer(true);
    shell_->Kill();
    bound_.start(stopBound_);
}

void ZoneRun::StopForClose()
{
    if (!Running()) {
        return;
    }
    closing_ = true;
    Kill();
}

void ZoneRun::BoundPassed()
{
    if (!Running()) {
        return;
    }
    if (!forced_) {
        forced_ = true;
        shell_->EndByForce();
        bound_.start(kForcedEndBound);
        return;
    }
    Terminated();
}

void ZoneRun::RecordReason(const RunLog& log, const QString& reason)
{
    if (!log.problem.isEmpty() || log.userBreak || reason.isEmpty()) {
        return;
    }
    if (const int error = run::RecordRunLogProblem(BasePath(), reason); error != 0) {
        FinishError(error);
    }
}

void ZoneRun::FinishError(int error)
{
    if (!closing_) {
        ShellError(document::FailureText(
            QStringLiteral("Error Shell Finish "),
            document::runtime::PathFileAccess(QString::fromStdString(platform::DescribeError(error)))));
    }
}

void ZoneRun::Draw()
{
    view_.ShowProgress(MakeRunProgress(receiver_->Time(), receiver_->Temperature(),
                                       project_.parameters.txtParameters[kEndOfCalculation]));
}

void ZoneRun::ShellError(const QString& message)
{
    platform::ShowMessage(message, msg::kCritical, document::kApplicationTitle);
}

void ZoneRun::Terminated()
{
    if (shell_ == nullptr) {
        return;
    }
    const QString hostFailure =
        forced_ ? kStoppedByForce.arg(std::chrono::duration_cast<std::chrono::seconds>(stopBound_).count())
                : shell_->Failure();
    const bool endSeen = receiver_->NormalEnd();
    bound_.stop();
    stopping_ = false;
    Release();
    // The end has been read below from files that are whole: another copy may start its run.
    const auto unlock = qScopeGuard([this] { lock_.Release(); });

    view_.LeaveRunLayout();
    view_.SetStatusText(StatusFileName());
    view_.SetBusyPointer(false);

    RunLog log;
    if (const int error = ReadRunLog(BasePath(), log); error != 0) {
        FinishError(error);
        emit Ended();
        return;
    }
    // The rows decide: a run that left none failed, whatever its host said; one that left some
    // keeps them, and says so when it ended before its end time.
    const run::ZoneRunEnd end = run::ReadZoneRunEnd(BasePath(), run::RunTimesOf(project_), hostFailure);
    if (!end.rows) {
        if (log.exists) {
            document::DeleteBrokenRunResults(BasePath());
        }
        const QString failure = endSeen && hostFailure.isEmpty() ? kNoResultRow : hostFailure;
        if (!closing_) {
            ShellError(AbnormalEndMessage(log, failure));
            view_.EnableSteps();
        }
        emit Ended();
        return;
    }
    if (end.early) {
        RecordReason(log, end.reason);
    }
    view_.SetZoneResultsReady(true);
    if (closing_) {
        emit Ended();
        return;
    }
    view_.ShowResultItems();
    view_.ShowRunSummary(RunSummaryText(log, run::EarlyEndText(end)));
    // The run's files are whole and its end recorded: the steel step takes the lock of its own.
    lock_.Release();
    if (view_.PendingStep() == kSteelStep) {
        view_.ComputeSteelTemperature();
    }
    view_.EnableSteps();
    emit Ended();
}

// The runner raised Terminated and is still on the call stack: it goes once control is back in
// the event loop.
void ZoneRun::Release()
{
    receiver_.reset();
    shell_.release()->deleteLater();
}

} // namespace fyrel::run
