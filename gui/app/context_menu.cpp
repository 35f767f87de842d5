/*
 * Builds the context menu as plain entry lists and carries out the entry chosen from them. The
 * list functions only read the state, so the same lists serve for drawing and, in choose_context,
 * for checking that an action is still allowed. The target picks the first group, while copying,
 * deleting, loads, connections and profiles work on the selection. Opening the member window is
 * handed back through an output argument instead of being done here.
 */
#include "gui/app/context_menu.hpp"
#include "gui/app/copy_paste.hpp"

#include "gui/actions/edit_history.hpp"
#include "gui/app/app_state.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/panels/details/member_section.hpp"
#include "gui/tools/canvas_click.hpp"
#include "gui/tools/edit_commands.hpp"
#include "gui/tools/end_connections.hpp"
#include "gui/tools/reshape.hpp"
#include "gui/view3d/panel.hpp"

namespace qv::gui::menus {
namespace {

MenuEntry entry(ContextAction action, const char* widget_id, Icon icon, const char* label_id, bool enabled) {
    MenuEntry e;
    // The action travels as a plain byte because MenuEntry is shared by other menus; it is cast
    // back to ContextAction when chosen.
    e.action = static_cast<std::uint8_t>(action);
    e.widget_id = widget_id;
    e.text = menu_label(icon, label_id, {});
    e.enabled = enabled;
    return e;
}

bool enabled_now(const AppState& state, ContextAction action) {
    // The lists are rebuilt from the current state, so an entry drawn earlier is refused if a
    // modal has opened or the clipboard is empty by now. An action found in none of them, such as
    // MemberWindow with a node target, counts as disabled.
    const bool free = !modal_open(state);
    for (const auto& list : {target_items(state, free), selection_context_items(state, free),
                             canvas_context_items(state, free), std::vector<MenuEntry>{add_load_item()}})
        if (const MenuEntry* e = find_entry(list, static_cast<std::uint8_t>(action))) return e->enabled;
    return false;
}

}  // namespace

std::vector<MenuEntry> selection_context_items(const AppState&, bool free) {
    return {
        entry(ContextAction::Copy, "context_copy", Icon::Copy, "menu-edit-copy", free),
        entry(ContextAction::DeleteSelected, "context_delete", Icon::Trash2, "tool-delete-selected", free),
    };
}

std::vector<MenuEntry> canvas_context_items(const AppState& state, bool free) {
    MenuEntry grid;
    grid.kind = EntryKind::Check;
    grid.action = static_cast<std::uint8_t>(ContextAction::Grid);
    grid.widget_id = "context_grid";
    grid.text = i18n::tr("menu-view-grid");
    grid.checked = state.view.show_grid;
    MenuEntry separator;
    separator.kind = EntryKind::Separator;
    return {
        entry(ContextAction::Paste, "context_paste", Icon::ClipboardPaste, "menu-edit-paste",
              free && state.clipboard.has_value()),
        separator,
        entry(ContextAction::Fit, "context_fit", Icon::Scan, "menu-view-fit", true),
        grid,
    };
}

std::vector<MenuEntry> target_items(const AppState& state, bool free) {
    if (!state.context_target) return {};
    if (state.context_target->kind == SelectionItem::Kind::Node)
        return {entry(ContextAction::DrawMember, "context_draw_member", Icon::Spline, "context-draw-member",
                      free)};
    // A target that is not a node is taken as a member, so a further selection kind would need its
    // own branch here.
    return {entry(ContextAction::MemberWindow, "context_member_window", Icon::Pencil, "context-member-window",
                  free)};
}

MenuEntry add_load_item() {
    return entry(ContextAction::AddLoad, "context_add_load", Icon::ArrowDownToLine, "member-window-add-load",
                 true);
}

std::array<ConnectionChoice, 4> connection_choices() {
    // A true moment flag releases that end, which the labels call pinned. The first word of a
    // label stands for the start: rigid-pinned sets only end.moment, pinned-rigid only
    // start.moment.
    EndReleases end_moment;
    end_moment.end.moment = true;
    EndReleases start_moment;
    start_moment.start.moment = true;
    EndReleases both;
    both.start.moment = true;
    both.end.moment = true;
    return {{
        {i18n::tr("conn-rigid-rigid"), EndReleases{}},
        {i18n::tr("conn-rigid-pinned"), end_moment},
        {i18n::tr("conn-pinned-rigid"), start_moment},
        {i18n::tr("conn-pinned-pinned"), both},
    }};
}

std::vector<ProfileChoice> profile_choices(const Model& model) {
    std::vector<ProfileChoice> out;
    // Names and ids are copied out, so the list stays usable while a choice from it changes the
    // model.
    for (const auto& [id, profile] : model.member_profiles()) out.push_back({profile.name, id});
    return out;
}

void choose_context(AppState& state, ContextAction action, std::optional<MemberId>& member_window) {
    // Tested before the switch, so a refused action leaves both the state and member_window
    // untouched.
    if (!enabled_now(state, action)) return;
    switch (action) {
        case ContextAction::DrawMember:
            if (state.context_target && state.context_target->kind == SelectionItem::Kind::Node) {
                // The tool begins with its start node already set, so the next point placed ends
                // the member. The stage matches the one stage_for_tool gives for the member tool.
                state.tools.tool = Tool::member_from(NodeId{state.context_target->id});
                state.stage = WorkflowStage::Geometry;
            }
            break;
        case ContextAction::MemberWindow:
            // The output is written only for a member target; other actions leave whatever the
            // caller had in it.
            if (state.context_target && state.context_target->kind == SelectionItem::Kind::Member)
                member_window = MemberId{state.context_target->id};
            break;
        case ContextAction::Copy: copy_paste::copy_selection(state); break;
        case ContextAction::DeleteSelected:
            selection::delete_selected(state.selection, state.model(), state.tools, state.messages);
            break;
        case ContextAction::AddLoad: {
            const std::vector<MemberId> members = tools::reshape::selected_members(state.selection);
            tools::add_member_load_at(state.tools, members, false, state.model(), state.messages, 0.0);
            // Loads may be hidden, in which case load_case_to_draw returns nothing and the new
            // load would not be seen.
            state.view.show_loads = true;
            break;
        }
        case ContextAction::Paste: copy_paste::begin_paste(state); break;
        case ContextAction::Fit: viewport3d::request_view_fit(state.view); break;
        case ContextAction::Grid: state.view.show_grid = !state.view.show_grid; break;
    }
}

void choose_pair(AppState& state, const EndReleases& releases) {
    const std::vector<MemberId> members = tools::reshape::selected_members(state.selection);
    // The snapshot has to be taken before the call, which receives the live model to change
    // together with this earlier state.
    const Model before = model_clone(state.model());
    panels::end_releases::apply_pair(state.model(), members, before, releases);
}

void choose_profile(AppState& state, MemberProfileId profile) {
    const std::vector<MemberId> members = tools::reshape::selected_members(state.selection);
    // Same order as in choose_pair: the earlier state is cloned first, then the selected members
    // get the profile.
    const Model before = model_clone(state.model());
    panels::end_releases::apply_profile(state.model(), members, before, profile);
}

}  // namespace qv::gui::menus
