/*
 * Checks how a singular stiffness matrix is traced back to the degrees of freedom that can move.
 * Small matrices with known zero modes go straight to near_zero_mode_dofs as dense matrices. For
 * diagnose_singularity they are turned into sparse form, together with a size limit for the
 * eigen-analysis and a fallback index for when it is skipped or finds nothing.
 */
#include "fem/solvers/diagnosis.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace qv {
namespace diagnosis_test {

namespace diag = solvers::diagnosis;
using Indices = std::vector<std::size_t>;

// Lets the cases be written row by row as they read on paper. The entries are copied through d(i,
// j), so the column-major storage order does not matter to the caller; row_major must hold n*n
// values.
ColumnMajorMatrix dense(std::size_t n, const std::vector<double>& row_major) {
    ColumnMajorMatrix d{n, n, std::vector<double>(n * n)};
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) d(i, j) = row_major[i * n + j];
    }
    return d;
}

// s·(I − v·vᵀ) for the unit vector along v: one zero mode along v, all other eigenvalues s.
ColumnMajorMatrix with_zero_mode(std::vector<double> v, double s) {
    // Without unit length v·vᵀ would not be a projection, and v would no longer have eigenvalue 0.
    double norm = 0.0;
    for (double x : v) norm += x * x;
    norm = std::sqrt(norm);
    for (double& x : v) x /= norm;
    const std::size_t n = v.size();
    ColumnMajorMatrix d{n, n, std::vector<double>(n * n)};
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) d(i, j) = s * ((i == j ? 1.0 : 0.0) - v[i] * v[j]);
    }
    return d;
}

// Exact zeros are left out, so the sparse pattern holds just the non-zero entries.
SparseMatrix sparse(const ColumnMajorMatrix& d) {
    std::vector<Triplet> t;
    for (std::size_t j = 0; j < d.ncols; ++j) {
        for (std::size_t i = 0; i < d.nrows; ++i) {
            if (d(i, j) != 0.0) t.push_back({i, j, d(i, j)});
        }
    }
    return *assembly::sparse::from_triplets(d.nrows, d.ncols, t);
}

// A component counts by its size relative to the largest one in its mode: 0.29 of it is left out
// and 0.31 is named, which puts the cut between the two.
TEST(NearZeroModeDofsTest, NamesTheLargeComponentsOfEveryNearZeroMode) {
    const struct {
        const char* name;
        ColumnMajorMatrix d;
        Indices dofs;
    } cases[] = {
        {"free bar", dense(2, {1.0, -1.0, -1.0, 1.0}), {0, 1}},
        {"share 0.29", with_zero_mode({1.0, 0.29, 0.0}, 5.0), {0}},
        {"share 0.31", with_zero_mode({1.0, 0.31, 0.0}, 5.0), {0, 1}},
        // An indefinite matrix: its negative eigenvalue counts, however large.
        {"indefinite", dense(3, {4.0, 0.0, 0.0, 0.0, -3.0, 0.0, 0.0, 0.0, 2.0}), {1}},
        {"regular", dense(2, {2.0, 0.0, 0.0, 3.0}), {}},
        // Two separate mechanisms: the union, ascending.
        {"two mechanisms",
         dense(5, {2.0, 0.0,  0.0, 0.0, 0.0,   //
                   0.0, 1.0,  0.0, 0.0, -1.0,  //
                   0.0, 0.0,  3.0, 0.0, 0.0,   //
                   0.0, 0.0,  0.0, 0.0, 0.0,   //
                   0.0, -1.0, 0.0, 0.0, 1.0}),
         {1, 3, 4}},
        {"empty", ColumnMajorMatrix{}, {}},
    };
    // An empty matrix, like a regular one, is a successful analysis with no dofs, not an error.
    for (const auto& c : cases) {
        const auto dofs = diag::near_zero_mode_dofs(c.d);
        ASSERT_TRUE(dofs.has_value()) << c.name;
        EXPECT_EQ(*dofs, c.dofs) << c.name;
    }
}

// The bar has order 2, so a limit of 0 or 1 skips the analysis and the fallback index is used. The
// fallback must lie inside the matrix: index 2 does not, which leaves the list empty and the flag
// false.
TEST(DiagnoseSingularityTest, FallsBackToTheFailingPivot) {
    const SparseMatrix bar = sparse(dense(2, {1.0, -1.0, -1.0, 1.0}));
    const SparseMatrix regular = sparse(dense(2, {2.0, 0.0, 0.0, 3.0}));
    const struct {
        const char* name;
        // A pointer, so that the cases share the two matrices above.
        const SparseMatrix* k;
        std::size_t max_size;
        std::size_t fallback;
        SingularityDiagnosis expected;
    } cases[] = {
        {"eigen-analysis", &bar, 1500, 1, {{0, 1}, "r", true}},
        {"size limit 0", &bar, 0, 1, {{1}, "r", true}},
        {"nothing near zero", &regular, 1500, 0, {{0}, "r", true}},
        {"fallback outside", &bar, 1, 2, {{}, "r", false}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(diag::diagnose_singularity(*c.k, "r", c.max_size, c.fallback), c.expected) << c.name;
    }
}

TEST(DiagnoseSingularityTest, AboveTheDefaultLimitNoDenseMatrixIsFormed) {
    // Order 1501 with a free pair at its end: only the fallback index is named.
    std::vector<Triplet> t;
    for (std::size_t i = 0; i < 1499; ++i) t.push_back({i, i, 1.0});
    t.insert(t.end(), {{1499, 1499, 1.0}, {1500, 1500, 1.0}, {1499, 1500, -1.0}, {1500, 1499, -1.0}});
    const SparseMatrix k = *assembly::sparse::from_triplets(1501, 1501, t);
    // An eigen-analysis would have named both 1499 and 1500. Getting 1500 alone shows that order
    // 1501 is already over the limit of 1500.
    EXPECT_EQ(diag::diagnose_singularity(k, "r", 1500, 1500), (SingularityDiagnosis{{1500}, "r", true}));
}

}  // namespace diagnosis_test
}  // namespace qv
