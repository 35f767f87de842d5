/*
 * Draws the Highlights section for the current static result and passes a target picked there on
 * to `show_highlight_target`.
 */
#include "gui/app/highlights_step.hpp"
#include "gui/results/result_highlights_ui.hpp"

namespace qv::gui {

void draw_highlights_body(AppState& state) {
    const analysis::CaseResults* result = highlighted_result(state);
    if (!result) return;
    // Null without a finished analysis; `show` then receives null in place of the results.
    const AnalysisDone* done = state.analysis.done();
    state.highlight_captions.share(state.analysis.shared_done());
    Project& project = state.document.project;
    const auto target = result_highlights::show(
        *result, project.model, project.display_units, done ? &done->results : nullptr, state.highlight_deck,
        project.pinned_results, state.view.results_view, state.highlight_captions);
    if (target) show_highlight_target(state, *target);
}

}  // namespace qv::gui
