/*
 * Tracks the controls drawn in each frame and decides which of them a Tab opens or focuses. A Tab
 * is only noted during a frame; begin_frame resolves it in the next one against the finished
 * drawing order, and add or add_button then tells the chosen control as it is drawn. Hence
 * begin_frame has to run before the frame's first control is added.
 */
#include "gui/shell/field_entry.hpp"

#include <algorithm>
#include <utility>

namespace qv::gui::field_entry {

std::optional<std::uint32_t> tab_target(std::span<const Slot> order, std::uint32_t from, bool backwards) {
    const auto at = std::ranges::find(order, from, &Slot::control);
    if (at == order.end()) return std::nullopt;
    const auto same_window = [window = at->window](const Slot& s) { return s.window == window; };
    // The window's controls after `from`, then those from its start: `from` itself comes last.
    const auto first_after = [&](auto begin, auto here, auto end) {
        const auto next = std::find_if(std::next(here), end, same_window);
        // The search from the start cannot fail, since it reaches `from` at the latest. With
        // controls 1 and 2 in one window and 3 in another, a Tab from 2 wraps to 1.
        return next != end ? next->control : std::find_if(begin, end, same_window)->control;
    };
    if (backwards)
        return first_after(order.rbegin(), std::make_reverse_iterator(std::next(at)), order.rend());
    return first_after(order.begin(), at, order.end());
}

void begin_frame(FieldEntries& entries, bool pointer_pressed) {
    // Comes first because both the focus check and tab_target below read last_order.
    entries.last_order = std::exchange(entries.order, {});
    entries.open.reset();
    const auto drawn = [&](std::uint32_t id) {
        return std::ranges::find(entries.last_order, id, &Slot::control) != entries.last_order.end();
    };
    if (pointer_pressed || (entries.focus && !drawn(*entries.focus))) entries.focus.reset();
    const std::optional<std::uint32_t> reopen = std::exchange(entries.reopen, std::nullopt);
    // A Tab wins over a reopen request, and both are used up here, so neither carries into a later
    // frame.
    if (const std::optional<TabRequest> tab = std::exchange(entries.tab, std::nullopt)) {
        entries.focus.reset();
        entries.open = tab_target(entries.last_order, tab->from, tab->backwards);
    } else if (reopen && !pointer_pressed) {
        entries.open = reopen;
    }
}

bool add(FieldEntries& entries, std::uint32_t window, std::uint32_t field) {
    entries.order.push_back({window, field});
    return entries.open == field;
}

bool add_button(FieldEntries& entries, std::uint32_t window, std::uint32_t button) {
    entries.order.push_back({window, button});
    // `open` lasts one frame, so a button copies it into `focus` to keep the keyboard in the
    // frames that follow.
    if (entries.open == button) entries.focus = button;
    return entries.focus == button;
}

}  // namespace qv::gui::field_entry
