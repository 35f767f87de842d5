// The toolkit side of the central view: the canvas or the 3D view, the repaint while a results
// blend runs and the canvas context menu.

#include "gui/app/app_ui.hpp"
#include "gui/app/central_view.hpp"
#include "gui/app/highlights_step.hpp"
#include "gui/app/menus_ui.hpp"
#include "gui/app/view3d_panel_ui.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/view3d/panel.hpp"

#include <imgui.h>

namespace qv::gui {
namespace {

namespace canvas = viewport::canvas;

// The canvas context menu, opened by the secondary click that set the target.
std::optional<MemberId> canvas_context_menu(AppState& state, const canvas::CanvasResponse& response) {
    std::optional<MemberId> open;
    // The popup is opened once by the click, while BeginPopup is asked in each frame and stays
    // true until the popup closes. EndPopup belongs only to a true BeginPopup.
    if (response.secondary_clicked) ImGui::OpenPopup("canvas_context");
    if (ImGui::BeginPopup("canvas_context")) {
        menus::canvas_context_menu(state, open);
        ImGui::EndPopup();
    }
    return open;
}

}  // namespace

std::optional<MemberId> central_view(AppState& state, WindowControl& window) {
    if (state.view.view_3d) {
        central::enter_3d(state);
        draw_view3d_panel(state, central::displayed(state));
        return std::nullopt;
    }
    // The tool and the pick are read once, ahead of the canvas, so hover mode and context agree
    // even if a later step changes them.
    const Model& model = state.model();
    const Project& project = state.document.project;
    const bool pick = state.pending_pick.has_value();
    const ToolKind tool = state.tools.tool.kind;
    const results::DisplayedResult shown = central::displayed(state);
    // The context holds addresses of the project's units and colours and of the local result, so
    // these must outlive the show call.
    const canvas::CanvasContext context{
        &project.display_units,
        central::load_case_to_draw(model, state.view.show_loads, state.tools.load_case),
        state.settings.nodal_load_display,
        &project.section_colors,
        central::tool_places_points(tool, pick),
        &shown};
    const canvas::CanvasResponse response =
        canvas::show(state.view, model, state.selection, central::hover_mode(tool, pick), context);
    window.set_cursor(response.cursor);
    // A zero delay asks for the next frame at once, which keeps the blend moving without pointer
    // input.
    if (response.animating) window.repaint_after(0.0);
    // While a pick waits, its clicks must not also select, open the menu or place something with
    // the tool.
    if (central::run_pick(state, response)) return std::nullopt;
    const central::SelectClicks clicks = central::select_tool_clicks(state, response);
    std::optional<MemberId> open = clicks.member_window;
    if (tool == ToolKind::Select && clicks.attach_context_menu) {
        // A member chosen in the menu replaces one from a double click; an empty answer leaves the
        // double click's request standing.
        if (const auto member = canvas_context_menu(state, response)) open = member;
    }
    central::run_tools_and_results(state, response);
    paint_result_callouts(state, response, window);
    // Checked after the tools have run, so a drag begun or ended in this frame counts, and the
    // hand overrides the cursor set from the response.
    if (state.tools.load_drag) window.set_cursor(CursorShape::ClosedHand);  // a load glyph is held
    return open;
}

}  // namespace qv::gui
