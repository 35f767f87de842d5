/*
 * Runs the canvas drawing helpers against a painter that records its calls instead of drawing,
 * then picks the calls out by type and compares positions, strokes and text. Text measures 5.5 px
 * a character at size 11 here, so label boxes can be worked out by hand. Helpers that draw
 * nothing, such as the spacing grid, the sort and the line thinning, are checked through what they
 * return or fill in. Label boards, spacing grids and segment batches carry state from call to
 * call, so their checks depend on the order of calls.
 */
#include "gui/canvas/canvas_pen.hpp"

#include "gui/canvas/canvas_test_util.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <random>
#include <tuple>
#include <vector>

namespace qv::gui::viewport::canvas {
namespace canvas_pen_test {

using testing::near;

TEST(DrawHelpers, ArrowShaftAndHead) {
    RecordingPainter painter;
    const CanvasPen pen{&painter, Color::hex(0xb91e46), Color::hex(0xffffff)};
    // The head is 8 px long and 4 px wide to each side, so a tip at (20, 0) has its base corners
    // at (12, 4) and (12, -4). The second arrow has no direction, yet it still records a shaft and
    // a head, which makes both counts 2.
    paint_arrow(pen, {0.0f, 0.0f}, {20.0f, 0.0f});
    paint_arrow(pen, {5.0f, 5.0f}, {5.0f, 5.0f});
    const auto lines = painter.calls_of<paint::Line>();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].stroke, (Stroke{1.5f, pen.color}));
    const auto heads = painter.calls_of<paint::Triangle>();
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_TRUE(near(heads[0].a, {20.0f, 0.0f}));
    EXPECT_TRUE(near(heads[0].b, {12.0f, 4.0f}));
    EXPECT_TRUE(near(heads[0].c, {12.0f, -4.0f}));
    EXPECT_TRUE(near(heads[1].b, {5.0f, 5.0f}));  // coincident points: the head collapses
}

TEST(DrawHelpers, LabelsStayInsideTheCanvas) {
    // A box moves in along each axis where it runs past the area, never when it is the larger.
    const Rect canvas{{0.0f, 0.0f}, {200.0f, 100.0f}};
    const struct {
        Rect box;
        Vec2 shift;
    } cases[] = {
        {{{10.0f, 10.0f}, {40.0f, 20.0f}}, {0.0f, 0.0f}},
        {{{-6.0f, 10.0f}, {24.0f, 20.0f}}, {6.0f, 0.0f}},
        {{{180.0f, 95.0f}, {210.0f, 105.0f}}, {-10.0f, -5.0f}},
        {{{-10.0f, 10.0f}, {230.0f, 20.0f}}, {0.0f, 0.0f}},
    };
    // The result is a movement, not a box. The third box runs 10 past x = 200 and 5 past y = 100,
    // giving (-10, -5); the fourth is 240 wide in an area of 200, so x stays although both sides
    // stick out.
    for (const auto& c : cases) EXPECT_TRUE(near(shift_inside(c.box, canvas), c.shift));

    RecordingPainter painter;
    painter.push_clip(canvas);
    const CanvasPen pen{&painter, Color::hex(0x464e5a), Color::hex(0xffffff)};
    // The area comes from the clip pushed above. Left aligned at 180, the text would end at 218.5
    // and its padded box at 220; the whole label moves 20 px left, so the box ends at 200 and the
    // text starts at 160.
    paint_label_box(pen, {0, 1}, "6.78 kN", {180.0f, 50.0f});  // 7 × 5.5 px wide
    const auto boxes = painter.calls_of<paint::RoundedRect>();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NEAR(boxes[0].rect.max.x, 200.0f, 1e-4f);
    EXPECT_NEAR(painter.calls_of<paint::Text>()[0].anchor.x, 200.0f - 1.5f - 38.5f, 1e-4f);
}

