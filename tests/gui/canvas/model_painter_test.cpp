/*
 * Paints small models through a recording painter and checks the primitives that come out: their
 * number, order, place, stroke and colour. Most tests go through paint(), which builds the node
 * points from the model and view and hands both to paint_model; the run, normal and axis tests
 * call the narrower functions directly. Screen positions follow from test_view, where (x, y) m
 * lands on (100 + 10x, 100 − 10y) px. Many checks pick a call by its index, so a change in the
 * painter's drawing order breaks them even if the picture looks the same.
 */
#include "gui/canvas/model_painter.hpp"

#include "canvas_test_util.hpp"
#include "model_fixture.hpp"
#include "tests/support/portal_frame.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv::gui::viewport::canvas {
namespace model_painter_test {

using testing::add_member;
using testing::add_node;
using testing::near;
using testing::test_view;

// The painter gets this palette and the expectations read from it, so a changed theme colour moves
// both sides together.
const CanvasPalette palette = CanvasPalette::base(false);

struct Painted {
    RecordingPainter painter;
    UndrawnCounts undrawn;
};

// Node points must come from the same model and view as the input, since the members' ends are
// looked up in them. Each call starts with an empty recorder, so indices into the calls count from
// this one painting.
Painted paint(const Model& model, const CanvasTransform& view, const Selection& selection = {},
              Hover hover = {}, const std::map<SectionId, Rgb>* colors = nullptr, bool node_labels = false,
              bool member_labels = false) {
    Painted out;
    const ModelPaintInput in{model, view, palette, selection, hover, colors, node_labels, member_labels};
    const NodePoints points(model, view);
    out.undrawn = paint_model(out.painter, in, points);
    return out;
}

TEST(ModelPainter, MemberStyleAndHighlight) {
    EndReleases pinned;
    // A frame member with the moment released at both ends is expected to look like a truss
    // member: 1.75 px in the truss colour.
    pinned.start.moment = pinned.end.moment = true;
    const std::map<SectionId, Rgb> colors{{SectionId{2}, Rgb{10, 20, 30}}};
    struct Case {
        MemberType type;
        EndReleases releases;
        // `coloured` moves the member to section 2, the one section with an entry in `colors`;
        // width and color below are the expected stroke.
        bool coloured, selected, hovered;
        float width;
        Color color;
    };
    // A highlight adds 1 px to the base width: 2.5 becomes 3.5 for a frame, 1.75 becomes 2.75 for
    // a truss. The last row sets everything at once and shows the precedence: the selection colour
    // wins over both hover and section colour.
    const Case cases[] = {
        {MemberType::Frame2d, {}, false, false, false, 2.5f, palette.frames},
        {MemberType::Truss2d, {}, false, false, false, 1.75f, palette.trusses},
        {MemberType::Frame2d, pinned, false, false, false, 1.75f, palette.trusses},
        {MemberType::Frame2d, {}, true, false, false, 2.5f, Color::rgb(10, 20, 30)},
        {MemberType::Frame2d, {}, false, false, true, 3.5f, palette.hover},
        {MemberType::Truss2d, {}, true, true, true, 2.75f, palette.selection},
    };
    for (const Case& c : cases) {
        Model model;
        add_node(model, 1, 0, 0);
        add_node(model, 2, 2, 0);  // 20 px: no release markers
        add_member(model, 1, 1, 2, c.type, c.releases);
        // add_member puts the member in section 1, which has no entry in the map. The map is
        // passed in every case, so the uncoloured rows also check the fallback to the palette.
        if (c.coloured) {
            Member m = **model.member_by_id(MemberId{1});
            m.section_id = SectionId{2};
            (void)model.replace_member(m);
        }
        Selection selection;
        if (c.selected) selection.insert(SelectionItem::member(MemberId{1}));
        const Hover hover = c.hovered ? Hover{HoverKind::Member, 1} : Hover{};
        Painted p = paint(model, test_view(), selection, hover, &colors);
        const auto lines = p.painter.calls_of<paint::Line>();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_TRUE(near(lines[0].a, {100.0f, 100.0f}));
        EXPECT_TRUE(near(lines[0].b, {120.0f, 100.0f}));
        EXPECT_EQ(lines[0].stroke, (Stroke{c.width, c.color}));
        EXPECT_TRUE(p.painter.calls_of<paint::RoundedRect>().empty());
    }
}

// A frame's plain members are drawn as runs: the portal's beams of a floor and its columns come
// out as one segment per row and per column line, covering every member once and nothing else.
// A hovered member is drawn on its own in its place, the rest of its row around it.
TEST(ModelPainter, MembersOfOneLineDrawnAsRuns) {
    const Model model = qv::testing::portal(4, 1);
    // Here (x, y) m is (80 + 10x, 210 − 10y) px.
    const CanvasTransform view{{12.0, 6.0}, 10.0, Rect{{0.0f, 0.0f}, {400.0f, 300.0f}}};
    const NodePoints points(model, view);
    // Counts the segments that pass through p. The bounds are strict, so a segment merely ending
    // at p does not count, and the exact comparisons rely on beams and columns being exactly level
    // or upright on screen.
    auto covered = [](const std::vector<paint::Line>& lines, Vec2 p) {
        int n = 0;
        for (const auto& l : lines) {
            const bool on_row = l.a.y == l.b.y && p.y == l.a.y && p.x > std::min(l.a.x, l.b.x) &&
                                p.x < std::max(l.a.x, l.b.x);
            const bool on_column = l.a.x == l.b.x && p.x == l.a.x && p.y > std::min(l.a.y, l.b.y) &&
                                   p.y < std::max(l.a.y, l.b.y);
            if (on_row || on_column) ++n;
        }
        return n;
    };
    auto length = [](const paint::Line& l) { return std::hypot(l.b.x - l.a.x, l.b.y - l.a.y); };
    // 0 stands for no hover.
    for (const std::uint64_t hovered : {0u, 7u}) {  // member 7: the second beam of floor 1
        const Hover hover = hovered ? Hover{HoverKind::Member, hovered} : Hover{};
        RecordingPainter painter;
        const ModelPaintInput in{model, view, palette, {}, hover, nullptr, false, false};
        EXPECT_EQ(paint_members(painter, in, points), 0u);
        const auto lines = painter.calls_of<paint::Line>();
        float drawn = 0.0f;
        float members = 0.0f;
        for (const auto& l : lines) drawn += length(l);
        for (const auto& [id, m] : model.members()) {
            const Vec2 a = *points.drawable(m.start_node);
            const Vec2 b = *points.drawable(m.end_node);
            members += std::hypot(b.x - a.x, b.y - a.y);
            EXPECT_EQ(covered(lines, (a + b) * 0.5f), 1) << "member " << id.value;
        }
        // Each midpoint being covered once does not rule out overlaps near the ends or stray
        // pieces; equal total length does, as any extra stretch would make the drawn sum larger.
        EXPECT_FLOAT_EQ(drawn, members);
        if (!hovered) {
            EXPECT_EQ(lines.size(), 4u + 5u);  // four floors of beams, five column lines
            for (const auto& l : lines) EXPECT_EQ(l.stroke, (Stroke{2.5f, palette.frames}));
        } else {
            // What comes before the hovered beam in id order (floor 1's columns and first beam)
            // is drawn before it; floor 1's row and the column lines split there.
            EXPECT_EQ(lines.size(), (5u + 1u) + 1u + (1u + 3u + 5u));
            // A plain frame line is 2.5 px wide and a hovered one 3.5 px, so the width picks out
            // member 7. The total above is 6 + 1 + 9 = 16 segments, against 9 without hover.
            const auto at = std::find_if(lines.begin(), lines.end(),
                                         [](const paint::Line& l) { return l.stroke.width == 3.5f; });
            ASSERT_NE(at, lines.end());
            EXPECT_EQ(at->stroke.color, palette.hover);
            // The one level line ahead of it is floor 1's first beam; the other five are that
            // floor's columns.
            EXPECT_EQ(std::count_if(lines.begin(), at, [](const paint::Line& l) { return l.a.y == l.b.y; }),
                      1);
        }
    }
}

TEST(ModelPainter, ReleaseMarkers) {
    EndReleases axial_moment;
    axial_moment.start.axial = axial_moment.start.moment = true;
    EndReleases pinned;
    pinned.start.moment = pinned.end.moment = true;
    {
        Model model;
        // The ends land at x = 50 and x = 150 px, so the member is 100 px long and has room for
        // markers.
        add_node(model, 1, -5, 0);
        add_node(model, 2, 5, 0);
        add_member(model, 1, 1, 2, MemberType::Frame2d, axial_moment);
        Painted p = paint(model, test_view());
        const auto squares = p.painter.calls_of<paint::RoundedRect>();
        ASSERT_EQ(squares.size(), 1u);
        // With both releases at one end the markers stand in a row along the member: the circle
        // spans 57.2 to 65.2 px and the square 66.7 to 73.7 px, leaving 1.5 px between them.
        EXPECT_TRUE(near(squares[0].rect.center(), {50.0f + 20.2f, 100.0f}));
        EXPECT_NEAR(squares[0].rect.width(), 7.0f, 1e-4f);
        EXPECT_EQ(squares[0].fill, palette.background);
        EXPECT_EQ(squares[0].stroke, (Stroke{1.5f, palette.frames}));
        const auto circles = p.painter.calls_of<paint::Circle>();
        // The moment circle at 11.2 px (fill, outline), then the two node dots.
        ASSERT_GE(circles.size(), 2u);
        EXPECT_TRUE(near(circles[0].center, {61.2f, 100.0f}));
        EXPECT_EQ(circles[0].radius, 4.0f);
        EXPECT_EQ(circles[1].stroke, (Stroke{1.5f, palette.frames}));
    }
    // A truss member without releases and a frame member pinned at both ends must give the same
    // hinges, 8 px in from each end: 50 + 8 = 58 and 150 − 8 = 142. Each hinge is a fill followed
    // by an outline, so the second one starts at index 2.
    for (const MemberType type : {MemberType::Truss2d, MemberType::Frame2d}) {
        Model model;
        add_node(model, 1, -5, 0);
        add_node(model, 2, 5, 0);
        add_member(model, 1, 1, 2, type, type == MemberType::Frame2d ? pinned : EndReleases{});
        Painted p = paint(model, test_view());
        const auto circles = p.painter.calls_of<paint::Circle>();
        ASSERT_EQ(circles.size(), 6u);  // two hinges (fill, outline) and two nodes
        EXPECT_TRUE(near(circles[0].center, {58.0f, 100.0f}));
        EXPECT_EQ(circles[0].radius, 2.5f);
        EXPECT_EQ(circles[1].stroke, (Stroke{1.25f, palette.trusses}));
        EXPECT_TRUE(near(circles[2].center, {142.0f, 100.0f}));
    }
}

TEST(ModelPainter, NodesUndrawnAndHighlighted) {
    Model model;
    add_node(model, 1, 0, 0);
    add_node(model, 2, std::numeric_limits<double>::quiet_NaN(), 0);
    add_node(model, 3, 1e40, 0);  // beyond the float range on screen
    add_node(model, 4, 50, 0);    // off the canvas: skipped, not undrawn
    add_node(model, 5, 2, 2);
    add_member(model, 1, 1, 2);
    add_member(model, 2, 1, 9);  // missing node
    add_member(model, 3, 1, 4);
    Selection selection;
    selection.insert(SelectionItem::node(NodeId{5}));
    Painted p = paint(model, test_view(), selection, Hover{HoverKind::Node, 5});
    // Nodes 2 and 3 have no usable screen point. Member 1 ends at the NaN node and member 2 at a
    // node that does not exist. Member 3 is not counted, because node 4 at x = 600 px is off the
    // canvas but still a valid point.
    EXPECT_EQ(p.undrawn, (UndrawnCounts{2, 2}));
    const auto circles = p.painter.calls_of<paint::Circle>();
    // One dot for node 1, then halo, ring and dot for node 5. Node 5 is both selected and hovered,
    // and takes the selection colour.
    ASSERT_EQ(circles.size(), 4u);
    EXPECT_EQ(circles[0].radius, 3.5f);
    EXPECT_EQ(circles[0].fill, palette.nodes);
    EXPECT_TRUE(near(circles[1].center, {120.0f, 80.0f}));
    EXPECT_EQ(circles[1].radius, 11.0f);
    EXPECT_EQ(circles[1].fill, palette.selection.scaled(0.14f));
    EXPECT_EQ(circles[2].stroke, (Stroke{1.0f, palette.selection.scaled(0.55f)}));
    EXPECT_EQ(circles[3].fill, palette.selection);
    EXPECT_EQ(circles[3].radius, 5.0f);
    // The checks above use scaled() on both sides; this one ties its result to fixed channel
    // values.
    EXPECT_EQ(palette.selection.scaled(0.14f), Color::premultiplied(31, 15, 0, 36));
}

TEST(ModelPainter, LabelsSpacingAndEmphasis) {
    struct Case {
        double dx;
        std::vector<std::string> texts;
    };
    // At 10 px per m the nodes are 20 px and 31 px apart. In the tight case the first node keeps
    // its label and the second is left out.
    const Case cases[] = {{2.0, {"N1"}}, {3.1, {"N1", "N2"}}};
    for (const Case& c : cases) {
        Model model;
        add_node(model, 1, 0, 0);
        add_node(model, 2, c.dx, 0);
        Painted p = paint(model, test_view(), {}, {}, nullptr, true, false);
        EXPECT_EQ(p.painter.texts(), c.texts);
    }
    // A hovered member label is placed first and wins a crowded spot against a node label.
    Model model;
    add_node(model, 1, 0, 0);
    add_node(model, 2, 5, 0);
    add_member(model, 1, 1, 2);
    Painted plain = paint(model, test_view(), {}, {}, nullptr, true, true);
    // N1's label at (123, 85) takes the spot of M1's at (125, 90).
    EXPECT_EQ(plain.painter.texts(), (std::vector<std::string>{"N1", "N2"}));
    Painted hovered = paint(model, test_view(), {}, Hover{HoverKind::Member, 1}, nullptr, true, true);
    EXPECT_EQ(hovered.painter.texts(), (std::vector<std::string>{"M1", "N2"}));
    const auto label = hovered.painter.calls_of<paint::Text>()[0];
    EXPECT_TRUE(near(label.anchor, {125.0f, 90.0f}));  // midpoint + 10 px up
    EXPECT_EQ(label.style.color, palette.hover);
}

// Opposite directions give the same normal, so swapping a member's start and end leaves its label
// on the same side: above a level member (screen y points down) and to the right of an upright
// one.
TEST(ModelPainter, MemberLabelNormals) {
    EXPECT_TRUE(near(member_label_normal({1, 0}), {0, -1}));
    EXPECT_TRUE(near(member_label_normal({-1, 0}), {0, -1}));
    EXPECT_TRUE(near(member_label_normal({0, 1}), {1, 0}));
    EXPECT_TRUE(near(member_label_normal({0, -1}), {1, 0}));
}

TEST(ModelPainter, AxesInsideAndOutside) {
    {
        RecordingPainter painter;
        paint_axes(painter, test_view(), palette);
        const auto lines = painter.calls_of<paint::Line>();
        // Two axis lines come first, then three lines per arrow: the shaft and two head strokes, X
        // at indices 2 to 4 and Y at 5 to 7.
        ASSERT_EQ(lines.size(), 8u);
        EXPECT_EQ(lines[0].stroke, (Stroke{1.0f, palette.axis_x.scaled(0.6f)}));
        EXPECT_EQ(lines[1].stroke, (Stroke{1.0f, palette.axis_y.scaled(0.6f)}));
        EXPECT_TRUE(near(lines[2].b, {140.0f, 100.0f}));
        // The head stroke runs 10 px back from the tip at 36° to the shaft: 10 cos 36° = 8.09 and
        // 10 sin 36° = 5.88.
        EXPECT_TRUE(near(lines[3].b, {140.0f - 8.09017f, 100.0f - 5.8778524f}));
        EXPECT_TRUE(near(lines[5].b, {100.0f, 60.0f}));
        EXPECT_EQ(painter.texts(), (std::vector<std::string>{"X", "Y", "0"}));
        const auto texts = painter.calls_of<paint::Text>();
        EXPECT_TRUE(near(texts[0].anchor, {144.0f, 100.0f}));
        EXPECT_EQ(texts[2].style.color, palette.caption);
        EXPECT_EQ(texts[2].style.align, (Align{2, 0}));
    }
    CanvasTransform shifted = test_view();
    shifted.center = {0.0, 20.0};  // origin 100 px below the canvas
    RecordingPainter painter;
    paint_axes(painter, shifted, palette);
    // The Y axis at x = 100 px still crosses the canvas, while the X axis at y = 300 px does not;
    // the arrows and labels at the origin go too.
    EXPECT_EQ(painter.calls_of<paint::Line>().size(), 1u);
    EXPECT_TRUE(painter.texts().empty());
}

TEST(ModelPainter, SupportsWithLabelsAndCulling) {
    Model model;
    add_node(model, 1, 0, 0);
    add_node(model, 2, 13, 0);  // 30 px right of the canvas: still within 40 px
    add_node(model, 3, 15, 0);  // 50 px: culled
    Support generic;
    // Holding uy and rz but not ux gets the generic symbol, a single polyline with the held
    // directions written beside it.
    generic.uy = generic.rz = true;
    model.set_support(NodeId{1}, generic);
    Support fixed;
    fixed.ux = fixed.uy = fixed.rz = true;
    model.set_support(NodeId{2}, fixed);
    model.set_support(NodeId{3}, fixed);
    Painted p = paint(model, test_view(), {}, Hover{HoverKind::Node, 1});
    const auto paths = p.painter.calls_of<paint::Polyline>();
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths[0].stroke, (Stroke{1.5f, palette.hover}));
    // One fixed symbol is eight lines, so a drawn support at node 3 would raise the count.
    EXPECT_EQ(p.painter.calls_of<paint::Line>().size(), 8u);  // the fixed symbol at node 2 only
    const auto texts = p.painter.calls_of<paint::Text>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "uy rz");
    EXPECT_TRUE(near(texts[0].anchor, {110.0f, 107.0f}));
    EXPECT_EQ(texts[0].style.size, 10.0f);
}

}  // namespace model_painter_test
}  // namespace qv::gui::viewport::canvas
