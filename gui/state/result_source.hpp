#pragma once
// What the result views show: the load case or combination of the results, and the result
// the central view and the drawing export draw.

#include "gui/state/analysis_state.hpp"
#include "gui/state/view_state.hpp"
#include "io/document.hpp"

#include <memory>
#include <optional>
#include <variant>

namespace qv::gui::results {

struct SourceLoadCase {
    LoadCaseId id;
    friend bool operator==(const SourceLoadCase&, const SourceLoadCase&) = default;
};
struct SourceCombination {
    LoadCombinationId id;
    friend bool operator==(const SourceCombination&, const SourceCombination&) = default;
};
struct SourceNone {
    friend bool operator==(const SourceNone&, const SourceNone&) = default;
};
using ResultSource = std::variant<SourceLoadCase, SourceCombination, SourceNone>;

// The chosen combination while the model holds it, else the current load case while the model
// holds it, else the lowest-id load case (active or not), else none.
ResultSource pick_result_source(const Model& model, const std::optional<LoadCaseId>& current_case,
                                const ResultsViewSettings& view);

struct ShowResult {
    ResultsViewSettings view;
    const analysis::CaseResults* results = nullptr;
    const DisplayUnits* units = nullptr;
    // `results` owned together with the slot's results; none when they are not the slot's.
    std::shared_ptr<const analysis::CaseResults> shared;
    // The slot's digest of `results`; none when they are not the slot's.
    ResultDigest* digest = nullptr;
};
struct NoResults {};
struct StaleResult {};
struct FailedResult {};
struct MissingResult {
    bool is_combination = false;
    std::uint64_t id = 0;
};
struct BucklingModeResult {
    const buckling::BucklingResults* results = nullptr;
    std::uint32_t mode = 0;
};
struct BucklingStaleResult {};
using DisplayedResult = std::variant<ShowResult, NoResults, StaleResult, FailedResult, MissingResult,
                                     BucklingModeResult, BucklingStaleResult>;

// A current buckling mode first; then the static slot: nothing, failed, stale (unless
// `allow_stale`), or the entry of the result source.
DisplayedResult displayed_result(const AnalysisState& analysis, const BucklingState& buckling,
                                 const Document& document, const std::optional<LoadCaseId>& current_case,
                                 const ResultsViewSettings& view, bool allow_stale);

// The case results of the result source when the slot is Done for the live revision (or any
// revision with `allow_stale`); a missing combination entry never falls back to a load case.
const analysis::CaseResults* current_case_results(const AnalysisState& analysis, const Model& model,
                                                  const std::optional<LoadCaseId>& current_case,
                                                  const ResultsViewSettings& view, bool allow_stale);

}  // namespace qv::gui::results
