#include "gui/shell/field_entry.hpp"

#include <algorithm>
#include <utility>

namespace qv::gui::field_entry {

std::optional<std::uint32_t> tab_target(std::span<const Slot> order, std::uint32_t from, bool backwards) {
    const auto at = std::ranges::find(order, from, &Slot::field);
    if (at == order.end()) return std::nullopt;
    const auto same_section = [&](const Slot& s) {
        return s.window == at->window && s.section == at->section;
    };
    if (backwards) {
        for (auto it = std::make_reverse_iterator(at); it != order.rend(); ++it)
            if (same_section(*it)) return it->field;
        return std::nullopt;
    }
    for (auto it = std::next(at); it != order.end(); ++it)
        if (same_section(*it)) return it->field;
    return std::nullopt;
}

void begin_frame(FieldEntries& entries) {
    entries.last_order = std::exchange(entries.order, {});
    entries.sections.clear();
    entries.open.reset();
    if (const std::optional<TabRequest> tab = std::exchange(entries.tab, std::nullopt))
        entries.open = tab_target(entries.last_order, tab->from, tab->backwards);
}

bool add(FieldEntries& entries, std::uint32_t window, std::uint32_t field) {
    entries.order.push_back({window, entries.sections[window], field});
    return entries.open == field;
}

void end_section(FieldEntries& entries, std::uint32_t window) { ++entries.sections[window]; }

}  // namespace qv::gui::field_entry