TEST(DrawHelpers, ALabelBoxWithABoardIsProposedThereInsteadOfDrawn) {
    RecordingPainter painter;
    LabelBoard board;
    const CanvasPen pen{&painter, Color::hex(0x464e5a), Color::hex(0xffffff), &board, LabelRank::Reaction};
    // With a board in the pen, nothing reaches the painter and the proposed box is returned. Its
    // corner is 1.5 px of padding outside the text: 180 - 1.5 = 178.5 and 50 - 5.5 - 1.5 = 43.
    // Step, step count and target are kept with the label for its later placing.
    const Rect box = paint_label_box(pen, {0, 1}, "6.78 kN", {180.0f, 50.0f},
                                     LabelPlace{{3.0f, 0.0f}, 2, Vec2{170.0f, 50.0f}});
    EXPECT_TRUE(painter.calls().empty());
    ASSERT_EQ(board.size(), 1u);
    const CanvasLabel& l = board.labels().front();
    EXPECT_EQ(l.text, "6.78 kN");
    EXPECT_EQ(l.rank, LabelRank::Reaction);
    EXPECT_EQ(l.box, box);
    EXPECT_TRUE(near(l.box.min, {178.5f, 50.0f - 5.5f - 1.5f}));
    EXPECT_TRUE(near(l.step, {3.0f, 0.0f}));
    EXPECT_EQ(l.steps, 2);
    EXPECT_TRUE(near(l.target, {170.0f, 50.0f}));
    // Drawn where it is placed, it is the same label box as drawn at once.
    RecordingPainter at_once;
    paint_label_box(CanvasPen{&at_once, pen.color, pen.background}, {0, 1}, "6.78 kN", {180.0f, 50.0f});
    paint_canvas_label(painter, l, {});
    EXPECT_EQ(painter.calls(), at_once.calls());
}

TEST(DrawHelpers, TakenBoxes) {
    TakenBoxes taken;
    taken.add({{60.0f, 28.0f}, {70.0f, 36.0f}});  // across four cells
    // The first box shares x 66 to 68 and y 33 to 36 with the taken one, the second only a 1 px
    // corner. A box with a NaN side overlaps nothing.
    const struct {
        Rect box;
        bool overlaps;
    } cases[] = {
        {{{66.0f, 33.0f}, {68.0f, 40.0f}}, true},        {{{50.0f, 20.0f}, {61.0f, 29.0f}}, true},
        {{{70.0f, 28.0f}, {80.0f, 36.0f}}, false},  // touching is not overlapping
        {{{-200.0f, -90.0f}, {-100.0f, -60.0f}}, false}, {{{std::nanf(""), 30.0f}, {65.0f, 35.0f}}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(taken.overlaps(c.box), c.overlaps);
    taken.clear();
    EXPECT_FALSE(taken.overlaps({{60.0f, 28.0f}, {70.0f, 36.0f}}));
}

TEST(DrawHelpers, LabelBoxGrowsTheTextRectangle) {
    RecordingPainter painter;
    const CanvasPen pen{&painter, Color::hex(0x464e5a), Color::premultiplied(10, 10, 10, 220)};
    // Centred on (100, 50), the 22 × 11 px text with 1.5 px of padding gives a box from (87.5, 43)
    // to (112.5, 57).
    paint_label_box(pen, {1, 1}, "abcd", {100.0f, 50.0f});  // 4 × 5.5 px wide, 11 tall
    const auto boxes = painter.calls_of<paint::RoundedRect>();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(near(boxes[0].rect.min, {100.0f - 11.0f - 1.5f, 50.0f - 5.5f - 1.5f}));
    EXPECT_TRUE(near(boxes[0].rect.max, {100.0f + 11.0f + 1.5f, 50.0f + 5.5f + 1.5f}));
    EXPECT_EQ(boxes[0].corner_radius, 2.0f);
    EXPECT_EQ(boxes[0].fill, pen.background);
    EXPECT_EQ(boxes[0].stroke.width, 0.0f);
    const auto texts = painter.calls_of<paint::Text>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].style.size, 11.0f);
    EXPECT_EQ(texts[0].style.color, pen.color);
}

TEST(DrawHelpers, LabelAnchorAlignment) {
    struct Case {
        Vec2 from, to, anchor;
        Align align;
    };
    // The anchor lies 3 px beyond the first point, seen from the second, and the text extends
    // onwards from it. Alignment counts 0, 1, 2 for left, centre, right and for top, centre,
    // bottom. Equal points must leave the anchor in place instead of yielding NaN from a zero
    // length.
    const Case cases[] = {
        {{10, 0}, {0, 0}, {13, 0}, {0, 1}},    // continues to the right: left edge
        {{-10, 0}, {0, 0}, {-13, 0}, {2, 1}},  // to the left: right edge
        {{0, 10}, {0, 0}, {0, 13}, {1, 0}},    // downwards: top edge
        {{0, -10}, {0, 0}, {0, -13}, {1, 2}},  // upwards: bottom edge
        {{0, 0}, {0, 0}, {0, 0}, {1, 2}},      // no direction
    };
    for (const Case& c : cases) {
        const LabelAnchor got = label_anchor(c.from, c.to);
        EXPECT_TRUE(near(got.anchor, c.anchor));
        EXPECT_EQ(got.align, c.align);
    }
}

