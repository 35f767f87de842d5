#pragma once
// The product of a sparse matrix with a block of vectors, reading the matrix once.

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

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

// y = sign·A·x for a matrix whose entries mirror bit for bit, reading row i as column i: each
// row's k sums are kept in registers and written once, instead of added into a row-major copy
// of Y entry by entry. Width as in multiply_rows.
template <std::size_t Width>
void multiply_mirrored_rows(const SparseMatrix& a, const double* __restrict x, std::size_t k, double sign,
                            double* __restrict xr, double* __restrict y) {
    const std::size_t width = Width != 0 ? Width : k;
    const std::size_t n = a.ncols();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t c = 0; c < width; ++c) xr[i * width + c] = x[c * n + i];
    const std::size_t* __restrict starts = a.col_starts().data();
    const std::size_t* __restrict rows = a.row_indices().data();
    const double* __restrict values = a.values().data();
    if constexpr (Width != 0) {
        // Row i's terms in ascending column order from zero, as multiply adds them into y_i.
        using Pair = double __attribute__((vector_size(16)));
        constexpr std::size_t pairs = Width / 2;
        for (std::size_t i = 0; i < n; ++i) {
            Pair sums[pairs > 0 ? pairs : 1] = {};
            double last = 0.0;
            for (std::size_t p = starts[i]; p < starts[i + 1]; ++p) {
                const double* __restrict xj = xr + rows[p] * Width;
                const double v = values[p];
                const Pair vv = {v, v};
                for (std::size_t c = 0; c < pairs; ++c) {
                    Pair xc;
                    __builtin_memcpy(&xc, xj + 2 * c, sizeof(Pair));
                    sums[c] += vv * xc;
                }
                if constexpr (Width % 2 != 0) last += v * xj[Width - 1];
            }
            for (std::size_t c = 0; c < pairs; ++c) {
                y[2 * c * n + i] = sign * sums[c][0];
                y[(2 * c + 1) * n + i] = sign * sums[c][1];
            }
            if constexpr (Width % 2 != 0) y[(Width - 1) * n + i] = sign * last;
        }
    } else {
        std::vector<double> sums(width);
        for (std::size_t i = 0; i < n; ++i) {
            std::fill(sums.begin(), sums.end(), 0.0);
            for (std::size_t p = starts[i]; p < starts[i + 1]; ++p) {
                const double* __restrict xj = xr + rows[p] * width;
                const double v = values[p];
                for (std::size_t c = 0; c < width; ++c) sums[c] += v * xj[c];
            }
            for (std::size_t c = 0; c < width; ++c) y[c * n + i] = sign * sums[c];
        }
    }
}

template <std::size_t... Widths>
void multiply_mirrored_rows_of_width(const SparseMatrix& a, const double* x, std::size_t k, double sign,
                                     double* xr, double* y, std::index_sequence<Widths...>) {
    const bool fixed =
        ((k == Widths + 1 ? (multiply_mirrored_rows<Widths + 1>(a, x, k, sign, xr, y), true) : false) || ...);
    if (!fixed) multiply_mirrored_rows<0>(a, x, k, sign, xr, y);
}

}  // namespace detail

// Y = sign·A·X for the n × k column-major block X into y (n·k values): each column of Y is summed
// exactly as assembly::sparse::multiply sums it (zero, then the entries column by column, with the
// mirrored terms of a lower triangle), only all k at once on row-major copies. xr and yr hold
// those copies (any resizable vectors of double; kept by a caller that multiplies often).
// Precondition: A is square of order n.
// With `mirrored` (the caller has found mirrored_bit_for_bit(a)), the same sums are formed row by
// row, without yr.
template <class Scratch>
void multiply_block(const SparseMatrix& a, std::span<const double> x, std::size_t k, double sign, Scratch& xr,
                    Scratch& yr, std::span<double> y, bool mirrored = false) {
    const std::size_t n = a.ncols();
    assert(x.size() == n * k && y.size() == n * k);
    xr.resize(n * k);
    if (mirrored) {
        detail::multiply_mirrored_rows_of_width(a, x.data(), k, sign, xr.data(), y.data(),
                                                std::make_index_sequence<16>{});
        return;
    }
    yr.assign(n * k, 0.0);
    detail::multiply_rows_of_width(a, x.data(), k, sign, xr.data(), yr.data(), y.data(),
                                   std::make_index_sequence<16>{});
}

// Both triangles stored, and every entry (i, j) has a stored mirror (j, i) with the same bits.
inline bool mirrored_bit_for_bit(const SparseMatrix& a) {
    if (a.lower_triangle() || a.nrows() != a.ncols()) return false;
    const std::size_t n = a.ncols();
    const auto starts = a.col_starts();
    const auto rows = a.row_indices();
    const auto values = a.values();
    // The mirrors asked of one column come in ascending row order (the outer loop's column), so
    // each column keeps a cursor that only moves on; every entry is met once when all match.
    std::vector<std::size_t> cursor(starts.begin(), starts.end() - 1);
    for (std::size_t j = 0; j < n; ++j) {
        for (std::size_t p = starts[j]; p < starts[j + 1]; ++p) {
            std::size_t& q = cursor[rows[p]];
            if (q == starts[rows[p] + 1] || rows[q] != j ||
                std::bit_cast<std::uint64_t>(values[q]) != std::bit_cast<std::uint64_t>(values[p]))
                return false;
            ++q;
        }
    }
    return true;
}

}  // namespace qv::solvers
