#pragma once
// The canvas context menu as entry lists by target (a node, a member or empty canvas), its two
// member submenus and what choosing an entry does. The target and the selection rule are set by
// the central view at the secondary click; the menu is then drawn from the stored target.

#include "core/model/entities.hpp"
#include "core/model/ids.hpp"
#include "gui/app/menus.hpp"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qv {
class Model;
}

namespace qv::gui::menus {

enum class ContextAction : std::uint8_t {
    DrawMember,    // node target: the member tool starts at the node
    MemberWindow,  // member target: the member window request
    Copy,
    DeleteSelected,
    AddLoad,  // the member-load tool's load on the selected members
    Paste,
    Fit,
    Grid,
};

// The entries of the context menu's groups; `free` is the modal test's negation.
std::vector<MenuEntry> selection_context_items(const AppState& state, bool free);
std::vector<MenuEntry> canvas_context_items(const AppState& state, bool free);
// "Draw member from here" or "Member window…" for a node or member target; empty otherwise.
std::vector<MenuEntry> target_items(const AppState& state, bool free);
// "Add load in the current case" of the member items.
MenuEntry add_load_item();

// The four connection pairs in menu order with their translated labels.
struct ConnectionChoice {
    std::string label;
    EndReleases releases;
};
std::array<ConnectionChoice, 4> connection_choices();

// The member profiles in ascending id, labelled with their names; empty without profiles (the
// Assign profile submenu is then not shown).
struct ProfileChoice {
    std::string label;
    MemberProfileId id;
};
std::vector<ProfileChoice> profile_choices(const Model& model);

// Carries out a context entry; "Member window…" puts the target member into `member_window`.
void choose_context(AppState& state, ContextAction action, std::optional<MemberId>& member_window);
// A connection pair or a profile chosen from the submenus, on the selected members.
void choose_pair(AppState& state, const EndReleases& releases);
void choose_profile(AppState& state, MemberProfileId profile);

}  // namespace qv::gui::menus
