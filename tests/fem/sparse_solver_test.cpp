/*
 * Checks a sparse Cholesky solver from outside: small matrices are built, factorized and solved,
 * and the results are held against closed forms, other kernels or a second route to the same
 * answer. The builders return a matrix by value, and the tests pass it to a solver whose public
 * fields set the kernel and the tolerances. A success hands back an owned factorization that
 * serves later solves or is given up to a refactorization. A failure comes back as an error value,
 * compared as a whole. Where two routes should do identical arithmetic the comparison is exact,
 * elsewhere it is relative to the size of the solution.
 */
#include "fem/solvers/sparse.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>  // defines __GLIBC__ with glibc
#include <limits>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "fem/sparse_fixtures.hpp"

namespace qv {
namespace sparse_solver_test {

namespace sp = assembly::sparse;
using test_matrices::lower_of;
using Rows = std::vector<std::vector<double>>;

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

// Stores every non-zero entry of a dense row list.
SparseMatrix dense(const Rows& rows) {
    // Zeros leave no triplet, so a dof with a zero diagonal is absent from the pattern, not stored
    // as 0. A test that needs stored zeros has to call from_triplets itself.
    std::vector<Triplet> t;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = 0; j < rows[i].size(); ++j) {
            if (rows[i][j] != 0.0 || std::isnan(rows[i][j])) t.push_back({i, j, rows[i][j]});
        }
    }
    // The column count is that of the first row, so the rows must be equally long. No rows at all
    // give a 0 × 0 matrix.
    return *sp::from_triplets(rows.size(), rows.empty() ? 0 : rows[0].size(), t);
}

// The 5-point Laplacian of an m × m grid plus a small shift: SPD, with enough fill that the
// supernodal kernel pays off.
SparseMatrix grid(std::size_t m) {
    std::vector<Triplet> t;
    // Numbers the points row by row: for m = 80 the point (1, 2) is 82, and its neighbours lie 1
    // and 80 away.
    auto id = [m](std::size_t r, std::size_t c) { return r * m + c; };
    for (std::size_t r = 0; r < m; ++r) {
        for (std::size_t c = 0; c < m; ++c) {
            // A point has at most four neighbours of -1, so the diagonal exceeds the sum of the
            // others by at least 0.01. This strict dominance, with symmetry, makes the matrix
            // positive definite.
            t.push_back({id(r, c), id(r, c), 4.01});
            // A pair of neighbours is entered from its left or upper point, in both mirrored
            // positions at once. This keeps the matrix symmetric and adds no pair twice.
            if (c + 1 < m) {
                t.push_back({id(r, c), id(r, c + 1), -1.0});
                t.push_back({id(r, c + 1), id(r, c), -1.0});
            }
            if (r + 1 < m) {
                t.push_back({id(r, c), id(r + 1, c), -1.0});
                t.push_back({id(r + 1, c), id(r, c), -1.0});
            }
        }
    }
    return *sp::from_triplets(m * m, m * m, t);
}

// A straight beam of plane frame elements along x (3 dofs per node: ux, uy, rz), with the listed
// global dofs removed (restrained) from the returned free-free stiffness.
SparseMatrix beam(std::size_t elements, double length, const std::vector<std::size_t>& restrained) {
    const double ea = 2.1e9, ei = 2.1e7, l = length;
    // Rows and columns run over ux, uy, rz of the start node, then of the end node. The matrix
    // must stay symmetric, since factorize refuses an asymmetric one.
    const double k[6][6] = {
        {ea / l, 0, 0, -ea / l, 0, 0},
        {0, 12 * ei / (l * l * l), 6 * ei / (l * l), 0, -12 * ei / (l * l * l), 6 * ei / (l * l)},
        {0, 6 * ei / (l * l), 4 * ei / l, 0, -6 * ei / (l * l), 2 * ei / l},
        {-ea / l, 0, 0, ea / l, 0, 0},
        {0, -12 * ei / (l * l * l), -6 * ei / (l * l), 0, 12 * ei / (l * l * l), -6 * ei / (l * l)},
        {0, 6 * ei / (l * l), 2 * ei / l, 0, -6 * ei / (l * l), 4 * ei / l},
    };
    const std::size_t ndof = 3 * (elements + 1);
    // The value ndof marks a restrained dof. Free dofs are numbered from 0 and stay below ndof, so
    // the test ga < ndof further down tells the two apart.
    std::vector<std::size_t> free_index(ndof, ndof);
    std::size_t nfree = 0;
    for (std::size_t g = 0; g < ndof; ++g) {
        // Closes the gaps left by the restrained dofs: with two elements and {0, 1} restrained,
        // the global dofs 2 to 8 become 0 to 6.
        if (std::find(restrained.begin(), restrained.end(), g) == restrained.end()) free_index[g] = nfree++;
    }
    std::vector<Triplet> t;
    for (std::size_t e = 0; e < elements; ++e) {
        for (std::size_t a = 0; a < 6; ++a) {
            for (std::size_t b = 0; b < 6; ++b) {
                // Element e covers the global dofs 3e to 3e + 5, so neighbouring elements share
                // the three dofs of their common node. Their triplets repeat positions there and
                // rely on from_triplets to add them up.
                const std::size_t ga = free_index[3 * e + a], gb = free_index[3 * e + b];
                if (ga < ndof && gb < ndof && k[a][b] != 0.0) t.push_back({ga, gb, k[a][b]});
            }
        }
    }
    return *sp::from_triplets(nfree, nfree, t);
}

std::vector<double> ones(std::size_t n) { return std::vector<double>(n, 1.0); }

