/*
 * Runs the tool previews, the pick banner and the paste preview against a painter that records
 * calls instead of drawing. Scene holds the model, tool state and canvas response; a test changes
 * the snap, hover or drag state, paints, and then inspects the recorded calls and texts. The
 * recording grows until it is cleared, so a test clears it before a check that counts calls. Where
 * a tool frame is drawn, its rectangle, chip and chip text come first, and later indices and
 * counts build on that.
 */
#include "gui/canvas/tool_preview.hpp"

#include "canvas_test_util.hpp"
#include "gui/canvas/pick_banner.hpp"
#include "gui/shell/recording_painter.hpp"
#include "model_fixture.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace qv::gui::viewport::canvas {
namespace tool_preview_test {

using gui::testing::near;

// A 200 × 200 canvas at 10 px per m around (0, 0): (x, y) m is (100 + 10x, 100 − 10y).
struct Scene {
    // Node 1 lies at pixel (100, 100) and node 2 at (140, 100), with a 4 m member between them.
    Scene() {
        response.painter = painter;
        response.rect = Rect{{0.0f, 0.0f}, {200.0f, 200.0f}};
        response.zoom = 10.0;
        response.palette = CanvasPalette::base(false);
        gui::testing::add_node(model, 1, 0.0, 0.0);
        gui::testing::add_node(model, 2, 4.0, 0.0);
        gui::testing::add_member(model, 1, 1, 2);
    }
    // The caller must pass the position that belongs to the node, as it is not looked up in the
    // model. The snap stays set until it is replaced or reset.
    void snap_to_node(std::uint64_t id, WorldPoint at) {
        response.snap = SnapResult{SnapResult::Kind::Node, at, NodeId{id}};
    }
    // Tool::of replaces the whole tool, so a member start set beforehand is lost. Tests that need
    // one call paint_tool_preview themselves.
    void preview(ToolKind kind) {
        painter->clear();
        tools.tool = Tool::of(kind);
        paint_tool_preview(tools, response, model, units, NodalLoadDisplay::Resultant);
    }
    // Calls in the preview colour (lines, paths, circles, texts).
    std::size_t preview_coloured() const {
        const Color c = preview_color(response.palette);
        std::size_t n = 0;
        // Line strokes, path strokes and triangle fills count when the colour matches exactly,
        // alpha included; each comparison adds 0 or 1.
        for (const auto& line : painter->calls_of<paint::Line>()) n += line.stroke.color == c;
        for (const auto& path : painter->calls_of<paint::Polyline>()) n += path.stroke.color == c;
        for (const auto& tri : painter->calls_of<paint::Triangle>()) n += tri.fill == c;
        return n;
    }
    Model model;
    ToolState tools;
    DisplayUnits units;
    // Shared with response, so what is painted through the response can be read and cleared here.
    std::shared_ptr<RecordingPainter> painter = std::make_shared<RecordingPainter>();
    CanvasResponse response;
};

// GoogleTest builds a new fixture for each test, so changes to the scene do not carry over between
// tests, though they do between cases within one.
class ToolPreview : public ::testing::Test, public Scene {};

TEST_F(ToolPreview, FramesAndChipsByToolFamily) {
    struct Case {
        ToolKind tool;
        const char* chip;
        Color light, dark;
    };
    const Case cases[] = {
        {ToolKind::Node, "Node  (Esc)", Color::rgb(35, 100, 200), Color::rgb(95, 165, 255)},
        {ToolKind::Member, "Member  (Esc)", Color::rgb(35, 100, 200), Color::rgb(95, 165, 255)},
        {ToolKind::Support, "Support  (Esc)", Color::rgb(20, 145, 105), Color::rgb(65, 205, 160)},
        {ToolKind::NodalLoad, "Nodal load  (Esc)", Color::rgb(210, 95, 25), Color::rgb(245, 145, 70)},
        {ToolKind::MemberLoad, "Member load  (Esc)", Color::rgb(210, 95, 25), Color::rgb(245, 145, 70)},
    };
    for (const Case& c : cases) {
        for (const bool dark : {false, true}) {
            response.palette = CanvasPalette::base(dark);
            EXPECT_EQ(tool_color(c.tool, response.palette), dark ? c.dark : c.light);
            painter->clear();
            paint_tool_frame(c.tool, response);
            const auto rects = painter->calls_of<paint::RoundedRect>();
            ASSERT_EQ(rects.size(), 2u);
            // The frame is inset by 5 px on each side, and the chip's right edge sits a further 8
            // px in, at 187.
            EXPECT_EQ(rects[0].rect, (Rect{{5.0f, 5.0f}, {195.0f, 195.0f}}));
            EXPECT_EQ(rects[0].stroke.width, 2.0f);
            EXPECT_EQ(rects[0].stroke.color.a, 191);
            EXPECT_EQ(painter->texts(), std::vector<std::string>{c.chip});
            const auto chip = painter->calls_of<paint::Text>()[0];
            EXPECT_EQ(chip.anchor.y, 13.0f);
            EXPECT_EQ(chip.rect.max.x, 187.0f);
            EXPECT_EQ(rects[1].fill.a, 217);
        }
    }
    response.palette = CanvasPalette::base(false);
    painter->clear();
    paint_tool_frame(ToolKind::Member, response);
    // Premultiplying scales the channels by 191/255: 35, 100 and 200 become 26, 75 and 150.
    EXPECT_EQ(painter->calls_of<paint::RoundedRect>()[0].stroke.color,
              Color::premultiplied(26, 75, 150, 191));
    // Select has no frame; nor has a canvas narrower than 10 px.
    painter->clear();
    paint_tool_frame(ToolKind::Select, response);
    // Two insets of 5 px leave no width out of 9. The painter is not cleared between the two
    // calls, so the final check covers both.
    response.rect = Rect{{0.0f, 0.0f}, {9.0f, 200.0f}};
    paint_tool_frame(ToolKind::Node, response);
    EXPECT_TRUE(painter->calls().empty());
}

TEST_F(ToolPreview, SelectDrawsTheDragBoxUntilItEnds) {
    // The drag runs right and upwards, so its corners have to be sorted: y from 20 to 5 becomes a
    // rectangle from 5 to 20.
    response.drag_box = DragBox{{10.0f, 20.0f}, {50.0f, 5.0f}, false};
    preview(ToolKind::Select);
    const auto rects = painter->calls_of<paint::RoundedRect>();
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].rect, (Rect{{10.0f, 5.0f}, {50.0f, 20.0f}}));
    EXPECT_EQ(rects[0].fill.a, 30);
    EXPECT_EQ(rects[0].stroke, (Stroke{1.0f, response.palette.hover}));
    response.drag_box->ended = true;
    preview(ToolKind::Select);
    EXPECT_TRUE(painter->calls().empty());
}

