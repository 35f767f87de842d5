/*
 * Checks the second-order frame analysis against hand formulas and exact error values. A fixture
 * of three separate structures exercises second_order::prepare_members, which turns a solved load
 * case into one axial force per element. The remaining tests build small models, run
 * second_order::solve on them and compare tip deflections, reactions, iteration counts and
 * returned elements with closed forms or with the linear StaticProblem result. Pass 0 is the
 * linear solve; later passes put the axial forces just found into the tangent, and a counting
 * solver makes the number of passes visible. Failures are compared as FemError values and as full
 * message texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "fem/second_order.hpp"
#include "fem/solution_checks.hpp"
#include "fem/solvers/sparse.hpp"
#include "fem/static_problem.hpp"
#include "tests/support/expected.hpp"
#include "tests/support/model_builder.hpp"

namespace qv {
namespace second_order_test {

using testing::ModelBuilder;

constexpr double kE = 2e11, kA = 0.01, kI = 1e-4;
// This is 2e11 · 1e-4 = 2e7, the bending stiffness that enters the Euler load and the deflection
// formulas below. The models must be built with the same kE and kI for those formulas to apply.
constexpr double kEI = kE * kI;

// ---------------------------------------------------------------------------------------------
// prepare_members

// Three separate structures: a cantilever column under a compressive tip load (member 1), a
// horizontal cantilever under a uniform axial load (member 2) and a truss bar in tension
// (member 3).
struct AxialForceFixture {
    static constexpr double p = 3000.0, qx = 200.0, l = 4.0, t = 1500.0;
    // The three structures share no node, so each axial force follows from its own loads alone.
    // The load case has to be complete before build and solve_load_case run, because both read
    // b.model.
    AxialForceFixture() {
        b.node(1, 0, 0).node(2, 0, l).member(1, 1, 2).support(1, true, true, true);
        b.node(3, 10, 0).node(4, 10 + l, 0).member(2, 3, 4).support(3, true, true, true);
        // The truss bar has no bending stiffness to hold its ends, so both nodes are held across
        // the bar. Only node 6 may move along it, which lets the load t pass through the bar as
        // tension.
        b.node(5, 20, 0)
            .node(6, 20 + l, 0)
            .truss(3, 5, 6)
            .support(5, true, true, false)
            .support(6, false, true, false);
        b.load_case(1).nodal_load(1, 1, 2, 0, -p).nodal_load(2, 1, 6, t, 0);
        b.member_load(1, 1, 2, member_load::Uniform{qx, 0});
        problem.emplace(testing::value_of(StaticProblem::build(b.model)));
        solution = testing::value_of(problem->solve_load_case(b.model, LoadCaseId{1}));
    }
    ModelBuilder b{kE, kA, kI};
    // Optional because the problem can be built only after the constructor body has filled the
    // model; it is set in every constructed fixture whose build succeeds.
    std::optional<StaticProblem> problem;
    CaseSolution solution;
};

// Tension counts as positive: member 1 gives −3000 and member 3 gives +1500. Member 2 has 200 · 4
// = 800 at its fixed end and 0 at its free end, so a result taken from one end would be 800 or 0
// instead of the mean 400.
TEST(PrepareMembers, MeanAxialForcePerElementIncludingAxialMemberLoads) {
    AxialForceFixture f;
    const auto n = second_order::prepare_members(f.problem->elements(), f.solution);
    ASSERT_TRUE(n.has_value()) << to_string(n.error());
    ASSERT_EQ(n->size(), 3u);
    EXPECT_NEAR((*n)[0], -f.p, 1e-9);
    // N(x) = qx·(L − x), so its mean is qx·L/2.
    EXPECT_NEAR((*n)[1], f.qx * f.l / 2, 1e-9);
    EXPECT_NEAR((*n)[2], f.t, 1e-9);

    // The records are found by member, not by position.
    CaseSolution reordered = f.solution;
    // Member 1 and member 3 swap places in the records while the element list keeps its order.
    // Matching by position would return the forces 1500, 400, −3000; the exact comparison below
    // demands the unchanged order.
    std::reverse(reordered.element_results.begin(), reordered.element_results.end());
    const auto again = second_order::prepare_members(f.problem->elements(), reordered);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(*again, *n);
}

TEST(PrepareMembers, FirstFailingElementInOrderIsReported) {
    AxialForceFixture f;
    const auto elements = f.problem->elements();
    {
        SCOPED_TRACE("member without end-force record, a later non-finite one");
        CaseSolution s = f.solution;
        // The NaN is written before the erase, while index 2 still means member 3; afterwards that
        // record sits at index 1. Member 2 comes earlier in the element list, so its missing
        // record must win over the later NaN.
        s.element_results[2].end_forces[0] = std::numeric_limits<double>::quiet_NaN();
        s.element_results.erase(s.element_results.begin() + 1);
        const auto n = second_order::prepare_members(elements, s);
        ASSERT_FALSE(n.has_value());
        EXPECT_EQ(n.error(), FemError(FemError::NotFound{EntityRef::of(MemberId{2})}));
        EXPECT_EQ(to_string(n.error()), "member 2 does not exist");
    }
    {
        SCOPED_TRACE("non-finite axial force");
        CaseSolution s = f.solution;
        // The first end force acts on the member's start and enters the axial force with the
        // opposite sign, as tension there points backwards along the member. That is why +inf here
        // appears as −inf in the message.
        s.element_results[2].end_forces[0] = std::numeric_limits<double>::infinity();
        const auto n = second_order::prepare_members(elements, s);
        ASSERT_FALSE(n.has_value());
        const auto* e = n.error().get_if<FemError::Element>();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->member, MemberId{3});
        EXPECT_TRUE(e->error.is<ElementError::NonFiniteAxialForce>());
        EXPECT_EQ(to_string(n.error()), "member 3: axial force -inf N is not finite");
    }
}

// ---------------------------------------------------------------------------------------------
// solve

// The guarded solver, counting its factorisations (one per pass).
class CountingSolver final : public LinearSolver {
public:
    std::string debug_text() const override { return inner_.debug_text(); }
    std::expected<std::unique_ptr<Factorization>, SolverError> factorize(
        const SparseMatrix& k) const override {
        ++factorizations;
        return inner_.factorize(k);
    }
    // Mutable because factorize is const in the LinearSolver interface and still has to count.
    mutable int factorizations = 0;

private:
    SparseCholeskySolver inner_;
};

// Both tolerances are relative and must hold together for convergence. The limit of 50 leaves room
// above the 40 iterations that the closed-form cases may use at most.
AnalysisSettings iteration_settings(std::uint32_t max_iterations = 50) {
    AnalysisSettings s;
    s.displacement_tolerance = 1e-10;
    s.residual_tolerance = 1e-10;
    s.max_iterations = max_iterations;
    return s;
}

// Shortens the calls that need no pass count. The temporary solver lives until the full call has
// returned, which is long enough for the analysis itself.
std::expected<second_order::SecondOrderSolution, FemError> solve(
    const Model& model, const AnalysisSettings& settings = iteration_settings(),
    const second_order::InitialDisplacements& initial = {}, std::uint64_t load_case = 1) {
    return second_order::solve(model, LoadCaseId{load_case}, settings, initial, SparseCholeskySolver{});
}

using testing::displacement;

double reaction(const CaseSolution& s, std::uint64_t node, Dof dof) {
    for (const ReactionEntry& r : s.reactions)
        if (r.node == NodeId{node} && r.dof == dof) return r.value;
    // A missing reaction fails the test here, and the NaN returned after it also makes a following
    // EXPECT_NEAR fail, so an absent entry cannot pass as zero.
    ADD_FAILURE() << "no reaction";
    return NAN;
}

// A cantilever column of `parts` elements along +y, fixed at node 1; the tip node parts + 1
// carries the lateral load h and the vertical load fy (negative: compression).
Model cantilever_column(int parts, double l, double h, double fy) {
    ModelBuilder b(kE, kA, kI);
    for (int i = 0; i <= parts; ++i) b.node(i + 1, 0, l * i / parts);
    for (int i = 1; i <= parts; ++i) b.member(i, i, i + 1);
    b.support(1, true, true, true).load_case(1).nodal_load(1, 1, parts + 1, h, fy);
    return b.model;
}

constexpr double kColumnLength = 5.0;
// With kEI = 2e7 and a length of 5 this is π² · 2e7 / 100, about 1.97e6 N. The factor 4 comes from
// the effective length of a cantilever, twice its height.
const double kEulerLoad = M_PI * M_PI * kEI / (4 * kColumnLength * kColumnLength);  // cantilever

// Transverse load on a beam that can slide at node 5 causes no axial force, so the tangent equals
// the linear stiffness. Pass 1 therefore repeats the linear solve and the displacement change is
// exactly 0, not merely small.
TEST(SecondOrder, BeamWithoutAxialForceReturnsTheLinearSolutionAfterOneCheck) {
    const double l = 8.0, w = 4000.0;
    ModelBuilder b(kE, kA, kI);
    for (int i = 0; i <= 4; ++i) b.node(i + 1, l * i / 4, 0);
    for (int i = 1; i <= 4; ++i) b.member(i, i, i + 1);
    b.support(1, true, true, false).support(5, false, true, false).load_case(1);
    for (int i = 1; i <= 4; ++i) b.member_load(i, 1, i, member_load::Uniform{0, -w});

    CountingSolver solver;
    const auto s = second_order::solve(b.model, LoadCaseId{1}, iteration_settings(), {}, solver);
    ASSERT_TRUE(s.has_value()) << to_string(s.error());
    EXPECT_EQ(s->iterations, 1u);
    EXPECT_EQ(s->displacement_change, 0.0);
    EXPECT_LT(s->residual, 1e-14);
    EXPECT_EQ(solver.factorizations, 2);  // passes 0 and 1; pass 2 only tests

    auto problem = StaticProblem::build(b.model);
    ASSERT_TRUE(problem.has_value());
    const auto linear = problem->solve_load_case(b.model, LoadCaseId{1});
    ASSERT_TRUE(linear.has_value());
    ASSERT_EQ(s->solution.displacements.size(), linear->displacements.size());
    for (std::size_t i = 0; i < linear->displacements.size(); ++i)
        EXPECT_NEAR(s->solution.displacements[i], linear->displacements[i], 1e-15) << i;
    // Node 3 is midspan. The formula gives 5 · 4000 · 8⁴ / (384 · 2e7), about 0.0107 m downwards;
    // the tight tolerance works because cubic beam elements with consistent loads are exact at
    // their nodes.
    EXPECT_NEAR(displacement(s->solution, 3, Dof::Uy), -5 * w * l * l * l * l / (384 * kEI), 1e-12);
    ASSERT_EQ(s->elements.size(), 4u);
    for (const ElementData& e : s->elements)
        EXPECT_EQ(e.get_if<ElementData::Frame>()->element.axial_force, 0.0);
}

// Tip deflection of the cantilever column under the lateral load H and the axial load P:
// compression (H/(P·k))·(tan kL − kL), tension (H/(P·k))·(kL − tanh kL), k = sqrt(P/EI).
TEST(SecondOrder, CantileverColumnMatchesTheClosedForm) {
    const double l = kColumnLength, h = 1000.0;
    struct Case {
        const char* name;
        double fy;  // vertical tip load
        int parts;
        double tolerance;  // relative: the discretisation error of the element count, ~ 1/parts⁴
    };
    // The tolerances follow the fourth-power rule: going from 2 to 8 elements divides the error by
    // 4⁴ = 256, and 4e-4 / 256 is close to 1.5e-6. Nearer the buckling load the same mesh is less
    // accurate, hence 2.5e-5 at 0.9 Pcr with 8 elements.
    for (const Case c : {Case{"compression 0.5 Pcr, 2 elements", -0.5 * kEulerLoad, 2, 4e-4},
                         Case{"compression 0.5 Pcr, 8 elements", -0.5 * kEulerLoad, 8, 1.5e-6},
                         Case{"compression 0.9 Pcr, 8 elements", -0.9 * kEulerLoad, 8, 2.5e-5},
                         Case{"compression 0.9 Pcr, 16 elements", -0.9 * kEulerLoad, 16, 1.5e-6},
                         Case{"tension 0.5 Pcr, 8 elements", 0.5 * kEulerLoad, 8, 1.5e-6}}) {
        SCOPED_TRACE(c.name);
        const double p = std::abs(c.fy);
        const double kl = std::sqrt(p / kEI) * l;
        // Since k = kl/l, the factor H/(P·k) is written h·l/(p·kl). At 0.5 Pcr, kl is about 1.111
        // and the compressed tip moves about 0.00414 m, against 0.00208 m in first order.
        const double exact =
            c.fy < 0 ? h * l / (p * kl) * (std::tan(kl) - kl) : h * l / (p * kl) * (kl - std::tanh(kl));
        const double first_order = h * l * l * l / (3 * kEI);

        const auto s = solve(cantilever_column(c.parts, l, h, c.fy));
        ASSERT_TRUE(s.has_value()) << to_string(s.error());
        const double tip = displacement(s->solution, c.parts + 1, Dof::Ux);
        EXPECT_NEAR(tip / exact, 1.0, c.tolerance) << tip << " vs " << exact;
        // Compression must enlarge the first-order deflection and tension must reduce it. A wrong
        // sign of the axial force in the tangent would swap the two.
        EXPECT_EQ(tip > first_order, c.fy < 0);
        EXPECT_GE(s->iterations, 1u);
        EXPECT_LE(s->iterations, 40u);
        EXPECT_LE(s->displacement_change, 1e-10);
        EXPECT_LE(s->residual, 1e-10);
        // The base moment balances the lateral load and the axial load on the sway.
        EXPECT_NEAR(reaction(s->solution, 1, Dof::Rz) / (h * l - c.fy * tip), 1.0, 1e-9);
        // The returned elements carry the axial forces of that solution.
        for (const ElementData& e : s->elements)
            EXPECT_NEAR(e.get_if<ElementData::Frame>()->element.axial_force, c.fy, 1e-6 * p);
    }
}

// The linear pass succeeds at any load level, because its stiffness holds no axial force. The loss
// therefore shows in iteration 1, the first pass whose tangent includes the compression.
TEST(SecondOrder, LoadsAboveTheBucklingLoadLoseTheTangent) {
    {
        SCOPED_TRACE("cantilever column at 1.5 Pcr");
        const auto s = solve(cantilever_column(8, kColumnLength, 1000.0, -1.5 * kEulerLoad));
        ASSERT_FALSE(s.has_value());
        // No member is named here: every element still passes its own check, and only the
        // assembled structure has lost its stiffness.
        EXPECT_EQ(s.error(), FemError(FemError::TangentNotPositiveDefinite{1, std::nullopt}));
        EXPECT_EQ(
            to_string(s.error()),
            "FEM012: the tangent stiffness lost positive definiteness in second-order iteration 1: the loads "
            "reach or exceed the elastic buckling load");
    }
    {
        // Both end moments released: the element's own rotations lose their stiffness beyond
        // 12·EI/L², before the structure is asked.
        SCOPED_TRACE("pinned-pinned member at 20 EI/L²");
        const double l = 3.0;
        ModelBuilder b(kE, kA, kI);
        b.node(1, 0, 0).node(2, 0, l).member(4, 1, 2, [](Member& m) {
            m.releases.start.moment = true;
            m.releases.end.moment = true;
        });
        b.support(1, true, true, false)
            .support(2, true, false, false)
            .load_case(1)
            .nodal_load(1, 1, 2, 0, -20 * kEI / (l * l));
        // The load of 20 EI/L² lies above both the Euler load of a pinned member, π² EI/L² or
        // about 9.87 EI/L², and the element's own limit of 12. The error therefore has to name
        // member 4.
        const auto s = solve(b.model);
        ASSERT_FALSE(s.has_value());
        EXPECT_EQ(s.error(), FemError(FemError::TangentNotPositiveDefinite{1, MemberId{4}}));
        EXPECT_EQ(to_string(s.error()),
                  "FEM012: the tangent stiffness lost positive definiteness in second-order iteration 1 at "
                  "member 4: "
                  "the loads reach or exceed the elastic buckling load");
    }
}

TEST(SecondOrder, SingularStructureFailsInTheLinearPass) {
    ModelBuilder b(kE, kA, kI);
    // Both supports hold only the vertical direction, so the beam can slide freely along x. The
    // load is vertical and would be carried by a support, but the stiffness matrix is singular
    // whatever the load.
    b.node(1, 0, 0)
        .node(2, 4, 0)
        .member(1, 1, 2)
        .support(1, false, true, false)
        .support(2, false, true, false);
    b.load_case(1).nodal_load(1, 1, 2, 0, -1000);
    CountingSolver solver;
    const auto s = second_order::solve(b.model, LoadCaseId{1}, iteration_settings(), {}, solver);
    ASSERT_FALSE(s.has_value());
    EXPECT_TRUE(s.error().is<FemError::Singular>()) << to_string(s.error());
    EXPECT_EQ(solver.factorizations, 1);
    auto problem = StaticProblem::build(b.model);
    ASSERT_TRUE(problem.has_value());
    const auto linear = problem->solve_load_case(b.model, LoadCaseId{1});
    ASSERT_FALSE(linear.has_value());
    // The second-order analysis passes on the error of the linear solve unchanged, so the user
    // reads the same FEM002 message from both analyses.
    EXPECT_EQ(s.error(), linear.error());
    EXPECT_TRUE(to_string(s.error()).starts_with("FEM002: ")) << to_string(s.error());
}

// The column at 0.9 Pcr changes a great deal between the linear and the second-order solution, so
// it cannot meet the tolerances by accident after the linear pass.
TEST(SecondOrder, IterationLimitEndsWithNotConverged) {
    const Model column = cantilever_column(8, kColumnLength, 1000.0, -0.9 * kEulerLoad);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    {
        SCOPED_TRACE("no iteration beyond the linear solve");
        CountingSolver solver;
        const auto s = second_order::solve(column, LoadCaseId{1}, iteration_settings(0), {}, solver);
        ASSERT_FALSE(s.has_value());
        const auto* e = s.error().get_if<FemError::NotConverged>();
        ASSERT_NE(e, nullptr) << to_string(s.error());
        EXPECT_EQ(e->iterations, 0u);
        // One solve has no predecessor to be compared with, so the change stays at infinity and no
        // tolerance can accept it.
        EXPECT_EQ(e->displacement_change, std::numeric_limits<double>::infinity());
        EXPECT_GT(e->residual, 1e-8);  // the linear displacements under the tangent of their forces
        EXPECT_EQ(solver.factorizations, 1);
        EXPECT_TRUE(
            to_string(s.error()).starts_with("FEM011: second-order analysis did not converge in 0 iterations "
                                             "(relative displacement change inf, "
                                             "out-of-balance "))
            << to_string(s.error());
    }
    // A NaN tolerance is never met: every limit runs out, after limit + 1 linear solves.
    for (const std::uint32_t limit : {1u, 2u, 5u}) {
        SCOPED_TRACE(limit);
        AnalysisSettings settings = iteration_settings(limit);
        // Any comparison with NaN is false, so the change never counts as small enough even when
        // it has become tiny. This pins the loop's upper bound: limit 5 means 6 factorisations,
        // one of them for pass 0.
        settings.displacement_tolerance = nan;
        CountingSolver solver;
        const auto s = second_order::solve(column, LoadCaseId{1}, settings, {}, solver);
        ASSERT_FALSE(s.has_value());
        const auto* e = s.error().get_if<FemError::NotConverged>();
        ASSERT_NE(e, nullptr) << to_string(s.error());
        EXPECT_EQ(e->iterations, limit);
        EXPECT_EQ(solver.factorizations, static_cast<int>(limit) + 1);
        // The change is finite once there are two solutions. With limit 1 the tip goes from about
        // 0.0021 to about 0.0206 m, a change near 0.9 when measured against the newer value, so
        // the bound of 1 still holds.
        EXPECT_LT(e->displacement_change, 1.0);
        EXPECT_LT(e->residual, 1e-10);
    }
    {
        SCOPED_TRACE("a NaN residual tolerance");
        AnalysisSettings settings = iteration_settings(3);
        // The residual test is needed as well as the displacement test: with a usable displacement
        // tolerance alone the run must still end without convergence.
        settings.residual_tolerance = nan;
        const auto s = second_order::solve(column, LoadCaseId{1}, settings, {}, SparseCholeskySolver{});
        ASSERT_FALSE(s.has_value());
        EXPECT_TRUE(s.error().is<FemError::NotConverged>()) << to_string(s.error());
    }
}

TEST(SecondOrder, InitialDisplacementsEnterFrameElementsWithoutTheirAxialParts) {
    // A pinned column under compression only: it stays straight unless it is bowed.
    const double l = 6.0, p = 0.3 * M_PI * M_PI * kEI / (l * l);
    ModelBuilder b(kE, kA, kI);
    b.node(1, 0, 0).node(2, 0, l / 2).node(3, 0, l).member(1, 1, 2).member(2, 2, 3);
    b.support(1, true, true, false).support(3, true, false, false).load_case(1).nodal_load(1, 1, 3, 0, -p);

    const auto straight = solve(b.model);
    ASSERT_TRUE(straight.has_value()) << to_string(straight.error());
    // Exactly zero: nothing pushes the straight column sideways, and the solver must not introduce
    // a sway of its own.
    EXPECT_EQ(displacement(straight->solution, 2, Dof::Ux), 0.0);

    // A bow of e0 = L/300 at the middle node, in member axes (local y is −X for a column up +y).
    const double e0 = l / 300, slope = 4 * e0 / l;
    // The six values are axial, transverse and rotation at the start, then the same at the end.
    // Both members give e0 at the shared node 2, and 0 at the supports.
    const second_order::InitialDisplacements bow{{MemberId{1}, {0.0, 0.0, slope, 0.0, e0, 0.0}},
                                                 {MemberId{2}, {0.0, e0, 0.0, 0.0, 0.0, -slope}}};
    second_order::InitialDisplacements with_axial = bow;
    // Indices 0 and 3 are the axial parts. The analysis has to set them to zero, which the
    // returned elements show below and the run with the plain bow confirms by an equal solution.
    with_axial[MemberId{1}][0] = 0.01;
    with_axial[MemberId{2}][3] = -0.02;
    const auto bowed = solve(b.model, iteration_settings(), with_axial);
    ASSERT_TRUE(bowed.has_value()) << to_string(bowed.error());
    EXPECT_GE(bowed->iterations, 2u);  // no load effect in pass 0; it grows with the axial force
    const double sway = displacement(bowed->solution, 2, Dof::Ux);
    EXPECT_LT(sway, 0.0);  // along the bow
    // At 0.3 of the Euler load the added sway is roughly 0.3 / 0.7, or 0.43, of e0. The bound of
    // 0.1 only excludes a bow that had almost no effect.
    EXPECT_GT(-sway, 0.1 * e0);
    ASSERT_EQ(bowed->elements.size(), 2u);
    EXPECT_EQ(bowed->elements[0].get_if<ElementData::Frame>()->element.initial_displacements,
              (Vector6{0.0, 0.0, slope, 0.0, e0, 0.0}));
    EXPECT_EQ(bowed->elements[1].get_if<ElementData::Frame>()->element.initial_displacements,
              (Vector6{0.0, e0, 0.0, 0.0, 0.0, -slope}));
    const auto same = solve(b.model, iteration_settings(), bow);
    ASSERT_TRUE(same.has_value());
    EXPECT_EQ(same->solution, bowed->solution);
}

TEST(SecondOrder, InitialDisplacementsOnATrussChangeNothing) {
    ModelBuilder b(kE, kA, kI);
    b.node(1, 0, 0).node(2, 4, 0).node(3, 2, 2).truss(1, 1, 2).truss(2, 1, 3).truss(3, 3, 2);
    b.support(1, true, true, false)
        .support(2, false, true, false)
        .load_case(1)
        .nodal_load(1, 1, 3, 500, -2000);
    const auto plain = solve(b.model);
    ASSERT_TRUE(plain.has_value()) << to_string(plain.error());
    // The entry for member 2 is accepted without an error, but must not reach the result:
    // solution, elements and iteration count are compared for equality, not within a tolerance.
    const auto bowed =
        solve(b.model, iteration_settings(), {{MemberId{2}, {0.1, 0.02, 0.01, -0.1, 0.03, 0.02}}});
    ASSERT_TRUE(bowed.has_value()) << to_string(bowed.error());
    EXPECT_EQ(bowed->solution, plain->solution);
    EXPECT_EQ(bowed->elements, plain->elements);
    EXPECT_EQ(bowed->iterations, plain->iterations);
    // The truss bars carry their axial forces into the tangent: the compressed bar is negative.
    EXPECT_LT(plain->elements[1].get_if<ElementData::Truss>()->element.axial_force, 0.0);
}

TEST(SecondOrder, BadInputGivesTheEngineErrors) {
    const Model column = cantilever_column(2, kColumnLength, 1000.0, -1000.0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        // Entries are examined in member order and not in the order written, so in the fourth case
        // the NaN of member 1 is reported before the missing member 9. Axial values must be finite
        // too, although they are dropped later.
        second_order::InitialDisplacements initial;
        std::uint64_t load_case;
        std::string text;
    };
    const Case cases[] = {
        {"entry for a missing member", {{MemberId{9}, {}}}, 1, "member 9 does not exist"},
        {"non-finite rotation",
         {{MemberId{2}, {0, 0, nan, 0, 0, 0}}},
         1,
         "member 2: a node coordinate is not finite"},
        {"non-finite axial value",
         {{MemberId{1}, {inf, 0, 0, 0, 0, 0}}},
         1,
         "member 1: a node coordinate is not finite"},
        {"first entry in member order",
         {{MemberId{9}, {}}, {MemberId{1}, {0, nan, 0, 0, 0, 0}}},
         1,
         "member 1: a node coordinate is not finite"},
        {"missing load case", {}, 7, "load case 7 does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto s = solve(column, iteration_settings(), c.initial, c.load_case);
        ASSERT_FALSE(s.has_value());
        EXPECT_EQ(to_string(s.error()), c.text);
    }
    {
        SCOPED_TRACE("element list error, as the static problem reports it");
        ModelBuilder b(kE, kA, kI);
        // Both nodes lie at the same point, so the member has no length. The analysis must give
        // back the error that StaticProblem::build finds, not one of its own.
        b.node(1, 0, 0).node(2, 0, 0).member(1, 1, 2).support(1, true, true, true).load_case(1);
        const auto s = solve(b.model);
        ASSERT_FALSE(s.has_value());
        const auto built = StaticProblem::build(b.model);
        ASSERT_FALSE(built.has_value());
        EXPECT_EQ(s.error(), built.error());
    }
}

}  // namespace second_order_test
}  // namespace qv
