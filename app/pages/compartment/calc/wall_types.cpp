/*
 * Numbers the build-ups of a compartment so that boundaries with equal ones share a number. A
 * build-up is reduced to its layers that have a material, and each boundary is compared with those
 * numbered before it. Counting starts at 1 in the order floor, ceiling, walls, and 0 stays with a
 * boundary that has no material. The reduced build-ups are pointers into the stores, so the stores
 * must not change while they are compared.
 */
#include "app/pages/compartment/calc/wall_types.h"

#include "app/pages/compartment/calc/boundary_codes.h"

#include <algorithm>
#include <vector>

namespace fyrel::pages {

namespace {

using document::LayerCells;
using document::StoreCell;

bool SameProperty(const StoreCell& a, const StoreCell& b, int property)
{
    // An empty cell matches only another empty cell, so a missing value and a typed 0 are
    // different.
    if (a.IsEmpty() || b.IsEmpty())
        return a.IsEmpty() && b.IsEmpty();
    if (property == document::layer::kMaterial)
        return a.DisplayText() == b.DisplayText();
    // By value: a number and a typed text that shows the same number reach every file alike.
    return a.FileText() == b.FileText();
}

bool SameLayer(const LayerCells& a, const LayerCells& b)
{
    for (int property = 0; property < document::kLayerProperties; ++property) {
        const auto p = static_cast<std::size_t>(property);
        if (!SameProperty(a[p], b[p], property))
            return false;
    }
    return true;
}

// Gaps do not count: the layers A, empty, B give the same result as A, B, empty. The order does
// count, so A, B and B, A differ.
std::vector<const LayerCells*> Signature(const document::BoundaryStores& stores, int boundary)
{
    std::vector<const LayerCells*> layers;
    for (const LayerCells& layer : stores.WallLayers[static_cast<std::size_t>(boundary - 1)]) {
        if (!layer[document::layer::kMaterial].IsEmpty())
            layers.push_back(&layer);
    }
    return layers;
}

bool SameBuildUp(const std::vector<const LayerCells*>& a, const std::vector<const LayerCells*>& b)
{
    // The sizes must be compared first, because std::equal with three iterators reads as many
    // elements from b as a has.
    return a.size() == b.size()
           && std::equal(a.begin(), a.end(), b.begin(),
                         [](const LayerCells* x, const LayerCells* y) { return SameLayer(*x, *y); });
}

} // namespace

WallTypeNumbers NumberWallTypes(const document::BoundaryStores& stores, int wallCount)
{
    const int walls = std::clamp(wallCount, kFirstWall, kLastWall);
    std::vector<int> order{kFloor, kCeiling};
    for (int wall = kFirstWall; wall <= walls; ++wall)
        order.push_back(wall);

    WallTypeNumbers numbers{};
    int counter = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int boundary = order[i];
        const auto signature = Signature(stores, boundary);
        if (signature.empty())
            continue;
        // The result is indexed by the boundary code itself, unlike the stores, which use the code
        // less 1. The reference lets the search below fill the entry in place.
        int& number = numbers[static_cast<std::size_t>(boundary)];
        // The search ends at the first match. With floor A, ceiling empty, wall 1 B and wall 2 A,
        // the numbers are 1, 0, 2 and 1.
        for (std::size_t j = 0; j < i && number == 0; ++j) {
            const int earlier = order[j];
            if (numbers[static_cast<std::size_t>(earlier)] != 0 && SameBuildUp(signature, Signature(stores, earlier)))
                number = numbers[static_cast<std::size_t>(earlier)];
        }
        // The counter moves on only for a build-up not met before, which keeps the numbers free of
        // gaps.
        if (number == 0)
            number = ++counter;
    }
    return numbers;
}

bool HasOpenings(const document::BoundaryStores& stores, int boundary)
{
    // For the ceiling, a group count other than 0 is enough, whatever the cells of the groups
    // hold.
    if (boundary == kCeiling && stores.HorzGroupCount != 0)
        return true;
    const auto& openings = stores.WallOpenings[static_cast<std::size_t>(boundary - 1)];
    // The sill cell alone decides: a row with a width but an empty sill does not count as an
    // opening here.
    return std::any_of(openings.begin(), openings.end(), [](const document::OpeningCells& opening) {
        return !opening[document::opening::kSill].IsEmpty();
    });
}

} // namespace fyrel::pages
