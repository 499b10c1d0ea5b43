#pragma once

#include <array>
#include <vector>

// The colour bands of the logo beside the flow chart: horizontal bands from the bottom up,
// shading from the start colour at the bottom towards the end colour at the top.

namespace fyrel::frame {

using Rgb = std::array<int, 3>; // red, green, blue, 0 to 255

struct LogoBand {
    int top = 0;    // pixels from the top; the lowest band's top is height - step
    int height = 0; // pixels
    Rgb colour{};
};

// Bands of a picture height pixels high: step = height \ 255 (at least 1), one band at every
// y = height, height - step, ... down to 0, the first two in the start colour and each next one
// start + (end - start) * (height - y) / height, rounded half to even.
std::vector<LogoBand> LogoBands(int height, const Rgb& start, const Rgb& end);

} // namespace fyrel::frame
