#include "fem/assembly/sparse.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>

namespace qv {

// Fills a SparseMatrix's private arrays; only from_triplets builds matrices.
struct SparseMatrixBuilder {
    static SparseMatrix make(std::size_t nrows, std::size_t ncols, std::vector<std::size_t> starts,
                             std::vector<std::size_t> rows, std::vector<double> values) {
        SparseMatrix m;
        m.nrows_ = nrows;
        m.ncols_ = ncols;
        m.col_starts_ = std::move(starts);
        m.row_indices_ = std::move(rows);
        m.values_ = std::move(values);
        return m;
    }
};

namespace assembly::sparse {

namespace {

// The sparse solver indexes with signed 64-bit integers; every size must fit them.
constexpr std::size_t max_index = static_cast<std::size_t>(std::numeric_limits<std::int64_t>::max()) - 1;

struct Entry {
    std::size_t row;
    double value;
};

SparseMatrix build(std::size_t nrows, std::size_t ncols, std::span<const Triplet> triplets) {
    // Bucket by column (a counting sort keeps the input order within a column), then order each
    // column by row and merge duplicates: O(t + sum of c log c) over the column lengths c.
    std::vector<std::size_t> starts(ncols + 1, 0);
    for (const Triplet& t : triplets) ++starts[t.col + 1];
    for (std::size_t j = 0; j < ncols; ++j) starts[j + 1] += starts[j];

    std::vector<Entry> entries(triplets.size());
    {
        std::vector<std::size_t> next(starts.begin(), starts.end() - 1);
        for (const Triplet& t : triplets) entries[next[t.col]++] = {t.row, t.value};
    }

    std::vector<std::size_t> rows;
    std::vector<double> values;
    rows.reserve(entries.size());
    values.reserve(entries.size());
    std::vector<std::size_t> merged_starts(ncols + 1, 0);
    for (std::size_t j = 0; j < ncols; ++j) {
        const auto first = entries.begin() + static_cast<std::ptrdiff_t>(starts[j]);
        const auto last = entries.begin() + static_cast<std::ptrdiff_t>(starts[j + 1]);
        std::stable_sort(first, last, [](const Entry& a, const Entry& b) { return a.row < b.row; });
        for (auto it = first; it != last; ++it) {
            if (rows.size() > merged_starts[j] && rows.back() == it->row) {
                values.back() += it->value;
            } else {
                rows.push_back(it->row);
                values.push_back(it->value);
            }
        }
        merged_starts[j + 1] = rows.size();
    }
    rows.shrink_to_fit();
    values.shrink_to_fit();
    return SparseMatrixBuilder::make(nrows, ncols, std::move(merged_starts), std::move(rows), std::move(values));
}

}  // namespace

std::expected<SparseMatrix, FemError> from_triplets(std::size_t nrows, std::size_t ncols,
                                                    std::span<const Triplet> triplets) {
    for (const Triplet& t : triplets) {
        if (t.row >= nrows || t.col >= ncols) {
            return std::unexpected(FemError::SparseAssembly{
                "entry (" + std::to_string(t.row) + ", " + std::to_string(t.col) + ") is outside the " +
                std::to_string(nrows) + "×" + std::to_string(ncols) + " matrix"});
        }
    }
    if (nrows > max_index || ncols > max_index || triplets.size() > max_index) {
        return std::unexpected(FemError::SparseAssembly{"IndexOverflow"});
    }
    try {
        return build(nrows, ncols, triplets);
    } catch (const std::bad_alloc&) {
        return std::unexpected(FemError::SparseAssembly{"OutOfMemory"});
    } catch (const std::length_error&) {
        return std::unexpected(FemError::SparseAssembly{"IndexOverflow"});
    }
}

double get(const SparseMatrix& a, std::size_t i, std::size_t j) {
    if (j >= a.ncols()) {
        // A caller's broken invariant, checked in every build type.
        std::fprintf(stderr, "assembly::sparse::get: column %zu of a matrix with %zu columns\n", j, a.ncols());
        std::abort();
    }
    const std::span<const std::size_t> rows = a.column_rows(j);
    const auto it = std::lower_bound(rows.begin(), rows.end(), i);
    if (it == rows.end() || *it != i) return 0.0;
    return a.column_values(j)[static_cast<std::size_t>(it - rows.begin())];
}

std::expected<std::vector<double>, FemError> multiply(const SparseMatrix& a, std::span<const double> x) {
    if (x.size() != a.ncols()) {
        return std::unexpected(FemError::DimensionMismatch{"vector multiplied by a sparse matrix", a.ncols(),
                                                           x.size()});
    }
    std::vector<double> y(a.nrows(), 0.0);
    const auto starts = a.col_starts();
    const auto rows = a.row_indices();
    const auto values = a.values();
    for (std::size_t j = 0; j < a.ncols(); ++j) {
        const double xj = x[j];
        for (std::size_t p = starts[j]; p < starts[j + 1]; ++p) {
            assert(rows[p] < a.nrows());
            y[rows[p]] += values[p] * xj;
        }
    }
    return y;
}

double frobenius_norm(const SparseMatrix& a) {
    double sum = 0.0;
    for (double v : a.values()) sum += v * v;
    return std::sqrt(sum);
}

ColumnMajorMatrix to_dense(const SparseMatrix& a) {
    ColumnMajorMatrix d{a.nrows(), a.ncols(), std::vector<double>(a.nrows() * a.ncols(), 0.0)};
    for (std::size_t j = 0; j < a.ncols(); ++j) {
        const auto rows = a.column_rows(j);
        const auto values = a.column_values(j);
        for (std::size_t p = 0; p < rows.size(); ++p) {
            assert(rows[p] < a.nrows());
            d(rows[p], j) += values[p];
        }
    }
    return d;
}

}  // namespace assembly::sparse

}  // namespace qv
