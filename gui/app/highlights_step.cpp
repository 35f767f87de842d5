/*
 * Chooses the static case result that the highlights describe, paints its callouts over the 2D
 * canvas, and makes a chosen target the shown result. The painter and the Highlights section body
 * both start from `highlighted_result`, so both do nothing when no result qualifies.
 */
#include "gui/app/highlights_step.hpp"

#include "gui/results/pinned_callouts.hpp"
#include "gui/state/result_source.hpp"

namespace qv::gui {

const analysis::CaseResults* highlighted_result(const AppState& state) {
    if (state.stage != WorkflowStage::Results || state.view.results_view.buckling_mode) return nullptr;
    const results::DisplayedResult shown =
        results::displayed_result(state.analysis, state.buckling, state.document, state.tools.load_case,
                                  state.view.results_view, false);
    // `get_if` gives null when the variant holds another alternative than `ShowResult`, which ends
    // as "no highlights" for the callers.
    const auto* result = std::get_if<results::ShowResult>(&shown);
    return result ? result->results : nullptr;
}

void show_highlight_target(AppState& state, const analysis::AnalysisTarget& target) {
    result_highlights::show_target(target, state.view.results_view, state.tools.load_case);
}

void paint_result_callouts(AppState& state, const viewport::canvas::CanvasResponse& canvas,
                           WindowControl& window) {
    const analysis::CaseResults* result = highlighted_result(state);
    if (!result || !canvas.painter) return;
    const Project& project = state.document.project;
    // With callouts off, this empty set replaces the pins instead of an early return, so
    // `paint_pinned` still runs and can report a pulse.
    const std::set<HighlightKind> none;
    state.highlight_captions.share(state.analysis.shared_done());
    const result_highlights::CalloutCanvas frame{
        canvas.rect,      canvas.center, canvas.zoom, canvas.palette.hover, canvas.palette.label_background,
        canvas.input.time};
    const bool pulsing = result_highlights::paint_pinned(
        *canvas.painter, frame, *result, project.model, project.display_units, state.highlight_deck,
        state.view.show_callouts ? project.pinned_results : none, state.highlight_captions);
    // Another frame is requested only while a pulse is reported; a still canvas causes no repaints
    // from here.
    if (pulsing) window.repaint_after(result_highlights::kPulseRepaint);
}

}  // namespace qv::gui
