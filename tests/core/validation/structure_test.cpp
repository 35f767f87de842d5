/*
 * Builds small models, runs the whole of validate_model on them and compares the finding texts for
 * nodes, members, sections, supports and profiles. Tests that compare the full list also prove
 * that nothing else is reported; those that filter by code ignore other findings, so their models
 * may contain further errors. Expected lists have errors before warnings and ascending codes
 * within each. Members built without a callback use material 1 and section 1, so most tests add
 * just those two.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/numbers.hpp"
#include "core/validation/validate.hpp"
#include "findings.hpp"
#include "tests/support/model_builder.hpp"

namespace qv::validation {
namespace structure_test {

using qv::testing::cantilever;
using qv::testing::displays;
using qv::testing::generic;
using qv::testing::messages;
using qv::testing::ModelBuilder;
using qv::testing::rectangle;
using qv::testing::steel;
using qv::testing::with_code;
using Strings = std::vector<std::string>;

TEST(ValidateStructure, SoundModelHasNoFindings) { EXPECT_TRUE(validate_model(cantilever().model).empty()); }

TEST(ValidateStructure, EmptyModelAndNodesWithoutMembers) {
    const auto empty = validate_model(Model{});
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(display(empty[0]),
              "ERROR FEM007: The model has no members, so there is no structure to analyse.");
    // A finding about the model as a whole points to no entity.
    EXPECT_FALSE(empty[0].entity.has_value());

    ModelBuilder b;
    // Node 2 is added before node 1, yet the warnings are expected in ascending id.
    b.node(2, 0, 0).node(1, 1, 0);
    EXPECT_EQ(displays(validate_model(b.model)),
              (Strings{"ERROR FEM007: The model has no members, so there is no structure to "
                       "analyse.",
                       "WARNING FEM101: Node 1 is not connected to any member.",
                       "WARNING FEM101: Node 2 is not connected to any member."}));
}

TEST(ValidateStructure, MemberReferencesInOrder) {
    ModelBuilder b;
    b.node(1, 0, 0).fixed(1);
    // Every reference of this member is missing, and node 9 is given before node 8 on purpose:
    // findings for one member must come as start node, end node, material, section, not sorted by
    // number.
    b.member(4, 9, 8, [](Member& m) {
        m.material_id = MaterialId{5};
        m.section_id = SectionId{6};
    });
    b.member(3, 3, 3);  // node 3 missing: reported once
    const auto found = with_code(validate_model(b.model), DiagnosticCode::Fem003);
    EXPECT_EQ(messages(found), (Strings{
                                   "Member 3 references node 3, which does not exist.",
                                   "Member 3 references material 1, which does not exist.",
                                   "Member 3 references section 1, which does not exist.",
                                   "Member 4 references node 9, which does not exist.",
                                   "Member 4 references node 8, which does not exist.",
                                   "Member 4 references material 5, which does not exist.",
                                   "Member 4 references section 6, which does not exist.",
                               }));
    const auto same = with_code(validate_model(b.model), DiagnosticCode::Fem006);
    // The identical ends are an error of their own, besides the missing node.
    EXPECT_EQ(messages(same), Strings{"Member 3 starts and ends at the same node 3."});
}

TEST(ValidateStructure, LengthChecks) {
    ModelBuilder b;
    // Node 2 is only 1e-10 m from node 1. Nodes 3 and 4 are finite, but their distance of 2e308
    // overflows to infinity. Node 5 has no usable x at all.
    b.node(1, 0, 0).node(2, 1e-10, 0).node(3, 1e308, 0).node(4, -1e308, 0).node(5, kNaN, 0);
    b.material(steel(1)).section(rectangle(1, 0.2, 0.3)).fixed(1).fixed(3).fixed(5);
    b.member(1, 1, 2).member(2, 3, 4).member(3, 1, 5);
    const auto found = validate_model(b.model);
    EXPECT_EQ(messages(with_code(found, DiagnosticCode::Fem001)),
              Strings{"Member 1 has length 0.0000000001 m, at or below the zero-length tolerance "
                      "of 1e-9 m."});
    // Member 3 ends at the NaN node and must not appear here: the node finding alone covers it.
    EXPECT_EQ(messages(with_code(found, DiagnosticCode::Fem005)),
              (Strings{"Node 5 has a non-finite coordinate (x = NaN, y = 0).",
                       "Member 2 has non-finite length (end-node coordinates are too far "
                       "apart)."}));
}

TEST(ValidateStructure, ZeroLengthToleranceIsInclusive) {
    ModelBuilder b;
    // Member 1 is exactly 1e-9 m long and is reported; member 2 is longer by about 1e-19 m and is
    // not. This pins the comparison as "at or below".
    b.node(1, 0, 0).node(2, 1e-9, 0).node(3, 0, 0).node(4, 0, 1.0000000001e-9);
    b.material(steel(1)).section(rectangle(1, 0.2, 0.3)).fixed(1).fixed(3);
    b.member(1, 1, 2).member(2, 3, 4);
    const auto zero = with_code(validate_model(b.model), DiagnosticCode::Fem001);
    ASSERT_EQ(zero.size(), 1u);
    EXPECT_EQ(zero[0].entity, EntityRef::of(MemberId{1}));
}

TEST(ValidateStructure, Slenderness) {
    ModelBuilder b;
    b.node(1, 0, 0).node(2, 9, 0).node(3, 0, 1).node(4, 8.5, 1);
    b.material(steel(1)).section(rectangle(1, 0.1, 0.1)).fixed(1).fixed(3);
    // A 0.1 m square has a radius of gyration of 0.1 / √12 ≈ 0.02887 m, so 9 m gives 311.8, shown
    // rounded as 312, and 8.5 m stays under the limit of 300.
    b.member(1, 1, 2).member(2, 3, 4);  // λ ≈ 311.8 and ≈ 294.4
    EXPECT_EQ(displays(validate_model(b.model)),
              Strings{"WARNING FEM102: Member 1 has slenderness L/r = 312, above 300."});
}

TEST(ValidateStructure, DuplicateMembersNameTheFirst) {
    ModelBuilder b;
    b.node(1, 0, 0).node(4, 3, 0).material(steel(1)).section(rectangle(1, 0.2, 0.3)).fixed(1);
    // Member 7 runs the other way round and still counts as a duplicate, with the smaller node id
    // named first. Member 9 must name member 2, the first of the three, and not member 7.
    b.member(2, 1, 4).member(7, 4, 1).member(9, 1, 4);
    EXPECT_EQ(displays(validate_model(b.model)),
              (Strings{"WARNING FEM104: Member 7 connects the same nodes (1, 4) as member 2.",
                       "WARNING FEM104: Member 9 connects the same nodes (1, 4) as member 2."}));
}

TEST(ValidateStructure, ZeroInertiaAndMechanisms) {
    ModelBuilder b;
    b.node(1, 0, 0).node(2, 4, 0).material(steel(1)).section(generic(1, 0.01, 0.0)).fixed(1);
    b.fixed(2);
    // The flags of each end stand for axial, shear and moment. With just the two moments released
    // the member is an axial bar, so a section without inertia is accepted and the model has no
    // findings.
    b.member(1, 1, 2, [](Member& m) { m.releases = {{false, false, true}, {false, false, true}}; });
    EXPECT_TRUE(validate_model(b.model).empty());

    // Three ways to a mechanism: member 2 releases both moments and one shear, member 3 both axial
    // forces, member 4 both shears and one moment. None of them counts as an axial bar any more,
    // not even member 2 with its two released moments, so each also brings the zero-inertia error
    // of section 1.
    b.member(2, 2, 1, [](Member& m) { m.releases = {{false, true, true}, {false, false, true}}; });
    b.member(3, 1, 2, [](Member& m) { m.releases = {{true, false, false}, {true, false, false}}; });
    b.member(4, 2, 1, [](Member& m) { m.releases = {{false, true, false}, {false, true, true}}; });
    // The filter drops the duplicate warnings that members 2 to 4 cause by sharing the nodes of
    // member 1.
    const auto found = with_code(validate_model(b.model), DiagnosticCode::Fem004);
    EXPECT_EQ(messages(found),
              (Strings{
                  "Member 2 is a mechanism by itself: both moments and one shear force are "
                  "released.",
                  "Member 3 is a mechanism by itself: the axial force is released at both ends.",
                  "Member 4 is a mechanism by itself: the shear force is released at both ends.",
                  "Section 1 has zero inertia but frame member 2 needs bending stiffness (only a "
                  "member pinned at both ends can do without).",
                  "Section 1 has zero inertia but frame member 3 needs bending stiffness (only a "
                  "member pinned at both ends can do without).",
                  "Section 1 has zero inertia but frame member 4 needs bending stiffness (only a "
                  "member pinned at both ends can do without).",
              }));
}

TEST(ValidateStructure, InvalidMaterialAndSection) {
    ModelBuilder b = cantilever();
    Material bad = steel(2);
    // 0.5 is the excluded upper end of the allowed range. Together with the negative density it
    // gives one material two findings, while the invalid section gives one.
    bad.poisson_ratio = 0.5;
    bad.density = -1;
    b.material(bad).section(rectangle(2, 0.0, 0.3));
    const auto found = with_code(validate_model(b.model), DiagnosticCode::Fem004);
    EXPECT_EQ(messages(found),
              (Strings{"Material 2 has Poisson's ratio ν = 0.5; it must lie in (-1, 0.5).",
                       "Material 2 has density ρ = -1 kg/m³; it must be finite and not negative.",
                       "Section 2 has width 0 m and height 0.3 m; both must be finite and "
                       "positive."}));
}

TEST(ValidateStructure, TimoshenkoNeedsShearArea) {
    ModelBuilder b;
    b.node(1, 0, 0).node(2, 4, 0).node(3, 8, 0).material(steel(1)).fixed(1);
    // Section 1 is given by area and inertia only and so has no shear area; section 2 has a shape
    // from which one follows. Both members use Timoshenko theory, and only the one on section 1
    // may be reported.
    b.section(generic(1, 0.01, 1e-5)).section(rectangle(2, 0.2, 0.3));
    const auto timoshenko = [](Member& m) { m.theory = BeamTheory::Timoshenko; };
    b.member(1, 1, 2, timoshenko);
    b.member(2, 2, 3, [&](Member& m) {
        timoshenko(m);
        m.section_id = SectionId{2};
    });
    EXPECT_EQ(displays(validate_model(b.model)),
              Strings{"ERROR FEM004: Member 1 uses Timoshenko beam theory, but section 1 has no "
                      "shear area; use a section with geometry or Euler–Bernoulli."});
}

TEST(ValidateStructure, IgnoredTrussOptions) {
    ModelBuilder b;
    b.node(1, 0, 0).node(2, 4, 0).material(steel(1)).section(rectangle(1, 0.2, 0.3));
    b.fixed(1).fixed(2);
    b.truss(1, 1, 2, [](Member& m) {
        m.theory = BeamTheory::Timoshenko;
        // One release at one end is enough for the warning, although a truss is pinned at both
        // ends anyway.
        m.releases.start.moment = true;
    });
    EXPECT_EQ(displays(validate_model(b.model)),
              (Strings{"WARNING FEM107: Member 1 is a pinned–pinned axial bar; its Timoshenko "
                       "beam theory is ignored.",
                       "WARNING FEM107: Member 1 is a pinned–pinned axial bar; its end releases "
                       "setting (a truss member is always pinned at both ends) is ignored."}));
}

TEST(ValidateStructure, SupportChecks) {
    ModelBuilder b = cantilever();
    // The flags are ux, uy and rz. kx is a valid spring on a restrained direction, ky is negative
    // on a free one, and krz is NaN on a restrained one, where only the non-finite value may be
    // reported and not the conflict as well.
    Support s{true, false, true};
    s.kx = 5e6;
    s.ky = -1;
    s.krz = kNaN;
    s.angle = kNaN;
    // Node 7 does not exist, but its support is otherwise in order, so it gives the missing-node
    // error alone.
    b.support(2, s).support(7, Support{false, true, false});
    EXPECT_EQ(displays(validate_model(b.model)),
              (Strings{"ERROR FEM003: A support is attached to node 7, which does not exist.",
                       "ERROR FEM004: The spring kx = 5000000 of the support at node 2 acts on a "
                       "rigidly restrained DOF; use either the restraint or the spring.",
                       "ERROR FEM004: The spring ky = -1 of the support at node 2 is negative.",
                       "ERROR FEM005: The support at node 2 has a non-finite rotation angle "
                       "(NaN).",
                       "ERROR FEM005: The spring krz = NaN of the support at node 2 is not "
                       "finite."}));
}

TEST(ValidateStructure, UnsupportedStructures) {
    ModelBuilder b;
    b.material(steel(1)).section(rectangle(1, 0.2, 0.3));
    // Frame A (nodes 1-2-3) is fixed; frame B (nodes 4, 6, 9) floats; frame C (5-8) rests on a
    // spring only; node 7 is an orphan.
    for (std::uint64_t n = 1; n <= 9; ++n) b.node(n, static_cast<double>(n), 0);
    b.fixed(1);
    Support spring;
    spring.ky = 1e3;
    // Node 9 has a support that restrains nothing, so frame B still counts as floating. The spring
    // under node 8 is enough for frame C: one held degree of freedom satisfies this check.
    b.support(8, spring).support(9, Support{});
    // Frame B is entered from node 9 down to node 4, yet it must be reported at node 4, its
    // smallest id.
    b.member(1, 1, 2).member(2, 2, 3).member(3, 9, 6).member(4, 6, 4).member(5, 5, 8);
    const auto found = validate_model(b.model);
    EXPECT_EQ(displays(found), (Strings{"ERROR FEM007: The structure containing node 4 (3 nodes) has no "
                                        "restrained degree of freedom and can move freely.",
                                        "WARNING FEM101: Node 7 is not connected to any member."}));
    EXPECT_EQ(found[0].entity, EntityRef::of(NodeId{4}));
}

TEST(ValidateStructure, ProfilesAndParts) {
    ModelBuilder b = cantilever();
    b.section(rectangle(2, 0.1, 0.1));
    EXPECT_TRUE(
        b.model.add_member_profile(MemberProfile{MemberProfileId{5}, "P", SectionId{2}, MaterialId{1}}));
    // No member uses profile 6, but both of its missing references must still be reported.
    EXPECT_TRUE(
        b.model.add_member_profile(MemberProfile{MemberProfileId{6}, "Q", SectionId{8}, MaterialId{9}}));
    b.node(3, 8, 0);
    // The member keeps section 1 while profile 5 gives section 2, so the two disagree although
    // everything they refer to exists.
    b.member(2, 2, 3, [](Member& m) { m.profile_id = MemberProfileId{5}; });
    b.member(3, 3, 1, [](Member& m) { m.profile_id = MemberProfileId{4}; });
    // The first part names no material and adds no finding; the second names the missing material
    // 7 and is reported as part 2, counting from one.
    SectionPart part{MaterialId{7}, shape::Rectangular{0.1, 0.1}, std::nullopt};
    b.section(Section{shape::BuiltUp{{SectionPart{}, part}}, "B", SectionId{3}, false});
    const auto found = validate_model(b.model);
    EXPECT_EQ(messages(with_code(found, DiagnosticCode::Fem003)),
              (Strings{"Member 3 refers to member profile 4, which does not exist.",
                       "Part 2 of section 3 refers to material 7, which does not exist.",
                       "Member profile 6 refers to section 8, which does not exist.",
                       "Member profile 6 refers to material 9, which does not exist."}));
    EXPECT_EQ(messages(with_code(found, DiagnosticCode::Fem006)),
              Strings{"Member 2 uses section 1 and material 1, but its member profile 5 gives "
                      "section 2 and material 1."});
}

TEST(ValidateStructure, LargeModelStaysLinear) {
    // A long supported chain with a duplicate every 100 members and a floating tail; a
    // quadratic scan would take minutes here.
    constexpr std::uint64_t kMembers = 20000;
    ModelBuilder b;
    b.material(steel(1)).section(rectangle(1, 0.2, 0.3)).fixed(1);
    for (std::uint64_t n = 1; n <= kMembers + 1; ++n) b.node(n, static_cast<double>(n), 0);
    for (std::uint64_t m = 1; m <= kMembers; ++m) b.member(m, m, m + 1);
    for (std::uint64_t k = 1; k <= kMembers / 100; ++k) {
        // Each of these joins the same two nodes as a chain member, in reverse: for k = 1 it runs
        // from 101 to 100, like member 100 from 100 to 101. That makes 200 duplicates.
        b.member(kMembers + k, 100 * k + 1, 100 * k);
    }
    b.node(kMembers + 2, 0, 5).node(kMembers + 3, 1, 5);
    // The two extra nodes form a structure of their own without support. The id 2 * kMembers lies
    // well above the duplicates, which end at 20200.
    b.member(2 * kMembers, kMembers + 2, kMembers + 3);
    const auto found = validate_model(b.model);
    EXPECT_EQ(with_code(found, DiagnosticCode::Fem104).size(), kMembers / 100);
    EXPECT_EQ(with_code(found, DiagnosticCode::Fem007).size(), 1u);
    // 200 duplicate warnings and one floating structure make 201 findings; the total shows that
    // the long chain itself causes none.
    EXPECT_EQ(found.size(), kMembers / 100 + 1);
}

}  // namespace structure_test
}  // namespace qv::validation