TEST(DrawHelpers, MomentArcPointsAndHeads) {
    for (const bool anticlockwise : {true, false}) {
        RecordingPainter painter;
        // The arc has radius 18 and spans 270 degrees over the top in 24 steps, so its ends lie 18
        // × cos 45° = 12.7279 from the centre on both axes. Screen y grows downwards, hence the
        // positive y there.
        paint_moment_arc({&painter, Color::hex(0x111111), Color::hex(0xffffff)}, anticlockwise, {0.0f, 0.0f});
        const auto arcs = painter.calls_of<paint::Polyline>();
        ASSERT_EQ(arcs.size(), 1u);
        ASSERT_EQ(arcs[0].points.size(), 25u);
        EXPECT_TRUE(near(arcs[0].points[0], {12.7279f, 12.7279f}));    // lower right
        EXPECT_TRUE(near(arcs[0].points[12], {0.0f, -18.0f}));         // top
        EXPECT_TRUE(near(arcs[0].points[24], {-12.7279f, 12.7279f}));  // lower left
        // The points run the same way for both senses; only the end that carries the head changes.
        const auto head = painter.calls_of<paint::Triangle>().at(0);
        EXPECT_TRUE(near(head.a, anticlockwise ? Vec2{-12.7279f, 12.7279f} : Vec2{12.7279f, 12.7279f}));
    }
}

