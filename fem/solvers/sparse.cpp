/*
 * Solves sparse symmetric positive definite systems by Cholesky factorization and turns unusable
 * input or inaccurate results into errors. The factorize and refactorize variants pass the matrix
 * through check_matrix, run CholeskyFactor and end in finish, which tests the pivots and bundles
 * the factor with the matrix and its Frobenius norm. Solves on that bundle reject a non-finite
 * right-hand side, run the triangular solves and return x only after the residual test in check.
 * The referencing variants store a pointer to the caller's matrix instead of a copy, so that
 * matrix must outlive the factorization and keep its values while it is used.
 */
#include "fem/solvers/sparse.hpp"

#include "core/units/number_text.hpp"
#include "fem/solvers/block_product.hpp"
#include "fem/solvers/diagnosis.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

namespace qv {

namespace {

namespace sp = assembly::sparse;

using Failure = std::unexpected<SolverError>;

// The first stored entry, in column order, that is not finite; amax collects max |a(i, j)|.
std::optional<SolverError> check_finite(const SparseMatrix& k, double& amax) {
    amax = 0.0;
    for (std::size_t j = 0; j < k.ncols(); ++j) {
        const auto rows = k.column_rows(j);
        const auto values = k.column_values(j);
        for (std::size_t p = 0; p < rows.size(); ++p) {
            // Tested before the maximum is updated: std::max(amax, NaN) returns amax, so a NaN
            // would leave no trace there.
            if (!std::isfinite(values[p])) return SolverError::NonFiniteStiffness{rows[p], j};
            amax = std::max(amax, std::abs(values[p]));
        }
    }
    return std::nullopt;
}

// Entry (i, j) against (j, i), in column order. The mirrors looked up in one column come in
// ascending row order (the outer loop's j), so each column keeps a cursor that only moves on.
std::optional<SolverError> check_symmetric(const SparseMatrix& k, double tolerance) {
    const std::size_t n = k.ncols();
    const auto starts = k.col_starts();
    const auto all_rows = k.row_indices();
    const auto all_values = k.values();
    std::vector<std::size_t> cursor(starts.begin(), starts.begin() + static_cast<std::ptrdiff_t>(n));
    // (j, i): the first entry of column i at or after row j, as sparse::get finds it.
    const auto mirror = [&](std::size_t i, std::size_t j) {
        // The cursor stops on a match without passing it, so a later query of this column, with a
        // larger j, goes on from there. This relies on ascending rows within each column.
        std::size_t& c = cursor[i];
        while (c < starts[i + 1] && all_rows[c] < j) ++c;
        // An absent mirror reads as 0, so an entry stored on one side passes only if its own size
        // is within the tolerance.
        return c < starts[i + 1] && all_rows[c] == j ? all_values[c] : 0.0;
    };
    for (std::size_t j = 0; j < n; ++j) {
        const auto rows = k.column_rows(j);
        const auto values = k.column_values(j);
        for (std::size_t p = 0; p < rows.size(); ++p) {
            const std::size_t i = rows[p];
            if (i == j) continue;
            // Both triangles are walked, since an entry without a stored mirror is met from its
            // own side alone.
            if (std::abs(values[p] - mirror(i, j)) > tolerance) {
                // Ordered so that the pair reads the same whichever of the two entries was met
                // first.
                return SolverError::NotSymmetric{std::min(i, j), std::max(i, j)};
            }
        }
    }
    return std::nullopt;
}

// Every index whose diagonal entry is within [0, tolerance × the largest diagonal entry].
std::vector<std::size_t> zero_stiffness_dofs(const SparseMatrix& k, double tolerance) {
    const std::size_t n = k.ncols();
    std::vector<double> d(n);
    double dmax = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        d[i] = sp::get(k, i, i);
        dmax = std::max(dmax, d[i]);
    }
    // dmax starts at 0, so a diagonal with no positive entry gives z = 0. With a tolerance of
    // 1e-12 and a largest entry of 1e6, z is 1e-6 and an entry of 1e-7 is listed.
    const double z = tolerance * dmax;
    std::vector<std::size_t> zero;
    for (std::size_t i = 0; i < n; ++i) {
        // A negative entry is not listed, so check_matrix lets it through to the factorization.
        if (0.0 <= d[i] && d[i] <= z) zero.push_back(i);
    }
    return zero;
}

// The index is the fallback that gets named when k is larger than max_size or the eigenvalue
// search finds nothing.
SolverError singular(const SparseMatrix& k, std::string_view reason, std::size_t max_size,
                     std::size_t index) {
    return SolverError::Singular{solvers::diagnosis::diagnose_singularity(k, reason, max_size, index)};
}

}  // namespace

