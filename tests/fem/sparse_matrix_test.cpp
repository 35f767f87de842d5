#include "fem/assembly/sparse.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace qv {
namespace {

namespace sp = assembly::sparse;

SparseMatrix build(std::size_t r, std::size_t c, const std::vector<Triplet>& t) {
    auto m = sp::from_triplets(r, c, t);
    EXPECT_TRUE(m.has_value()) << to_string(m.error());
    return m.value_or(SparseMatrix{});
}

TEST(SparseMatrixTest, FromTripletsSortsAndMergesIntoCompressedColumns) {
    // Out of order, with duplicates at (0, 0) and (2, 1).
    const SparseMatrix m =
        build(3, 3, {{2, 1, 4.0}, {0, 0, 1.0}, {1, 2, 5.0}, {0, 0, 2.0}, {0, 1, 3.0}, {2, 1, -1.0}});
    EXPECT_EQ(m.nrows(), 3u);
    EXPECT_EQ(m.ncols(), 3u);
    EXPECT_EQ(std::vector(m.col_starts().begin(), m.col_starts().end()),
              (std::vector<std::size_t>{0, 1, 3, 4}));
    EXPECT_EQ(std::vector(m.row_indices().begin(), m.row_indices().end()),
              (std::vector<std::size_t>{0, 0, 2, 1}));
    EXPECT_EQ(std::vector(m.values().begin(), m.values().end()), (std::vector<double>{3.0, 3.0, 3.0, 5.0}));
    EXPECT_EQ(sp::get(m, 2, 1), 3.0);
    EXPECT_EQ(sp::get(m, 1, 1), 0.0);  // not stored
    EXPECT_EQ(sp::get(m, 2, 2), 0.0);  // empty column
}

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
    for (int k = 0; k < 60; ++k) {
        const Triplet e{rng() % r, rng() % c, value(rng)};
        t.push_back(e);
        dense[e.col * r + e.row] += e.value;
    }
    const SparseMatrix m = build(r, c, t);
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

TEST(SparseMatrixTest, MultiplyRefusesAWrongLength) {
    const SparseMatrix m = build(3, 4, {{0, 0, 1.0}});
    const auto y = sp::multiply(m, std::vector<double>(3, 1.0));
    ASSERT_FALSE(y.has_value());
    EXPECT_EQ(to_string(y.error()), "vector multiplied by a sparse matrix is 3, expected 4");
}

TEST(SparseMatrixDeathTest, GetBeyondTheLastColumnEndsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const SparseMatrix m = build(2, 2, {{0, 0, 1.0}});
    EXPECT_DEATH(sp::get(m, 0, 2), "sparse.cpp:[0-9]+: invariant broken: a column of the matrix");
}

}  // namespace
}  // namespace qv
