#pragma once
// The canvas context menu as entry lists by target (a node, a member or empty canvas), its two
// member submenus and what choosing an entry does. The target and the selection rule are set by
// the central view at the secondary click; the menu is then drawn from the stored target.

#include "core/model/entities.hpp"
#include "core/model/ids.hpp"
#include "gui/actions/menus.hpp"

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

// Sets the releases on each member found, judged in `before` (the model as it stood when the
// entry was chosen): a member whose effective releases differ becomes a frame member with them,
// and when it then is an axial bar its theory becomes Euler–Bernoulli and its bow 0. Members that
// end up unchanged are not replaced. Returns how many were replaced.
std::size_t apply_pair(Model& model, std::span<const MemberId> members, const Model& before,
                       const EndReleases& releases);
// Assigns the profile (looked up in `before`) to each member found: its section, material and
// id, and its theory unless it is a truss member (then Euler–Bernoulli); a profile that is not
// there clears the member's profile. Returns how many members were replaced.
std::size_t apply_profile(Model& model, std::span<const MemberId> members, const Model& before,
                          MemberProfileId profile);

// Carries out a context entry; "Member window…" puts the target member into `member_window`.
void choose_context(AppState& state, ContextAction action, std::optional<MemberId>& member_window);
// A connection pair or a profile chosen from the submenus, on the selected members.
void choose_pair(AppState& state, const EndReleases& releases);
void choose_profile(AppState& state, MemberProfileId profile);

}  // namespace qv::gui::menus