// Returns the error of a factorization that has to fail. A success is recorded as a test failure
// and replaced by a Backend error, so the caller can go on comparing without reading the error of
// a successful result.
SolverError factorize_error(const SparseCholeskySolver& solver, const SparseMatrix& k) {
    auto f = solver.factorize(k);
    EXPECT_FALSE(f.has_value());
    if (f) return SolverError::Backend{"unexpected success"};
    return f.error();
}

// The pointer leads into e, so e has to be a named value that outlives its use. Errors of another
// kind than Singular give null.
const SingularityDiagnosis* diagnosis_of(const SolverError& e) {
    const auto* s = e.get_if<SolverError::Singular>();
    return s == nullptr ? nullptr : &s->diagnosis;
}

TEST(SparseCholeskySolverTest, DefaultsAndDebugText) {
    const SparseCholeskySolver solver;
    // Pins the default of each setting by its text. Later tests rely on these numbers, for example
    // the symmetry tolerance of 1e-10 and the zero-diagonal tolerance of 1e-20.
    EXPECT_EQ(solver.debug_text(),
              "SparseCholeskySolver { symmetry_tolerance: 1e-10, zero_diagonal_tolerance: 1e-20, "
              "pivot_ratio_tolerance: 1e-10, residual_tolerance: 1e-10, max_eigen_diagnosis_size: 1500, "
              "kernel: Auto }");
    auto f = solver.factorize(dense({{4.0, 1.0}, {1.0, 3.0}}));
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ((*f)->dimension(), 2u);
    EXPECT_TRUE((*f)->debug_text().starts_with("SparseCholeskyFactorization { k: SparseMatrix { nrows: 2"));
}

TEST(SparseCholeskySolverTest, SolvesExactlyAndPassesTheResidualGate) {
    // Five nodes have 15 dofs, of which 12 stay free. The last three are ux, uy and rz of the tip,
    // hence the indices nrows - 2 for the deflection and nrows - 1 for the rotation.
    const SparseMatrix k = beam(4, 2.0, {0, 1, 2});  // cantilever
    const SparseCholeskySolver solver;
    auto f = solver.factorize(k);
    ASSERT_TRUE(f.has_value()) << to_string(f.error());
    // Tip load P downwards: deflection P L³ / (3 EI) at the free end, rotation P L² / (2 EI).
    std::vector<double> b(k.nrows(), 0.0);
    b[k.nrows() - 2] = -1000.0;
    const auto x = (*f)->solve(b);
    ASSERT_TRUE(x.has_value()) << to_string(x.error());
    const double span = 8.0, ei = 2.1e7;
    // These elements are exact at the nodes under nodal loads, so four of them reach the closed
    // form up to rounding: -1000 · 512 / 6.3e7 ≈ -8.127e-3 for the deflection and -1000 · 64 /
    // 4.2e7 ≈ -1.524e-3 for the rotation.
    EXPECT_NEAR((*x)[k.nrows() - 2], -1000.0 * span * span * span / (3 * ei), 1e-15);
    EXPECT_NEAR((*x)[k.nrows() - 1], -1000.0 * span * span / (2 * ei), 1e-15);
    // Zero right-hand side: zero solution, the denominator falls back to 1.
    const auto zero = (*f)->solve(std::vector<double>(k.nrows(), 0.0));
    ASSERT_TRUE(zero.has_value()) << to_string(zero.error());
    EXPECT_EQ(*zero, std::vector<double>(k.nrows(), 0.0));
}

TEST(SparseCholeskySolverTest, AllKernelsGiveTheSameSolution) {
    // The flag is the choice expected from Auto: simplicial for the beam of 60 unknowns with its
    // narrow coupling, supernodal for the grid of 6400.
    const struct {
        SparseMatrix k;
        bool auto_supernodal;
    } cases[] = {{beam(20, 1.0, {0, 1, 2}), false}, {grid(80), true}};
    for (const auto& c : cases) {
        const std::vector<double> b = ones(c.k.nrows());
        std::vector<std::vector<double>> solutions;
        for (auto kernel : {SparseCholeskyKernel::Simplicial, SparseCholeskyKernel::Supernodal,
                            SparseCholeskyKernel::Auto}) {
            SparseCholeskySolver solver;
            solver.kernel = kernel;
            auto f = solver.factorize(c.k);
            ASSERT_TRUE(f.has_value()) << to_string(f.error());
            // The solver returns the base type, so the kernel in use is read through a cast. The
            // reference form throws if the object is of another class, which fails the test.
            const auto& factor = dynamic_cast<const SparseCholeskyFactorization&>(**f).factor();
            const bool expect_super = kernel == SparseCholeskyKernel::Supernodal ||
                                      (kernel == SparseCholeskyKernel::Auto && c.auto_supernodal);
            EXPECT_EQ(factor.supernodal(), expect_super) << to_string(kernel);
            auto x = (*f)->solve(b);
            ASSERT_TRUE(x.has_value()) << to_string(x.error());
            solutions.push_back(*x);
        }
        // The margin is relative to the largest entry of the simplicial solution. An
        // entry-by-entry margin would be too strict for small entries beside large ones, as the
        // kernels need not round alike.
        double scale = 0.0;
        for (double v : solutions[0]) scale = std::max(scale, std::abs(v));
        for (std::size_t s = 1; s < solutions.size(); ++s) {
            for (std::size_t i = 0; i < b.size(); ++i)
                EXPECT_NEAR(solutions[s][i], solutions[0][i], 1e-9 * scale);
        }
    }
}

