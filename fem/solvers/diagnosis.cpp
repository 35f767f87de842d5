/*
 * Finds which indices of a symmetric stiffness matrix move in its near-zero modes.
 * diagnose_singularity turns a small enough sparse matrix into a dense one for
 * near_zero_mode_dofs, which marks the large components of each weak eigenvector. A failed
 * decomposition and an empty result both lead to the caller's single fallback index.
 */
#include "fem/solvers/diagnosis.hpp"

#include "core/assert.hpp"

#include <Eigen/Eigenvalues>

#include <cmath>

namespace qv::solvers::diagnosis {

namespace {

constexpr double relative_eigenvalue_threshold = 1e-10;
constexpr double component_share = 0.3;

}  // namespace

std::optional<std::vector<std::size_t>> near_zero_mode_dofs(const ColumnMajorMatrix& d) {
    QV_ASSERT(d.nrows == d.ncols, "diagnosis of a matrix that is not square");
    const auto n = static_cast<Eigen::Index>(d.nrows);
    if (n == 0) return std::vector<std::size_t>{};
    const Eigen::Map<const Eigen::MatrixXd> a(d.values.data(), n, n);
    // Eigen's tridiagonal QR converges to machine precision (tighter than 1e-14 relative) and
    // reports NoConvergence after its own iteration cap of 30 sweeps per eigenvalue.
    const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> eig(a, Eigen::ComputeEigenvectors);
    if (eig.info() != Eigen::Success) return std::nullopt;
    const Eigen::VectorXd& lambda = eig.eigenvalues();
    const Eigen::MatrixXd& v = eig.eigenvectors();

    double largest = 0.0;
    for (Eigen::Index k = 0; k < n; ++k) {
        if (!std::isnan(lambda[k])) largest = std::max(largest, std::abs(lambda[k]));
    }
    // Eigenvalues 0, 2 and 4e6 give tau = 4e-4, so just the first counts as a zero mode. A zero
    // matrix gives tau = 0 and every mode counts.
    const double tau = relative_eigenvalue_threshold * largest;

    std::vector<bool> named(static_cast<std::size_t>(n), false);
    for (Eigen::Index k = 0; k < n; ++k) {
        if (lambda[k] > tau) continue;  // NaN eigenvalues count as near zero
        double m = 0.0;
        for (Eigen::Index j = 0; j < n; ++j) {
            const double c = std::abs(v(j, k));
            if (!std::isnan(c)) m = std::max(m, c);
        }
        // With m = 0 the share test below would read 0 >= 0 and name every index.
        if (!(m > 0.0)) continue;
        for (Eigen::Index j = 0; j < n; ++j) {
            // A mode (0.7, -0.7, 0.1) has the limit 0.21, which names the first two indices.
            if (std::abs(v(j, k)) >= component_share * m) named[static_cast<std::size_t>(j)] = true;
        }
    }
    std::vector<std::size_t> out;
    for (std::size_t j = 0; j < named.size(); ++j) {
        if (named[j]) out.push_back(j);
    }
    return out;
}

SingularityDiagnosis diagnose_singularity(const SparseMatrix& k, std::string_view reason,
                                          std::size_t max_size, std::size_t fallback) {
    const std::size_t n = k.nrows();
    std::vector<std::size_t> dofs;
    if (n <= max_size) {
        dofs = near_zero_mode_dofs(assembly::sparse::to_dense(k)).value_or(std::vector<std::size_t>{});
    }
    if (dofs.empty() && fallback < n) dofs = {fallback};
    // Taken before dofs is moved into the result, which leaves the list unspecified.
    const bool localized = !dofs.empty();
    return SingularityDiagnosis{std::move(dofs), reason, localized};
}

}  // namespace qv::solvers::diagnosis
