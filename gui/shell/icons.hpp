#pragma once
// The icons of the GUI: glyphs of the Lucide icon font, which is merged into every text font so
// that an icon can stand inside any text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv::gui {

// One glyph of the Lucide icon set by its Lucide name, in value order. Info (26) and StatusInfo
// (41) are two values with the same glyph.
enum class Icon : std::uint8_t {
#define QV_ICON(enumerator, name) enumerator,
#include "gui/shell/icon_names.inc"
#undef QV_ICON
};

namespace icons {

inline constexpr std::size_t icon_count = 65;
inline constexpr char32_t missing_glyph = U'\u25A1';  // white square

std::string_view lucide_name(Icon icon);

// The code point of a Lucide name in the pinned font's table.
std::optional<std::uint32_t> font_code_point(std::string_view lucide_name);

// A code point as a glyph: U+25A1 for none, a surrogate or anything above U+10FFFF.
char32_t glyph_or_missing(std::optional<std::uint32_t> code_point);

// The icon's glyph in the installed icon font, U+25A1 when the font has none.
char32_t glyph(Icon icon);
// The same as UTF-8 text.
std::string glyph_text(Icon icon);

// A code point as UTF-8 (invalid ones as U+FFFD).
std::string utf8(char32_t code_point);

// The glyph, two blanks and the text: the form of every label that joins an icon and a text.
std::string with_icon(Icon icon, std::string_view text);

}  // namespace icons
}  // namespace qv::gui
