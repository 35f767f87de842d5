#pragma once
// A selectable line that shows its text as it is (UI library); this header includes no toolkit.

#include <string_view>

namespace qv::gui::widgets {

// A full-width selectable line showing `text` as it is (no "##" id part is read from it; push an
// id first). Returns whether it was clicked; `allow_double_click` reports the second click too.
bool selectable_text(std::string_view text, bool selected, bool allow_double_click = false);

}  // namespace qv::gui::widgets
