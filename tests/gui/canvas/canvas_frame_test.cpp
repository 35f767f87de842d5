/*
 * Runs single canvas frames on hand-made input and checks what each leaves behind: the response,
 * the changed ViewState and the calls the painter recorded. Small builders supply the input and a
 * loaded model, and run wraps one frame with an empty selection and a new painter. A gesture that
 * spans frames passes the same ViewState to run again, because the start of a drag box and a
 * pending grid origin pick live there. Apart from the empty model and axis letter tests, views
 * start from fixed_view, and the pointer positions are worked out by hand for its scale, so moving
 * a fixture object also moves the pixels a test must press.
 */
#include "gui/canvas/canvas_frame.hpp"

#include "canvas_test_util.hpp"
#include "model_fixture.hpp"
#include "tests/support/crowded_labels.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace qv::gui::viewport::canvas {
namespace canvas_frame_test {

using testing::add_member;
using testing::add_node;
using testing::fixed_view;
using testing::near;

// With fixed_view, 10 px per metre about the world origin, world (x, y) lands at pixel (100 + 10x,
// 100 − 10y), since y points up in the world and down on the screen. The node at (-5, 0) is
// therefore at (50, 100).
const Rect kRect{{0.0f, 0.0f}, {200.0f, 200.0f}};

// A frame without a pointer: everything but the rectangle keeps its default.
CanvasInput plain_input() {
    CanvasInput in;
    in.rect = kRect;
    return in;
}

// Puts all three pointer positions at one point, as for a pointer at rest. A test that moves the
// pointer afterwards has to change each position its gesture reads.
CanvasInput hovering(Vec2 p) {
    CanvasInput in;
    in.rect = kRect;
    in.hovered = true;
    in.hover_pos = in.latest_pos = in.interact_pos = p;
    return in;
}

// The painter is shared with the frame and kept here, so a test can read the recorded calls after
// the frame is done. Each Frame starts with an empty recording, so counts and "last text" checks
// concern one frame only.
struct Frame {
    std::shared_ptr<RecordingPainter> painter = std::make_shared<RecordingPainter>();
    CanvasResponse response;
};

// Runs one frame. The view is passed by reference and carries pan, zoom and unfinished gestures
// into the next call; the selection is empty each time.
Frame run(ViewState& view, const Model& model, const CanvasInput& in, HoverMode mode = HoverMode::Select,
          const LoadCase* load_case = nullptr, bool places_points = false) {
    // Static because the context stores its address, which then stays valid after this function
    // returns.
    static const DisplayUnits units;
    Frame f;
    const CanvasContext context{&units, load_case, NodalLoadDisplay::Resultant, nullptr, places_points};
    f.response = run_canvas_frame(f.painter, view, model, Selection{}, mode, context, in);
    return f;
}

// A 10 m member drawn from (50, 100) to (150, 100) with three loads in one load case, placed so
// that a press can hit each of them separately. The load ids come back in LoadHit, so the drag
// test depends on them.
Model loaded_model() {
    Model model;
    add_node(model, 1, -5, 0);
    add_node(model, 2, 5, 0);
    add_member(model, 1, 1, 2);
    LoadCase lc;
    lc.id = LoadCaseId{1};
    lc.name = "Live";
    (void)model.add_load_case(lc);
    NodalLoad nodal;
    nodal.id = NodalLoadId{1};
    nodal.load_case_id = lc.id;
    nodal.node_id = NodeId{1};
    nodal.fy = -1000.0;  // arrow from (50, 54) to (50, 96)
    (void)model.add_nodal_load(nodal);
    MemberLoad thermal;
    thermal.id = MemberLoadId{1};
    thermal.load_case_id = lc.id;
    thermal.member_id = MemberId{1};
    thermal.kind = member_load::Thermal{20.0, 0.0};  // label centred at (100, 112)
    (void)model.add_member_load(thermal);
    // The copy takes over the load case and the member; the id and the kind must be replaced, or
    // it would duplicate the thermal load.
    MemberLoad partial = thermal;
    partial.id = MemberLoadId{2};
    partial.coordinate_system = LoadCoordinateSystem::Global;
    // The load runs from 2 m to 8 m along the member, which starts at x = -5: world x from -3 to
    // 3, so pixels 70 to 130.
    partial.kind =
        member_load::PartialUniform{2.0, 8.0, 0.0, -1000.0};  // envelope at y = 70 from x 70 to 130
    (void)model.add_member_load(partial);
    return model;
}

// The hint appears once on an empty model and disappears when the context says that points are
// being placed; the caption stays in both cases.
TEST(CanvasFrame, EmptyModelShowsTheHintUnlessPointsArePlaced) {
    for (const bool places_points : {false, true}) {
        ViewState view;  // fit pending: the default box fills the canvas
        Frame f = run(view, Model{}, plain_input(), HoverMode::Select, nullptr, places_points);
        const auto texts = f.painter->texts();
        EXPECT_EQ(f.response.caption, "Empty model");
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "Start a new structure"), places_points ? 0 : 1);
        // The caption is the last text painted, so no other text can cover it.
        EXPECT_EQ(texts.back(), "Empty model");
        // The first rounded rectangle is the background and has to span the whole canvas.
        const auto first = f.painter->calls_of<paint::RoundedRect>().at(0);
        EXPECT_EQ(first.rect, kRect);
        EXPECT_EQ(first.fill, CanvasPalette::base(false).background);
        EXPECT_FALSE(view.fit_pending);
        // The step of the drawn grid and the step used for snapping must agree, or the pointer
        // would snap to points that the grid does not show.
        EXPECT_EQ(view.drawn_grid_step, f.response.snap_grid_step);
        EXPECT_TRUE(view.drawn_grid_step.has_value());
    }
}

