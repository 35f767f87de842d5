// The per-frame update: every step of a frame in its fixed order, top to bottom.

#include "gui/actions/toolbar_ui.hpp"
#include "gui/app/about_ui.hpp"
#include "gui/app/app_ui.hpp"
#include "gui/app/central_view.hpp"
#include "gui/app/details_panel_ui.hpp"
#include "gui/app/frame.hpp"
#include "gui/app/member_window_panel_ui.hpp"
#include "gui/app/menus_ui.hpp"
#include "gui/app/project_tree_panel_ui.hpp"
#include "gui/app/status_bar_ui.hpp"
#include "gui/editors/editor_windows_ui.hpp"
#include "gui/editors/truss_window.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/field_entry_ui.hpp"
#include "gui/shell/theme_ui.hpp"
#include "gui/tools/stage_strip.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace qv::gui {
namespace {

constexpr ImGuiWindowFlags kPanelFlags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoMove |
                                         ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
                                         ImGuiWindowFlags_NoBringToFrontOnFocus;
constexpr ImGuiWindowFlags kBarFlags = kPanelFlags | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoScrollbar;

ImVec2 to_im(Vec2 v) { return {v.x, v.y}; }

// One fixed, undecorated panel window at `rect`; `body` draws its content only. Resizable
// panels report the size the user dragged them to.
template <class Body>
ImVec2 panel_window(const char* id, Rect rect, ImGuiWindowFlags flags, ImVec2 min_size, ImVec2 max_size,
                    Body&& body) {
    ImGui::SetNextWindowPos(to_im(rect.min), ImGuiCond_Always);
    ImGui::SetNextWindowSize({rect.width(), rect.height()}, ImGuiCond_Always);
    if (!(flags & ImGuiWindowFlags_NoResize)) ImGui::SetNextWindowSizeConstraints(min_size, max_size);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
    ImGui::PushStyleColor(ImGuiCol_ResizeGrip, 0);
    ImGui::PushStyleColor(ImGuiCol_ResizeGripHovered, 0);
    ImGui::PushStyleColor(ImGuiCol_ResizeGripActive, 0);
    ImVec2 size{rect.width(), rect.height()};
    if (ImGui::Begin(id, nullptr, flags)) body();
    size = ImGui::GetWindowSize();
    ImGui::End();
    ImGui::PopStyleColor(3);
    ImGui::PopStyleVar();
    return size;
}

// The style follows the theme inputs only when they changed.
void apply_theme(AppState& state, bool desktop_prefers_dark) {
    const AppliedAppearance now = theme_inputs(state.settings, desktop_prefers_dark);
    if (!theme_needs_apply(state.applied_appearance, now)) return;
    theme::apply_appearance(now.appearance);
    theme::set_dark(now.dark);
    state.applied_appearance = now;
}

// Escape with a menu, a context menu, a drop-down list or a popup open closes the topmost one and
// does nothing else.
void close_popup_on_escape(FrameKeys& keys) {
    if (GImGui->OpenPopupStack.Size == 0) return;
    for (KeyPress& press : keys.presses) {
        if (press.key != Key::Escape || press.consumed) continue;
        press.consumed = true;
        ImGui::ClosePopupToLevel(GImGui->OpenPopupStack.Size - 1, true);
        return;
    }
}

// While a text field holds the keyboard it keeps the keys, but for the document commands, which
// wait for its entry to commit; a button keeps the plain keys; otherwise the shortcuts run.
void keyboard_shortcuts(AppState& state, WindowControl& window, double now) {
    FrameKeys keys = collect_frame_keys();
    if (state.entry.button) {
        const std::vector<Command> commands = button_commands(keys);
        hide_consumed_keys(keys);
        run_shortcut_commands(state, commands, window, now);
        return;
    }
    if (state.entry.open) {
        const std::vector<Command> commands = entry_commands(keys);
        hide_consumed_keys(keys);
        state.entry.waiting.insert(state.entry.waiting.end(), commands.begin(), commands.end());
        return;
    }
    close_popup_on_escape(keys);
    const std::vector<Command> commands = shortcut_commands(keys);
    hide_consumed_keys(keys);
    run_shortcut_commands(state, commands, window, now);
}

// The panels around the central area, then the central area.
void draw_panels(AppState& state, WindowControl& window, double now, float menu_height, bool dark, float dt) {
    PanelsState& p = state.panels;
    p.tree_shown = animate_shown(p.tree_shown, p.tree_open, dt);
    p.inspector_shown = animate_shown(p.inspector_shown, p.inspector_open, dt);
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    const Rect screen{{viewport->Pos.x, viewport->Pos.y},
                      {viewport->Pos.x + viewport->Size.x, viewport->Pos.y + viewport->Size.y}};
    const float bar = ImGui::GetFrameHeight() + 2.0f * ImGui::GetStyle().WindowPadding.y;
    const float strip_height = std::max(bar, p.stage_strip_height);
    const PanelLayout layout =
        layout_panels(screen,
                      {menu_height, std::max(bar, p.toolbar_height), strip_height, bar,
                       Vec2{ImGui::GetStyle().WindowPadding.x, ImGui::GetStyle().WindowPadding.y}},
                      p);

    tools::ToolbarAction toolbar_action = tools::ToolbarAction::None;
    panel_window("toolbar", layout.toolbar, kBarFlags, {}, {}, [&] {
        toolbar::ToolbarContext context{state.history.newest_undo_label(), state.history.newest_redo_label(),
                                        state.view, state.settings.auto_solve, state.stage};
        toolbar_action = toolbar::panel(context, dark);
        // A wrapped row makes the bar taller from the next frame on.
        p.toolbar_height =
            ImGui::GetCursorPosY() - ImGui::GetStyle().ItemSpacing.y + ImGui::GetStyle().WindowPadding.y;
    });
    tools::ToolbarAction strip_action = tools::ToolbarAction::None;
    panel_window("stage_strip", layout.stage_strip, kBarFlags, {}, {}, [&] {
        strip_action = tools::stage_tool_strip(state.tools, state.view, state.model(), state.selection,
                                               state.document.project.display_units, state.messages,
                                               state.stage, state.results_status());
        // A strip that wrapped onto further lines gets their height from the next frame on.
        p.stage_strip_height =
            ImGui::GetCursorPosY() - ImGui::GetStyle().ItemSpacing.y + ImGui::GetStyle().WindowPadding.y;
    });
    perform_bar_request(state, toolbar_action, tools::ToolbarAction::None, now);
    std::optional<StatusRequest> status_request;
    panel_window("status_bar", layout.status_bar, kBarFlags, {}, {},
                 [&] { status_request = status_bar::panel(status_bar::status_record(state, now), dark); });
    if (status_request) perform_status_request(state, *status_request);

    if (p.bottom_open) {
        const ImVec2 size =
            panel_window("bottom_panel", layout.bottom, kPanelFlags | ImGuiWindowFlags_NoScrollbar,
                         {layout.bottom.width(), kMinBottomHeight}, {layout.bottom.width(), FLT_MAX},
                         [&] { draw_bottom_panel_body(state, dark); });
        // Only a size the user dragged to is taken (the layout's own may be smaller).
        if (std::abs(size.y - layout.bottom.height()) > 0.5f) {
            p.bottom_height = size.y;
            p.bottom_sized = true;
        }
    }
    if (p.tree_shown > 0.0f) {
        const ImVec2 size =
            panel_window("project_tree", layout.tree, kPanelFlags, {kMinSideWidth, layout.tree.height()},
                         {FLT_MAX, layout.tree.height()}, [&] { draw_project_tree(state); });
        if (p.tree_shown >= 1.0f && std::abs(size.x - layout.tree.width()) > 0.5f) {
            p.tree_width = size.x;
            p.tree_sized = true;
        }
    }
    if (p.inspector_shown > 0.0f) {
        bool solve = false;
        const ImVec2 size = panel_window(
            "inspector", layout.inspector, kPanelFlags, {kMinSideWidth, layout.inspector.height()},
            {FLT_MAX, layout.inspector.height()}, [&] { solve = draw_inspector(state); });
        if (p.inspector_shown >= 1.0f && std::abs(size.x - layout.inspector.width()) > 0.5f) {
            p.inspector_width = size.x;
            p.inspector_sized = true;
        }
        perform_inspector_request(state, solve);
    } else {
        state.highlight_deck.active = false;
    }
    const std::uint64_t revision = state.model().revision();
    panel_window("central_area", layout.central, kBarFlags, {}, {}, [&] {
        if (const auto member = central_view(state, window)) state.panels.member_window.member = member;
    });
    // A canvas edit is submitted in the same frame.
    if (state.model().revision() != revision) poll_auto_solve(state, window, now);
    perform_bar_request(state, tools::ToolbarAction::None, strip_action, now);
}

// The member window follows the selection, then shows its member.
void member_window(AppState& state) { draw_member_window(state); }

// A copy's informational line goes to the system clipboard; the copied objects stay inside.
void put_clipboard_text(AppState& state) {
    if (!state.system_clipboard_text) return;
    ImGui::SetClipboardText(state.system_clipboard_text->c_str());
    state.system_clipboard_text.reset();
}

}  // namespace

