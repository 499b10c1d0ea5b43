#include "app/frame/calc/flame_field.h"

#include "platform/files/general_text.h"

#include <algorithm>

namespace fyrel::frame {
namespace {

constexpr int kTableSize = 257;
// The rise takes about a third from the pixel below and a third from each neighbour, a little less
// than the whole, so the fire cools as it climbs.
constexpr double kBelowDivisor = 3.01;
constexpr double kSideDivisor = 3.1;
// The bottom row's floor drifts towards a random level up to this; the frame delay towards up to
// kMaxDelay ms; both move a quarter of the way each frame.
constexpr double kMaxBase = 200.0;
constexpr double kMaxDelay = 50.0;
constexpr double kDrift = 0.25;

template <typename F>
std::array<std::uint8_t, kTableSize> Table(F f)
{
    std::array<std::uint8_t, kTableSize> table{};
    for (int i = 0; i < kTableSize; ++i) {
        table[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(platform::RoundHalfEven(f(i)));
    }
    return table;
}

std::uint8_t Byte(double value)
{
    return static_cast<std::uint8_t>(std::clamp(platform::RoundHalfEven(value), 0.0, 255.0));
}

} // namespace

const std::array<std::uint8_t, 257>& FlameField::TableA()
{
    static const auto table = Table([](int i) { return i / kBelowDivisor + 1.0; });
    return table;
}

const std::array<std::uint8_t, 257>& FlameField::TableLR()
{
    static const auto table = Table([](int i) { return i / kSideDivisor; });
    return table;
}

std::array<int, 3> FlameField::PaletteColour(int i)
{
    return {std::min(255, 3 * i), std::min(255, std::max(0, 3 * (i - 85))), std::min(255, std::max(0, 3 * (i - 170)))};
}

FlameField::FlameField(int width, int height, std::function<double()> random)
    : stride_(((std::max(width, 1) - 1) / 4 + 1) * 4), height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(stride_ * height_), 0), random_(std::move(random))
{
}

int FlameField::DoFlame()
{
    base_ = (1.0 - kDrift) * base_ + kDrift * (kMaxBase * random_());
    for (int x = 0; x < stride_; ++x) {
        Pixel(x, 0) = Byte(static_cast<int>(random_() * (255.0 - base_)) + base_);
    }
    const auto& a = TableA();
    const auto& side = TableLR();
    // In place, left to right: column x - 1 already holds this frame's values.
    for (int x = 1; x < stride_ - 1; ++x) {
        for (int y = 1; y < height_; ++y) {
            Pixel(x, y) = static_cast<std::uint8_t>(a[At(x, y - 1)] + side[At(x - 1, y - 1)] + side[At(x + 1, y - 1)]);
        }
    }
    delay_ = (1.0 - kDrift) * delay_ + kDrift * (kMaxDelay * random_());
    return static_cast<int>(platform::RoundHalfEven(delay_));
}

} // namespace fyrel::frame
