/*
 * Pins down the arithmetic of the 2D canvas view: the mapping between model metres and screen
 * pixels, fitting, zooming, panning and the grid step. A ViewState carries requests such as
 * fit_pending, pending_zoom and pending_center, which begin_canvas_frame carries out and clears at
 * the start of a frame. The other functions act on the view at once. Most expectations are worked
 * out by hand in tables of cases, with the canvas size passed as a Rect.
 */
#include "gui/state/view_state.hpp"
#include "core/numbers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace qv::gui {
namespace view_state_test {

Rect rect_of(float w, float h) { return {{0.0f, 0.0f}, {w, h}}; }

// Numbers the nodes from 1 in the order given. A rejected node is reported as a failure but does
// not stop the test; nodes with an infinite coordinate must be accepted too, as one fit case
// relies on it.
Model model_with_nodes(const std::vector<WorldPoint>& points) {
    Model model;
    std::uint64_t id = 1;
    for (const WorldPoint& p : points) {
        Node node;
        node.id = NodeId{id++};
        node.x = p.x;
        node.y = p.y;
        EXPECT_TRUE(model.add_node(node).has_value());
    }
    return model;
}

TEST(ViewStateTest, DefaultsAreTheDocumentedOnes) {
    const ViewState view;
    EXPECT_EQ(view.center, (WorldPoint{4.0, 2.0}));
    EXPECT_EQ(view.zoom, 100.0);
    EXPECT_EQ(view.grid_spacing, 0.5);
    EXPECT_EQ(view.snap, (SnapSettings{11.0f, true, true}));
    EXPECT_TRUE(view.fit_pending);
    EXPECT_FALSE(view.view_3d);
    EXPECT_TRUE(view.show_grid && view.show_loads && view.show_node_labels && view.show_member_labels &&
                view.show_dimensions && view.show_callouts);
    EXPECT_FALSE(view.pending_zoom || view.pending_center || view.pointer_world || view.last_snap);
    EXPECT_EQ(view.results_view.diagram_size, 1.0);
}

TEST(ViewStateTest, WorldAndScreenMapBothWays) {
    struct Case {
        WorldPoint center;
        double zoom;
        Rect rect;
        WorldPoint world;
        Vec2 screen;
    };
    // A point lands at the middle of the rect plus its offset from the view centre times the zoom,
    // with y negated. In the third case the middle is (500, 350) and the offset (1, -2) m at 50
    // px/m, giving 500 + 50 = 550 and 350 + 100 = 450.
    const Case cases[] = {
        {{0, 0}, 100, rect_of(800, 600), {0, 0}, {400, 300}},
        {{0, 0}, 100, rect_of(800, 600), {1, 1}, {500, 200}},  // y up in the model, down on screen
        {{4, 2}, 50, {{100, 50}, {900, 650}}, {5, 0}, {550, 450}},
        {{-3, 7}, 0.1, rect_of(1000, 600), {-3, 7}, {500, 300}},
    };
    for (const Case& c : cases) {
        const CanvasTransform t{c.center, c.zoom, c.rect};
        const Vec2 s = t.to_screen(c.world);
        EXPECT_FLOAT_EQ(s.x, c.screen.x);
        EXPECT_FLOAT_EQ(s.y, c.screen.y);
        const WorldPoint back = t.to_world(c.screen);
        EXPECT_NEAR(back.x, c.world.x, 1e-9);
        EXPECT_NEAR(back.y, c.world.y, 1e-9);
    }
}

TEST(ViewStateTest, PointsBeyondSinglePrecisionAreNotDrawable) {
    // Screen coordinates are floats, which end near 3.4e38, so 1e300 m cannot be represented on
    // screen although it is a valid double.
    const CanvasTransform t{{0, 0}, kMaxZoom, rect_of(800, 600)};
    EXPECT_TRUE(is_drawable(t.to_screen({1.0, 1.0})));
    EXPECT_FALSE(is_drawable(t.to_screen({1e300, 0.0})));
    EXPECT_FALSE(is_drawable(t.to_screen({kNaN, 0.0})));
}

TEST(ViewStateTest, FitFollowsTheBoxTheMarginAndTheClamp) {
    struct Case {
        const char* name;
        std::vector<WorldPoint> nodes;
        float width, height;
        double zoom;
        WorldPoint center;
    };
    // In these cases the margin is a fifth of the canvas height, capped at 124 px, and is taken
    // off both sides; the zoom is the smaller of usable size over extent in x and y. The default
    // box runs from (-1, -1) to (10, 6), hence the 11 and 7 and the centre (4.5, 2.5). Where the
    // caption needs more room than the margin, the view centre's y grows by half the difference in
    // metres, which pushes the drawing down the screen: (56 - 50) / 2 = 3 px for the small canvas.
    const Case cases[] = {
        // margin min(120, 124) = 120; min(760 / 11, 360 / 7)
        {"empty model", {}, 1000, 600, 360.0 / 7.0, {4.5, 2.5}},
        // extent (0, 0) becomes (1, 1): the smaller usable size
        {"single node", {{2, 3}}, 1000, 600, 360.0, {2, 3}},
        // margin capped at 124
        {"large canvas", {{0, 0}, {10, 5}}, 2000, 1200, (2000.0 - 248.0) / 10.0, {5, 2.5}},
        // usable size 1 px: the zoom falls to the floor; the caption's room of 56 px at the top
        // moves the centre down by half of 56 less the margin of 2
        {"tiny canvas", {{0, 0}, {1000, 1000}}, 10, 10, kMinZoom, {500, 500 + 27.0 / kMinZoom}},
        // margin 50 below the caption's room: usable 300 × (250 − 50 − 56)
        {"small canvas", {{0, 0}, {10, 5}}, 400, 250, 144.0 / 5.0, {5, 2.5 + 3.0 / (144.0 / 5.0)}},
        // extents under 1 m count as 1 m
        {"small extent", {{0, 0}, {1e-6, 1e-6}}, 1000, 600, 360.0, {5e-7, 5e-7}},
        // a non-finite coordinate gives no box: the default box
        {"non-finite node", {{kInf, 0}, {1, 1}}, 1000, 600, 360.0 / 7.0, {4.5, 2.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewState view;
        // No case expects a zoom of 3, so a fit that left the zoom alone would be noticed.
        view.zoom = 3.0;
        begin_canvas_frame(view, model_with_nodes(c.nodes), rect_of(c.width, c.height));
        // The tolerance is relative because the expected zooms range from kMinZoom to 360.
        EXPECT_NEAR(view.zoom, c.zoom, 1e-9 * c.zoom);
        EXPECT_NEAR(view.center.x, c.center.x, 1e-12);
        EXPECT_NEAR(view.center.y, c.center.y, 1e-12);
        EXPECT_FALSE(view.fit_pending);
    }
}

TEST(ViewStateTest, FitOnlyWhilePending) {
    ViewState view;
    // With no fit requested, the nodes must have no influence: the view keeps its default zoom and
    // centre although the box of 100 m would call for others.
    view.fit_pending = false;
    begin_canvas_frame(view, model_with_nodes({{0, 0}, {100, 100}}), rect_of(800, 600));
    EXPECT_EQ(view.zoom, 100.0);
    EXPECT_EQ(view.center, (WorldPoint{4.0, 2.0}));
}

TEST(ViewStateTest, ZoomAboutKeepsTheAnchoredPointAndIgnoresBadFactors) {
    struct Case {
        double zoom;
        double factor;
        double new_zoom;  // NaN: unchanged view expected
    };
    // 80000 × 2 passes the upper limit and 0.2 × 0.1 = 0.02 the lower one, so both are clamped.
    // The anchor must hold there too, which means the new centre has to come from the clamped zoom
    // and not from the raw factor.
    const Case cases[] = {
        {100, 2, 200},   {100, 0.5, 50},    {80000, 2, kMaxZoom}, {0.2, 0.1, kMinZoom}, {100, 0, kNaN},
        {100, -2, kNaN}, {100, kInf, kNaN}, {100, -kInf, kNaN},   {100, kNaN, kNaN},    {100, 1.0, 100},
    };
    const Rect rect = rect_of(800, 600);
    // Away from the middle (400, 300), so that the centre has to move. Going from zoom 100 to 200,
    // the anchor stays on (4, -0.2) while the centre goes from (1.5, -2) to (2.75, -1.1).
    const Vec2 anchor{650, 120};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        ViewState view;
        view.center = {1.5, -2.0};
        view.zoom = c.zoom;
        const WorldPoint before = CanvasTransform::of(view, rect).to_world(anchor);
        zoom_about(view, rect, anchor, c.factor);
        // NaN compares unequal to itself, so the marker has to be tested with isnan.
        if (std::isnan(c.new_zoom)) {
            EXPECT_EQ(view.zoom, c.zoom);
            EXPECT_EQ(view.center, (WorldPoint{1.5, -2.0}));
            continue;
        }
        EXPECT_DOUBLE_EQ(view.zoom, c.new_zoom);
        const WorldPoint after = CanvasTransform::of(view, rect).to_world(anchor);
        EXPECT_NEAR(after.x, before.x, 1e-9);
        EXPECT_NEAR(after.y, before.y, 1e-9);
    }
}

TEST(ViewStateTest, PendingRequestsAreConsumedOnce) {
    struct Case {
        const char* name;
        std::optional<double> zoom;
        std::optional<WorldPoint> center;
        double expect_zoom;
        WorldPoint expect_center;
    };
    const Case cases[] = {
        {"nothing", std::nullopt, std::nullopt, 100, {4, 2}},
        {"zoom about the centre keeps the centre", 2.0, std::nullopt, 200, {4, 2}},
        {"zero factor ignored", 0.0, std::nullopt, 100, {4, 2}},
        {"NaN factor ignored", kNaN, std::nullopt, 100, {4, 2}},
        {"infinite factor ignored", kInf, std::nullopt, 100, {4, 2}},
        {"centre", std::nullopt, WorldPoint{-7, 3}, 100, {-7, 3}},
        {"NaN centre ignored", std::nullopt, WorldPoint{kNaN, 3}, 100, {4, 2}},
        {"infinite centre ignored", std::nullopt, WorldPoint{1, -kInf}, 100, {4, 2}},
        {"both", 0.5, WorldPoint{1, 1}, 50, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewState view;
        // A pending fit would set zoom and centre itself and hide what the two requests do.
        view.fit_pending = false;
        view.pending_zoom = c.zoom;
        view.pending_center = c.center;
        begin_canvas_frame(view, Model{}, rect_of(800, 600));
        EXPECT_DOUBLE_EQ(view.zoom, c.expect_zoom);
        EXPECT_NEAR(view.center.x, c.expect_center.x, 1e-12);
        EXPECT_NEAR(view.center.y, c.expect_center.y, 1e-12);
        // Rejected requests are cleared as well; otherwise a NaN factor would come back in each
        // later frame.
        EXPECT_FALSE(view.pending_zoom.has_value());
        EXPECT_FALSE(view.pending_center.has_value());
    }
}

TEST(ViewStateTest, GridStepCoarsensInOneTwoFive) {
    struct Case {
        double zoom;
        double spacing;
        bool show;
        std::optional<double> step;
    };
    // The step is the base spacing times the first k of 1, 2, 5, 10, 20, … that puts lines at
    // least 10 px apart. At zoom 3 and spacing 1, the factors 1 and 2 give 3 and 6 px, and 5 gives
    // 15 px. At zoom 0.1 and spacing 0.5, k has to reach 200. Hidden grids and zooms or spacings
    // that are not positive and finite give no step.
    const Case cases[] = {
        {100, 0.5, true, 0.5},    // 50 px: the base spacing
        {1000, 0.5, true, 0.5},   // never finer than the base
        {5, 0.5, true, 2.5},      // 2.5, 5 px too close; 12.5 px
        {0.1, 0.5, true, 100.0},  // 10 px exactly
        {10, 1.0, true, 1.0},     // 10 px exactly
        {9.99, 1.0, true, 2.0},
        {3, 1.0, true, 5.0},
        {1.5, 1.0, true, 10.0},
        {100, 0.5, false, std::nullopt},
        {0, 0.5, true, std::nullopt},
        {-1, 0.5, true, std::nullopt},
        {kNaN, 0.5, true, std::nullopt},
        {100, 0, true, std::nullopt},
        {100, kInf, true, std::nullopt},
        {100, kNaN, true, std::nullopt},
        {1e-300, 1e-300, true, std::nullopt},  // k overflows before 10 px are reached
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.zoom << " " << c.spacing);
        ViewState view;
        view.zoom = c.zoom;
        view.grid_spacing = c.spacing;
        view.show_grid = c.show;
        const auto step = grid_step(view);
        // Asserted rather than expected, because the comparison below dereferences both optionals.
        ASSERT_EQ(step.has_value(), c.step.has_value());
        if (step) {
            EXPECT_DOUBLE_EQ(*step, *c.step);
        }
    }
}

TEST(ViewStateTest, WheelFactor) {
    // No wheel movement and a pinch of 1 mean there is nothing to do, which is told by an empty
    // result instead of a factor of 1. Otherwise 100 units of wheel give a factor of exp(0.15),
    // about 1.16, and equal turns up and down cancel out.
    EXPECT_FALSE(wheel_zoom_factor(0.0f, 1.0f).has_value());
    EXPECT_NEAR(*wheel_zoom_factor(100.0f, 1.0f), std::exp(0.15), 1e-15);
    EXPECT_NEAR(*wheel_zoom_factor(-100.0f, 1.0f), std::exp(-0.15), 1e-15);
    EXPECT_NEAR(*wheel_zoom_factor(0.0f, 1.25f), 1.25, 1e-15);
}

TEST(ViewStateTest, PanMovesTheCentreAgainstThePointer) {
    ViewState view;
    view.zoom = 50.0;
    // At 50 px/m the drag is 2 m to the right and 1 m up on the screen. The content follows the
    // pointer, so the centre goes from (4, 2) to (2, 1).
    pan_by(view, 100.0f, -50.0f);
    EXPECT_DOUBLE_EQ(view.center.x, 2.0);
    EXPECT_DOUBLE_EQ(view.center.y, 1.0);
}

TEST(ViewStateTest, ReplacingTheProjectResetsTheGridOriginAndRequestsFits) {
    ViewState view;
    view.fit_pending = false;
    view.view3d.fit_pending = false;
    view.picking_grid_origin = true;
    view.grid_origin = {3, 4};
    view.result_transition.current = ResultCopy::of(analysis::CaseResults{});
    view.result_transition.previous = ResultCopy::of(analysis::CaseResults{});
    view.zoom = 7.0;
    reset_view_for_new_project(view);
    EXPECT_TRUE(view.fit_pending);
    EXPECT_TRUE(view.view3d.fit_pending);
    EXPECT_FALSE(view.picking_grid_origin);
    EXPECT_EQ(view.grid_origin, (WorldPoint{0, 0}));
    EXPECT_FALSE(view.result_transition.current);
    EXPECT_FALSE(view.result_transition.previous);
    // The old zoom is left in place; the requested fit replaces it in the next canvas frame.
    EXPECT_EQ(view.zoom, 7.0);
}

}  // namespace view_state_test
}  // namespace qv::gui
