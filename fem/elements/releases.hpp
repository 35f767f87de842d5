#pragma once
// Static condensation of released end degrees of freedom of a frame element.

#include <array>
#include <cstddef>
#include <expected>
#include <span>
#include <vector>

#include "core/model/entities.hpp"
#include "fem/elements/small_matrix.hpp"
#include "fem/errors.hpp"

namespace qv {

// The six release flags in local degree-of-freedom order (start axial, shear, moment,
// end axial, shear, moment).
std::array<bool, 6> release_flags(const EndReleases& releases);

struct Condensation {
    std::vector<std::size_t> kept;      // local indices whose flag is not set, ascending
    std::vector<std::size_t> released;  // local indices whose flag is set, ascending (not empty)
    DenseMatrix factor;                 // Λ, lower triangular, K_rr = Λ·Λᵀ (r × r)
    Matrix6 stiffness;                  // the unreleased local stiffness k it was made from

    // k[rows, columns]. Precondition: every index is at most 5.
    DenseMatrix submatrix(std::span<const std::size_t> rows, std::span<const std::size_t> columns) const;
    // K_rr⁻¹ · b by forward and back substitution with Λ. Precondition: b has r entries.
    std::vector<double> solve_released(std::vector<double> b) const;
    // K_rr⁻¹ · B column by column (B has r rows).
    DenseMatrix solve_released(const DenseMatrix& b) const;
};

// Condenses the released indices of k: Cholesky of K_rr without pivoting. Fails with
// ElementError::ReleaseMechanism on a pivot that is not positive or a pivot that is
// negligible (Λqq² ≤ 1e-10 · K_rr[q][q]). Precondition: at least one flag is set.
std::expected<Condensation, ElementError> condense(const Matrix6& k, const std::array<bool, 6>& released);

// k* = sym(K_kk − K_kr · K_rr⁻¹ · K_rk) spread over 6 × 6 with zero released rows and columns.
Matrix6 condensed_stiffness(const Condensation& condensation);

}  // namespace qv