void run_frame(AppState& state, WindowControl& window, bool desktop_prefers_dark) {
    const double now = ImGui::GetTime();
    const float dt = ImGui::GetIO().DeltaTime;

    apply_theme(state, desktop_prefers_dark);
    poll_auto_solve(state, window, now);
    poll_export(state, window);
    state.entry.open = field_entry::entry_open();
    state.entry.button = field_entry::button_focused();
    handle_close_request(state, window);
    keyboard_shortcuts(state, window, now);
    // The field holding the entry commits when it is drawn; what waits for it runs at the end.
    if (state.entry.commit_wanted()) field_entry::request_commit();
    const float menu = menus::menu_bar(state, window);
    state.prune_missing_references();
    const bool dark = state.applied_appearance && state.applied_appearance->dark;
    draw_panels(state, window, now, menu, dark, dt);
    put_clipboard_text(state);
    editors::show_editor_windows(state.windows.editors, state.model(), state.document.project.section_colors,
                                 state.document.project.display_units, state.messages);
    // Deletions the panels made and what the editors changed leave no stale reference for the
    // rest of the frame.
    state.prune_missing_references();
    member_window(state);
    record_history(state, now);
    recovery_copy_step(state, now, window);
    if (state.windows.pending_action) draw_unsaved_changes_window(state, window, now);
    if (state.windows.save_question) draw_save_question_window(state, window, now);
    if (state.windows.export_question) draw_export_question_window(state);
    if (state.windows.export_close) draw_export_close_window(state, window);
    if (state.windows.error_text) draw_error_window(state);
    if (state.windows.export_svg_window) draw_export_svg_window(state);
    if (state.windows.export_report_window) draw_export_report_window(state);
    if (state.windows.settings_window_open) draw_settings_window(state);
    if (state.windows.analysis_settings_window_open) draw_analysis_settings_window(state);
    if (state.windows.units_window_open) draw_units_window(state);
    if (state.windows.split_window_open) draw_split_window(state);
    editors::truss_window::host(state.windows.truss_window, state.document.project.display_units.length,
                                state.model(), state.tools, state.selection, state.messages, state.view);
    if (state.windows.about_open && about::window(window)) state.windows.about_open = false;
    if (state.entry.commit_wanted())
        run_waiting_actions(state, window, now, field_entry::refused_this_frame());
    update_title(state, window);

    if (panels_animating(state.panels)) window.repaint_after(0.0);
    if (const std::optional<double> at = take_repaint()) window.repaint_after(std::max(*at - now, 0.0));
}

}  // namespace qv::gui
