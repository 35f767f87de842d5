#pragma once
// The second-order (P-Δ, P-δ) run: every requested load case and combination solved directly by
// the engine's second-order iteration on the subdivided copy of the model, with sway and bow
// imperfections, and reported on the user's nodes and members.

#include "analysis/run.hpp"

#include <span>
#include <vector>

namespace qv::analysis {

// `model` is the validated user model, only read; the id lists are in the caller's order (a
// repeated id gives one entry); `warnings` are the validation warnings, copied into every result.
// Each combination becomes the load case "{name} (combined)" of the refined model holding its
// factored loads; nothing is superposed. Either every result or the first error: Subdivision for
// a model error while setting up, Fem of the target (reported at the user's member) for a solver
// failure, EquilibriumCheckFailed for a solution out of balance.
RunResult run_second_order(const Model& model, std::span<const LoadCaseId> load_cases,
                           std::span<const LoadCombinationId> combinations,
                           const std::vector<Diagnostic>& warnings);

}  // namespace qv::analysis
