#include "gui/app/highlights_step.hpp"
#include "gui/results/pinned_callouts.hpp"
#include "gui/results/result_highlights_ui.hpp"

namespace qv::gui {

void draw_highlights_body(AppState& state) {
    const analysis::CaseResults* result = highlighted_result(state);
    if (!result) return;
    const AnalysisDone* done = state.analysis.done();
    Project& project = state.document.project;
    const auto target = result_highlights::show(
        *result, project.model, project.display_units, done ? &done->results : nullptr, state.highlight_deck,
        project.pinned_results, state.view.results_view, state.highlight_captions);
    if (target) show_highlight_target(state, *target);
}

void paint_result_callouts(AppState& state, const viewport::canvas::CanvasResponse& canvas,
                           WindowControl& window) {
    const analysis::CaseResults* result = highlighted_result(state);
    if (!result || !canvas.painter) return;
    const Project& project = state.document.project;
    const std::set<HighlightKind> none;
    const result_highlights::CalloutCanvas frame{
        canvas.rect,      canvas.center, canvas.zoom, canvas.palette.hover, canvas.palette.label_background,
        canvas.input.time};
    const bool pulsing = result_highlights::paint_pinned(
        *canvas.painter, frame, *result, project.model, project.display_units, state.highlight_deck,
        state.view.show_callouts ? project.pinned_results : none, state.highlight_captions);
    if (pulsing) window.repaint_after(result_highlights::kPulseRepaint);
}

}  // namespace qv::gui
