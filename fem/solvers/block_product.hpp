#pragma once
// The product of a sparse matrix with a block of vectors, reading the matrix once.

#include <cassert>
#include <cstddef>
#include <span>

#include "fem/assembly/sparse.hpp"

namespace qv::solvers {

// Y = sign·A·X for the n × k column-major block X into y (n·k values): each column of Y is summed
// exactly as assembly::sparse::multiply sums it (zero, then the entries column by column, with the
// mirrored terms of a lower triangle), only
// all k at once on row-major copies. xr and yr hold those copies (any resizable vectors of
// double; kept by a caller that multiplies often). Precondition: A is square of order n.
template <class Scratch>
void multiply_block(const SparseMatrix& a, std::span<const double> x, std::size_t k, double sign, Scratch& xr,
                    Scratch& yr, std::span<double> y) {
    const std::size_t n = a.ncols();
    assert(x.size() == n * k && y.size() == n * k);
    xr.resize(n * k);
    yr.assign(n * k, 0.0);
    for (std::size_t c = 0; c < k; ++c)
        for (std::size_t i = 0; i < n; ++i) xr[i * k + c] = x[c * n + i];
    const auto starts = a.col_starts();
    const auto rows = a.row_indices();
    const auto values = a.values();
    for (std::size_t j = 0; j < n; ++j) {
        const double* __restrict xj = xr.data() + j * k;
        for (std::size_t p = starts[j]; p < starts[j + 1]; ++p) {
            double* __restrict yi = yr.data() + rows[p] * k;
            const double v = values[p];
            for (std::size_t c = 0; c < k; ++c) yi[c] += v * xj[c];
        }
        if (!a.lower_triangle()) continue;
        // The mirrored upper entries of row j, after the column's own terms, as multiply adds them.
        double* __restrict yj = yr.data() + j * k;
        for (std::size_t c = 0; c < k; ++c) {
            double mirrored = 0.0;
            for (std::size_t p = starts[j]; p < starts[j + 1]; ++p)
                if (rows[p] != j) mirrored += values[p] * xr[rows[p] * k + c];
            yj[c] += mirrored;
        }
    }
    for (std::size_t c = 0; c < k; ++c)
        for (std::size_t i = 0; i < n; ++i) y[c * n + i] = sign * yr[i * k + c];
}

}  // namespace qv::solvers
