/*
 * Checks that from_compressed builds the same matrix as from_triplets from valid column starts,
 * row indices and values, and refuses broken ones with InvalidPattern.
 */
#include <gtest/gtest.h>

#include <vector>

#include "fem/assembly/sparse.hpp"

namespace qv {
namespace from_compressed_test {

using Indices = std::vector<std::size_t>;

TEST(FromCompressed, TakesAValidPatternAsItIs) {
    // [1 0 4; 0 3 0; 2 0 5] by columns.
    const auto m = assembly::sparse::from_compressed(3, 3, {0, 2, 3, 5}, {0, 2, 1, 0, 2}, {1, 2, 3, 4, 5});
    // Column j owns the entries from starts[j] up to starts[j + 1]: column 0 has entries 0 and 1,
    // in rows 0 and 2.
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(*m, *assembly::sparse::from_triplets(
                      3, 3, std::vector<Triplet>{{0, 0, 1}, {2, 0, 2}, {1, 1, 3}, {0, 2, 4}, {2, 2, 5}}));
    const auto empty = assembly::sparse::from_compressed(0, 0, {0}, {}, {});
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(*empty, SparseMatrix{});
}

// The cases break these rules: ncols + 1 starts that rise from 0 to the entry count, as many
// values as rows, and row indices below nrows that strictly ascend within a column. The same error
// kind answers them all.
TEST(FromCompressed, RefusesABrokenPattern) {
    const struct {
        const char* name;
        std::size_t nrows, ncols;
        Indices starts, rows;
        std::vector<double> values;
    } cases[] = {
        {"starts too short", 2, 2, {0, 1}, {0}, {1}},
        {"first start not 0", 2, 1, {1, 1}, {0}, {1}},
        {"last start not nnz", 2, 1, {0, 1}, {0, 1}, {1, 2}},
        {"starts descending", 2, 2, {0, 2, 1}, {0, 1}, {1, 2}},
        {"values not as many as rows", 2, 1, {0, 2}, {0, 1}, {1}},
        {"row out of range", 2, 1, {0, 1}, {2}, {1}},
        {"rows not ascending", 3, 1, {0, 2}, {2, 1}, {1, 2}},
        {"row repeated", 3, 1, {0, 2}, {1, 1}, {1, 2}},
    };
    for (const auto& c : cases) {
        const auto m = assembly::sparse::from_compressed(c.nrows, c.ncols, c.starts, c.rows, c.values);
        ASSERT_FALSE(m.has_value()) << c.name;
        EXPECT_EQ(
            to_string(m.error()),
            to_string(FemError{FemError::SparseAssembly{FemError::SparseAssembly::Kind::InvalidPattern}}))
            << c.name;
    }
}

}  // namespace from_compressed_test
}  // namespace qv
