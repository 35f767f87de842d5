/*
 * Derives the results status, the runnable ids and the problem counts by comparing the revision
 * stored with an outcome to the model's live one, so an edit outdates an outcome without the slot
 * being touched. Problem counting joins a failure of the live revision with the cached validation
 * findings.
 */
#include "gui/actions/analysis_state.hpp"

#include "core/validation/validate.hpp"

namespace qv::gui {

ResultsStatus results_status(const AnalysisState& analysis, const Model& model) {
    if (const auto* done = std::get_if<AnalysisDone>(&analysis))
        return done->revision == model.revision() ? ResultsStatus::Current : ResultsStatus::Stale;
    // An outdated failure counts as None, whereas outdated results count as Stale.
    if (const auto* failed = std::get_if<AnalysisFailed>(&analysis))
        return failed->revision == model.revision() ? ResultsStatus::Failed : ResultsStatus::None;
    return ResultsStatus::None;
}

RunnableSets runnable_sets(const Model& model) {
    RunnableSets sets;
    for (const auto& [id, load_case] : model.load_cases())
        if (load_case.active) sets.load_cases.push_back(id);
    for (const auto& [id, combination] : model.load_combinations()) sets.combinations.push_back(id);
    return sets;
}

const std::vector<Diagnostic>& ValidationCache::refresh(const Model& model) {
    // An empty optional compares unequal to every number, so the first call validates even at
    // revision 0.
    if (revision != model.revision()) {
        diagnostics = validation::validate_model(model);
        revision = model.revision();
    }
    return diagnostics;
}

namespace diagnostics {
namespace {

void add(ProblemCounts& counts, const std::vector<Diagnostic>& list) {
    for (const Diagnostic& d : list) {
        if (d.severity == DiagnosticSeverity::Error)
            ++counts.errors;
        else
            ++counts.warnings;
    }
}

}  // namespace

ProblemCounts counts(const AnalysisState& analysis, const Model& model, ValidationCache& cache) {
    ProblemCounts counts;
    if (const auto* failed = std::get_if<AnalysisFailed>(&analysis);
        failed && failed->revision == model.revision()) {
        add(counts, failed->error.to_diagnostics());
        // Adding the cache's findings here as well would count the same problems twice.
        if (std::holds_alternative<analysis::AnalysisError::ModelInvalid>(failed->error.detail))
            return counts;
    }
    add(counts, cache.refresh(model));
    return counts;
}

}  // namespace diagnostics
}  // namespace qv::gui