std::string SparseCholeskySolver::debug_text() const {
    return "SparseCholeskySolver { symmetry_tolerance: " + text::debug(symmetry_tolerance) +
           ", zero_diagonal_tolerance: " + text::debug(zero_diagonal_tolerance) +
           ", pivot_ratio_tolerance: " + text::debug(pivot_ratio_tolerance) +
           ", residual_tolerance: " + text::debug(residual_tolerance) +
           ", max_eigen_diagnosis_size: " + std::to_string(max_eigen_diagnosis_size) +
           ", kernel: " + std::string(to_string(kernel)) + " }";
}

std::expected<std::unique_ptr<Factorization>, SolverError> LinearSolver::refactorize(
    const SparseMatrix& k, std::unique_ptr<Factorization> previous) const {
    // Released first, so that the old and the new factorization are not held in memory together.
    previous.reset();
    return factorize(k);
}

std::expected<std::unique_ptr<Factorization>, SolverError> LinearSolver::factorize_referencing(
    const SparseMatrix& k) const {
    // A solver that does not override this gives the result of its plain factorize.
    return factorize(k);
}

std::expected<std::unique_ptr<Factorization>, SolverError> SparseCholeskySolver::factorize_referencing(
    const SparseMatrix& k) const {
    if (auto e = check_matrix(k)) return Failure(std::move(*e));
    // The result keeps the address of k, so k must not be moved or destroyed while the
    // factorization is in use.
    return finish(k, CholeskyFactor::factorize(k, kernel), true);
}

std::expected<std::unique_ptr<Factorization>, SolverError>
SparseCholeskySolver::factorize_in_order_referencing(const SparseMatrix& k, CholeskyFactor analysis) const {
    if (auto e = check_matrix(k)) return Failure(std::move(*e));
    // The caller's analysis is consumed. The matrix checks and the pivot test are the same as for
    // a factorization that starts without one.
    return finish(k, CholeskyFactor::factorize_in_order(k, std::move(analysis)), true);
}

std::optional<SolverError> SparseCholeskySolver::check_matrix(const SparseMatrix& k) const {
    // The order of the tests matters. The later ones use row numbers as column numbers, which
    // needs a square matrix. Finiteness comes before symmetry because amax scales the symmetry
    // tolerance, and because a NaN difference compares false with any tolerance and would pass.
    if (k.nrows() != k.ncols()) return SolverError::DimensionMismatch{k.nrows(), k.ncols(), k.ncols()};
    double amax = 0.0;
    if (auto e = check_finite(k, amax)) return e;
    // A matrix that stores one triangle is symmetric by its storage.
    if (!k.lower_triangle())
        if (auto e = check_symmetric(k, symmetry_tolerance * amax)) return e;
    if (auto zero = zero_stiffness_dofs(k, zero_diagonal_tolerance); !zero.empty()) {
        // Named directly: a zero diagonal needs no eigen-analysis.
        return SolverError::Singular{{std::move(zero), singular_reason::zero_stiffness, true}};
    }
    return std::nullopt;
}

std::expected<std::unique_ptr<Factorization>, SolverError> SparseCholeskySolver::factorize(
    const SparseMatrix& k) const {
    if (auto e = check_matrix(k)) return Failure(std::move(*e));
    return finish(k, CholeskyFactor::factorize(k, kernel));
}

std::expected<std::unique_ptr<Factorization>, SolverError> SparseCholeskySolver::refactorize(
    const SparseMatrix& k, std::unique_ptr<Factorization> previous) const {
    return refactorize_with(k, std::move(previous), false);
}

std::expected<std::unique_ptr<Factorization>, SolverError> SparseCholeskySolver::refactorize_referencing(
    const SparseMatrix& k, std::unique_ptr<Factorization> previous) const {
    return refactorize_with(k, std::move(previous), true);
}

