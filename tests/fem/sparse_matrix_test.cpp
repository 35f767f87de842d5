/*
 * Checks how sparse matrices are built from triplets or from a lower triangle, and how they are
 * read back. Triplets are sorted and merged into compressed columns, where each column's rows and
 * values lie between two neighbouring column starts. Products, norms, dense copies and single
 * entries are then compared with values worked out by hand or with a dense reference filled from
 * the same random entries. A matrix stored as its lower triangle must read as the whole symmetric
 * matrix. Bad indices, patterns and lengths come back as errors, while reading past the last
 * column ends the program.
 */
#include "fem/assembly/sparse.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace qv {
namespace sparse_matrix_test {

namespace sp = assembly::sparse;

SparseMatrix build(std::size_t r, std::size_t c, const std::vector<Triplet>& t) {
    auto m = sp::from_triplets(r, c, t);
    // The error is read only when the expectation fails, since the streamed part is not evaluated
    // otherwise. A failed build then yields an empty matrix, so the calling test goes on and
    // reports its own mismatches.
    EXPECT_TRUE(m.has_value()) << to_string(m.error());
    return m.value_or(SparseMatrix{});
}

TEST(SparseMatrixTest, FromTripletsSortsAndMergesIntoCompressedColumns) {
    // Out of order, with duplicates at (0, 0) and (2, 1).
    const SparseMatrix m =
        build(3, 3, {{2, 1, 4.0}, {0, 0, 1.0}, {1, 2, 5.0}, {0, 0, 2.0}, {0, 1, 3.0}, {2, 1, -1.0}});
    EXPECT_EQ(m.nrows(), 3u);
    EXPECT_EQ(m.ncols(), 3u);
    // Column j occupies the positions from starts[j] up to starts[j + 1]: column 0 has one entry,
    // column 1 has two and column 2 has one. The six triplets shrink to four because 1 + 2 and 4 −
    // 1 merge.
    EXPECT_EQ(std::vector(m.col_starts().begin(), m.col_starts().end()),
              (std::vector<std::size_t>{0, 1, 3, 4}));
    EXPECT_EQ(std::vector(m.row_indices().begin(), m.row_indices().end()),
              (std::vector<std::size_t>{0, 0, 2, 1}));
    EXPECT_EQ(std::vector(m.values().begin(), m.values().end()), (std::vector<double>{3.0, 3.0, 3.0, 5.0}));
    EXPECT_EQ(sp::get(m, 2, 1), 3.0);
    EXPECT_EQ(sp::get(m, 1, 1), 0.0);  // not stored
    EXPECT_EQ(sp::get(m, 2, 2), 0.0);  // empty column
}

// The stored pattern depends on the positions given, not on the values: 1.5 − 1.5 leaves a stored
// zero. get returns 0.0 for this entry as for one not stored, so only nnz tells them apart.
TEST(SparseMatrixTest, CancellingDuplicatesStayStored) {
    const SparseMatrix m = build(3, 3, {{2, 2, 1.5}, {2, 2, -1.5}});
    EXPECT_EQ(m.nnz(), 1u);
    EXPECT_EQ(sp::get(m, 2, 2), 0.0);
    // Non-finite values are kept as they are.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(std::isnan(sp::get(build(1, 1, {{0, 0, nan}}), 0, 0)));
}

TEST(SparseMatrixTest, EmptyMatrix) {
    const SparseMatrix m = build(4, 2, {});
    EXPECT_EQ(m.nnz(), 0u);
    // The product has one value per row, so a vector of length 2 gives four zeros even though
    // nothing is stored.
    EXPECT_EQ(*sp::multiply(m, std::vector<double>{1.0, 2.0}), std::vector<double>(4, 0.0));
    EXPECT_EQ(sp::frobenius_norm(m), 0.0);
    const ColumnMajorMatrix d = sp::to_dense(m);
    EXPECT_EQ(d.values, std::vector<double>(8, 0.0));
}

TEST(SparseMatrixTest, OutOfRangeTripletsFail) {
    const struct {
        Triplet bad;
        const char* text;
    } cases[] = {
        {{12, 3, 1.0}, "sparse matrix assembly failed: entry (12, 3) is outside the 12×12 matrix"},
        {{0, 12, 1.0}, "sparse matrix assembly failed: entry (0, 12) is outside the 12×12 matrix"},
    };
    for (const auto& c : cases) {
        const std::vector<Triplet> t = {{1, 1, 1.0}, c.bad, {13, 13, 1.0}};  // the first bad one is named
        const auto m = sp::from_triplets(12, 12, t);
        ASSERT_FALSE(m.has_value());
        EXPECT_EQ(to_string(m.error()), c.text);
    }
    const std::size_t huge = std::numeric_limits<std::size_t>::max();
    // There are no triplets here, so the failure comes from the dimension alone. The row count is
    // the largest std::size_t, which leaves no room for one more.
    const auto overflow = sp::from_triplets(huge, 1, {});
    ASSERT_FALSE(overflow.has_value());
    EXPECT_EQ(overflow.error(),
              FemError(FemError::SparseAssembly{FemError::SparseAssembly::Kind::IndexOverflow}));
}

TEST(SparseMatrixTest, MultiplyNormAndDenseAgreeWithARandomDenseReference) {
    const unsigned seed = 20261215;
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> value(-2.0, 2.0);
    const std::size_t r = 7, c = 5;
    std::vector<Triplet> t;
    std::vector<double> dense(r * c, 0.0);
    // Sixty entries fall on 35 positions, so at least 25 of them are duplicates and merging is
    // always exercised.
    for (int k = 0; k < 60; ++k) {
        const Triplet e{rng() % r, rng() % c, value(rng)};
        t.push_back(e);
        // The reference is column-major, like to_dense: entry (2, 1) of the 7×5 matrix lies at 1 ·
        // 7 + 2 = 9.
        dense[e.col * r + e.row] += e.value;
    }
    const SparseMatrix m = build(r, c, t);
    // Compared without a tolerance, so duplicates must be added in the order they were given;
    // another order could change the last bits.
    EXPECT_EQ(sp::to_dense(m).values, dense) << "seed " << seed;

    std::vector<double> x(c);
    for (double& v : x) v = value(rng);
    const std::vector<double> y = *sp::multiply(m, x);
    double sum_sq = 0.0;
    for (std::size_t i = 0; i < r; ++i) {
        double yi = 0.0;
        for (std::size_t j = 0; j < c; ++j) yi += dense[j * r + i] * x[j];
        EXPECT_NEAR(y[i], yi, 1e-12) << "seed " << seed;
    }
    for (double v : dense) sum_sq += v * v;
    EXPECT_NEAR(sp::frobenius_norm(m), std::sqrt(sum_sq), 1e-12);
}

// A random symmetric matrix kept as its lower triangle reads as the same matrix with both
// triangles stored, through every reading function.
TEST(SparseMatrixTest, ALowerTriangleReadsAsTheWholeSymmetricMatrix) {
    const unsigned seed = 20261216;
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> value(-2.0, 2.0);
    const std::size_t n = 9;
    std::vector<Triplet> lower_entries;
    // Every diagonal entry is stored once and lies between 2 and 6. The count of entries further
    // down depends on none being absent.
    for (std::size_t j = 0; j < n; ++j) lower_entries.push_back({j, j, 4.0 + value(rng)});
    for (int k = 0; k < 25; ++k) {
        const std::size_t a = rng() % n, b = rng() % n;
        // The larger index becomes the row, which puts the entry below the diagonal. Equal indices
        // are skipped, and repeated pairs are merged by build.
        if (a != b) lower_entries.push_back({std::max(a, b), std::min(a, b), value(rng)});
    }
    const SparseMatrix merged = build(n, n, lower_entries);
    // Holding entries only below the diagonal does not make a matrix a lower triangle; it reads as
    // symmetric only when it is built as one by from_lower_triangle.
    EXPECT_FALSE(merged.lower_triangle());
    // release takes the arrays out of the matrix it is given, so it gets a copy and merged stays
    // whole.
    auto arrays = sp::release(SparseMatrix(merged));
    const auto lower = sp::from_lower_triangle(n, arrays.col_starts, arrays.rows, arrays.values);
    ASSERT_TRUE(lower.has_value());
    EXPECT_TRUE(lower->lower_triangle());
    const auto full = sp::with_both_triangles(*lower);
    ASSERT_TRUE(full.has_value());
    EXPECT_FALSE(full->lower_triangle());
    // Each entry off the diagonal appears twice in the full matrix and each of the n diagonal
    // entries once, which gives 2 · nnz − n.
    EXPECT_EQ(full->nnz(), 2 * lower->nnz() - n);

    EXPECT_EQ(sp::to_dense(*lower).values, sp::to_dense(*full).values) << "seed " << seed;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) EXPECT_EQ(sp::get(*lower, i, j), sp::get(*full, i, j));
    std::vector<double> x(n);
    for (double& v : x) v = value(rng);
    const std::vector<double> y_lower = *sp::multiply(*lower, x), y_full = *sp::multiply(*full, x);
    // The two storage forms may add the same terms in different orders, so the products agree to
    // rounding and not necessarily bit for bit.
    for (std::size_t i = 0; i < n; ++i) EXPECT_NEAR(y_lower[i], y_full[i], 1e-14) << "seed " << seed;
    EXPECT_NEAR(sp::frobenius_norm(*lower), sp::frobenius_norm(*full), 1e-14);
    EXPECT_FALSE(sp::multiply(*lower, std::vector<double>(n - 1, 1.0)).has_value());
}

