#include "gui/viewport3d/scene.hpp"

#include "core/model/model.hpp"
#include "core/numbers.hpp"

#include <gtest/gtest.h>

#include "tests/support/model_builder.hpp"

#include <cmath>
#include <limits>

namespace qv::viewport3d {
namespace scene_test {

const SectionId kRect{1};  // 0.12 × 0.16: mesh radius 0.1
const SectionId kGeneric{2};
const SectionId kBroken{3};  // negative width
const SectionId kMissing{9};

class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        add_section(kRect, shape::Rectangular{0.12, 0.16});
        add_section(kGeneric, shape::Generic{0.01, 1e-5});
        add_section(kBroken, shape::Rectangular{-0.12, 0.16});
    }
    void add_section(SectionId id, SectionShape shape) {
        Section s;
        s.id = id;
        s.name = "S";
        s.shape = std::move(shape);
        ASSERT_TRUE(model.add_section(std::move(s)).has_value());
    }
    void node(std::uint64_t id, double x, double y) {
        Node n = qv::testing::node(id, x, y);
        ASSERT_TRUE(model.add_node(std::move(n)).has_value());
    }
    void member(std::uint64_t id, std::uint64_t from, std::uint64_t to, SectionId section = kRect) {
        Member m;
        m.id = MemberId{id};
        m.start_node = NodeId{from};
        m.end_node = NodeId{to};
        m.material_id = MaterialId{1};
        m.section_id = section;
        ASSERT_TRUE(model.add_member(std::move(m)).has_value());
    }
    Scene3d build(JointStyle style = JointStyle::Auto, double scale = 1.0,
                  std::map<NodeId, MemberId> through = {}) const {
        return build_scene(model, through, style, scale);
    }

    Model model;
};

const MemberPrism* prism_of(const SceneMember& m) { return std::get_if<MemberPrism>(&m.body); }

// The start cap outline of a member's prism (the first edges, one per loop point).
std::vector<Segment3> start_cap(const MemberPrism& prism) {
    return {prism.edges.begin(), prism.edges.begin() + 4};
}

TEST_F(SceneTest, EmptyModelsAndMembersWithoutNodes) {
    EXPECT_TRUE(build().members.empty());
    EXPECT_TRUE(build().skipped.empty());
    member(1, 1, 2);
    member(2, 2, 3);
    const auto scene = build();
    EXPECT_TRUE(scene.members.empty());
    EXPECT_EQ(scene.skipped, (std::vector<MemberId>{MemberId{1}, MemberId{2}}));
}

TEST_F(SceneTest, UndrawableMembersAreSkipped) {
    node(1, 0, 0);
    node(2, 0, 0);
    node(3, kNaN, 1);
    node(4, 1e308, 0);
    node(5, -1e308, 0);
    node(6, 1e-300, 0);
    member(1, 1, 2);  // coincident nodes
    member(2, 1, 3);  // NaN length
    member(3, 4, 5);  // infinite length
    member(4, 1, 7);  // missing node
    member(5, 1, 6);  // tiny but positive: drawn
    const auto scene = build();
    EXPECT_EQ(scene.skipped, (std::vector<MemberId>{MemberId{1}, MemberId{2}, MemberId{3}, MemberId{4}}));
    ASSERT_EQ(scene.members.size(), 1u);
    EXPECT_EQ(scene.members[0].member_id, MemberId{5});
}

TEST_F(SceneTest, SectionsWithoutSolidsBecomeCenterlines) {
    node(1, 0, 0);
    node(2, 4, 0);
    node(3, 4, 3);
    node(4, 0, 3);
    member(1, 1, 2, kGeneric);
    member(2, 2, 3, kBroken);
    member(3, 3, 4, kMissing);
    member(4, 4, 1, kRect);
    const auto scene = build();
    ASSERT_EQ(scene.members.size(), 4u);
    const bool invalid[] = {false, true, true};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto* body = std::get_if<CenterlineBody>(&scene.members[i].body);
        ASSERT_NE(body, nullptr) << i;
        EXPECT_EQ(body->invalid_section, invalid[i]) << i;
        EXPECT_EQ(scene.members[i].radius, 0.0);
        EXPECT_EQ(scene.members[i].centerline.size(), 2u);
    }
    EXPECT_EQ(scene.members[1].centerline[1], (Vec3{4, 3, 0}));
    // The solid member is trimmed as if its neighbours were not there: square at both nodes.
    const auto* prism = prism_of(scene.members[3]);
    ASSERT_NE(prism, nullptr);
    EXPECT_NEAR(scene.members[3].radius, 0.1, 1e-15);
    for (const auto& e : start_cap(*prism)) EXPECT_NEAR(e.start.y, 3.0, 1e-15);

    // An unusable profile scale leaves every member a centerline.
    for (const auto& m : build(JointStyle::Auto, 0.0).members) {
        EXPECT_TRUE(std::holds_alternative<CenterlineBody>(m.body));
    }
}

