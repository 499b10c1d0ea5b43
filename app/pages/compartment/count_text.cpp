/*
 * Reads a count typed as text: TypedCount rounds it to a whole number within bounds, and
 * IsWholeCount accepts only text that needed no rounding.
 */
#include "app/pages/compartment/count_text.h"

#include "platform/files/general_text.h"
#include "platform/services/locale_numbers.h"

#include <cmath>

namespace fyrel::pages {

std::optional<int> TypedCount(const QString& text, int low, int high)
{
    if (!platform::IsValidNumber(text))
        return std::nullopt;
    const float value = platform::ParseNumber(text);
    // Tested before rounding, so 3.4 fails a high of 3. The negated form also turns away a NaN.
    if (!(value >= static_cast<float>(low) && value <= static_cast<float>(high)))
        return std::nullopt;
    return static_cast<int>(platform::RoundHalfEven(value));
}

bool IsWholeCount(const QString& text, int low, int high)
{
    const std::optional<int> count = TypedCount(text, low, high);
    // A typed 2.4 gives a count of 2, which differs from the parsed 2.4, so it is refused.
    return count && static_cast<float>(*count) == platform::ParseNumber(text);
}

} // namespace fyrel::pages