TEST(SparseCholeskySolverTest, ShapeFiniteSymmetryGuardsInOrder) {
    const SparseCholeskySolver solver;
    // Each matrix is listed with the first guard it should meet. The off-diagonal 2e-10 is twice
    // the allowed 1e-10 × amax with amax = 1, and so just fails. For the 3 × 4 matrix, which has
    // no right-hand side yet, the error gives 4 as its length.
    const struct {
        SparseMatrix k;
        SolverError error;
        const char* text;
    } cases[] = {
        {*sp::from_triplets(3, 4, std::vector<Triplet>{{0, 0, 1.0}}), SolverError::DimensionMismatch{3, 4, 4},
         "matrix is 3×4 but the right-hand side has 4 entries"},
        // The NaN is found before the asymmetric pair.
        {dense({{1.0, 5.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, nan, 1.0}}), SolverError::NonFiniteStiffness{2, 1},
         "stiffness entry (2, 1) is not finite"},
        {dense({{1.0, 0.0}, {0.0, -inf}}), SolverError::NonFiniteStiffness{1, 1},
         "stiffness entry (1, 1) is not finite"},
        // Entries in one triangle only are compared with 0; the smaller index comes first.
        {dense({{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 2e-10, 1.0}}), SolverError::NotSymmetric{1, 2},
         "stiffness matrix is not symmetric at (1, 2)"},
        {dense({{1.0, 0.0, 2e-10}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}}), SolverError::NotSymmetric{0, 2},
         "stiffness matrix is not symmetric at (0, 2)"},
        {dense({{2.0, 1.0}, {1.5, 2.0}}), SolverError::NotSymmetric{0, 1},
         "stiffness matrix is not symmetric at (0, 1)"},
        // Matching pairs looked up along a column before the first unmatched entry.
        {dense({{1.0, 0.0, 0.5, 0.0}, {0.0, 1.0, 0.3, 0.0}, {0.5, 0.3, 1.0, 0.0}, {0.0, 0.0, 0.7, 1.0}}),
         SolverError::NotSymmetric{2, 3}, "stiffness matrix is not symmetric at (2, 3)"},
    };
    for (const auto& c : cases) {
        const SolverError e = factorize_error(solver, c.k);
        // The error value and its text are both compared, so a change in wording shows up
        // separately from a change in the reported position.
        EXPECT_EQ(e, c.error) << to_string(e);
        EXPECT_EQ(to_string(e), c.text);
    }
    // An asymmetry equal to the tolerance passes (here 1e-10 × amax with amax = 1).
    EXPECT_TRUE(solver.factorize(dense({{1.0, 1e-10}, {0.0, 1.0}})).has_value());
}

TEST(SparseCholeskySolverTest, ZeroDiagonalEntriesAreAllNamedWithoutEigenAnalysis) {
    SparseCholeskySolver solver;
    solver.max_eigen_diagnosis_size = 0;  // the diagnosis would give the fallback only
    // Covers the ways a diagonal can be missing: no stored entry, a stored 0, an empty matrix, and
    // 1e-21, which lies below the default tolerance of 1e-20. In the second matrix dof 0 holds a
    // stored zero while dofs 1 and 2 have no diagonal entry at all.
    const struct {
        SparseMatrix k;
        std::vector<std::size_t> dofs;
    } cases[] = {
        {dense({{1.0, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}, {0.0, 0.0, 2.0, 0.0}, {0.0, 0.0, 0.0, 1e-21}}),
         {1, 3}},
        {*sp::from_triplets(3, 3, std::vector<Triplet>{{0, 0, 0.0}, {1, 0, 0.0}, {0, 1, 0.0}}), {0, 1, 2}},
        {*sp::from_triplets(2, 2, std::vector<Triplet>{}), {0, 1}},
    };
    for (const auto& c : cases) {
        const SolverError e = factorize_error(solver, c.k);
        // Since the eigen analysis is switched off above, the full dof list can come from the
        // diagonal check alone. The list is expected in ascending order.
        EXPECT_EQ(e, SolverError(SolverError::Singular{{c.dofs, singular_reason::zero_stiffness, true}}))
            << to_string(e);
    }
}

TEST(SparseCholeskySolverTest, NumericBreakdownAndNearZeroPivotsAreDiagnosedByBothKernels) {
    // In "tiny pivot" elimination leaves 1 + 1e-13 - 1 = 1e-13 beside a pivot of 1, below the
    // pivot ratio of 1e-10. In "free bar" it leaves 1 - 1 = 0. Where the reason is left empty, a
    // pivot may come out as zero, slightly negative or tiny depending on kernel and rounding, so
    // the test leaves open which of the two reasons applies.
    const struct {
        const char* name;
        SparseMatrix k;
        std::string_view reason;  // empty: either breakdown reason
        // The dofs that move in the mechanism. Dof 2 of "two mechanisms" has its own stiffness of
        // 3 and must not be listed.
        std::vector<std::size_t> dofs;
    } cases[] = {
        {"negative diagonal",
         dense({{1.0, 0.0, 0.0}, {0.0, -1.0, 0.0}, {0.0, 0.0, 1.0}}),
         singular_reason::factorization_failed,
         {1}},
        {"tiny pivot", dense({{1.0, 1.0}, {1.0, 1.0 + 1e-13}}), singular_reason::near_zero_pivot, {0, 1}},
        {"free bar", dense({{1.0, -1.0}, {-1.0, 1.0}}), {}, {0, 1}},
        // Two separate mechanisms: the union of their dofs.
        {"two mechanisms",
         dense({{1.0, -1.0, 0.0, 0.0, 0.0},
                {-1.0, 1.0, 0.0, 0.0, 0.0},
                {0.0, 0.0, 3.0, 0.0, 0.0},
                {0.0, 0.0, 0.0, 2.0, -2.0},
                {0.0, 0.0, 0.0, -2.0, 2.0}}),
         {},
         {0, 1, 3, 4}},
        // A beam on one pin rotates about it: the rotations and the transverse translations move,
        // the axial ones do not. Free dofs: rz0, ux1, uy1, rz1, ux2, uy2, rz2.
        {"beam on a pin", beam(2, 1.0, {0, 1}), {}, {0, 2, 3, 5, 6}},
    };
    for (const auto& c : cases) {
        for (auto kernel : {SparseCholeskyKernel::Simplicial, SparseCholeskyKernel::Supernodal}) {
            SparseCholeskySolver solver;
            solver.kernel = kernel;
            const SolverError e = factorize_error(solver, c.k);
            // d points into e, which lives until the end of this pass of the loop.
            const SingularityDiagnosis* d = diagnosis_of(e);
            ASSERT_NE(d, nullptr) << c.name << ": " << to_string(e);
            EXPECT_EQ(d->dofs, c.dofs) << c.name << " " << to_string(kernel);
            EXPECT_TRUE(d->localized);
            if (!c.reason.empty()) {
                EXPECT_EQ(d->reason, c.reason) << c.name << " " << to_string(kernel);
            } else {
                EXPECT_TRUE(d->reason == singular_reason::factorization_failed ||
                            d->reason == singular_reason::near_zero_pivot)
                    << d->reason;
            }
        }
    }
}

