/*
 * Checks what lies under the pointer and where a pointer position snaps to. Each test builds a
 * small Model, maps it to the screen through a fixed view and probes points just inside and just
 * outside each region. Nodes, members and support symbols are probed singly first, then combined
 * by hover_at, where the mode decides which of them count. Load glyphs and stations along a member
 * follow, the latter in metres rather than pixels.
 */
#include "gui/canvas/hit_test.hpp"

#include "canvas_test_util.hpp"
#include "model_fixture.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <numbers>

namespace qv::gui::viewport::canvas {
namespace hit_test_test {

using testing::add_member;
using testing::add_node;
using testing::near;
using testing::test_view;

// test_view: (x, y) m is the screen point (100 + 10x, 100 − 10y).

TEST(HitTest, NearestNodeByAscendingIdWithTies) {
    Model model;
    add_node(model, 3, 1, 0);   // (110, 100)
    add_node(model, 5, -1, 0);  // (90, 100)
    // A node without a finite position can be neither hit nor placed on the screen, and it must
    // not disturb the search for the others.
    add_node(model, 7, 0, std::numeric_limits<double>::quiet_NaN());
    struct Case {
        Vec2 point;
        float radius;
        std::optional<NodeId> hit;
    };
    // The nodes are 20 px apart, so (100, 100) is 10 px from both: radius 11 finds the lower id
    // and radius 9 finds none. The radius itself counts as a hit, as 121 − 110 = 11 shows.
    const Case cases[] = {
        {{100, 100}, 11, NodeId{3}},                                     // equal distances: the lower id
        {{95, 100}, 11, NodeId{5}},        {{121, 100}, 11, NodeId{3}},  // exactly on the radius
        {{121.5f, 100}, 11, std::nullopt}, {{100, 100}, 9, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(hit_node(model, test_view(), c.point, c.radius), c.hit);
    EXPECT_EQ(node_screen_point(model, test_view(), NodeId{7}), std::nullopt);
    EXPECT_TRUE(near(*node_screen_point(model, test_view(), NodeId{5}), {90, 100}));
}

TEST(HitTest, MembersIncludingZeroScreenLength) {
    Model model;
    add_node(model, 1, 0, 0);
    add_node(model, 2, 5, 0);
    add_node(model, 3, 0, 5);
    add_node(model, 4, 0.00001, 5);  // the same screen point as node 3 within float epsilon
    add_member(model, 1, 1, 2);
    add_member(model, 2, 3, 4);
    add_member(model, 3, 1, 9);  // missing node
    struct Case {
        Vec2 point;
        std::optional<MemberId> hit;
    };
    // Member 1 runs from (100, 100) to (150, 100). The distance is taken to the segment, not to
    // its endless line: (155, 100) is 5 px from the end and still within 6. Member 2 shrinks to
    // about a point at (100, 50) and is hit as one, up to exactly 6 px away.
    const Case cases[] = {
        {{125, 104}, MemberId{1}}, {{125, 106.5f}, std::nullopt}, {{155, 100}, MemberId{1}},  // past the end
        {{103, 50}, MemberId{2}},  {{100, 44}, MemberId{2}},      {{107, 50}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(hit_member(model, test_view(), c.point, 6.0f), c.hit) << c.point.x;
    // Both ends coincide, so there is no direction to project on. The result is the plain distance
    // to the point, 5 for offsets 3 and 4.
    EXPECT_FLOAT_EQ(segment_distance({3, 4}, {0, 0}, {0, 0}), 5.0f);
}

TEST(HitTest, SupportSymbolRegions) {
    Model model;
    add_node(model, 1, 0, 0);
    Support fixed;
    fixed.ux = fixed.uy = fixed.rz = true;
    struct Case {
        Support support;
        Vec2 point;
        bool hit;
    };
    Support roller_x;
    roller_x.ux = true;
    Support generic;
    generic.rz = true;
    Support spring;
    spring.kx = 1.0;
    Support turned = fixed;
    turned.angle = std::numbers::pi / 2;
    // The node is at (100, 100). The fixed symbol reaches 18 px to each side and from 3 px above
    // the node downwards. Turned by 90°, its lower side points right: (114, 100) takes the place
    // of (100, 114), and (100, 119) becomes a point 19 px out along the width. A spring in x is
    // hit to the left of the node, like the roller in x.
    const Case cases[] = {
        {fixed, {118, 100}, true},     {fixed, {100, 114}, true},
        {fixed, {100, 96}, false},     {fixed, {100, 97}, true},
        {fixed, {119, 100}, false},    {roller_x, {70, 100}, true},  // 30 px left
        {roller_x, {100, 130}, false}, {generic, {110, 110}, true},
        {generic, {111, 100}, false},  {spring, {70, 100}, true},
        {spring, {130, 100}, false},   {turned, {114, 100}, true},
        {turned, {100, 119}, false},
    };
    for (const Case& c : cases) {
        // Setting a support again on the same node replaces the former one, so each row is tested
        // alone.
        model.set_support(NodeId{1}, c.support);
        EXPECT_EQ(hit_support_glyph(model, test_view(), c.point).has_value(), c.hit)
            << c.point.x << ", " << c.point.y;
    }
}

TEST(HitTest, SnapToNodesAndGrid) {
    Model model;
    add_node(model, 4, 3, 3);
    const CanvasTransform view{
        {0.0, 0.0}, 100.0, Rect{{0, 0}, {200, 200}}};  // (x, y) m → (100 + 100x, 100 − 100y)
    const SnapSettings on;
    // A shifted origin shows that snapping counts steps from it and not from 0. For x = 0.74,
    // (0.74 − 0.25) / 0.5 = 0.98 rounds to 1, which gives 0.75.
    const WorldPoint origin{0.25, 0.0};
    struct Case {
        Vec2 pointer;
        SnapSettings settings;
        std::optional<double> step;
        SnapResult::Kind kind;
        WorldPoint point;
    };
    SnapSettings off;
    off.to_nodes = off.to_grid = false;
    // The pointer (405, −195) is about 7 px from the node at (400, −200), and the node wins over
    // the grid point (3.25, 3.0). A missing, zero or NaN step turns grid snapping off, and the
    // pointer's own position comes back.
    const Case cases[] = {
        {{174, 100}, on, 0.5, SnapResult::Kind::Grid, {0.75, 0.0}},
        {{100, 100}, on, 0.5, SnapResult::Kind::Grid, {-0.25, 0.0}},  // −0.5 rounds away from zero
        {{174, 100}, on, std::nullopt, SnapResult::Kind::Free, {0.74, 0.0}},
        {{174, 100}, off, 0.5, SnapResult::Kind::Free, {0.74, 0.0}},
        {{174, 100}, on, std::numeric_limits<double>::quiet_NaN(), SnapResult::Kind::Free, {0.74, 0.0}},
        {{174, 100}, on, 0.0, SnapResult::Kind::Free, {0.74, 0.0}},
        {{405, -195}, on, 0.5, SnapResult::Kind::Node, {3.0, 3.0}},
    };
    for (const Case& c : cases) {
        const SnapResult r = snap_point(model, view, c.settings, c.pointer, c.step, origin);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_NEAR(r.point.x, c.point.x, 1e-12);
        EXPECT_NEAR(r.point.y, c.point.y, 1e-12);
        if (c.kind == SnapResult::Kind::Node) {
            EXPECT_EQ(r.node, NodeId{4});
        }
    }
    // The comparison is exact on purpose: returning k × step unrounded would fail it.
    EXPECT_EQ(grid_snap({0.3, 0.0}, 0.1, {0, 0})->x, 0.3);  // 3 × 0.1 = 0.30000000000000004
    // −0.01 / 0.5 rounds to negative zero, which has to come back as plain 0.
    EXPECT_FALSE(std::signbit(grid_snap({-0.01, -0.01}, 0.5, {0, 0})->x));
    // The division overflows to infinity, so there is no grid point to return.
    EXPECT_EQ(grid_snap({1e308, 0.0}, 1e-300, {0, 0}), std::nullopt);
}

TEST(HitTest, SnapMarkers) {
    const CanvasPalette palette = CanvasPalette::base(false);
    struct Case {
        SnapResult::Kind kind;
        std::size_t lines, rects;
    };
    // The marker's centre is (110, 90). A node gets a box, a grid point an upright cross with 7 px
    // arms, and a free point a slanted cross reaching 4.2 px in x and y.
    for (const Case& c : {Case{SnapResult::Kind::Node, 0, 1}, Case{SnapResult::Kind::Grid, 2, 0},
                          Case{SnapResult::Kind::Free, 2, 0}}) {
        RecordingPainter painter;
        paint_snap_marker(painter, test_view(), palette, SnapResult{c.kind, {1.0, 1.0}, NodeId{1}});
        const auto lines = painter.calls_of<paint::Line>();
        EXPECT_EQ(lines.size(), c.lines);
        EXPECT_EQ(painter.calls_of<paint::RoundedRect>().size(), c.rects);
        if (c.kind == SnapResult::Kind::Free) {
            EXPECT_TRUE(near(lines[0].a, {105.8f, 85.8f}));
        }
        if (c.kind == SnapResult::Kind::Grid) {
            EXPECT_TRUE(near(lines[1].b, {110.0f, 97.0f}));
        }
        for (const auto& l : lines) EXPECT_EQ(l.stroke, (Stroke{1.5f, palette.hover}));
    }
}

TEST(HitTest, HoverModes) {
    Model model;
    add_node(model, 1, 0, 0);
    add_node(model, 2, 5, 0);
    add_member(model, 1, 1, 2);
    Support fixed;
    fixed.ux = fixed.uy = fixed.rz = true;
    model.set_support(NodeId{1}, fixed);
    // The nodes' screen points are prepared for one model and one view, so they have to be built
    // after the nodes are added.
    const NodePoints points(model, test_view());
    const std::optional<SnapResult> snapped = SnapResult{SnapResult::Kind::Node, {5, 0}, NodeId{2}};
    struct Case {
        HoverMode mode;
        Vec2 point;
        std::optional<SnapResult> snap;
        Hover hover;
    };
    // The same points give different results by mode. (102, 100) lies on both node 1 and member 1:
    // Select takes the node, Members the member. In Supports the snapped node 2 counts although
    // the pointer is 25 px away from it. A mode value outside the known ones gives an empty Hover.
    const Case cases[] = {
        {HoverMode::Select, {102, 100}, std::nullopt, {HoverKind::Node, 1}},
        {HoverMode::Select, {125, 104}, std::nullopt, {HoverKind::Member, 1}},
        {HoverMode::Select,
         {100, 113},
         std::nullopt,
         {HoverKind::Node, 1}},  // the support symbol below the node
        {HoverMode::Supports, {125, 104}, snapped, {HoverKind::Node, 2}},
        {HoverMode::Supports, {100, 113}, std::nullopt, {HoverKind::Node, 1}},
        {HoverMode::Points, {100, 113}, std::nullopt, {}},
        {HoverMode::Points, {125, 104}, std::nullopt, {}},
        {HoverMode::Members, {102, 100}, std::nullopt, {HoverKind::Member, 1}},
        {HoverMode::Members, {100, 113}, std::nullopt, {}},
        {static_cast<HoverMode>(9), {102, 100}, std::nullopt, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hover_at(model, points, c.mode, c.snap, c.point), c.hover)
            << int(c.mode) << " " << c.point.y;
}

TEST(HitTest, LoadGlyphs) {
    Model model;
    add_node(model, 1, -5, 0);
    add_node(model, 2, 5, 0);
    add_node(model, 3, -5, -8);
    add_node(model, 4, 5, -8);
    add_member(model, 1, 1, 2);
    add_member(model, 2, 3, 4);
    NodalLoad nodal;
    nodal.id = NodalLoadId{1};
    nodal.load_case_id = LoadCaseId{1};
    nodal.node_id = NodeId{1};
    nodal.fy = -1000.0;  // arrow above the node from (50, 54) to (50, 96)
    (void)model.add_nodal_load(nodal);
    // Puts each load into case 1 with global directions. The id given here is the number expected
    // in the LoadHit rows below.
    auto add_load = [&](std::uint64_t id, std::uint64_t member, MemberLoadKind kind) {
        MemberLoad l;
        l.id = MemberLoadId{id};
        l.load_case_id = LoadCaseId{1};
        l.member_id = MemberId{member};
        l.coordinate_system = LoadCoordinateSystem::Global;
        l.kind = kind;
        (void)model.add_member_load(l);
    };
    add_load(1, 1, member_load::Uniform{0.0, -1000.0});  // envelope at y = 70 from x 50 to 150
    add_load(2, 1, member_load::Thermal{20.0, 0.0});     // label centre (100, 112)
    // Stations 2 and 8 m on a member that starts at x = −5 are x = −3 and 3, or 70 and 130 on the
    // screen.
    add_load(3, 2, member_load::PartialUniform{2.0, 8.0, 0.0, -1000.0});  // member 2 at y = 180
    add_load(4, 2, member_load::ConcentratedForce{5.0, 0.0, -1000.0});
    add_load(5, 1, member_load::Thermal{5.0, 0.0});  // second thermal: label at (100, 128)
    // The pixel positions noted at the loads above are for a centre at y = 100. This view has it
    // at 150, so they move down by 50: the envelope from 70 to 120, the thermal labels from 112
    // and 128 to 162 and 178.
    const CanvasTransform view{{0.0, 0.0}, 10.0, Rect{{0, 0}, {200, 300}}};  // centre y at 150
    // In this view (x, y) m → (100 + 10x, 150 − 10y): member 1 at y = 150, member 2 at y = 230.
    struct Case {
        Vec2 point;
        std::optional<LoadHit> hit;
    };
    // The order of precedence matters where glyphs overlap. (50, 121) touches both the nodal arrow
    // and the envelope's corner, and the nodal load wins. (100, 210) lies on the force arrow and
    // inside the partial load's area, and the force wins. Only the partial load offers Start, End
    // and Body.
    const Case cases[] = {
        {{50, 150}, std::nullopt},                         // on the node: the node takes it
        {{50, 138}, LoadHit{LoadHitKind::Nodal, 1}},       // 12 px along the arrow
        {{50, 121}, LoadHit{LoadHitKind::Nodal, 1}},       // nodal first, even where the envelope starts
        {{100, 121}, LoadHit{LoadHitKind::ClickOnly, 1}},  // whole-member uniform: no handles
        {{120, 135}, LoadHit{LoadHitKind::ClickOnly, 1}},  // inside the area under it
        {{100, 162}, LoadHit{LoadHitKind::ClickOnly, 2}},  // thermal label
        {{100, 178}, LoadHit{LoadHitKind::ClickOnly, 5}},  // the second thermal label, 28 px out
        {{70, 200}, LoadHit{LoadHitKind::Start, 3}},       // partial: start of the envelope (70, 200)
        {{130, 201}, LoadHit{LoadHitKind::End, 3}},
        {{85, 200}, LoadHit{LoadHitKind::Body, 3}},
        {{100, 210}, LoadHit{LoadHitKind::Point, 4}},  // the force arrow from (100, 184) to (100, 226)
        {{100, 227}, std::nullopt},  // within 2 px of the force's tip, and too near the member for the body
        {{170, 60}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto got = load_glyph_at(model, LoadCaseId{1}, view, NodalLoadDisplay::Resultant, c.point);
        EXPECT_EQ(got, c.hit) << c.point.x << ", " << c.point.y;
    }
    // The point that hits the nodal load above finds nothing in another load case.
    EXPECT_EQ(load_glyph_at(model, LoadCaseId{2}, view, NodalLoadDisplay::Resultant, {50, 138}),
              std::nullopt);
}

TEST(Stations, ProjectionAndSnapping) {
    Model model;
    add_node(model, 1, 0, 0);
    add_node(model, 2, 10, 0);
    add_node(model, 3, 600, 0);
    add_node(model, 4, 0, 0);
    add_member(model, 1, 1, 2);
    add_member(model, 2, 1, 3);
    add_member(model, 3, 1, 4);  // zero length
    // The point lies 2 m past the end. The station is held at 10, but the distance stays the 3 m
    // measured square to the member's line; to the end point it would be about 3.6.
    const auto p = tools::project_onto_member(model, MemberId{1}, {12.0, -3.0});
    ASSERT_TRUE(p);
    EXPECT_DOUBLE_EQ(p->station, 10.0);
    EXPECT_DOUBLE_EQ(p->distance, 3.0);
    // A member without length still projects: station 0, and the distance to its single point.
    const auto zero = tools::project_onto_member(model, MemberId{3}, {3.0, 4.0});
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->station, 0.0);
    EXPECT_EQ(zero->distance, 5.0);
    EXPECT_FALSE(tools::project_onto_member(model, MemberId{9}, {0, 0}));

    struct Case {
        std::optional<double> step;
        double station, length, tolerance, expected;
    };
    // Quarter points are tried before multiples of the step, and a result counts only within the
    // tolerance. On 600 m a 0.5 m step would make 1200 multiples, which is too many, so 100.1
    // stays although 100.0 is near, while 150.1 still finds the quarter point 150. An infinite
    // length returns the station unchanged.
    const Case cases[] = {
        {0.5, 2.38, 10, 0.2, 2.5},  // the quarter point, found first
        {0.5, 3.1, 10, 0.2, 3.0},   // a grid multiple
        {0.5, 3.3, 10, 0.1, 3.3},   // nothing close enough
        {std::nullopt, 3.1, 10, 0.2, 3.1},
        {0.5, 100.1, 600, 0.2, 100.1},  // 1200 steps: only the quarter points
        {0.5, 150.1, 600, 0.2, 150.0},
        {0.0, 3.1, 10, 0.2, 3.1},
        {std::numeric_limits<double>::quiet_NaN(), 3.1, 10, 0.2, 3.1},
        {1e-300, 3.1, 10, 0.2, 3.1},  // a tiny step: too many steps
        {0.5, 5.0, std::numeric_limits<double>::infinity(), 0.2, 5.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(tools::snap_station(c.step, c.station, c.length, c.tolerance), c.expected)
            << c.station;

    // Joins both steps: the pointer projects to station 2.38 and snaps to 2.5, and the returned
    // point is computed from the snapped station.
    const auto at = tools::member_station_at_pointer(model, MemberId{1}, 0.5, {2.38, 1.0}, 0.2);
    ASSERT_TRUE(at);
    EXPECT_DOUBLE_EQ(at->station, 2.5);
    EXPECT_DOUBLE_EQ(at->point.x, 2.5);
    // Unlike the plain projection, this gives no result for a member of zero length.
    EXPECT_FALSE(tools::member_station_at_pointer(model, MemberId{3}, 0.5, {1.0, 1.0}, 0.2));
}

}  // namespace hit_test_test
}  // namespace qv::gui::viewport::canvas
