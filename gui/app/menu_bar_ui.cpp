// The provisional menu bar (File: New, Open, Open example, Save, Save as, Quit; Geometry: Split…; Analysis: Analysis settings…;
// View: 3D view, Fit, Zoom in and out),
// replaced by the menus of the document actions.

#include "gui/actions/copy_paste.hpp"
#include "gui/app/app.hpp"
#include "gui/canvas/canvas_frame.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/tools/reshape.hpp"
#include "gui/view3d/panel.hpp"

#include <imgui.h>

namespace qv::gui {
namespace {

bool menu(const char* id, const char* window_id) {
    const std::string label = i18n::tr(id);
    const bool open = ImGui::BeginMenu((label + "###" + window_id).c_str());
    record_widget({.label = label, .kind = WidgetKind::Menu, .rect = last_item_rect()});
    return open;
}

bool item(const char* id, const char* window_id, const char* shortcut = nullptr, bool enabled = true) {
    const std::string label = i18n::tr(id);
    const bool clicked = ImGui::MenuItem((label + "###" + window_id).c_str(), shortcut, false, enabled);
    record_widget({.label = label, .kind = WidgetKind::Button, .rect = last_item_rect(), .enabled = enabled});
    return clicked;
}

// With unsaved changes the action waits for the unsaved-changes window.
void ask_or_run(AppState& state, PendingAction action, WindowControl& window) {
    if (state.is_dirty())
        state.windows.pending_action = action;
    else
        state.run_file_command(action, window);
}

}  // namespace

float draw_menu_bar(AppState& state, WindowControl& window) {
    float height = 0.0f;
    if (!ImGui::BeginMainMenuBar()) return height;
    height = ImGui::GetWindowSize().y;
    if (menu("menu-file", "menu_file")) {
        if (item("menu-file-new", "menu_file_new", "Ctrl+N")) state.new_project();
        if (item("menu-file-open", "menu_file_open", "Ctrl+O"))
            ask_or_run(state, PendingAction::Open, window);
        if (item("menu-file-example", "menu_file_example"))
            ask_or_run(state, PendingAction::OpenExample, window);
        if (item("menu-file-save", "menu_file_save", "Ctrl+S")) state.save_project(ImGui::GetTime());
        if (item("menu-file-save-as", "menu_file_save_as", "Ctrl+Shift+S"))
            state.save_project_as(ImGui::GetTime());
        ImGui::Separator();
        if (item("menu-file-quit", "menu_file_quit")) ask_or_run(state, PendingAction::Quit, window);
        ImGui::EndMenu();
    }
    if (menu("menu-geometry", "menu_geometry")) {
        const bool any = !reshape::selected_members(state.selection).empty();
        if (item("menu-geometry-split", "menu_geometry_split", nullptr, any))
            state.windows.split_window_open = true;
        if (!any && ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
            ImGui::SetTooltip("%s", i18n::tr("menu-geometry-split-disabled").c_str());
        ImGui::EndMenu();
    }
    if (menu("menu-analysis", "menu_analysis")) {
        if (item("menu-analysis-settings", "menu_analysis_settings"))
            state.windows.analysis_settings_window_open = true;
        ImGui::EndMenu();
    }
    if (menu("menu-view", "menu_view")) {
        if (ImGui::MenuItem((i18n::tr("menu-view-3d") + "###menu_view_3d").c_str(), "V", state.view.view_3d))
            state.view.view_3d = !state.view.view_3d;
        if (item("menu-view-fit", "menu_view_fit", "Home")) viewport3d::request_view_fit(state.view);
        if (item("menu-view-zoom-in", "menu_view_zoom_in"))
            viewport3d::request_view_zoom(state.view, viewport3d::kZoomInStep);
        if (item("menu-view-zoom-out", "menu_view_zoom_out"))
            viewport3d::request_view_zoom(state.view, viewport3d::kZoomOutStep);
        ImGui::EndMenu();
    }
    ImGui::EndMainMenuBar();
    return height;
}

void draw_central_area(AppState& state, WindowControl& window) {
    if (state.view.view_3d) {
        state.pending_pick.reset();  // picks belong to the 2D canvas
        draw_view3d_panel(state);
        return;
    }
    namespace canvas = viewport::canvas;
    const Model& model = state.model();
    const Project& project = state.document.project;
    // The drawn load case: the tool's case, else the first one; none while loads are hidden.
    const LoadCase* load_case = nullptr;
    if (state.view.show_loads) {
        if (state.tools.load_case) {
            if (const auto found = model.load_case_by_id(*state.tools.load_case)) load_case = *found;
        }
        if (!load_case && !model.load_cases().empty()) load_case = &model.load_cases().begin()->second;
    }
    const ToolKind tool = state.tools.tool.kind;
    const bool places_points =
        tool == ToolKind::Member || tool == ToolKind::Node || state.pending_pick.has_value();
    std::uint8_t hover_mode = 0;
    if (places_points)
        hover_mode = 2;
    else if (tool == ToolKind::Support || tool == ToolKind::NodalLoad)
        hover_mode = 1;
    else if (tool == ToolKind::MemberLoad)
        hover_mode = 3;
    const canvas::CanvasContext context{&project.display_units, load_case, state.settings.nodal_load_display,
                                        &project.section_colors, places_points};
    const canvas::CanvasResponse response =
        canvas::show(state.view, model, state.selection, hover_mode, context);
    window.set_cursor(response.cursor);
    if (state.pending_pick && response.primary_clicked) {
        std::optional<qv::Vec2> clicked;
        if (response.snap)
            clicked = response.snap->point;
        else if (state.view.pointer_world)
            clicked = *state.view.pointer_world;
        copy_paste::complete_pick(state, false, clicked);
    }
}

}  // namespace qv::gui
