/*
 * Runs FitWindow over a table of window rectangles and wanted view sizes, on one fixed screen and
 * frame, and compares each result with the expected rectangle.
 */
#include "app/frame/calc/window_fit.h"

#include <gtest/gtest.h>

namespace fyrel::frame::test {
namespace {

// A 1280 x 800 screen with a panel of 30 px at its foot, and a window frame with a 30 px title.
const QRect kAvailable(0, 0, 1280, 770);
const QMargins kFrame(2, 30, 2, 2);

TEST(WindowFit, TheWindowGrowsForItsViewOnlyAsFarAsTheScreenGoes)
{
    struct Row {
        const char* name;
        QRect geometry;
        QSize wanted;
        QRect expected;
    };
    // Rectangles leave out the frame, so the largest is 1280 - 2 - 2 = 1276 wide and 770 - 30 - 2
    // = 738 high, placed at (2, 30). In the third row the top becomes 770 - 2 - 700 = 68.
    const Row rows[] = {
        {"a view that fits changes nothing", {100, 100, 800, 600}, {700, 500}, {100, 100, 800, 600}},
        {"a taller view grows the window", {100, 50, 800, 600}, {800, 650}, {100, 50, 800, 650}},
        {"growing past the foot moves the window up", {100, 100, 800, 600}, {800, 700}, {100, 68, 800, 700}},
        {"no taller than the room the frame leaves", {100, 100, 800, 600}, {900, 1107}, {100, 30, 900, 738}},
        {"no wider than the screen", {600, 30, 800, 600}, {1400, 600}, {2, 30, 1276, 600}},
        {"a window off the screen comes back", {-300, -50, 800, 600}, {800, 600}, {2, 30, 800, 600}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(FitWindow(row.geometry, row.wanted, kFrame, kAvailable), row.expected) << row.name;
    }
}

} // namespace
} // namespace fyrel::frame::test