// Above the size limit the solver does not search for the whole mechanism, so one dof is expected
// although all 40 bars are singular. Which one depends on the elimination order, so the test asks
// for a valid index and no particular value.
TEST(SparseCholeskySolverTest, LargeSingularMatrixNamesTheFailingPivotOnly) {
    // 40 unconnected free bars: order 80 above a diagnosis limit of 10.
    std::vector<Triplet> t;
    // Bar e joins the dofs 2e and 2e + 1 and nothing else, so its block {1, -1; -1, 1} is singular
    // by itself.
    for (std::size_t e = 0; e < 40; ++e) {
        const std::size_t a = 2 * e, b = a + 1;
        t.insert(t.end(), {{a, a, 1.0}, {b, b, 1.0}, {a, b, -1.0}, {b, a, -1.0}});
    }
    const SparseMatrix k = *sp::from_triplets(80, 80, t);
    SparseCholeskySolver solver;
    solver.max_eigen_diagnosis_size = 10;
    const SolverError e = factorize_error(solver, k);
    const SingularityDiagnosis* d = diagnosis_of(e);
    ASSERT_NE(d, nullptr) << to_string(e);
    ASSERT_EQ(d->dofs.size(), 1u);
    EXPECT_LT(d->dofs[0], 80u);
    EXPECT_TRUE(d->localized);
}

TEST(SparseCholeskySolverTest, SolveGuards) {
    SparseCholeskySolver solver;
    auto f = solver.factorize(dense({{2.0, 0.0, 0.0}, {0.0, 4.0, 0.0}, {0.0, 0.0, 8.0}}));
    ASSERT_TRUE(f.has_value());
    const Factorization& fact = **f;
    // The first bad position is reported: {1, inf, nan} gives 1 and not 2. A wrong length is found
    // before any value is looked at.
    const struct {
        std::vector<double> b;
        SolverError error;
    } cases[] = {
        {{1.0, 2.0}, SolverError::DimensionMismatch{3, 3, 2}},
        {{1.0, inf, nan}, SolverError::NonFiniteRhs{1}},
        {{nan, 1.0, 1.0}, SolverError::NonFiniteRhs{0}},
    };
    for (const auto& c : cases) {
        const auto x = fact.solve(c.b);
        ASSERT_FALSE(x.has_value());
        EXPECT_EQ(x.error(), c.error) << to_string(x.error());
    }

    // Overflowing solution and overflowing residual scale.
    auto tiny = solver.factorize(dense({{1e-300}}));
    // The factorization has to succeed although 1e-300 is far below 1e-20, so the diagonal
    // tolerance cannot be an absolute limit.
    ASSERT_TRUE(tiny.has_value());
    // 1e300 / 1e-300 would be 1e600, beyond the largest double of about 1.8e308, so the solution
    // becomes infinite at index 0.
    EXPECT_EQ((*tiny)->solve(std::vector<double>{1e300}).error(),
              SolverError(SolverError::NonFiniteSolution{0}));
    auto two = solver.factorize(dense({{2.0}}));
    ASSERT_TRUE(two.has_value());
    // The solution 5e307 is still finite, so this case passes the check on the solution and has to
    // be refused by the residual gate, with inf in its text.
    const auto huge = (*two)->solve(std::vector<double>{1e308});
    ASSERT_FALSE(huge.has_value());
    EXPECT_EQ(to_string(huge.error()), "relative residual inf exceeds the solver gate 1e-10");
}

