/*
 * Runs the static and the buckling analysis on demand and keeps each outcome beside the model
 * revision it was computed for. A run picks what to solve, posts messages, chooses the bottom tab
 * and moves the outcome into its slot, so the outcome must be read before that move. Status and
 * problem counts compare the stored revision with the live one, as an edit does not clear the
 * slot. Static results sit behind a shared pointer, so a view can hold one record after the slot
 * is replaced.
 */
#include "gui/state/analysis_state.hpp"

#include "analysis/runnable_sets.hpp"
#include "core/parallel/shares.hpp"
#include "core/units/format.hpp"
#include "core/validation/validate.hpp"
#include "fem/allocator.hpp"
#include "fem/solvers/sparse_factor.hpp"
#include "gui/logging/logging.hpp"
#include "gui/state/result_source.hpp"
#include "gui/state/view_state.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <set>
#include <tuple>

namespace qv::gui {
namespace {

Severity severity_of(const Diagnostic& diagnostic) {
    return diagnostic.severity == DiagnosticSeverity::Error ? Severity::Error : Severity::Warning;
}

// Whether the run solved in second order (its cases all share the model's order).
bool second_order_run(const analysis::AnalysisResults& results) {
    const auto second = [](const auto& entry) { return entry.second.order == AnalysisOrder::SecondOrder; };
    return std::ranges::any_of(results.load_cases, second) ||
           std::ranges::any_of(results.combinations, second);
}

// Logs each warning of the results once per (object, code, text), load cases first.
void log_warnings(const analysis::AnalysisResults& results, Messages& messages) {
    // One set serves both loops, so a warning first met in a load case is not repeated by a
    // combination. The entity is optional in the key, which lets warnings without one be matched
    // too.
    std::set<std::tuple<std::optional<EntityRef>, DiagnosticCode, std::string>> seen;
    const auto report = [&](const analysis::CaseResults& result) {
        for (const Diagnostic& warning : result.warnings)
            if (seen.emplace(warning.entity, warning.code, warning.message).second)
                messages.push(log_text(warning), Severity::Warning);
    };
    for (const auto& [id, result] : results.load_cases) report(result);
    for (const auto& [id, result] : results.combinations) report(result);
}

}  // namespace

// Assigning a Done value allocates a new shared record instead of writing into the old one, so
// pointers handed out earlier keep seeing the old results.
void AnalysisState::install(analysis::RunResult outcome, std::uint64_t revision) {
    logging::get("quillvane::analysis")
        ->debug("{} installed for revision {}", outcome ? "results" : "failure", revision);
    if (outcome)
        *this = AnalysisDone{std::move(*outcome), revision};
    else
        *this = AnalysisFailed{std::move(outcome.error()), revision};
}

std::shared_ptr<const analysis::CaseResults> AnalysisState::share(const analysis::CaseResults* result) const {
    const SharedAnalysisDone* shared = std::get_if<SharedAnalysisDone>(this);
    if (!shared || !result) return nullptr;
    // Ownership is decided by address, not by equal content: the returned pointer could not keep
    // an equal copy held elsewhere alive.
    const auto owns = [&](const auto& map) {
        for (const auto& [id, entry] : map)
            if (&entry == result) return true;
        return false;
    };
    const analysis::AnalysisResults& all = (*shared)->results;
    if (!owns(all.load_cases) && !owns(all.combinations)) return nullptr;
    // The aliasing constructor points at the one record but counts a reference on the whole Done
    // value, so the record stays valid after the slot is reset or replaced.
    return {*shared, result};
}

// Results outlive an edit as Stale, while an outdated failure is dropped: at live revision 8,
// results of revision 7 give Stale but a failure of revision 7 gives None.
AnalysisStatus AnalysisState::status(std::uint64_t live) const {
    if (const AnalysisDone* d = done())
        return d->revision == live ? AnalysisStatus::Current : AnalysisStatus::Stale;
    if (const AnalysisFailed* f = failed())
        return f->revision == live ? AnalysisStatus::Failed : AnalysisStatus::None;
    return AnalysisStatus::None;
}

AnalysisStatus results_status(const AnalysisState& analysis, const Model& model) {
    return analysis.status(model.revision());
}

std::string without_trailing_stops(std::string text) {
    while (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

void run_analysis(const Model& model, AnalysisState& slot, Messages& messages, BottomTab& tab) {
    const analysis::RunnableSets sets = analysis::runnable_sets(model);
    if (sets.empty()) {
        messages.add(Severity::Warning, "analysis-nothing-to-run");
        tab = BottomTab::Messages;
        return;
    }
    const std::uint64_t revision = model.revision();
    // What the views derived from results of this revision stands for the rerun's (the same
    // numbers) and is not worked out again.
    std::vector<std::pair<analysis::AnalysisTarget, ResultDigest>> digests;
    // Taken before the reset below, which may destroy the record `done` points into. The digests
    // are a mutable member, so a const record can give them up. A slot that is failed, empty or of
    // another revision leaves the list empty.
    if (const AnalysisDone* done = slot.done(); done && done->revision == revision)
        digests = done->digests.take();
    // The run replaces the slot in any case: the old results go first and hand their pages back,
    // and the run's factor is mapped on its own, so that neither stays resident beside the new
    // results (the factor finds no hole its size among the old results' on the heap). The work
    // over a large model's members is shared out among a few threads, as the window waits.
    slot = AnalysisNotRun{};
    memory::release_free_heap();
    // The lambda bounds the lifetime of both guards: they end when the run returns, before the
    // messages are written and the results installed.
    analysis::RunResult outcome = [&] {
        const MappedFactorBlocks mapped;
        const parallel::SharedMemberWork shared;
        return analysis::run(model, sets.load_cases, sets.combinations);
    }();
    if (outcome) {
        messages.add(Severity::Info,
                     second_order_run(*outcome) ? "analysis-finished-second-order" : "analysis-finished",
                     {{"cases", outcome->load_cases.size()}, {"combinations", outcome->combinations.size()}});
        log_warnings(*outcome, messages);
        tab = BottomTab::Results;
    } else {
        messages.add(Severity::Error, "analysis-failed",
                     {{"error", without_trailing_stops(outcome.error().display())}});
        for (const Diagnostic& d : outcome.error().to_diagnostics())
            messages.push(log_text(d), severity_of(d));
        tab = BottomTab::Diagnostics;
    }
    slot.install(std::move(outcome), revision);
    // After a failed run there is no Done record and the digests are dropped. They are paired with
    // analysis targets rather than record addresses, since the rerun's records are new objects.
    if (const AnalysisDone* done = slot.done()) done->digests.adopt(done->results, std::move(digests));
    // So do the run's work tables: the views derived from the new results fault in what they use.
    memory::release_free_heap();
}

void run_buckling(const Model& model, const std::optional<LoadCaseId>& current_case,
                  ResultsViewSettings& view, BucklingState& slot, Messages& messages, BottomTab& tab) {
    const results::ResultSource source = results::pick_result_source(model, current_case, view);
    // Stays empty for a result source that is neither a load case nor a combination; the function
    // then warns and leaves the slot as it was.
    std::optional<analysis::AnalysisTarget> target;
    if (const auto* c = std::get_if<results::SourceLoadCase>(&source))
        target = analysis::AnalysisTarget::load_case(c->id);
    else if (const auto* k = std::get_if<results::SourceCombination>(&source))
        target = analysis::AnalysisTarget::combination(k->id);
    if (!target) {
        messages.add(Severity::Warning, "buckling-nothing-to-run");
        tab = BottomTab::Messages;
        return;
    }
    const std::uint64_t revision = model.revision();
    buckling::RunResult outcome = buckling::run(model, *target, kBucklingModes);
    if (!outcome) {
        messages.add(Severity::Error, "buckling-failed", {{"error", outcome.error().display()}});
        for (const Diagnostic& d : outcome.error().to_diagnostics())
            messages.push(log_text(d), Severity::Error);
        tab = BottomTab::Messages;
        slot = BucklingFailed{std::move(outcome.error()), revision};
        return;
    }
    // No modes is still a success: the slot becomes Done with an empty list, and the selected mode
    // is cleared so that it cannot index into it. Otherwise the selection restarts at the first
    // mode, since an older index could lie past the new list's end.
    if (outcome->modes.empty()) {
        messages.add(Severity::Info, "buckling-no-compression");
        view.buckling_mode.reset();
    } else {
        messages.add(Severity::Info, "buckling-finished",
                     {{"modes", outcome->modes.size()},
                      {"alpha", units::format_significant(outcome->modes.front().alpha_cr, 4)}});
        view.buckling_mode = 0;
    }
    tab = BottomTab::Results;
    slot = BucklingDone{std::move(*outcome), revision};
}

const std::vector<Diagnostic>& ValidationCache::refresh(const Model& model) {
    // An empty `revision` equals no number, so the first call validates. The returned reference is
    // to the member itself, whose content a refresh at another revision replaces.
    if (revision != model.revision()) {
        diagnostics = validation::validate_model(model, scratch);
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
    if (const auto* failed = analysis.failed(); failed && failed->revision == model.revision()) {
        add(counts, failed->error.to_diagnostics());
        // This failure already lists the validation findings; adding the cached ones would count
        // them twice, so 2 errors would show as 4.
        if (std::holds_alternative<analysis::AnalysisError::ModelInvalid>(failed->error.detail))
            return counts;
    }
    add(counts, cache.refresh(model));
    return counts;
}

}  // namespace diagnostics
}  // namespace qv::gui