TEST(LabelSpacing, RefusesCloseAnchors) {
    struct Case {
        Vec2 first, second;
        bool second_accepted;
    };
    // An anchor is refused only if it is nearer than 30 px in x and also nearer than 14 px in y:
    // (29.9, 13.9) away is refused, exactly 14 px down is accepted. NaN is refused outright. A
    // coordinate of 3e38 belongs to a cell number far beyond 32 bits, which must be clamped
    // because converting it directly would be undefined.
    const Case cases[] = {
        {{100, 100}, {120, 100}, false},  // 20 px apart on one row
        {{100, 100}, {131, 100}, true},   // 31 px
        {{100, 100}, {129.9f, 113.9f}, false},
        {{100, 100}, {100, 114}, true},
        {{-5, -5}, {10, -1}, false},  // across cell borders and negative cells
        {{0, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}, false},
        {{3e38f, 3e38f}, {-3e38f, 3e38f}, true},  // far-off cells saturate
    };
    for (const Case& c : cases) {
        LabelSpacing spacing(30.0f, 14.0f);
        // An accepted anchor is remembered, so each case needs its own grid.
        EXPECT_TRUE(spacing.try_insert(c.first));
        EXPECT_EQ(spacing.try_insert(c.second), c.second_accepted) << c.second.x << ", " << c.second.y;
    }
    LabelSpacing inf(30.0f, 14.0f);
    EXPECT_FALSE(inf.try_insert({std::numeric_limits<float>::infinity(), 0.0f}));
    EXPECT_EQ(saturating_floor_i32(1e300), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(saturating_floor_i32(-1e300), std::numeric_limits<std::int32_t>::min());
    // Rounding goes down, not towards zero; truncation would put -0.5 and 0.5 into the same cell.
    EXPECT_EQ(saturating_floor_i32(-0.5), -1);
}

TEST(DrawHelpers, SegmentBatchJoinsPiecesEndToEnd) {
    const Stroke thin{1.5f, Color::hex(0x2563eb)};
    const Stroke thick{2.5f, Color::hex(0x2563eb)};
    struct Piece {
        Vec2 a, b;
        Stroke stroke;
    };
    struct Case {
        const char* name;
        std::vector<Piece> pieces;
        std::vector<paint::Line> expected;  // in drawing order
    };
    // Pieces join when they share stroke and row or column and one ends exactly where the next
    // begins: 0 to 10, 10 to 20 and 20 to 30 become 0 to 30, whichever way each ran. In the last
    // case -0.0 and 0.0 count as one column: 4 to 1 is turned round and joined with 4 to 6 into 1
    // to 6, while 1 to 2 stays apart and comes first.
    const std::vector<Case> cases{
        {"a row in any order and direction",
         {{{20, 5}, {10, 5}, thin}, {{0, 5}, {10, 5}, thin}, {{20, 5}, {30, 5}, thin}},
         {{{0, 5}, {30, 5}, thin}}},
        {"a column", {{{3, 0}, {3, 4}, thin}, {{3, 4}, {3, 9}, thin}}, {{{3, 0}, {3, 9}, thin}}},
        {"a gap or an overlap stays apart",
         {{{0, 5}, {10, 5}, thin}, {{11, 5}, {20, 5}, thin}, {{15, 5}, {25, 5}, thin}},
         {{{0, 5}, {10, 5}, thin}, {{11, 5}, {20, 5}, thin}, {{15, 5}, {25, 5}, thin}}},
        {"rows on other lines stay apart",
         {{{0, 5}, {10, 5}, thin}, {{10, 6}, {20, 6}, thin}},
         {{{0, 5}, {10, 5}, thin}, {{10, 6}, {20, 6}, thin}}},
        {"slanted pieces are drawn as they are",
         {{{0, 0}, {10, 10}, thin}, {{10, 10}, {20, 20}, thin}},
         {{{0, 0}, {10, 10}, thin}, {{10, 10}, {20, 20}, thin}}},
        {"another stroke draws what waits first",
         {{{0, 5}, {10, 5}, thin}, {{10, 5}, {20, 5}, thick}, {{20, 5}, {30, 5}, thick}},
         {{{0, 5}, {10, 5}, thin}, {{10, 5}, {30, 5}, thick}}},
        {"a point is kept as it is", {{{4, 4}, {4, 4}, thin}}, {{{4, 4}, {4, 4}, thin}}},
        {"rows, then columns, each by its line and then along it, whatever the queue order",
         {{{3, 9}, {3, 12}, thin},
          {{5, -3}, {9, -3}, thin},
          {{-0.0f, 4}, {-0.0f, 1}, thin},
          {{-7, 5}, {-2, 5}, thin},
          {{0, 1}, {0, 2}, thin},
          {{-9, -3}, {-6, -3}, thin},
          {{0.0f, 4}, {0.0f, 6}, thin},
          {{3, -1}, {3, 2}, thin}},
         {{{-9, -3}, {-6, -3}, thin},
          {{5, -3}, {9, -3}, thin},
          {{-7, 5}, {-2, 5}, thin},
          {{0, 1}, {0, 2}, thin},
          {{-0.0f, 1}, {-0.0f, 6}, thin},
          {{3, -1}, {3, 2}, thin},
          {{3, 9}, {3, 12}, thin}}},
    };
    SegmentBatch batch;  // reused across the cases, as a frame reuses it
    for (const Case& c : cases) {
        RecordingPainter painter;
        // Adding needs the painter because a change of stroke draws the waiting pieces at once,
        // which keeps the drawing order between strokes. What still waits at the end is drawn only
        // by the flush.
        for (const Piece& p : c.pieces) batch.add(painter, p.a, p.b, p.stroke);
        batch.flush(painter);
        EXPECT_TRUE(batch.empty()) << c.name;
        const auto lines = painter.calls_of<paint::Line>();
        ASSERT_EQ(lines.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].a, c.expected[i].a) << c.name << " " << i;
            EXPECT_EQ(lines[i].b, c.expected[i].b) << c.name << " " << i;
            EXPECT_EQ(lines[i].stroke, c.expected[i].stroke) << c.name << " " << i;
        }
    }
}

TEST(DrawHelpers, GroupOrderIsAStableSortByGroupThenAlong) {
    // Random keys with many ties in both (few groups, few positions) and without, against a stable
    // sort of the pairs.
    for (const auto& [n, groups, positions] :
         {std::tuple{0, 1, 1}, std::tuple{1, 1, 1}, std::tuple{500, 7, 5}, std::tuple{3000, 300, 40},
          std::tuple{2000, 2000, 1 << 30}}) {
        const unsigned seed = 52u + static_cast<unsigned>(n);
        std::mt19937 random(seed);
        std::vector<std::uint64_t> group, along;
        for (int i = 0; i < n; ++i) {
            // Multiplying by an odd constant modulo 2^64 is one-to-one, so ties stay ties, but the
            // keys now reach into the high bits and a sort cannot get by with the low ones.
            group.push_back(random() % static_cast<unsigned>(groups) * 0x9e3779b97f4a7c15ULL);
            along.push_back(random() % static_cast<unsigned>(positions));
        }
        std::vector<std::uint32_t> expected(static_cast<std::size_t>(n));
        std::iota(expected.begin(), expected.end(), 0u);
        // With 7 groups and 5 positions, 500 entries share at most 35 different pairs, so a sort
        // that reorders ties would be noticed.
        std::stable_sort(expected.begin(), expected.end(), [&](std::uint32_t a, std::uint32_t b) {
            return std::pair{group[a], along[a]} < std::pair{group[b], along[b]};
        });
        std::vector<std::uint32_t> order;
        GroupOrderScratch scratch;
        group_order(group, along, order, scratch);
        EXPECT_EQ(order, expected) << "seed " << seed;
        // The vector still holds the first result, so the second call must replace it and not
        // append.
        group_order(group, along, order, scratch);  // the scratch reused
        EXPECT_EQ(order, expected) << "seed " << seed << ", again";
    }
    // Raw float bits compared as unsigned numbers would put negative values in reverse and tell
    // the two zeros apart.
    EXPECT_LT(ordered_bits(-1.5f), ordered_bits(-0.5f));
    EXPECT_EQ(ordered_bits(-0.0f), ordered_bits(0.0f));
    EXPECT_LT(ordered_bits(0.0f), ordered_bits(1e-30f));
    EXPECT_LT(ordered_bits(3.0f), ordered_bits(std::numeric_limits<float>::infinity()));
}

