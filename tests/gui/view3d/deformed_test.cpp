/*
 * Tests how analysis results become 3D geometry. deformed_path samples a member's deflection
 * polynomials into stations, build_deformed_scene turns those paths into bodies and collects the
 * members it cannot draw, and node_points moves the nodes by the same kind of scaled displacement.
 * scene_bounds and view_box then give the box that encloses the outcome. Throughout, missing or
 * non-finite data must lead to no value or a skipped item, never to broken coordinates.
 */
#include "gui/view3d/deformed.hpp"

#include "analysis/results.hpp"
#include "core/model/model.hpp"
#include "core/numbers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qv::viewport3d {
namespace deformed_test {

// A member along +x from `start` over `length` with u(x) and v(x) linear: u0 + u1·x, v0 + v1·x.
analysis::MemberDeflection linear_deflection(qv::Vec2 start, double length, double u1, double v1) {
    // Both constant terms are zero, so the start point does not move, and u1 and v1 are the
    // slopes. With the direction along +x, u acts along global x and v along global y.
    analysis::MemberDeflection d;
    d.start = start;
    d.length = length;
    d.direction = {1.0, 0.0};
    d.u = PiecewisePolynomial::single_segment({0.0, u1}, length);
    d.v = PiecewisePolynomial::single_segment({0.0, v1}, length);
    return d;
}

TEST(DeformedPath, StationsMoveAndTurnWithTheDeflection) {
    const auto d = linear_deflection({1.0, 2.0}, 2.0, 0.0, 0.1);
    const auto path = deformed_path(d, 2.0);
    ASSERT_TRUE(path);
    // 25 stations split the length into 24 equal steps, both ends included.
    ASSERT_EQ(path->size(), 25u);
    // The scale applies to the slope too: 2 · 0.1 = 0.2, so the direction is (1, 0.2) divided by
    // its length.
    const double n = std::hypot(1.0, 0.2);
    for (std::size_t i = 0; i < path->size(); ++i) {
        const double x = 2.0 * static_cast<double>(i) / 24.0;
        const PathStation& s = (*path)[i];
        EXPECT_NEAR(s.point.x, 1.0 + x, 1e-12);
        EXPECT_NEAR(s.point.y, 2.0 + 2.0 * 0.1 * x, 1e-12);
        EXPECT_EQ(s.point.z, 0.0);
        EXPECT_NEAR(s.direction.x, 1.0 / n, 1e-12);
        EXPECT_NEAR(s.direction.y, 0.2 / n, 1e-12);
        EXPECT_FALSE(s.cut_a || s.cut_b);
        EXPECT_EQ(s.cap, 0.0);
    }
    // A strongly shortened member keeps a forward direction (a ≥ 1e-6).
    const auto squashed = deformed_path(linear_deflection({0, 0}, 1.0, -1.0, 0.0), 5.0);
    ASSERT_TRUE(squashed);
    // The stretch along the axis would be 1 + 5 · (−1) = −4, which points backwards. Held at 1e-6
    // and then normalised, it gives exactly 1.
    EXPECT_EQ((*squashed)[3].direction.x, 1.0);
}

TEST(DeformedPath, UnusableDeflectionsGiveNone) {
    struct Case {
        const char* name;
        analysis::MemberDeflection d;
        double scale;
    };
    auto short_v = linear_deflection({0, 0}, 2.0, 0.0, 0.1);
    short_v.v = PiecewisePolynomial::single_segment({0.0, 0.1}, 1.0);  // no slope beyond x = 1
    auto nan_u = linear_deflection({0, 0}, 2.0, kNaN, 0.0);
    auto no_curves = linear_deflection({0, 0}, 2.0, 0.0, 0.0);
    no_curves.u = {};
    auto nan_start = linear_deflection({kNaN, 0}, 2.0, 0.0, 0.0);
    // Each case spoils one input, and a single bad station rejects the whole path. short_v ends at
    // x = 1 of a length of 2, so stations 0 to 12 are still covered and station 13 is the first
    // without a slope. The last scale overflows to infinity.
    const std::vector<Case> cases{{"slope missing at a station", short_v, 1.0},
                                  {"non-finite slope", nan_u, 1.0},
                                  {"no curve", no_curves, 1.0},
                                  {"non-finite point", nan_start, 1.0},
                                  {"infinite scale", linear_deflection({0, 0}, 2.0, 0.0, 0.1), 1e308 * 10}};
    for (const auto& k : cases) EXPECT_FALSE(deformed_path(k.d, k.scale)) << k.name;
}

class DeformedSceneTest : public ::testing::Test {
protected:
    // Nodes lie at x = 0, 2 and 4. Members 1 and 2 join neighbours, and member 3 spans both. Their
    // sections are a rectangle, a generic shape and a missing one, which gives one member for each
    // kind of body in the scene.
    DeformedSceneTest() {
        Section rect;
        rect.id = SectionId{1};
        rect.name = "R";
        rect.shape = shape::Rectangular{0.1, 0.2};
        EXPECT_TRUE(model.add_section(rect).has_value());
        Section generic;
        generic.id = SectionId{2};
        generic.name = "G";
        generic.shape = shape::Generic{0.01, 1e-5};
        EXPECT_TRUE(model.add_section(generic).has_value());
        for (std::uint64_t i = 1; i <= 3; ++i) {
            Node n;
            n.id = NodeId{i};
            n.x = 2.0 * static_cast<double>(i - 1);
            n.y = 0.0;
            EXPECT_TRUE(model.add_node(n).has_value());
        }
        add_member(1, 1, 2, SectionId{1});
        add_member(2, 2, 3, SectionId{2});
        add_member(3, 1, 3, SectionId{9});  // missing section
        result.member_deflections[MemberId{1}] = linear_deflection({0, 0}, 2.0, 0.0, 0.01);
        result.member_deflections[MemberId{2}] = linear_deflection({2, 0}, 2.0, 0.0, 0.01);
        result.member_deflections[MemberId{3}] = linear_deflection({0, 0}, 4.0, 0.0, 0.0);
    }
    // No material is ever added to this model and member 3 names a missing section, yet add_member
    // accepts them. The scene builder must therefore handle references that lead nowhere.
    void add_member(std::uint64_t id, std::uint64_t a, std::uint64_t b, SectionId section) {
        Member m;
        m.id = MemberId{id};
        m.start_node = NodeId{a};
        m.end_node = NodeId{b};
        m.material_id = MaterialId{1};
        m.section_id = section;
        EXPECT_TRUE(model.add_member(m).has_value());
    }
    Model model;
    analysis::CaseResults result;
};

TEST_F(DeformedSceneTest, MembersFollowTheirDeflectedPaths) {
    SectionMeshCache meshes;
    const Scene3d scene = build_deformed_scene(model, result, {}, JointStyle::Auto, 1.0, 3.0, meshes);
    EXPECT_TRUE(scene.skipped.empty());
    ASSERT_EQ(scene.members.size(), 3u);
    const SceneMember& solid = scene.members[0];
    EXPECT_TRUE(std::holds_alternative<MemberPrism>(solid.body));
    ASSERT_EQ(solid.centerline.size(), 25u);
    // The free end deflects by 0.01 · 2 = 0.02, drawn at scale 3 as 0.06.
    EXPECT_NEAR(solid.centerline.back().y, 3.0 * 0.01 * 2.0, 1e-12);
    // The radius reaches from the centreline to a corner of the 0.1 × 0.2 rectangle: half the
    // diagonal, about 0.112.
    EXPECT_NEAR(solid.radius, std::hypot(0.05, 0.1), 1e-12);
    const auto* generic = std::get_if<CenterlineBody>(&scene.members[1].body);
    ASSERT_TRUE(generic);
    // A generic section is valid but is drawn as a centreline only. The flag tells it apart from
    // member 3, whose section does not exist.
    EXPECT_FALSE(generic->invalid_section);
    const auto* missing = std::get_if<CenterlineBody>(&scene.members[2].body);
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->invalid_section);
    EXPECT_EQ(scene.members[2].radius, 0.0);
    // The shared mesh cache holds each section once.
    EXPECT_EQ(meshes.size(), 3u);
    EXPECT_TRUE(meshes.at(SectionId{1}));
    EXPECT_FALSE(meshes.at(SectionId{9}));
}

