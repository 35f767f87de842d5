/*
 * Connects the Results tab's state with the analysis outcome in two steps: build_view turns the
 * slots, the model and the tab state into a view, and apply carries the clicks made on that view
 * back into the state. The view points into the analysis results, so these must stay in place
 * until apply has run. A new selection, table or sort shows up only in the next view. The chosen
 * result is remembered by kind and id, not by its place in the list, so it can be found again
 * after another run.
 */
#include "gui/results/results_tab.hpp"

#include "core/model/model.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/state/analysis_state.hpp"

namespace qv::results_tab {
namespace {

using analysis::AnalysisTarget;

std::optional<std::string> status_message(Status status, const AnalysisSlot& slot,
                                          std::uint64_t model_revision) {
    switch (status) {
        case Status::NotRun: return i18n::tr("results-not-run");
        // The error is read without a check, because status() reports Failed only when the slot
        // holds one.
        case Status::Failed: return i18n::tr_args("results-failed-with", {{"error", slot.error->display()}});
        case Status::OutOfDate:
            return i18n::tr_args("results-stale-revision", {{"old", std::to_string(slot.revision)},
                                                            {"current", std::to_string(model_revision)}});
        case Status::Current: break;
    }
    return std::nullopt;
}

TableView table_view(ResultsTabState& state, ResultTableKind kind, const analysis::CaseResults& result,
                     const Model& model, const DisplayUnits& units) {
    TableView view;
    view.kind = kind;
    view.sort = state.sorts[static_cast<std::size_t>(kind)];
    // Units and language are passed with the sort because the headers and cell texts depend on
    // them.
    const result_tables::SortedTable sorted =
        state.cache.table(kind, result, model, units, i18n::localizer().language(), view.sort);
    view.table = &sorted.table;
    view.order = &sorted.order;
    view.widest = &sorted.widest;
    view.headers.reserve(sorted.table.headers.size());
    for (std::size_t i = 0; i < sorted.table.headers.size(); ++i)
        view.headers.push_back(result_tables::header_label(sorted.table, view.sort, i));
    // The button is offered only while there is a sort to drop; apply() checks the same flag.
    view.unsorted_button = view.sort.direction != result_tables::SortDirection::Unsorted;
    view.copy_label = i18n::tr("results-copy-tsv");
    view.copy_hint = i18n::tr("results-copy-tsv-hint");
    view.unsorted_label = i18n::tr("results-unsorted");
    view.sort_hint = i18n::tr("results-sort-hint");
    return view;
}

}  // namespace

// The kind is kept beside the id, so load case 3 and combination 3 remain different sources. Every
// kind other than Combination is taken as a load case.
ResultSource ResultSource::of(const AnalysisTarget& target) {
    return {target.kind == AnalysisTarget::Kind::Combination ? Kind::Combination : Kind::LoadCase, target.id};
}

bool ResultSource::names(const AnalysisTarget& target) const {
    return kind != Kind::None && *this == of(target);
}

Status status(const AnalysisSlot& slot, std::uint64_t model_revision) {
    switch (slot.kind) {
        case AnalysisSlot::Kind::NotRun: return Status::NotRun;
        case AnalysisSlot::Kind::Failed:
            // A failure counts only for the revision it occurred at. If the run failed at revision
            // 7 and the model is now at 8, the tab reports NotRun, whereas finished results would
            // be reported as OutOfDate.
            return slot.error && slot.revision == model_revision ? Status::Failed : Status::NotRun;
        case AnalysisSlot::Kind::Done:
            // Because of this check, a caller that gets Current or OutOfDate can rely on the
            // results being present.
            if (!slot.results) return Status::NotRun;
            return slot.revision == model_revision ? Status::Current : Status::OutOfDate;
    }
    return Status::NotRun;
}

// Load cases come first, then combinations. The titles and the clicked index use the same
// positions. The pointers refer into the given results, which must outlive the list.
std::vector<const analysis::CaseResults*> result_list(const analysis::AnalysisResults& results) {
    std::vector<const analysis::CaseResults*> list;
    list.reserve(results.load_cases.size() + results.combinations.size());
    for (const auto& [id, result] : results.load_cases) list.push_back(&result);
    for (const auto& [id, result] : results.combinations) list.push_back(&result);
    return list;
}

std::size_t choose_result(const std::vector<const analysis::CaseResults*>& list, ResultSource& selection) {
    // Without a match the first result is taken, and the selection is overwritten with it below.
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (selection.names(list[i]->target)) {
            chosen = i;
            break;
        }
    }
    // An empty list leaves the selection untouched and returns 0, which is then no valid index;
    // the caller has to test for an empty list first.
    if (chosen < list.size()) selection = ResultSource::of(list[chosen]->target);
    return chosen;
}