std::vector<Vec2> line_of(int points) {
    std::vector<Vec2> out;
    for (int i = 0; i < points; ++i) out.push_back({static_cast<float>(i), 0.0f});
    return out;
}

TEST(DrawHelpers, ThinOutKeepsTheLineWithinItsTolerance) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        std::vector<Vec2> points;
        std::vector<std::uint32_t> kept;
        // This default matches no index in such short lists, so no point is forced.
        std::uint32_t must_keep = ~0u;
    };
    // The tolerance includes its limit: 0.5 off the chord is dropped, 0.51 is kept. The NaN point
    // stays together with its neighbours 1 and 3, while 4 is still dropped between 3 and 5. A
    // straight run keeps a point every 32, so 70 points leave 0, 32, 64 and the end, 69.
    const Case cases[] = {
        {"a straight run keeps its ends", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, {0, 4}},
        {"half a pixel off the chord is within", {{0, 0}, {2, 0.5f}, {4, 0}}, {0, 2}},
        {"more than half a pixel is not", {{0, 0}, {2, 0.51f}, {4, 0}}, {0, 1, 2}},
        {"a corner stays", {{0, 0}, {2, 0}, {4, 0}, {4, 2}, {4, 4}}, {0, 2, 4}},
        {"a point asked for stays", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {0, 1, 3}, 1},
        {"a non-finite point keeps its neighbours",
         {{0, 0}, {1, 0}, {nan, 0}, {3, 0}, {4, 0}, {5, 0}},
         {0, 1, 2, 3, 5}},
        {"two points", {{0, 0}, {1, 1}}, {0, 1}},
        {"a long straight run keeps a point every reach", line_of(70), {0, 32, 64, 69}},
        {"one point", {{0, 0}}, {0}},
    };
    for (const Case& c : cases) {
        std::vector<std::uint32_t> kept;
        thin_out(
            c.points, 0.5f, [&](std::size_t i) { return i == c.must_keep; }, kept);
        EXPECT_EQ(kept, c.kept) << c.what;
    }
    // A sampled arc: every left-out point lies within the tolerance of the drawn line.
    std::vector<Vec2> arc;
    for (int i = 0; i <= 64; ++i) {
        // The points are about 5 px apart. A chord over four steps bows by 100 × (1 - cos 0.1) =
        // 0.4996 px, just within the tolerance; over five it would be 0.78 px.
        const float a = static_cast<float>(i) * 0.05f;
        arc.push_back({100.0f * std::cos(a), 100.0f * std::sin(a)});
    }
    std::vector<std::uint32_t> kept;
    thin_out(
        arc, 0.5f, [](std::size_t) { return false; }, kept);
    // If no point were left out, the loops below would check nothing.
    ASSERT_LT(kept.size(), arc.size());
    // Adding 1 on the left avoids subtracting from an unsigned size, which would wrap for an empty
    // result. The limit 0.25 is the tolerance squared, to match the squared distance.
    for (std::size_t k = 0; k + 1 < kept.size(); ++k)
        for (std::uint32_t j = kept[k] + 1; j < kept[k + 1]; ++j)
            EXPECT_LE(distance2_to_segment(arc[j], arc[kept[k]], arc[kept[k + 1]]), 0.25f);
}

}  // namespace canvas_pen_test
}  // namespace qv::gui::viewport::canvas
