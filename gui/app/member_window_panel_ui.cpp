/*
 * Runs the member window's step of a frame: it updates the window from the selection, gathers its
 * inputs from the application state and shows it.
 */
#include "gui/app/member_window_panel_ui.hpp"

#include "gui/app/app_state.hpp"
#include "gui/panels/member_window.hpp"
#include "gui/panels/member_window_ui.hpp"
#include "gui/state/result_source.hpp"

namespace qv::gui {

void draw_member_window(AppState& state) {
    MemberWindowState& window = state.panels.member_window;
    // Runs before the inputs are built and the window is shown, so a new selection takes effect in
    // the same frame.
    panels::member_window::follow_selection(window, state.selection, state.settings.member_window_on_click);
    Project& project = state.document.project;
    panels::member_window::MemberWindowInputs inputs{
        project.model,
        project.display_units,
        state.tools,
        state.windows.editors,
        project.section_colors,
        state.messages,
        results::current_case_results(state.analysis, project.model, state.tools.load_case,
                                      state.view.results_view, false)};
    // `inputs` is a local built anew on each call.
    panels::member_window::show(window, inputs);
}

}  // namespace qv::gui
