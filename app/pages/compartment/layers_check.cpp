/*
 * Judges the texts of the layers and openings and answers with a plain yes or no. CheckLayers goes
 * through the layers, the wall's openings, the wall length if its box is shown and the horizontal
 * groups if they are enabled, and stops at the first that fails. It works on the strings and flags
 * copied into its input, so it touches no control and stores nothing.
 */
#include "app/pages/compartment/layers_check.h"

#include "app/document/locale_numbers.h"
#include "app/document/value_bounds.h"
#include "app/pages/compartment/count_text.h"

#include <algorithm>

namespace fyrel::pages {

namespace {

using document::IsValidNumber;
using document::ParseNumber;

inline constexpr int kFirstNumber = 1;      // thickness
inline constexpr int kLastStructural = 4;   // specific heat: the emissivities follow
inline constexpr int kMaxGroups = 3;
// Openings of one group: the solver input's field of ten characters holds any count a roof has.
inline constexpr int kMostHorzOpenings = 9999;

// Thickness, unit mass, conductivity, specific heat, and the emissivities of the two surfaces, as
// the solver input takes them.
constexpr document::ValueRange kLayerRanges[] = {document::range::kThickness, document::range::kProperty,
                                                 document::range::kProperty,  document::range::kProperty,
                                                 document::range::kFraction,  document::range::kFraction};

bool LayerValid(const std::array<QString, document::kLayerProperties>& layer)
{
    for (int p = kFirstNumber; p < document::kLayerProperties; ++p) {
        // The material is cell 0 and has no range, so the thickness, p 1, uses kLayerRanges[0].
        // The table needs one entry for each property after the material.
        if (!document::IsTypedInRange(layer[static_cast<std::size_t>(p)], kLayerRanges[p - kFirstNumber]))
            return false;
    }
    return true;
}

// The range includes last, which must therefore be below N.
template <std::size_t N>
bool AllValid(const std::array<QString, N>& cells, int first, int last)
{
    return std::all_of(cells.begin() + first, cells.begin() + last + 1, [](const QString& text) { return IsValidNumber(text); });
}

// Includes last, as AllValid does. A cell holding just a blank does not count as empty.
template <std::size_t N>
bool AllEmpty(const std::array<QString, N>& cells, int first, int last)
{
    return std::all_of(cells.begin() + first, cells.begin() + last + 1, [](const QString& text) { return text.isEmpty(); });
}

// Layer 1 must be filled in. A later row with a material must be complete; one without must have
// its four structural cells empty too, while emissivities left there are tolerated. Gaps are
// allowed: layers 1 and 3 with an empty layer 2 pass.
bool LayersValid(const LayersCheckInput& in)
{
    const auto& first = in.layers[0];
    if (first[document::layer::kMaterial].isEmpty() || !LayerValid(first))
        return false;
    for (std::size_t l = 1; l < in.layers.size(); ++l) {
        const auto& layer = in.layers[l];
        const bool valid = layer[document::layer::kMaterial].isEmpty() ? AllEmpty(layer, kFirstNumber, kLastStructural)
                                                                         : LayerValid(layer);
        if (!valid)
            return false;
    }
    return true;
}

// The row holds sill, soffit and width. The height is 0 when the compartment's height is no
// number; sill and soffit would then both have to be 0, which fails the test of sill below soffit,
// so no opening in use can pass.
bool OpeningValid(const std::array<QString, 3>& row, float height, const QString& wallLength)
{
    const QString& sill = row[0];
    const QString& soffit = row[1];
    const QString& width = row[2];
    const bool inUse = !sill.isEmpty() || !soffit.isEmpty() || !width.isEmpty();
    // One filled cell puts the row in use, and then the three must be numbers.
    if (inUse && !AllValid(row, 0, 2))
        return false;
    const auto withinHeight = [height](const QString& text) {
        return !IsValidNumber(text) || (ParseNumber(text) >= 0.0f && ParseNumber(text) <= height);
    };
    if (!withinHeight(sill) || !withinHeight(soffit))
        return false;
    // Strictly below: a sill and soffit of 1 would leave an opening without height.
    if (IsValidNumber(sill) && IsValidNumber(soffit) && !(ParseNumber(sill) < ParseNumber(soffit)))
        return false;
    if (IsValidNumber(width) && !document::IsTypedInRange(width, document::range::kLength))
        return false;
    // Also for a row not in use: an empty width counts as 0.
    return !IsValidNumber(wallLength) || ParseNumber(width) <= ParseNumber(wallLength);
}

} // namespace

bool CheckLayers(const LayersCheckInput& in)
{
    if (!LayersValid(in))
        return false;
    const float height = IsValidNumber(in.height) ? ParseNumber(in.height) : 0.0f;
    for (const auto& row : in.openings) {
        if (!OpeningValid(row, height, in.wallLength))
            return false;
    }
    // A length box on show needs a valid length even if the wall has no openings.
    if (in.wallLengthBoxShown && !document::IsTypedInRange(in.wallLength, document::range::kLength))
        return false;
    if (!in.horzEnabled)
        return true;
    // The typed text is tested as well, since the numeric count cannot show that the text is
    // unfinished or has decimals.
    if (!IsWholeCount(in.groupCountText, 0, kMaxGroups))
        return false;
    // Keeps the loop inside the array; a negative count turned into size_t would become huge.
    const auto groups = static_cast<std::size_t>(std::clamp(in.groupCount, 0, kMaxGroups));
    for (std::size_t g = 0; g < groups; ++g) {
        // Rows beyond the count are not looked at: with a count of 2, the third may hold anything.
        const auto& group = in.groups[g];
        if (!document::IsTypedInRange(group[0], document::range::kLength) || !IsWholeCount(group[1], 1, kMostHorzOpenings))
            return false;
    }
    return true;
}

} // namespace fyrel::pages
