#pragma once
// Pieces shared by the workflow stage strips (UI library; this header includes no toolkit): the
// placing of items along a strip row, vertical separators, hover texts that show also on
// disabled items, small labels and recorded check boxes.

#include <functional>
#include <string>
#include <string_view>

namespace qv::gui::tools::strip {

// The tallest item of a strip row (the member-load kind buttons), in points.
inline constexpr float kTallItemHeight = 24.0f;

// A stage strip's row between begin_row and end_row keeps one line whatever it holds: the items
// that do not fit beside the ones before (with room left for it) go into a "…" menu at the
// row's end. end_row leaves the cursor below the row, one item as tall as kTallItemHeight lower.
void begin_row();
void end_row();

// Puts the next item of a row beside the last one. Inside begin_row/end_row an item of `width`
// points that would pass the right edge goes into the row's "…" menu (with every item after
// it); elsewhere it starts a new line when `wrap` is set. The row's first item is added without
// it.
void place(float width, bool wrap);
// A vertical separator after the last item, placed like an item.
void separator(bool wrap);
// The width of a segment or plain button with this text.
float button_width(std::string_view text);
// The width of a check box with this label.
float check_box_width(std::string_view label);
// The width of a text.
float text_width(std::string_view text);

// The hover text of the last item; shown also while the item is disabled.
void hover_text(std::string_view text);
// A text aligned with the framed items of the row.
void label(std::string_view text);
// A check box recorded under its label, selected while ticked; true when it was toggled.
bool check_box(std::string_view label, bool& value);

// Records the last item, a toolkit field, under `id` for tests.
void record_field(std::string_view id);

// The "Options…" button placed like an item; a click opens a popup, at least 240 points wide,
// that `body` fills. `id` keeps the button and the popup of each strip apart.
void more_options(std::string_view id, bool wrap, const std::function<void()>& body);
// Begins a disabled block while `disabled`; `end_disabled` with the same flag ends it.
void begin_disabled(bool disabled);
void end_disabled(bool disabled);

}  // namespace qv::gui::tools::strip