TEST(SparseCholeskySolverTest, BlockSolveAgreesWithColumnSolvesForBothKernels) {
    for (const SparseMatrix& k : {beam(20, 1.0, {0, 1, 2}), grid(40)}) {
        // Blocks are stored column after column: entry i of column c sits at c · n + i, both in b
        // and in x.
        const std::size_t n = k.nrows(), columns = 5;
        std::vector<double> b(n * columns);
        // The sine gives each column other values, so a mix-up of columns or a wrong offset would
        // show.
        for (std::size_t i = 0; i < b.size(); ++i) b[i] = std::sin(0.37 * static_cast<double>(i) + 1.0);
        for (auto kernel : {SparseCholeskyKernel::Simplicial, SparseCholeskyKernel::Supernodal}) {
            SparseCholeskySolver solver;
            solver.kernel = kernel;
            auto f = solver.factorize(k);
            ASSERT_TRUE(f.has_value()) << to_string(f.error());
            const auto x = (*f)->solve_block(b, columns);
            ASSERT_TRUE(x.has_value()) << to_string(x.error());
            ASSERT_EQ(x->size(), b.size());
            for (std::size_t c = 0; c < columns; ++c) {
                const auto one = (*f)->solve(std::span<const double>(b).subspan(c * n, n));
                ASSERT_TRUE(one.has_value());
                double scale = 0.0;
                for (double v : *one) scale = std::max(scale, std::abs(v));
                // The margin allows for a block solve that orders its sums differently from a
                // single one. It is relative to the largest entry of that column.
                for (std::size_t i = 0; i < n; ++i) EXPECT_NEAR((*x)[c * n + i], (*one)[i], 1e-12 * scale);
            }
            // No columns and no values agree with each other and succeed. Zero columns with values
            // present is an error, as the guards test below shows.
            EXPECT_TRUE((*f)->solve_block({}, 0).has_value());
        }
    }
}

TEST(SparseCholeskySolverTest, BlockSolveGuardsNameTheFirstFailingColumn) {
    SparseCholeskySolver solver;
    auto f = solver.factorize(dense({{2.0, 0.0}, {0.0, 4.0}}));
    ASSERT_TRUE(f.has_value());
    // The last number of a mismatch is the length of the whole block: 3 values where 2 × 2 are
    // needed. The index of a non-finite value is its row within the column: the NaN at position 3
    // is row 3 - 1 · 2 = 1 of column 1.
    const struct {
        std::vector<double> b;
        std::size_t columns;
        SolverError error;
    } cases[] = {
        {{1.0, 2.0, 3.0}, 2, SolverError::DimensionMismatch{2, 2, 3}},
        {{1.0, 2.0, 3.0, nan}, 2, SolverError::NonFiniteRhs{1}},
        {{1.0, 2.0}, 0, SolverError::DimensionMismatch{2, 2, 2}},
    };
    for (const auto& c : cases) {
        const auto x = (*f)->solve_block(c.b, c.columns);
        ASSERT_FALSE(x.has_value());
        EXPECT_EQ(x.error(), c.error) << to_string(x.error());
    }
    auto tiny = solver.factorize(dense({{1e-300}}));
    ASSERT_TRUE(tiny.has_value());
    // Column 0 is zero and solves, column 1 overflows as 1e300 / 1e-300. The reported 0 is the row
    // in the failing column, not the number of the column.
    EXPECT_EQ((*tiny)->solve_block(std::vector<double>{0.0, 1e300}, 2).error(),
              SolverError(SolverError::NonFiniteSolution{0}));
}

// The products of the residual gate come with the solution: each column as the single sparse
// product sums it, bit for bit, and the arrays of one solution serve the next, larger or smaller,
// block. The gate's failures are those of solve_block.
TEST(SparseCholeskySolverTest, BlockSolveWithProductGivesTheGatesProducts) {
    const SparseMatrix k = grid(40);
    auto f = SparseCholeskySolver{}.factorize(k);
    ASSERT_TRUE(f.has_value());
    const std::size_t n = k.nrows();
    // One object serves all the passes below and also the failing call at the end, so values left
    // from an earlier block would be noticed.
    Factorization::BlockSolution out;
    // The block shrinks from 5 to 2 columns and then grows to 7. The size checks below fail if the
    // arrays keep an old length.
    for (const std::size_t columns : {std::size_t{5}, std::size_t{2}, std::size_t{7}}) {
        SCOPED_TRACE(columns);
        std::vector<double> b(n * columns);
        for (std::size_t i = 0; i < b.size(); ++i) b[i] = std::cos(0.41 * static_cast<double>(i) * columns);
        ASSERT_TRUE((*f)->solve_block_with_product(b, columns, out).has_value());
        const auto plain = (*f)->solve_block(b, columns);
        ASSERT_TRUE(plain.has_value());
        ASSERT_EQ(out.x.size(), n * columns);
        ASSERT_EQ(out.kx.size(), n * columns);
        // The products belong to the matrix held by the factorization, not to the caller's k, and
        // the pointer says so. It is valid as long as that factorization lives.
        EXPECT_EQ(out.matrix, &dynamic_cast<const SparseCholeskyFactorization&>(**f).k());
        // Comparing the bit patterns is stricter than ==, which takes 0.0 and -0.0 as equal.
        for (std::size_t i = 0; i < plain->size(); ++i)
            ASSERT_EQ(std::bit_cast<std::uint64_t>(out.x[i]), std::bit_cast<std::uint64_t>((*plain)[i])) << i;
        for (std::size_t c = 0; c < columns; ++c) {
            const auto column = std::span<const double>(out.x).subspan(c * n, n);
            const auto kx = sp::multiply(k, column);
            ASSERT_TRUE(kx.has_value());
            for (std::size_t i = 0; i < n; ++i)
                ASSERT_EQ(std::bit_cast<std::uint64_t>(out.kx[c * n + i]),
                          std::bit_cast<std::uint64_t>((*kx)[i]))
                    << c << "," << i;
        }
    }
    const std::vector<double> nan_rhs{1.0, std::numeric_limits<double>::quiet_NaN()};
    auto two = SparseCholeskySolver{}.factorize(dense({{2.0, 0.0}, {0.0, 4.0}}));
    ASSERT_TRUE(two.has_value());
    const auto failed = (*two)->solve_block_with_product(nan_rhs, 1, out);
    ASSERT_FALSE(failed.has_value());
    EXPECT_EQ(failed.error(), SolverError(SolverError::NonFiniteRhs{1}));
    // A failed call clears the pointer, so whoever checks it cannot take the arrays of the
    // previous block for products of this one.
    EXPECT_EQ(out.matrix, nullptr);
}

