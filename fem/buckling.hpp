#pragma once
// Linear elastic buckling under one reference state: the load factors λ at which
// K_E + λ·K_G(N) turns singular, posed on the unreleased system so that released ends keep
// their own unknowns, with normalised mode shapes.

#include <array>
#include <cstddef>
#include <expected>
#include <span>
#include <utility>
#include <vector>

#include "core/model/ids.hpp"
#include "fem/constraints/partition.hpp"
#include "fem/errors.hpp"

namespace qv {

class StaticProblem;
struct CaseSolution;

namespace buckling {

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
  DofMap dof_map;  // copy of the problem's
  std::vector<std::pair<MemberId, double>> member_axial_forces;  // per element, N, tension positive
  std::vector<BucklingEigenmode> modes;  // ascending load factor; empty without compression
};

// At most `modes` modes of the reference solution, which must come from this problem (its dof
// map is compared). lanczos selects the iterative eigen-solver, otherwise the dense one.
std::expected<BucklingSolution, FemError> solve(const StaticProblem& problem, const CaseSolution& reference,
                                                std::size_t modes, bool lanczos);

}  // namespace buckling
}  // namespace qv
