/*
 * Builds compressed-column matrices from triplets or ready arrays, then reads them for lookup,
 * products, norms and dense copies. Both ways in check their input first and end in
 * SparseMatrixBuilder::make, which stores the arrays unchecked; the readers rely on those checks
 * and index without repeating them outside debug builds. Triplets pass through a counting sort by
 * column, a merge of duplicates and a sort by row. A flag on the matrix marks one that stores its
 * lower triangle alone, and each reader that meets it adds the mirrored entries itself.
 */
#include "fem/assembly/sparse.hpp"

#include "core/assert.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>

namespace qv {

// Fills a SparseMatrix's private arrays; only from_triplets and from_compressed build matrices.
struct SparseMatrixBuilder {
    // Nothing is verified here: the caller must already have ensured ncols + 1 ascending starts
    // and, in each column, distinct ascending rows below nrows. With lower_triangle set, no row
    // may lie above its column either.
    static SparseMatrix make(std::size_t nrows, std::size_t ncols, std::vector<std::size_t> starts,
                             std::vector<std::size_t> rows, std::vector<double> values,
                             bool lower_triangle = false) {
        SparseMatrix m;
        m.lower_triangle_ = lower_triangle;
        m.nrows_ = nrows;
        m.ncols_ = ncols;
        m.col_starts_ = std::move(starts);
        m.row_indices_ = std::move(rows);
        m.values_ = std::move(values);
        return m;
    }
    // The span views the matrix's own storage and has a fixed length, so a writer can change
    // values but not the pattern.
    static std::span<double> values(SparseMatrix& m) { return m.values_; }
    static assembly::sparse::CompressedArrays release(SparseMatrix&& m) {
        assembly::sparse::CompressedArrays out{m.nrows_, m.ncols_, std::move(m.col_starts_),
                                               std::move(m.row_indices_), std::move(m.values_)};
        // Moving the vectors out leaves the old sizes and flag behind. Assigning a default matrix
        // resets them and restores the single 0 that col_starts_ holds even for a 0 × 0 matrix.
        m = SparseMatrix{};
        return out;
    }
};

namespace assembly::sparse {

namespace {

// The sparse solver indexes with signed 64-bit integers; every size must fit them.
constexpr std::size_t max_index = static_cast<std::size_t>(std::numeric_limits<std::int64_t>::max()) - 1;

// Rows and values of one column, ordered by row; rows are distinct. Columns of a stiffness
// matrix are short, so insertion sort; long ones sort a permutation.
void sort_column(std::size_t* rows, double* values, std::size_t count, std::vector<std::size_t>& order,
                 std::vector<std::size_t>& rows_copy, std::vector<double>& values_copy) {
    if (count <= 32) {
        for (std::size_t a = 1; a < count; ++a) {
            const std::size_t r = rows[a];
            const double v = values[a];
            std::size_t b = a;
            // Larger rows shift one place right until the slot for r opens; values move in step so
            // that each stays with its row.
            for (; b > 0 && rows[b - 1] > r; --b) {
                rows[b] = rows[b - 1];
                values[b] = values[b - 1];
            }
            rows[b] = r;
            values[b] = v;
        }
        return;
    }
    // The three scratch vectors belong to the caller, so their capacity carries over from one long
    // column to the next.
    order.resize(count);
    for (std::size_t a = 0; a < count; ++a) order[a] = a;
    // Since the rows are distinct, an unstable sort still has just one possible result.
    std::sort(order.begin(), order.end(), [rows](std::size_t a, std::size_t b) { return rows[a] < rows[b]; });
    // The permutation is applied from copies, because writing in place would overwrite entries
    // that are still to be read.
    rows_copy.assign(rows, rows + count);
    values_copy.assign(values, values + count);
    for (std::size_t a = 0; a < count; ++a) {
        rows[a] = rows_copy[order[a]];
        values[a] = values_copy[order[a]];
    }
}

// Precondition: each triplet lies inside nrows × ncols, as the column and row index starts and
// slot directly. from_triplets checks this before calling.
SparseMatrix build(std::size_t nrows, std::size_t ncols, std::span<const Triplet> triplets) {
    // Bucket by column (a counting sort keeps the input order within a column), then merge the
    // duplicates of each column in place (the first occurrence of a row keeps its slot and the
    // later ones add to it, in input order), then order each merged column by row. No sort over
    // all triplets and no per-column allocation: O(t + n + sum of c log c) over the merged columns.
    std::vector<std::size_t> starts(ncols + 1, 0);
    // Counts go one place to the right, so that the running sum turns starts[j] into the first
    // position of column j. Columns 0, 2, 2 with ncols = 3 count to 0, 1, 0, 2 and sum to 0, 1, 1,
    // 3: column 1 is empty and column 2 takes positions 1 and 2.
    for (const Triplet& t : triplets) ++starts[t.col + 1];
    for (std::size_t j = 0; j < ncols; ++j) starts[j + 1] += starts[j];

    std::vector<std::size_t> rows(triplets.size());
    std::vector<double> values(triplets.size());
    {
        // The write positions advance in a copy, because the merge below still needs the original
        // starts as column bounds.
        std::vector<std::size_t> next(starts.begin(), starts.end() - 1);
        for (const Triplet& t : triplets) {
            const std::size_t p = next[t.col]++;
            rows[p] = t.row;
            values[p] = t.value;
        }
    }

    constexpr std::size_t none = static_cast<std::size_t>(-1);
    // It is not cleared between columns: a position below the current column's first output
    // belongs to an earlier column and counts as absent. Clearing it each time would cost nrows
    // steps per column.
    std::vector<std::size_t> slot(nrows, none);  // where row r sits in the column being merged
    std::vector<std::size_t> merged_starts(ncols + 1, 0);
    std::vector<std::size_t> order, rows_copy;
    std::vector<double> values_copy;
    std::size_t out = 0;
    for (std::size_t j = 0; j < ncols; ++j) {
        const std::size_t first = out;
        for (std::size_t p = starts[j]; p < starts[j + 1]; ++p) {
            const std::size_t r = rows[p];
            const std::size_t s = slot[r];
            // With first = 10 and entries (4, 2.0), (1, 3.0), (4, 5.0) as row and value, row 4
            // takes slot 10, row 1 takes slot 11, and the third entry adds to slot 10, giving 7.0.
            // The column ends with out = 12.
            if (s != none && s >= first) {
                values[s] += values[p];
            } else {
                slot[r] = out;
                // Writing into the arrays being read is sound because out never passes p: each
                // entry read produces at most one entry written.
                rows[out] = r;
                values[out] = values[p];
                ++out;
            }
        }
        // Sorting makes this column's slots stale, but the next column starts at out, past all of
        // them, so they are never matched again.
        sort_column(rows.data() + first, values.data() + first, out - first, order, rows_copy, values_copy);
        merged_starts[j + 1] = out;
    }
    rows.resize(out);
    values.resize(out);
    rows.shrink_to_fit();
    values.shrink_to_fit();
    return SparseMatrixBuilder::make(nrows, ncols, std::move(merged_starts), std::move(rows),
                                     std::move(values));
}

}  // namespace

CompressedArrays release(SparseMatrix&& a) { return SparseMatrixBuilder::release(std::move(a)); }

std::span<double> rewritable_values(SparseMatrix& a) { return SparseMatrixBuilder::values(a); }

std::expected<SparseMatrix, FemError> from_triplets(std::size_t nrows, std::size_t ncols,
                                                    std::span<const Triplet> triplets) {
    // The range check comes before the size check, so a triplet outside the matrix is reported as
    // EntryOutside even when a size is also too large.
    for (const Triplet& t : triplets) {
        if (t.row >= nrows || t.col >= ncols) {
            return std::unexpected(FemError::SparseAssembly{FemError::SparseAssembly::Kind::EntryOutside,
                                                            t.row, t.col, nrows, ncols});
        }
    }
    // This also keeps ncols + 1 in build from wrapping round to 0.
    if (nrows > max_index || ncols > max_index || triplets.size() > max_index) {
        return std::unexpected(FemError::SparseAssembly{FemError::SparseAssembly::Kind::IndexOverflow});
    }
    try {
        return build(nrows, ncols, triplets);
    } catch (const std::bad_alloc&) {
        return std::unexpected(FemError::SparseAssembly{FemError::SparseAssembly::Kind::OutOfMemory});
    } catch (const std::length_error&) {
        // A vector throws length_error when asked for more elements than it can ever hold, which
        // is a size limit rather than a lack of memory.
        return std::unexpected(FemError::SparseAssembly{FemError::SparseAssembly::Kind::IndexOverflow});
    }
}

std::expected<SparseMatrix, FemError> from_compressed(std::size_t nrows, std::size_t ncols,
                                                      std::vector<std::size_t> col_starts,
                                                      std::vector<std::size_t> rows,
                                                      std::vector<double> values) {
    if (nrows > max_index || ncols > max_index || rows.size() > max_index) {
        return std::unexpected(FemError::SparseAssembly{FemError::SparseAssembly::Kind::IndexOverflow});
    }
    const FemError invalid = FemError::SparseAssembly{FemError::SparseAssembly::Kind::InvalidPattern};
    // The length is tested first: once it equals ncols + 1 there is at least one element, so
    // front() and back() are valid.
    if (col_starts.size() != ncols + 1 || col_starts.front() != 0 || col_starts.back() != rows.size() ||
        values.size() != rows.size()) {
        return std::unexpected(invalid);
    }
    // This pass must finish before any row is read. Starts 0, 5, 2 with two rows pass the test of
    // both ends, yet column 0 would run to position 5; ascending starts that end at rows.size()
    // keep each range inside the array.
    for (std::size_t j = 0; j < ncols; ++j) {
        if (col_starts[j] > col_starts[j + 1]) return std::unexpected(invalid);
    }
    for (std::size_t j = 0; j < ncols; ++j) {
        for (std::size_t p = col_starts[j]; p < col_starts[j + 1]; ++p) {
            // The first entry of a column has no predecessor to compare with, as the one before it
            // belongs to another column. Using >= refuses repeated rows as well as descending
            // ones.
            if (rows[p] >= nrows || (p > col_starts[j] && rows[p - 1] >= rows[p]))
                return std::unexpected(invalid);
        }
    }
    return SparseMatrixBuilder::make(nrows, ncols, std::move(col_starts), std::move(rows), std::move(values));
}

std::expected<SparseMatrix, FemError> from_lower_triangle(std::size_t n, std::vector<std::size_t> col_starts,
                                                          std::vector<std::size_t> rows,
                                                          std::vector<double> values) {
    auto m = from_compressed(n, n, std::move(col_starts), std::move(rows), std::move(values));
    if (!m) return m;
    // Rows ascend within a column, so the first one alone shows whether any entry lies above the
    // diagonal.
    for (std::size_t j = 0; j < n; ++j) {
        const auto column = m->column_rows(j);
        if (!column.empty() && column.front() < j)
            return std::unexpected(FemError::SparseAssembly{FemError::SparseAssembly::Kind::InvalidPattern});
    }
    // from_compressed leaves the flag off and only make can set it, so the arrays are moved out
    // and wrapped again, without copying them.
    CompressedArrays arrays = release(std::move(*m));
    return SparseMatrixBuilder::make(n, n, std::move(arrays.col_starts), std::move(arrays.rows),
                                     std::move(arrays.values), true);
}

std::expected<SparseMatrix, FemError> with_both_triangles(const SparseMatrix& a) {
    std::vector<Triplet> entries;
    try {
        entries.reserve(2 * a.nnz());
        for (std::size_t j = 0; j < a.ncols(); ++j) {
            const auto rows = a.column_rows(j);
            const auto values = a.column_values(j);
            for (std::size_t p = 0; p < rows.size(); ++p) {
                entries.push_back({rows[p], j, values[p]});
                // An off-diagonal (3, 1) also yields (1, 3). The diagonal is its own mirror and is
                // left out, since from_triplets would add the two and double it.
                if (a.lower_triangle() && rows[p] != j) entries.push_back({j, rows[p], values[p]});
            }
        }
    } catch (const std::bad_alloc&) {
        return std::unexpected(FemError::SparseAssembly{FemError::SparseAssembly::Kind::OutOfMemory});
    }
    return from_triplets(a.nrows(), a.ncols(), entries);
}

double get(const SparseMatrix& a, std::size_t i, std::size_t j) {
    QV_ASSERT(j < a.ncols(), "a column of the matrix");
    // Above the diagonal the mirrored position is read: (1, 3) becomes (3, 1). The new column is
    // smaller than the one asserted, so it is still in range.
    if (a.lower_triangle() && i < j) std::swap(i, j);
    const std::span<const std::size_t> rows = a.column_rows(j);
    // A diagonal entry of a lower triangle comes first in its column, when it is stored.
    if (a.lower_triangle() && i == j)
        return !rows.empty() && rows.front() == j ? a.column_values(j).front() : 0.0;
    const auto it = std::lower_bound(rows.begin(), rows.end(), i);
    if (it == rows.end() || *it != i) return 0.0;
    return a.column_values(j)[static_cast<std::size_t>(it - rows.begin())];
}

// x and y must not overlap, because y is cleared before x is read.
void multiply_into(const SparseMatrix& a, std::span<const double> x, std::span<double> y) {
    assert(x.size() == a.ncols() && y.size() == a.nrows());
    std::fill(y.begin(), y.end(), 0.0);
    const auto starts = a.col_starts();
    const auto rows = a.row_indices();
    const auto values = a.values();
    if (a.lower_triangle()) {
        for (std::size_t j = 0; j < a.ncols(); ++j) {
            const double xj = x[j];
            // Collects what the unstored entries to the right of the diagonal give to row j. For a
            // lower triangle with 2 at (0, 0), 1 at (1, 0), 3 at (1, 1) and x = (4, 5), column 0
            // gives y = (8, 4) and mirrored = 5, so y(0) = 13; column 1 brings y(1) to 19.
            double mirrored = 0.0;
            for (std::size_t p = starts[j]; p < starts[j + 1]; ++p) {
                const std::size_t i = rows[p];
                assert(i < a.nrows() && i >= j);
                y[i] += values[p] * xj;
                if (i != j) mirrored += values[p] * x[i];
            }
            y[j] += mirrored;
        }
        return;
    }
    for (std::size_t j = 0; j < a.ncols(); ++j) {
        const double xj = x[j];
        for (std::size_t p = starts[j]; p < starts[j + 1]; ++p) {
            // The builder has checked the pattern; in this inner loop only debug builds check again.
            assert(rows[p] < a.nrows());
            y[rows[p]] += values[p] * xj;
        }
    }
}

std::expected<std::vector<double>, FemError> multiply(const SparseMatrix& a, std::span<const double> x) {
    if (x.size() != a.ncols()) {
        return std::unexpected(
            FemError::DimensionMismatch{SizeCheck::SparseProductVector, a.ncols(), x.size()});
    }
    // The length of x has been checked and y is sized here, which meets the precondition that
    // multiply_into only asserts.
    std::vector<double> y(a.nrows(), 0.0);
    multiply_into(a, x, y);
    return y;
}

double frobenius_norm(const SparseMatrix& a) {
    double sum = 0.0;
    if (a.lower_triangle()) {
        for (std::size_t j = 0; j < a.ncols(); ++j) {
            const auto rows = a.column_rows(j);
            const auto values = a.column_values(j);
            for (std::size_t p = 0; p < rows.size(); ++p)
                sum += (rows[p] == j ? 1.0 : 2.0) * (values[p] * values[p]);
        }
        return std::sqrt(sum);
    }
    // Without scaling, a value above roughly 1e154 in magnitude squares to infinity, and so does
    // the norm.
    for (double v : a.values()) sum += v * v;
    return std::sqrt(sum);
}

double dot(std::span<const double> a, std::span<const double> b) {
    QV_ASSERT(a.size() == b.size(), "dot product of vectors of one length");
    double sum = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) sum += a[i] * b[i];
    return sum;
}

double norm(std::span<const double> v) {
    double sum = 0.0;
    for (double x : v) sum += x * x;
    return std::sqrt(sum);
}

ColumnMajorMatrix to_dense(const SparseMatrix& a) {
    ColumnMajorMatrix d{a.nrows(), a.ncols(), std::vector<double>(a.nrows() * a.ncols(), 0.0)};
    for (std::size_t j = 0; j < a.ncols(); ++j) {
        const auto rows = a.column_rows(j);
        const auto values = a.column_values(j);
        for (std::size_t p = 0; p < rows.size(); ++p) {
            assert(rows[p] < a.nrows());  // checked by the builder, as above
            d(rows[p], j) += values[p];
            // Fills the upper half from the mirror; the diagonal is skipped so that it is not
            // added twice.
            if (a.lower_triangle() && rows[p] != j) d(j, rows[p]) += values[p];
        }
    }
    return d;
}

}  // namespace assembly::sparse

}  // namespace qv