TEST(CanvasFrame, SummaryCountsUndrawnObjects) {
    struct Case {
        std::vector<std::array<double, 3>> nodes;
        bool member;
        const char* caption;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 1e40 is finite as a double but beyond the float range of about 3.4e38, so node 2 counts as
    // undrawn, and the member with it, because one of its ends is lost. The node at x = 500 lands
    // at pixel 5100 and still counts as drawn.
    const Case cases[] = {
        {{{1, 0, 0}}, false, "1 node, 0 members"},
        {{{1, 0, 0}, {2, 1, 1}}, true, "2 nodes, 1 member"},
        {{{1, nan, 0}},
         false,
         "1 node, 0 members — not drawn (missing or non-finite node coordinates): 1 node, 0 members"},
        {{{1, 0, 0}, {2, 1e40, 0}},
         true,
         "2 nodes, 1 member — not drawn (missing or non-finite node coordinates): 1 node, 1 member"},
        {{{1, 0, 0}, {2, 500, 0}}, true, "2 nodes, 1 member"},  // off the canvas is not undrawn
    };
    for (const Case& c : cases) {
        Model model;
        // A node is stored as id, x, y, all doubles, so the id is cast back.
        for (const auto& n : c.nodes) add_node(model, static_cast<std::uint64_t>(n[0]), n[1], n[2]);
        // The member joins nodes 1 and 2, so a case may ask for it only if it lists both.
        if (c.member) add_member(model, 1, 1, 2);
        ViewState view = fixed_view();
        Frame f = run(view, model, plain_input());
        EXPECT_EQ(f.response.caption, c.caption);
    }
}

TEST(CanvasFrame, SecondaryDragPansAndSecondaryClickFindsTheNode) {
    Model model = loaded_model();
    ViewState view = fixed_view();
    CanvasInput drag = hovering({120, 120});
    drag.dragged = true;
    drag.secondary_down = true;
    drag.delta = {10.0f, 5.0f};
    Frame f = run(view, model, drag);
    // The content follows the pointer, so the centre moves against the drag: 10 px right is 10 /
    // 10 = 1 m to the left, and 5 px down is 0.5 m up.
    EXPECT_DOUBLE_EQ(view.center.x, -1.0);
    EXPECT_DOUBLE_EQ(view.center.y, 0.5);
    EXPECT_EQ(f.response.cursor, CursorShape::ClosedHand);
    // Panning must not also start a selection box or open a node's context.
    EXPECT_FALSE(f.response.drag_box);
    EXPECT_FALSE(f.response.context_node);

    // A primary drag never pans.
    ViewState still = fixed_view();
    CanvasInput primary = drag;
    primary.secondary_down = false;
    primary.primary_down = true;
    run(still, model, primary);
    EXPECT_EQ(still.center, (WorldPoint{0.0, 0.0}));

    ViewState click_view = fixed_view();
    CanvasInput click = hovering({58, 104});  // 8.9 px from node 1 at (50, 100)
    click.clicked = click.secondary_clicked = true;
    Frame clicked = run(click_view, model, click);
    EXPECT_EQ(clicked.response.context_node, NodeId{1});
    EXPECT_TRUE(clicked.response.secondary_clicked);
    // Now 20 px from node 1, which is out of reach, so the click finds no node.
    click.interact_pos = click.hover_pos = Vec2{70, 100};
    EXPECT_FALSE(run(click_view, model, click).response.context_node);
}

// A primary drag that starts on a draggable load grabs it; any other start opens a drag box. Each
// case must give exactly one of the two.
TEST(CanvasFrame, PrimaryDragOnLoadsAndTheDragBox) {
    Model model = loaded_model();
    const LoadCase* lc = *model.load_case_by_id(LoadCaseId{1});
    struct Case {
        Vec2 press;
        std::optional<LoadHit> drag;
        bool box;
    };
    const Case cases[] = {
        {{50, 80}, LoadHit{LoadHitKind::Nodal, 1}, false},
        {{100, 112}, std::nullopt, true},  // the thermal label can only be clicked
        {{70, 70}, LoadHit{LoadHitKind::Start, 2}, false},
        {{170, 170}, std::nullopt, true},
    };
    for (const Case& c : cases) {
        ViewState view = fixed_view();
        // The pointer is already 8 px from the press when the drag starts. The box must still
        // begin at the press, not at the current pointer position.
        CanvasInput in = hovering(c.press + Vec2{8, 0});
        in.press_origin = c.press;
        in.dragged = in.drag_started = in.primary_down = true;
        Frame f = run(view, model, in, HoverMode::Select, lc);
        EXPECT_EQ(f.response.load_drag, c.drag) << c.press.x;
        EXPECT_EQ(f.response.drag_box.has_value(), c.box);
        EXPECT_EQ(view.box_start.has_value(), c.box);
        if (c.box) {
            EXPECT_EQ(f.response.drag_box->start, c.press);
            EXPECT_EQ(f.response.drag_box->end, (c.press + Vec2{8, 0}));
            EXPECT_FALSE(f.response.drag_box->ended);
            // The drag ends in the next frame: the box is returned ended and forgotten.
            CanvasInput end = hovering(c.press + Vec2{20, 5});
            end.primary_drag_ended = true;
            Frame ended = run(view, model, end, HoverMode::Select, lc);
            ASSERT_TRUE(ended.response.drag_box);
            EXPECT_TRUE(ended.response.drag_box->ended);
            EXPECT_FALSE(view.box_start);
        }
    }
    // Without a load case, or with another tool, no load is grabbed.
    ViewState view = fixed_view();
    CanvasInput in = hovering({50, 80});
    in.press_origin = Vec2{50, 80};
    in.dragged = in.drag_started = in.primary_down = true;
    EXPECT_FALSE(run(view, model, in, HoverMode::Select, nullptr).response.load_drag);
    EXPECT_FALSE(run(view, model, in, HoverMode::Members, lc).response.load_drag);
}

TEST(CanvasFrame, GridOriginPickSwallowsTheClick) {
    Model model = loaded_model();
    ViewState view = fixed_view();
    view.picking_grid_origin = true;
    CanvasInput click = hovering({124, 80});  // (2.4, 2.0) m: the 1 m grid point (2, 2)
    click.clicked = click.primary_clicked = true;
    Frame f = run(view, model, click);
    EXPECT_FALSE(view.picking_grid_origin);
    EXPECT_NEAR(view.grid_origin.x, 2.0, 1e-12);
    EXPECT_NEAR(view.grid_origin.y, 2.0, 1e-12);
    // The click was in the input but is missing from the response, so the caller cannot also act
    // on it as a selection or a new point.
    EXPECT_FALSE(f.response.primary_clicked);
    EXPECT_EQ(f.response.cursor, CursorShape::Crosshair);

    ViewState cancel = fixed_view();
    cancel.picking_grid_origin = true;
    // Only 2 px from node 1, where a secondary click would normally report a context node. While
    // an origin is being picked it just cancels the pick and leaves the origin alone.
    CanvasInput secondary = hovering({52, 100});
    secondary.clicked = secondary.secondary_clicked = true;
    Frame g = run(cancel, model, secondary);
    EXPECT_FALSE(cancel.picking_grid_origin);
    EXPECT_EQ(cancel.grid_origin, (WorldPoint{0.0, 0.0}));
    EXPECT_FALSE(g.response.secondary_clicked);
    EXPECT_FALSE(g.response.context_node);
}

TEST(CanvasFrame, WheelZoomKeepsThePointUnderThePointer) {
    Model model = loaded_model();
    ViewState view = fixed_view();
    CanvasInput in = hovering({150, 60});
    in.scroll_y = 100.0f;
    const WorldPoint before = CanvasTransform::of(view, kRect).to_world({150, 60});
    run(view, model, in);
    // 100 scroll units multiply the zoom by exp(0.15) ≈ 1.162, from 10 to about 11.62 px per
    // metre.
    EXPECT_NEAR(view.zoom, 10.0 * std::exp(0.15), 1e-9);
    // Pixel (150, 60) shows world (5, 4) before the zoom. To keep it there, the centre has to move
    // from (0, 0) to about (0.70, 0.56), as 5 − 50 / 11.62 ≈ 0.70.
    const WorldPoint after = CanvasTransform::of(view, kRect).to_world({150, 60});
    EXPECT_NEAR(after.x, before.x, 1e-9);
    EXPECT_NEAR(after.y, before.y, 1e-9);
    // Not hovered: no zoom.
    in.hovered = false;
    const double zoom = view.zoom;
    // The input still holds the scroll of 100, so only the missing hover can stop the zoom. The
    // pointer position and snap remembered from the previous frame must be cleared too.
    run(view, model, in);
    EXPECT_EQ(view.zoom, zoom);
    EXPECT_FALSE(view.pointer_world);
    EXPECT_FALSE(view.last_snap);
}

TEST(CanvasFrame, CursorsAndCaptionLines) {
    Model model = loaded_model();
    const LoadCase* lc = *model.load_case_by_id(LoadCaseId{1});
    struct Case {
        Vec2 pointer;
        HoverMode mode;
        CursorShape cursor;
    };
    // The same pixel (70, 70) appears with two tools to show that the open hand depends on the
    // tool as well as on the load under the pointer.
    const Case cases[] = {
        {{52, 100}, HoverMode::Select, CursorShape::PointingHand},  // a node
        {{170, 170}, HoverMode::Select, CursorShape::Default},
        {{170, 170}, HoverMode::Points, CursorShape::Crosshair},
        {{100, 112}, HoverMode::Select, CursorShape::PointingHand},  // the thermal label: click only
        {{70, 70}, HoverMode::Select, CursorShape::OpenHand},        // the partial load's start handle
        {{70, 70}, HoverMode::Members, CursorShape::Default},  // loads are grabbed by the select tool only
    };
    for (const Case& c : cases) {
        ViewState view = fixed_view();
        Frame f = run(view, model, hovering(c.pointer), c.mode, lc);
        EXPECT_EQ(f.response.cursor, c.cursor) << c.pointer.x << " mode " << int(c.mode);
    }
    ViewState view = fixed_view();
    Frame f = run(view, model, hovering({170, 170}), HoverMode::Select, lc);
    EXPECT_EQ(f.response.caption, "2 nodes, 1 member\nLoads: case 1 Live");
    // One line, cut with "…" to the canvas.
    EXPECT_EQ(f.painter->texts().back(), "2 nodes, 1 member  ·  Loads:…");
    // Pixel (170, 170) is world (7, -7), a point of the 1 m grid with no node near it, so the snap
    // is of the grid kind.
    ASSERT_TRUE(f.response.snap);
    EXPECT_EQ(f.response.snap->kind, SnapResult::Kind::Grid);
    // Without grid snapping the response must offer no step at all.
    view.snap.to_grid = false;
    EXPECT_FALSE(run(view, model, hovering({170, 170}), HoverMode::Select, lc).response.snap_grid_step);
}

// Unusable spacings are combined with both zoom limits, where a grid step derived from them would
// be most extreme. The frame must finish and still paint something.
TEST(CanvasFrame, BadViewValuesNeverBreakTheFrame) {
    Model model = loaded_model();
    for (const double spacing : {0.0, std::nan(""), 1e-300}) {
        for (const double zoom : {kMinZoom, kMaxZoom}) {
            ViewState view = fixed_view();
            view.grid_spacing = spacing;
            view.zoom = zoom;
            // Pending values that are not finite must be dropped: the zoom and the centre stay as
            // they were set. The pending centre has one good coordinate, yet neither is taken.
            view.pending_zoom = std::nan("");
            view.pending_center = WorldPoint{std::nan(""), 1.0};
            Frame f = run(view, model, hovering({100, 100}));
            EXPECT_EQ(view.zoom, zoom);
            EXPECT_EQ(view.center, (WorldPoint{0.0, 0.0}));
            EXPECT_FALSE(f.painter->calls().empty());
        }
    }
}

// The axis letters are drawn over the axes and under the model, also where a model label has
// crowded one out; one the pointer shows is drawn over everything, as any left-out label.
TEST(CanvasFrame, AxisLettersLieUnderTheModel) {
    static const DisplayUnits units;
    const Rect canvas{{248.0f, 106.0f}, {904.0f, 555.0f}};
    struct Case {
        const char* name;
        Model model;
        bool loads = false;
        bool pointer_at_origin = false;
        std::vector<std::string> under;   // drawn after the axes and before the members
        std::vector<std::string> over;    // drawn after the members
        std::vector<std::string> absent;  // not drawn
    };
    const Case cases[] = {
        {"a frame standing on the origin",
         qv::testing::two_bay_frame(),
         false,
         false,
         {"X", "Y", "0"},
         {"M1", "M7"},
         {}},
        {"a member over the origin", qv::testing::member_at_origin(), true, false, {"X", "Y"}, {"M1"}, {"0"}},
        {"… the pointer at the origin",
         qv::testing::member_at_origin(),
         true,
         true,
         {"X", "Y"},
         {"M1", "0"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewState view;
        CanvasInput in;
        in.rect = canvas;
        // Points into the model held by the case, so it stays valid for both frames.
        const LoadCase* load_case = c.loads ? &c.model.load_cases().begin()->second : nullptr;
        const CanvasContext context{&units, load_case};
        auto painter = std::make_shared<RecordingPainter>();
        CanvasResponse r =
            run_canvas_frame(painter, view, c.model, Selection{}, HoverMode::Points, context, in);
        // The origin's pixel is known only after the first frame has fitted the view. The second
        // frame reuses that view with the pointer 1 px off the origin, and a new painter keeps the
        // first frame's calls out of the checks.
        if (c.pointer_at_origin) {
            const Vec2 o = r.transform().to_screen({0.0, 0.0});
            in.hovered = true;
            in.hover_pos = in.latest_pos = in.interact_pos = o + Vec2{1.0f, 1.0f};
            painter = std::make_shared<RecordingPainter>();
            r = run_canvas_frame(painter, view, c.model, Selection{}, HoverMode::Points, context, in);
        }
        const std::vector<paint::Call>& calls = painter->calls();
        // Positions in the call list stand for depth, as later calls paint over earlier ones. Axes
        // and members are recognised by the stroke colour of their lines.
        std::optional<std::size_t> axis, first_member, last_member;
        for (std::size_t i = 0; i < calls.size(); ++i) {
            const auto* line = std::get_if<paint::Line>(&calls[i]);
            if (!line) continue;
            if (line->stroke.color == r.palette.axis_x && !axis) axis = i;
            if (line->stroke.color == r.palette.frames) {
                if (!first_member) first_member = i;
                last_member = i;
            }
        }
        // Stops here if either kind of line is missing, since the positions are dereferenced
        // below.
        ASSERT_TRUE(axis && first_member);
        // Lists the texts in paint order with a mark at the first member; used only in failure
        // messages.
        std::string order;
        for (std::size_t i = 0; i < calls.size(); ++i) {
            if (const auto* t = std::get_if<paint::Text>(&calls[i])) order += " '" + t->text + "'";
            if (i == *first_member) order += " <members>";
        }
        // Finds the first text that matches exactly, or nothing if it was not painted.
        auto at = [&](const std::string& text) -> std::optional<std::size_t> {
            for (std::size_t i = 0; i < calls.size(); ++i)
                if (const auto* t = std::get_if<paint::Text>(&calls[i]); t && t->text == text) return i;
            return std::nullopt;
        };
        for (const std::string& text : c.under) {
            const auto i = at(text);
            EXPECT_TRUE(i && *i > *axis && *i < *first_member) << text << " in" << order;
        }
        // Compared with the last member, not the first, so the label lies over all of them.
        for (const std::string& text : c.over) {
            const auto i = at(text);
            EXPECT_TRUE(i && *i > *last_member) << text << " in" << order;
        }
        for (const std::string& text : c.absent) EXPECT_FALSE(at(text)) << text << " in" << order;
    }
}

}  // namespace canvas_frame_test
}  // namespace qv::gui::viewport::canvas
