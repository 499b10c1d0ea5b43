/*
 * Decides what the maximum fire area becomes when the floor area may have changed. The cases are
 * tried in order and the first match wins: no usable area, same floor, area that followed the old
 * floor, typed area now too large.
 */
#include "app/pages/compartment/calc/max_fire_area.h"

#include "app/document/locale_numbers.h"

#include <algorithm>
#include <cmath>

namespace fyrel::pages {
namespace {

// Areas are single-precision products written with seven digits: two that agree to within this
// share are the same area.
constexpr float kSameArea = 1e-5F;

bool SameArea(float a, float b)
{
    // The tolerance is relative to the larger area: 100 and 100.0005 are the same, 100 and 100.01
    // are not. Two zeros agree.
    return std::fabs(a - b) <= kSameArea * std::max(std::fabs(a), std::fabs(b));
}

} // namespace

MaxFireArea MaxFireAreaAfterOk(const QString& current, std::optional<float> floorBefore, float floorAfter)
{
    const MaxFireArea floor{document::FormatGeneral(floorAfter), false};
    if (!document::IsValidNumber(current) || document::ParseNumber(current) <= 0) {
        return floor;
    }
    const float area = document::ParseNumber(current);
    // An unchanged floor keeps the text as typed, even when it is larger than the floor.
    if (floorBefore && SameArea(*floorBefore, floorAfter)) {
        return {current, false};
    }
    // This has to precede the size test; otherwise an area that merely followed a shrinking floor
    // would be reported as a reduced typed one.
    if (floorBefore && SameArea(area, *floorBefore)) {
        return floor;
    }
    if (area > floorAfter && !SameArea(area, floorAfter)) {
        return {floor.text, true};
    }
    return {current, false};
}

QString ReducedFireAreaMessage(const QString& typed, const QString& floor)
{
    return QStringLiteral("The Max Fire Area of %1 m\u00b2 is larger than the new floor area of %2 m\u00b2. It is now "
                          "%2 m\u00b2.")
        .arg(typed, floor);
}

} // namespace fyrel::pages