TEST_F(DeformedSceneTest, MembersWithoutAUsableDeflectionAreSkipped) {
    // Member 2 loses its entry altogether, while member 3 keeps one whose u has no curve. Both
    // must end up in skipped, and the scene then holds fewer members than the model.
    result.member_deflections.erase(MemberId{2});
    result.member_deflections[MemberId{3}].u = {};
    SectionMeshCache meshes;
    const Scene3d scene = build_deformed_scene(model, result, {}, JointStyle::Auto, 1.0, 3.0, meshes);
    EXPECT_EQ(scene.skipped, (std::vector<MemberId>{MemberId{2}, MemberId{3}}));
    ASSERT_EQ(scene.members.size(), 1u);
    EXPECT_EQ(scene.members[0].member_id, MemberId{1});
}

TEST_F(DeformedSceneTest, NodePointsMoveByTheScaledDisplacement) {
    // A missing component counts as no movement, and the third one does not shift the point. At
    // scale 2, node 1 moves to x = 0.2, and node 2 stays at x = 2 with y = −0.4. Node 3 is dropped
    // because of its NaN.
    result.node_displacements[NodeId{1}] = {0.1, std::nullopt, 0.0};
    result.node_displacements[NodeId{2}] = {0.0, -0.2, std::nullopt};
    result.node_displacements[NodeId{3}] = {kNaN, 0.0, 0.0};
    const auto moved = node_points(model, &result, 2.0);
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_EQ(moved[0].id, NodeId{1});
    EXPECT_EQ(moved[0].point, (Vec3{0.2, 0.0, 0.0}));
    EXPECT_EQ(moved[1].point, (Vec3{2.0, -0.4, 0.0}));
    // Without results the nodes stay at their model positions, the scale has no effect, and node 3
    // is back.
    const auto still = node_points(model, nullptr, 2.0);
    ASSERT_EQ(still.size(), 3u);
    EXPECT_EQ(still[2].point, (Vec3{4.0, 0.0, 0.0}));
}

