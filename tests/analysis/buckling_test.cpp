/*
 * Checks the two steps that carry results of a subdivided model back to the user's members. One
 * test subdivides a column with a tie, hands made-up end displacements of the parts to
 * mode_results and reads the joined shape; the displacements are written by hand, so no buckling
 * run is involved. The other gives member_axial_forces a part map and a force list directly and
 * needs no model.
 */
#include "analysis/buckling.hpp"

#include "core/model/model.hpp"
#include "fem/static_problem.hpp"

#include <gtest/gtest.h>

#include "tests/support/model_builder.hpp"

#include <cmath>
#include <numbers>

namespace qv::buckling {
namespace buckling_test {

// A 4 m column from (0, 0) up to (0, 4) (member 1) and a 3 m truss from (0, 4) to (3, 4)
// (member 2), pinned at both bases.
Model column_and_tie() {
    Model m;
    EXPECT_TRUE(m.add_material(Material::structural_steel(MaterialId{1})));
    EXPECT_TRUE(m.add_section(Section{shape::Rectangular{0.1, 0.2}, "R", SectionId{1}}));
    const double xy[][2] = {{0.0, 0.0}, {0.0, 4.0}, {3.0, 4.0}};
    for (std::uint64_t i = 0; i < 3; ++i) {
        Node n = qv::testing::node(i + 1, xy[i][0], xy[i][1]);
        EXPECT_TRUE(m.add_node(n));
    }
    for (std::uint64_t i = 1; i <= 2; ++i) {
        // Member i runs from node i to node i + 1, so the two members share node 2 at the column's
        // top.
        Member mem = qv::testing::frame_member(i, i, i + 1);
        mem.member_type = i == 2 ? MemberType::Truss2d : MemberType::Frame2d;
        EXPECT_TRUE(m.add_member(mem));
    }
    Support pin;
    pin.ux = pin.uy = true;
    m.set_support(NodeId{1}, pin);
    m.set_support(NodeId{3}, pin);
    return m;
}

TEST(BucklingModeResults, PartsAreJoinedIntoOneShapePerMember) {
    const Model user = column_and_tie();
    const auto refined = refine::subdivide_model(user, 4);
    ASSERT_TRUE(refined);
    const auto problem = StaticProblem::build(refined->model);
    ASSERT_TRUE(problem) << to_string(problem.error());

    // A half sine v = sin(πx/L) on the column's parts, a tilt on the tie.
    const double L = 4.0, pi = std::numbers::pi;
    PartEndDisplacements ends;
    const auto& column = refined->parts.at(MemberId{1});
    ASSERT_EQ(column.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        // The 4 m column in four parts gives parts 1 m long, so part k spans x = k to k + 1. Each
        // entry holds u, v and rotation at the start, then at the end; the rotation is the slope
        // of the sine, π/L·cos(πx/L).
        const double a = static_cast<double>(k), b = static_cast<double>(k + 1);
        ends[column[k]] = {0.0, std::sin(pi * a / 4), pi / L * std::cos(pi * a / 4),
                           0.0, std::sin(pi * b / 4), pi / L * std::cos(pi * b / 4)};
    }
    // The tie stays whole and is its own only part, under the member's id. Its end rotations 0.7
    // and −0.2 do not fit the straight line from v = 0 to 0.3, so using them would show.
    ends[MemberId{2}] = {0.1, 0.0, 0.7, 0.1, 0.3, -0.2};

    const auto shape = mode_results(user, *problem, MemberId{1}, column, ends);
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->length, 4.0);
    EXPECT_EQ(shape->start, (Vec2{0.0, 0.0}));
    EXPECT_EQ(shape->direction, (Vec2{0.0, 1.0}));
    EXPECT_FALSE(shape->axial_only);
    ASSERT_EQ(shape->v.segments.size(), 4u);
    EXPECT_EQ(shape->v.segments[3].end, 4.0);
    // x = 2 is a joint between parts, so the value is the given one; x = 1.5 falls inside a part,
    // where interpolation only approximates the sine and needs the wider tolerance.
    EXPECT_NEAR(shape->local_displacement_at(2.0).second, 1.0, 1e-12);
    EXPECT_NEAR(shape->local_displacement_at(1.5).second, std::sin(pi * 1.5 / 4), 2e-3);
    // Exact equality holds because the joined ends are the first part's start and the last part's
    // end: cos(0) is 1, and π·4/4 is π.
    EXPECT_EQ(shape->end_displacements[2], pi / L);
    EXPECT_EQ(shape->end_displacements[5], pi / L * std::cos(pi));

    const auto tie = mode_results(user, *problem, MemberId{2}, refined->parts.at(MemberId{2}), ends);
    ASSERT_TRUE(tie);
    EXPECT_TRUE(tie->axial_only);
    // Halfway along the 3 m tie: 0.3·1.5/3 = 0.15.
    EXPECT_NEAR(tie->local_displacement_at(1.5).second, 0.15, 1e-15);  // straight, rotations ignored

    PartEndDisplacements without_a_part = ends;
    without_a_part.erase(column[2]);
    for (const auto& result : {mode_results(user, *problem, MemberId{1}, column, without_a_part),
                               mode_results(user, *problem, MemberId{9}, column, ends)}) {
        ASSERT_FALSE(result);
        EXPECT_TRUE(result.error().is<FemError::NotFound>());
    }
    const auto named = mode_results(user, *problem, MemberId{1}, column, without_a_part);
    // The error names the user's member, not the id of the part that lacks displacements.
    EXPECT_EQ(named.error().get_if<FemError::NotFound>()->target, EntityRef::of(MemberId{1}));
}

TEST(BucklingMemberAxialForces, MeanOverThePartsOfEachMember) {
    const refine::MemberPartMap parts = {{MemberId{1}, {MemberId{1}, MemberId{3}, MemberId{4}}},
                                         {MemberId{2}, {MemberId{2}}},
                                         {MemberId{5}, {MemberId{5}}}};
    const std::vector<std::pair<MemberId, double>> forces = {
        {MemberId{1}, -300.0}, {MemberId{3}, -330.0}, {MemberId{2}, 40.0}, {MemberId{9}, 1.0}};
    // Part 4 has no force: it still counts in the divisor; member 5 has none at all.
    const auto mean = member_axial_forces(parts, forces);
    // Member 1: (−300 − 330 + 0)/3 = −210. Member 9 has a force but no entry in the part map, so
    // it is left out.
    EXPECT_EQ(mean,
              (std::map<MemberId, double>{{MemberId{1}, -210.0}, {MemberId{2}, 40.0}, {MemberId{5}, 0.0}}));
}

}  // namespace buckling_test
}  // namespace qv::buckling
