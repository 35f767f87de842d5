/*
 * Checks the moment balance and the rotation search of second-order parts against hand-computed
 * numbers. Small builders fill in a part's six end displacements, ordered axial, transverse,
 * rotation at the start and then at the end, and its length with an optional initial bow. Axial
 * forces carry no ids, so a force belongs to the part at the same position in the lists.
 */
#include "analysis/second_order_checks.hpp"

#include "fem/recovery.hpp"

#include <gtest/gtest.h>

namespace qv::analysis {
namespace second_order_checks_test {

using second_order_members::PartElement;

ElementEndForces record(MemberId member, Vector6 ends) {
    ElementEndForces r;
    r.member = member;
    r.end_displacements = ends;
    return r;
}

PartElement element(MemberId member, double length, std::array<double, 6> initial = {}, bool truss = false) {
    PartElement e;
    e.member = member;
    e.length = length;
    e.initial = initial;
    e.truss = truss;
    return e;
}

TEST(SecondOrderEquilibrium, RemovesTheMomentOfTheAxialForcesOnTheChords) {
    EquilibriumCheck check;
    check.residual_moment = 100.0;
    check.moment_scale = 1000.0;
    const std::vector<ElementEndForces> records = {record(MemberId{1}, {0, 0.0, 0, 0, 0.01, 0}),
                                                   record(MemberId{2}, {0, 0.01, 0, 0, 0.03, 0}),
                                                   record(MemberId{3}, {0, 0.0, 0, 0, 1.0, 0})};
    // Part 2 also has an initial bow rising by 0.005; part 3 lies beyond the axial force list.
    const std::vector<PartElement> elements = {element(MemberId{1}, 1.0),
                                               element(MemberId{2}, 1.0, {0, 0.0, 0, 0, 0.005, 0}),
                                               element(MemberId{3}, 1.0)};
    const std::vector<double> forces = {-2000.0, 4000.0};
    const EquilibriumCheck c = corrected_equilibrium(check, records, forces, elements);
    // A term is the axial force times the transverse offset between the part's ends: −2000 · 0.01
    // = −20 and 4000 · 0.025 = 100, so the residual drops from 100 to 20.
    const double t1 = -2000.0 * 0.01, t2 = 4000.0 * (0.02 + 0.005);
    EXPECT_DOUBLE_EQ(c.second_order_moment, t1 + t2);
    EXPECT_DOUBLE_EQ(c.residual_moment, 100.0 - (t1 + t2));
    // The scale grows by the magnitudes 20 + 100, not by the net 80, so terms of opposite sign
    // cannot cancel in it.
    EXPECT_DOUBLE_EQ(c.moment_scale, 1000.0 + 20.0 + 100.0);
    EXPECT_DOUBLE_EQ(c.relative_moment, std::abs(c.residual_moment) / c.moment_scale);

    EquilibriumCheck unscaled;
    // With no parts and no moment scale set, the relative moment is the plain magnitude of the
    // residual.
    unscaled.residual_moment = -3.0;
    EXPECT_EQ(corrected_equilibrium(unscaled, {}, {}, {}).relative_moment, 3.0);
}

TEST(SecondOrderRotation, FirstPartReachingTheLargestWins) {
    const std::vector<ElementEndForces> records = {record(MemberId{4}, {0, 0, 0.02, 0, 0.3, -0.05}),
                                                   record(MemberId{5}, {0, 0, 0.15, 0, 0, 0.15}),
                                                   record(MemberId{6}, {0, 0, 0.9, 0, 0, 0})};
    // Part 6 turns by 0.9 but has no element, so it must not win. Parts 4 and 5 tie at 0.15, and a
    // later equal value must not replace the earlier one.
    const std::vector<PartElement> elements = {element(MemberId{4}, 2.0), element(MemberId{5}, 1.0)};
    const LargestRotation r = largest_rotation(records, elements);  // chord 0.3/2 = 0.15 comes first
    EXPECT_EQ(r.value, 0.15);
    EXPECT_EQ(r.part, MemberId{4});
    EXPECT_EQ(largest_rotation({}, {}).part, MemberId{});
}

}  // namespace second_order_checks_test
}  // namespace qv::analysis
