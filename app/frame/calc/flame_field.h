#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// The fire of the About box: a field of palette indices (0 black ... 255 white through red and
// yellow) that a random bottom row feeds and that rises, cooling, frame by frame.

namespace fyrel::frame {

class FlameField {
public:
    // width and height in pixels; the row length is rounded up to a multiple of four, as an 8-bit
    // bitmap stores its rows. random gives a number in [0, 1).
    FlameField(int width, int height, std::function<double()> random);

    // One frame: a new bottom row, then every inner column rises one row. Returns the delay
    // before the next frame, ms.
    int DoFlame();

    int Stride() const { return stride_; }
    int Height() const { return height_; }
    // p(x, y), row 0 at the bottom.
    std::uint8_t At(int x, int y) const { return pixels_[static_cast<std::size_t>(y * stride_ + x)]; }

    // The tables of the rise: A for the pixel below, L and R for its neighbours.
    static const std::array<std::uint8_t, 257>& TableA();
    static const std::array<std::uint8_t, 257>& TableLR();
    // The palette entry i: black through red and yellow to white.
    static std::array<int, 3> PaletteColour(int i);

private:
    std::uint8_t& Pixel(int x, int y) { return pixels_[static_cast<std::size_t>(y * stride_ + x)]; }

    int stride_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    std::function<double()> random_;
    double base_ = 0.0;  // b: the bottom row's floor, 0 to 200
    double delay_ = 0.0; // d: ms, 0 to 50
};

} // namespace fyrel::frame
