#pragma once

#include <QObject>
#include <QString>

#include <memory>

#include "app/document/project_data.h"

namespace fyrel {
class AsyncShell;
class RunReceiver;
}  // namespace fyrel

namespace fyrel::run {

class RunView;

// One zone run from the flow chart's "&Zone Temperature" (or "&Steel Temperature" when the zone
// results must come first) to its end: the project saved, the run layout of the window, the
// solver input written, the engine host started and its reports shown, and at the end the window
// given back, the outcome told (the run summary, or the engine's problem text) and the steel step
// continued when it started the run.
//
// The outcome is decided from this run alone: every run has a fresh runner and receiver, and the
// run log of an earlier run is removed before the host starts, so neither an earlier "End" nor
// an earlier log can speak for it. A run is normal only when the host's last text was "End" and
// nothing went wrong with the host; only a normal end (a stopped run included) marks the zone
// results as ready, enables their charts or lets the steel step follow. An abnormal end deletes
// the zone results the run broke off in, keeping its run log to show why.
class ZoneRun : public QObject {
  Q_OBJECT

 public:
  // `project` is the open analysis (the window's document, which Save As may name);
  // `serverProgram` the full path of the engine host.
  ZoneRun(RunView& view, const document::ProjectData& project, QString serverProgram,
          QObject* parent = nullptr);
  ~ZoneRun() override;
  ZoneRun(const ZoneRun&) = delete;
  ZoneRun& operator=(const ZoneRun&) = delete;

  // "Server" in the main program's own folder.
  static QString ServerBesideProgram();

  // Starts a run; returns once the host has been started (or nothing was started). The run then
  // goes on in the event loop.
  void ComputeZoneTemperature();
  // The stop request (Esc, or the main window closing): the host stops the engine at its next
  // report, and the run ends as a normal one with what the run log holds so far.
  void Kill();
  // A host has been started and its end not yet handled.
  bool Running() const { return shell_ != nullptr; }

 signals:
  // The end of a run has been handled, whichever way it ended.
  void Ended();

 private:
  QString BasePath() const;
  QString StatusFileName() const;
  bool SaveProject();
  bool WriteInput();
  void Draw();
  void ShellError(const QString& message);
  void Terminated();
  void Release();

  RunView& view_;
  const document::ProjectData& project_;
  QString serverProgram_;
  std::unique_ptr<AsyncShell> shell_;
  std::unique_ptr<RunReceiver> receiver_;
  bool starting_ = false;  // inside ComputeZoneTemperature, whose waits let other clicks through
};

}  // namespace fyrel::run
