#include "gui/shell/label_placement.hpp"

#include "gui/shell/recording_painter.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace qv::gui {
namespace label_placement_test {

constexpr Rect kCanvas{{0.0f, 0.0f}, {400.0f, 300.0f}};

// A label whose box is `size` wide and high, centred on `at`.
CanvasLabel label(Vec2 at, Vec2 size = {60.0f, 14.0f}, LabelRank rank = LabelRank::Load, Vec2 step = {},
                  std::uint8_t steps = 0) {
    CanvasLabel l;
    l.text = "x";
    l.anchor = at;
    l.align = {1, 1};
    l.box = {at - size * 0.5f, at + size * 0.5f};
    l.step = step;
    l.steps = steps;
    l.rank = rank;
    l.target = at;
    return l;
}

Rect placed_box(const CanvasLabel& l, Vec2 move) { return {l.box.min + move, l.box.max + move}; }

// The room between two boxes: negative where they overlap.
float gap(const Rect& a, const Rect& b) {
    return std::max({b.min.x - a.max.x, a.min.x - b.max.x, b.min.y - a.max.y, a.min.y - b.max.y});
}

// Every placed box inside the canvas and at least 2 px from every other placed box.
void expect_clear(const std::vector<CanvasLabel>& labels, const std::vector<std::optional<Vec2>>& moves) {
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (!moves[i]) continue;
        const Rect a = placed_box(labels[i], *moves[i]);
        EXPECT_TRUE(a.min.x >= kCanvas.min.x && a.max.x <= kCanvas.max.x && a.min.y >= kCanvas.min.y &&
                    a.max.y <= kCanvas.max.y)
            << "label " << i << " is cut by the edge";
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            if (moves[j]) {
                EXPECT_GE(gap(a, placed_box(labels[j], *moves[j])), 2.0f) << i << " crowds " << j;
            }
        }
    }
}

