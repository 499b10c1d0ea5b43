#include "app/frame/calc/logo_bands.h"

#include "platform/files/general_text.h"

namespace fyrel::frame {
namespace {

// One band per colour step: 255 steps between the two colours.
constexpr int kColourSteps = 255;

} // namespace

std::vector<LogoBand> LogoBands(int height, const Rgb& start, const Rgb& end)
{
    std::vector<LogoBand> bands;
    if (height <= 0) {
        return bands;
    }
    const int step = std::max(height / kColourSteps, 1);
    Rgb colour = start;
    for (int y = height; y >= 0; y -= step) {
        bands.push_back({y - step, step, colour});
        for (std::size_t c = 0; c < colour.size(); ++c) {
            const double difference = end[c] - start[c];
            colour[c] = static_cast<int>(
                platform::RoundHalfEven(start[c] + difference * static_cast<double>(height - y) / height));
        }
    }
    return bands;
}

} // namespace fyrel::frame
