/*
 * Draws the canvas context menu inside a popup that the caller has already begun. The stored
 * target decides the layout: no target gives the canvas entries, a node its own entry plus the
 * selection group, and a member the submenus in between. Choices go to the functions that change
 * the state, and each drawn submenu item is also recorded as a widget.
 */
#include "gui/app/context_menu.hpp"
#include "gui/app/menus_ui.hpp"

#include "gui/app/app_state.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/shell/context_ui.hpp"

#include <imgui.h>

namespace qv::gui::menus {
namespace {

void record_plain(const std::string& label, WidgetKind kind = WidgetKind::Button) {
    // Uses the rectangle of the last drawn item, so it must follow its menu item directly, before
    // anything else is drawn.
    record_widget({.label = label, .kind = kind, .rect = last_item_rect()});
}

bool submenu(const char* title_id, const char* widget_id) {
    const std::string title = i18n::tr(title_id);
    // ImGui takes the id from the part starting at ###, so the submenu keeps its identity when the
    // translated title changes.
    const bool open = ImGui::BeginMenu((title + "###" + widget_id).c_str());
    record_widget({.label = title, .kind = WidgetKind::Menu, .rect = last_item_rect(), .selected = open});
    // The caller must call EndMenu exactly when this is true.
    return open;
}

void member_context_menu(AppState& state, bool free, std::optional<MemberId>& member_window) {
    ImGui::PushID("member_items");
    if (submenu("conn-title", "context_connections")) {
        for (const ConnectionChoice& choice : connection_choices()) {
            // The click is kept and acted on after recording, so the recorded rectangle still
            // belongs to this item.
            const bool clicked = ImGui::MenuItem(choice.label.c_str());
            record_plain(choice.label);
            if (clicked) choose_pair(state, choice.releases);
        }
        ImGui::EndMenu();
    }
    const std::vector<ProfileChoice> profiles = profile_choices(state.model());
    // The emptiness test comes first, so without profiles the submenu is neither drawn nor
    // recorded.
    if (!profiles.empty() && submenu("context-assign-profile", "context_profiles")) {
        for (const ProfileChoice& choice : profiles) {
            const bool clicked =
                ImGui::MenuItem((choice.label + "###profile" + std::to_string(choice.id.value)).c_str());
            record_plain(choice.label);
            if (clicked) choose_profile(state, choice.id);
        }
        ImGui::EndMenu();
    }
    const MenuEntry add_load = add_load_item();
    // The list has a single entry, so any answer means AddLoad and its value need not be read.
    if (draw_entries(state, std::span(&add_load, 1)))
        choose_context(state, ContextAction::AddLoad, member_window);
    ImGui::Separator();
    const std::vector<MenuEntry> geometry = member_geometry_items(state, free);
    if (const auto chosen = draw_entries(state, geometry)) choose_member_geometry(state, *chosen);
    ImGui::PopID();
}

void run(AppState& state, const std::vector<MenuEntry>& list, std::optional<MemberId>& member_window) {
    if (const auto chosen = draw_entries(state, list))
        choose_context(state, static_cast<ContextAction>(*chosen), member_window);
}

}  // namespace

void canvas_context_menu(AppState& state, std::optional<MemberId>& member_window) {
    const bool free = !modal_open(state);
    // Copied, so an action carried out by the first group cannot change which of the following
    // groups are drawn.
    const std::optional<SelectionItem> target = state.context_target;
    if (!target) {
        run(state, canvas_context_items(state, free), member_window);
        return;
    }
    run(state, target_items(state, free), member_window);
    ImGui::Separator();
    if (target->kind == SelectionItem::Kind::Member) {
        member_context_menu(state, free, member_window);
        ImGui::Separator();
    }
    run(state, selection_context_items(state, free), member_window);
}

}  // namespace qv::gui::menus
