/*
 * Judges the text of the compartment's controls with a single yes or no, leaving at the first
 * value that fails. The dimensions come first, then the build-up type and length of the boundary
 * rows in use, then as many extractor rows as the typed number calls for. It reads the input
 * struct alone and changes nothing.
 */
#include "app/pages/compartment/compartment_check.h"

#include "app/document/locale_numbers.h"
#include "app/document/value_bounds.h"
#include "app/pages/compartment/count_text.h"

#include <algorithm>

namespace fyrel::pages {

namespace {

inline constexpr int kMaxWalls = 4;
inline constexpr int kMaxExtractors = 3;
inline constexpr int kFirstWallRow = 3; // rows 1 and 2 are the floor and the ceiling

using document::IsTypedInRange;

bool Length(const QString& text)
{
    return IsTypedInRange(text, document::range::kLength);
}

// The extractor's height, diameter and volume flow.
constexpr document::ValueRange kExtractorRanges[] = {document::range::kElevation, document::range::kLength,
                                                     document::range::kRate};

bool DimensionsValid(const CompartmentCheckInput& in)
{
    if (in.rectangular) {
        // With a flat roof (0) the fourth box, the ceiling height, is left out, so old text in it
        // cannot fail the check.
        const int boxes = in.roof == 0 ? 3 : 4;
        if (!std::all_of(in.rect.begin(), in.rect.begin() + boxes, Length))
            return false;
        // The floor, depth by length, as the solver input and the run log print it.
        const double floor = static_cast<double>(document::ParseNumber(in.rect[1])) * document::ParseNumber(in.rect[2]);
        return document::InRange(floor, document::range::kArea);
    }
    return IsTypedInRange(in.any[0], document::range::kArea) && Length(in.any[2]) && IsWholeCount(in.any[1], 1, kMaxWalls);
}

} // namespace

bool CheckCompartment(const CompartmentCheckInput& in)
{
    if (!DimensionsValid(in))
        return false;
    const int walls = in.rectangular ? kMaxWalls : std::clamp(in.walls, 1, kMaxWalls);
    // Two walls give a last row of 4: rows 3 and 4 must be filled, while rows 5 and 6 may stay
    // empty.
    const int lastRow = walls + 2;
    for (int row = 1; row <= lastRow; ++row) {
        if (in.types[static_cast<std::size_t>(row - 1)].isEmpty())
            return false;
        if (!in.rectangular && row >= kFirstWallRow && in.lengths[static_cast<std::size_t>(row - 1)].isEmpty())
            return false;
    }
    if (!IsWholeCount(in.extractors, 0, kMaxExtractors))
        return false;
    // The dereference relies on the test just above, made with the same limits. A count of 0 skips
    // the loop.
    const auto extractors = static_cast<std::size_t>(*TypedCount(in.extractors, 0, kMaxExtractors));
    for (std::size_t k = 0; k < extractors; ++k) {
        const auto& cells = in.extractorRows[k];
        for (std::size_t column = 0; column < cells.size(); ++column) {
            if (!IsTypedInRange(cells[column], kExtractorRanges[column]))
                return false;
        }
    }
    return true;
}

} // namespace fyrel::pages
