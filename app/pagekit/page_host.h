#pragma once

#include <QString>

// What an input page asks of the main window: the window owns the caption, the flow chart with its
// status bar, toolbar and progress bar, the status-bar marks of the confirmed pages and the
// enabling of the computation steps. The page base (page.h) calls these in the order of the page
// protocol; the main window implements them, and tests record them.

namespace fyrel::document {
struct ProjectData;
struct PageFlags;
} // namespace fyrel::document

namespace fyrel::pagekit {

class Page;

// A caption of the window: the title followed by " - " and the project's name, or the title
// alone while the project is untitled. Serves the flow chart ("Fyrel v2.2 - Hall") and every page
// ("Fire - Hall", "Fire").
QString CaptionWithProject(const QString& title, const QString& projectName);

class PageHost {
public:
    virtual ~PageHost() = default;

    // The open analysis: pages load their controls from it and commit them to it on OK. Its
    // ProjectName ends the captions.
    virtual document::ProjectData& Document() = 0;
    // The Changed and Dirty flags of every page.
    virtual document::PageFlags& Flags() = 0;
    // IgnoreChange of the window: set while code writes page controls (snapshot restore, the
    // filling of an in-cell editor), so that change handlers that honour it leave the page's
    // Changed flag alone. One flag for the whole window.
    virtual bool& IgnoreChange() = 0;

    virtual void SetCaption(const QString& caption) = 0;
    // Hides the current view (the flow chart with the status bar, toolbar and progress bar, or a
    // page) and shows the page in its place; the page becomes CurrentPage. Going from a sub-page
    // back to its parent keeps the bars hidden.
    virtual void ShowPage(Page& page) = 0;
    // Hides the current page and shows the flow chart fraMain(0) with the status bar, toolbar and
    // progress bar; the flow chart becomes CurrentPage.
    virtual void ShowFlowChart() = 0;

    // StepMark: the enabled state of status panel 3 to 7 (compartment, fire, steel profile,
    // heating, element), read by the step check.
    virtual void SetStepMark(int panel, bool marked) = 0;
    // The text of a status panel ("Fire", or "Fire *" while the page holds unsaved changes).
    virtual void SetPanelText(int panel, const QString& text) = 0;

    // Decides anew which computation steps of the flow chart may run (zone temperature, steel
    // temperature, fire resistance) and enables their buttons.
    virtual void EnableSteps() = 0;
    // Whether the page's OK may commit now; a host that refuses has told the user why, and the
    // page stays open with its edits.
    virtual bool MayConfirm(const Page& /*page*/) { return true; }
    // Decides one computation step (3, 5 or 7) anew and enables its button by the result; the
    // heating and element pages refresh only the steps that depend on them.
    virtual void RefreshStep(int flowStep) = 0;
    // A confirmed change (the OK of `changed`, or values one page writes into another's part of
    // the document) is answered at once by the other confirmed pages: each whose check now fails
    // loses its StepMark, the steps are decided anew and the user is told which page and why.
    virtual void JudgeConfirmedPages(const Page* /*changed*/) {}
};

} // namespace fyrel::pagekit
