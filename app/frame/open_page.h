#pragma once

#include <QString>

// The input page shown in the main window, and the edits on it that its OK has not yet put into
// the document. Such edits are the user's work as much as confirmed ones: closing the window, a
// new analysis, opening another project (also one handed over by a second copy) ask before they
// go, and a save confirms them first, through the page's own check, so that what the user sees is
// what the file holds.

namespace fyrel::pagekit {
class Page;
} // namespace fyrel::pagekit

namespace fyrel::frame {

class MainWindow;

// The page shown in place of the flow chart, or null.
pagekit::Page* OpenPage(const MainWindow& window);

// Whether the page shown, or the parent page a sub-page returns to, holds edits that no OK has
// confirmed.
bool HasUnconfirmedEdits(const MainWindow& window);

// Confirms the page shown through its OK, and a sub-page's parent after it, each only when its
// check passes: true when nothing is left unconfirmed. A page whose check fails stays open, and
// the user is told what keeps it; false then, and nothing more is confirmed.
bool ConfirmOpenPage(MainWindow& window);

// The caption of what the window shows: the open page's title or the flow chart's, with the
// project's name.
QString ViewCaption(MainWindow& window);

} // namespace fyrel::frame
