// The problem built in the order of elimination against the one built in ascending order: the
// same solutions bit for bit, the same failures, and the same again after the element data were
// set aside and restored.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <string>

#include "fem/static_problem.hpp"
#include "tests/support/model_builder.hpp"
#include "tests/support/portal_frame.hpp"

namespace qv {
namespace static_problem_order_test {

using testing::ModelBuilder;

constexpr double kE = 2e11, kA = 0.01, kI = 1e-4;

// The model is stored as a function, so the larger frames are built when a test asks for them and
// not while the program starts. Load cases are numbered from 1 up to cases, and the tests rely on
// this.
struct Fixture {
    const char* name;
    std::function<Model()> model;
    std::uint64_t cases = 1;
    bool reordered = true;  // false: turned support axes keep the ascending build
};

// Combines the features that add special terms: a released member end, a node held by trusses, a
// spring, a member load and a moved support. Both builds have to agree on all of them.
Model frame_with_everything() {
    ModelBuilder b(kE, kA, kI);
    b.node(1, 0, 0).node(2, 0, 3).node(3, 4, 3).node(4, 8, 3).node(5, 8, 0).node(6, 4, 6);
    b.member(1, 1, 2).member(2, 2, 3, [](Member& m) { m.releases.start.moment = true; });
    b.member(3, 3, 4).member(4, 5, 4).truss(5, 2, 6).truss(6, 6, 4);
    b.fixed(1).support(5, true, true, false).support(6, false, false, false, 0, 2e6);
    b.load_case(1).nodal_load(1, 1, 3, 1e4, -2e4).member_load(2, 1, 3, member_load::Uniform{0, -5e3});
    // This case has no nodal or member load. The moved support at node 5 drives the solution, so
    // the coupling between constrained and free dofs is tested by itself.
    b.load_case(2, [](LoadCase& c) {
        c.support_displacements[NodeId{5}] = SupportDisplacement{0, -0.01, 0};
    });
    return b.model;
}

const Fixture fixtures[] = {
    {"portal 6 x 6, two cases", [] { return testing::portal(6, 2); }, 2},
    // Large enough that the element data and the work arrays of the ordering get mappings of
    // their own.
    {"portal 60 x 60", [] { return testing::portal(60, 1); }, 1},
    {"frame with releases, trusses, a spring and a settlement", frame_with_everything, 2},
    {"turned support: the ascending build",
     [] {
         ModelBuilder b(kE, kA, kI);
         b.node(1, 0, 0).node(2, 3, 0).node(3, 6, 1).member(1, 1, 2).member(2, 2, 3);
         b.fixed(1).support(3, false, true, false, 0, 0, 0, 0.3).load_case(1).nodal_load(1, 1, 2, 0, -1e4);
         return b.model;
     },
     1, false},
};

// Compares exactly except for the residual, whose sums run over the equations in another order and
// may round differently. The dof map and the results are in the model's numbering, so the
// elimination order must not show in them.
void expect_same(const CaseSolution& in_order, const CaseSolution& ascending) {
    EXPECT_EQ(in_order.dof_map, ascending.dof_map);
    EXPECT_EQ(in_order.displacements, ascending.displacements);
    EXPECT_EQ(in_order.reactions, ascending.reactions);
    EXPECT_EQ(in_order.element_results, ascending.element_results);
    EXPECT_EQ(in_order.element_loads, ascending.element_loads);
    EXPECT_EQ(in_order.load_scale, ascending.load_scale);
    EXPECT_NEAR(in_order.residual, ascending.residual, 1e-14);
}

TEST(StaticProblemInOrder, SolvesAsTheAscendingBuild) {
    for (const Fixture& f : fixtures) {
        SCOPED_TRACE(f.name);
        const Model model = f.model();
        auto ascending = StaticProblem::build(model);
        auto in_order = StaticProblem::build_in_order(model);
        ASSERT_TRUE(ascending && in_order);
        // A copy, since it is sorted below: the two builds hold the same free dofs in a different
        // sequence. The unsorted state is checked first, as it shows whether the renumbering took
        // place.
        std::vector<std::size_t> free = in_order->partition().free;
        EXPECT_EQ(!std::is_sorted(free.begin(), free.end()), f.reordered);
        std::sort(free.begin(), free.end());
        EXPECT_EQ(free, ascending->partition().free);
        EXPECT_EQ(in_order->partition().constrained, ascending->partition().constrained);
        // The same problem object serves all cases. From the second one on, the direct solve works
        // with restored element data and has to factorize again.
        for (std::uint64_t c = 1; c <= f.cases; ++c) {
            SCOPED_TRACE(c);
            const auto expected = ascending->solve_load_case(model, LoadCaseId{c});
            ASSERT_TRUE(expected.has_value());
            const auto direct = in_order->solve_load_case(model, LoadCaseId{c});
            ASSERT_TRUE(direct.has_value()) << to_string(direct.error());
            expect_same(*direct, *expected);

            // In steps, with the element data set aside during the solve and the factor freed
            // before the recovery.
            in_order->release_factorization();
            // The loads are formed while the element data are present. After that the order is
            // fixed: set aside, solve, restore, recover.
            auto loads = in_order->case_loads(model, LoadCaseId{c});
            ASSERT_TRUE(loads.has_value());
            in_order->set_elements_aside();
            EXPECT_TRUE(in_order->elements().empty());
            EXPECT_TRUE(in_order->dof_map().index.empty());
            ASSERT_TRUE(in_order->solve_free(*loads).has_value());
            in_order->release_factorization();
            ASSERT_TRUE(in_order->restore_elements(model).has_value());
            // The restored data have to equal those of the ascending build, which was not set
            // aside, so nothing may be lost or reordered on the way.
            EXPECT_EQ(in_order->elements(), ascending->elements());
            EXPECT_EQ(in_order->dof_map(), ascending->dof_map());
            const auto stepped = in_order->recover(std::move(*loads));
            ASSERT_TRUE(stepped.has_value());
            expect_same(*stepped, *expected);
        }
    }
}

// K_ff in the order of elimination keeps the lower triangle alone: the ascending build's upper
// triangle, value for value, at the renumbered positions.
TEST(StaticProblemInOrder, KeepsTheAscendingUpperTriangleAsItsLowerOne) {
    for (const Fixture& f : fixtures) {
        if (!f.reordered) continue;
        SCOPED_TRACE(f.name);
        const Model model = f.model();
        auto ascending = StaticProblem::build(model);
        auto in_order = StaticProblem::build_in_order(model);
        ASSERT_TRUE(ascending && in_order);
        const SparseMatrix& a = ascending->blocks().k_ff;
        const SparseMatrix& k = in_order->blocks().k_ff;
        ASSERT_TRUE(k.lower_triangle());
        // For each free dof, counted in ascending order, its place in the order of elimination.
        // With ascending dofs {3, 4, 5} eliminated as {5, 3, 4} this becomes {1, 2, 0}.
        std::vector<std::size_t> position(a.ncols());
        const std::vector<std::size_t>& ascending_free = ascending->partition().free;
        const std::vector<std::size_t>& free = in_order->partition().free;
        for (std::size_t p = 0; p < free.size(); ++p)
            position[static_cast<std::size_t>(
                std::lower_bound(ascending_free.begin(), ascending_free.end(), free[p]) -
                ascending_free.begin())] = p;
        std::size_t upper = 0;
        for (std::size_t j = 0; j < a.ncols(); ++j) {
            const auto rows = a.column_rows(j);
            const auto values = a.column_values(j);
            for (std::size_t q = 0; q < rows.size(); ++q) {
                if (rows[q] > j) continue;
                ++upper;
                // Renumbering can move an upper entry below the diagonal or leave it above, so the
                // larger place is taken as the row. In the example above, entry (0, 2) has the
                // places 1 and 0 and is found at row 1, column 0.
                const std::size_t r = std::max(position[rows[q]], position[j]),
                                  c = std::min(position[rows[q]], position[j]);
                EXPECT_EQ(std::bit_cast<std::uint64_t>(assembly::sparse::get(k, r, c)),
                          std::bit_cast<std::uint64_t>(values[q]))
                    << rows[q] << ", " << j;
            }
        }
        // Each upper entry leads to a different position, so equal counts mean that the lower
        // triangle holds no entry beyond those compared.
        EXPECT_EQ(k.nnz(), upper);
    }
    // Restoring the element data checks the model is the one the problem was built from.
    Model model = testing::portal(2, 1);
    auto problem = StaticProblem::build_in_order(model);
    ASSERT_TRUE(problem.has_value());
    // Restoring is also allowed while the element data are still in place.
    EXPECT_TRUE(problem->restore_elements(model).has_value());
    problem->set_elements_aside();
    // The new node is joined to nothing and leaves the existing members as they were. The change
    // must be noticed all the same.
    ASSERT_TRUE(model.add_node(Node{NodeId{999}, 50.0, 50.0, {}, {}}).has_value());
    const auto refused = problem->restore_elements(model);
    ASSERT_FALSE(refused.has_value());
    EXPECT_TRUE(refused.error().is<FemError::ModelChanged>());
}

TEST(StaticProblemInOrder, FailsAsTheAscendingBuild) {
    const Fixture failing[] = {
        {"mechanism",
         [] {
             // One pin at node 1 leaves the whole chain free to turn about it.
             ModelBuilder b(kE, kA, kI);
             b.node(1, 0, 0).node(2, 3, 0).node(3, 3, 3).member(1, 1, 2).member(2, 2, 3);
             b.support(1, true, true, false).load_case(1).nodal_load(1, 1, 2, 0, -1);
             return b.model;
         }},
        {"free truss node without stiffness across",
         [] {
             // Both trusses run along x, so node 2 has no stiffness in y, the direction of its
             // load.
             ModelBuilder b(kE, kA, kI);
             b.node(1, 0, 0).node(2, 3, 0).node(3, 6, 0).truss(1, 1, 2).truss(2, 2, 3);
             b.fixed(1).fixed(3).load_case(1).nodal_load(1, 1, 2, 0, -1);
             return b.model;
         }},
        {"stiffness beyond the range of doubles",
         [] {
             // The first member is 1e-6 long, so 12 EI / L³ = 12e300 · 1e18 passes the largest
             // double of about 1.8e308 and the stiffness becomes infinite.
             ModelBuilder b(1e300, 1.0, 1.0);
             b.node(1, 0, 0).node(2, 1e-6, 0).node(3, 1, 1).node(4, 2, 0);
             b.member(1, 1, 2).member(2, 2, 3).member(3, 3, 4).fixed(1).fixed(4).load_case(1);
             return b.model;
         }},
    };
    for (const Fixture& f : failing) {
        SCOPED_TRACE(f.name);
        const Model model = f.model();
        auto ascending = StaticProblem::build(model);
        auto in_order = StaticProblem::build_in_order(model);
        // Both builds have to succeed even for these models. The failure belongs to the solve.
        ASSERT_TRUE(ascending && in_order);
        const auto expected = ascending->solve_load_case(model, LoadCaseId{1});
        ASSERT_FALSE(expected.has_value());
        const auto actual = in_order->solve_load_case(model, LoadCaseId{1});
        ASSERT_FALSE(actual.has_value());
        // Equal errors mean that any dof named in them is given in the common numbering and not by
        // its place in the elimination order.
        EXPECT_EQ(actual.error(), expected.error());
        EXPECT_EQ(to_string(actual.error()), to_string(expected.error()));

        // The same failure from the steps, with the element data set aside for the solve.
        auto stepped = StaticProblem::build_in_order(model);
        ASSERT_TRUE(stepped.has_value());
        auto loads = stepped->case_loads(model, LoadCaseId{1});
        ASSERT_TRUE(loads.has_value());
        stepped->set_elements_aside();
        const auto solved = stepped->solve_free(*loads);
        ASSERT_FALSE(solved.has_value());
        // The error has to be complete without the element data, which are still set aside at this
        // point.
        EXPECT_EQ(solved.error(), expected.error());
    }
}

}  // namespace static_problem_order_test
}  // namespace qv