// A case or combination that the model no longer holds gets an empty name, while its id still
// appears.
std::string result_title(const AnalysisTarget& target, const Model& model) {
    const std::string id = std::to_string(target.id);
    if (target.kind == AnalysisTarget::Kind::Combination) {
        const auto combination = model.load_combination_by_id(LoadCombinationId{target.id});
        return i18n::tr_args("results-title-combination",
                             {{"id", id}, {"name", combination ? (*combination)->name : std::string()}});
    }
    const auto load_case = model.load_case_by_id(LoadCaseId{target.id});
    return i18n::tr_args("results-title-case",
                         {{"id", id}, {"name", load_case ? (*load_case)->name : std::string()}});
}

std::string run_button_text() { return i18n::tr("results-run") + " (F5)"; }

ResultsTabView build_view(ResultsTabState& state, const AnalysisSlot& analysis, const BucklingSlot& buckling,
                          results_view::BucklingModeChoice mode, const Model& model,
                          const DisplayUnits& units) {
    ResultsTabView view;
    // Filled before the early returns, so the buckling panel is there whatever the status of the
    // main analysis.
    view.buckling = results_view::buckling_panel(buckling, model.revision(), mode);
    view.status = status(analysis, model.revision());
    if (const auto message = status_message(view.status, analysis, model.revision()))
        view.status_text = *message;
    view.status_tone = view.status == Status::Failed      ? TextTone::Error
                       : view.status == Status::OutOfDate ? TextTone::Warning
                                                          : TextTone::Normal;
    // Failed and Current both belong to the present model revision, and neither gets the button.
    view.run_button = view.status == Status::NotRun || view.status == Status::OutOfDate;
    if (view.status != Status::Current) return view;

    view.results = result_list(*analysis.results);
    if (view.results.empty()) return view;
    // Building the view can change the state: a selection that is not in the list is replaced by
    // the first result.
    view.chosen = choose_result(view.results, state.selection);
    view.titles.reserve(view.results.size());
    for (const analysis::CaseResults* result : view.results)
        view.titles.push_back(result_title(result->target, model));
    view.view_labels = {i18n::tr("results-summary"), result_tables::label(ResultTableKind::Displacements),
                        result_tables::label(ResultTableKind::Reactions),
                        result_tables::label(ResultTableKind::MemberForces)};
    view.shown = state.table;
    const analysis::CaseResults& result = *view.results[view.chosen];
    // No table kind in the state means the Summary view, and the table part of the view then stays
    // unset.
    if (!state.table) {
        view.summary = &state.cache.summary(result, units, model, i18n::localizer().language(),
                                            analysis.owner ? analysis.owner->digest(result) : nullptr);
        return view;
    }
    view.table = table_view(state, *state.table, result, model, units);
    if (*state.table == ResultTableKind::Reactions) view.reactions_note = i18n::tr("results-reactions-note");
    return view;
}

ClickOutcome apply(ResultsTabState& state, results_view::BucklingModeChoice& mode, const ResultsTabView& view,
                   const ResultsTabClicks& clicks) {
    ClickOutcome outcome;
    // A run click has an effect only if the view offered the button.
    outcome.run = clicks.run && view.run_button;
    if (clicks.mode_item) mode = results_view::choose_mode(view.buckling, *clicks.mode_item, mode);
    if (clicks.result && *clicks.result < view.results.size())
        state.selection = ResultSource::of(view.results[*clicks.result]->target);
    // Item 0 is the summary and items 1 to 3 are the tables, shifted by one against the
    // enumeration: item 2 gives value 1, Reactions. Larger numbers are ignored.
    if (clicks.view && *clicks.view < 4)
        state.table = *clicks.view == 0
                          ? std::nullopt
                          : std::optional<ResultTableKind>(static_cast<ResultTableKind>(*clicks.view - 1));
    // Uses the table of the drawn view, not state.table, which the lines above may just have
    // switched. Copy and sort clicks thus act on the table they were made on.
    if (view.table) {
        TableSort& sort = state.sorts[static_cast<std::size_t>(view.table->kind)];
        // Copies with the order held by the view, so a sort click in the same call does not affect
        // the copied text.
        if (clicks.copy) outcome.clipboard = result_tables::to_tsv(*view.table->table, *view.table->order);
        if (clicks.unsorted && view.table->unsorted_button) sort = result_tables::unsorted(sort);
        // Starts from the sort in the view and comes last, so a header click wins over an Unsorted
        // click in the same call.
        if (clicks.header && *clicks.header < view.table->headers.size())
            sort = result_tables::clicked_header(view.table->sort, *clicks.header);
    }
    return outcome;
}

}  // namespace qv::results_tab
