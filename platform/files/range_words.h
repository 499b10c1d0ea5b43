#pragma once

// The values a number may take, and the words that say so: "from 200 to 1000 K", "greater than 0
// and at most 1000 m", "a whole number from 1 to 4". The pages, the solver-input writer and the
// engine's reader all build their words for a range here, from its bounds and unit, so that one
// limit reads alike wherever it is refused and changes in one place.

#include <limits>
#include <string>

namespace fyrel::platform {

// The bounds are compared with the value in the unit it is typed and written in.
struct Bounds {
    double low = -std::numeric_limits<double>::infinity();
    bool lowIncluded = true;
    double high = std::numeric_limits<double>::infinity();
    bool highIncluded = true;
    const char* unit = nullptr; // UTF-8, after the upper number ("m", "m\u00b2"); nullptr: none
    bool whole = false;         // a count: only whole numbers
};

// A count from `least` to `most`.
constexpr Bounds WholeBounds(int least, int most)
{
    return {static_cast<double>(least), true, static_cast<double>(most), true, nullptr, true};
}

// What a value must be, after "it must be ": "from 0 to 1000 m", "greater than 0", "a whole number
// from 1 to 4", "any number" for no bounds. The numbers read in their general text (GeneralText),
// as a page shows them: 1000000, not 1e+06.
std::string RangeWords(const Bounds& bounds);

// The refusal of a value outside its bounds: "<shown> is out of range: it must be <words>".
std::string OutOfRangeWords(const std::string& shown, const Bounds& bounds);

} // namespace fyrel::platform
