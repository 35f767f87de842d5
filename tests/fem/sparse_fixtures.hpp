#pragma once
// Sparse matrices for engine tests.

#include <utility>
#include <vector>

#include "fem/assembly/sparse.hpp"

namespace qv::test_matrices {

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
