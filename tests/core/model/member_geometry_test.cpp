/*
 * Checks the questions a Model answers about its members and nodes: lengths, directions, bounding
 * box, axial bars, stiffness and display names. The model accepts members whose nodes, section or
 * material do not exist, so the queries have to find such gaps and name the missing object in
 * their error. Most tests build a small model and then query it, often with coincident nodes, huge
 * or tiny coordinates, or NaN. The last ones check predicates on releases, supports and load
 * combinations without a model.
 */
#include "core/model/member_geometry.hpp"

#include <gtest/gtest.h>

#include "core/numbers.hpp"
#include "tests/support/expected.hpp"
#include "tests/support/model_builder.hpp"

#include <cmath>
#include <limits>

namespace qv {
namespace member_geometry_test {

using qv::testing::frame_member;
using qv::testing::node;

using qv::testing::outcome_text;

TEST(MemberGeometry, LengthDirectionAndEndPoints) {
    Model model;
    ASSERT_TRUE(model.add_node(node(1, 0, 0)));
    ASSERT_TRUE(model.add_node(node(2, 3, 4)));
    ASSERT_TRUE(model.add_member(frame_member(3, 1, 2)));
    // Taken after the last change to the model; the queries below must leave it as it is.
    const std::uint64_t revision = model.revision();

    EXPECT_EQ(model.member_length(MemberId{3}), 5.0);
    const auto direction = model.member_direction(MemberId{3});
    ASSERT_TRUE(direction);
    EXPECT_DOUBLE_EQ(direction->x, 0.6);
    EXPECT_DOUBLE_EQ(direction->y, 0.8);
    EXPECT_EQ(model.member_end_points(MemberId{3}), (EndPoints{{0, 0}, {3, 4}}));
    EXPECT_EQ(geometry::distance({0, 0}, {3, 4}), 5.0);
    EXPECT_EQ(model.revision(), revision);
}

TEST(MemberGeometry, DegenerateAndMissing) {
    Model model;
    ASSERT_TRUE(model.add_node(node(1, 2, 2)));
    ASSERT_TRUE(model.add_node(node(2, 2, 2)));
    // The distance between these two nodes is 2e308, beyond the largest double of about 1.8e308,
    // so it overflows to infinity although both coordinates are finite.
    ASSERT_TRUE(model.add_node(node(3, 1e308, 0)));
    ASSERT_TRUE(model.add_node(node(4, -1e308, 0)));
    ASSERT_TRUE(model.add_node(node(5, 0, 0)));
    ASSERT_TRUE(model.add_node(node(6, 1e-320, 0)));
    ASSERT_TRUE(model.add_member(frame_member(1, 1, 2)));  // coincident nodes
    ASSERT_TRUE(model.add_member(frame_member(2, 3, 4)));  // overflowing difference
    ASSERT_TRUE(model.add_member(frame_member(3, 8, 9)));  // both nodes missing
    ASSERT_TRUE(model.add_member(frame_member(4, 1, 9)));  // end node missing
    ASSERT_TRUE(model.add_member(frame_member(5, 5, 6)));  // subnormal length

    // Zero is a valid length, but it gives no direction, so only the direction fails. An infinite
    // length fails in both queries.
    EXPECT_EQ(model.member_length(MemberId{1}), 0.0);
    EXPECT_EQ(outcome_text(model.member_direction(MemberId{1})), "member 1 has zero or non-finite length");
    EXPECT_EQ(outcome_text(model.member_length(MemberId{2})), "member 2 has zero or non-finite length");
    EXPECT_EQ(outcome_text(model.member_direction(MemberId{2})), "member 2 has zero or non-finite length");
    // End points are just the coordinates of the nodes, so they do not depend on a usable length.
    EXPECT_TRUE(model.member_end_points(MemberId{2}).has_value());

    for (const auto& text :
         {outcome_text(model.member_length(MemberId{3})), outcome_text(model.member_direction(MemberId{3})),
          outcome_text(model.member_end_points(MemberId{3}))}) {
        // Nodes 8 and 9 are both missing; the start node is looked up first and is the one named.
        EXPECT_EQ(text, "node 8 does not exist");
    }
    EXPECT_EQ(outcome_text(model.member_length(MemberId{4})), "node 9 does not exist");
    EXPECT_EQ(outcome_text(model.member_length(MemberId{9})), "member 9 does not exist");
    // The length of 1e-320 is subnormal and its square underflows to zero, yet the direction must
    // still come out as an exact unit vector.
    EXPECT_EQ(model.member_direction(MemberId{5}), (Vec2{1.0, 0.0}));
}

TEST(MemberGeometry, MembersAtNodeAndBoundingBox) {
    Model model;
    EXPECT_FALSE(model.bounding_box().has_value());
    ASSERT_TRUE(model.add_node(node(1, 2, 3)));
    EXPECT_EQ(model.bounding_box(), (BoundingBox{{2, 3}, {2, 3}}));
    ASSERT_TRUE(model.add_node(node(2, -1, 5)));
    ASSERT_TRUE(model.add_node(node(3, 4, -2)));
    // Minimum and maximum are taken for x and y separately, so a corner need not be a node: (-1,
    // -2) combines node 2 with node 3.
    EXPECT_EQ(model.bounding_box(), (BoundingBox{{-1, -2}, {4, 5}}));

    ASSERT_TRUE(model.add_member(frame_member(5, 2, 1)));
    ASSERT_TRUE(model.add_member(frame_member(2, 1, 3)));
    ASSERT_TRUE(model.add_member(frame_member(7, 1, 1)));
    ASSERT_TRUE(model.add_member(frame_member(4, 2, 3)));
    // The result is sorted by ID, not by the order of adding. Member 7 starts and ends at node 1
    // but is listed once, and member 4 does not touch the node.
    EXPECT_EQ(model.members_at_node(NodeId{1}), (std::vector{MemberId{2}, MemberId{5}, MemberId{7}}));
    EXPECT_TRUE(model.members_at_node(NodeId{42}).empty());

    ASSERT_TRUE(model.add_node(node(9, 0, kNaN)));
    // One coordinate that is not finite voids the whole box, even with valid nodes around it.
    EXPECT_FALSE(model.bounding_box().has_value());
    ASSERT_TRUE(model.replace_node(node(9, kInf, 0)));
    EXPECT_FALSE(model.bounding_box().has_value());
}

// A frame member counts as an axial bar only with a moment hinge at both ends, no other release,
// and a section whose inertia is exactly zero. The four sections differ only in inertia, the
// second value: 0.0, 1e-12, -0.0 and NaN. -0.0 equals zero and passes; NaN does not.
TEST(MemberGeometry, AxialBars) {
    Model model;
    Section generic;
    generic.id = SectionId{1};
    generic.shape = shape::Generic{0.01, 0.0};
    ASSERT_TRUE(model.add_section(generic));
    generic.id = SectionId{2};
    generic.shape = shape::Generic{0.01, 1e-12};
    ASSERT_TRUE(model.add_section(generic));
    generic.id = SectionId{3};
    generic.shape = shape::Generic{0.01, -0.0};
    ASSERT_TRUE(model.add_section(generic));
    generic.id = SectionId{4};
    generic.shape = shape::Generic{0.01, kNaN};
    ASSERT_TRUE(model.add_section(generic));

    Member pinned = frame_member(1, 1, 2);
    pinned.releases.start.moment = true;
    pinned.releases.end.moment = true;
    EXPECT_TRUE(model.is_axial_bar(pinned));

    const struct {
        const char* name;
        void (*edit)(Member&);
        bool axial;
    } cases[] = {
        {"extra release", [](Member& m) { m.releases.end.axial = true; }, false},
        {"one hinge only", [](Member& m) { m.releases.end.moment = false; }, false},
        {"small inertia", [](Member& m) { m.section_id = SectionId{2}; }, false},
        {"negative zero inertia", [](Member& m) { m.section_id = SectionId{3}; }, true},
        {"NaN inertia", [](Member& m) { m.section_id = SectionId{4}; }, false},
        {"missing section", [](Member& m) { m.section_id = SectionId{9}; }, false},
        {"truss",
         [](Member& m) {
             // A truss is an axial bar by its type alone, so neither the cleared releases nor the
             // missing section matters.
             m.member_type = MemberType::Truss2d;
             m.releases = {};
             m.section_id = SectionId{9};
         },
         true},
    };
    for (const auto& c : cases) {
        // Each case edits a fresh copy, so the changes do not add up.
        Member m = pinned;
        c.edit(m);
        EXPECT_EQ(model.is_axial_bar(m), c.axial) << c.name;
    }
}

TEST(MemberGeometry, StiffnessNamesTheMissingObject) {
    Model model;
    Material steel;
    steel.id = MaterialId{1};
    steel.young_modulus = 210e9;
    steel.poisson_ratio = 0.3;
    steel.density = 7850;
    ASSERT_TRUE(model.add_material(steel));
    Section rect;
    rect.id = SectionId{1};
    rect.shape = shape::Rectangular{0.2, 0.3};
    ASSERT_TRUE(model.add_section(rect));
    SectionPart own;
    own.shape = shape::Rectangular{0.1, 0.1};
    own.material_id = MaterialId{5};
    Section stack;
    stack.id = SectionId{2};
    stack.shape = shape::BuiltUp{{own}};
    ASSERT_TRUE(model.add_section(stack));

    Member m = frame_member(1, 1, 2);
    const auto k = model.member_stiffness(m);
    ASSERT_TRUE(k.has_value());
    // E · A with A = 0.2 · 0.3 = 0.06, which shows that frame_member refers to material 1 and
    // section 1 by default.
    EXPECT_DOUBLE_EQ(k->axial_stiffness, 210e9 * 0.06);
    EXPECT_DOUBLE_EQ(k->mass_per_length, 7850 * 0.06);

    m.section_id = SectionId{2};
    // The section exists, but one of its parts names a material the model lacks; the bare ID is
    // passed on as a reference to a material.
    EXPECT_EQ(model.member_stiffness(m).error(), EntityRef::of(MaterialId{5}));
    m.section_id = SectionId{3};
    EXPECT_EQ(model.member_stiffness(m).error(), EntityRef::of(SectionId{3}));
    // Section 3 is still missing here, so this fixes the order of the lookups: the member's
    // material comes before its section.
    m.material_id = MaterialId{4};
    EXPECT_EQ(model.member_stiffness(m).error(), EntityRef::of(MaterialId{4}));
}

// Labels are trimmed of Unicode white space, and one that is blank after that counts as no label.
// The name then falls back to N or M and the ID, even for an ID that is not in the model, so a
// display name can be asked for without checking first.
TEST(DisplayNames, TrimmedLabelsOrTheId) {
    Model model;
    Node labelled = node(1, 0, 0);
    labelled.label = "  Apex\t";
    ASSERT_TRUE(model.add_node(labelled));
    Node blank = node(7, 0, 0);
    blank.label = "   ";
    ASSERT_TRUE(model.add_node(blank));
    Member m = frame_member(12, 1, 7);
    m.label = "\u00A0\u3000Rafter \u2003";
    ASSERT_TRUE(model.add_member(m));

    EXPECT_EQ(model.node_display_name(NodeId{1}), "Apex");
    EXPECT_EQ(labelled.custom_label(), "Apex");
    EXPECT_EQ(model.node_display_name(NodeId{7}), "N7");
    EXPECT_FALSE(blank.custom_label().has_value());
    EXPECT_EQ(model.node_display_name(NodeId{99}), "N99");
    EXPECT_EQ(model.member_display_name(MemberId{12}), "Rafter");
    EXPECT_EQ(model.member_display_name(MemberId{3}), "M3");
    EXPECT_EQ(frame_member(4, 1, 2).display_name(), "M4");
}

// Both texts are trimmed first. The dot appears only if both have something left, and "Profile"
// stands in when neither has.
TEST(DisplayNames, JoinWithDot) {
    const struct {
        const char* a;
        const char* b;
        const char* joined;
    } cases[] = {
        {"IPE 300", "S355", "IPE 300 \u00B7 S355"},
        {" IPE 300", "", "IPE 300"},
        {"", " S355 ", "S355"},
        {"", "", "Profile"},
        {"  ", "\t", "Profile"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(names::join_with_dot(c.a, c.b), c.joined) << c.a << "|" << c.b;
    }
    // Broken UTF-8 at the ends is kept rather than cut.
    EXPECT_EQ(names::trim(" \xE2\x80 x \xC2"), "\xE2\x80 x \xC2");
}

TEST(Predicates, ReleasesSupportsAndCombinations) {
    EndReleases releases;
    EXPECT_FALSE(releases.any());
    EXPECT_FALSE(releases.is_pinned_pinned());
    releases.start.moment = releases.end.moment = true;
    EXPECT_TRUE(releases.any());
    EXPECT_TRUE(releases.is_pinned_pinned());
    // Pinned at both ends means the two moment releases and nothing else, so one extra release
    // ends it.
    releases.start.shear = true;
    EXPECT_FALSE(releases.is_pinned_pinned());

    // The three flags are rigid restraints and the numbers after them spring stiffnesses. A spring
    // counts only if it is finite and above zero: 1e-320 does, while infinity, -5.0 and NaN do
    // not. A support is effective with at least one restraint or one such spring.
    const struct {
        Support support;
        int restrained;
        bool spring;
        bool effective;
    } cases[] = {
        {Support{true, true, true}, 3, false, true},
        {Support{false, true}, 1, false, true},
        {Support{false, false, false, 1e-320}, 0, true, true},
        {Support{false, false, false, kInf}, 0, false, false},
        {Support{false, false, false, -5.0, kNaN, 0.0}, 0, false, false},
        {Support{false, false, false, 0.0, 0.0, 2.0}, 0, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.support.restrained_count(), c.restrained);
        EXPECT_EQ(c.support.spring_summary(), c.spring);
        EXPECT_EQ(c.support.is_effective(), c.effective);
    }

    LoadCombination combination;
    // A factor of 0.0 still makes the case part of the combination: what counts is that it is
    // listed, not its value.
    combination.factors = {{LoadCaseId{2}, 0.0}, {LoadCaseId{5}, 1.35}};
    EXPECT_TRUE(combination.includes_case(LoadCaseId{2}));
    EXPECT_TRUE(combination.includes_case(LoadCaseId{5}));
    EXPECT_FALSE(combination.includes_case(LoadCaseId{1}));
}

}  // namespace member_geometry_test
}  // namespace qv