TEST_F(SceneTest, LongMembersAreCutIntoAtMost24Pieces) {
    node(1, 0, 0);
    node(2, 10, 0);
    node(3, 10.3, 0);
    member(1, 1, 2);
    member(2, 2, 3);
    const auto scene = build(JointStyle::Overlap);
    ASSERT_EQ(scene.members.size(), 2u);
    EXPECT_EQ(scene.members[0].centerline.size(), 25u);
    EXPECT_EQ(scene.members[1].centerline.size(), 3u);
    EXPECT_EQ(scene.members[0].centerline.front(), (Vec3{0, 0, 0}));
    EXPECT_EQ(scene.members[0].centerline.back(), (Vec3{10, 0, 0}));
    const auto* prism = prism_of(scene.members[1]);
    ASSERT_NE(prism, nullptr);
    EXPECT_EQ(prism->triangles.size(), 2u * 8 + 4);
    // Both keep a coarse form of one piece: the same caps and cap outlines, one side quad and
    // one crease line per piece of the whole member.
    for (const SceneMember& m : scene.members) {
        const auto* full = prism_of(m);
        ASSERT_TRUE(full && m.coarse);
        EXPECT_EQ(m.coarse->triangles.size(), 8u + 4);
        EXPECT_EQ(m.coarse_outlines, 8u);
        ASSERT_EQ(m.coarse->edges.size(), 8u + 4);
        for (std::size_t i = 0; i < 8; ++i) {
            EXPECT_EQ(m.coarse->edges[i].start, full->edges[i].start);
            EXPECT_EQ(m.coarse->edges[i].end, full->edges[i].end);
        }
        EXPECT_EQ(m.coarse->edges[8].start, full->edges[8].start);
        EXPECT_EQ(m.coarse->edges[8].end, full->edges[8 + m.centerline.size() - 2].end);
    }
    // Profile scale 2: half as many pieces of twice the size, twice the pick radius; a member
    // of one piece has no coarse form.
    const auto doubled = build(JointStyle::Overlap, 2.0);
    EXPECT_EQ(doubled.members[0].centerline.size(), 25u);
    EXPECT_EQ(doubled.members[1].centerline.size(), 2u);
    EXPECT_NEAR(doubled.members[1].radius, 0.2, 1e-15);
    EXPECT_FALSE(doubled.members[1].coarse);
    EXPECT_EQ(doubled.members[1].coarse_outlines, 0u);
}

TEST_F(SceneTest, CornersAreMiteredUnlessTheJointsOverlap) {
    node(1, 0, 0);
    node(2, 4, 0);
    node(3, 4, 3);
    member(1, 1, 2);
    member(2, 2, 3);
    // Overlap: square ends at the corner node.
    const auto square = build(JointStyle::Overlap);
    const auto* beam = prism_of(square.members[0]);
    ASSERT_NE(beam, nullptr);
    for (std::size_t i = 4; i < 8; ++i) EXPECT_NEAR(beam->edges[i].start.x, 4.0, 1e-15);

    // Auto: both faces on the 45° line through the corner, set back by the lateral coordinate.
    for (const JointStyle style : {JointStyle::Auto, JointStyle::Miter}) {
        const auto mitred = build(style);
        const auto* b = prism_of(mitred.members[0]);
        const auto* c = prism_of(mitred.members[1]);
        ASSERT_TRUE(b && c);
        for (std::size_t i = 4; i < 8; ++i) {
            const Vec3 p = b->edges[i].start;  // beam end cap
            EXPECT_NEAR(4.0 - p.x, p.y, 1e-12);
        }
        for (std::size_t i = 0; i < 4; ++i) {
            const Vec3 p = c->edges[i].start;  // column start cap
            EXPECT_NEAR(p.y, 4.0 - p.x, 1e-12);
        }
    }
    // The member named as running through keeps a square end beyond the node.
    const auto through = build(JointStyle::Auto, 1.0, {{NodeId{2}, MemberId{2}}});
    const auto* beam_cut = prism_of(through.members[0]);
    const auto* column = prism_of(through.members[1]);
    for (std::size_t i = 4; i < 8; ++i) EXPECT_NEAR(beam_cut->edges[i].start.x, 4.0 - 0.08, 1e-12);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(column->edges[i].start.y, -0.08, 1e-12);
}

}  // namespace scene_test
}  // namespace qv::viewport3d
