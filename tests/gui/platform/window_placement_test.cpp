// Where the window opens on work areas of several sizes, with and without a frame.

#include "gui/platform/window_placement.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace qv::gui {
namespace window_placement_test {

TEST(WindowPlacement, FitsTheWorkAreaWithItsFrameAndMovesTheLeastOntoIt) {
    const FrameExtents none;
    const FrameExtents titled{2, 30, 2, 2};
    struct Case {
        const char* name;
        ScreenArea wanted;
        ScreenArea area;
        FrameExtents frame;
        WindowPlacement expected;
    };
    const Case cases[] = {
        {"room to spare", {0, 0, 1280, 800}, {0, 0, 1920, 1080}, none, {{0, 0, 1280, 800}, 800, 500}},
        {"room to spare, placed inside",
         {300, 100, 1280, 800},
         {0, 0, 1920, 1080},
         titled,
         {{300, 100, 1280, 800}, 800, 500}},
        // At the screen's corner the title bar would lie above the screen.
        {"title bar above the screen",
         {0, 0, 1280, 800},
         {0, 0, 1920, 1080},
         titled,
         {{2, 30, 1280, 800}, 800, 500}},
        {"reaching past the right and bottom",
         {1000, 600, 1280, 800},
         {0, 0, 1920, 1080},
         titled,
         {{638, 278, 1280, 800}, 800, 500}},
        {"exactly the size", {0, 0, 1280, 800}, {0, 0, 1280, 800}, none, {{0, 0, 1280, 800}, 800, 500}},
        // The first start on a small screen: the window is the screen.
        {"800 × 500 screen", {0, 0, 1280, 800}, {0, 0, 800, 500}, none, {{0, 0, 800, 500}, 800, 500}},
        // With a title bar and a panel the room is below the minimum, which then gives way.
        {"800 × 500 with panel and frame",
         {0, 0, 1280, 800},
         {0, 28, 800, 472},
         titled,
         {{2, 58, 796, 440}, 796, 440}},
        // A size kept from a bigger screen shrinks to this one; the title bar stays on it.
        {"kept size larger than the screen",
         {0, 0, 2560, 1440},
         {0, 0, 1366, 768},
         titled,
         {{2, 30, 1362, 736}, 800, 500}},
        {"kept size wider only",
         {0, 100, 3000, 600},
         {0, 0, 1366, 768},
         none,
         {{0, 100, 1366, 600}, 800, 500}},
        // A kept size below the minimum grows to it.
        {"kept size too small", {0, 0, 200, 100}, {0, 0, 1920, 1080}, none, {{0, 0, 800, 500}, 800, 500}},
        // The work area of a monitor right of and below the window: the window goes onto it.
        {"monitor at an offset",
         {0, 0, 1280, 800},
         {1920, 200, 1600, 900},
         titled,
         {{1922, 230, 1280, 800}, 800, 500}},
        {"monitor left of the first",
         {0, 0, 1280, 800},
         {-1024, 0, 1024, 768},
         none,
         {{-1024, 0, 1024, 768}, 800, 500}},
        // Nonsense frame sizes count as none.
        {"negative frame",
         {0, 0, 1280, 800},
         {0, 0, 800, 500},
         {-5, -40, -5, -5},
         {{0, 0, 800, 500}, 800, 500}},
    };
    for (const Case& c : cases) {
        const auto placed = place_window(c.wanted, 800, 500, c.area, c.frame);
        ASSERT_TRUE(placed) << c.name;
        const ScreenArea& in = placed->inner;
        EXPECT_EQ(*placed, c.expected)
            << c.name << ": " << in.x << "," << in.y << " " << in.width << "×" << in.height << " min "
            << placed->min_width << "×" << placed->min_height;
        // The whole window, frame and all, lies in the work area.
        const int left = std::max(c.frame.left, 0), top = std::max(c.frame.top, 0);
        const int right = std::max(c.frame.right, 0), bottom = std::max(c.frame.bottom, 0);
        EXPECT_GE(in.x - left, c.area.x) << c.name;
        EXPECT_GE(in.y - top, c.area.y) << c.name;
        EXPECT_LE(in.x + in.width + right, c.area.x + c.area.width) << c.name;
        EXPECT_LE(in.y + in.height + bottom, c.area.y + c.area.height) << c.name;
    }
}

TEST(WindowPlacement, LeavesTheWindowAsItIsWithoutAWorkArea) {
    const struct {
        const char* name;
        ScreenArea area;
        FrameExtents frame;
    } cases[] = {
        {"no monitor", {0, 0, 0, 0}, {}},
        {"negative size", {0, 0, -800, 500}, {}},
        {"frame as wide as the screen", {0, 0, 800, 500}, {400, 30, 400, 0}},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(place_window({0, 0, 1280, 800}, 800, 500, c.area, c.frame)) << c.name;
    // Coordinates near the largest int do not overflow.
    const auto far = place_window({INT_MAX, INT_MAX, INT_MAX, INT_MAX}, 800, 500,
                                  {INT_MAX - 1000, INT_MAX - 1000, 1000, 1000}, {5, 5, 5, 5});
    ASSERT_TRUE(far);
    EXPECT_EQ(far->inner, (ScreenArea{INT_MAX - 995, INT_MAX - 995, 990, 990}));
}

}  // namespace window_placement_test
}  // namespace qv::gui
