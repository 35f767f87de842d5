#include "gui/canvas/reactions.hpp"

#include "canvas_test_util.hpp"
#include "gui/canvas/canvas_pen.hpp"
#include "gui/shell/recording_painter.hpp"
#include "model_fixture.hpp"

#include <gtest/gtest.h>

#include <numbers>

namespace qv::gui::viewport::canvas {
namespace reactions_test {

using gui::testing::near;

class Reactions : public ::testing::Test {
protected:
    Reactions() { gui::testing::add_node(model, 1, 0.0, 0.0); }  // at screen (100, 100)
    void paint(double force_ref = 1.0, double moment_ref = 1.0, LabelBoard* labels = nullptr) {
        painter.clear();
        const ResultOverlayContext context{&painter,   &model,  gui::testing::test_view(),
                                           palette,    &units,  force_ref,
                                           moment_ref, nullptr, labels};
        paint_reactions(context, results);
    }
    // The arrow shafts (1.5 px lines), in order.
    std::vector<paint::Line> shafts() const { return painter.calls_of<paint::Line>(); }
    Model model;
    DisplayUnits units;
    CanvasPalette palette = CanvasPalette::base(false);
    analysis::CaseResults results;
    RecordingPainter painter;
};

TEST_F(Reactions, AnUpwardReactionComesFromBelowUnlessAMemberRunsDown) {
    results.support_reactions[NodeId{1}] = {std::nullopt, 10000.0, std::nullopt};
    paint();
    ASSERT_EQ(shafts().size(), 1u);
    EXPECT_TRUE(near(shafts()[0].a, {100.0f, 164.0f}));
    EXPECT_TRUE(near(shafts()[0].b, {100.0f, 122.0f}));
    EXPECT_EQ(painter.texts(), std::vector<std::string>{"10.00 kN"});
    const paint::Text label = painter.calls_of<paint::Text>()[0];
    EXPECT_TRUE(near(label.anchor, {100.0f, 167.0f}));
    EXPECT_EQ(label.style.align, (Align{1, 0}));

    // A member from the node downwards: the arrow is drawn above the node, still pointing up.
    gui::testing::add_node(model, 2, 0.0, -3.0);
    gui::testing::add_member(model, 1, 1, 2);
    paint();
    ASSERT_EQ(shafts().size(), 1u);
    EXPECT_TRUE(near(shafts()[0].a, {100.0f, 82.0f}));
    EXPECT_TRUE(near(shafts()[0].b, {100.0f, 40.0f}));
    const paint::Text above = painter.calls_of<paint::Text>()[0];
    EXPECT_TRUE(near(above.anchor, {100.0f, 37.0f}));
    EXPECT_EQ(above.style.align, (Align{1, 2}));
}

// The boxes of the proposed labels where the placement puts them; left-out ones are skipped.
std::vector<Rect> placed_boxes(const LabelBoard& board, Rect area, std::span<const Rect> obstacles = {}) {
    std::vector<Rect> out;
    const auto moves = place_labels(board.labels(), area, obstacles);
    for (std::size_t i = 0; i < moves.size(); ++i)
        if (moves[i])
            out.push_back({board.labels()[i].box.min + *moves[i], board.labels()[i].box.max + *moves[i]});
    return out;
}

TEST_F(Reactions, LabelsMoveOnAlongTheirOffsetClearOfOtherLabels) {
    // A diagram label under the support and the node's label beside it: the force label moves
    // further down, the moment label further out to the lower left.
    results.support_reactions[NodeId{1}] = {std::nullopt, 10000.0, 5000.0};
    LabelBoard board;
    paint(1.0, 1.0, &board);
    EXPECT_TRUE(painter.texts().empty());
    ASSERT_EQ(board.size(), 2u);
    EXPECT_EQ(board.labels()[0].rank, LabelRank::Reaction);
    EXPECT_TRUE(near(board.labels()[0].anchor, {100.0f, 167.0f}));
    EXPECT_TRUE(near(board.labels()[1].anchor, {78.0f, 118.0f}));
    EXPECT_TRUE(near(board.labels()[0].target, {100.0f, 100.0f}));
    const Rect area{{-400.0f, -400.0f}, {600.0f, 600.0f}};
    const Rect others[] = {{{80.0f, 165.0f}, {120.0f, 178.0f}}, {{70.0f, 117.0f}, {80.0f, 122.0f}}};
    const std::vector<Rect> boxes = placed_boxes(board, area, others);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_GT(boxes[0].min.y, board.labels()[0].box.min.y);
    EXPECT_EQ(boxes[0].min.x, board.labels()[0].box.min.x);
    EXPECT_LT(boxes[1].max.x, board.labels()[1].box.max.x);
    EXPECT_GT(boxes[1].min.y, board.labels()[1].box.min.y);
    for (const Rect& b : boxes)
        for (const Rect& o : others) EXPECT_TRUE(b.intersect(o).is_empty());
}

TEST_F(Reactions, LabelsOfCrowdedSupportsWithoutAClearPlaceAreLeftOut) {
    // Twenty supports 5 px apart along a base, inside the canvas and at its lower edge (where the
    // labels move in): every arrow is drawn; the labels that find no clear place are left out,
    // and the rest neither meet nor are cut.
    const Rect canvas{{0.0f, 0.0f}, {200.0f, 200.0f}};
    for (const double base : {0.0, -9.0}) {
        model = Model{};
        results.support_reactions.clear();
        for (int i = 0; i < 20; ++i) {
            gui::testing::add_node(model, 1 + i, 0.5 * i - 5.0, base);
            results.support_reactions[NodeId{static_cast<std::uint64_t>(1 + i)}] = {std::nullopt, 6000e3,
                                                                                    std::nullopt};
        }
        LabelBoard board;
        paint(1.0, 1.0, &board);
        EXPECT_EQ(shafts().size(), 20u);
        const std::vector<Rect> boxes = placed_boxes(board, canvas);
        ASSERT_GE(boxes.size(), 2u);
        EXPECT_LT(boxes.size(), 20u);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_TRUE(canvas.contains(boxes[i].min) && canvas.contains(boxes[i].max)) << base << ": " << i;
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_TRUE(boxes[i].intersect(boxes[j]).is_empty()) << base << ": " << i << " " << j;
        }
    }
}

TEST_F(Reactions, TurnedSupportsSplitAlongTheirAxes) {
    Support s;
    s.ux = s.uy = true;
    s.angle = std::numbers::pi / 6.0;
    model.set_support(NodeId{1}, s);
    results.support_reactions[NodeId{1}] = {std::nullopt, 2000.0, std::nullopt};
    paint();
    // s = Ry sin 30° = 1 kN along the axis, n = Ry cos 30° across it.
    EXPECT_EQ(painter.texts(), (std::vector<std::string>{"1.00 kN", "1.73 kN"}));
    ASSERT_EQ(shafts().size(), 2u);
}

TEST_F(Reactions, MomentsAndNegligibleValues) {
    struct Case {
        analysis::NodeReaction reaction;
        std::size_t texts;
    };
    const Case cases[] = {
        {{0.0, 0.0, 0.0}, 0},                      // a fixed support without reaction
        {{1e-12, std::nullopt, std::nullopt}, 0},  // far below 1e4 × 1e-9
        {{std::nullopt, std::nullopt, -5000.0}, 1},
    };
    for (const Case& c : cases) {
        results.support_reactions[NodeId{1}] = c.reaction;
        paint(1e4, 1e4);
        EXPECT_EQ(painter.texts().size(), c.texts);
    }
    // The negative moment's head is at the −π/4 end: the last shaft ends at the arc point there.
    const Vec2 end = shafts().back().b;
    EXPECT_TRUE(near(end, moment_arc_point({100.0f, 100.0f}, -std::numbers::pi_v<float> / 4.0f)));
    const paint::Text label = painter.calls_of<paint::Text>()[0];
    EXPECT_EQ(label.text, "5.00 kN·m");
    EXPECT_TRUE(near(label.anchor, {78.0f, 118.0f}));
    EXPECT_EQ(label.style.align, (Align{2, 0}));

    // Missing and far-off nodes are skipped.
    results.support_reactions.clear();
    results.support_reactions[NodeId{9}] = {1.0, 1.0, 1.0};
    gui::testing::add_node(model, 2, 100.0, 0.0);
    results.support_reactions[NodeId{2}] = {1.0, 1.0, 1.0};
    paint();
    EXPECT_TRUE(painter.calls().empty());
}

}  // namespace reactions_test
}  // namespace qv::gui::viewport::canvas
