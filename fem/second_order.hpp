#pragma once
// Second-order (P-Δ, P-δ) equilibrium of one load case: repeated linear solves with the tangent
// stiffness of the current axial forces until the displacements settle and the previous iterate
// is in balance under the updated stiffness and loads.

#include <array>
#include <cstdint>
#include <expected>
#include <map>
#include <span>
#include <vector>

#include "core/model/ids.hpp"
#include "fem/elements/element_data.hpp"
#include "fem/errors.hpp"
#include "fem/recovery.hpp"

namespace qv {

class Model;
class LinearSolver;
struct AnalysisSettings;

namespace second_order {

// Initial (imperfection) end displacements of a member's element in member axes:
// start u, v, θ, end u, v, θ (m, m, rad).
using InitialDisplacements = std::map<MemberId, std::array<double, 6>>;

struct SecondOrderSolution {
    CaseSolution solution;              // the converged iterate
    std::vector<ElementData> elements;  // with the axial forces and initial displacements it used
    std::vector<double> axial_forces;   // of the solution: prepare_members(elements, solution)
    double displacement_change = 0.0;   // of that iterate
    double residual = 0.0;              // under the following pass's stiffness and loads
    std::uint32_t iterations = 0;       // number of the returned iterate; the linear solve is 0
};

// Uses the settings' displacement_tolerance, residual_tolerance and max_iterations (passes
// beyond the first, linear one). Builds its own elements, dof map and partition from the model and factorises a new tangent
// stiffness in every pass with the borrowed solver. Errors: those of the element list, the
// partition and the loads; NotConverged after max_iterations passes beyond the first;
// TangentNotPositiveDefinite when the tangent loses positive definiteness (pass ≥ 1).
std::expected<SecondOrderSolution, FemError> solve(const Model& model, LoadCaseId load_case,
                                                   const AnalysisSettings& settings,
                                                   const InitialDisplacements& initial,
                                                   const LinearSolver& solver);

// One mean axial force per element in element order (N, tension positive), from the element
// load records and end forces of the solution. NotFound for an element whose member has no
// end-force record; Element (NonFiniteAxialForce) for a non-finite result.
std::expected<std::vector<double>, FemError> prepare_members(std::span<const ElementData> elements,
                                                             const CaseSolution& solution);

}  // namespace second_order
}  // namespace qv
