#pragma once

// Where an event value should cross zero for a test that is strict. The integrator stops where a
// value has changed sign or has reached zero exactly; at a threshold taken as it is, a stop on it
// would leave a strict test (x > threshold, x < threshold) false there, and what the test decides
// would wait for the end of some later step. Taken at the next number past the threshold, the stop
// lies where the test holds.

#include <cmath>
#include <limits>

namespace fyrel::engine {

// The next number above `threshold`, for a test x > threshold.
inline double JustAbove(double threshold)
{
    return std::nextafter(threshold, std::numeric_limits<double>::infinity());
}

// The next number below `threshold`, for a test x < threshold.
inline double JustBelow(double threshold)
{
    return std::nextafter(threshold, -std::numeric_limits<double>::infinity());
}

} // namespace fyrel::engine
