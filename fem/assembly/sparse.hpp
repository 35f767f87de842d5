#pragma once
// Compressed-column sparse matrices: built once from triplets, then only read.

#include "core/assert.hpp"
#include "fem/errors.hpp"

#include <cstddef>
#include <expected>
#include <span>
#include <vector>

namespace qv {

// One stiffness contribution: value added at (row, col).
struct Triplet {
    std::size_t row = 0;
    std::size_t col = 0;
    double value = 0.0;

    friend bool operator==(const Triplet&, const Triplet&) = default;
};

// A real matrix in compressed-column form. Column j holds the positions
// col_starts()[j] .. col_starts()[j + 1] - 1 of row_indices() and values(); rows ascend within a
// column and appear at most once. A stored entry may be 0; a position that is not stored reads
// as 0. Its pattern is fixed once built (by assembly::sparse::from_triplets or from_compressed),
// and only assembly::sparse::rewritable_values writes its values; the default value is 0 × 0.
// A symmetric matrix may keep its lower triangle alone (from_lower_triangle): an entry (i, j)
// above the diagonal is then the stored (j, i), and get, multiply, frobenius_norm and to_dense
// read it so.
class SparseMatrix {
public:
    SparseMatrix() : col_starts_(1, 0) {}

    std::size_t nrows() const { return nrows_; }
    std::size_t ncols() const { return ncols_; }
    std::size_t nnz() const { return values_.size(); }
    std::span<const std::size_t> col_starts() const { return col_starts_; }
    std::span<const std::size_t> row_indices() const { return row_indices_; }
    std::span<const double> values() const { return values_; }
    // True when only the lower triangle (rows >= column) is stored, the upper being its mirror.
    bool lower_triangle() const { return lower_triangle_; }

    // The stored rows and values of column j. Precondition: j < ncols().
    std::span<const std::size_t> column_rows(std::size_t j) const {
        QV_ASSERT(j < ncols_, "a column of the matrix");
        return std::span(row_indices_).subspan(col_starts_[j], col_starts_[j + 1] - col_starts_[j]);
    }
    std::span<const double> column_values(std::size_t j) const {
        QV_ASSERT(j < ncols_, "a column of the matrix");
        return std::span(values_).subspan(col_starts_[j], col_starts_[j + 1] - col_starts_[j]);
    }

    friend bool operator==(const SparseMatrix&, const SparseMatrix&) = default;

private:
    friend struct SparseMatrixBuilder;

    std::size_t nrows_ = 0;
    std::size_t ncols_ = 0;
    std::vector<std::size_t> col_starts_;
    std::vector<std::size_t> row_indices_;
    std::vector<double> values_;
    bool lower_triangle_ = false;
};

// A dense matrix stored column after column: entry (i, j) at values[j * nrows + i].
struct ColumnMajorMatrix {
    std::size_t nrows = 0;
    std::size_t ncols = 0;
    std::vector<double> values;

    double operator()(std::size_t i, std::size_t j) const { return values[j * nrows + i]; }
    double& operator()(std::size_t i, std::size_t j) { return values[j * nrows + i]; }
};

namespace assembly::sparse {

// Sorts the triplets by column, then row, and sums those at the same position into one stored
// entry (never dropped for being 0; duplicates add in input order). Values are taken as they are,
// non-finite ones included. Fails with FemError::SparseAssembly: EntryOutside for the first
// triplet out of range, IndexOverflow when a size does not fit the solver's index type,
// OutOfMemory when memory runs out. O(t + n) for t triplets, plus the ordering of each merged
// column.
std::expected<SparseMatrix, FemError> from_triplets(std::size_t nrows, std::size_t ncols,
                                                    std::span<const Triplet> triplets);

// A matrix from arrays already in compressed-column form: col_starts has ncols + 1 entries from
// 0 to rows.size(), values as many as rows, rows strictly ascending and below nrows within
// each column. Fails with FemError::SparseAssembly InvalidPattern when they are not, and
// IndexOverflow as from_triplets does. O(ncols + nnz).
std::expected<SparseMatrix, FemError> from_compressed(std::size_t nrows, std::size_t ncols,
                                                      std::vector<std::size_t> col_starts,
                                                      std::vector<std::size_t> rows,
                                                      std::vector<double> values);

// The symmetric matrix of which the arrays hold the lower triangle (each row at least its
// column), as from_compressed takes them; fails as it does, and with InvalidPattern for a matrix
// that is not square or an entry above the diagonal.
std::expected<SparseMatrix, FemError> from_lower_triangle(std::size_t n, std::vector<std::size_t> col_starts,
                                                          std::vector<std::size_t> rows,
                                                          std::vector<double> values);

// The same matrix with both triangles stored (a copy of a matrix that stores both).
std::expected<SparseMatrix, FemError> with_both_triangles(const SparseMatrix& a);

// The arrays of a matrix, taken out of it for reuse; the matrix is left 0 × 0.
struct CompressedArrays {
    std::size_t nrows = 0;
    std::size_t ncols = 0;
    std::vector<std::size_t> col_starts;
    std::vector<std::size_t> rows;
    std::vector<double> values;
};
CompressedArrays release(SparseMatrix&& a);

// The stored values of a, to be written over in place with those of another matrix of the same
// pattern (as each pass of an iteration does), without building or checking the pattern again.
std::span<double> rewritable_values(SparseMatrix& a);

// The stored value at (i, j), or 0 when not stored. Precondition: j < ncols (asserted).
double get(const SparseMatrix& a, std::size_t i, std::size_t j);

// y = A·x (nrows entries), columns and stored entries in order; of a lower triangle, each stored
// entry below the diagonal also adds its mirror's term, y(j) after the column's own. Fails with
// FemError::DimensionMismatch "vector multiplied by a sparse matrix" when x has not ncols entries.
std::expected<std::vector<double>, FemError> multiply(const SparseMatrix& a, std::span<const double> x);

// y = A·x into y, summed as multiply sums it. Precondition: x has A's columns and y its rows.
void multiply_into(const SparseMatrix& a, std::span<const double> x, std::span<double> y);

// sqrt of the sum of the squared stored values, in stored order, without scaling; of a lower
// triangle, those below the diagonal count twice.
double frobenius_norm(const SparseMatrix& a);

// Σ a_i·b_i and the Euclidean norm sqrt(Σ v_i²), in index order, without scaling.
// Precondition of dot: equal lengths.
double dot(std::span<const double> a, std::span<const double> b);
double norm(std::span<const double> v);

// The dense copy (nrows × ncols values); only for small matrices.
ColumnMajorMatrix to_dense(const SparseMatrix& a);

}  // namespace assembly::sparse

}  // namespace qv
