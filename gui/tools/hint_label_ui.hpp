#pragma once
// Small dimmed text lines of the tool options (UI library).

#include <string_view>

namespace qv::gui::tools {

// One label in the small text style and the weak (dimmed) text colour.
void hint_label(std::string_view text);

// A hover text for the last item, shown while it is hovered.
void item_hint(std::string_view text);

}  // namespace qv::gui::tools
