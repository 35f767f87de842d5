/*
 * Decides which result the views show by comparing the revisions of the kept analysis and buckling
 * results with the live model's. The chosen combination or load case is first checked against the
 * model and then looked up in the results, so a source the model holds can still lack an entry
 * there. displayed_result reports its different outcomes as separate variants, while
 * current_case_results folds every failure into null. The plain pointers handed out point into the
 * results and the document, so they must not outlive them.
 */
#include "gui/state/result_source.hpp"

namespace qv::gui::results {
namespace {

// A chosen id that the model no longer holds counts as no choice, which sends the callers on to
// the load case.
std::optional<LoadCombinationId> held_combination(const Model& model, const ResultsViewSettings& view) {
    if (view.combination && model.load_combination_by_id(*view.combination)) return view.combination;
    return std::nullopt;
}

// With load cases 2 and 5 in the model, a current id of 9 or no current id gives 2, and an empty
// model gives none.
std::optional<LoadCaseId> held_case(const Model& model, const std::optional<LoadCaseId>& current) {
    if (current && model.load_case_by_id(*current)) return current;
    if (!model.load_cases().empty()) return model.load_cases().begin()->first;
    return std::nullopt;
}

// The lookup of the source in results that may be shown.
DisplayedResult look_up(const analysis::AnalysisResults& results, const Document& document,
                        const std::optional<LoadCaseId>& current_case, const ResultsViewSettings& view) {
    const Model& model = document.project.model;
    if (const auto combination = held_combination(model, view)) {
        const auto it = results.combinations.find(*combination);
        // Returning here, rather than trying a load case, keeps the numbers of one source from
        // appearing under another's choice.
        if (it == results.combinations.end()) return MissingResult{true, combination->value};
        return ShowResult{view, &it->second, &document.project.display_units, {}};
    }
    const auto load_case = held_case(model, current_case);
    if (!load_case) return NoResults{};
    const auto it = results.load_cases.find(*load_case);
    if (it == results.load_cases.end()) return MissingResult{false, load_case->value};
    return ShowResult{view, &it->second, &document.project.display_units, {}};
}

}  // namespace

ResultSource pick_result_source(const Model& model, const std::optional<LoadCaseId>& current_case,
                                const ResultsViewSettings& view) {
    // Only the model is consulted, so the source picked here may still have no computed results.
    if (const auto combination = held_combination(model, view)) return SourceCombination{*combination};
    if (const auto load_case = held_case(model, current_case)) return SourceLoadCase{*load_case};
    return SourceNone{};
}

DisplayedResult displayed_result(const AnalysisState& analysis, const BucklingState& buckling,
                                 const Document& document, const std::optional<LoadCaseId>& current_case,
                                 const ResultsViewSettings& view, bool allow_stale) {
    const std::uint64_t live = document.project.model.revision();
    const AnalysisDone* done = analysis.done();
    if (const BucklingDone* modes = buckling.done(); modes && view.buckling_mode) {
        // With three modes, indices 0 to 2 pass; index 3 at the live revision also skips the stale
        // test below and falls through to the static result.
        if (modes->revision == live && *view.buckling_mode < modes->results.modes.size())
            return BucklingModeResult{&modes->results, *view.buckling_mode};
        // Outdated modes are reported only when no static result of the live revision can be shown
        // instead.
        if (modes->revision != live && !(done && done->revision == live)) return BucklingStaleResult{};
    }
    // A failure from another revision says nothing about the live model, so it shows as no
    // results.
    if (const AnalysisFailed* failed = analysis.failed())
        return failed->revision == live ? DisplayedResult{FailedResult{}} : DisplayedResult{NoResults{}};
    if (!done) return NoResults{};
    if (done->revision != live && !allow_stale) return StaleResult{};
    DisplayedResult shown = look_up(done->results, document, current_case, view);
    // Only a found entry gets an owner and a digest, and the digest is requested only once share
    // has returned an owner for that very entry.
    if (auto* result = std::get_if<ShowResult>(&shown)) {
        result->shared = analysis.share(result->results);
        if (result->shared) result->digest = done->digest(*result->results);
    }
    return shown;
}

const analysis::CaseResults* current_case_results(const AnalysisState& analysis, const Model& model,
                                                  const std::optional<LoadCaseId>& current_case,
                                                  const ResultsViewSettings& view, bool allow_stale) {
    const AnalysisDone* done = analysis.done();
    if (!done || (done->revision != model.revision() && !allow_stale)) return nullptr;
    // The same order of choice as in look_up, so both functions settle on the same source for the
    // same settings.
    if (const auto combination = held_combination(model, view)) {
        const auto it = done->results.combinations.find(*combination);
        return it == done->results.combinations.end() ? nullptr : &it->second;
    }
    const auto load_case = held_case(model, current_case);
    if (!load_case) return nullptr;
    const auto it = done->results.load_cases.find(*load_case);
    return it == done->results.load_cases.end() ? nullptr : &it->second;
}

}  // namespace qv::gui::results