std::expected<std::unique_ptr<Factorization>, SolverError> SparseCholeskySolver::refactorize_with(
    const SparseMatrix& k, std::unique_ptr<Factorization> previous, bool referencing) const {
    // Null when previous is empty or belongs to another kind of solver; both cases then take the
    // full factorization below.
    auto* own = dynamic_cast<SparseCholeskyFactorization*>(previous.get());
    const auto same = [](auto a, auto b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); };
    // The old factor is reused only for the same kernel, storage form and sparsity pattern; the
    // values may differ. The comparison reads the previous matrix through k_, so a referenced one
    // must still exist at this point.
    if (own == nullptr || own->kernel_ != kernel || own->k_->lower_triangle() != k.lower_triangle() ||
        own->k_->nrows() != k.nrows() || own->k_->ncols() != k.ncols() ||
        !same(own->k_->col_starts(), k.col_starts()) || !same(own->k_->row_indices(), k.row_indices())) {
        previous.reset();
        return referencing ? factorize_referencing(k) : factorize(k);
    }
    // previous was passed by value, so an error here destroys it and the caller cannot go back to
    // the old factorization.
    if (auto e = check_matrix(k)) return Failure(std::move(*e));
    // The factor is moved out before the reset because own points into previous. The reset then
    // frees an owned matrix copy before the numeric work starts.
    CholeskyFactor factor = std::move(own->factor_);
    previous.reset();
    // finish turns the failure into a SolverError, the same way as for a first factorization.
    if (auto done = factor.refactorize(k); !done) return finish(k, std::unexpected(done.error()));
    return finish(k, std::move(factor), referencing);
}

std::expected<std::unique_ptr<Factorization>, SolverError> SparseCholeskySolver::finish(
    const SparseMatrix& k, std::expected<CholeskyFactor, CholeskyFactorFailure> factor,
    bool referencing) const {
    const std::size_t n = k.ncols();
    if (!factor) {
        const CholeskyFactorFailure& f = factor.error();
        switch (f.kind) {
            case CholeskyFactorFailure::Kind::Symbolic:
                return Failure(SolverError::Backend{"symbolic factorization: " + std::string(f.name)});
            case CholeskyFactorFailure::Kind::NumericWorkspace:
                return Failure(SolverError::Backend{"out of memory for the numeric factorization"});
            case CholeskyFactorFailure::Kind::NotPositive:
                // The index at which the factorization stopped serves as the fallback for the
                // diagnosis.
                return Failure(
                    singular(k, singular_reason::factorization_failed, max_eigen_diagnosis_size, f.index));
        }
    }

    // l(p)² is the stiffness left on the index eliminated at p after the ones before it; at least
    // the fraction pivot_ratio_tolerance of its own stiffness must remain.
    const std::vector<double> diagonal = factor->diagonal();
    const std::span<const std::int64_t> perm = factor->permutation();
    for (std::size_t p = 0; p < n; ++p) {
        // The diagonal is in elimination order; perm leads from position p back to the row of k.
        const auto b = static_cast<std::size_t>(perm[p]);
        const double l = diagonal[p];
        // With a ratio of 1e-10 and an own stiffness of 4e6, l = 0.01 leaves 1e-4, below the limit
        // of 4e-4, and the matrix counts as singular. The finiteness test is needed because a NaN
        // l would pass the comparison.
        if (!std::isfinite(l) || l * l < pivot_ratio_tolerance * sp::get(k, b, b)) {
            return Failure(singular(k, singular_reason::near_zero_pivot, max_eigen_diagnosis_size, b));
        }
    }

    // Copying k and the cursor array of mirrored_bit_for_bit both allocate; running out of memory
    // there becomes a Backend error instead of an exception.
    try {
        if (referencing)
            return std::make_unique<SparseCholeskyFactorization>(
                &k, sp::frobenius_norm(k), std::move(*factor), residual_tolerance, kernel);
        return std::make_unique<SparseCholeskyFactorization>(k, sp::frobenius_norm(k), std::move(*factor),
                                                             residual_tolerance, kernel);
    } catch (const std::bad_alloc&) {
        return Failure(SolverError::Backend{"out of memory for the numeric factorization"});
    }
}

