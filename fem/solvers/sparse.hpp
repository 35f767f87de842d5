#pragma once
// Linear solvers for symmetric positive definite stiffness matrices, and the guarded sparse
// Cholesky solver that implements them.

#include "fem/assembly/sparse.hpp"
#include "fem/errors.hpp"
#include "fem/solvers/sparse_factor.hpp"

#include <cstddef>
#include <expected>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Reasons of a singular matrix found by the solver.
namespace singular_reason {
inline constexpr std::string_view zero_stiffness = "zero stiffness on a degree of freedom";
inline constexpr std::string_view factorization_failed = "Cholesky factorization failed";
inline constexpr std::string_view near_zero_pivot = "near-zero pivot during factorization";
}  // namespace singular_reason

// A factorized matrix that solves K·x = b for any number of right-hand sides. Immutable; solves
// only read it.
class Factorization {
public:
    virtual ~Factorization() = default;
    virtual std::string debug_text() const = 0;
    // The order n of the factorized matrix.
    virtual std::size_t dimension() const = 0;
    // x with K·x = b; b is only read. Precondition: none (a wrong length is an error value).
    virtual std::expected<std::vector<double>, SolverError> solve(std::span<const double> b) const = 0;
    // X with K·X = B for the k right-hand sides of the n × k column-major block b, in the same
    // layout; each column as solve gives it within rounding, the first failing column's error.
    // This default solves column by column. Precondition: none (a wrong length is an error value).
    virtual std::expected<std::vector<double>, SolverError> solve_block(std::span<const double> b,
                                                                        std::size_t k) const;

    // solve_block's X, with K·X where the solver forms it for its own check of the solution. The
    // arrays are the caller's, so that their memory serves solve after solve.
    struct BlockSolution {
        using Values = std::vector<double>;
        Values x;
        // matrix·X, n × k column-major, each column summed as assembly::sparse::multiply sums it;
        // empty, with matrix null, where the solver forms none.
        Values kx;
        const SparseMatrix* matrix = nullptr;
        Values rows, row_products;  // the solver's own work arrays
    };
    // solve_block into out; this default gives its X alone.
    virtual std::expected<void, SolverError> solve_block_with_product(std::span<const double> b,
                                                                      std::size_t k,
                                                                      BlockSolution& out) const;
};

// Turns a matrix into a Factorization. The matrix is only read; the solver is unchanged.
class LinearSolver {
public:
    virtual ~LinearSolver() = default;
    virtual std::string debug_text() const = 0;
    virtual std::expected<std::unique_ptr<Factorization>, SolverError> factorize(
        const SparseMatrix& k) const = 0;
    // factorize(k), except that the factorization may read k itself (for its residual gate)
    // instead of a copy: k must outlive it unchanged and at its address. This default copies.
    virtual std::expected<std::unique_ptr<Factorization>, SolverError> factorize_referencing(
        const SparseMatrix& k) const;
    // What factorize(k) gives, reusing what it can of `previous` (a factorization of a matrix of
    // the same pattern, say the last pass of an iteration), which it consumes. This default
    // factorizes afresh.
    virtual std::expected<std::unique_ptr<Factorization>, SolverError> refactorize(
        const SparseMatrix& k, std::unique_ptr<Factorization> previous) const;
};

// The settings of the guarded sparse Cholesky solver; the defaults serve every analysis.
// factorize checks, in this order: shape, finite entries, symmetry (|a(i,j) − a(j,i)| at most
// symmetry_tolerance × the largest |entry|), zero diagonal entries (at most
// zero_diagonal_tolerance × the largest diagonal entry; all of them are named), the numeric
// factorization P·K·Pᵀ = L·Lᵀ (a pivot that is not positive fails), and the pivot ratio
// l(p)² >= pivot_ratio_tolerance × K(b, b) for the index b eliminated at p. Singular failures name
// the degrees of freedom of the free motion (solvers::diagnosis). Every solve then passes the
// relative residual gate ‖K·x − b‖ / (‖b‖ + ‖K‖_F·‖x‖) <= residual_tolerance.
class SparseCholeskySolver final : public LinearSolver {
public:
    double symmetry_tolerance = 1e-10;
    double zero_diagonal_tolerance = 1e-20;
    double pivot_ratio_tolerance = 1e-10;
    double residual_tolerance = 1e-10;
    std::size_t max_eigen_diagnosis_size = 1500;
    SparseCholeskyKernel kernel = SparseCholeskyKernel::Auto;

