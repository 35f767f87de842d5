/*
 * Checks which node or member lies under the pointer, using a camera set up so that scene metres
 * convert easily to screen points. The helpers front and member build that camera and small scene
 * members; the tests then go from the comparison of two hits, through nodes and members, to the
 * conditions under which nothing is picked. Most cases put the pointer at the centre of the
 * rectangle, where the world origin lands, so a coordinate of 0.05 m reads as 5 points away.
 */
#include "gui/view3d/pick.hpp"
#include "core/numbers.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace qv::viewport3d {
namespace pick_test {

const ViewRect kRect{0, 0, 800, 600};  // centre (400, 300)

// Front orthographic view: a world point (x, y, z) lands at (400 + s0·x, 300 − s0·y) with
// depth 20 − z; the distance is chosen so that one metre is 100 points.
OrbitCamera front(bool perspective = false) {
    OrbitCamera c;
    c.yaw = 0.0;
    c.pitch = 0.0;
    c.perspective = perspective;
    // Half the view height is 300 points, and at 100 points per metre that is 3 m, which gives a
    // distance of about 8.24. In perspective the same scale holds only at the depth of the origin.
    c.distance = 300.0 / (0.36397023426620234 * 100.0);
    return c;
}

SceneMember member(std::uint64_t id, std::vector<Vec3> centerline, double radius) {
    SceneMember m;
    m.member_id = MemberId{id};
    m.centerline = std::move(centerline);
    // The body is the same for each member built here, so cases differ only in id, centreline and
    // radius. The radius is in metres: 0.2 is drawn as 20 points.
    m.body = CenterlineBody{};
    m.radius = radius;
    return m;
}

TEST(Pick, PickRuleCompares1PointTiesByDepth) {
    struct Case {
        float d_new, d_best;
        double z_new, z_best;
        bool wins;
    };
    // Distances up to and including 1 point apart count as a tie, which the nearer depth decides:
    // 5.8 beats 5.0 when it is nearer, but 8.0 never beats 3.0. The last two rows have equal
    // depths, and there the candidate loses, even when it is exactly 1 point closer on screen, so
    // the hit found first stays.
    for (const Case k : {Case{5.8f, 5.0f, 1.0, 0.0, true}, Case{5.0f, 5.8f, 0.0, 1.0, false},
                         Case{8.0f, 3.0f, 5.0, 0.0, false}, Case{3.0f, 8.0f, 0.0, 5.0, true},
                         Case{4.0f, 5.0f, 0.0, 0.0, false}, Case{4.0f, 4.0f, 0.0, 0.0, false}}) {
        // Larger z is nearer to the eye (smaller depth).
        const PickHit candidate{1, 20.0 - k.z_new, k.d_new, false};
        const PickHit best{2, 20.0 - k.z_best, k.d_best, false};
        EXPECT_EQ(beats(candidate, best), k.wins) << k.d_new << " vs " << k.d_best;
    }
}

TEST(Pick, NodesWithin11PointsTieByDepth) {
    const OrbitCamera cam = front();
    const ScreenPoint pointer{400, 300};
    struct Case {
        const char* name;
        std::vector<NodePoint> nodes;
        Hover hover;
    };
    // The first two cases swap the order of the nodes to show that the result does not depend on
    // it; the hover carries the node's id, not its index. The reach includes its limit: 0.11 m is
    // 11 points and picks, 0.111 m is 11.1 points and does not. A NaN point is skipped without
    // hiding the valid node after it.
    const std::vector<Case> cases{
        {"5.0 and 5.8 points: the nearer in depth",
         {{NodeId{1}, {0.05, 0, 0}}, {NodeId{2}, {0.058, 0, 1}}},
         {HoverKind::Node, 2}},
        {"the same, other order",
         {{NodeId{1}, {0.058, 0, 1}}, {NodeId{2}, {0.05, 0, 0}}},
         {HoverKind::Node, 1}},
        {"3 and 8 points: the closer on screen",
         {{NodeId{1}, {0.03, 0, 0}}, {NodeId{2}, {0.08, 0, 5}}},
         {HoverKind::Node, 1}},
        {"beyond 11 points: nothing", {{NodeId{1}, {0.111, 0, 0}}}, {}},
        {"exactly 11 points", {{NodeId{1}, {0, 0.11, 0}}}, {HoverKind::Node, 1}},
        {"non-finite point ignored",
         {{NodeId{1}, {kNaN, 0, 0}}, {NodeId{2}, {0.1, 0, 0}}},
         {HoverKind::Node, 2}},
    };
    for (const auto& k : cases)
        EXPECT_EQ(pick({}, k.nodes, cam, kRect, pointer, true, false), k.hover) << k.name;
}

TEST(Pick, MembersByCenterlineAndDrawnRadius) {
    const OrbitCamera cam = front();
    const ScreenPoint pointer{400, 300};
    struct Case {
        const char* name;
        std::vector<SceneMember> members;
        std::vector<NodePoint> nodes;
        Hover hover;
    };
    // Nodes come before members, whatever their distances. Among members, being inside the drawn
    // radius comes before closeness to the centreline: member 1 is 2 points away with a radius of
    // 1 point, so it loses to member 2, 5 points away with a radius of 10. Outside the radius a
    // line is reached up to 6 points, measured to the segment and not to its extension, so a start
    // 7 points away misses.
    const std::vector<Case> cases{
        {"a node 10 points away beats a member under the pointer",
         {member(7, {{-1, 0, 0}, {1, 0, 0}}, 0.2)},
         {{NodeId{3}, {0.1, 0, 0}}},
         {HoverKind::Node, 3}},
        {"inside the section beats a centerline 2 points away",
         {member(1, {{-1, 0.02, 0}, {1, 0.02, 0}}, 0.01), member(2, {{-1, 0.05, 0}, {1, 0.05, 0}}, 0.1)},
         {},
         {HoverKind::Member, 2}},
        {"between two insides the nearer wins",
         {member(1, {{-1, 0, 0}, {1, 0, 0}}, 0.2), member(2, {{-1, 0.05, 1}, {1, 0.05, 1}}, 0.2),
          member(3, {{-1, 0.01, -1}, {1, 0.01, -1}}, 0.2)},
         {},
         {HoverKind::Member, 2}},
        {"a centerline body within 6 points",
         {member(4, {{-1, 0.06, 0}, {1, 0.06, 0}}, 0.0)},
         {},
         {HoverKind::Member, 4}},
        {"a centerline body beyond 6 points", {member(4, {{-1, 0.061, 0}, {1, 0.061, 0}}, 0.0)}, {}, {}},
        {"beyond the segment end", {member(5, {{0.07, 0, 0}, {1, 0, 0}}, 0.0)}, {}, {}},
        {"the later segment of one member when nearer",
         {member(6, {{-1, 0.03, 0}, {0, 0.03, 0}, {0, -0.035, 2}, {1, -0.035, 2}}, 0.0)},
         {},
         {HoverKind::Member, 6}},
        {"non-finite centerline", {member(8, {{kNaN, 0, 0}, {1, 0, 0}}, 1.0)}, {}, {}},
    };
    for (const auto& k : cases) {
        Scene3d scene;
        scene.members = k.members;
        EXPECT_EQ(pick(scene, k.nodes, cam, kRect, pointer, true, false), k.hover) << k.name;
    }
}

TEST(Pick, NearLimitDraggingAndMissingPointerPickNothing) {
    Scene3d scene;
    scene.members = {member(1, {{-1, 0, 0}, {1, 0, 0}}, 0.2)};
    const std::vector<NodePoint> nodes{{NodeId{1}, {0, 0, 0}}};
    const OrbitCamera cam = front();
    const ScreenPoint pointer{400, 300};
    // The same scene first yields a node, so the empty results that follow come from the flags or
    // the missing pointer and not from the scene.
    EXPECT_EQ(pick(scene, nodes, cam, kRect, pointer, true, false).kind, HoverKind::Node);
    EXPECT_EQ(pick(scene, nodes, cam, kRect, pointer, true, true), Hover{});  // dragging
    EXPECT_EQ(pick(scene, nodes, cam, kRect, pointer, false, false), Hover{});
    EXPECT_EQ(pick(scene, nodes, cam, kRect, std::nullopt, true, false), Hover{});

    // Behind the perspective near limit: never picked.
    const OrbitCamera persp = front(true);
    Scene3d behind;
    // In the front view the eye looks from +z, so this puts the member 1 m behind it. The radius
    // of 10 m makes sure that only the depth can rule it out.
    const double z = persp.distance + 1.0;
    behind.members = {member(2, {{-1, 0, z}, {1, 0, z}}, 10.0)};
    EXPECT_EQ(pick(behind, {}, persp, kRect, pointer, true, false), Hover{});
    // In perspective the drawn radius grows nearer the eye.
    const auto far =
        pick_polyline(persp, kRect, {400, 315}, std::vector<Vec3>{{-1, 0, 0}, {1, 0, 0}}, 1, 0.1);
    EXPECT_FALSE(far);  // 15 points off, radius 10 points, beyond the 6-point line reach
    // Halving the depth doubles the scale from 100 to 200 points per metre, so the same 0.1 m
    // radius now covers the pointer 15 points away.
    const double near_z = persp.distance / 2.0;
    const auto near =
        pick_polyline(persp, kRect, {400, 315}, std::vector<Vec3>{{-1, 0, near_z}, {1, 0, near_z}}, 1, 0.1);
    ASSERT_TRUE(near);
    EXPECT_TRUE(near->inside);  // radius 20 points
    EXPECT_NEAR(near->depth, persp.distance / 2.0, 1e-9);
}

}  // namespace pick_test
}  // namespace qv::viewport3d
