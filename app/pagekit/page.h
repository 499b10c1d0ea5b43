#pragma once

#include "app/pagekit/snapshot.h"

#include <QString>
#include <QWidget>

class QKeyEvent;
class QLabel;
class QPushButton;
class QResizeEvent;

// The base of every input page of the main window. It owns the page protocol once:
//
//   Open    caption "<title> - <project>", the flow chart and its bars hidden, the page shown as
//           CurrentPage, its OK and Cancel pressed by Enter and Esc, the page's check enables OK;
//           a greyed OK has the check's first refusal shown along the page's foot.
//   edit    a page handler calls MarkChanged() (which honours IgnoreChange) and Recheck().
//   OK      commit to the document; caption of the flow chart; flow chart shown; the StepMark of
//           the page's status panel; a set Changed flag becomes Dirty (and the panel reads
//           "<word> *"); the steps are enabled anew; the snapshot is retaken; after a user's OK
//           the other confirmed pages answer the change (PageHost::JudgeConfirmedPages).
//   Cancel  caption of the flow chart; flow chart shown; the snapshot written back under
//           IgnoreChange; the Changed flag cleared. Dirty, StepMark and panel text stay.
//
// A sub-page (the layers of one boundary, the bending-moment diagram of one axis) returns to its
// parent page instead: the caption becomes "<parent title> - <project>", the parent is shown with
// the bars still hidden, and neither StepMark nor the steps change.
//
// A page adds its controls (named after the system's controls), Load and Commit, its Check and
// its own handlers. It hands its OK and Cancel buttons to SetButtons.

namespace fyrel::document {
struct ProjectData;
struct PageFlagPair;
class FieldCheck;
} // namespace fyrel::document

namespace fyrel::pagekit {

class Page;
class PageHost;

// What a page is to the main window.
struct PageInfo {
    // The page frame's name, given to the page widget ("fraFire(0)"); the snapshot takes the
    // controls placed in frames of this name.
    QString frameName;
    // The caption while the page is shown ("Fire", "Compartement").
    QString title;
    // The slot of the page's snapshot: 1 compartment, 2 layers, 3 fire, 4 steel, 5 element,
    // 7 strategy, 8 parameters, 9 bending-moment diagram, 10 heating. The window retakes all
    // snapshots in slot order.
    int snapshotSlot = 0;
    // The status panel (3 to 7) that the page's OK marks, 0 for none, and the page word it shows
    // ("Fire"; "Fire *" while confirmed changes are unsaved).
    int stepMarkPanel = 0;
    QString panelText;
    // A sub-page names its parent and the caption its OK and Cancel give on the way back
    // ("Compartment", "Element").
    Page* parent = nullptr;
    QString parentTitle;
};

class Page : public QWidget {
    Q_OBJECT

public:
    Page(PageHost& host, PageInfo info, QWidget* parent = nullptr);

    const PageInfo& Info() const { return info_; }
    PageHost& Host() const { return host_; }

    // Fills the controls from the document (start-up, a new analysis, a project read). The page
    // sets IgnoreChange itself where its handlers must not mark it changed.
    virtual void Load(const document::ProjectData& project) = 0;
    // Writes the controls into the document: the first step of OK.
    virtual void Commit(document::ProjectData& project) = 0;
    // Whether the page's inputs are complete and valid (CheckInputs); no side effects.
    bool Check() const;
    // The first reason they are not, "<field>: <reason>.", empty when they are.
    QString Refusal() const;
    // The page's own Changed and Dirty flags (the layers page: those of its boundary).
    virtual document::PageFlagPair& ChangeFlags() = 0;

    // The flow-chart step or the parent's button that shows the page.
    void Open();
    // The page's OK and Cancel (the click handlers of its two buttons).
    void Ok();
    void Cancel();

    // SaveWindow and RestoreWindow of the page's snapshot. The restore runs under IgnoreChange.
    void SaveWindow();
    void RestoreWindow();
    PageSnapshot& Snapshot() { return snapshot_; }

    // Sets the Changed flag unless IgnoreChange is set: what most change handlers do.
    void MarkChanged();
    // Sets the Changed flag whatever IgnoreChange says, for the handlers that do not look at it.
    void MarkChangedAlways();
    // Runs the check and enables or greys OK by its result.
    void Recheck();
    bool IgnoreChange() const;

    // The buttons that Enter and Esc press, and whose clicks run Ok() and Cancel().
    void SetButtons(QPushButton* ok, QPushButton* cancel);
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }
    // While an in-cell editor has the focus, OK is no default button and Cancel no cancel button,
    // so that Enter and Esc reach the editor; the grid editor turns the roles off and on again.
    void SetDefaultButtonsActive(bool active) { defaultButtonsActive_ = active; }
    bool DefaultButtonsActive() const { return defaultButtonsActive_; }

protected:
    // The page's check of its inputs: each field in the order of the page, the first refusal kept.
    virtual void CheckInputs(document::FieldCheck& check) const = 0;
    // The preparation of the page's step, run after the page is shown and before the check.
    virtual void Prepare() {}
    // Run last when the page has opened, after the check.
    virtual void Opened() {}
    // The state of the page's StepMark after its OK: marked, or the element page's check.
    virtual bool StepMarkValue() const { return true; }
    // The step enabling of the OK: EnableSteps unless the page refreshes only its own steps.
    virtual void RefreshSteps();
    // Run at the end of OK and of Cancel, for what a page adds to the protocol.
    virtual void Confirmed() {}
    virtual void Cancelled() {}

    // Enter presses OK, Esc presses Cancel, unless the roles are off or another button has the
    // focus (Enter then presses that button).
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowReturnView();
    // Keeps the refusal line along the page's foot, below everything the page lays out.
    void PlaceRefusal();

    PageHost& host_;
    PageInfo info_;
    PageSnapshot snapshot_;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QLabel* lblRefusal_ = nullptr;
    bool refusalRoom_ = false; // the page's layout keeps a line free for lblRefusal_
    bool defaultButtonsActive_ = true;
    bool opened_ = false; // shown by Open and not yet left by OK or Cancel
};

} // namespace fyrel::pagekit
