#pragma once
// Sparse matrices for engine tests.

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "fem/assembly/sparse.hpp"

namespace qv::test_matrices {

// A symmetric matrix with an irregular pattern, a few empty off-diagonal columns and entries of
// mixed magnitude, so that any change in the order of a sum shows in the last bits. Each entry
// and its mirror hold the same bits.
inline SparseMatrix symmetric(std::size_t n) {
    std::vector<Triplet> t;
    for (std::size_t i = 0; i < n; ++i) {
        t.push_back({i, i, 10.0 + std::sin(static_cast<double>(i))});
        for (const std::size_t d : {std::size_t{1}, std::size_t{3}, std::size_t{7}}) {
            if (i + d >= n || (i * d) % 5 == 0) continue;
            const double v =
                std::cos(0.7 * static_cast<double>(i * d)) * std::pow(10.0, static_cast<double>(i % 4));
            t.push_back({i, i + d, v});
            t.push_back({i + d, i, v});
        }
    }
    return *assembly::sparse::from_triplets(n, n, t);
}

// The lower triangle of a symmetric matrix, stored as such.
inline SparseMatrix lower_of(const SparseMatrix& k) {
    namespace sp = assembly::sparse;
    std::vector<Triplet> t;
    for (std::size_t j = 0; j < k.ncols(); ++j) {
        const auto rows = k.column_rows(j);
        const auto values = k.column_values(j);
        for (std::size_t p = 0; p < rows.size(); ++p)
            if (rows[p] >= j) t.push_back({rows[p], j, values[p]});
    }
    auto arrays = sp::release(*sp::from_triplets(k.nrows(), k.ncols(), t));
    return *sp::from_lower_triangle(k.nrows(), std::move(arrays.col_starts), std::move(arrays.rows),
                                    std::move(arrays.values));
}

}  // namespace qv::test_matrices
