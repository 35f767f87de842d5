#pragma once
// The member window's texts and rules: which member it shows as the selection changes, its
// title, default placement, header and geometry line, and the titles of its sections. The
// drawing is in member_window_ui.cpp.

#include "core/model/model.hpp"
#include "core/units/display_units.hpp"
#include "gui/shell/painter.hpp"
#include "gui/state/member_window_state.hpp"

#include <optional>
#include <string>

namespace qv::gui::panels::member_window {

inline constexpr const char* kWindowId = "quillvane_member_window";
inline constexpr float kDefaultWidth = 400.0f;
inline constexpr float kMinWidth = 340.0f;
inline constexpr float kMaxScrollFraction = 0.72f;  // of the screen area's height

// The selection-follow step: nothing while the selection equals the one seen last; otherwise an
// empty selection closes the window, exactly one member shows it when `on_click` is set or a
// member is already shown, and any other selection leaves the window alone. The selection is
// remembered.
void follow_selection(MemberWindowState& slot, const Selection& selection, bool on_click);

// `member-window-title` with the member's display name.
std::string title(const Member& member);

// The top-left corner of a window that was never placed: max(right − 700, left + 24) and 90
// points below the top of the screen area.
Vec2 default_position(Rect screen);

// The header line: the display name, "(M{id})" while the member has a custom label, the
// connection badges (a truss reads pin–pin) and "{start} – {end}".
struct Header {
    std::string name;
    std::optional<std::string> id_suffix;
    std::string badges;
    std::string nodes;
    friend bool operator==(const Header&, const Header&) = default;
};
Header header(const Model& model, const Member& member);

// "L = 5.000 m   θ = 36.9°" in the display length unit, or `inspector-missing` when the length
// or the direction cannot be computed.
std::string geometry_line(const Model& model, MemberId member, const DisplayUnits& units);

// The section titles: pencil "Structure and properties", arrow-down-wide-narrow "Member loads (n)"
// with n the member loads of every load case, table "Results".
std::string properties_title();
std::string loads_title(const Model& model, MemberId member);
std::string results_title();
std::size_t member_load_count(const Model& model, MemberId member);

}  // namespace qv::gui::panels::member_window
