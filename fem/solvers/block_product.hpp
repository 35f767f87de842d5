#pragma once
// The product of a sparse matrix with a block of vectors, reading the matrix once.

#include <cassert>
#include <cstddef>
#include <span>
#include <utility>

#include "fem/assembly/sparse.hpp"

namespace qv::solvers {

namespace detail {

// y = sign·A·x through row-major n × k copies xr and yr. Width is k when it is not 0: the loops
// over the k columns then have a fixed length and compile to straight vector code; 0 takes k at
// run time. Either way each entry is summed in the order of assembly::sparse::multiply.
template <std::size_t Width>
void multiply_rows(const SparseMatrix& a, const double* __restrict x, std::size_t k, double sign,
                   double* __restrict xr, double* __restrict yr, double* __restrict y) {
    const std::size_t width = Width != 0 ? Width : k;
    const std::size_t n = a.ncols();
    // Row by row: k streams read (or written) in step, one cache line of the copy at a time.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t c = 0; c < width; ++c) xr[i * width + c] = x[c * n + i];
    const auto starts = a.col_starts();
    const auto rows = a.row_indices();
    const auto values = a.values();
    const bool lower = a.lower_triangle();
    for (std::size_t j = 0; j < n; ++j) {
        const double* __restrict xj = xr + j * width;
        if constexpr (Width >= 2) {
            // Pairs of columns in one vector register: the same products and sums, two at a time.
            using Pair = double __attribute__((vector_size(16)));
            constexpr std::size_t pairs = Width / 2;
            Pair xp[pairs];
            for (std::size_t c = 0; c < pairs; ++c) __builtin_memcpy(&xp[c], xj + 2 * c, sizeof(Pair));
            for (std::size_t p = starts[j]; p < starts[j + 1]; ++p) {
                double* __restrict yi = yr + rows[p] * Width;
                const double v = values[p];
                const Pair vv = {v, v};
                for (std::size_t c = 0; c < pairs; ++c) {
                    Pair yc;
                    __builtin_memcpy(&yc, yi + 2 * c, sizeof(Pair));
                    yc += vv * xp[c];
                    __builtin_memcpy(yi + 2 * c, &yc, sizeof(Pair));
                }
                if constexpr (Width % 2 != 0) yi[Width - 1] += v * xj[Width - 1];
            }
        } else {
            for (std::size_t p = starts[j]; p < starts[j + 1]; ++p) {
                double* __restrict yi = yr + rows[p] * width;
                const double v = values[p];
                for (std::size_t c = 0; c < width; ++c) yi[c] += v * xj[c];
            }
        }
        if (!lower) continue;
        // The mirrored upper entries of row j, after the column's own terms, as multiply adds them.
        double* __restrict yj = yr + j * width;
        if constexpr (Width != 0) {
            double mirrored[Width] = {};
            for (std::size_t p = starts[j]; p < starts[j + 1]; ++p) {
                if (rows[p] == j) continue;
                const double* __restrict xi = xr + rows[p] * Width;
                const double v = values[p];
                for (std::size_t c = 0; c < Width; ++c) mirrored[c] += v * xi[c];
            }
            for (std::size_t c = 0; c < Width; ++c) yj[c] += mirrored[c];
        } else {
            for (std::size_t c = 0; c < width; ++c) {
                double mirrored = 0.0;
                for (std::size_t p = starts[j]; p < starts[j + 1]; ++p)
                    if (rows[p] != j) mirrored += values[p] * xr[rows[p] * width + c];
                yj[c] += mirrored;
            }
        }
    }
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t c = 0; c < width; ++c) y[c * n + i] = sign * yr[i * width + c];
}

// multiply_rows with the fixed width k where one is compiled (1 to 16), else the run-time loop.
template <std::size_t... Widths>
void multiply_rows_of_width(const SparseMatrix& a, const double* x, std::size_t k, double sign, double* xr,
                            double* yr, double* y, std::index_sequence<Widths...>) {
    const bool fixed =
        ((k == Widths + 1 ? (multiply_rows<Widths + 1>(a, x, k, sign, xr, yr, y), true) : false) || ...);
    if (!fixed) multiply_rows<0>(a, x, k, sign, xr, yr, y);
}

}  // namespace detail

// Y = sign·A·X for the n × k column-major block X into y (n·k values): each column of Y is summed
// exactly as assembly::sparse::multiply sums it (zero, then the entries column by column, with the
// mirrored terms of a lower triangle), only all k at once on row-major copies. xr and yr hold
// those copies (any resizable vectors of double; kept by a caller that multiplies often).
// Precondition: A is square of order n.
template <class Scratch>
void multiply_block(const SparseMatrix& a, std::span<const double> x, std::size_t k, double sign, Scratch& xr,
                    Scratch& yr, std::span<double> y) {
    const std::size_t n = a.ncols();
    assert(x.size() == n * k && y.size() == n * k);
    xr.resize(n * k);
    yr.assign(n * k, 0.0);
    detail::multiply_rows_of_width(a, x.data(), k, sign, xr.data(), yr.data(), y.data(),
                                   std::make_index_sequence<16>{});
}

}  // namespace qv::solvers