    // "SparseCholeskySolver { symmetry_tolerance: 1e-10, ..., kernel: Auto }".
    std::string debug_text() const override;
    std::expected<std::unique_ptr<Factorization>, SolverError> factorize(
        const SparseMatrix& k) const override;
    // Keeps no second copy of K.
    std::expected<std::unique_ptr<Factorization>, SolverError> factorize_referencing(
        const SparseMatrix& k) const override;
    // factorize_referencing for a k in the order of elimination of the analysis, laid out as
    // CholeskyFactor::factorize_in_order takes it: the same checks, no copy of k by the package.
    std::expected<std::unique_ptr<Factorization>, SolverError> factorize_in_order_referencing(
        const SparseMatrix& k, CholeskyFactor analysis) const;
    // When `previous` is this solver's factorization of a matrix with k's pattern (and the same
    // kernel choice), its ordering, symbolic analysis and memory serve again: the numeric
    // factorization is redone in place, with the same checks and bit for bit the same factor.
    std::expected<std::unique_ptr<Factorization>, SolverError> refactorize(
        const SparseMatrix& k, std::unique_ptr<Factorization> previous) const override;
    // refactorize, except that the factorization reads k itself (as factorize_referencing): k
    // must outlive it unchanged and at its address.
    std::expected<std::unique_ptr<Factorization>, SolverError> refactorize_referencing(
        const SparseMatrix& k, std::unique_ptr<Factorization> previous) const;

private:
    std::expected<std::unique_ptr<Factorization>, SolverError> refactorize_with(
        const SparseMatrix& k, std::unique_ptr<Factorization> previous, bool referencing) const;
    std::optional<SolverError> check_matrix(const SparseMatrix& k) const;
    std::expected<std::unique_ptr<Factorization>, SolverError> finish(
        const SparseMatrix& k, std::expected<CholeskyFactor, CholeskyFactorFailure> factor,
        bool referencing = false) const;
};

// The result of a successful SparseCholeskySolver::factorize: a copy of K for the residual (or K
// itself, for factorize_referencing), its Frobenius norm, the package's symbolic and numeric
// factor, and the residual gate.
class SparseCholeskyFactorization final : public Factorization {
public:
    SparseCholeskyFactorization(SparseMatrix k, double norm, CholeskyFactor factor, double residual_tolerance,
                                SparseCholeskyKernel kernel = SparseCholeskyKernel::Auto);
    // Reads *k, which must outlive the factorization unchanged.
    SparseCholeskyFactorization(const SparseMatrix* k, double norm, CholeskyFactor factor,
                                double residual_tolerance, SparseCholeskyKernel kernel);
    SparseCholeskyFactorization(const SparseCholeskyFactorization&) = delete;
    SparseCholeskyFactorization& operator=(const SparseCholeskyFactorization&) = delete;

    std::string debug_text() const override;
    std::size_t dimension() const override;
    std::expected<std::vector<double>, SolverError> solve(std::span<const double> b) const override;
    // One pass of the package over all columns, then every column through the residual gate.
    std::expected<std::vector<double>, SolverError> solve_block(std::span<const double> b,
                                                                std::size_t k) const override;
    // The products of the residual gate, formed for all columns in one pass over K, come along.
    std::expected<void, SolverError> solve_block_with_product(std::span<const double> b, std::size_t k,
                                                              BlockSolution& out) const override;

    const SparseMatrix& k() const { return *k_; }
    double norm() const { return norm_; }
    const CholeskyFactor& factor() const { return factor_; }
    double residual_tolerance() const { return residual_tolerance_; }
    // The kernel choice of the solver that made the factor.
    SparseCholeskyKernel kernel() const { return kernel_; }

private:
    // The finite-solution and residual checks of one column.
    std::optional<SolverError> check(std::span<const double> b, std::span<const double> x) const;
    // solve_block into x, with K·X into kx (rows and products: work arrays); false when the
    // package ran out of memory.
    template <class Values>
    std::expected<void, SolverError> solve_checked(std::span<const double> b, std::size_t k, Values& x,
                                                   Values& kx, Values& rows, Values& products) const;
    // The same with K·x at hand (read only when x is finite).
    std::optional<SolverError> check(std::span<const double> b, std::span<const double> x,
                                     std::span<const double> kx) const;

    SparseMatrix owned_;
    const SparseMatrix* k_;
    bool k_mirrored_;  // K·X of the residual gate row by row
    double norm_;
    CholeskyFactor factor_;
    double residual_tolerance_;
    SparseCholeskyKernel kernel_;

    friend class SparseCholeskySolver;
};

}  // namespace qv
