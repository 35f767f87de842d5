#pragma once
// The results slot and what the shell derives from it.

#include "analysis/buckling.hpp"
#include "analysis/errors.hpp"
#include "analysis/results.hpp"
#include "core/model/model.hpp"

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace qv::gui {

struct AnalysisNotRun {};
struct AnalysisDone {
    analysis::AnalysisResults results;
    std::uint64_t revision = 0;
};
struct AnalysisFailed {
    analysis::AnalysisError error;
    std::uint64_t revision = 0;
};
using AnalysisState = std::variant<AnalysisNotRun, AnalysisDone, AnalysisFailed>;

// The results status of the stage strip and the status bar.
enum class ResultsStatus : std::uint8_t { None = 0, Stale = 1, Current = 2, Failed = 3 };

ResultsStatus results_status(const AnalysisState& analysis, const Model& model);

// A buckling outcome with the model revision it belongs to.
struct BucklingState {
    buckling::RunResult outcome;
    std::uint64_t revision = 0;
};

// The ids of the active load cases and of all load combinations, ascending.
struct RunnableSets {
    std::vector<LoadCaseId> load_cases;
    std::vector<LoadCombinationId> combinations;
};
RunnableSets runnable_sets(const Model& model);

// The model's validation findings, recomputed when the model's revision differs.
struct ValidationCache {
    std::optional<std::uint64_t> revision;
    std::vector<Diagnostic> diagnostics;

    const std::vector<Diagnostic>& refresh(const Model& model);
};

struct ProblemCounts {
    std::uint64_t errors = 0;
    std::uint64_t warnings = 0;
    friend bool operator==(const ProblemCounts&, const ProblemCounts&) = default;
};

namespace diagnostics {

// The findings of a failed analysis of the current revision together with the model's
// validation findings; a failure that already carries the validation findings counts alone.
ProblemCounts counts(const AnalysisState& analysis, const Model& model, ValidationCache& cache);

}  // namespace diagnostics
}  // namespace qv::gui
