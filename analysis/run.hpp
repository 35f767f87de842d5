#pragma once
// The one entry through which the system analyses a model. Re-entrant, no global state: the UI
// thread and the auto-solve worker may each run it at once on their own models.

#include "analysis/errors.hpp"
#include "analysis/results.hpp"

#include <expected>
#include <map>
#include <span>
#include <vector>

namespace qv {
class Model;
class StaticProblem;
struct CaseSolution;
}  // namespace qv

namespace qv::analysis {

using RunResult = std::expected<AnalysisResults, AnalysisError>;

// Validates, then runs the analysis order of the model's settings over the requested load cases
// and combinations (any order, repeats allowed). Either every result or the first error.
RunResult run(const Model& model, std::span<const LoadCaseId> load_cases,
              std::span<const LoadCombinationId> combinations);

RunResult run_with_order(const Model& model, std::span<const LoadCaseId> load_cases,
                         std::span<const LoadCombinationId> combinations, AnalysisOrder order);

// One combination superposed from the stored load-case solutions, checked and built.
std::expected<CaseResults, AnalysisError> superpose_combination(
    const Model& model, const StaticProblem& problem, LoadCombinationId combination,
    const std::map<LoadCaseId, CaseSolution>& solutions, const std::vector<Diagnostic>& warnings);

}  // namespace qv::analysis
