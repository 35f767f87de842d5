/*
 * Checks that the results of a member's parts are joined back into one set of diagrams,
 * deflections and end forces for the user's member. A cantilever is subdivided and solved to first
 * order, then the part elements are built separately with an axial force chosen by the test.
 * Because that force does not come from the solution, the same solved state can be joined with and
 * without it, and the difference isolates the second-order moment. The last test removes a record
 * or an element and checks which member the error names.
 */
#include "analysis/second_order_members.hpp"

#include "core/model/model.hpp"
#include "core/model/section_properties.hpp"
#include "fem/recovery.hpp"
#include "fem/static_problem.hpp"

#include <gtest/gtest.h>

#include "tests/support/model_builder.hpp"

#include "tests/support/expected.hpp"

#include <cmath>

namespace qv::second_order_members {
namespace second_order_members_test {

// A 4 m cantilever fixed at node 1, tip load and a uniform load in load case 1.
Model cantilever() {
    Model m;
    // EXPECT is used because a fatal ASSERT returns without a value and so does not compile in a
    // function that returns a Model.
    EXPECT_TRUE(m.add_material(Material::structural_steel(MaterialId{1})));
    EXPECT_TRUE(m.add_section(Section{shape::Rectangular{0.1, 0.2}, "R", SectionId{1}}));
    EXPECT_TRUE(m.add_node(Node{NodeId{1}, 0.0, 0.0, {}, {}}));
    EXPECT_TRUE(m.add_node(Node{NodeId{2}, 4.0, 0.0, {}, {}}));
    Member mem = qv::testing::frame_member(1, 1, 2);
    EXPECT_TRUE(m.add_member(mem));
    Support fixed;
    fixed.ux = fixed.uy = fixed.rz = true;
    m.set_support(NodeId{1}, fixed);
    LoadCase lc;
    lc.id = LoadCaseId{1};
    lc.name = "P";
    EXPECT_TRUE(m.add_load_case(lc));
    EXPECT_TRUE(m.add_nodal_load(NodalLoad{NodalLoadId{1}, LoadCaseId{1}, NodeId{2}, 0.0, -1000.0, 0.0}));
    EXPECT_TRUE(
        m.add_member_load(MemberLoad{MemberLoadId{1}, LoadCaseId{1}, MemberId{1},
                                     LoadCoordinateSystem::Global, member_load::Uniform{0.0, -500.0}}));
    return m;
}

// Builds one element per part, in the iteration order of the refined model's members. The same
// axial force, negative in compression, is put on every part whatever the solution says.
std::vector<PartElement> part_elements(const Model& refined, double axial_force) {
    std::vector<PartElement> out;
    for (const auto& [id, member] : refined.members()) {
        const SectionStiffness s = testing::value_of(refined.member_stiffness(member));
        PartElement e;
        e.member = id;
        e.length = testing::value_of(refined.member_length(id));
        e.ea = s.axial_stiffness;
        e.ei = s.bending_stiffness;
        e.axial_force = axial_force;
        out.push_back(e);
    }
    return out;
}

// The solution is expressed in the part ids of the refined model, so the two are kept together.
struct Solved {
    refine::SubdividedModel refined;
    CaseSolution solution;
};

Solved solve(const Model& user, std::uint32_t parts) {
    // With one part the member stays whole, which gives the reference that the four-part result is
    // compared with.
    refine::SubdividedModel refined = testing::value_of(refine::subdivide_model(user, parts));
    const StaticProblem problem = testing::value_of(StaticProblem::build(refined.model));
    CaseSolution solution = testing::value_of(problem.solve_load_case(refined.model, LoadCaseId{1}));
    return {std::move(refined), std::move(solution)};
}

TEST(SecondOrderMembers, WithoutAxialForceTheJoinedPartsGiveTheFirstOrderMember) {
    const Model user = cantilever();
    const Solved whole = solve(user, 1);
    const Solved four = solve(user, 4);
    const auto reference =
        member_results(user, whole.refined.parts, part_elements(whole.refined.model, 0.0), whole.solution);
    const auto joined =
        member_results(user, four.refined.parts, part_elements(four.refined.model, 0.0), four.solution);
    ASSERT_TRUE(reference);
    ASSERT_TRUE(joined);
    ASSERT_EQ(joined->diagrams.size(), 1u);
    const auto& m1 = joined->diagrams.at(MemberId{1});
    const auto& m0 = reference->diagrams.at(MemberId{1});
    // One segment per part: the joints stay visible as breaks in the joined curve.
    ASSERT_EQ(m1.moment.segments.size(), 4u);
    // Parts are 1 m long, so x = 1.0 falls on a joint, 0.7 and 2.5 fall inside parts, and 0.0 and
    // 4.0 are the member's ends.
    for (const double x : {0.0, 0.7, 1.0, 2.5, 4.0}) {
        EXPECT_NEAR(*m1.moment.value_at(x), *m0.moment.value_at(x), 1e-6) << x;
        EXPECT_NEAR(*m1.shear.value_at(x), *m0.shear.value_at(x), 1e-6) << x;
        const double v1 = joined->deflections.at(MemberId{1}).local_displacement_at(x).second;
        const double v0 = reference->deflections.at(MemberId{1}).local_displacement_at(x).second;
        EXPECT_NEAR(v1, v0, 1e-12) << x;
    }
    // Closed forms at the fixed end: M = −(P·L + q·L²/2), V = P + q·L.
    EXPECT_NEAR(m1.moment.start_value(), -(1000.0 * 4.0 + 500.0 * 8.0), 1e-6);
    const auto& f = joined->end_forces.at(MemberId{1});
    // At the start, the diagram value is the end force with its sign reversed. No arithmetic
    // beyond the sign change is involved, so the comparison can be exact.
    EXPECT_EQ(f.m_start, -f.start_mz);
    EXPECT_EQ(f.n_start, -f.start_fx);
    EXPECT_NEAR(f.v_start, 1000.0 + 500.0 * 4.0, 1e-6);
    EXPECT_NEAR(f.m_end, 0.0, 1e-6);
}

TEST(SecondOrderMembers, CompressionAddsTheMomentOfTheDeflection) {
    const Model user = cantilever();
    const Solved four = solve(user, 4);
    // Both calls below use the same first-order solution; only this force differs, so m2 − m0
    // holds nothing but the moment caused by compression.
    const double n = -2e5;
    const auto first =
        member_results(user, four.refined.parts, part_elements(four.refined.model, 0.0), four.solution);
    const auto second =
        member_results(user, four.refined.parts, part_elements(four.refined.model, n), four.solution);
    ASSERT_TRUE(first && second);
    const auto& m0 = first->diagrams.at(MemberId{1}).moment;
    const auto& m2 = second->diagrams.at(MemberId{1}).moment;
    // Part starts carry no offset from the chord; the chord term N·Δ/l·x vanishes there too.
    EXPECT_NEAR(*m2.value_at(0.0), *m0.value_at(0.0), 1e-9);
    // Under hogging (v″ = M/EI < 0) a part bulges above its chord, so compression adds N·δ < 0 on
    // top of the chord term.
    const double mid = 0.5;
    const auto& v = first->deflections.at(MemberId{1});
    const double chord = v.local_displacement_at(0.0).second +
                         (v.local_displacement_at(1.0).second - v.local_displacement_at(0.0).second) * mid;
    const double delta = v.local_displacement_at(mid).second - chord;
    const double chord_term =
        n * (v.local_displacement_at(1.0).second - v.local_displacement_at(0.0).second) * mid;
    // δ comes from the deflection of the first moment (chord term included), which the first-order
    // deflection approximates to well within 1 %.
    EXPECT_LT(n * delta, 0.0);
    EXPECT_LT(*m0.value_at(mid), 0.0);
    EXPECT_NEAR(*m2.value_at(mid) - *m0.value_at(mid), chord_term + n * delta, 1e-2 * std::abs(chord_term));
    const auto& d = second->diagrams.at(MemberId{1});
    // The second-order shear must stay the slope of the second-order moment. The point 2.3 lies
    // inside the third part, away from the breaks at the joints.
    EXPECT_NEAR(*d.shear.value_at(2.3), *d.moment.derivative().value_at(2.3), 1e-9);
}

TEST(SecondOrderMembers, MissingPiecesAreNamed) {
    const Model user = cantilever();
    const Solved two = solve(user, 2);
    auto elements = part_elements(two.refined.model, 0.0);
    CaseSolution without_record = two.solution;
    // Two parts carry the ids 1 and 2, so dropping the last record leaves part 2 without a result.
    // The error then names the part itself, unlike the missing element below.
    without_record.element_results.pop_back();
    auto r = member_results(user, two.refined.parts, elements, without_record);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), FemError(FemError::NotFound{EntityRef::of(MemberId{2})}));  // the part

    elements.pop_back();  // part 2 of member 1 has no element
    r = member_results(user, two.refined.parts, elements, two.solution);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), FemError(FemError::NotFound{EntityRef::of(MemberId{1})}));  // the user member
}

}  // namespace second_order_members_test
}  // namespace qv::second_order_members
