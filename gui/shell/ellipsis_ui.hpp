#pragma once
// Texts shortened to a width (UI library): a long text in a fixed-width place ends in "…" and
// shows the whole text on hover. Measured in the current font.

#include <optional>
#include <string>
#include <string_view>

struct ImFont;

namespace qv::gui::ellipsis {

// `text` when it is at most `width` wide, else its longest start that fits together with "…"
// (blanks before the "…" dropped); "…" alone when not even one letter fits.
std::string shortened(std::string_view text, float width);

// The same, but nothing instead of "…" alone.
std::string fitted(std::string_view text, float width);

// The content region's remaining width; unbounded in a window that sizes itself to its
// contents (popups, menus, tooltips), where shortening to last frame's size would only shrink it.
float room();

// The text, fitted to the content region's remaining width (or `width` when positive); the
// whole text shows as hover text when it was shortened. Returns whether it was shortened.
bool text(std::string_view text, float width = 0.0f);

// The text broken into lines at most `width` wide, between words only (at blanks, which are
// dropped there; its own line breaks kept); nothing when one of its words is wider than that.
std::optional<std::string> wrapped_lines(std::string_view text, float width);

// The text wrapped at the content region's right edge, between words only (the toolkit's own
// wrapping also breaks after a full stop or comma, inside a number such as "7.000"); when one of
// its words is wider than the region, on one line shortened to it instead. Returns whether it
// was shortened.
bool wrapped(std::string_view text);

// The whole text as hover text of the last item when `shown` differs from it, wrapped, as much of
// it as the display's height shows (then ending in "…").
void hover_whole(std::string_view whole, std::string_view shown);

// The start of `text`, wrapped at `wrap` px in `font` at `size` as the toolkit wraps (at blanks,
// inside a word wider than the line, at its own line breaks), that fills `lines` lines; all of it
// when it has no more. The toolkit lays out and draws every line of a wrapped text, however far
// past the clip it runs, so long ones are cut first.
std::string_view wrapped_start(const ImFont& font, float size, std::string_view text, float wrap, int lines);

// The text for a wrapped item of `wrap` px in the current font: whole, or cut after the lines
// `share` of the display's height holds and ended with "…".
std::string wrapped_for_display(std::string_view text, float wrap, float share = 1.0f);

// A checkbox whose label is fitted to the room left on the line, whole on hover.
bool checkbox(std::string_view label, bool* value);

// The preview of a combo box `combo_width` wide: the text shortened to the room beside the arrow.
std::string combo_preview(std::string_view text, float combo_width);

// ImGui::BeginCombo with the preview shortened to the box's width (as set for the next item);
// the whole preview shows on hover while the box is closed. A box too narrow to show any of the
// preview beside its arrow drops the arrow.
bool begin_combo(const char* id, const std::string& preview, int flags = 0);

}  // namespace qv::gui::ellipsis