// k_ points at owned_ and k_mirrored_ reads through k_, so the members must be declared in that
// order. A memberwise copy or move would leave the new k_ pointing into the source object. The
// mirror test runs once here, and each block solve then reuses its answer.
SparseCholeskyFactorization::SparseCholeskyFactorization(SparseMatrix k, double norm, CholeskyFactor factor,
                                                         double residual_tolerance,
                                                         SparseCholeskyKernel kernel)
    : owned_(std::move(k)),
      k_(&owned_),
      k_mirrored_(solvers::mirrored_bit_for_bit(*k_)),
      norm_(norm),
      factor_(std::move(factor)),
      residual_tolerance_(residual_tolerance),
      kernel_(kernel) {}

// The mirror flag, the norm and the factor describe the values k has now. Changing them in place
// makes the residual test compare against a different matrix until a refactorization.
SparseCholeskyFactorization::SparseCholeskyFactorization(const SparseMatrix* k, double norm,
                                                         CholeskyFactor factor, double residual_tolerance,
                                                         SparseCholeskyKernel kernel)
    : k_(k),
      k_mirrored_(solvers::mirrored_bit_for_bit(*k_)),
      norm_(norm),
      factor_(std::move(factor)),
      residual_tolerance_(residual_tolerance),
      kernel_(kernel) {}

std::string SparseCholeskyFactorization::debug_text() const {
    return "SparseCholeskyFactorization { k: SparseMatrix { nrows: " + std::to_string(k_->nrows()) +
           ", ncols: " + std::to_string(k_->ncols()) + ", nnz: " + std::to_string(k_->nnz()) +
           " }, norm: " + text::debug(norm_) + ", " + factor_.debug_text() +
           ", residual_tolerance: " + text::debug(residual_tolerance_) + " }";
}

std::size_t SparseCholeskyFactorization::dimension() const { return k_->ncols(); }

std::expected<std::vector<double>, SolverError> Factorization::solve_block(std::span<const double> b,
                                                                           std::size_t k) const {
    if (k == 0 && b.empty()) return std::vector<double>{};
    // The test for k = 0 comes first because the remainder by zero is undefined.
    if (k == 0 || b.size() % k != 0)
        return Failure(SolverError::DimensionMismatch{dimension(), dimension(), b.size()});
    // The column length comes from b, not from dimension(): 8 values with k = 2 give columns of 4
    // whatever the matrix order, so checking that length rests with solve.
    const std::size_t n = b.size() / k;
    std::vector<double> x;
    x.reserve(n * k);
    for (std::size_t j = 0; j < k; ++j) {
        auto column = solve(b.subspan(j * n, n));
        if (!column) return Failure(std::move(column.error()));
        x.insert(x.end(), column->begin(), column->end());
    }
    return x;
}

std::expected<void, SolverError> Factorization::solve_block_with_product(std::span<const double> b,
                                                                         std::size_t k,
                                                                         BlockSolution& out) const {
    auto x = solve_block(b, k);
    if (!x) return Failure(std::move(x.error()));
    out.x.assign(x->begin(), x->end());
    // This version forms no product, so kx and matrix are cleared to keep those of an earlier call
    // from passing as the product for this x.
    out.kx.clear();
    out.matrix = nullptr;
    return {};
}

std::expected<std::vector<double>, SolverError> SparseCholeskyFactorization::solve(
    std::span<const double> b) const {
    const std::size_t n = dimension();
    if (b.size() != n) return Failure(SolverError::DimensionMismatch{n, n, b.size()});
    for (std::size_t i = 0; i < n; ++i) {
        if (!std::isfinite(b[i])) return Failure(SolverError::NonFiniteRhs{i});
    }

    std::optional<std::vector<double>> solved;
    try {
        solved = factor_.solve(b);
    } catch (const std::bad_alloc&) {
        // An exception and an empty result from the factor end in the same error.
        solved.reset();
    }
    if (!solved) return Failure(SolverError::Backend{"out of memory for the triangular solves"});
    std::vector<double> x = std::move(*solved);
    if (auto e = check(b, x)) return Failure(std::move(*e));
    return x;
}