TEST(SparseMatrixTest, ALowerTriangleRefusesEntriesAboveTheDiagonal) {
    const struct {
        const char* name;
        std::size_t n;
        std::vector<std::size_t> starts, rows;
    } cases[] = {
        {"entry above the diagonal", 2, {0, 1, 3}, {0, 0, 1}},
        {"broken pattern", 2, {0, 1, 1}, {0, 0}},
    };
    for (const auto& c : cases) {
        const auto m =
            sp::from_lower_triangle(c.n, c.starts, c.rows, std::vector<double>(c.rows.size(), 1.0));
        ASSERT_FALSE(m.has_value()) << c.name;
        EXPECT_EQ(m.error(),
                  FemError(FemError::SparseAssembly{FemError::SparseAssembly::Kind::InvalidPattern}))
            << c.name;
    }
}

TEST(SparseMatrixTest, MultiplyRefusesAWrongLength) {
    const SparseMatrix m = build(3, 4, {{0, 0, 1.0}});
    // The length 3 matches the rows, which is the length of the result; the operand needs one
    // value per column, here 4.
    const auto y = sp::multiply(m, std::vector<double>(3, 1.0));
    ASSERT_FALSE(y.has_value());
    EXPECT_EQ(to_string(y.error()), "vector multiplied by a sparse matrix is 3, expected 4");
}

TEST(SparseMatrixDeathTest, GetBeyondTheLastColumnEndsTheProgram) {
    // In this style the child process runs the test again from the start instead of continuing
    // from a fork, which stays reliable when other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const SparseMatrix m = build(2, 2, {{0, 0, 1.0}});
    // Columns are 0 and 1, so 2 is the first one beyond the end. This is a broken precondition and
    // not bad input, hence no error value; the pattern leaves the source line number open.
    EXPECT_DEATH(sp::get(m, 0, 2), "sparse.cpp:[0-9]+: invariant broken: a column of the matrix");
}

}  // namespace sparse_matrix_test
}  // namespace qv