// The same pattern with every value scaled (and the diagonal shifted), as a second-order pass
// changes the tangent stiffness.
SparseMatrix rescaled(const SparseMatrix& k, double factor, double shift) {
    std::vector<Triplet> t;
    for (std::size_t j = 0; j < k.ncols(); ++j) {
        const auto rows = k.column_rows(j);
        const auto values = k.column_values(j);
        // The shift goes to diagonal entries that are already stored. A missing one is not
        // created, as that would change the pattern the refactorization depends on.
        for (std::size_t p = 0; p < rows.size(); ++p)
            t.push_back({rows[p], j, factor * values[p] + (rows[p] == j ? shift : 0.0)});
    }
    return *sp::from_triplets(k.nrows(), k.ncols(), t);
}

TEST(SparseCholeskySolverTest, RefactorizingInPlaceGivesTheFreshFactorBitForBit) {
    for (const SparseMatrix& k0 : {beam(20, 1.0, {0, 1, 2}), grid(40)}) {
        for (auto kernel : {SparseCholeskyKernel::Simplicial, SparseCholeskyKernel::Supernodal}) {
            SparseCholeskySolver solver;
            solver.kernel = kernel;
            auto previous = solver.factorize(k0);
            ASSERT_TRUE(previous.has_value());
            // The factor is held by a unique pointer because refactorize takes ownership of it:
            // after each call the old factor must not be used, and the returned one takes its
            // place.
            std::unique_ptr<Factorization> factor = std::move(*previous);
            for (double f : {0.5, 3.0}) {
                // Each matrix is derived from k0 and not from the previous one, so the factors 0.5
                // and 3 do not multiply. A positive factor with a positive shift keeps it positive
                // definite.
                const SparseMatrix k = rescaled(k0, f, 0.25);
                auto fresh = solver.factorize(k);
                auto again = solver.refactorize(k, std::move(factor));
                ASSERT_TRUE(fresh.has_value() && again.has_value());
                const auto& a = dynamic_cast<const SparseCholeskyFactorization&>(**fresh);
                const auto& b = dynamic_cast<const SparseCholeskyFactorization&>(**again);
                // Equality without a margin is intended: reusing the old factor may save work, but
                // it must not change the arithmetic.
                EXPECT_EQ(a.factor().diagonal(), b.factor().diagonal());
                EXPECT_EQ(a.debug_text(), b.debug_text());
                const std::vector<double> rhs = ones(k.nrows());
                EXPECT_EQ(*(*fresh)->solve(rhs), *(*again)->solve(rhs));
                // Hands the refactorized factor to the next pass, so the second value is computed
                // from a factor that was itself reused.
                factor = std::move(*again);
            }
            // Not positive definite: the error of a fresh factorization.
            const SparseMatrix negative = rescaled(k0, -1.0, 0.0);
            // The negated matrix has the same pattern, so the failure arises while reusing the
            // factor. The factor is given up here even though the call fails.
            const auto refused = solver.refactorize(negative, std::move(factor));
            ASSERT_FALSE(refused.has_value());
            EXPECT_EQ(refused.error(), factorize_error(solver, negative));
        }
    }
    // Another pattern, or no previous factor: a fresh factorization.
    SparseCholeskySolver solver;
    auto small = solver.factorize(dense({{2.0}}));
    ASSERT_TRUE(small.has_value());
    const SparseMatrix k = beam(4, 1.0, {0, 1, 2});
    auto other = solver.refactorize(k, std::move(*small));
    // A null pointer is a valid argument and means that nothing can be reused.
    auto none = solver.refactorize(k, nullptr);
    ASSERT_TRUE(other.has_value() && none.has_value());
    EXPECT_EQ(*(*other)->solve(ones(k.nrows())), *(*solver.factorize(k))->solve(ones(k.nrows())));
    EXPECT_EQ(*(*none)->solve(ones(k.nrows())), *(*solver.factorize(k))->solve(ones(k.nrows())));
}

TEST(SparseCholeskySolverTest, AReferencingFactorizationSolvesAsACopyingOne) {
    // The referencing factorization below keeps the address of k, as the check on k() shows. The
    // matrix therefore has to be a named value that outlives the factorization and stays
    // unchanged.
    const SparseMatrix k = grid(30);
    const SparseCholeskySolver solver;
    auto copying = solver.factorize(k);
    auto referencing = solver.factorize_referencing(k);
    ASSERT_TRUE(copying.has_value() && referencing.has_value());
    EXPECT_EQ((*copying)->debug_text(), (*referencing)->debug_text());
    EXPECT_EQ(&dynamic_cast<const SparseCholeskyFactorization&>(**referencing).k(), &k);
    const std::vector<double> b = ones(k.nrows());
    EXPECT_EQ(*(*copying)->solve(b), *(*referencing)->solve(b));
    // The checks are those of factorize.
    const SparseMatrix singular = dense({{1.0, 1.0}, {1.0, 1.0}});
    EXPECT_EQ(solver.factorize_referencing(singular).error(), factorize_error(solver, singular));
}

// Bytes the C allocator holds for the program, on its heap and in its own mappings.
std::size_t allocated_bytes() {
#if defined(__GLIBC__)
    // A large request may be served from the heap or by a mapping of its own, and the two are
    // counted apart. Their sum follows a block wherever the allocator puts it.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#else
    // With a constant 0 the probe below sees no growth, returns false, and the memory comparisons
    // are skipped.
    return 0;
#endif
}

