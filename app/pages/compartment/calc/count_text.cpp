/*
 * Reads typed counts in one place: the strict whole-number test builds on the lenient parse, so
 * both share one grammar and one range.
 */
#include "app/pages/compartment/calc/count_text.h"

#include "app/document/locale_numbers.h"
#include "platform/files/general_text.h"

#include <cmath>

namespace fyrel::pages {

std::optional<int> TypedCount(const QString& text, int low, int high)
{
    if (!document::IsValidNumber(text))
        return std::nullopt;
    const float value = document::ParseNumber(text);
    // The range applies before rounding, so with a high of 3 a typed 3.4 gives nothing rather than
    // 3. The negated form also refuses a NaN.
    if (!(value >= static_cast<float>(low) && value <= static_cast<float>(high)))
        return std::nullopt;
    return static_cast<int>(platform::RoundHalfEven(value));
}

bool IsWholeCount(const QString& text, int low, int high)
{
    const std::optional<int> count = TypedCount(text, low, high);
    // A typed 2.5 rounds to 2, which differs from the parsed 2.5, so it is no whole count.
    return count && static_cast<float>(*count) == document::ParseNumber(text);
}

} // namespace fyrel::pages
