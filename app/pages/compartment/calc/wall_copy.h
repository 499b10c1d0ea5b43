#pragma once

#include "app/document/page_flags.h"
#include "app/document/project_data.h"

#include <QString>
#include <QStringList>

#include <vector>

// The copy command of the compartment page: the build-up of one boundary (the source) becomes the
// build-up of others (the targets), and on request the openings of a wall become those of other
// walls. It works on the boundary stores at once; nothing is left to confirm on the layers page.

namespace fyrel::pages {

struct CopyOutcome {
    // The messages to show, in order.
    QStringList messages;
    // The walls whose openings were replaced by the source's.
    std::vector<int> openingsCopied;
};

inline constexpr const char* kCopyTitle = "Fyrel v2.2 Information";
inline constexpr const char* kNothingToCopy = "Nothing to copy!";

// Copies all four layers of the source to every target, in the targets' order, empty layers
// included, and sets each target's WallDirty. With copyOpenings, the three openings of a wall
// source go to every wall target; a ceiling or floor source has none to give ("No opening to
// copy!" once for each wall target), and a ceiling or floor target takes none ("Openings have not
// been copied to ceiling and floor" once, at the end). The source, the horizontal openings and the
// wall lengths stay as they are, and no target is marked changed on a page.
CopyOutcome CopyBuildUp(document::BoundaryStores& stores, document::PageFlags& flags, int source,
                        const std::vector<int>& targets, bool copyOpenings);

} // namespace fyrel::pages
