#pragma once
// Controls the option windows share (UI library): check boxes reported to the UI recorder,
// hover texts that also show on disabled items, labels joined with an icon, and framed groups
// filled and outlined from the current style.

#include "gui/shell/icons.hpp"

#include <string>
#include <string_view>
#include <type_traits>

namespace qv::gui::controls {

// The glyph, two blanks and the translated text of `id`.
std::string with_icon(Icon icon, std::string_view id);

// A check box showing `shown`; a click flips `value` only while enabled. Returns whether it did.
bool checkbox(std::string_view label, bool& value, bool shown, bool enabled = true);
inline bool checkbox(std::string_view label, bool& value) { return checkbox(label, value, value, true); }

// The hover text of the last item, shown also while it is disabled.
void hover_text(std::string_view text);

// A group with an inner margin, filled and outlined behind its content.
void begin_filled_group(float margin);
void end_filled_group();
template <class F>
void filled_group(float margin, F&& content) {
    begin_filled_group(margin);
    content();
    end_filled_group();
}

}  // namespace qv::gui::controls
