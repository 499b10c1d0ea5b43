#include "platform/files/range_words.h"

#include "platform/files/general_text.h"

#include <cmath>

namespace fyrel::platform {

std::string RangeWords(const Bounds& b)
{
    const bool low = std::isfinite(b.low);
    const bool high = std::isfinite(b.high);
    const std::string unit = b.unit == nullptr ? std::string() : std::string(" ") + b.unit;
    std::string words;
    if (low && high && b.lowIncluded && b.highIncluded)
        words = "from " + GeneralText(b.low) + " to " + GeneralText(b.high);
    else if (low && high)
        words = (b.lowIncluded ? "at least " : "greater than ") + GeneralText(b.low)
                + (b.highIncluded ? " and at most " : " and less than ") + GeneralText(b.high);
    else if (low)
        words = b.lowIncluded ? GeneralText(b.low) + unit + " or more" : "greater than " + GeneralText(b.low) + unit;
    else if (high)
        words = (b.highIncluded ? "at most " : "less than ") + GeneralText(b.high) + unit;
    else
        return "any number";
    if (low && high)
        words += unit;
    return b.whole ? "a whole number " + words : words;
}

std::string OutOfRangeWords(const std::string& shown, const Bounds& bounds)
{
    return shown + " is out of range: it must be " + RangeWords(bounds);
}

} // namespace fyrel::platform