TEST_F(ToolPreview, MemberRubberBandWithItsLength) {
    units.length = LengthUnit::Mm;
    tools.tool = Tool::of(ToolKind::Member);
    response.snap = SnapResult{SnapResult::Kind::Free, {3.25, 0.0}, NodeId{}};
    struct Case {
        std::optional<MemberStart> start;
        std::vector<std::string> texts;
    };
    // From node 1 the band is 3.25 m long; from (0, 4) it is √(3.25² + 4²) = 5.153882 m. Node 7 is
    // not in the model, so it yields neither band nor length.
    const Case cases[] = {{std::nullopt, {"Member  (Esc)"}},
                          {MemberStart{NodeId{1}}, {"Member  (Esc)", "L = 3250.000 mm"}},
                          {MemberStart{qv::Vec2{0.0, 4.0}}, {"Member  (Esc)", "L = 5153.882 mm"}},
                          {MemberStart{NodeId{7}}, {"Member  (Esc)"}}};
    for (const Case& c : cases) {
        painter->clear();
        tools.tool.start = c.start;
        paint_tool_preview(tools, response, model, units, NodalLoadDisplay::Resultant);
        EXPECT_EQ(painter->texts(), c.texts);
        // Every text after the chip is a length, and a length comes with exactly one dashed band.
        EXPECT_EQ(painter->calls_of<paint::DashedPolyline>().size(), c.texts.size() - 1);
    }
    painter->clear();
    tools.tool.start = MemberStart{NodeId{1}};
    // 10 px above the middle would be on the start node's label as the canvas drew it (centred at
    // (123, 85), 14 px tall with its box): it moves up in 5 px steps clear of it.
    response.drawn_labels = {Rect{{116.0f, 78.0f}, {130.0f, 92.0f}}};
    paint_tool_preview(tools, response, model, units, NodalLoadDisplay::Resultant);
    const auto length = painter->calls_of<paint::Text>()[1];
    // The band runs from x = 100 to 132.5, so its middle is 116.25. From y = 90 the label climbs
    // through 85 and 80 to 75, the first step above the other label's top edge at 78.
    EXPECT_TRUE(near(length.anchor, {116.25f, 75.0f}));
    EXPECT_TRUE(length.rect.intersect(response.drawn_labels[0]).is_empty());
    EXPECT_EQ(length.style.align, (Align{1, 2}));
}

