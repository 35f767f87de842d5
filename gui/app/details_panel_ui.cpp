/*
 * Settles the inspector's inputs in dependency order: the stale rule decides which case results
 * may show, and only those can yield an automatic scale. One record then carries them into the
 * panel, whose drawing returns the Solve request. The highlight deck is switched last, from the
 * state the panel leaves behind.
 */
#include "gui/app/details_panel_ui.hpp"

#include "gui/app/app_state.hpp"
#include "gui/app/highlights_step.hpp"
#include "gui/canvas/results_overlay.hpp"
#include "gui/panels/details/details_ui.hpp"
#include "gui/shell/theme_ui.hpp"
#include "gui/state/result_source.hpp"

namespace qv::gui {

bool draw_inspector(AppState& state) {
    Project& project = state.document.project;
    const Model& model = project.model;
    // Used twice, for the lookup below and inside the panel, so both judge outdated results by the
    // same rule.
    const bool allow_stale =
        state.auto_solver.allow_stale(state.settings.auto_solve, state.analysis, model.revision());
    const analysis::CaseResults* case_results = results::current_case_results(
        state.analysis, model, state.tools.load_case, state.view.results_view, allow_stale);
    std::optional<double> auto_scale;
    if (case_results)
        auto_scale = viewport::canvas::known_auto_scale(state.view.result_transition, *case_results);
    panels::inspector::InspectorInputs inputs{project.model,
                                              project.display_units,
                                              state.selection,
                                              state.tools,
                                              state.messages,
                                              state.inspector,
                                              state.view.results_view,
                                              state.view.grid_origin,
                                              project.joint_through,
                                              state.stage,
                                              state.results_status(),
                                              allow_stale,
                                              case_results,
                                              auto_scale,
                                              theme::is_dark()};
    // Captures `state` by reference, so the callback must not outlive this call; the panel decides
    // whether and where the body is drawn.
    inputs.highlights_body = [&] { draw_highlights_body(state); };
    const bool solve = panels::inspector::scroll_area(inputs);
    // Evaluated after the panel, so a change made while drawing counts in this frame; the result
    // is looked up only in the Results stage with the section open.
    state.highlight_deck.active =
        state.stage == WorkflowStage::Results && state.inspector.highlights_open && highlighted_result(state);
    return solve;
}

}  // namespace qv::gui