// Whether allocated_bytes follows allocations: not without glibc, nor under an allocator that
// replaces its statistics (a sanitizer's; the values are compared there all the same).
bool allocations_counted() {
    const std::size_t before = allocated_bytes();
    // The volatile pointer keeps the compiler from dropping the allocation, which is otherwise
    // allowed because the block is never read.
    auto* volatile block = new char[std::size_t{1} << 20];
    // Must be read before the delete, while the 1,048,576 bytes are still held.
    const bool counted = allocated_bytes() >= before + (std::size_t{1} << 20);
    delete[] block;
    return counted;
}

// Under MappedFactorBlocks a factor's large blocks get mappings of their own instead of the C
// allocator's memory; the factor, its solutions and a refactorisation are the same to the bit.
TEST(SparseCholeskySolverTest, MappedFactorBlocksTakeTheFactorOffTheHeapWithTheSameValues) {
    const bool counted = allocations_counted();
    const SparseMatrix k = grid(80);
    const std::vector<double> b = ones(k.nrows());
    for (auto kernel : {SparseCholeskyKernel::Simplicial, SparseCholeskyKernel::Supernodal}) {
        SCOPED_TRACE(std::string(to_string(kernel)));
        SparseCholeskySolver solver;
        solver.kernel = kernel;
        std::size_t start = allocated_bytes();
        auto on_heap = solver.factorize(k);
        // on_heap is still alive here, so the difference contains its factor. Anything allocated
        // between the two readings would be counted as well.
        const std::size_t heap_growth = allocated_bytes() - start;
        ASSERT_TRUE(on_heap.has_value());
        std::unique_ptr<Factorization> mapped;
        std::size_t mapped_growth = 0;
        {
            // The setting holds for the lifetime of this object, so the braces decide which
            // factorization gets mappings. The reading is taken inside, and the result is moved
            // out so that it survives the scope.
            const MappedFactorBlocks scope;
            start = allocated_bytes();
            auto result = solver.factorize(k);
            mapped_growth = allocated_bytes() - start;
            ASSERT_TRUE(result.has_value());
            mapped = std::move(*result);
        }
        const auto& a = dynamic_cast<const SparseCholeskyFactorization&>(**on_heap);
        // m refers to the object owned by mapped, so it must not be used once mapped is handed to
        // refactorize below.
        const auto& m = dynamic_cast<const SparseCholeskyFactorization&>(*mapped);
        const std::size_t values = a.factor().factor_entries() * sizeof(double);
        // Requires more than 65,536 stored doubles, so that the factor clearly outweighs small
        // allocations and the comparison of the two growths means something.
        ASSERT_GT(values, std::size_t{1} << 19);
        if (counted) {
            EXPECT_GE(heap_growth, values);
            // At least half the size of the values has to leave the heap. The rest is room for
            // index arrays and small blocks that stay there. Adding on the left avoids an unsigned
            // subtraction that could wrap.
            EXPECT_LT(mapped_growth + values / 2, heap_growth);
        }
        EXPECT_EQ(a.debug_text(), m.debug_text());
        EXPECT_EQ(a.factor().diagonal(), m.factor().diagonal());
        EXPECT_EQ(*(*on_heap)->solve(b), *mapped->solve(b));
        // A mapped factor refactorised and freed outside the scope.
        const SparseMatrix twice = rescaled(k, 2.0, 0.0);
        auto fresh = solver.factorize(twice);
        auto again = solver.refactorize(twice, std::move(mapped));
        ASSERT_TRUE(fresh.has_value() && again.has_value());
        EXPECT_EQ(*(*fresh)->solve(b), *(*again)->solve(b));
    }
}

// A matrix that stores its lower triangle alone factorizes, solves and fails as the whole one.
TEST(SparseCholeskySolverTest, ALowerTriangleFactorizesAsTheWholeMatrix) {
    for (const SparseMatrix& k : {beam(20, 1.0, {0, 1, 2}), grid(40)}) {
        // Declared outside the kernel loop because half refers to it and is solved and
        // refactorized further down.
        const SparseMatrix lower = lower_of(k);
        for (auto kernel : {SparseCholeskyKernel::Simplicial, SparseCholeskyKernel::Supernodal}) {
            SCOPED_TRACE(to_string(kernel));
            SparseCholeskySolver solver;
            solver.kernel = kernel;
            auto whole = solver.factorize(k);
            auto half = solver.factorize_referencing(lower);
            ASSERT_TRUE(whole.has_value() && half.has_value());
            const std::vector<double> b = ones(k.nrows());
            const auto x = (*whole)->solve(b), y = (*half)->solve(b);
            ASSERT_TRUE(x.has_value() && y.has_value());
            // The package may sum the other triangle in another order.
            for (std::size_t i = 0; i < x->size(); ++i)
                EXPECT_NEAR((*y)[i], (*x)[i], 1e-12 * std::abs((*x)[i]));
            const double norm = dynamic_cast<const SparseCholeskyFactorization&>(**whole).norm();
            // The norm has to count an off-diagonal entry for its mirrored position too, or the
            // half matrix would give a smaller norm and a different residual scale.
            EXPECT_NEAR(dynamic_cast<const SparseCholeskyFactorization&>(**half).norm(), norm, 1e-14 * norm);
            // The gate's products of a block are the lower triangle's own products.
            Factorization::BlockSolution out;
            std::vector<double> block(2 * k.nrows());
            for (std::size_t i = 0; i < block.size(); ++i) block[i] = std::sin(0.3 * static_cast<double>(i));
            ASSERT_TRUE((*half)->solve_block_with_product(block, 2, out).has_value());
            for (std::size_t c = 0; c < 2; ++c) {
                const auto kx =
                    sp::multiply(lower, std::span<const double>(out.x).subspan(c * k.nrows(), k.nrows()));
                for (std::size_t i = 0; i < k.nrows(); ++i)
                    ASSERT_EQ(std::bit_cast<std::uint64_t>(out.kx[c * k.nrows() + i]),
                              std::bit_cast<std::uint64_t>((*kx)[i]));
            }
            // Gives up the factor in half, so y had to be computed before. The same storage and
            // the same kernel must then reproduce y exactly.
            auto again = solver.refactorize(lower, std::move(*half));
            ASSERT_TRUE(again.has_value());
            EXPECT_EQ(*(*again)->solve(b), *y);
        }
    }
    const SparseCholeskySolver solver;
    // One matrix for each way to fail: a vanishing second pivot, a zero diagonal, and a beam
    // without supports that can move in three rigid ways. The lower triangle passed in is a
    // temporary, which suffices because the error alone is read afterwards.
    for (const SparseMatrix& failing :
         {dense({{1.0, 1.0}, {1.0, 1.0}}), dense({{1.0, 0.0}, {0.0, 0.0}}), beam(6, 1.0, {})}) {
        const auto error = solver.factorize_referencing(lower_of(failing));
        ASSERT_FALSE(error.has_value());
        EXPECT_EQ(error.error(), factorize_error(solver, failing));
    }
}

