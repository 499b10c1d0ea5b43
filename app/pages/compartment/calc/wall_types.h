#pragma once

#include "app/document/project_data.h"

#include <array>

// The build-up types of the walls table: boundaries whose layer build-ups are equal share one type
// number, numbered in the order floor, ceiling, wall 1, ... wall n, so that the first boundary with
// layers is type 1 and each new build-up takes the next number.

namespace fyrel::pages {

// Type numbers indexed by boundary number (element 0 unused); 0 for a boundary that gets none:
// one without any layer in use, or a wall beyond the number of walls.
using WallTypeNumbers = std::array<int, document::kBoundaryCount + 1>;

// Two boundaries have the same build-up when their layers in use (material not empty), taken in
// layer order with the empty ones skipped, agree in all seven properties: material names exactly,
// letter case included, the numbers by value. wallCount is clamped to 1 to 4, so that no
// boundary beyond the six is ever read.
WallTypeNumbers NumberWallTypes(const document::BoundaryStores& stores, int wallCount);

// Whether a boundary has openings: a vertical opening with a sill height, or, for the ceiling,
// a group of horizontal openings in use.
bool HasOpenings(const document::BoundaryStores& stores, int boundary);

} // namespace fyrel::pages
