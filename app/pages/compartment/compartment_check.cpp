#include "app/pages/compartment/compartment_check.h"

#include "app/document/locale_numbers.h"
#include "app/pages/compartment/count_text.h"

#include <algorithm>

namespace fyrel::pages {

namespace {

inline constexpr int kMaxWalls = 4;
inline constexpr int kMaxExtractors = 3;
inline constexpr int kFirstWallRow = 3; // rows 1 and 2 are the floor and the ceiling

bool Positive(const QString& text)
{
    return document::IsValidNumber(text) && document::ParseNumber(text) > 0.0f;
}

bool DimensionsValid(const CompartmentCheckInput& in)
{
    if (in.rectangular) {
        const int boxes = in.roof == 0 ? 3 : 4;
        return std::all_of(in.rect.begin(), in.rect.begin() + boxes, Positive);
    }
    return Positive(in.any[0]) && Positive(in.any[2]) && IsWholeCount(in.any[1], 1, kMaxWalls);
}

} // namespace

bool CheckCompartment(const CompartmentCheckInput& in)
{
    if (!DimensionsValid(in))
        return false;
    const int walls = in.rectangular ? kMaxWalls : std::clamp(in.walls, 1, kMaxWalls);
    const int lastRow = walls + 2;
    for (int row = 1; row <= lastRow; ++row) {
        if (in.types[static_cast<std::size_t>(row - 1)].isEmpty())
            return false;
        if (!in.rectangular && row >= kFirstWallRow && in.lengths[static_cast<std::size_t>(row - 1)].isEmpty())
            return false;
    }
    if (!IsWholeCount(in.extractors, 0, kMaxExtractors))
        return false;
    const auto extractors = static_cast<std::size_t>(*TypedCount(in.extractors, 0, kMaxExtractors));
    for (std::size_t k = 0; k < extractors; ++k) {
        const auto& cells = in.extractorRows[k];
        if (!std::all_of(cells.begin(), cells.end(), [](const QString& text) { return document::IsValidNumber(text); }))
            return false;
    }
    return true;
}

} // namespace fyrel::pages
