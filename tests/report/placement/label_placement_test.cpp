/*
 * Runs the label placer on small hand-made pictures and compares the move it returns for each
 * label, or the lack of one, with an answer worked out by hand. The helpers build candidates and
 * curves, and a table feeds them to place() with hard obstacles, soft boxes and curves. Moves come
 * back in the order the labels were given, whatever order their ranks are served in, so results
 * are matched by index. Further tests stop a run partway and check the box-to-segment distance
 * alone. Page y grows downwards.
 */
#include "report/placement/label_placement.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

namespace qv::placement {
namespace label_placement_test {

constexpr Box kArea{{0.0f, 0.0f}, {400.0f, 300.0f}};

// A label 60 × 14 px (or `w` × `h`) centred on (x, y), of `rank`, with at most one ray.
Candidate label(float x, float y, Rank rank = Rank::Load, Ray ray = {}, float w = 60.0f, float h = 14.0f) {
    Candidate c;
    c.box = {{x - w / 2.0f, y - h / 2.0f}, {x + w / 2.0f, y + h / 2.0f}};
    c.rank = rank;
    // Only the first ray is set. With the default ray the label has no steps to try, so it is left
    // out when its own place is taken.
    c.rays[0] = ray;
    return c;
}

// The index counts curves in the order they were ended: 1 in two_lines() is the line at y = 60.
Candidate on_curve(Candidate c, std::uint32_t curve) {
    c.curve = curve;
    return c;
}

// A label at (100, 100) with rays down and up, 4 steps of 5 px, tried `in_turn` or step by step.
Candidate down_then_up(bool in_turn) {
    // Beside a reaction label over y 97 to 111, the way down is free only after 20 px (y 113 to
    // 127) and the way up after 15 px (y 78 to 92), so the two modes must give different answers.
    Candidate c = label(100, 100, Rank::Load, {{0.0f, 5.0f}, 4});
    c.rays[1] = {{0.0f, -5.0f}, 4};
    c.rays_in_turn = in_turn;
    return c;
}

// Two straight curves across the area: 0 along y = 100 and 1 along y = 60.
Curves two_lines() {
    Curves curves;
    for (const float y : {100.0f, 60.0f}) {
        curves.add_point({0.0f, y});
        curves.add_point({400.0f, y});
        curves.end_curve();
    }
    return curves;
}

// Two curves meeting at (200, 100): 0 rises to (200, 40), 1 rises to (200, 60).
Curves two_tips() {
    Curves curves;
    for (const Point tip : {Point{200.0f, 40.0f}, Point{200.0f, 60.0f}}) {
        curves.add_point({200.0f, 100.0f});
        curves.add_point(tip);
        curves.end_curve();
    }
    return curves;
}

// The largest of the four signed side distances, negative when the boxes overlap. Boxes over x 70
// to 130 and 131 to 191 in one row give 1. For boxes apart on both axes it is the larger axis
// distance, not the distance between corners.
float gap(const Box& a, const Box& b) {
    return std::max({b.min.x - a.max.x, a.min.x - b.max.x, b.min.y - a.max.y, a.min.y - b.max.y});
}

// The expected moves depend on kLabelGap: boxes 1 px apart (130 to 131) must be refused and boxes
// 2 px apart (111 to 113) accepted, so a gap outside that range changes the answers.
TEST(Placement, RanksRulesAndCurves) {
    const Curves lines = two_lines();
    const Curves tips = two_tips();
    // Two answers traced. The label at y = 340 ends at 347, so it moves in by 47; three steps up
    // leave 1 px to the label already there and the fourth leaves 6, hence −47 − 20 = −67. The
    // value on curve 0 starts 23 px from its own line and 3 px from the other; after 10 px both
    // are 13 px away, and a tie is enough.
    const struct Case {
        const char* name;
        std::vector<Candidate> labels;
        std::vector<Box> obstacles;
        std::vector<Box> soft;
        const Curves* curves;
        // The move of each label; none: left out.
        std::vector<std::optional<Point>> expected;
    } cases[] = {
        {"an axis letter proposed first gives way to a member's name",
         {label(100, 100, Rank::Decoration), label(110, 100, Rank::Member)},
         {},
         {},
         nullptr,
         {std::nullopt, Point{}}},
        {"the diagram's extreme comes before a reaction, a member's peak before a load",
         {label(100, 100, Rank::Reaction), label(110, 100, Rank::DiagramExtreme), label(300, 100, Rank::Load),
          label(310, 100, Rank::MemberPeak)},
         {},
         {},
         nullptr,
         {std::nullopt, Point{}, std::nullopt, Point{}}},
        {"a load comes before the other values of a diagram, and a node's name after them",
         {label(100, 100, Rank::Node), label(110, 100, Rank::Diagram), label(120, 100, Rank::Load)},
         {},
         {},
         nullptr,
         {std::nullopt, std::nullopt, Point{}}},
        {"labels closer than the gap are not both placed",
         {label(100, 100), label(161, 100), label(100, 200), label(100, 215)},
         {},
         {},
         nullptr,
         {Point{}, std::nullopt, Point{}, std::nullopt}},
        {"an obstacle keeps the gap too",
         {label(100, 100)},
         {Box{{131.0f, 0.0f}, {200.0f, 300.0f}}},
         {},
         nullptr,
         {std::nullopt}},
        {"a decoration under the labels is left where there is another place",
         {label(100, 100, Rank::Node, {{0.0f, -5.0f}, 4})},
         {},
         {Box{{60.0f, 95.0f}, {140.0f, 115.0f}}},
         nullptr,
         {Point{0.0f, -15.0f}}},
        {"… and covered where there is none",
         {label(100, 100, Rank::Node, {{0.0f, -5.0f}, 1})},
         {},
         {Box{{60.0f, 80.0f}, {140.0f, 115.0f}}},
         nullptr,
         {Point{}}},
        {"the nearest free place of any ray is taken first",
         {label(100, 104, Rank::Reaction), down_then_up(false)},
         {},
         {},
         nullptr,
         {Point{}, Point{0.0f, -15.0f}}},
        {"… or the first ray's, tried to its end, when the rays are tried in turn",
         {label(100, 104, Rank::Reaction), down_then_up(true)},
         {},
         {},
         nullptr,
         {Point{}, Point{0.0f, 20.0f}}},
        {"a label past the bottom edge moves in and steps on from there",
         {label(100, 293, Rank::DiagramExtreme), label(100, 340, Rank::Reaction, {{0.0f, -5.0f}, 4})},
         {},
         {},
         nullptr,
         {Point{}, Point{0.0f, -67.0f}}},
        {"a value nearer another curve steps on until its own is the nearer",
         {on_curve(label(100, 70, Rank::Diagram, {{0.0f, 5.0f}, 6}), 0)},
         {},
         {},
         &lines,
         {Point{0.0f, 10.0f}}},
        {"… and is left out where it cannot",
         {on_curve(label(100, 70, Rank::Diagram), 0)},
         {},
         {},
         &lines,
         {std::nullopt}},
        {"a label of no curve goes anywhere", {label(100, 70, Rank::Diagram)}, {}, {}, &lines, {Point{}}},
        {"two tips meeting the box are as near as each other",
         {on_curve(label(200, 55, Rank::Diagram), 1)},
         {},
         {},
         &tips,
         {Point{}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto moves = place(c.labels, kArea, c.obstacles, c.soft, c.curves);
        ASSERT_EQ(moves.size(), c.expected.size());
        for (std::size_t i = 0; i < moves.size(); ++i) {
            // Presence is asserted first because the lines below read both values; a label
            // expected to be left out has nothing more to compare.
            ASSERT_EQ(moves[i].has_value(), c.expected[i].has_value()) << "label " << i;
            if (!moves[i]) continue;
            EXPECT_FLOAT_EQ(moves[i]->x, c.expected[i]->x) << "label " << i;
            EXPECT_FLOAT_EQ(moves[i]->y, c.expected[i]->y) << "label " << i;
            const Box at{{c.labels[i].box.min.x + moves[i]->x, c.labels[i].box.min.y + moves[i]->y},
                         {c.labels[i].box.max.x + moves[i]->x, c.labels[i].box.max.y + moves[i]->y}};
            EXPECT_TRUE(at.min.x >= kArea.min.x && at.max.x <= kArea.max.x && at.min.y >= kArea.min.y &&
                        at.max.y <= kArea.max.y)
                << "label " << i << " crosses the edge";
            // Only the hard obstacles are checked: one case expects a label to cover a soft box.
            for (const Box& o : c.obstacles) EXPECT_GE(gap(at, o), kLabelGap) << "label " << i;
        }
    }
}

// A stop asked for while a big picture's labels are placed: those not yet placed are left out,
// and those placed before keep the places a whole run gives them.
TEST(Placement, AStopRequestLeavesTheRestOut) {
    // Labels 60 px wide stand 10 px apart in a row, so some are refused even in the whole run.
    // They share one rank, which makes the serving order the index order that the limit `kept`
    // relies on.
    std::vector<Candidate> labels;
    for (int row = 0; row < 20; ++row)
        for (int col = 0; col < 40; ++col) labels.push_back(label(10.0f + 10.0f * col, 8.0f + 15.0f * row));
    const auto whole = place(labels, kArea, {});
    for (const std::size_t stop_at : {1u, 2u}) {
        std::size_t asked = 0;
        const auto stopped = place(labels, kArea, {}, {}, nullptr, [&] { return ++asked < stop_at; });
        EXPECT_EQ(asked, stop_at);
        // The question comes up at every kCandidatesPerCheck-th candidate before that one is
        // placed, so the candidate at hand is lost too: hence the minus one.
        const std::size_t kept = stop_at * kCandidatesPerCheck - 1;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            if (i < kept) {
                ASSERT_EQ(stopped[i].has_value(), whole[i].has_value()) << i;
                if (whole[i]) {
                    EXPECT_EQ(stopped[i]->x, whole[i]->x) << i;
                }
            } else {
                EXPECT_FALSE(stopped[i]) << i;
            }
        }
    }
}

// Off the corner, (13, 14) is 3 and 4 px from (10, 10), giving 5. The last segment lies on x + y =
// 34 while the corner has 20, so the distance is 14/√2 = √98, reached at (17, 17) within the
// segment. The one across the corner lies on x + y = 16 and cuts the box with both ends outside.
TEST(Placement, DistanceBetweenABoxAndASegment) {
    const Box box{{0.0f, 0.0f}, {10.0f, 10.0f}};
    const struct {
        Point a, b;
        float distance;
    } cases[] = {
        {{5.0f, 5.0f}, {6.0f, 6.0f}, 0.0f},      // inside
        {{-5.0f, 5.0f}, {15.0f, 5.0f}, 0.0f},    // across
        {{13.0f, -5.0f}, {13.0f, 15.0f}, 3.0f},  // beside it
        {{13.0f, 14.0f}, {20.0f, 20.0f}, 5.0f},  // off its corner
        {{-4.0f, 20.0f}, {20.0f, -4.0f}, 0.0f},  // across its corner
        {{14.0f, 20.0f}, {30.0f, 4.0f}, std::sqrt(98.0f)},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(distance(box, c.a, c.b), c.distance, 1e-4f) << c.a.x << " " << c.a.y;
}

}  // namespace label_placement_test
}  // namespace qv::placement
