#pragma once
// Linear elastic buckling under one reference state: the load factors λ at which
// K_E + λ·K_G(N) turns singular, posed on the unreleased system so that released ends keep
// their own unknowns, with normalised mode shapes.

#include <array>
#include <cstddef>
#include <expected>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model/ids.hpp"
#include "fem/constraints/partition.hpp"
#include "fem/errors.hpp"

namespace qv {

class StaticProblem;
class SparseMatrix;
struct CaseSolution;
struct UnreleasedSystem;

namespace buckling {

namespace eigen {
struct EigenPair;
}

// Reason of the Singular error when K_E of the unreleased system cannot be factorised.
inline constexpr std::string_view hinge_stiffness_singular =
    "the elastic stiffness with hinge rotations as unknowns is singular";

struct BucklingEigenmode {
    // One entry per dof of the solution's map, global axes; largest nodal translation 1 with its
    // dominant component positive (or largest rotation +1 when translations vanish).
    std::vector<double> shape;
    // Local end displacements u, v, θ at the start, then the end, per element in element order.
    std::vector<std::pair<MemberId, std::array<double, 6>>> member_end_displacements;
    double load_factor = 0.0;        // critical load factor λ (Rayleigh quotient)
    double relative_residual = 0.0;  // ‖K_E·x + λ·K_G·x‖ / (‖K_E‖_F·‖x‖)
};

struct BucklingSolution {
    DofMap dof_map;                                                // copy of the problem's
    std::vector<std::pair<MemberId, double>> member_axial_forces;  // per element, N, tension positive
    std::vector<BucklingEigenmode> modes;  // ascending load factor; empty without compression
};

// At most `modes` modes of the reference solution, which must come from this problem (its dof
// map is compared). lanczos selects the iterative eigen-solver, otherwise the dense one.
// Errors, in this order: DimensionMismatch ("DOF map of the reference solution"); the problem's
// own factorisation error; the axial forces' errors; the unreleased system's and its blocks'
// errors (Element for a non-finite axial force); Singular (hinge_stiffness_singular) or
// NumericalFailure when K_E cannot be factorised; the eigen-solver's errors; NumericalFailure
// (NonFiniteSolution 0) for a non-finite load factor, residual or shape entry. No compression,
// no requested modes or a zero geometric stiffness give no modes, not an error.
std::expected<BucklingSolution, FemError> solve(const StaticProblem& problem, const CaseSolution& reference,
                                                std::size_t modes, bool lanczos);

// The mode of one eigenpair (θ, x), x over the free unknowns of the unreleased system:
// λ = −xᵀK_E x / xᵀK_G x, x normalised, the relative residual ‖K_E x + λK_G x‖ / (ke_norm·‖x‖)
// and the element end displacements. ke and kg are the free-free blocks of the system;
// ke_norm is ‖K_E‖_F. Fails on a product's or an end displacement's error, or with
// NumericalFailure (NonFiniteSolution 0) when λ, the residual or a shape entry is not finite.
std::expected<BucklingEigenmode, FemError> mode_from_eigenpair(const eigen::EigenPair& pair,
                                                               const SparseMatrix& kg, const SparseMatrix& ke,
                                                               const UnreleasedSystem& system,
                                                               const StaticProblem& problem, double ke_norm);

// x divided by its scale: the largest nodal translation (sign of its dominant component, ux on a
// tie), or the largest nodal rotation (its sign) when every translation is at most 1e-9 of the
// largest entry; unchanged when that maximum is not positive. map is the problem's.
// Precondition: x has one entry per free unknown of the system.
std::vector<double> normalize_mode(const UnreleasedSystem& system, const DofMap& map, std::vector<double> x);

// The vector over all n + m unknowns of the system: 0 at constrained ones, x at the free ones,
// turned supports back in global axes. Precondition: as normalize_mode.
std::vector<double> expand_free_vector(const UnreleasedSystem& system, std::span<const double> x);

}  // namespace buckling
}  // namespace qv