TEST(LabelPlacement, Cases) {
    const struct Case {
        const char* name;
        std::vector<CanvasLabel> labels;
        std::vector<Rect> obstacles;
        // The move of each label; none: left out.
        std::vector<std::optional<Vec2>> expected;
    } cases[] = {
        {"labels clear of each other stay where they are",
         {label({100, 100}), label({200, 100})},
         {},
         {Vec2{}, Vec2{}}},
        {"a label meeting one placed before takes its first clear alternative",
         {label({100, 100}), label({130, 104}, {60, 14}, LabelRank::Load, {0, -5}, 4)},
         {},
         {Vec2{}, Vec2{0, -20}}},
        {"a label meeting one with no alternative is left out",
         {label({100, 100}), label({130, 105})},
         {},
         {Vec2{}, std::nullopt}},
        {"labels that only touch are not both placed",
         {label({100, 100}), label({160, 100})},
         {},
         {Vec2{}, std::nullopt}},
        {"labels 1 px apart are not both placed",
         {label({100, 100}), label({161, 100})},
         {},
         {Vec2{}, std::nullopt}},
        {"labels 2 px apart are both placed", {label({100, 100}), label({162, 100})}, {}, {Vec2{}, Vec2{}}},
        {"a label at the right edge moves in", {label({390, 100})}, {}, {Vec2{-20, 0}}},
        {"a label at the top-left corner moves in on both axes", {label({10, 2})}, {}, {Vec2{20, 5}}},
        {"a label moved in at the edge that then meets another tries its alternatives",
         {label({350, 100}), label({395, 100}, {60, 14}, LabelRank::Load, {0, 6}, 3)},
         {},
         {Vec2{}, Vec2{-25, 18}}},
        {"a label that keeps to its line is left out at the edge",
         [] {
             CanvasLabel l = label({395, 100});
             l.shifts_inside = false;
             return std::vector{l};
         }(),
         {},
         {std::nullopt}},
        {"a label wider than the canvas is left out", {label({200, 100}, {500, 14})}, {}, {std::nullopt}},
        {"the caption is an obstacle",
         {label({60, 20}, {60, 14}, LabelRank::Emphasised, {0, 5}, 6)},
         {Rect{{0, 0}, {200, 30}}},
         {Vec2{0, 20}}},
        {"a higher rank is placed first, whatever the order proposed",
         {label({100, 100}, {60, 14}, LabelRank::Member), label({110, 100}, {60, 14}, LabelRank::Reaction)},
         {},
         {std::nullopt, Vec2{}}},
        {"within one rank the order proposed decides",
         {label({100, 100}, {60, 14}, LabelRank::Node), label({110, 100}, {60, 14}, LabelRank::Node)},
         {},
         {Vec2{}, std::nullopt}},
        {"a box with a non-finite corner is left out",
         {label({std::numeric_limits<float>::quiet_NaN(), 100})},
         {},
         {std::nullopt}},
        {"a joint with four members' end values, each on its own member's side",
         // The column above and below, the beams left and right of the joint at (200, 150), each
         // label off the joint along its member and stepping on along it: the right beam's meets
         // the left one's and moves on to the right, the gap clear of it.
         {label({200, 120}, {70, 14}, LabelRank::Diagram, {0, -5}, 6),
          label({200, 180}, {70, 14}, LabelRank::Diagram, {0, 5}, 6),
          label({175, 150}, {70, 14}, LabelRank::Diagram, {-5, 0}, 6),
          label({225, 150}, {70, 14}, LabelRank::Diagram, {5, 0}, 6)},
         {},
         {Vec2{}, Vec2{}, Vec2{}, Vec2{25, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto moves = place_labels(c.labels, kCanvas, c.obstacles);
        ASSERT_EQ(moves.size(), c.expected.size());
        for (std::size_t i = 0; i < moves.size(); ++i) {
            ASSERT_EQ(moves[i].has_value(), c.expected[i].has_value()) << "label " << i;
            if (moves[i]) {
                EXPECT_FLOAT_EQ(moves[i]->x, c.expected[i]->x) << "label " << i;
                EXPECT_FLOAT_EQ(moves[i]->y, c.expected[i]->y) << "label " << i;
            }
        }
        expect_clear(c.labels, moves);
    }
}

TEST(LabelPlacement, ACrowdedGridDropsLabelsAndKeepsTheRestApart) {
    // A label every 20 × 10 px over the whole canvas, each 60 × 14 px with three alternatives:
    // far more than fit, so most are left out, and the placed ones neither meet nor are cut.
    std::vector<CanvasLabel> labels;
    for (float y = 0.0f; y <= 300.0f; y += 10.0f)
        for (float x = 0.0f; x <= 400.0f; x += 20.0f)
            labels.push_back(label({x, y}, {60, 14}, LabelRank::Node, {4, -3}, 3));
    const auto moves = place_labels(labels, kCanvas, {});
    std::size_t placed = 0;
    for (const auto& m : moves) placed += m.has_value();
    // At most as many as the canvas's area holds, and a good part of that.
    EXPECT_LE(placed, static_cast<std::size_t>(400 * 300 / (60 * 14)));
    EXPECT_GE(placed, 60u);
    EXPECT_LT(placed, labels.size() / 4);
    expect_clear(labels, moves);
}

TEST(LabelPlacement, LeftOutLabelsShowWhileThePointerIsOnTheirPoint) {
    std::vector<CanvasLabel> labels = {label({100, 100}), label({120, 100})};
    labels[1].text = "y";
    labels[1].target = {150, 150};
    const auto moves = place_labels(labels, kCanvas, {});
    ASSERT_FALSE(moves[1]);
    const struct {
        std::optional<Vec2> pointer;
        std::vector<std::string> drawn;
    } cases[] = {
        {std::nullopt, {"x"}},
        {Vec2{300, 300}, {"x"}},
        {Vec2{155, 158}, {"x", "y"}},  // within 12 px of its point
    };
    for (const auto& c : cases) {
        RecordingPainter painter;
        const auto boxes = paint_placed_labels(painter, labels, moves, kCanvas, c.pointer);
        std::vector<std::string> texts;
        for (const auto& t : painter.calls_of<paint::Text>()) texts.push_back(t.text);
        EXPECT_EQ(texts, c.drawn);
        EXPECT_EQ(boxes.size(), 1u);  // the boxes of the placed labels
    }
}

TEST(LabelPlacement, DecorationsAreDrawnBeneathWhereTheyWerePlacedAndShownOver) {
    // A node name and two axis letters: "X" placed with a move, "Y" left out.
    std::vector<CanvasLabel> labels = {label({100, 100}, {60, 14}, LabelRank::Node),
                                       label({200, 100}, {8, 14}, LabelRank::Decoration),
                                       label({300, 100}, {8, 14}, LabelRank::Decoration)};
    labels[0].text = "N1";
    labels[1].text = "X";
    labels[2].text = "Y";
    const std::vector<std::optional<Vec2>> moves = {Vec2{}, Vec2{6, -3}, std::nullopt};
    const Vec2 at_y{302, 101};
    const struct {
        LabelLayer layer;
        std::optional<Vec2> pointer;
        std::vector<std::string> drawn;
        std::size_t boxes;
    } cases[] = {
        {LabelLayer::Beneath, at_y, {"X"}, 1},  // what the pointer shows is never beneath
        {LabelLayer::Over, std::nullopt, {"N1"}, 1},
        {LabelLayer::Over, at_y, {"N1", "Y"}, 1},
        {LabelLayer::All, at_y, {"N1", "X", "Y"}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.layer));
        RecordingPainter painter;
        const auto boxes = paint_placed_labels(painter, labels, moves, kCanvas, c.pointer, c.layer);
        std::vector<std::string> texts;
        for (const auto& t : painter.calls_of<paint::Text>()) {
            texts.push_back(t.text);
            if (t.text == "X") {
                EXPECT_EQ(t.anchor, (Vec2{206, 97}));
            }
        }
        EXPECT_EQ(texts, c.drawn);
        EXPECT_EQ(boxes.size(), c.boxes);
    }
}

}  // namespace label_placement_test
}  // namespace qv::gui
