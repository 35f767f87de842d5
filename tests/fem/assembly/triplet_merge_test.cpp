// from_triplets against a plain reference: ordered (column, row) positions, duplicates summed
// from the first value in input order, bit for bit, for short and long columns.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "fem/assembly/sparse.hpp"

namespace qv {
namespace triplet_merge_test {

struct Case {
    const char* name;
    std::size_t n;        // square size
    std::size_t count;    // triplets
    std::size_t columns;  // triplets fall into the first `columns` columns only
};

TEST(TripletMerge, MatchesAnInputOrderFoldBitForBit) {
    const Case cases[] = {
        {"short columns, many duplicates", 40, 2000, 40},
        {"long columns beyond the insertion sort", 300, 6000, 3},
        {"one column, every row", 1000, 5000, 1},
        {"sparse, few duplicates", 5000, 3000, 5000},
    };
    for (const Case& c : cases) {
        std::mt19937_64 rng(c.count * 7919 + c.n);
        std::uniform_int_distribution<std::size_t> row(0, c.n - 1), col(0, c.columns - 1);
        std::uniform_real_distribution<double> value(-1e6, 1e6);
        std::vector<Triplet> t;
        std::map<std::pair<std::size_t, std::size_t>, double> reference;  // (col, row) -> fold
        for (std::size_t k = 0; k < c.count; ++k) {
            // Values of mixed magnitude and signed zeros: the order of the additions shows in the bits.
            double v = value(rng) * (k % 3 == 0 ? 1e-9 : 1.0);
            if (k % 17 == 0) v = -0.0;
            const Triplet tr{row(rng), col(rng), v};
            t.push_back(tr);
            const auto key = std::pair{tr.col, tr.row};
            const auto it = reference.find(key);
            if (it == reference.end())
                reference.emplace(key, v);
            else
                it->second += v;
        }
        const auto m = assembly::sparse::from_triplets(c.n, c.n, t);
        ASSERT_TRUE(m.has_value()) << c.name;
        ASSERT_EQ(m->nnz(), reference.size()) << c.name;
        auto it = reference.begin();
        for (std::size_t j = 0; j < c.n; ++j) {
            const auto rows = m->column_rows(j);
            const auto values = m->column_values(j);
            for (std::size_t p = 0; p < rows.size(); ++p, ++it) {
                ASSERT_EQ(it->first.first, j) << c.name;
                ASSERT_EQ(it->first.second, rows[p]) << c.name;
                ASSERT_EQ(std::bit_cast<std::uint64_t>(it->second), std::bit_cast<std::uint64_t>(values[p]))
                    << c.name << " at (" << rows[p] << ", " << j << ")";
            }
        }
    }
}

}  // namespace triplet_merge_test
}  // namespace qv
