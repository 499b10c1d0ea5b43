#pragma once

#include "app/document/result_files.h"

#include <array>
#include <vector>

// Two flags per input page: Changed, set by any edit since the page was opened, and Dirty, set by
// the page's OK when it was changed and cleared by a save. Dirty is the mark of confirmed changes
// that the project file does not hold yet; the layers page keeps one pair per boundary and the
// bending-moment diagram page one per axis. The window owns one store; the pages, the document
// commands and the step check share it.

namespace fyrel::document {

struct PageFlagPair {
    bool Changed = false;
    bool Dirty = false;

    // The OK of the page: a set Changed becomes Dirty. Returns whether it did, so that the page
    // marks its status panel only then; an OK without an edit leaves Dirty as it was.
    bool Confirm();

    bool operator==(const PageFlagPair&) const = default;
};

inline constexpr int kMomentAxes = 2; // 1 y, 2 z

struct PageFlags {
    PageFlagPair Compartment;
    PageFlagPair Fire;
    PageFlagPair Steel;
    PageFlagPair Heating;
    PageFlagPair Element;
    PageFlagPair Strategy;
    PageFlagPair Parameters;
    // The material table is saved into the definition data file by its own OK, not into the
    // project: it never counts as unsaved project changes.
    PageFlagPair Materials;
    // The analysis name typed into the toolbar box since the last save: it has no page and no OK,
    // so the typing itself is the confirmed change.
    bool NameDirty = false;

    // WallChanged(w), WallDirty(w) for the boundaries w = 1 to 6 (walls 1 to 4, ceiling 5,
    // floor 6); a boundary outside 1 to 6 is a programming error.
    PageFlagPair& Wall(int w);
    const PageFlagPair& Wall(int w) const;
    // MomentChanged(a), MomentDirty(a) for the axes a = 1 (y) and 2 (z).
    PageFlagPair& Moment(int a);
    const PageFlagPair& Moment(int a) const;

    // Whether the analysis holds confirmed changes that are not saved: any Dirty flag but that of
    // the material table.
    bool CheckIsDirty() const;
    // Everything is freshly loaded (a read, a new analysis): every Dirty flag and every Changed
    // flag are cleared, except MaterialsChanged, which belongs to the material editor while it is
    // open. The status panel marks are the window's to clear.
    void ClearIsDirty();
    // Everything confirmed is saved: every Dirty flag is cleared. The Changed flags stay: the edits
    // of a page still open are not in the document, so not in the file either, and that page's OK
    // must still make them unsaved changes.
    void ClearSaved();
    // Whether one of WallDirty(1) to (6) is set: a boundary build-up has unsaved confirmed changes.
    bool AnyWallChanged() const;
    // The Dirty flags as the stale-result deletion reads them.
    ConfirmedChanges Confirmed() const;

    bool operator==(const PageFlags&) const = default;

private:
    std::vector<PageFlagPair*> EveryPair();

    std::array<PageFlagPair, kBoundaryCount> walls_;
    std::array<PageFlagPair, kMomentAxes> moments_;
};

} // namespace fyrel::document
