#include "fem/solvers/block_product.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "fem/sparse_fixtures.hpp"

namespace qv {
namespace block_product_test {

namespace sp = assembly::sparse;
using test_matrices::lower_of;
using test_matrices::symmetric;

// Narrow and wide blocks, both storages and, for the full one, the row-by-row path of a matrix
// that mirrors: each column of sign·A·X is the single product of that column, bit for bit, and the
// kept copies serve blocks of any width after one another.
TEST(BlockProductTest, EveryColumnIsTheSingleProductBitForBit) {
    const SparseMatrix full = symmetric(61);
    const SparseMatrix lower = lower_of(full);
    ASSERT_TRUE(solvers::mirrored_bit_for_bit(full));
    ASSERT_FALSE(solvers::mirrored_bit_for_bit(lower));
    const std::size_t n = full.nrows();
    std::vector<double> xr, yr;
    const struct {
        const SparseMatrix* a;
        bool mirrored;
    } paths[] = {{&full, false}, {&lower, false}, {&full, true}};
    for (const auto& [a, mirrored] : paths) {
        for (const std::size_t k : {1u, 2u, 3u, 10u, 16u, 17u, 30u, 4u}) {
            for (const double sign : {1.0, -1.0}) {
                SCOPED_TRACE(::testing::Message()
                             << (a->lower_triangle() ? "lower" : "full") << (mirrored ? " rows" : "") << " k "
                             << k << " sign " << sign);
                std::vector<double> x(n * k), y(n * k, std::nan(""));
                for (std::size_t i = 0; i < x.size(); ++i)
                    x[i] =
                        std::sin(1.3 * static_cast<double>(i)) * std::exp(static_cast<double>(i % 9) - 4.0);
                solvers::multiply_block(*a, x, k, sign, xr, yr, y, mirrored);
                for (std::size_t c = 0; c < k; ++c) {
                    const auto single = sp::multiply(*a, std::span<const double>(x).subspan(c * n, n));
                    ASSERT_TRUE(single.has_value());
                    for (std::size_t i = 0; i < n; ++i)
                        ASSERT_EQ(std::bit_cast<std::uint64_t>(y[c * n + i]),
                                  std::bit_cast<std::uint64_t>(sign * (*single)[i]))
                            << "column " << c << " row " << i;
                }
            }
        }
    }
}

}  // namespace block_product_test
}  // namespace qv