TEST(ViewBox, NodesAndSceneGeometry) {
    Model empty;
    // With neither nodes nor scene geometry there is nothing to enclose, so view_box supplies a
    // fixed box, while scene_bounds gives no value.
    EXPECT_EQ(view_box(empty, {}), (ViewBox{{-1, -1, 0}, {10, 6, 0}}));
    EXPECT_FALSE(scene_bounds({}));

    Model one;
    Node n;
    n.id = NodeId{1};
    n.x = 3.0;
    n.y = -2.0;
    ASSERT_TRUE(one.add_node(n).has_value());
    Node bad;
    // The model accepts a node at NaN, so the box has to leave it out. Only node 1 counts, and the
    // box shrinks to a single point.
    bad.id = NodeId{2};
    bad.x = kNaN;
    ASSERT_TRUE(one.add_node(bad).has_value());
    EXPECT_EQ(view_box(one, {}), (ViewBox{{3, -2, 0}, {3, -2, 0}}));

    // Scene points off the plane widen z, which still includes 0 with nodes.
    Scene3d scene;
    SceneMember m;
    // The NaN point is skipped as a whole: its y and z of 0 would otherwise pull the lower corner
    // below 1 and 0.2.
    m.centerline = {{1, 1, 0.5}, {2, 2, 0.7}, {kNaN, 0, 0}};
    MemberPrism prism;
    // Prism edges count as well as the centreline; here they set the x range 0 to 9 and the upper
    // corner.
    prism.edges = {{{0, 5, 0.2}, {9, 5, 0.9}}};
    m.body = prism;
    scene.members.push_back(m);
    EXPECT_EQ(scene_bounds(scene), (ViewBox{{0, 1, 0.2}, {9, 5, 0.9}}));
    // Node 1 at (3, −2, 0) lowers the scene's box to y = −2 and z = 0.
    EXPECT_EQ(view_box(one, scene), (ViewBox{{0, -2, 0}, {9, 5, 0.9}}));
    // Without nodes the scene's box is used alone, and the fixed fallback box is not merged in.
    EXPECT_EQ(view_box(empty, scene), (ViewBox{{0, 1, 0.2}, {9, 5, 0.9}}));
}

}  // namespace deformed_test
}  // namespace qv::viewport3d
