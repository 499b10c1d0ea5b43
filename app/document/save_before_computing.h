#pragma once

#include "app/document/project_data.h"

// A computation works on the saved project: its result files lie beside the project file under
// its name. Before the zone run or the steel temperatures, an untitled project is named and unsaved
// changes are written.

namespace fyrel::document {

// The window's document commands that the saving needs.
class SaveCommands {
public:
    virtual ~SaveCommands() = default;
    // Save As with its dialog: false when cancelled or not saved (the project then keeps no name).
    virtual bool SaveFileAs() = 0;
    // The flags of unsaved changes; ClearIsDirty after a save, which holds what was confirmed.
    virtual bool CheckIsDirty() const = 0;
    virtual void ClearIsDirty() = 0;
    // Lets the window repaint what has just changed.
    virtual void ProcessPendingEvents() = 0;
};

// With `nameUntitled`, an untitled project is named first: "You must save data before continuing."
// and "Save new values to file ?", Yes opens Save As. Unsaved changes are then written to the
// project file; a failed write ("Could not replace existing file." and "Cannot continue.") keeps
// the flags of unsaved changes, so the changes are not taken for saved. True when the computation
// may go on. `project` is the window's document, which Save As names.
bool SaveBeforeComputing(const ProjectData& project, SaveCommands& commands, bool nameUntitled);

} // namespace fyrel::document
