/*
 * Copies a boundary's layers, and on request its openings, directly between the stores, gathering
 * the messages and the changed walls for the caller along the way.
 */
#include "app/pages/compartment/calc/wall_copy.h"

#include "app/pages/compartment/calc/boundary_codes.h"

namespace fyrel::pages {

namespace {

bool IsWall(int boundary)
{
    return boundary >= kFirstWall && boundary <= kLastWall;
}

std::size_t At(int boundary)
{
    // Boundaries count from 1 and the stores from 0. Targets are range-checked before they get
    // here, the source is not, so callers must pass a valid one.
    return static_cast<std::size_t>(boundary - 1);
}

} // namespace

CopyOutcome CopyBuildUp(document::BoundaryStores& stores, document::PageFlags& flags, int source,
                        const std::vector<int>& targets, bool copyOpenings)
{
    CopyOutcome outcome;
    bool skippedCeilingOrFloor = false;
    for (const int target : targets) {
        if (target < 1 || target > document::kBoundaryCount || target == source)
            continue;
        stores.WallLayers[At(target)] = stores.WallLayers[At(source)];
        if (copyOpenings) {
            // The target is tested before the source, so copying from ceiling to floor gives the
            // closing message and not "No opening to copy!".
            if (!IsWall(target)) {
                skippedCeilingOrFloor = true;
            } else if (!IsWall(source)) {
                outcome.messages << QStringLiteral("No opening to copy!");
            } else {
                // A target listed twice is copied twice and also appears twice in openingsCopied.
                stores.WallOpenings[At(target)] = stores.WallOpenings[At(source)];
                outcome.openingsCopied.push_back(target);
            }
        }
        flags.Wall(target).Dirty = true;
    }
    if (skippedCeilingOrFloor)
        outcome.messages << QStringLiteral("Openings have not been copied to ceiling and floor");
    return outcome;
}

} // namespace fyrel::pages
