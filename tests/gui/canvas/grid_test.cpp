/*
 * Checks the background grid from the numbers up to the painted lines. One function lists line
 * positions in a range, another coarsens the spacing until lines are far enough apart on screen,
 * and paint_grid uses such a step to draw and also stores it in the ViewState. The painted cases
 * sort the recorded lines into vertical and horizontal ones to compare positions and strength.
 */
#include "gui/canvas/grid.hpp"

#include "gui/shell/recording_painter.hpp"
#include "gui/shell/theme.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qv::gui::viewport::canvas {
namespace grid_test {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST(Grid, Positions) {
    struct Case {
        double lo, hi, step, origin;
        std::vector<double> expected;
    };
    // Positions are origin + k × step with both ends of the range included: origin 0.25 and step
    // 0.5 give 0.25 and 0.75 in 0 … 1. A reversed range, a step that is not positive, or a value
    // that is not finite gives an empty list. So does a range with over 2000 lines, which is not
    // cut short.
    const Case cases[] = {
        {0, 1, 0.5, 0, {0, 0.5, 1}}, {1, 0, 0.5, 0, {}}, {0, 1, 0.5, 0.25, {0.25, 0.75}},
        {-1, 1, 1, 0, {-1, 0, 1}},   {0, 1, 0, 0, {}},   {0, 1, -1, 0, {}},
        {0, 1, nan, 0, {}},          {0, inf, 1, 0, {}}, {0, 1, 1, nan, {}},
        {0, 2000, 1, 0, {}},  // 2001 lines
        {0, 1999, 1, 0, {}},  // 2000 lines, checked below
        {0, 1e300, 1e-300, 0, {}},
    };
    for (const Case& c : cases) {
        const auto got = grid_positions(c.lo, c.hi, c.step, c.origin);
        // The table leaves the expected list empty for this row, so it must be caught before the
        // general comparison.
        if (c.hi == 1999) {
            EXPECT_EQ(got.size(), 2000u);
            continue;
        }
        EXPECT_EQ(got, c.expected) << c.lo << " " << c.hi << " " << c.step << " " << c.origin;
    }
}

TEST(Grid, StepCoarsensByOneTwoFive) {
    struct Case {
        double zoom, spacing;
        std::optional<double> step;
    };
    // Zoom × spacing is the gap in pixels, and the multiplier grows through 1, 2, 5, 10, 20 and so
    // on. At zoom 3 the gap is 1.5 px: ×5 gives 7.5, still too tight, and ×10 gives 15, so the
    // step is 5.0.
    const Case cases[] = {
        {100, 0.5, 0.5},
        {10, 0.5, 1.0},
        {3, 0.5, 5.0},
        {5, 0.5, 2.5},
        {0.1, 0.5, 100.0},
        {100, 0, std::nullopt},
        {100, nan, std::nullopt},
        {0, 0.5, std::nullopt},
        {nan, 0.5, std::nullopt},
        {1e-300, 1e-300, std::nullopt},  // the multiplier overflows first
    };
    for (const Case& c : cases)
        EXPECT_EQ(drawn_step(c.zoom, c.spacing), c.step) << c.zoom << " " << c.spacing;
}

struct GridLines {
    std::vector<float> xs, ys;
    std::vector<bool> x_strong, y_strong;
};

// Lines with equal x at both ends count as vertical, all others as horizontal. Strength is read
// from the colour alone, so the palette's two grid colours must differ for this to work.
GridLines lines_of(const RecordingPainter& painter, const CanvasPalette& palette) {
    GridLines out;
    for (const auto& l : painter.calls_of<paint::Line>()) {
        EXPECT_EQ(l.stroke.width, 1.0f);
        if (l.a.x == l.b.x) {
            out.xs.push_back(l.a.x);
            out.x_strong.push_back(l.stroke.color == palette.grid);
        } else {
            out.ys.push_back(l.a.y);
            out.y_strong.push_back(l.stroke.color == palette.grid);
        }
    }
    return out;
}

TEST(Grid, ShiftedOriginAndStrongLines) {
    const CanvasPalette palette = CanvasPalette::base(false);
    ViewState view;
    view.center = {0.0, 0.0};
    view.zoom = 100.0;
    view.grid_spacing = 0.5;
    view.grid_origin = {0.25, 0.0};
    RecordingPainter painter;
    const Rect rect{{0.0f, 0.0f}, {1000.0f, 200.0f}};  // x from −5 to 5 m, y from −1 to 1 m
    paint_grid(painter, view, rect, palette.grid_minor, palette.grid);
    EXPECT_EQ(view.drawn_grid_step, 0.5);
    const GridLines g = lines_of(painter, palette);
    // (4.75 + 4.75) / 0.5 + 1 = 20 lines. The shifted origin keeps them off the edges at ±5.
    ASSERT_EQ(g.xs.size(), 20u);  // −4.75 … 4.75
    EXPECT_FLOAT_EQ(g.xs.front(), 25.0f);
    EXPECT_FLOAT_EQ(g.xs[9], 475.0f);  // x = −0.25
    for (std::size_t i = 0; i < g.xs.size(); ++i) {
        // x = 0.25 + k × 0.5 is strong for k a multiple of 5: x = −4.75, −2.25, 0.25, 2.75.
        const int k = static_cast<int>(std::lround(((g.xs[i] - 500.0f) / 100.0f - 0.25f) / 0.5f));
        EXPECT_EQ(g.x_strong[i], k % 5 == 0) << g.xs[i];
    }
    ASSERT_EQ(g.ys.size(), 5u);
    EXPECT_FLOAT_EQ(g.ys.front(), 200.0f);  // y = −1 at the bottom edge
    // k runs from −2 to 2 here, so only the line through the origin is a multiple of 5.
    EXPECT_EQ(g.y_strong, (std::vector<bool>{false, false, true, false, false}));
}

TEST(Grid, TooManyLinesDrawNoneButRecordTheStep) {
    const CanvasPalette palette = CanvasPalette::base(true);
    ViewState view;
    view.center = {0.0, 0.0};
    view.zoom = 10.0;
    view.grid_spacing = 1.0;
    RecordingPainter painter;
    // 50,000 px wide at 10 px per line: 5000 vertical lines; 100 px tall: 11 horizontal lines.
    paint_grid(painter, view, Rect{{0.0f, 0.0f}, {50000.0f, 100.0f}}, palette.grid_minor, palette.grid);
    EXPECT_EQ(view.drawn_grid_step, 1.0);
    const GridLines g = lines_of(painter, palette);
    // The line limit applies to each direction on its own: the vertical lines are dropped while
    // the horizontal ones are still drawn.
    EXPECT_TRUE(g.xs.empty());
    EXPECT_EQ(g.ys.size(), 11u);

    for (const double spacing : {0.0, nan, -1.0}) {
        ViewState bad;
        bad.grid_spacing = spacing;
        RecordingPainter none;
        paint_grid(none, bad, Rect{{0.0f, 0.0f}, {100.0f, 100.0f}}, palette.grid_minor, palette.grid);
        EXPECT_TRUE(none.calls().empty());
        // Without a usable spacing there is no step either, unlike the case above, where the step
        // is recorded although lines are missing.
        EXPECT_FALSE(bad.drawn_grid_step);
    }
}

}  // namespace grid_test
}  // namespace qv::gui::viewport::canvas