TEST_F(ToolPreview, SupportPresetsOverTheTargetNode) {
    Support existing;
    existing.ux = existing.uy = true;
    // Node 2 has a support and node 1 has none, which separates removing something from removing
    // nothing.
    model.set_support(NodeId{2}, existing);
    struct Case {
        SupportPresetKind preset;
        std::uint64_t node;
        bool symbol;  // something in the preview colour
        std::size_t cross_lines;
    };
    // The crossing-out takes two lines and appears only over an existing support. The Custom case
    // holds an empty support, so applying it to node 2 is shown as a removal too.
    const Case cases[] = {
        {SupportPresetKind::Fixed, 1, true, 0},   {SupportPresetKind::Pinned, 1, true, 0},
        {SupportPresetKind::RollerX, 1, true, 0}, {SupportPresetKind::RollerY, 1, true, 0},
        {SupportPresetKind::Remove, 1, false, 0}, {SupportPresetKind::Remove, 2, false, 2},
        {SupportPresetKind::Custom, 2, false, 2},
    };
    for (const Case& c : cases) {
        tools.support_mode.kind = c.preset;
        snap_to_node(c.node, c.node == 1 ? WorldPoint{0.0, 0.0} : WorldPoint{4.0, 0.0});
        preview(ToolKind::Support);
        const std::size_t coloured = preview_coloured();
        if (c.symbol) {
            EXPECT_GT(coloured, 0u);
        } else {
            EXPECT_EQ(coloured, c.cross_lines);
        }
        // The snap marker (a square for a node) follows unless the tool removes.
        const std::size_t rects = painter->calls_of<paint::RoundedRect>().size();
        // The frame and its chip are two rectangles; the snap marker is the third.
        EXPECT_EQ(rects, c.preset == SupportPresetKind::Remove ? 2u : 3u);
    }
    // A custom support with a spring only: the spring, no restraint symbol.
    tools.support_mode = {SupportPresetKind::Custom, Support{}};
    tools.support_mode.custom.ky = 1000.0;
    snap_to_node(1, {0.0, 0.0});
    preview(ToolKind::Support);
    EXPECT_GT(preview_coloured(), 0u);
    // Without a snap point, only the frame.
    response.snap.reset();
    preview(ToolKind::Support);
    // The frame rectangle, the chip rectangle and the chip text.
    EXPECT_EQ(painter->calls().size(), 3u);
}

TEST_F(ToolPreview, NodalAndMemberLoadPreviews) {
    snap_to_node(2, {4.0, 0.0});
    preview(ToolKind::NodalLoad);
    EXPECT_EQ(painter->texts(), (std::vector<std::string>{"Nodal load  (Esc)", "10.00 kN"}));
    EXPECT_GT(preview_coloured(), 0u);

    // A concentrated force at the pointer's station, snapped to the quarter point.
    response.snap.reset();
    response.hover = {HoverKind::Member, 1};
    response.pointer_pos = Vec2{110.5f, 100.0f};  // 1.05 m
    response.snap_grid_step = 0.5;
    // The stored position 0.3 is not what the preview shows; the station comes from the pointer.
    // On the 4 m member the quarter point and the 0.5 m step both fall on 1.00 m.
    tools.member_load = member_load::ConcentratedForce{0.3, 0.0, -1000.0};
    preview(ToolKind::MemberLoad);
    const auto texts = painter->texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "x = 1.00 m");
    // With Alt held the station follows the pointer.
    response.alt_held = true;
    preview(ToolKind::MemberLoad);
    EXPECT_EQ(painter->texts().back(), "x = 1.05 m");
    // No member hovered: the frame only.
    response.hover = {};
    preview(ToolKind::MemberLoad);
    EXPECT_EQ(painter->texts(), std::vector<std::string>{"Member load  (Esc)"});
}

