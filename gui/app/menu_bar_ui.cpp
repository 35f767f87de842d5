// The provisional menu bar (File: New, Quit; View: 3D view, Fit, Zoom in and out; Analysis:
// Analysis settings…; Geometry: Split…),
// replaced by the menus of the document actions.

#include "gui/app/app.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/tools/reshape.hpp"
#include "gui/view3d/panel.hpp"

#include <imgui.h>

namespace qv::gui {

float draw_menu_bar(AppState& state, WindowControl& window) {
    float height = 0.0f;
    if (!ImGui::BeginMainMenuBar()) return height;
    height = ImGui::GetWindowSize().y;
    if (ImGui::BeginMenu((i18n::tr("menu-file") + "###menu_file").c_str())) {
        if (ImGui::MenuItem((i18n::tr("menu-file-new") + "###menu_file_new").c_str(), "Ctrl+N"))
            state.new_project();
        ImGui::Separator();
        if (ImGui::MenuItem((i18n::tr("menu-file-quit") + "###menu_file_quit").c_str())) {
            if (state.is_dirty())
                state.windows.pending_action = PendingAction::Quit;
            else
                state.run_file_command(PendingAction::Quit, window);
        }
        ImGui::EndMenu();
    }
    if (ImGui::BeginMenu((i18n::tr("menu-geometry") + "###menu_geometry").c_str())) {
        const bool any = !reshape::selected_members(state.selection).empty();
        if (ImGui::MenuItem((i18n::tr("menu-geometry-split") + "###menu_geometry_split").c_str(), nullptr,
                            false, any))
            state.windows.split_window_open = true;
        if (!any && ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
            ImGui::SetTooltip("%s", i18n::tr("menu-geometry-split-disabled").c_str());
        ImGui::EndMenu();
    }
    if (ImGui::BeginMenu((i18n::tr("menu-view") + "###menu_view").c_str())) {
        if (ImGui::MenuItem((i18n::tr("menu-view-3d") + "###menu_view_3d").c_str(), "V", state.view.view_3d))
            state.view.view_3d = !state.view.view_3d;
        if (ImGui::MenuItem((i18n::tr("menu-view-fit") + "###menu_view_fit").c_str(), "Home"))
            viewport3d::request_view_fit(state.view);
        if (ImGui::MenuItem((i18n::tr("menu-view-zoom-in") + "###menu_view_zoom_in").c_str()))
            viewport3d::request_view_zoom(state.view, viewport3d::kZoomInStep);
        if (ImGui::MenuItem((i18n::tr("menu-view-zoom-out") + "###menu_view_zoom_out").c_str()))
            viewport3d::request_view_zoom(state.view, viewport3d::kZoomOutStep);
        ImGui::EndMenu();
    }
    if (ImGui::BeginMenu((i18n::tr("menu-analysis") + "###menu_analysis").c_str())) {
        if (ImGui::MenuItem((i18n::tr("menu-analysis-settings") + "###menu_analysis_settings").c_str()))
            state.windows.analysis_settings_window_open = true;
        ImGui::EndMenu();
    }
    ImGui::EndMainMenuBar();
    return height;
}

void draw_central_area(AppState& state) {
    if (state.view.view_3d) {
        draw_view3d_panel(state);
        return;
    }
    // The model summary stands in the central area until the canvas comes.
    const Model& model = state.model();
    const std::string summary = i18n::tr_args(
        "canvas-model-summary", {{"nodes", model.nodes().size()}, {"members", model.members().size()}});
    ImGui::TextUnformatted(summary.c_str());
}

}  // namespace qv::gui
