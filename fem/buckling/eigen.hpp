#pragma once
// The largest positive eigenpairs θ of B·x = θ·K_E·x with B = −K_G: the smallest positive
// critical load factors λ = 1/θ of a buckling analysis.

#include "core/assert.hpp"
#include "fem/assembly/sparse.hpp"
#include "fem/errors.hpp"
#include "fem/solvers/sparse.hpp"

#include <cstddef>
#include <cstdint>
#include <expected>
#include <span>
#include <string_view>
#include <vector>

namespace qv::buckling::eigen {

// Reason of the Singular error when the dense method finds K_E not positive definite.
inline constexpr std::string_view not_positive_definite_reason =
    "the elastic stiffness of the unreleased system is not positive definite";
// Message of the Backend error when the Krylov basis degenerates.
inline constexpr std::string_view lost_independence = "the Krylov basis lost its linear independence";

// Seed of the start-vector generator, set at the start of every solve.
inline constexpr std::uint64_t seed = 0x9E3779B97F4A7C15ull;

// θ > 0 and x with xᵀ·K_E·x = 1.
struct EigenPair {
    double theta = 0.0;
    std::vector<double> x;
};

struct RitzPair {
    std::vector<double> x;  // K_E-normalised
    double theta = 0.0;
    double residual_estimate = 0.0;  // K_E⁻¹-norm of B·x − θ·K_E·x, relative to |θ|
};

// K_E-orthonormal basis vectors with their products and the lower triangles of the projected
// matrices Vᵀ·B·V and Vᵀ·K_E·V (row i holds i + 1 entries). All lists have the same length k.
// The vectors are stored one after the other in one block per list (entry r of vector j at
// j·length() + r), so that the dense kernels can treat each list as an n × k matrix.
class KrylovBasis {
public:
    std::size_t size() const { return size_; }
    // The length n of the vectors; 0 while the basis is empty.
    std::size_t length() const { return n_; }

    // Basis vector j, K_E·V_j and B·V_j = −K_G·V_j. Precondition: j < size().
    std::span<const double> v(std::size_t j) const { return column(v_, j); }
    std::span<const double> ke_v(std::size_t j) const { return column(ke_v_, j); }
    std::span<const double> b_v(std::size_t j) const { return column(b_v_, j); }
    // The whole lists, n·k values each.
    std::span<const double> v_block() const { return v_; }
    std::span<const double> ke_v_block() const { return ke_v_; }
    std::span<const double> b_v_block() const { return b_v_; }

    // Entry j of row i of the projected B = Vᵀ·B·V and A = Vᵀ·K_E·V. Precondition: j ≤ i < size().
    double b_row(std::size_t i, std::size_t j) const { return triangle(b_rows_, i, j); }
    double a_row(std::size_t i, std::size_t j) const { return triangle(a_rows_, i, j); }

    // Room for `vectors` vectors of `length` entries without moving the lists; nothing happens
    // when that much memory cannot be reserved. Precondition: the basis is empty or has vectors
    // of this length.
    void reserve(std::size_t length, std::size_t vectors);

    // K_E-orthogonalises the candidate twice against the basis (modified Gram–Schmidt) and adds
    // it normalised, unless its energy norm is 0 or not finite, or drops below 1e-10 of its
    // initial value (it lies in the span). True when added. Preconditions: lengths match.
    std::expected<bool, FemError> extend(const SparseMatrix& ke, const SparseMatrix& kg,
                                         std::vector<double> candidate);

    // extend for each candidate in turn; the basis indices of those added, ascending. The basis
    // vectors are bit-identical to those of single extends; the projected rows agree within
    // rounding (they are formed for all added vectors at once). On an error (from a sparse
    // product) the basis is left as it was.
    std::expected<std::vector<std::size_t>, FemError> extend_all(const SparseMatrix& ke,
                                                                 const SparseMatrix& kg,
                                                                 std::vector<std::vector<double>> candidates);

private:
    std::span<const double> column(const std::vector<double>& block, std::size_t j) const {
        QV_ASSERT(j < size_, "a vector of the basis");
        return std::span(block).subspan(j * n_, n_);
    }
    static double triangle(const std::vector<double>& rows, std::size_t i, std::size_t j) {
        QV_ASSERT(j <= i, "an entry of the lower triangle");
        return rows[i * (i + 1) / 2 + j];
    }

    std::size_t n_ = 0;
    std::size_t size_ = 0;
    std::vector<double> v_;
    std::vector<double> ke_v_;
    std::vector<double> b_v_;     // −K_G·v
    std::vector<double> b_rows_;  // row i from i·(i + 1)/2 on
    std::vector<double> a_rows_;
};

// sqrt(max(vᵀ·K_E·v, 0)).
std::expected<double, FemError> energy_norm(const SparseMatrix& ke, std::span<const double> v);

// Same pattern and bit-identical values: the factor of one serves the other.
bool same_bits(const SparseMatrix& a, const SparseMatrix& b);

// y = A·x row by row, reading row i as column i: for a matrix that mirrors bit for bit, the same
// sums in the same order as assembly::sparse::multiply_into, without its scattered writes.
// Preconditions: solvers::mirrored_bit_for_bit(a) (fem/solvers/block_product.hpp); lengths match.
void multiply_mirrored_into(const SparseMatrix& a, std::span<const double> x, std::span<double> y);

// n entries in [−1, 1) from the xorshift64* generator; the state advances once per entry.
std::vector<double> random_vector(std::uint64_t& state, std::size_t n);

// At most m pairs, θ descending. lanczos selects the block Lanczos method on K_E⁻¹·B (full
// re-orthogonalisation, Rayleigh–Ritz after every block); otherwise the dense method
// (O(n³), n² memory). factorization is the factor of ke and serves as the operator. Empty when
// m = 0, n = 0 or K_G is zero. Deterministic: the start vectors come from the fixed seed.
// Preconditions: ke and kg are symmetric n × n.
std::expected<std::vector<EigenPair>, FemError> solve(const SparseMatrix& ke, const SparseMatrix& kg,
                                                      const Factorization& factorization, std::size_t m,
                                                      bool lanczos);

}  // namespace qv::buckling::eigen
