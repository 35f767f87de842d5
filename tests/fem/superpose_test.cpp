/*
 * Checks that combining solved load cases with factors gives what linear theory demands. A portal
 * frame is solved for two cases, the solutions are passed as terms to superpose() together with
 * the problem and model they came from, and the result is compared with the factored sums. The
 * problem, the terms and the model must belong together: the last test breaks this by using a
 * solution from another structure and by editing the model after the solve.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fem/static_problem.hpp"
#include "fem/superpose.hpp"
#include "tests/support/expected.hpp"
#include "tests/support/model_builder.hpp"

namespace qv {
namespace superpose_test {

using testing::ModelBuilder;

// A portal frame with a settlement, a member load and nodal loads in two cases.
ModelBuilder portal() {
    ModelBuilder b(2e11, 0.01, 1e-4);
    b.node(1, 0, 0).node(2, 0, 3).node(3, 4, 3).node(4, 4, 0);
    b.member(1, 1, 2).member(2, 2, 3).member(3, 4, 3);
    b.support(1, true, true, true).support(4, true, true, false, 0, 0, 0, 0.3);
    b.load_case(1).member_load(1, 1, 2, member_load::Uniform{0, -1e4}).nodal_load(1, 1, 2, 5e3, 0);
    // Only case 2 has a settlement, 2 mm downwards at node 1. Its factor must therefore scale
    // prescribed displacements as well as forces.
    b.load_case(2, [](LoadCase& c) { c.support_displacements[NodeId{1}] = {0, -0.002, 0}; });
    b.nodal_load(2, 2, 3, 0, -2e4, 1e3);
    return b;
}

struct Solved {
    StaticProblem problem;
    CaseSolution one, two;
};

// Both cases are solved from one problem, so their vectors share the same DOF order and can be
// added entry by entry.
Solved solve_portal(const Model& model) {
    StaticProblem p = testing::value_of(StaticProblem::build(model));
    CaseSolution one = testing::value_of(p.solve_load_case(model, LoadCaseId{1}));
    CaseSolution two = testing::value_of(p.solve_load_case(model, LoadCaseId{2}));
    return {std::move(p), std::move(one), std::move(two)};
}

TEST(Superpose, SingleTermReproducesTheCase) {
    const ModelBuilder b = portal();
    const Solved s = solve_portal(b.model);
    const superpose::Term terms[] = {{LoadCaseId{1}, 1.0, s.one}};
    const auto c = superpose::superpose(s.problem, b.model, terms);
    ASSERT_TRUE(c.has_value()) << to_string(c.error());
    // Multiplying by 1.0 is exact, so displacements and element loads must match to the last bit.
    // Reactions and end forces are allowed some rounding.
    EXPECT_EQ(c->displacements, s.one.displacements);
    EXPECT_EQ(c->element_loads, s.one.element_loads);
    ASSERT_EQ(c->reactions.size(), s.one.reactions.size());
    for (std::size_t i = 0; i < c->reactions.size(); ++i)
        EXPECT_NEAR(c->reactions[i].value, s.one.reactions[i].value, 1e-6);
    for (std::size_t e = 0; e < 3; ++e)
        for (std::size_t k = 0; k < 6; ++k)
            EXPECT_NEAR(c->element_results[e].end_forces[k], s.one.element_results[e].end_forces[k], 1e-6);
}

TEST(Superpose, FactoredSumOfTwoCases) {
    const ModelBuilder b = portal();
    const Solved s = solve_portal(b.model);
    const superpose::Term terms[] = {{LoadCaseId{1}, 1.35, s.one}, {LoadCaseId{2}, 1.5, s.two}};
    const auto c = superpose::superpose(s.problem, b.model, terms);
    ASSERT_TRUE(c.has_value()) << to_string(c.error());
    for (std::size_t g = 0; g < c->displacements.size(); ++g)
        EXPECT_NEAR(c->displacements[g], 1.35 * s.one.displacements[g] + 1.5 * s.two.displacements[g], 1e-15);
    ASSERT_EQ(c->reactions.size(), s.one.reactions.size());
    for (std::size_t i = 0; i < c->reactions.size(); ++i) {
        EXPECT_EQ(c->reactions[i].node, s.one.reactions[i].node);
        EXPECT_NEAR(c->reactions[i].value, 1.35 * s.one.reactions[i].value + 1.5 * s.two.reactions[i].value,
                    1e-6);
    }
    // The combined state must still be in equilibrium with the combined loads, which holds only if
    // every term uses its factor for both.
    EXPECT_LT(c->residual, 1e-12);
    // The load scale may not fall below the factored sum of the two cases; 1e-9 leaves room for
    // rounding.
    EXPECT_GE(c->load_scale.force, 1.35 * s.one.load_scale.force + 1.5 * s.two.load_scale.force - 1e-9);
}

TEST(Superpose, CancellingTermsAndNoTerms) {
    const ModelBuilder b = portal();
    const Solved s = solve_portal(b.model);
    // Naming the same case twice is allowed. The factors 1 and −1 cancel all loads, so a residual
    // measured against the net load alone could become 0/0; NaN would fail the comparison below.
    const superpose::Term cancel[] = {{LoadCaseId{1}, 1.0, s.one}, {LoadCaseId{1}, -1.0, s.one}};
    const auto c = superpose::superpose(s.problem, b.model, cancel);
    ASSERT_TRUE(c.has_value());
    EXPECT_LT(c->residual, 1e-12);

    // No terms is valid input and means zero load, not an error. The result keeps its full shape,
    // with an entry for each reaction, and its residual is exactly 0.
    const auto empty = superpose::superpose(s.problem, b.model, {});
    ASSERT_TRUE(empty.has_value());
    for (double u : empty->displacements) EXPECT_EQ(u, 0.0);
    EXPECT_EQ(empty->reactions.size(), s.one.reactions.size());
    for (const ReactionEntry& r : empty->reactions) EXPECT_EQ(r.value, 0.0);
    for (const ElementEndForces& r : empty->element_results)
        for (double f : r.end_forces) EXPECT_EQ(f, 0.0);
    EXPECT_TRUE(empty->element_loads.empty());
    EXPECT_EQ(empty->load_scale, (LoadScale{0, 0}));
    EXPECT_EQ(empty->residual, 0.0);
}

// The last step edits the model, so it has to stay last: from then on the solved problem no longer
// fits it.
TEST(Superpose, Refusals) {
    ModelBuilder b = portal();
    const Solved s = solve_portal(b.model);

    for (double bad : {NAN, INFINITY}) {
        const superpose::Term terms[] = {{LoadCaseId{1}, bad, s.one}};
        const auto r = superpose::superpose(s.problem, b.model, terms);
        ASSERT_FALSE(r.has_value());
        // Both 0·NaN and 0·∞ are NaN, so a bad factor spoils even unloaded entries, and the first
        // entry is the one reported.
        EXPECT_EQ(to_string(r.error()), "numerical failure: right-hand side entry 0 is not finite");
    }

    // A cantilever with two nodes has 2·3 = 6 DOFs against 4·3 = 12 for the portal, which makes
    // the mismatch visible by size.
    ModelBuilder other(1.0);
    other.node(1, 0, 0)
        .node(2, 1, 0)
        .member(1, 1, 2)
        .support(1, true, true, true)
        .load_case(1)
        .nodal_load(1, 1, 2, 0, 1);
    auto p = StaticProblem::build(other.model);
    const auto foreign = p->solve_load_case(other.model, LoadCaseId{1});
    ASSERT_TRUE(foreign.has_value());
    const superpose::Term wrong[] = {{LoadCaseId{1}, 1.0, *foreign}};
    const auto r = superpose::superpose(s.problem, b.model, wrong);
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(to_string(r.error()), "DOF map of a superposed solution is 6, expected 12");

    // The new node is joined to no member, yet it still counts as a change, because the check goes
    // by the model revision.
    b.node(9, 9, 9);
    const superpose::Term terms[] = {{LoadCaseId{1}, 1.0, s.one}};
    const auto changed = superpose::superpose(s.problem, b.model, terms);
    ASSERT_FALSE(changed.has_value());
    EXPECT_TRUE(changed.error().is<FemError::ModelChanged>());
}

}  // namespace superpose_test
}  // namespace qv
