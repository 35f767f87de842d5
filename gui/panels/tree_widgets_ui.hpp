#pragma once
// The shared rows of the side panels' lists (UI library): the two-colour section header, the
// placeholder line, the list row with its right-aligned buttons and the struck-through label.

#include "gui/panels/tree_sections.hpp"
#include "gui/shell/icons.hpp"
#include "gui/shell/selectable_text_ui.hpp"

#include <optional>
#include <string_view>

namespace qv::gui::panels::tree {

// A collapsing header remembered under the header's English key: the icon glyph and a blank in
// the icon colour, then "Title (count)" in the text colour. The header's default applies only
// while nothing is remembered for the key. Returns whether it is open.
bool section_header(const SectionHeader& header);

// The placeholder of an empty list: small, weak text.
void empty_label(std::string_view text);

struct ListRowClicks {
    bool edit = false;
    bool remove = false;
};

// One line of the interaction height: the text on the left (cut with an ellipsis and shown whole
// as a tooltip when too long), then, from the right edge, the Delete button and, when
// `edit_tooltip` is given, the Edit button to its left. `id` keeps the buttons apart.
ListRowClicks list_row(std::uint64_t id, std::string_view text, std::string_view delete_tooltip,
                       std::optional<std::string_view> edit_tooltip);

using widgets::selectable_text;

// A label, weak and struck through when `struck`; `hover` is its tooltip.
void struck_label(std::string_view text, bool struck, std::string_view hover);

// Buttons of the tree in the shell's look.
bool delete_button(std::string_view id, std::string_view tooltip);
bool icon_button(std::string_view id, Icon icon, std::string_view tooltip);
// The glyph, two blanks and the label; `enabled` false draws it disabled.
bool icon_label_button(Icon icon, std::string_view label, bool enabled = true);

}  // namespace qv::gui::panels::tree