// Solves all columns at once and forms K·X in one pass over the matrix, then uses that product for
// each column's residual. The buffers belong to the caller, so kx can be handed on and the storage
// reused by later calls.
template <class Values>
std::expected<void, SolverError> SparseCholeskyFactorization::solve_checked(std::span<const double> b,
                                                                            std::size_t k, Values& x,
                                                                            Values& kx, Values& rows,
                                                                            Values& products) const {
    const std::size_t n = dimension();
    if (b.size() != n * k) return Failure(SolverError::DimensionMismatch{n, n, b.size()});
    for (std::size_t j = 0; j < k; ++j) {
        for (std::size_t i = 0; i < n; ++i) {
            // The index is the row within its column; the column itself is not reported.
            if (!std::isfinite(b[j * n + i])) return Failure(SolverError::NonFiniteRhs{i});
        }
    }
    bool solved = false;
    try {
        x.resize(n * k);
        solved = factor_.solve_block_into(b, k, x);
        if (solved) {
            // multiply_block sizes its scratch buffers itself but expects the output to have n·k
            // values already.
            kx.resize(n * k);
            solvers::multiply_block(*k_, x, k, 1.0, rows, products, kx, k_mirrored_);
        }
    } catch (const std::bad_alloc&) {
        solved = false;
    }
    if (!solved) return Failure(SolverError::Backend{"out of memory for the triangular solves"});
    for (std::size_t j = 0; j < k; ++j) {
        const auto column = [&](std::span<const double> block) { return block.subspan(j * n, n); };
        // The first failing column fails the whole block, although x and kx are already filled by
        // then.
        if (auto e = check(column(b), column(x), column(kx))) return Failure(std::move(*e));
    }
    return {};
}

std::expected<std::vector<double>, SolverError> SparseCholeskyFactorization::solve_block(
    std::span<const double> b, std::size_t k) const {
    std::vector<double> x, kx, rows, products;
    if (auto done = solve_checked(b, k, x, kx, rows, products); !done)
        return Failure(std::move(done.error()));
    return x;
}

std::expected<void, SolverError> SparseCholeskyFactorization::solve_block_with_product(
    std::span<const double> b, std::size_t k, BlockSolution& out) const {
    // Cleared first and set only after success, so a failed solve leaves matrix null even though x
    // and kx may have been overwritten.
    out.matrix = nullptr;
    if (auto done = solve_checked(b, k, out.x, out.kx, out.rows, out.row_products); !done)
        return Failure(std::move(done.error()));
    out.matrix = k_;
    return {};
}

std::optional<SolverError> SparseCholeskyFactorization::check(std::span<const double> b,
                                                              std::span<const double> x) const {
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (!std::isfinite(x[i])) return SolverError::NonFiniteSolution{i};
    }
    // A single solve has no product yet and forms it here; block solves call the other overload
    // with theirs.
    return check(b, x, *sp::multiply(*k_, x));
}

// Accepts x when ‖K·x − b‖ / (‖b‖ + ‖K‖·‖x‖) is at most residual_tolerance_, with the Frobenius
// norm for K. Dividing by this scale makes the test independent of the units of load and
// stiffness.
std::optional<SolverError> SparseCholeskyFactorization::check(std::span<const double> b,
                                                              std::span<const double> x,
                                                              std::span<const double> kx) const {
    const std::size_t n = dimension();
    // The three sums of squares in one sweep, each summed in ascending order: the norms of the
    // plain loops bit for bit, with three independent chains of additions instead of one.
    double rr = 0.0, bb = 0.0, xx = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        if (!std::isfinite(x[i])) return SolverError::NonFiniteSolution{i};
        const double r = kx[i] - b[i];
        rr += r * r;
        bb += b[i] * b[i];
        xx += x[i] * x[i];
    }

    const double inf = std::numeric_limits<double>::infinity();
    const double r_norm = std::sqrt(rr);
    // With ‖b‖ = 1e3, a matrix norm of 1e7 and ‖x‖ = 1e-3 the scale is 1.1e4, so a residual norm
    // of 1e-6 gives rho of about 9.1e-11.
    const double scale = std::sqrt(bb) + norm_ * std::sqrt(xx);
    // Finite entries can still overflow when squared, as 1e200 does; such a solve is reported with
    // an infinite residual.
    if (!std::isfinite(r_norm) || !std::isfinite(scale)) {
        return SolverError::ResidualTooLarge{inf, residual_tolerance_};
    }
    // b = 0 with x = 0 gives scale 0; dividing by 1 avoids 0/0, and the zero residual passes.
    const double rho = r_norm / (scale > 0.0 ? scale : 1.0);
    if (!std::isfinite(rho) || rho > residual_tolerance_) {
        return SolverError::ResidualTooLarge{rho, residual_tolerance_};
    }
    return std::nullopt;
}

}  // namespace qv
