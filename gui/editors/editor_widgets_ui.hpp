#pragma once
// The small widgets the editor windows share (UI library): the window frame, text fields,
// check boxes, combo boxes and list rows that report to the UI recorder, the problem list and
// the footer.

#include "gui/shell/painter.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::gui::editors {

// An editor window: centred when it first appears, not collapsible or resizable, no close
// button, at least `min_width` wide and at most as tall as the screen; `window_id` keeps it one
// window while its title changes.
void editor_window(const std::string& title, std::string_view window_id, const std::function<void()>& content,
                   float min_width = 0.0f);

// A single-line text field; true when the text changed. Recorded under `label` (an entry field).
bool text_field(std::string_view label, std::string_view id, std::string& text, float width = 0.0f,
                std::string_view hint = {});
// A check box; true when it was toggled. Recorded under `label`, selected while ticked.
bool check_box(std::string_view label, bool& value, std::string_view tooltip = {});
// A radio button; true when clicked.
bool radio_button(std::string_view label, bool active);

// A combo box with `shown` as its closed text and `entries` as its list; the clicked entry's
// index, or none. `selected` marks the entry drawn as chosen. Each entry is recorded under its
// text while the list is open, the closed box under `shown`.
std::optional<std::size_t> combo(std::string_view id, const std::string& shown,
                                 const std::vector<std::string>& entries, std::optional<std::size_t> selected,
                                 float width = 0.0f);

// A selectable text line, never drawn as selected; true when clicked. Recorded under `text`.
bool list_row(const std::string& text, std::string_view id, bool strong, std::string_view tooltip = {});

// A collapsing header shown open or closed as `initially_open` says until the user first toggles
// it; from then on the toolkit keeps its state under `id`.
bool collapsing(const std::string& title, std::string_view id, bool initially_open);

// The problem lines, each a bullet and the text in the problem red of the theme.
void problem_list(const std::vector<std::string>& problems);
// Dimmed text.
void weak_text(const std::string& text);

struct FooterResult {
    bool apply = false;
    bool cancel = false;
};
// Apply (enabled while `apply_enabled`) and Cancel.
FooterResult editor_footer(bool apply_enabled);
// The same with another primary caption (OK).
FooterResult editor_footer(bool apply_enabled, const std::string& primary_caption);

}  // namespace qv::gui::editors
