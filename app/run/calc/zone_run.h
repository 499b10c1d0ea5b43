#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <memory>

#include "app/document/project_data.h"
#include "app/run/calc/run_log.h"
#include "platform/files/project_run_lock.h"

namespace fyrel::run {

class AsyncShell;
class RunReceiver;
class RunView;

// One zone run from the flow chart's "&Zone Temperature" (or "&Steel Temperature" when the zone
// results must come first) to its end: the project saved, the run layout of the window, the
// solver input written, the engine host started and its reports shown, and at the end the window
// given back, the outcome told (the run summary, or the engine's problem text) and the steel step
// continued when it started the run.
//
// The outcome is decided from this run alone: every run has a fresh runner and receiver, and what
// an earlier run left (its log, its rows, the steel heated in its gas) is removed before the host
// starts, so nothing of it can speak for this one. A run that left complete result rows keeps
// them: it is complete when they reach the end of calculation, and otherwise ended early (stopped,
// a model limit, a breakdown, a host that died), which the summary says with when and why. A run
// that left no complete row failed: its message is shown and nothing is offered.
class ZoneRun : public QObject {
    Q_OBJECT

public:
    // `project` is the open analysis (the window's document, which Save As may name);
    // `serverProgram` the full path of the engine host.
    ZoneRun(RunView& view, const document::ProjectData& project, QString serverProgram, QObject* parent = nullptr);
    ~ZoneRun() override;
    ZoneRun(const ZoneRun&) = delete;
    ZoneRun& operator=(const ZoneRun&) = delete;

    // Starts a run; returns once the host has been started (or nothing was started). The run then
    // goes on in the event loop.
    void ComputeZoneTemperature();
    // The stop request (Esc, or the main window closing): the status says "Stopping", the host
    // stops the engine at its next report, and the run ends early with the rows written so far. A
    // host that has not ended within the stop bound is ended by force, and the run log says so.
    // Every request after the first joins the stop under way: there is one stop and one bound.
    void Kill();
    // The window closes during the run: the run is stopped as Kill stops it (or the stop under
    // way goes on). Its end is recorded as any end is, but nothing is shown and no steel step
    // follows: the window is going, once Ended has been raised.
    void StopForClose();
    // A host has been started and its end not yet handled.
    bool Running() const { return shell_ != nullptr; }
    // The host has been asked to stop and its end not yet handled.
    bool Stopping() const { return Running() && stopping_; }
    // How long a stopped host may take before it is ended by force (for the tests' own bounds).
    void SetStopBound(std::chrono::milliseconds bound) { stopBound_ = bound; }

    // How long a stopped host may take to write its last row and its stop line.
    static constexpr std::chrono::milliseconds kStopBound{30000};

signals:
    // The end of a run has been handled, whichever way it ended.
    void Ended();

private:
    QString BasePath() const;
    QString StatusFileName() const;
    // The project's run lock; false, with a message, while another copy's run keeps it.
    bool LockProject();
    bool SaveProject();
    bool WriteInput();
    void Draw();
    void ShellError(const QString& message);
    void Terminated();
    void Release();
    // The stop bound has passed: the host is ended by force; a host that is not even then seen
    // to end within a further bound is given up, and the run's end handled without it.
    void BoundPassed();
    // The early end's reason, in the run log where every reader after a reopen finds it, when
    // only this session knows it (a host that crashed, was killed or ended by force).
    void RecordReason(const run::RunLog& log, const QString& reason);
    // "Error Shell Finish " and the system's words for `error`, unless the window is closing.
    void FinishError(int error);

    RunView& view_;
    const document::ProjectData& project_;
    QString serverProgram_;
    std::unique_ptr<AsyncShell> shell_;
    std::unique_ptr<RunReceiver> receiver_;
    bool starting_ = false; // inside ComputeZoneTemperature, whose waits let other clicks through
    bool closing_ = false;  // the window closes: the end is recorded, not shown
    bool stopping_ = false; // the host has been asked to stop
    bool forced_ = false;   // the host did not stop when asked and was ended by force
    std::chrono::milliseconds stopBound_{kStopBound};
    QTimer bound_;                  // the stop's bound, then the forced end's
    platform::ProjectRunLock lock_; // held from the run's start to the end's handling
    QString lockedBase_;            // the project the lock is held for
};

} // namespace fyrel::run
