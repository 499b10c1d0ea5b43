#pragma once

// What the main window asks or refuses while a zone run is under way: the engine is writing the
// project's result files, so nothing may change the input they are computed from, and the window
// does not go without the user's word.

namespace fyrel::pagekit {
class Page;
} // namespace fyrel::pagekit

namespace fyrel::frame {

// Whether the page's OK may commit: the pages of the zone run's input (compartment, layers, fire,
// strategy, parameters, and their sub-pages) are refused with a message while a run is under way;
// the page stays open with its edits.
bool MayConfirmDuringRun(const pagekit::Page& page, bool runUnderWay);

// Asks whether to stop the run under way and close the window. A stopped run keeps the rows
// written so far as a run that ended early. When the run ends while the question is up, the
// question is withdrawn (RunEnded): it no longer holds, and the close goes on as without a run.
class StopAndCloseQuestion {
public:
    enum class Answer { Stop, Keep, RunEnded };
    Answer Ask();
    // The run has ended; true when a question was up and has been withdrawn.
    bool RunEnded();

private:
    bool asking_ = false;
    bool ended_ = false;
};

} // namespace fyrel::frame
