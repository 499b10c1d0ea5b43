#pragma once

#include "app/document/project_data.h"

#include <QString>

#include <optional>

// What the project file reader asks of the pages while it loads a project. Loading sets the pages
// as a user would and presses their OK buttons, so that each page derives its own state, shows its
// own messages and confirms itself. In this program a page is a view of the document: to press its
// OK here means to load the page from the document and run its OK, which commits it back. The
// reader calls these at the points of the read where the buttons are pressed; the window fills
// them in. Without pages (a read with no window) nothing is confirmed and the document is read all
// the same.

namespace fyrel::document {

// The list boxes whose ListIndex the file stores. Setting an index the list does not hold fails.
enum class ComboList {
    cboCombustion,
    cboParameters,
    cboType,
    cboProfile,
    cboMaterial,
    cboAnalysis,
    cboSteel,
    cboElement,
    cboLoad,
    cboDiagram,
    cbok,
};

class ProjectPages {
public:
    virtual ~ProjectPages() = default;

    // The number of entries the list holds at this point of the read; nothing when it depends on a
    // catalogue that only the page knows. The fixed lists have their program sizes.
    virtual std::optional<int> ListCount(ComboList list, const ProjectData& project) const;

    // The compartment page: numbering of the distinct boundary build-ups, its check and its OK.
    virtual void NumberWallTypes(ProjectData&) {}
    virtual bool CheckCompartment(const ProjectData&) const { return false; }
    virtual void ConfirmCompartment(ProjectData&) {}

    // The fire page: its user fire rows redrawn, the state of its OK, its fire-data chart items and
    // its Save button set to ok, and its OK pressed when ok.
    virtual void ShowUserFireRows(ProjectData&) {}
    virtual bool CheckFire(const ProjectData&) const { return false; }
    virtual void EnableFireCommands(bool /*ok*/) {}
    virtual void ConfirmFire(ProjectData&) {}

    virtual void ConfirmStrategy(ProjectData&) {}
    virtual bool CheckParameters(const ProjectData&) const { return false; }
    virtual void ConfirmParameters(ProjectData&) {}
    virtual void ConfirmSteel(ProjectData&) {}
    virtual void ConfirmHeating(ProjectData&) {}
    // The bending-moment diagram page opened for axis 0 (y) or 1 (z) and its OK pressed.
    virtual void ConfirmMomentDiagram(ProjectData&, int /*axis*/) {}
    virtual void ConfirmElement(ProjectData&) {}

    // The read ran to its end: the snapshots of every page are retaken, the result items follow
    // the result files beside FName, every page flag is cleared and the window is redrawn.
    virtual void ReadCompleted(ProjectData&, const QString& /*FName*/) {}
    // The read failed and the document holds again what it held before, untitled: every page
    // reloads from it and the window is redrawn.
    virtual void ReadFailed(ProjectData&) {}
};

} // namespace fyrel::document
