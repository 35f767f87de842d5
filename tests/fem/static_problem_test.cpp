/*
 * Checks static solutions of small plane frames and trusses against closed-form beam and bar
 * formulas. A test describes a structure with ModelBuilder; solve() builds a StaticProblem from
 * it, solves one load case and checks the residual, and the test then compares displacements,
 * reactions and member end forces with hand results. Reactions are matched by position, so their
 * order is part of what is tested. The last two tests take the failure paths: models that build()
 * refuses, a structure with singular stiffness, and a problem used after its model was edited,
 * which fails because a problem is tied to the revision it was built from.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/model/section_properties.hpp"
#include "fem/solution_checks.hpp"
#include "fem/static_problem.hpp"
#include "tests/support/model_builder.hpp"

namespace qv {
namespace static_problem_test {

using testing::ModelBuilder;
using Reactions = std::vector<ReactionEntry>;

// SI units: with these values EA = 2e9 N and EI = 2e7 N·m², the two stiffnesses that the
// closed-form results below divide by.
constexpr double kE = 2e11, kA = 0.01, kI = 1e-4;
constexpr double kEA = kE * kA, kEI = kE * kI;

// Builds and solves in one step for tests that expect success. It uses EXPECT rather than ASSERT
// because a fatal assertion needs a function returning void; a failure is recorded and an empty
// solution comes back instead. The problem is local, so a test that needs the DOF map after the
// solve reads the one stored in the solution.
CaseSolution solve(const Model& model, std::uint64_t load_case = 1) {
    auto problem = StaticProblem::build(model);
    EXPECT_TRUE(problem.has_value()) << (problem ? "" : to_string(problem.error()));
    if (!problem) return {};
    auto s = problem->solve_load_case(model, LoadCaseId{load_case});
    EXPECT_TRUE(s.has_value()) << (s ? "" : to_string(s.error()));
    if (!s) return {};
    // Checked for every solution that passes through this helper, so the tests need no equilibrium
    // check of their own.
    EXPECT_LT(s->residual, 1e-12);
    return *s;
}

using testing::displacement;

// Compares entry by entry, so the expected list must follow the solver's order: rigidly restrained
// directions by node and then by Ux, Uy, Rz, with spring reactions after them. The fatal size
// check guards the indexing, but it leaves only this helper; the calling test carries on.
void expect_reactions(const Reactions& actual, const Reactions& expected, double tol) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].node, expected[i].node) << i;
        EXPECT_EQ(actual[i].dof, expected[i].dof) << i;
        EXPECT_NEAR(actual[i].value, expected[i].value, tol) << i;
    }
}

// With l = 3 and p = 1000 the tip moves 1000·27/(3·2e7) = 4.5e-4 m and turns 1000·9/(2·2e7) =
// 2.25e-4 rad. The wall answers with −1000 N and −3000 N·m.
TEST(StaticProblem, CantileverUnderTipLoad) {
    const double l = 3.0, p = 1000.0;
    ModelBuilder b(kE, kA, kI);
    b.node(1, 0, 0)
        .node(2, l, 0)
        .member(1, 1, 2)
        .support(1, true, true, true)
        .load_case(1)
        .nodal_load(1, 1, 2, 0, p);
    const CaseSolution s = solve(b.model);
    EXPECT_NEAR(displacement(s, 2, Dof::Uy), p * l * l * l / (3 * kEI), 1e-15);
    EXPECT_NEAR(displacement(s, 2, Dof::Rz), p * l * l / (2 * kEI), 1e-15);
    expect_reactions(s.reactions,
                     {{0, NodeId{1}, Dof::Ux}, {-p, NodeId{1}, Dof::Uy}, {-p * l, NodeId{1}, Dof::Rz}}, 1e-9);
    ASSERT_EQ(s.element_results.size(), 1u);
    const ElementEndForces& r = s.element_results[0];
    // End forces act on the member in its own axes, ordered axial, shear, moment at the start and
    // then the same at the end. They balance by themselves: −p and p cancel, and the start moment
    // −p·l cancels the moment of p about the start.
    const Vector6 end{0, -p, -p * l, 0, p, 0};
    // Section forces use another sign rule than end forces: here the start moment and the end
    // shear change sign, while the start shear keeps it. Both sections then carry the same shear
    // −p, as they must on a span without load.
    const Vector6 internal{0, -p, p * l, 0, -p, 0};
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_NEAR(r.end_forces[k], end[k], 1e-9) << k;
        EXPECT_NEAR(r.internal_forces[k], internal[k], 1e-9) << k;
    }
    EXPECT_EQ(s.load_scale, (LoadScale{p, 0}));
}

// The same uniform load on two support layouts, with w = 5000 N/m and l = 6 m. The first uses one
// member; the second splits the span so that the midspan values become nodal results.
TEST(StaticProblem, BeamsUnderUniformLoad) {
    const double l = 6.0, w = 5000.0;
    {
        SCOPED_TRACE("simply supported");
        ModelBuilder b(kE, kA, kI);
        b.node(1, 0, 0)
            .node(2, l, 0)
            .member(1, 1, 2)
            .support(1, true, true, false)
            .support(2, false, true, false);
        b.load_case(1).member_load(1, 1, 1, member_load::Uniform{0, -w});
        const CaseSolution s = solve(b.model);
        // Both ends turn by 5000·216/(24·2e7) = 2.25e-3 rad in opposite senses: clockwise
        // (negative) at the left, counter-clockwise at the right.
        EXPECT_NEAR(displacement(s, 1, Dof::Rz), -w * l * l * l / (24 * kEI), 1e-15);
        EXPECT_NEAR(displacement(s, 2, Dof::Rz), w * l * l * l / (24 * kEI), 1e-15);
        expect_reactions(
            s.reactions,
            {{0, NodeId{1}, Dof::Ux}, {w * l / 2, NodeId{1}, Dof::Uy}, {w * l / 2, NodeId{2}, Dof::Uy}},
            1e-8);
        // Neither support restrains rotation, so the moments at both member ends must vanish once
        // the fixed-end moments of the load are accounted for.
        EXPECT_NEAR(s.element_results[0].end_forces[2], 0.0, 1e-8);
        EXPECT_NEAR(s.element_results[0].end_forces[5], 0.0, 1e-8);
        ASSERT_EQ(s.element_loads.size(), 1u);
    }
    {
        SCOPED_TRACE("fixed at both ends, node at midspan");
        ModelBuilder b(kE, kA, kI);
        b.node(1, 0, 0).node(2, l / 2, 0).node(3, l, 0).member(1, 1, 2).member(2, 2, 3);
        b.support(1, true, true, true).support(3, true, true, true);
        // Each half carries its own copy of the load, because a member load covers one member and
        // not the whole span.
        b.load_case(1)
            .member_load(1, 1, 1, member_load::Uniform{0, -w})
            .member_load(2, 1, 2, member_load::Uniform{0, -w});
        const CaseSolution s = solve(b.model);
        // Midspan sinks by 5000·1296/(384·2e7) = 8.4375e-4 m, and by symmetry it does not turn.
        // The end moments are w·l²/12 = 15000 N·m with opposite signs.
        EXPECT_NEAR(displacement(s, 2, Dof::Uy), -w * l * l * l * l / (384 * kEI), 1e-15);
        EXPECT_NEAR(displacement(s, 2, Dof::Rz), 0.0, 1e-15);
        expect_reactions(s.reactions,
                         {{0, NodeId{1}, Dof::Ux},
                          {w * l / 2, NodeId{1}, Dof::Uy},
                          {w * l * l / 12, NodeId{1}, Dof::Rz},
                          {0, NodeId{3}, Dof::Ux},
                          {w * l / 2, NodeId{3}, Dof::Uy},
                          {-w * l * l / 12, NodeId{3}, Dof::Rz}},
                         1e-7);
        // Midspan moment wL²/24 (sagging) as the section force at the end of member 1.
        EXPECT_NEAR(s.element_results[0].internal_forces[5], w * l * l / 24, 1e-7);
    }
}

// The apex sits 2 m above the middle of a 4 m chord, so both rafters slope at 45°. Vertical
// balance at the apex, 2·N·sin 45° = −p, gives N = −p/√2 ≈ −7071 N, and the chord takes the
// horizontal part, p/2 = 5000 N in tension.
TEST(StaticProblem, TriangleTruss) {
    const double p = 10000.0;
    ModelBuilder b(kE, kA, kI);
    b.node(1, 0, 0).node(2, 4, 0).node(3, 2, 2).truss(1, 1, 2).truss(2, 1, 3).truss(3, 2, 3);
    b.support(1, true, true, false).support(2, false, true, false).load_case(1).nodal_load(1, 1, 3, 0, -p);
    const CaseSolution s = solve(b.model);
    // Only trusses meet at node 3 and they give no rotational stiffness. A rotation kept in the
    // map would add a zero row and make the system singular.
    EXPECT_FALSE(s.dof_map.find({NodeId{3}, Dof::Rz}).has_value());
    const double axial[] = {p / 2, -p / std::numbers::sqrt2, -p / std::numbers::sqrt2};
    for (std::size_t m = 0; m < 3; ++m) {
        const ElementEndForces& r = s.element_results[m];
        // Both ends of a bar report the same section force, with tension positive; as end forces
        // the two would have opposite signs.
        EXPECT_NEAR(r.internal_forces[0], axial[m], 1e-8) << m;
        EXPECT_NEAR(r.internal_forces[3], axial[m], 1e-8) << m;
        // Compared exactly because a truss has no moments or rotations at all: these slots are
        // plain zeros and not small computed numbers.
        EXPECT_EQ(r.end_forces[2], 0.0);
        EXPECT_EQ(r.end_displacements[5], 0.0);
    }
    // Bottom chord stretches by N·L/EA.
    EXPECT_NEAR(displacement(s, 2, Dof::Ux), p / 2 * 4 / kEA, 1e-15);
}

// One model holds two load cases without nodal forces, and each is solved by itself: heating in
// case 1, a sinking support in case 2. The second scenario would show forces from the first if the
// cases leaked into each other.
TEST(StaticProblem, ThermalAndSettlement) {
    const double l = 4.0, alpha = 1.2e-5, dt = 30.0, delta = 0.01;
    ModelBuilder b(kE, kA, kI, 0.0, alpha);
    b.node(1, 0, 0).node(2, l / 2, 0).node(3, l, 0).member(1, 1, 2).member(2, 2, 3);
    b.support(1, true, true, true).support(3, true, true, true);
    b.load_case(1)
        .member_load(1, 1, 1, member_load::Thermal{dt, 0})
        .member_load(2, 1, 2, member_load::Thermal{dt, 0});
    b.load_case(2, [&](LoadCase& c) {
        c.support_displacements[NodeId{3}] = SupportDisplacement{0, -delta, 0};
    });
    {
        SCOPED_TRACE("restrained expansion");
        const CaseSolution s = solve(b.model, 1);
        // Full restraint turns the free thermal strain into compression: n = 2e9·1.2e-5·30 =
        // 720000 N. No point moves, so the whole force comes from the thermal load term and none
        // from displacements.
        const double n = kEA * alpha * dt;
        EXPECT_NEAR(displacement(s, 2, Dof::Ux), 0.0, 1e-15);
        for (const ElementEndForces& r : s.element_results) EXPECT_NEAR(r.internal_forces[0], -n, 1e-6);
        EXPECT_NEAR(s.reactions[0].value, n, 1e-6);  // node 1 Ux pushes to +x
        // Entry 3 is Ux of node 3: the three reactions of node 1 come first, and node 2 has none.
        EXPECT_NEAR(s.reactions[3].value, -n, 1e-6);
    }
    {
        SCOPED_TRACE("settled end");
        const CaseSolution s = solve(b.model, 2);
        // A fixed-fixed beam whose right end drops by 0.01 m: v = 12·2e7·0.01/64 = 37500 N and m =
        // 6·2e7·0.01/16 = 75000 N·m. Moments about node 1 close, since 2·m = v·l = 150000 N·m.
        const double v = 12 * kEI * delta / (l * l * l), m = 6 * kEI * delta / (l * l);
        // Exact, unlike its neighbours: a prescribed displacement is an input that must come back
        // unchanged. Midspan, in contrast, is solved for and drops by half by antisymmetry.
        EXPECT_EQ(displacement(s, 3, Dof::Uy), -delta);
        EXPECT_NEAR(displacement(s, 2, Dof::Uy), -delta / 2, 1e-15);
        expect_reactions(s.reactions,
                         {{0, NodeId{1}, Dof::Ux},
                          {v, NodeId{1}, Dof::Uy},
                          {m, NodeId{1}, Dof::Rz},
                          {0, NodeId{3}, Dof::Ux},
                          {-v, NodeId{3}, Dof::Uy},
                          {m, NodeId{3}, Dof::Rz}},
                         1e-4);
    }
}

// Supports other than rigid ones along the global axes. Reactions are still reported in global
// components, even where the restraint acts along turned axes.
TEST(StaticProblem, SpringsAndTurnedSupports) {
    const double l = 2.0, k = 5e8, f = 1e5, p = 3e4;
    {
        SCOPED_TRACE("spring at the tip, listed after the rigid reactions");
        ModelBuilder b(kE, kA, kI);
        b.node(1, 0, 0)
            .node(2, l, 0)
            .truss(1, 1, 2)
            .support(1, true, true, false)
            .support(2, false, true, false, k);
        b.load_case(1).nodal_load(1, 1, 2, f, 0);
        const CaseSolution s = solve(b.model);
        // Bar and spring act in parallel on the tip: EA/l = 1e9 and k = 5e8 N/m give u = 1e5/1.5e9
        // ≈ 6.67e-5 m. The bar passes about 66667 N to node 1 and the spring takes the other 33333
        // N.
        const double u = f / (kEA / l + k);
        EXPECT_NEAR(displacement(s, 2, Dof::Ux), u, 1e-15);
        expect_reactions(s.reactions,
                         {{-kEA / l * u, NodeId{1}, Dof::Ux},
                          {0, NodeId{1}, Dof::Uy},
                          {0, NodeId{2}, Dof::Uy},
                          {-k * u, NodeId{2}, Dof::Ux}},
                         1e-6);
    }
    {
        SCOPED_TRACE("support turned by 90 degrees restraining its ux");
        ModelBuilder b(kE, kA, kI);
        b.node(1, 0, 0).node(2, l, 0).truss(1, 1, 2).support(1, true, true, false);
        // Turned by 90°, the support's x′ axis points along global +y. Holding ux′ therefore
        // blocks Uy and leaves Ux free, the reverse of what the flags say without the angle.
        b.support(2, true, false, false, 0, 0, 0, std::numbers::pi / 2)
            .load_case(1)
            .nodal_load(1, 1, 2, f, -p);
        const CaseSolution s = solve(b.model);
        EXPECT_NEAR(displacement(s, 2, Dof::Ux), f * l / kEA, 1e-15);
        EXPECT_NEAR(displacement(s, 2, Dof::Uy), 0.0, 1e-15);
        // Node 2 restrains one direction but gets two entries, because a turned restraint has a Ux
        // and a Uy component in general.
        expect_reactions(s.reactions,
                         {{-f, NodeId{1}, Dof::Ux},
                          {0, NodeId{1}, Dof::Uy},
                          {0, NodeId{2}, Dof::Ux},
                          {p, NodeId{2}, Dof::Uy}},
                         1e-8);
    }
    {
        SCOPED_TRACE("roller on a 30 degree incline");
        // A horizontal beam pinned at 1, with a roller at 2 whose axes are turned by
        // 30°: the roller reaction acts along its y′ axis, (−sin 30°, cos 30°).
        const double a = std::numbers::pi / 6;
        ModelBuilder b(kE, kA, kI);
        b.node(1, 0, 0).node(2, l, 0).member(1, 1, 2).support(1, true, true, false);
        b.support(2, false, true, false, 0, 0, 0, a).load_case(1).nodal_load(1, 1, 2, 0, -p);
        const CaseSolution s = solve(b.model);
        // Vertical equilibrium at node 2: R·cos a = p; its horizontal part −R·sin a goes to node 1.
        const double r = p / std::cos(a);
        expect_reactions(s.reactions,
                         {{r * std::sin(a), NodeId{1}, Dof::Ux},
                          {0, NodeId{1}, Dof::Uy},
                          {-r * std::sin(a), NodeId{2}, Dof::Ux},
                          {r * std::cos(a), NodeId{2}, Dof::Uy}},
                         1e-8);
        // The node moves along the roller's x′ axis only.
        EXPECT_NEAR(-std::sin(a) * displacement(s, 2, Dof::Ux) + std::cos(a) * displacement(s, 2, Dof::Uy),
                    0.0, 1e-15);
    }
}

// The first block covers a member end freed from its node, the second a member theory with shear
// flexibility.
TEST(StaticProblem, ReleasesAndTimoshenkoMembers) {
    const double l = 3.0, p = 1000.0;
    {
        SCOPED_TRACE("pinned start keeps the node's rotation out of the map");
        ModelBuilder b(kE, kA, kI);
        b.node(1, 0, 0).node(2, l, 0).node(3, 2 * l, 0);
        b.member(1, 1, 2, [](Member& m) { m.releases.start.moment = true; }).member(2, 2, 3);
        b.support(1, true, true, false).support(3, true, true, true).load_case(1).nodal_load(1, 1, 2, 0, -p);
        // A separate build just to inspect the DOF map. The map belongs to the problem, so it can
        // be read without solving.
        auto problem = StaticProblem::build(b.model);
        ASSERT_TRUE(problem.has_value());
        // The only member at node 1 is released there and the support does not hold rotation, so
        // nothing would give this DOF stiffness.
        EXPECT_FALSE(problem->dof_map().find({NodeId{1}, Dof::Rz}).has_value());
        const CaseSolution s = solve(b.model);
        // Propped cantilever of length 2l with the load at l: the pinned end carries 5P/16.
        EXPECT_NEAR(s.reactions[1].value, 5 * p / 16, 1e-8);
        EXPECT_NEAR(s.element_results[0].end_forces[2], 0.0, 1e-8);
        // The pinned end's own rotation is reported.
        EXPECT_NE(s.element_results[0].end_displacements[2], 0.0);
    }
    {
        SCOPED_TRACE("Timoshenko cantilever adds the shear deflection");
        ModelBuilder b(kE, kA, kI);
        // Shear deflection needs a section with a shear area. The refusal table further down shows
        // what happens to a Timoshenko member left on the builder's own section.
        b.section(2, shape::Rectangular{0.1, 0.3});
        b.node(1, 0, 0).node(2, l, 0).member(1, 1, 2, [](Member& m) {
            m.section_id = SectionId{2};
            m.theory = BeamTheory::Timoshenko;
        });
        b.support(1, true, true, true).load_case(1).nodal_load(1, 1, 2, 0, p);
        // Takes EI and GA_s from the model instead of working them out again, so the check is
        // about the element formulation and not about section properties. The model has a single
        // member, hence begin().
        const auto st = b.model.member_stiffness(b.model.members().begin()->second);
        ASSERT_TRUE(st.has_value() && st->shear_stiffness.has_value());
        const CaseSolution s = solve(b.model);
        // Bending and shear deflections simply add for a cantilever with a tip load: p·l³/(3·EI)
        // plus p·l/GA_s. Euler-Bernoulli theory would give the first term alone.
        EXPECT_NEAR(displacement(s, 2, Dof::Uy),
                    p * l * l * l / (3 * st->bending_stiffness) + p * l / *st->shear_stiffness, 1e-15);
    }
}

// Turning the whole structure must turn the nodal displacements and leave member end forces alone,
// as those are given in member axes. This catches wrong transformation signs without needing a
// closed-form result.
TEST(StaticProblem, RotatedStructureGivesRotatedResults) {
    // A portal with a hinge, a member load and a sway load, solved as drawn and turned by β.
    auto solve_turned = [](double beta) {
        const double c = std::cos(beta), s = std::sin(beta);
        auto at = [&](double x, double y) { return std::pair{c * x - s * y, s * x + c * y}; };
        ModelBuilder b(kE, kA, kI);
        const std::pair<double, double> pts[] = {at(0, 0), at(0, 3), at(4, 3), at(4, 0)};
        for (std::uint64_t i = 0; i < 4; ++i) b.node(i + 1, pts[i].first, pts[i].second);
        b.member(1, 1, 2).member(2, 2, 3, [](Member& m) { m.releases.end.moment = true; }).member(3, 4, 3);
        b.support(1, true, true, true).support(4, true, true, true);
        // The uniform load is not turned here, while the nodal load below is. The test therefore
        // holds only if the components of a uniform load refer to the member's own axes.
        b.load_case(1).member_load(1, 1, 2, member_load::Uniform{0, -1e4});
        b.nodal_load(1, 1, 2, 5e3 * c, 5e3 * s);
        return solve(b.model);
    };
    const CaseSolution plain = solve_turned(0.0);
    const double beta = 0.7, c = std::cos(beta), s = std::sin(beta);
    const CaseSolution turned = solve_turned(beta);
    for (std::size_t e = 0; e < 3; ++e)
        for (std::size_t k = 0; k < 6; ++k)
            EXPECT_NEAR(turned.element_results[e].end_forces[k], plain.element_results[e].end_forces[k],
                        1e-7);
    // Nodes 1 and 4 are fixed, so only these two move. The expected values apply the same rotation
    // as the lambda `at` applies to the coordinates.
    for (std::uint64_t node = 2; node <= 3; ++node) {
        const double ux = displacement(plain, node, Dof::Ux), uy = displacement(plain, node, Dof::Uy);
        EXPECT_NEAR(displacement(turned, node, Dof::Ux), c * ux - s * uy, 1e-15);
        EXPECT_NEAR(displacement(turned, node, Dof::Uy), s * ux + c * uy, 1e-15);
    }
}

// The exact error texts are compared, so a changed wording or a different member or node id fails
// the test. In the cases with two members the first is valid, which proves that the message names
// the offending one.
TEST(StaticProblem, BuildRefusals) {
    struct Case {
        const char* name;
        std::function<void(ModelBuilder&)> setup;
        std::string text;
    };
    const Case cases[] = {
        {"coincident nodes", [](ModelBuilder& b) { b.node(1, 1, 1).node(2, 1, 1).member(1, 1, 2); },
         "member 1: element length 0 m is not above the minimum element length"},
        {"missing end node", [](ModelBuilder& b) { b.node(1, 0, 0).member(1, 1, 2); },
         "member 1 refers to node 2, which does not exist"},
        {"missing start node past the largest id",
         [](ModelBuilder& b) { b.node(1, 0, 0).node(2, 1, 0).member(1, 1, 2).member(2, 9, 1); },
         "member 2 refers to node 9, which does not exist"},
        {"missing node among sparse ids",
         [](ModelBuilder& b) {
             // Node 7 falls in the gap between the existing ids 1 and 1000000, so a range check on
             // ids alone would not notice that it is missing.
             b.node(1, 0, 0).node(1000000, 1, 0).member(1, 1, 1000000).member(2, 1000000, 7);
         },
         "member 2 refers to node 7, which does not exist"},
        {"Timoshenko without shear area",
         [](ModelBuilder& b) {
             b.node(1, 0, 0).node(2, 1, 0).member(1, 1, 2,
                                                  [](Member& m) { m.theory = BeamTheory::Timoshenko; });
         },
         "member 1: GA_s = NaN must be finite and positive"},
        {"non-finite coordinate",
         [](ModelBuilder& b) { b.node(1, 0, 0).node(2, INFINITY, 0).member(1, 1, 2); },
         "member 1: a node coordinate is not finite"},
        {"mechanism releases",
         [](ModelBuilder& b) {
             // With the axial force released at both ends the member can slide along itself
             // without resistance, wherever it is connected.
             b.node(1, 0, 0).node(2, 1, 0).member(
                 1, 1, 2, [](Member& m) { m.releases.start.axial = m.releases.end.axial = true; });
         },
         "member 1: the end releases make the member a mechanism by itself (FEM002)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelBuilder b(1.0);
        c.setup(b);
        const auto problem = StaticProblem::build(b.model);
        ASSERT_FALSE(problem.has_value());
        EXPECT_EQ(to_string(problem.error()), c.text);
    }
    // Kept out of the table because the stiffness is fixed in the builder's constructor, and the
    // loop creates every table model with 1.0.
    ModelBuilder zero(0.0);
    zero.node(1, 0, 0).node(2, 1, 0).member(1, 1, 2);
    const auto problem = StaticProblem::build(zero.model);
    ASSERT_FALSE(problem.has_value());
    EXPECT_EQ(to_string(problem.error()), "member 1: EA = 0 must be finite and positive");
}

// A beam held by one pin turns freely about it. build() still succeeds, as no single member is at
// fault; the singularity appears only when the stiffness is factorized on the first solve.
TEST(StaticProblem, SingularStructureAndModelChanges) {
    ModelBuilder b(kE, kA, kI);
    b.node(1, 0, 0).node(2, 3, 0).member(1, 1, 2).support(1, true, true, false);
    b.load_case(1).nodal_load(1, 1, 2, 0, -1).load_case(2);
    auto problem = StaticProblem::build(b.model);
    ASSERT_TRUE(problem.has_value());
    const auto first = problem->solve_load_case(b.model, LoadCaseId{1});
    ASSERT_FALSE(first.has_value());
    ASSERT_TRUE(first.error().is<FemError::Singular>());
    EXPECT_TRUE(to_string(first.error()).starts_with("FEM002: "));
    // Case 2 has no loads, yet it fails with the same error: singularity belongs to the stiffness
    // and not to the load, and repeated requests must keep giving the same answer.
    const auto second = problem->solve_load_case(b.model, LoadCaseId{2});
    ASSERT_FALSE(second.has_value());
    EXPECT_EQ(second.error(), first.error());
    EXPECT_EQ(problem->ensure_factorized().error(), first.error());

    // The fixed support would make the structure stable, but the problem still describes the old
    // model. The solve must report the revision mismatch rather than repeat the earlier
    // singularity error.
    b.support(1, true, true, true);  // any edit raises the revision
    const auto changed = problem->solve_load_case(b.model, LoadCaseId{1});
    ASSERT_FALSE(changed.has_value());
    EXPECT_EQ(to_string(changed.error()),
              "the model changed (revision " + std::to_string(problem->revision()) + " -> " +
                  std::to_string(b.model.revision()) + ") since the problem was built");
}

}  // namespace static_problem_test
}  // namespace qv
