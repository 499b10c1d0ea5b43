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

// Asks whether to stop the run under way and close the window; true to close. A stopped run keeps
// the rows written so far as a run that ended early.
bool ConfirmStopRunAndClose();

} // namespace fyrel::frame
