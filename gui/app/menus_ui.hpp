#pragma once
// The toolkit side of the menus (UI library); this header includes no toolkit.

#include "core/model/ids.hpp"
#include "gui/app/menus.hpp"

#include <cstdint>
#include <optional>
#include <span>

namespace qv::gui {

struct AppState;
class WindowControl;

namespace menus {

// Draws the entries inside an open menu or popup and returns the action of the entry clicked in
// this frame. Disabled entries are greyed and keep their hover texts.
std::optional<std::uint8_t> draw_entries(AppState& state, std::span<const MenuEntry> entries);

// The main menu bar with its seven menus and, at its right end, the panel toggles; returns the
// bar's height.
float menu_bar(AppState& state, WindowControl& window);

}  // namespace menus

namespace toolbar {
// The three panel toggles, from left to right project, bottom and properties panel.
void panel_toggles(bool& show_left, bool& show_bottom, bool& show_right);
}  // namespace toolbar

}  // namespace qv::gui

namespace qv::gui::menus {

// The canvas context menu's body inside its open popup, drawn from the stored target; a member
// put into `member_window` opens the member window after the menu.
void canvas_context_menu(AppState& state, std::optional<MemberId>& member_window);

}  // namespace qv::gui::menus
