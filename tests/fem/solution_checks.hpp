#pragma once
// Checks on engine output shared by the engine tests.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <ranges>
#include <string_view>

#include "fem/assembly/sparse.hpp"
#include "fem/recovery.hpp"

namespace qv::testing {

// A node's displacement along `dof` in a solution; NaN, and a failure, where the dof is not free.
inline double displacement(const CaseSolution& s, std::uint64_t node, Dof dof) {
    const auto g = s.dof_map.find({NodeId{node}, dof});
    EXPECT_TRUE(g.has_value());
    return g ? s.displacements[*g] : NAN;
}

// Same pattern and the same bits in every stored value (−0, NaN payloads included).
inline void expect_same_bits(const SparseMatrix& a, const SparseMatrix& b, std::string_view what = {}) {
    ASSERT_EQ(a.nrows(), b.nrows()) << what;
    ASSERT_EQ(a.ncols(), b.ncols()) << what;
    ASSERT_TRUE(std::ranges::equal(a.col_starts(), b.col_starts())) << what;
    ASSERT_TRUE(std::ranges::equal(a.row_indices(), b.row_indices())) << what;
    ASSERT_EQ(a.values().size(), b.values().size()) << what;
    for (std::size_t i = 0; i < a.values().size(); ++i)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(a.values()[i]), std::bit_cast<std::uint64_t>(b.values()[i]))
            << what << " entry " << i;
}

}  // namespace qv::testing