class PickBanner : public ::testing::Test, public Scene {};

TEST_F(PickBanner, CentredOnTheCanvasAndTheGhostAtTheTarget) {
    // A canvas away from the screen origin shows that the banner is placed relative to the canvas:
    // its middle is x = 200 and the text sits 12 px below the top edge.
    response.rect = Rect{{100.0f, 50.0f}, {300.0f, 250.0f}};
    paint_pick_banner(response, "Click");
    const auto text = painter->calls_of<paint::Text>()[0];
    EXPECT_TRUE(near(text.anchor, {200.0f - 16.25f, 62.0f}));  // five code points of 6.5 px
    const auto pill = painter->calls_of<paint::RoundedRect>()[0];
    // The pill reaches 10 px left of the text, 183.75 − 10, and 5 px above its anchor, 62 − 5.
    EXPECT_TRUE(near(pill.rect.min, {173.75f, 57.0f}));
    EXPECT_EQ(pill.stroke, (Stroke{1.0f, preview_color(response.palette)}));

    response.rect = Rect{{0.0f, 0.0f}, {200.0f, 200.0f}};
    CopySet clip;
    // Pasting moves the base point onto the target, here by (−1, −1) m. Node 1 goes from (1, 1) to
    // (0, 0), pixel (100, 100), and node 2 from (3, 1) to (2, 0), pixel (120, 100).
    clip.base_point = {1.0, 1.0};
    Node a;
    a.id = NodeId{1};
    a.x = 1.0;
    a.y = 1.0;
    Node b = a;
    b.id = NodeId{2};
    b.x = 3.0;
    clip.nodes = {a, b};
    Member m;
    m.start_node = NodeId{1};
    m.end_node = NodeId{2};
    Member orphan = m;
    orphan.end_node = NodeId{5};  // its end node was not copied
    clip.members = {m, orphan};
    Support pin;
    pin.ux = pin.uy = true;
    clip.supports.emplace_back(NodeId{1}, pin);
    painter->clear();
    paint_paste_preview(response, clip, {0.0, 0.0});
    const auto lines = painter->calls_of<paint::Line>();
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(near(lines[0].a, {100.0f, 100.0f}));
    EXPECT_TRUE(near(lines[0].b, {120.0f, 100.0f}));
    const auto dots = painter->calls_of<paint::Circle>();
    // Guards the unsigned size() − 2 below, which would wrap around with fewer than two circles.
    ASSERT_GE(dots.size(), 2u);
    // Counted from the end because the two node dots are painted last and other circles may come
    // before them.
    EXPECT_TRUE(near(dots[dots.size() - 2].center, {100.0f, 100.0f}));
    EXPECT_EQ(dots.back().radius, 3.5f);
    // Nodes come last so that they lie on top.
    EXPECT_TRUE(std::holds_alternative<paint::Circle>(painter->calls().back()));

    // An offset that overflows draws nothing.
    painter->clear();
    const double huge = std::numeric_limits<double>::max();
    // Here the offset itself is still finite, but scaling by 10 px per m overflows. In the second
    // call the offset is huge + huge, already infinite.
    paint_paste_preview(response, clip, {huge, 0.0});
    clip.base_point = {-huge, 0.0};
    paint_paste_preview(response, clip, {huge, 0.0});
    EXPECT_TRUE(painter->calls().empty());
}

}  // namespace tool_preview_test
}  // namespace qv::gui::viewport::canvas
