#include "app/frame/calc/flame_field.h"
#include "app/frame/calc/logo_bands.h"

#include <gtest/gtest.h>

#include <random>

namespace fyrel::frame::test {
namespace {

TEST(LogoBandsTest, BandsShadeFromTheBottomUp)
{
    struct Row {
        const char* name;
        int height;
        std::size_t bands;
        int step;
    };
    const Row rows[] = {
        {"155 pixels: bands of one pixel", 155, 156, 1},
        {"532 pixels: bands of two", 532, 267, 2},
        {"255 pixels: bands of one", 255, 256, 1},
        {"510 pixels: bands of two", 510, 256, 2},
    };
    const Rgb start{0, 0, 255};
    const Rgb end{240, 240, 240};
    for (const Row& row : rows) {
        const std::vector<LogoBand> bands = LogoBands(row.height, start, end);
        ASSERT_EQ(bands.size(), row.bands) << row.name;
        EXPECT_EQ(bands.front().top, row.height - row.step) << row.name;
        EXPECT_EQ(bands.front().height, row.step) << row.name;
        EXPECT_EQ(bands[0].colour, start) << row.name << ": the lowest band";
        EXPECT_EQ(bands[1].colour, start) << row.name << ": the second band";
        EXPECT_EQ(bands.back().top, -row.step) << row.name << ": the last band reaches the top";
        // Half way up the colour is half way between.
        const LogoBand& middle = bands[bands.size() / 2];
        EXPECT_NEAR(middle.colour[0], 120, 2) << row.name;
        EXPECT_NEAR(middle.colour[2], 248, 2) << row.name;
    }
}

TEST(FlameFieldTest, TablesCoolTheRisingFire)
{
    const auto& a = FlameField::TableA();
    const auto& side = FlameField::TableLR();
    struct Row {
        int index;
        int a;
        int side;
    };
    // i / 3.01 + 1 and i / 3.1, halves to even.
    const Row rows[] = {{0, 1, 0}, {3, 2, 1}, {5, 3, 2}, {200, 67, 65}, {255, 86, 82}, {256, 86, 83}};
    for (const Row& row : rows) {
        EXPECT_EQ(a[static_cast<std::size_t>(row.index)], row.a) << "A[" << row.index << "]";
        EXPECT_EQ(side[static_cast<std::size_t>(row.index)], row.side) << "L[" << row.index << "]";
    }
    EXPECT_EQ(a[255] + 2 * side[255], 250) << "the hottest rise stays below white";
    EXPECT_EQ(FlameField::PaletteColour(0), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(FlameField::PaletteColour(100), (std::array<int, 3>{255, 45, 0}));
    EXPECT_EQ(FlameField::PaletteColour(255), (std::array<int, 3>{255, 255, 255}));
}

TEST(FlameFieldTest, FramesFeedTheBottomAndFadeUpwards)
{
    std::mt19937 engine(7);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    FlameField field(86, 155, [&] { return uniform(engine); });
    EXPECT_EQ(field.Stride(), 88) << "rows are whole multiples of four bytes";
    int delay = 0;
    for (int frame = 0; frame < 50; ++frame) {
        delay = field.DoFlame();
        ASSERT_GE(delay, 0);
        ASSERT_LE(delay, 50);
    }
    int bottom = 0;
    int top = 0;
    for (int x = 1; x < field.Stride() - 1; ++x) {
        bottom += field.At(x, 1);
        top += field.At(x, field.Height() - 1);
        for (int y = 1; y < field.Height(); ++y) {
            ASSERT_LE(field.At(x, y), 250) << "x " << x << " y " << y;
        }
    }
    EXPECT_GT(bottom, 0);
    EXPECT_LT(top, bottom) << "the fire fades as it rises";
}

} // namespace
} // namespace fyrel::frame::test
