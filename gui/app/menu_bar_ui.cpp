// The provisional menu bar (File: New, Open, Open example, Save, Save as, Export SVG…, Export
// report…, Quit; Geometry: Split…, Merge, Reverse, Generate truss…, new and existing materials, sections and member
// profiles; Analysis: Analysis settings…; View: 3D view, Result callouts, Fit, Zoom in and out,
// Display units…, Settings…),
// replaced by the menus of the document actions.

#include "gui/actions/copy_paste.hpp"
#include "gui/app/app.hpp"
#include "gui/app/exports.hpp"
#include "gui/app/highlights_step.hpp"
#include "gui/canvas/canvas_frame.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/tools/canvas_click.hpp"
#include "gui/tools/reshape.hpp"
#include "gui/view3d/panel.hpp"

#include <imgui.h>

namespace qv::gui {
namespace {

// Opens a menu and records its title. ImGui shows only the text before "###" and derives the id
// from "###" onwards, so a translated label can change without the menu losing its identity. The
// title is recorded whether the menu is open or not. Call `ImGui::EndMenu` only when this returned
// true.
bool menu(const char* id, const char* window_id) {
    const std::string label = i18n::tr(id);
    const bool open = ImGui::BeginMenu((label + "###" + window_id).c_str());
    // Has to come straight after `BeginMenu`: the rectangle is that of the last item, which a
    // widget drawn in between would replace.
    record_widget({.label = label, .kind = WidgetKind::Menu, .rect = last_item_rect()});
    return open;
}

// Draws one entry and returns true only in the frame of the click; a disabled entry never returns
// true. ImGui only displays the shortcut text and does not react to the keys, so passing one here
// does not bind it.
bool item(const char* id, const char* window_id, const char* shortcut = nullptr, bool enabled = true) {
    const std::string label = i18n::tr(id);
    const bool clicked = ImGui::MenuItem((label + "###" + window_id).c_str(), shortcut, false, enabled);
    record_widget({.label = label, .kind = WidgetKind::Button, .rect = last_item_rect(), .enabled = enabled});
    return clicked;
}

// One entry per object of a list, shown by its id and name; the clicked object's id.
template <class Id, class Object>
std::optional<Id> object_items(const char* heading_id, const std::map<Id, Object>& objects) {
    // Stays empty unless an object is clicked in this frame. An empty list draws no submenu at
    // all.
    std::optional<Id> clicked;
    if (objects.empty()) return clicked;
    if (menu(heading_id, heading_id)) {
        for (const auto& [id, object] : objects) {
            const std::string label = std::to_string(id.value) + "  " + object.name;
            // The id after "###" is the object's number: object 3 named "Beam" becomes "3
            // Beam###3". Renaming it keeps the entry's identity, and two objects of the same name
            // do not collide because map keys are unique.
            if (ImGui::MenuItem((label + "###" + std::to_string(id.value)).c_str())) clicked = id;
            record_widget({label,
                           WidgetKind::Button,
                           last_item_rect(),
                           true,
                           false,
                           Color::transparent(),
                           {0.0f, Color::transparent()},
                           {}});
        }
        ImGui::EndMenu();
    }
    return clicked;
}

// New material, section and member profile, and an Edit submenu of the existing ones, until the
// project tree is the one place that opens the editors.
void editor_items(AppState& state) {
    Project& project = state.document.project;
    EditorWindows& editors = state.windows.editors;
    const LengthUnit unit = project.display_units.section_dimension;
    // `std::nullopt` asks the editor for a new object; the Edit submenu below passes the id of an
    // existing one through the same functions.
    if (item("tree-add-material", "menu_new_material"))
        editors::open_material_editor(editors, project.model, std::nullopt);
    if (item("tree-add-section", "menu_new_section"))
        editors::open_section_editor(editors, project.model, project.section_colors, unit, std::nullopt);
    if (item("tree-add-member-profile", "menu_new_profile"))
        editors::open_profile_editor(editors, project.model, project.section_colors, std::nullopt);
    if (menu("tree-edit", "menu_edit_objects")) {
        // `object_items` returns an id only in the frame of a click, so an editor is opened once
        // per click and not on each frame the submenu is open.
        if (const auto id = object_items("tree-materials", project.model.materials()))
            editors::open_material_editor(editors, project.model, id);
        if (const auto id = object_items("tree-sections", project.model.sections()))
            editors::open_section_editor(editors, project.model, project.section_colors, unit, id);
        if (const auto id = object_items("tree-member-profiles", project.model.member_profiles()))
            editors::open_profile_editor(editors, project.model, project.section_colors, id);
        ImGui::EndMenu();
    }
}

}  // namespace

// Draws the bar and carries out a clicked entry at once, in the same frame. Entries that need a
// window only set its state in `state.windows`. Returns the height of the bar, or 0 when ImGui
// does not draw it.
float draw_menu_bar(AppState& state, WindowControl& window) {
    float height = 0.0f;
    if (!ImGui::BeginMainMenuBar()) return height;
    // Read between Begin and End, while the bar is still the current window; after
    // `EndMainMenuBar` the size would be that of another window.
    height = ImGui::GetWindowSize().y;
    if (menu("menu-file", "menu_file")) {
        if (item("menu-file-new", "menu_file_new", "Ctrl+N")) state.new_project();
        if (item("menu-file-open", "menu_file_open", "Ctrl+O"))
            state.request_file_command(PendingAction::Open, window);
        if (item("menu-file-example", "menu_file_example"))
            state.request_file_command(PendingAction::OpenExample, window);
        if (item("menu-file-save", "menu_file_save", "Ctrl+S")) state.save_project(ImGui::GetTime());
        if (item("menu-file-save-as", "menu_file_save_as", "Ctrl+Shift+S"))
            state.save_project_as(ImGui::GetTime());
        ImGui::Separator();
        if (item("menu-file-export-svg", "menu_file_export_svg"))
            state.windows.export_svg_window = exports::open_svg_dialog(state);
        if (item("menu-file-export-report", "menu_file_export_report"))
            state.windows.export_report_window = ReportExportDialog{};
        ImGui::Separator();
        if (item("menu-file-quit", "menu_file_quit")) state.request_file_command(PendingAction::Quit, window);
        ImGui::EndMenu();
    }
    if (menu("menu-geometry", "menu_geometry")) {
        // Taken once per frame while the menu is open, so the enabling and the action of an entry
        // work on the same members.
        const std::vector<MemberId> members = tools::reshape::selected_members(state.selection);
        const bool any = !members.empty();
        if (item("menu-geometry-split", "menu_geometry_split", nullptr, any))
            state.windows.split_window_open = true;
        // ImGui reports a disabled item as not hovered unless `AllowWhenDisabled` is given, and
        // this tooltip is needed just then.
        if (!any && ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
            ImGui::SetTooltip("%s", i18n::tr("menu-geometry-split-disabled").c_str());
        // Merging needs two members: with one selected, Split and Reverse are enabled while Merge
        // stays disabled.
        const bool several = members.size() >= 2;
        if (item("menu-geometry-merge", "menu_geometry_merge", nullptr, several))
            tools::reshape::merge_selected(state.model(), state.selection, members, state.messages);
        // Refers to the item drawn last, so it must directly follow the Merge entry. The flag lets
        // one test serve both the hint and the reason for the disabling.
        if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
            ImGui::SetTooltip(
                "%s",
                i18n::tr(several ? "menu-geometry-merge-hint" : "menu-geometry-merge-disabled").c_str());
        if (item("menu-geometry-reverse", "menu_geometry_reverse", nullptr, any))
            tools::reshape::reverse_selected(state.model(), members, state.messages);
        if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
            ImGui::SetTooltip(
                "%s", i18n::tr(any ? "menu-geometry-reverse-hint" : "menu-geometry-split-disabled").c_str());
        // A click replaces the truss window's state with a default one, so values of an earlier
        // window are not carried over.
        if (item("menu-geometry-truss", "menu_geometry_truss", nullptr, !state.blocking_window_open()))
            state.windows.truss_window = TrussWindowState{};
        ImGui::Separator();
        editor_items(state);
        ImGui::EndMenu();
    }
    if (menu("menu-analysis", "menu_analysis")) {
        if (item("menu-analysis-settings", "menu_analysis_settings"))
            state.windows.analysis_settings_window_open = true;
        ImGui::EndMenu();
    }
    if (menu("menu-view", "menu_view")) {
        // Calls ImGui directly because `item` always passes false for the check mark. The flag
        // goes in by value, so ImGui does not change it and the click has to flip it here.
        if (ImGui::MenuItem((i18n::tr("menu-view-3d") + "###menu_view_3d").c_str(), "V", state.view.view_3d))
            state.view.view_3d = !state.view.view_3d;
        if (ImGui::MenuItem((i18n::tr("menu-view-callouts") + "###menu_view_callouts").c_str(), nullptr,
                            state.view.show_callouts))
            state.view.show_callouts = !state.view.show_callouts;
        if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", i18n::tr("menu-view-callouts-hint").c_str());
        if (item("menu-view-fit", "menu_view_fit", "Home")) viewport3d::request_view_fit(state.view);
        if (item("menu-view-zoom-in", "menu_view_zoom_in"))
            viewport3d::request_view_zoom(state.view, viewport3d::kZoomInStep);
        if (item("menu-view-zoom-out", "menu_view_zoom_out"))
            viewport3d::request_view_zoom(state.view, viewport3d::kZoomOutStep);
        ImGui::Separator();
        if (item("menu-view-units", "menu_view_units")) state.windows.units_window_open = true;
        if (item("menu-view-settings", "menu_view_settings")) state.windows.settings_window_open = true;
        ImGui::EndMenu();
    }
    // Belongs to a successful `BeginMainMenuBar` only, which is why the early return above skips
    // it.
    ImGui::EndMainMenuBar();
    return height;
}

}  // namespace qv::gui
