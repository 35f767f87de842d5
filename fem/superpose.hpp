#pragma once
// First-order load combinations as factored sums of load-case solutions.

#include <expected>
#include <span>

#include "core/model/ids.hpp"
#include "fem/errors.hpp"
#include "fem/recovery.hpp"

namespace qv {

class Model;
class StaticProblem;

namespace superpose {

// One combination factor with the solution of its load case from the same problem.
struct Term {
    LoadCaseId load_case;
    double factor = 0.0;
    const CaseSolution& solution;
};

// Sums the displacements, prescribed displacements, load vectors and element loads of the
// terms and recovers everything else from the sums. The model must be the one the problem
// was built from, at the same revision (else ModelChanged).
std::expected<CaseSolution, FemError> superpose(const StaticProblem& problem, const Model& model,
                                                std::span<const Term> terms);

}  // namespace superpose
}  // namespace qv
