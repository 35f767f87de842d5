/*
 * Checks the linear buckling analysis of plane frames against Euler's closed forms, against its
 * own dense method and against hand-worked mode vectors. Most tests build a model, let prepare()
 * solve load case 1 for a first-order reference solution, and let buckle() turn problem and
 * reference into load factors and mode shapes. Problem and reference have to share one DOF map, so
 * they travel together in one struct. The last tests go below that entry point and feed chosen
 * vectors to the expansion, normalisation and Rayleigh quotient steps directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "fem/buckling.hpp"
#include "fem/buckling/eigen.hpp"
#include "fem/constraints/unreleased.hpp"
#include "fem/static_problem.hpp"
#include "tests/support/expected.hpp"
#include "tests/support/model_builder.hpp"

namespace qv {
namespace buckling_test {

using buckling::BucklingSolution;
using testing::ModelBuilder;
// With these values EI is 2.1e7 N·m², so a pinned column of 5 m buckles at π²·2.1e7/25 ≈ 8.29e6 N,
// a load factor of about 8290 for the default 1000 N.
constexpr double kE = 2.1e11, kA = 0.01, kI = 1e-4, kEI = kE * kI;
constexpr double kPi2 = std::numbers::pi * std::numbers::pi;

// The reference must come from the very problem it is stored with: the buckling solve compares the
// two DOF maps and refuses a pair that differs.
struct Prepared {
    StaticProblem problem;
    CaseSolution reference;
};

// Solves the load case before the problem is moved into the result; the model itself is needed
// only during this call.
Prepared prepare(const Model& model, std::uint64_t load_case = 1) {
    StaticProblem problem = testing::value_of(StaticProblem::build(model));
    CaseSolution reference = testing::value_of(problem.solve_load_case(model, LoadCaseId{load_case}));
    return {std::move(problem), std::move(reference)};
}

// A failed solve is reported with a non-fatal check, since gtest's ASSERT macros cannot be used in
// a function that returns a value. The caller then gets an empty solution, so the number of modes
// has to be checked before one is indexed.
BucklingSolution buckle(const Prepared& run, std::size_t modes = 4, bool lanczos = true) {
    auto s = buckling::solve(run.problem, run.reference, modes, lanczos);
    EXPECT_TRUE(s.has_value()) << (s ? "" : to_string(s.error()));
    return s ? std::move(*s) : BucklingSolution{};
}

// Pinned and HingedByReleases describe the same Euler column in two ways, so both must reach the
// same critical load; Cantilever has twice the effective length.
enum class Ends { Pinned, Cantilever, HingedByReleases };

// A vertical column of `parts` elements and length l under an axial load p at the top
// (negative: compression). HingedByReleases fixes both ends and pins them by moment releases
// of the end elements, so the hinge rotations are unknowns of their own.
Model column(Ends ends, int parts, double l = 5.0, double p = -1000.0) {
    ModelBuilder b(kE, kA, kI);
    // Nodes are numbered 1 to parts + 1 from the base upwards. The product l * k is a double
    // before the division, so no integer division occurs.
    for (int k = 0; k <= parts; ++k) b.node(k + 1, 0.0, l * k / parts);
    const auto top = static_cast<std::uint64_t>(parts + 1);
    for (int k = 1; k <= parts; ++k)
        b.member(k, k, k + 1, [&](Member& m) {
            if (ends != Ends::HingedByReleases) return;
            m.releases.start.moment = k == 1;
            m.releases.end.moment = k == parts;
        });
    // In each case the top stays free to move vertically, otherwise the support would take the
    // load and the column would carry no compression.
    switch (ends) {
        case Ends::Pinned: b.support(1, true, true, false).support(top, true, false, false); break;
        case Ends::Cantilever: b.support(1, true, true, true); break;
        case Ends::HingedByReleases: b.support(1, true, true, true).support(top, true, false, true); break;
    }
    b.load_case(1).nodal_load(1, 1, top, 0.0, p);
    return b.model;
}

// Returns the signed relative error of the first load factor, positive when the computed value is
// too high. Without a mode it returns NaN, which fails both the upper and the lower comparison in
// the caller.
double relative_error(Ends ends, int parts, bool lanczos) {
    const double l = 5.0, p = -1000.0;
    const double k = ends == Ends::Cantilever ? 2.0 : 1.0;  // effective length factor
    // The factor multiplies the applied load, so the critical force is divided by the positive
    // amount -p. For the cantilever k² = 4 gives about 2073 instead of 8290.
    const double exact = kPi2 * kEI / (k * k * l * l) / -p;
    const BucklingSolution s = buckle(prepare(column(ends, parts, l, p)), 1, lanczos);
    if (s.modes.empty()) return NAN;
    return (s.modes[0].load_factor - exact) / exact;
}

// Cubic elements with the consistent geometric stiffness bound the critical load from above;
// the relative error approaches (π·h/ℓ)⁴/720 for elements of length h on a half wave ℓ.
double discretisation_error(double elements_per_half_wave) {
    // q is π·h/ℓ, as h/ℓ is the inverse of the argument. Four elements per half wave give q ≈
    // 0.785 and an error of about 5.3e-4.
    const double q = std::numbers::pi / elements_per_half_wave;
    return q * q * q * q / 720.0;
}

// The error is held between 95 % and 100 % of the predicted one. A result closer to the exact load
// than the discretisation allows therefore fails too, as does one below the exact load.
TEST(Buckling, EulerColumnsAgreeWithTheClosedFormWithinTheDiscretisationError) {
    for (const Ends ends : {Ends::Pinned, Ends::Cantilever, Ends::HingedByReleases}) {
        // A cantilever of length l is half of a half wave of length 2l, so 4 elements over its
        // height count as 8 per half wave.
        const double half_wave_factor = ends == Ends::Cantilever ? 2.0 : 1.0;
        for (const int parts : {4, 8, 16}) {
            for (const bool lanczos : {true, false}) {
                SCOPED_TRACE(::testing::Message() << static_cast<int>(ends) << " parts " << parts
                                                  << (lanczos ? " lanczos" : " dense"));
                const double bound = discretisation_error(half_wave_factor * parts);
                const double e = relative_error(ends, parts, lanczos);
                EXPECT_LE(e, bound);
                EXPECT_GE(e, 0.95 * bound);
            }
        }
    }
}

TEST(Buckling, PinnedColumnModes) {
    // Modes n = 1, 2, 3 of the pinned column: λ ∝ n², half sine waves, ascending.
    const Prepared run = prepare(column(Ends::Pinned, 16));
    const BucklingSolution s = buckle(run, 3);
    ASSERT_EQ(s.modes.size(), 3u);
    // 25 is the squared length and 1000 the load, both the defaults of column(); mode n is
    // compared with n² times this value.
    const double exact = kPi2 * kEI / 25.0 / 1000.0;
    for (std::size_t k = 0; k < 3; ++k) {
        const double n = static_cast<double>(k + 1);
        // Mode n has n half waves over 16 elements, so the third mode has only 16/3 elements for
        // each and a bound 81 times that of the first.
        const double bound = discretisation_error(16.0 / n);
        const double e = s.modes[k].load_factor / (n * n * exact) - 1.0;
        EXPECT_LE(e, bound) << k;
        EXPECT_GE(e, 0.9 * bound) << k;
        EXPECT_LT(s.modes[k].relative_residual, 1e-10) << k;
    }
    EXPECT_EQ(s.dof_map, run.problem.dof_map());
    ASSERT_EQ(s.member_axial_forces.size(), 16u);
    // The load acts at the top alone, so each element carries the same force; compression is
    // negative.
    for (const auto& [member, n] : s.member_axial_forces) EXPECT_NEAR(n, -1000.0, 1e-6) << member.value;

    // First mode: a half sine of lateral deflection, normalised to +1 at mid-height.
    const auto& shape = s.modes[0].shape;
    // Looks up a nodal unknown in the full shape vector. The lookup is dereferenced unchecked, so
    // it may be used only for unknowns that are in the map.
    const auto at = [&](std::uint64_t node, Dof d) { return shape[*s.dof_map.find({NodeId{node}, d})]; };
    EXPECT_NEAR(at(9, Dof::Ux), 1.0, 1e-12);
    for (std::uint64_t node = 1; node <= 17; ++node) {
        EXPECT_NEAR(at(node, Dof::Ux), std::sin(std::numbers::pi * static_cast<double>(node - 1) / 16.0),
                    1e-4);
        // In a straight column bending and axial displacement are not coupled, so the lateral mode
        // has no vertical part beyond rounding.
        EXPECT_LE(std::abs(at(node, Dof::Uy)), 1e-9);
    }
    // Held by the support, so the value must be exactly zero and not merely small.
    EXPECT_EQ(at(1, Dof::Ux), 0.0);
    // Member end displacements follow the shape in member axes (local y = −global x here).
    const auto& [member, u] = s.modes[0].member_end_displacements[7];
    EXPECT_EQ(member, MemberId{8});
    EXPECT_NEAR(u[4], -1.0, 1e-12);
    EXPECT_NEAR(u[5], at(9, Dof::Rz), 1e-15);
}

// The nodes are clamped against rotation, yet the elements attached to them must turn with the
// slope of a half sine. That slope is visible only in the member end displacements, not in the
// nodal unknowns.
TEST(Buckling, HingesRotateOnTheirOwnAtFixedNodes) {
    const Prepared run = prepare(column(Ends::HingedByReleases, 8));
    const BucklingSolution s = buckle(run, 1);
    ASSERT_EQ(s.modes.size(), 1u);
    // Neither end node has a rotation of its own; the elements' end rotations are the hinges'.
    EXPECT_FALSE(s.dof_map.find({NodeId{1}, Dof::Rz}).has_value());
    EXPECT_FALSE(s.dof_map.find({NodeId{9}, Dof::Rz}).has_value());
    const auto& ends = s.modes[0].member_end_displacements;
    const double slope = std::numbers::pi / 5.0;  // of a unit half sine over 5 m
    EXPECT_NEAR(std::abs(ends.front().second[2]), slope, 1e-3 * slope);
    // Entry 2 is the rotation at the base and entry 5 the one at the top; a half sine rises at one
    // end as steeply as it falls at the other.
    EXPECT_NEAR(ends.front().second[2], -ends.back().second[5], 1e-9 * slope);  // symmetric mode
    EXPECT_EQ(ends.front().second[0], 0.0);
}

// Having no buckling mode is a valid result and not an error. The DOF map and the axial forces, in
// member order, must still be filled in.
TEST(Buckling, NoCompressionOrNoModesGiveNoModes) {
    const struct {
        const char* name;
        double load;
        std::size_t modes;
    } cases[] = {{"tension", 1000.0, 4}, {"unloaded", 0.0, 4}, {"zero modes", -1000.0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Prepared run = prepare(column(Ends::Cantilever, 3, 5.0, c.load));
        const BucklingSolution s = buckle(run, c.modes);
        EXPECT_TRUE(s.modes.empty());
        EXPECT_EQ(s.dof_map, run.problem.dof_map());
        ASSERT_EQ(s.member_axial_forces.size(), 3u);
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(s.member_axial_forces[k].first, MemberId{k + 1});
            EXPECT_NEAR(s.member_axial_forces[k].second, c.load, 1e-6);
        }
    }
}

// Uses buckling::solve directly, because buckle() would record the expected refusal as a failure.
TEST(Buckling, RefusesAReferenceOfAnotherProblemOrANaNForce) {
    const Prepared run = prepare(column(Ends::Cantilever, 3));
    const Prepared other = prepare(column(Ends::Cantilever, 2));
    CaseSolution renumbered = run.reference;  // same list, another index map
    // Exchanges the numbers of two unknowns but keeps the size. A check of sizes alone would
    // accept this map, which is why the expected message reads 12 against 12.
    std::swap(renumbered.dof_map.index.begin()->second, std::next(renumbered.dof_map.index.begin())->second);
    CaseSolution nan_force = run.reference;
    // Index 1 is member 2. Both ends of both force arrays are set, so the axial force is NaN
    // whichever of these values it is taken from.
    nan_force.element_results[1].end_forces[0] = NAN;
    nan_force.element_results[1].end_forces[3] = NAN;
    nan_force.element_results[1].internal_forces[0] = NAN;
    nan_force.element_results[1].internal_forces[3] = NAN;

    const struct {
        const char* name;
        const CaseSolution* reference;
        std::string text;
    } cases[] = {
        {"other problem", &other.reference, "DOF map of the reference solution is 9, expected 12"},
        {"other index map", &renumbered, "DOF map of the reference solution is 12, expected 12"},
        {"NaN axial force", &nan_force, "member 2: axial force NaN N is not finite"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto s = buckling::solve(run.problem, *c.reference, 4, true);
        ASSERT_FALSE(s.has_value());
        EXPECT_EQ(to_string(s.error()), c.text);
    }
}

// The unsupported problem has no solution of its own to serve as reference, so one is borrowed
// from a supported column.
TEST(Buckling, ASingularStructureFailsWithItsFirstOrderDiagnosis) {
    // The column without any support: the problem's own factorisation is refused first.
    const Prepared run = prepare(column(Ends::Pinned, 2));
    ModelBuilder b(kE, kA, kI);
    b.node(1, 0, 0).node(2, 0, 5).member(1, 1, 2).load_case(1);
    auto loose = StaticProblem::build(b.model);
    ASSERT_TRUE(loose.has_value());
    const auto own = loose->factorization();
    ASSERT_FALSE(own.has_value());
    CaseSolution reference = run.reference;
    // The borrowed reference takes over the map of the loose problem, so that a map mismatch is
    // not what makes the solve fail.
    reference.dof_map = loose->dof_map();
    const auto s = buckling::solve(*loose, reference, 4, true);
    ASSERT_FALSE(s.has_value());
    EXPECT_EQ(s.error(), own.error());
}

// A two-bay, two-storey portal under beam loads and a sway load, with a pinned beam end.
Model portal() {
    ModelBuilder b(kE, kA, kI);
    std::uint64_t id = 0;
    // Nodes are numbered row by row from the ground, so the node of a floor and column is floor·3
    // + column + 1, and 1 to 3 are the bases.
    for (int floor = 0; floor <= 2; ++floor)
        for (int column = 0; column <= 2; ++column) b.node(++id, 6.0 * column, 3.0 * floor);
    for (std::uint64_t n = 1; n <= 3; ++n) b.support(n, true, true, true);
    b.load_case(1);
    std::uint64_t member = 0;
    // Each floor adds three columns and then two beams: members 1 to 5 on the first, 6 to 10 on
    // the second. Only member 10 has a released end, at the top right node.
    for (std::uint64_t floor = 1; floor <= 2; ++floor) {
        for (std::uint64_t column = 0; column <= 2; ++column)
            b.member(++member, (floor - 1) * 3 + column + 1, floor * 3 + column + 1);
        for (std::uint64_t column = 0; column < 2; ++column) {
            b.member(++member, floor * 3 + column + 1, floor * 3 + column + 2,
                     [&](Member& m) { m.releases.end.moment = floor == 2 && column == 1; });
            b.member_load(member, 1, member, member_load::Uniform{0.0, -20000.0},
                          LoadCoordinateSystem::Global);
        }
        b.nodal_load(floor, 1, floor * 3 + 1, 5000.0, 0.0);
    }
    return b.model;
}

// Both methods work on one prepared problem, so any difference comes from the eigenvalue solution.
// Here the axial forces vary between members, unlike in the single columns.
TEST(Buckling, LanczosAgreesWithTheDenseMethodAndRepeatsBitForBit) {
    const Prepared run = prepare(portal());
    const BucklingSolution lanczos = buckle(run, 4, true);
    const BucklingSolution dense = buckle(run, 4, false);
    ASSERT_EQ(lanczos.modes.size(), 4u);
    ASSERT_EQ(dense.modes.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(lanczos.modes[k].load_factor / dense.modes[k].load_factor, 1.0, 1e-10);
        if (k > 0) {
            EXPECT_LE(lanczos.modes[k - 1].load_factor, lanczos.modes[k].load_factor);
        }
        EXPECT_LT(lanczos.modes[k].relative_residual, 1e-9);
        EXPECT_LT(dense.modes[k].relative_residual, 1e-9);
        // The same normalisation makes the shapes agree, signs included.
        for (std::size_t i = 0; i < lanczos.modes[k].shape.size(); ++i)
            EXPECT_NEAR(lanczos.modes[k].shape[i], dense.modes[k].shape[i], 1e-6) << i;
    }
    const BucklingSolution again = buckle(run, 4, true);
    for (std::size_t k = 0; k < 4; ++k) {
        // Comparing bit patterns also tells +0 from −0, which == does not; the vectors below are
        // compared by value.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(again.modes[k].load_factor),
                  std::bit_cast<std::uint64_t>(lanczos.modes[k].load_factor));
        EXPECT_EQ(again.modes[k].shape, lanczos.modes[k].shape);
        EXPECT_EQ(again.modes[k].member_end_displacements, lanczos.modes[k].member_end_displacements);
    }
}

// Works on the vector of free unknowns, where node 3 has a single translation along its turned
// axis and the hinge rotation comes last.
TEST(Buckling, ModeNormalisation) {
    // Cantilever 1–2–3 along x with the tip on a roller whose axes are turned by 30°: free are
    // Ux, Uy, Rz of node 2, then Ux′ and Rz of node 3, then the hinge rotation at node 2's side of
    // member 2.
    ModelBuilder b(1.0);
    b.node(1, 0, 0).node(2, 1, 0).node(3, 2, 0).member(1, 1, 2).member(
        2, 2, 3, [](Member& m) { m.releases.start.moment = true; });
    b.support(1, true, true, true).support(3, false, true, false, 0, 0, 0, std::numbers::pi / 6);
    auto problem = StaticProblem::build(b.model);
    ASSERT_TRUE(problem.has_value());
    const auto system =
        UnreleasedSystem::build(problem->elements(), problem->dof_map(), problem->partition());
    ASSERT_TRUE(system.has_value());
    ASSERT_EQ(system->partition.free.size(), 6u);

    // Turned support axes go back to global axes; constrained unknowns are 0.
    const std::vector<double> full =
        buckling::expand_free_vector(*system, std::vector<double>{1, 2, 3, 2, 5, 6});
    // Nine nodal unknowns of three nodes, followed by the one hinge rotation.
    ASSERT_EQ(full.size(), 9u + 1u);
    const double c = std::cos(std::numbers::pi / 6), sn = std::sin(std::numbers::pi / 6);
    // The 2 in fourth place is a displacement along the turned axis and becomes 2·cos 30° ≈ 1.73
    // in x and 2·sin 30° = 1 in y.
    const std::vector<double> expected_full{0, 0, 0, 1, 2, 3, 2 * c, 2 * sn, 5, 6};
    for (std::size_t i = 0; i < full.size(); ++i) EXPECT_NEAR(full[i], expected_full[i], 1e-15) << i;

    const struct {
        const char* name;
        std::vector<double> x;
        // The divisor expected. In the first case node 2 moves by hypot(0.1, 0.5) ≈ 0.51, more
        // than node 3 with 0.2, and its larger component is negative, so the divisor is −0.51; the
        // rotation of 9 does not count.
        double scale;
    } cases[] = {
        {"largest translation, negative dominant component",
         {0.1, -0.5, 9, 0.2, 3, 1},
         -std::hypot(0.1, 0.5)},
        {"tip on turned axes", {0.1, 0.2, 9, -4, 3, 1}, -4},
        {"tie of the components takes ux", {-0.3, 0.3, 1, 0, 0, 0}, -std::hypot(0.3, 0.3)},
        {"translations negligible: largest rotation", {1e-12, 0, -2, 0, 1.5, 3}, -2},
        {"hinge rotation alone is not a nodal rotation", {0, 0, 0, 0, 0, 7}, 1},
        {"nothing to scale", {0, 0, 0, 0, 0, 0}, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        const std::vector<double> x = buckling::normalize_mode(*system, problem->dof_map(), k.x);
        ASSERT_EQ(x.size(), k.x.size());
        for (std::size_t i = 0; i < x.size(); ++i) EXPECT_DOUBLE_EQ(x[i], k.x[i] / k.scale) << i;
        // A mode and its negative normalise alike, unless nothing governs.
        std::vector<double> negated = k.x;
        for (double& v : negated) v = -v;
        const std::vector<double> y = buckling::normalize_mode(*system, problem->dof_map(), negated);
        // A scale of 1 marks the cases that come back unchanged, where a vector and its negative
        // keep their opposite signs.
        if (k.scale != 1.0) {
            for (std::size_t i = 0; i < x.size(); ++i) EXPECT_DOUBLE_EQ(y[i], x[i]) << i;
        }
    }
}

// The pair's value of 123 is arbitrary, so the factor expected below can only come from the vector
// and the two matrices.
TEST(Buckling, ModeFromEigenpairUsesTheRayleighQuotient) {
    // Any vector gives λ = −xᵀK_E x / xᵀK_G x, whatever θ the pair claims; the mode is normalised.
    const Prepared run = prepare(column(Ends::Cantilever, 2));
    const auto& p = run.problem;
    const auto system = UnreleasedSystem::build(p.elements(), p.dof_map(), p.partition());
    ASSERT_TRUE(system.has_value());
    const auto ke = UnreleasedSystem::elastic_blocks(*system, p.elements(), p.dof_map());
    // One axial force per element, in element order; both are in compression.
    const auto kg = UnreleasedSystem::geometric_blocks(*system, p.elements(), p.dof_map(),
                                                       std::vector<double>{-1000.0, -1000.0});
    ASSERT_TRUE(ke && kg);
    const std::vector<double> x{-0.2, 0.0, 0.1, -0.6, 0.0, 0.15};  // Ux, Uy, Rz of nodes 2 and 3
    const auto mode = buckling::mode_from_eigenpair(buckling::eigen::EigenPair{123.0, x}, kg->k_ff, ke->k_ff,
                                                    *system, p, assembly::sparse::frobenius_norm(ke->k_ff));
    ASSERT_TRUE(mode.has_value());
    const auto kex = assembly::sparse::multiply(ke->k_ff, x);
    const auto kgx = assembly::sparse::multiply(kg->k_ff, x);
    double e = 0, g = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        e += x[i] * (*kex)[i];
        g += x[i] * (*kgx)[i];
    }
    // Normalising the mode does not alter this quotient, since a common factor of x cancels, so
    // the sums may use the vector as given.
    EXPECT_DOUBLE_EQ(mode->load_factor, -e / g);
    EXPECT_GT(mode->relative_residual, 1e-6);  // not an eigenvector
    // Node 3 has the largest translation, −0.6, so the whole vector is divided by −0.6 and its Ux
    // becomes exactly +1.
    EXPECT_EQ(mode->shape[*p.dof_map().find({NodeId{3}, Dof::Ux})], 1.0);
    ASSERT_EQ(mode->member_end_displacements.size(), 2u);
    EXPECT_DOUBLE_EQ(mode->member_end_displacements[1].second[4], -1.0);  // local v = −Ux
}

}  // namespace buckling_test
}  // namespace qv