TEST(SparseCholeskySolverTest, ResidualGateIsInclusive) {
    SparseCholeskySolver solver;
    // With a tolerance of 0 the gate separates "greater than" from "greater or equal": a residual
    // of exactly 0 has to pass.
    solver.residual_tolerance = 0.0;
    // Powers of two solve exactly: residual 0 equals the gate and passes.
    auto exact = solver.factorize(dense({{4.0, 0.0}, {0.0, 16.0}}));
    ASSERT_TRUE(exact.has_value());
    const auto exact_x = (*exact)->solve(std::vector<double>{1.0, 1.0});
    ASSERT_TRUE(exact_x.has_value()) << to_string(exact_x.error());
    // The square roots 2 and 4 and the quotients 1/4 and 1/16 are exact in binary, so no rounding
    // enters.
    EXPECT_EQ(*exact_x, (std::vector<double>{0.25, 0.0625}));
    // Any rounding error now exceeds the gate.
    auto inexact = solver.factorize(grid(6));
    ASSERT_TRUE(inexact.has_value());
    const auto x = (*inexact)->solve(ones(36));
    ASSERT_FALSE(x.has_value());
    const auto* r = x.error().get_if<SolverError::ResidualTooLarge>();
    ASSERT_NE(r, nullptr) << to_string(x.error());
    EXPECT_GT(r->residual, 0.0);
    // The residual is far within the default gate of 1e-10, which shows that the refusal comes
    // from the tolerance of 0 and not from a bad factor.
    EXPECT_LT(r->residual, 1e-14);
    EXPECT_TRUE(to_string(x.error()).ends_with("exceeds the solver gate 0e0"));
}

// Order 0 has no diagonal, no pivot and no residual scale to work with. It must count as solvable,
// not as singular.
TEST(SparseCholeskySolverTest, EmptyMatrixSolvesToEmpty) {
    auto f = SparseCholeskySolver{}.factorize(SparseMatrix{});
    ASSERT_TRUE(f.has_value()) << to_string(f.error());
    EXPECT_TRUE((*f)->solve(std::vector<double>{})->empty());
}

TEST(SparseCholeskySolverTest, FactorizationsOnTwoThreadsAtOnceAgreeWithSequentialOnes) {
    const SparseMatrix a = grid(40);
    const SparseMatrix b = beam(300, 0.5, {0, 1, 2});
    // A failure inside is turned into an empty vector, because this code also runs on other
    // threads and returns a value, where a fatal assertion cannot be used. Five rounds make it
    // likelier that the two threads overlap.
    auto run = [](const SparseMatrix& k) {
        std::vector<double> last;
        for (int i = 0; i < 5; ++i) {
            auto f = SparseCholeskySolver{}.factorize(k);
            if (!f) return std::vector<double>{};
            last = (*f)->solve(ones(k.nrows())).value_or(std::vector<double>{});
        }
        return last;
    };
    // The sequential results come first and must not be empty. Otherwise a failure in both runs
    // would compare as equal.
    const std::vector<double> ra = run(a), rb = run(b);
    ASSERT_FALSE(ra.empty());
    ASSERT_FALSE(rb.empty());
    std::vector<double> ta, tb;
    // Each thread writes to its own vector and reads its own matrix. The results are read after
    // both joins, so the test itself shares no changing data.
    std::thread t1([&] { ta = run(a); });
    std::thread t2([&] { tb = run(b); });
    t1.join();
    t2.join();
    // Exact equality: state shared between two factorizations could show up as a small difference
    // that a margin would hide.
    EXPECT_EQ(ta, ra);
    EXPECT_EQ(tb, rb);
}

// Captures both output streams, since a numeric library may write its warnings to either. Errors
// should reach the caller through the returned value alone.
TEST(SparseCholeskySolverTest, PrintsNothingOnFailure) {
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    for (auto kernel : {SparseCholeskyKernel::Simplicial, SparseCholeskyKernel::Supernodal}) {
        SparseCholeskySolver solver;
        solver.kernel = kernel;
        EXPECT_FALSE(solver.factorize(dense({{1.0, 0.0}, {0.0, -1.0}})).has_value());
        // Only the axial dof of the first node is held, so the beam can still shift sideways and
        // turn. The matrix before it fails by a pivot of -1.
        EXPECT_FALSE(solver.factorize(beam(3, 1.0, {0})).has_value());
    }
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace sparse_solver_test
}  // namespace qv
