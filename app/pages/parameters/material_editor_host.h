#pragma once

#include <QString>

class QWidget;

namespace fyrel::document {
struct PageFlagPair;
} // namespace fyrel::document

// What the material database editor asks of the main window. The editor is shown over the current
// view (the flow chart, a page or the chart page) without changing CurrentPage, and gives it back
// with its caption when it closes; its OK with changes ends the program.

namespace fyrel::pages {

class MaterialEditorHost {
public:
    virtual ~MaterialEditorHost() = default;

    virtual QString Caption() const = 0;
    virtual void SetCaption(const QString& caption) = 0;
    // SavedCaption: the caption of CurrentPage, kept while something covers it.
    virtual QString SavedCaption() const = 0;
    virtual void SetSavedCaption(const QString& caption) = 0;

    // The view shown over CurrentPage (the chart page or this editor), or nullptr.
    virtual QWidget* Cover() const = 0;
    // Shows the view in place of CurrentPage or of the cover shown before; over the flow chart the
    // status bar, toolbar and progress bar are hidden.
    virtual void ShowCover(QWidget& cover) = 0;
    // Shows CurrentPage again, with the bars when it is the flow chart.
    virtual void HideCover() = 0;

    // MaterialsChanged and MaterialsDirty.
    virtual document::PageFlagPair& MaterialsFlags() = 0;
    // IgnoreChange of the window.
    virtual bool& IgnoreChange() = 0;

    // Unloads the main window: the shutdown follows and the program ends.
    virtual void CloseProgram() = 0;
};

} // namespace fyrel::pages
